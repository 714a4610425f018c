#pragma once

// The core library's login object: the login page's loginHandler.
//
// A sign-in runs through the states Initializing, DetectingProxy,
// FetchingPreLoginInfo, FetchingIntraLoginInfo and SigningIn, one step per
// step interval (CoreControl::setStepInterval; 0 makes every step happen on
// the next event-loop turn), then checks the credentials against the
// simulated provider:
//   - success: signInSucceeded(userName) and loginOptionCommitted(); the core
//     session then hands the account over (accountReady). The state stays
//     SigningIn while the account is signed in: the client replaces the
//     login window by the main window, and the next state is SigningOut.
//   - failure: the state ends SignedOut, failureReason holds a sentence the
//     page can show, and signInFailed(reason) follows. A wrong password and
//     an unknown user give the same sentence, so the answer never tells which
//     user names exist.
// signOut() runs SigningOut (signOutStarted: the core session gives the
// account back with accountReleased), then SignedOut one step later.
//
// The entered password lives only while an attempt runs; it is wiped when
// the attempt ends and is never logged. The handler starts SignedOut.

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>

class LoginFollowUp;
class QTimer;

class LoginHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString failureReason READ failureReason NOTIFY failureReasonChanged)
    Q_PROPERTY(bool rememberPasswordAvailable READ rememberPasswordAvailable CONSTANT)
    Q_PROPERTY(bool rememberPassword READ rememberPassword WRITE setRememberPassword NOTIFY
                   rememberPasswordChanged)
    Q_PROPERTY(QString auxText READ auxText WRITE setAuxText NOTIFY auxTextChanged)
    Q_PROPERTY(bool attemptRunning READ stateTest1 NOTIFY attemptRunningChanged)
    Q_PROPERTY(bool readyForSignIn READ isReadyForSignIn NOTIFY signInStateChanged)

public:
    enum State {
        Initializing = 0,
        DetectingProxy = 1,
        FetchingPreLoginInfo = 2,
        FetchingIntraLoginInfo = 3,
        SigningIn = 4,
        SignedOut = 5,
        SigningOut = 6
    };
    Q_ENUM(State)

    explicit LoginHandler(QObject *parent = nullptr);
    ~LoginHandler() override;

    State state() const { return m_state; }
    // The user name of the last attempt (as the provider spells it once
    // signed in).
    QString userName() const { return m_userName; }
    // Why the last attempt failed; empty while an attempt runs or after one
    // succeeded.
    QString failureReason() const { return m_failureReason; }
    // Whether the provider lets the page offer to remember the password.
    // Even then the core never stores a password: the option is only kept.
    bool rememberPasswordAvailable() const { return m_rememberPasswordAvailable; }
    bool rememberPassword() const { return m_rememberPassword; }
    void setRememberPassword(bool remember);
    // A short extra text for the login page; empty by default.
    QString auxText() const { return m_auxText; }
    void setAuxText(const QString &text);

    // Starts a sign-in. False (and nothing changes) while an attempt, a
    // sign-out or a signed-in account exists. An empty user name or password
    // fails at once: false, failureReason set and signInFailed emitted.
    Q_INVOKABLE bool signIn(const QString &userName, const QString &password);
    // Stops a running attempt: SignedOut, failureReason "Sign-in was
    // cancelled." and signInFailed with it. False when no attempt runs (also
    // after the credentials were accepted).
    Q_INVOKABLE bool cancelSignIn();
    // Signs the account out. False when no account is signed in.
    Q_INVOKABLE bool signOut();
    // A sign-in asked for from elsewhere than the login page (its menu): the
    // page holds the credentials, so the handler asks it for them with
    // signInRequested and the page answers with signIn. False, and nothing
    // asked, while a sign-in may not start.
    Q_INVOKABLE bool requestSignIn();

    // Whether a sign-in may start now (no attempt, sign-out or account);
    // signInStateChanged follows every change of the answer.
    bool isReadyForSignIn() const;
    // Asks the handler to get ready for a sign-in. True when it is ready at
    // once; otherwise signInStateChanged follows when it becomes ready. The
    // core makes no automatic sign-in, so the two flags are only recorded.
    Q_INVOKABLE bool prepareSignIn(bool allowAutomaticSignIn, bool afterSignOut);
    // Before a sign-out the client asks: forgetCredentials clears the
    // remember-password option.
    Q_INVOKABLE void prepareForSignOut(bool forgetCredentials);
    // The login page has loaded.
    Q_INVOKABLE void onLoginPageReady();
    bool isLoginPageReady() const { return m_pageReady; }
    // The client returns from the main window to the login window (reason as
    // the client names it): clears the failure reason and the extra text.
    Q_INVOKABLE void prepareForReturn(int reason);
    // The client's windows went back to the login window (sign-out or exit).
    void onReturnToLogin();
    // The client is exiting; hadLoginWindow tells whether its login window
    // existed when the exit began. The core then ends nothing of its own:
    // the session's onExiting does.
    void onExit(bool hadLoginWindow);
    int returnToLoginCount() const { return m_returnToLoginCount; }
    int exitCount() const { return m_exitCount; }
    bool exitHadLoginWindow() const { return m_exitHadLoginWindow; }

    // A yes-or-no question of the core for the user (questionRequested)
    // waits for its answer: answerQuestion (with the chosen option) or
    // declineQuestion answers it once. lastQuestionAnswer is the option of
    // the last answer, -1 after a decline and -2 before any answer.
    bool hasPendingQuestion() const { return m_questionPending; }
    Q_INVOKABLE void answerQuestion(int choice);
    Q_INVOKABLE void declineQuestion();
    int lastQuestionAnswer() const { return m_lastQuestionAnswer; }
    // The object through which the core goes on once the user has read a
    // notice of the account (CoreAccount::promptRequested); null unless the
    // core waits for that.
    LoginFollowUp *followUpObject() const;

    // State questions of the client:
    bool stateTest1() const; // a sign-in attempt runs
    bool stateTest2() const; // a user name was entered
    bool stateTest3() const; // the proxy is being detected
    bool stateTest4() const; // an account may still come: no sign-out and no exit runs
    bool stateTest5() const; // an account is signed in
    bool stateTest6() const; // a sign-out runs
    // How the provider lets this client sign in (all false unless the
    // control API sets them): the login is saved as a whole instead of a
    // remembered password (saveLoginTest), and two sign-in modes in which
    // the client holds no password of its own (signInModeTest1 and 2).
    bool saveLoginTest() const { return m_saveLogin; }
    bool signInModeTest1() const { return m_signInMode1; }
    bool signInModeTest2() const { return m_signInMode2; }
    void setSignInModes(bool saveLogin, bool firstMode, bool secondMode);
    // The provider wants the user to sign in again soon (the banner strip
    // follows it); the control API sets it, and raising it announces it.
    bool isSignInAgainDue() const { return m_signInAgainDue; }
    void setSignInAgainDue(bool due);

signals:
    void stateChanged(int state);
    void signInFailed(const QString &reason);
    // Not emitted by the simulated provider (it has no web activation).
    void signInActivationRequested(const QString &activationUrl);
    void signInStateChanged();
    // stateTest1 changed: an attempt started or ended.
    void attemptRunningChanged();
    // The login page is asked to start a sign-in with what it holds.
    void signInRequested();
    // A notice for the login window (value as the client reads it); not
    // emitted by the simulated provider.
    void loginNotice(int value);
    // Requests to raise or show the login window; not emitted by the
    // simulated provider.
    void raiseRequested();
    // The core asks the user a yes-or-no question; flag picks which one.
    void questionRequested(bool flag);
    // A network proxy wants credentials: a receiver fills in the
    // authenticator before it returns (a direct connection).
    void proxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void showRequested(bool noActivate);
    // A sign-in succeeded with the current remember-password option.
    void loginOptionCommitted();
    // For the core session: the credentials were accepted / the sign-out began.
    void signInSucceeded(const QString &userName);
    void signOutStarted();
    void signInAgainRaised();

    void userNameChanged();
    void failureReasonChanged();
    void rememberPasswordChanged();
    void auxTextChanged();

private:
    friend class CoreSession;
    friend class CorePromptControl;

    enum class Phase { Idle, Attempting, SignedIn, SigningOut };

    void advance();
    void checkCredentials();
    void finishSignOut();
    // Ends an attempt (or a sign-in the session could not complete) unsuccessfully.
    void fail(const QString &reason);
    void setState(State state);
    void setPhase(Phase phase);
    void setUserName(const QString &userName);
    void setFailureReason(const QString &reason);
    void wipePassword();
    void scheduleStep();

    QTimer *m_stepTimer;
    State m_state = SignedOut;
    Phase m_phase = Phase::Idle;
    QString m_userName;
    QString m_password;
    QString m_failureReason;
    QString m_auxText;
    bool m_rememberPasswordAvailable = false;
    bool m_rememberPassword = false;
    bool m_saveLogin = false;
    bool m_signInMode1 = false;
    bool m_signInMode2 = false;
    bool m_pageReady = false;
    bool m_signInAgainDue = false;
    bool m_questionPending = false;
    int m_lastQuestionAnswer = -2;
    QPointer<LoginFollowUp> m_followUp;
    int m_returnToLoginCount = 0;
    int m_exitCount = 0;
    bool m_exitHadLoginWindow = false;
};
