#pragma once

// The core library's session: signs the user in and out through its login
// object, hands the signed-in account over and gives it back, and relays the
// provider's notices. The client derives AppCoreSession from it.
//
// accountReady(account) and accountReleased(account) strictly alternate: an
// account is handed over only when none is, and given back once. The account
// is deleted on a later event-loop turn after accountReleased.
//
// Everything runs on the GUI thread; the login steps run on timers.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

class CoreAccount;
class CoreConfiguration;
class CoreCredentialStore;
class CoreNotifier;
class CorePromptSource;
class LoginHandler;
class ProviderControlServer;

class CoreSession : public QObject
{
    Q_OBJECT

public:
    explicit CoreSession(QObject *parent = nullptr);
    ~CoreSession() override;

    // Makes both folders (when missing) and the login object. True when both
    // folders exist afterwards; then started() follows on the next event-loop
    // turn. False, with a level-4 record, when a folder cannot be made or the
    // session was started before.
    bool start(const QString &settingsPath, const QString &cachePath);
    bool isStarted() const { return m_started; }
    QString settingsPath() const { return m_settingsPath; }
    QString cachePath() const { return m_cachePath; }

    // Null before start.
    LoginHandler *loginHandler() const { return m_loginHandler; }
    // The signed-in account, or null.
    CoreAccount *account() const { return m_account; }
    // The signed-in account's configuration; before sign-in the provider's
    // own (top-level) configuration. Never null.
    CoreConfiguration *configuration() const;
    CoreNotifier *notifier() const { return m_notifier; }
    // Null before start.
    CorePromptSource *promptSource() const { return m_promptSource; }

    // Whether a signed-in account's history is filed later: the client
    // files it (CoreTimelineData::fileWaiting) once the account's first
    // window has drawn, so that a large history does not hold that window
    // back. Off: it is filed with the sign-in.
    void setHistoryWaits(bool waits) { m_historyWaits = waits; }
    // Called every few thousand contacts while a signed-in account is built
    // on this thread, which takes a while for a large directory: the client
    // answers there what other threads of its own wait for meanwhile. Null:
    // nothing is called.
    void setPassRequests(std::function<void()> pass) { m_passRequests = std::move(pass); }

    // Where the core keeps the account's credentials; null before start.
    CoreCredentialStore *credentialStore() const { return m_credentialStore; }
    // The simulated provider's control socket, made by start().
    ProviderControlServer *providerControl() const { return m_providerControl; }
    // The account record a password change works on: the user name of the
    // signed-in account (or of the last sign-in attempt). It carries no secret.
    QString currentCredentials() const;
    bool isPasswordDialogOpen() const { return m_passwordDialogOpen; }

    // The client's user interface is up.
    void uiReady();

    // Meeting-guest mode: joins the meeting of the link as a MeetingAccount,
    // which account() answers from now on; accountReady follows once the
    // meeting is joined (MeetingAccount). False while an account exists.
    bool joinMeeting(const QUrl &meetingUrl);
    // Ends the running meeting with a close code; the account is released,
    // also when the meeting ended before it was joined (accountReleased then
    // comes without an accountReady before it).
    bool endMeeting(int closeCode);
    bool isUiReady() const { return m_uiReady; }

    // Whether the session's item sources are loaded (by number; all are
    // until the control API says otherwise); itemSourceChanged follows a
    // change.
    bool isItemSourceReady(int source) const { return !m_itemSourcesDown.contains(source); }
    void setItemSourceReady(int source, bool ready);
    // Whether the session's messaging has loaded what the contact lists
    // need (the control API says otherwise; true until then).
    bool isMessagingReady() const { return m_messagingReady; }
    void setMessagingReady(bool ready) { m_messagingReady = ready; }

    bool detailedLogging() const { return m_detailedLogging; }
    bool diagnosticOption() const { return m_diagnosticOption; }

signals:
    void itemSourceChanged();
    void started();
    void accountReady(CoreAccount *account);
    void accountReleased(CoreAccount *account);
    void quitRequested();
    void errorOccurred(QObject *source, int detail, int code);
    void updateOffered(bool closeOnAccept, bool mandatory, bool inClientDownload,
                       bool triggeredByMenu, const QString &downloadUrl);
    void shutdownRequested();
    void noUpdateAvailable();
    void downloadProgress(qint64 received, qint64 total);
    void quitNoticeRequested(bool);
    void modeNoticeRequested();
    void plainNoticeRequested();
    void errorCleared();
    // The provider asks the user to accept its usage policy.
    void policyQuestionRequested();
    // The provider asks for a password change (code and flag as the client
    // reads them).
    void passwordChangeRequested(int code, bool flag);
    // The provider wants the user to sign in again.
    void reauthenticationRequired();
    // The outcome of changePassword: message and code explain a refusal.
    void passwordChangeResult(bool success, const QString &message, int code);
    // The password change cannot go on (the account went away meanwhile).
    void passwordChangeFailed();

public slots:
    // The user signed out in the client: the account (if any) is signed out;
    // a running sign-in attempt is cancelled.
    virtual void onSignedOut();
    // The client is exiting: as onSignedOut, then quitRequested once the
    // account is given back and the login object is SignedOut (at once when
    // nobody is signed in).
    virtual void onExiting();
    virtual void setDetailedLogging(bool enabled);
    virtual void setDiagnosticOption(bool enabled);
    virtual void applyDiagnostics();
    // The simulated provider offers no updates: these only log.
    virtual void acceptUpdate();
    virtual void declineUpdateRequest();
    virtual void skipUpdateVersion();
    virtual void declineUpdatePrompt();
    // The login window was closed by the user: as onExiting.
    virtual void onLoginWindowClosed();
    // The answer to policyQuestionRequested.
    virtual void acceptPolicy();
    virtual void declinePolicy();
    // Asks the provider to change the signed-in account's password;
    // passwordChangeResult follows on the next event-loop turn. Neither
    // password is kept or logged.
    virtual void changePassword(const QString &currentPassword, const QString &newPassword);
    // The client's password window opened or closed.
    virtual void setPasswordDialogOpen(bool open);
    // The client's password window closed after a change went through.
    virtual void passwordChangeFinished();

private:
    friend class CoreAccountControl;
    friend class CoreCommunicationControl;
    friend class CoreErrorControl;

    // Reports a provider error (CoreControl::raiseSessionError): the source
    // is the signed-in account, or the login object while nobody is signed
    // in, unless fromLoginObject asks for the login object. False before start.
    bool reportError(int code, int detail, bool fromLoginObject);
    // The provider's error condition has gone (errorCleared). False before start.
    bool clearError();
    // The provider's questions and notices (CoreControl). False before start.
    bool askPolicyQuestion();
    bool requestPasswordChange(int code, bool flag);
    bool requireReauthentication();

    void onSignInSucceeded(const QString &userName);
    void onSignOutStarted();
    void onLoginStateChanged(int state);
    void leave(bool quitAfterwards);

    LoginHandler *m_loginHandler = nullptr;
    QSet<int> m_itemSourcesDown;
    CoreAccount *m_account = nullptr;
    CoreConfiguration *m_preLoginConfiguration;
    CoreNotifier *m_notifier;
    CorePromptSource *m_promptSource = nullptr;
    CoreCredentialStore *m_credentialStore = nullptr;
    ProviderControlServer *m_providerControl = nullptr;
    QString m_settingsPath;
    QString m_cachePath;
    bool m_started = false;
    bool m_uiReady = false;
    bool m_messagingReady = true;
    bool m_quitPending = false;
    // The client signed out: the login window is asked back once the
    // sign-out is through.
    bool m_loginWindowPending = false;
    bool m_passwordDialogOpen = false;
    bool m_detailedLogging = false;
    bool m_diagnosticOption = false;
    bool m_historyWaits = false;
    std::function<void()> m_passRequests;
    // Counts sign-ins and sign-outs: a sign-in that waits for the account's
    // people goes on only if nothing came in between.
    quint64 m_signInAttempt = 0;
};
