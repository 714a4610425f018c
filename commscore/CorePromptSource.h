#pragma once

// The source of the core's questions outside the login object: a network
// proxy that wants credentials. The client answers by filling in the
// authenticator of the request before its receiver returns (a direct
// connection), and hands the same credentials back with setProxyCredentials.
//
// The source never keeps a password: it only counts the hand-overs and
// remembers the proxy host of the last one.

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

class CorePromptSource : public QObject
{
    Q_OBJECT

public:
    explicit CorePromptSource(QObject *parent = nullptr);
    ~CorePromptSource() override;

    // Asks for the credentials of an HTTP proxy at host:port; true when an
    // answer with a user name came back. The answer is wiped at once.
    bool requestProxyCredentials(const QString &host, quint16 port);

    int credentialsCount() const { return m_credentialsCount; }
    QString lastCredentialsHost() const { return m_lastCredentialsHost; }

signals:
    void proxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);

public slots:
    // The client's answer for the proxy at `host`: used for the connection
    // and forgotten (neither the user name nor the password is kept or logged).
    void setProxyCredentials(const QString &user, const QString &password, const QString &host);

private:
    int m_credentialsCount = 0;
    QString m_lastCredentialsHost;
};
