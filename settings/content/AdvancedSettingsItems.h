#pragma once

// The two items of the Advanced page that carry more than one value: the
// proxy choice (none, the system's, or the client's own with its servers and
// ports, kept in the proxy settings) and a user name with its password.

#include "settings/model/SettingsItem.h"

#include <memory>

class CoreSettingsScope;

class ProxySelectionItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool noProxy READ noProxy WRITE setNoProxy NOTIFY noProxyChanged)
    Q_PROPERTY(bool systemProxy READ systemProxy WRITE setSystemProxy NOTIFY systemProxyChanged)
    Q_PROPERTY(bool clientProxy READ clientProxy WRITE setClientProxy NOTIFY clientProxyChanged)
    Q_PROPERTY(QString server READ server WRITE setServer NOTIFY serverChanged)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString secureServer READ secureServer WRITE setSecureServer NOTIFY secureServerChanged)
    Q_PROPERTY(QString securePort READ securePort WRITE setSecurePort NOTIFY securePortChanged)
    // Why the last value typed was refused; empty when it was stored.
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)
    Q_PROPERTY(int portMaximum READ portMaximum CONSTANT)

public:
    enum Mode { NoProxy = 0, SystemProxy = 1, ClientProxy = 2 };

    ProxySelectionItem(SettingsPageContent *owner, int textId, QObject *parent);
    ~ProxySelectionItem() override;

    int mode() const { return m_mode; }
    bool noProxy() const { return m_mode == NoProxy; }
    bool systemProxy() const { return m_mode == SystemProxy; }
    bool clientProxy() const { return m_mode == ClientProxy; }
    QString server() const { return read(ServerKey); }
    QString port() const { return read(PortKey); }
    QString secureServer() const { return read(SecureServerKey); }
    QString securePort() const { return read(SecurePortKey); }
    QString refusal() const { return m_refusal; }
    int portMaximum() const;

    // Only true chooses: the page's radio group keeps the three exclusive.
    void setNoProxy(bool on);
    void setSystemProxy(bool on);
    void setClientProxy(bool on);
    // A value that is no server name or no port is refused: nothing is
    // stored and refusal says why.
    void setServer(const QString &text);
    void setPort(const QString &text);
    void setSecureServer(const QString &text);
    void setSecurePort(const QString &text);

    static bool isServerName(const QString &text);
    static bool isPort(const QString &text, int maximum);

signals:
    void noProxyChanged(bool on);
    void systemProxyChanged(bool on);
    void clientProxyChanged(bool on);
    void serverChanged(const QString &text);
    void portChanged(const QString &text);
    void secureServerChanged(const QString &text);
    void securePortChanged(const QString &text);
    void refusalChanged();

private:
    enum Key { ServerKey = 0, PortKey = 1, SecureServerKey = 2, SecurePortKey = 3, ModeKey = 4 };

    QString read(int key) const;
    void choose(int mode);
    // Stores the text when valid; a refused one only sets the refusal.
    bool store(int key, const QString &text, bool valid, const QString &why);
    QString serverRefusal() const;
    QString portRefusal() const;
    void setRefusal(const QString &text);

    std::unique_ptr<CoreSettingsScope> m_store;
    int m_mode = NoProxy;
    QString m_refusal;
};

class CredentialsItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    // Whether a password is stored; the stored password itself never goes to
    // the page.
    Q_PROPERTY(bool passwordStored READ isPasswordStored NOTIFY passwordStoredChanged)

public:
    CredentialsItem(SettingsPageContent *owner, int textId, QObject *parent);
    ~CredentialsItem() override;

    QString username() const { return m_username; }
    QString password() const { return m_password; }
    bool isPasswordStored() const { return m_passwordStored; }
    void setUsername(const QString &text);
    void setPassword(const QString &text);
    void setPasswordStored(bool stored);

signals:
    void usernameChanged(const QString &text);
    void passwordChanged(const QString &text);
    void passwordStoredChanged();
    // The user finished editing a field (Enter or leaving it): the moment to
    // store what the two fields hold.
    void editingFinished();

private:
    QString m_username;
    QString m_password;
    bool m_passwordStored = false;
};
