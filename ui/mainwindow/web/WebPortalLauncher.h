#pragma once

// Opens the provider's web portal for the signed-in user in an
// application-modal browser window, signed in with a one-time ticket: it asks
// first, gets the ticket from the core, fetches the portal's description
// (portal and status addresses) from the configured request address, opens
// the portal with the user name and the ticket, and polls the status address
// until the portal reports a final status. The window then closes and the
// result is signalled.
//
// Safety: every address must be https (a test-only switch admits plain
// http on the loopback address); without a ticket nothing opens; the
// password only answers an authentication request of the request address's
// host and never goes into an address; TLS errors are never ignored; only
// status codes and sizes are logged. A second request aborts the first;
// polls are at least a second apart and a run of failed polls gives up. A
// reply (description or status) larger than MaximumReplySize ends the portal
// as a failure, and each reply is parsed once, when it is complete.

#include "commscore/services/web/CoreWebTicketService.h"
#include "ui/windows/BrowserWindow.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class CoreAccount;
class MessageBoxDialog;
class QAuthenticator;
class QNetworkAccessManager;

class WebPortalLauncher : public QObject, public CoreTicketCallback
{
    Q_OBJECT

public:
    enum PortalState { Idle = 0, FetchingDescription = 1, Polling = 2, Finished = 3, Failed = 4 };
    Q_ENUM(PortalState)

    // The pause between two status requests.
    static constexpr int PollPauseMs = 1000;
    // Failed status requests in a row before the launcher gives up.
    static constexpr int MaxPollErrors = 5;
    // The most a description or a status reply may hold: both are a few
    // short values.
    static constexpr int MaximumReplySize = 64 * 1024;

    WebPortalLauncher(CoreAccount *coreContext, QObject *parent = nullptr);
    ~WebPortalLauncher() override;

    void setRequestAddress(const QString &address);
    QString requestAddress() const { return m_requestAddress; }
    void setCredentials(const QString &userName, const QString &password);
    // The value of the fixed client header, from the configuration.
    void setFixedHeaderValue(const QString &value);

    PortalState state() const { return m_state; }
    bool isAsking() const { return !m_questionBox.isNull(); }
    // Whether the next status request waits for its pause to run out.
    bool isPollPending() const { return m_pollTimer.isActive(); }
    BrowserWindow *browserWindow() const { return m_browserWindow.data(); }

    // Whether an address may be fetched or opened: https with a host, or
    // plain http on the loopback address while the test switch is on.
    static bool isAllowedAddress(const QUrl &url);
    // Test-only: admit plain http on the loopback address.
    static void setLoopbackHttpAllowed(bool allowed);

    // The header names every request carries.
    static QByteArray identificationHeader();
    static QByteArray fixedHeader();

    void onTicket(const QString &ticket) override;

signals:
    void portalFailed();
    void portalCompleted();

public slots:
    void askToOpenPortal();
    void stopWaiting();
    void onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void requestTicket();
    void cancel();
    void onReplyFinished();
    void onReplyError(QNetworkReply::NetworkError code);
    void onDownloadProgress(qint64 received, qint64 total);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    // Begins without asking; nothing while the question is open.
    void start();

private:
    QNetworkRequest makeRequest(const QUrl &url) const;
    void send(const QUrl &url, bool withProgress);
    void dropReply();
    void pollStatus();
    void handleDescription(const QByteArray &body);
    bool withinReplySize(qint64 received, qint64 total);
    void handleStatusBody();
    void handleStatus(int status);
    void fail();
    QString stateName() const;

    QPointer<CoreAccount> m_coreContext;
    QString m_requestAddress;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_currentReply;
    PortalState m_state = Idle;
    QPointer<BrowserWindow> m_browserWindow;
    QPointer<MessageBoxDialog> m_questionBox;
    QString m_userName;
    QString m_password;
    QUrl m_statusAddress;
    QString m_ticket;
    QString m_fixedHeaderValue;
    QByteArray m_statusBody;
    bool m_statusParsed = false;
    QTimer m_pollTimer;
    int m_pollErrors = 0;
    bool m_ticketPending = false;
};
