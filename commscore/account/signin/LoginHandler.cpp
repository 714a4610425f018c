/*
 * Drives sign-in and sign-out as a chain of single-shot timer steps. Phase decides which calls are
 * accepted, while State is the progress shown to the page. signIn arms the timer, advance moves
 * one state per timeout, and checkCredentials ends the attempt in SignedIn or through fail;
 * signOut uses the same timer to reach finishSignOut. Directly connected receivers run inside the
 * emitting call and may call back in, so the phase is checked again after signals before the next
 * step is armed.
 */
#include "commscore/account/signin/LoginHandler.h"

#include "commscore/account/signin/LoginFollowUp.h"
#include "commscore/CoreProcessState.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"

#include <QTimer>

LoginHandler::LoginHandler(QObject *parent)
    : QObject(parent)
    , m_stepTimer(new QTimer(this))
    , m_rememberPasswordAvailable(CoreProcessState::instance()->provider().rememberPasswordAvailable())
{
    // Each step arms the next one itself, so a step that ends the attempt ends the chain just by
    // not calling scheduleStep.
    m_stepTimer->setSingleShot(true);
    CHECKED_CONNECT(m_stepTimer, &QTimer::timeout, this, &LoginHandler::advance);
}

LoginHandler::~LoginHandler()
{
    wipePassword();
}

void LoginHandler::setRememberPassword(bool remember)
{
    if (m_rememberPassword == remember)
        return;
    m_rememberPassword = remember;
    emit rememberPasswordChanged();
}

void LoginHandler::setAuxText(const QString &text)
{
    if (m_auxText == text)
        return;
    m_auxText = text;
    emit auxTextChanged();
}

bool LoginHandler::signIn(const QString &userName, const QString &password)
{
    if (m_phase != Phase::Idle) {
        LOG_CAT(3, "core") << "Sign-in refused: the login object is busy or signed in";
        return false;
    }
    // Only the name is trimmed; spaces in a password count. A name of blanks becomes empty and is
    // refused below.
    const QString name = userName.trimmed();
    // Set before the checks, so a refused entry also shows up in userName and stateTest2.
    setUserName(name);
    // When both are empty, the missing user name is the reason reported. The phase is still Idle
    // here, so the user can try again at once.
    if (name.isEmpty() || password.isEmpty()) {
        const QString reason = name.isEmpty() ? tr("Enter your user name.") : tr("Enter your password.");
        LOG_CAT(2, "core") << "Sign-in refused at once:" << reason;
        setFailureReason(reason);
        emit signInFailed(reason);
        return false;
    }

    LOG_CAT(2, "core") << "Sign-in starts for" << LogPrivacy::kindAndLength("a user name", name);
    // A copy of our own, so that wiping it cannot touch the caller's text.
    m_password = QString(password.constData(), password.size());
    setFailureReason(QString());
    // The phase changes before the state, so a receiver of stateChanged already sees the attempt
    // as running and can cancel it.
    setPhase(Phase::Attempting);
    setState(Initializing);
    // A receiver may have cancelled during the signals above; then no step is due. The result is
    // still true, because the attempt did start.
    if (m_phase == Phase::Attempting)
        scheduleStep();
    return true;
}

bool LoginHandler::cancelSignIn()
{
    if (m_phase != Phase::Attempting) {
        LOG_CAT(2, "core") << "Cancel ignored: no sign-in attempt runs";
        return false;
    }
    m_stepTimer->stop();
    LOG_CAT(2, "core") << "Sign-in cancelled";
    fail(tr("Sign-in was cancelled."));
    return true;
}

bool LoginHandler::signOut()
{
    if (m_phase != Phase::SignedIn) {
        LOG_CAT(3, "core") << "Sign-out refused: no signed-in account to sign out";
        return false;
    }
    LOG_CAT(2, "core") << "Sign-out starts";
    setPhase(Phase::SigningOut);
    setState(SigningOut);
    emit signOutStarted();
    // signOutStarted runs its direct receivers first; the final step is armed only if the sign-out
    // is still under way.
    if (m_phase == Phase::SigningOut)
        scheduleStep();
    return true;
}

bool LoginHandler::requestSignIn()
{
    if (!isReadyForSignIn()) {
        LOG_CAT(2, "core") << "Sign-in request ignored: a sign-in may not start now";
        return false;
    }
    LOG_CAT(1, "core") << "Asking the login page for a sign-in";
    emit signInRequested();
    return true;
}

bool LoginHandler::isReadyForSignIn() const
{
    return m_phase == Phase::Idle;
}

// The flags reach the log only; the answer depends on the phase alone.
bool LoginHandler::prepareSignIn(bool allowAutomaticSignIn, bool afterSignOut)
{
    LOG_CAT(1, "core") << "Sign-in preparation; automatic sign-in allowed:" << allowAutomaticSignIn
                       << "after sign-out:" << afterSignOut;
    return isReadyForSignIn();
}

void LoginHandler::prepareForSignOut(bool forgetCredentials)
{
    LOG_CAT(1, "core") << "Preparing for sign-out; forget credentials:" << forgetCredentials;
    if (forgetCredentials)
        setRememberPassword(false);
}

void LoginHandler::onLoginPageReady()
{
    m_pageReady = true;
    LOG_CAT(1, "core") << "Login page ready";
}

// Clears texts only. The phase stays as it is, so this neither cancels an attempt nor signs anyone
// out.
void LoginHandler::prepareForReturn(int reason)
{
    LOG_CAT(1, "core") << "Return to the login window, reason" << reason;
    setFailureReason(QString());
    setAuxText(QString());
}

void LoginHandler::onReturnToLogin()
{
    ++m_returnToLoginCount;
    LOG_CAT(1, "core") << "The client returned to its login window";
}

void LoginHandler::onExit(bool hadLoginWindow)
{
    ++m_exitCount;
    m_exitHadLoginWindow = hadLoginWindow;
    LOG_CAT(2, "core") << "The client exits; login window existed:" << hadLoginWindow;
}

bool LoginHandler::stateTest1() const
{
    return m_phase == Phase::Attempting;
}

bool LoginHandler::stateTest2() const
{
    return !m_userName.isEmpty();
}

bool LoginHandler::stateTest3() const
{
    return m_phase == Phase::Attempting && m_state == DetectingProxy;
}

bool LoginHandler::stateTest4() const
{
    // The exit count never goes down, so the answer stays false after the first onExit.
    return m_phase != Phase::SigningOut && m_exitCount == 0;
}

bool LoginHandler::stateTest5() const
{
    return m_phase == Phase::SignedIn;
}

bool LoginHandler::stateTest6() const
{
    return m_phase == Phase::SigningOut;
}

// Handles one timeout. signIn has already set Initializing, so four timeouts lead to SigningIn and
// the fifth checks the credentials: with a step interval of 100 ms that is about 500 ms after the
// start.
void LoginHandler::advance()
{
    if (m_phase == Phase::SigningOut) {
        finishSignOut();
        return;
    }
    if (m_phase != Phase::Attempting)
        return;
    switch (m_state) {
    case Initializing:
        setState(DetectingProxy);
        break;
    case DetectingProxy:
        setState(FetchingPreLoginInfo);
        break;
    case FetchingPreLoginInfo:
        setState(FetchingIntraLoginInfo);
        break;
    case FetchingIntraLoginInfo:
        setState(SigningIn);
        break;
    case SigningIn:
        // Returns without arming the timer, since the check settles the attempt either way.
        checkCredentials();
        return;
    case SignedOut:
    case SigningOut:
        return;
    }
    // A receiver of stateChanged may have cancelled the attempt.
    if (m_phase == Phase::Attempting)
        scheduleStep();
}

void LoginHandler::checkCredentials()
{
    CoreProcessState *process = CoreProcessState::instance();
    if (!process->forcedSignInFailure.isEmpty()) {
        // Copied before the clear, because fail still needs the text. Clearing makes the forced
        // failure count for one attempt only, even if a receiver of signInFailed starts another
        // straight away.
        const QString reason = process->forcedSignInFailure;
        process->forcedSignInFailure.clear();
        LOG_CAT(2, "core") << "Sign-in fails as the control API asked";
        fail(reason);
        return;
    }

    QString canonical;
    const bool accepted = process->provider().checkCredentials(m_userName, m_password, &canonical);
    // Wiped before the outcome is looked at, so the password is gone on both paths before any
    // signal goes out.
    wipePassword();
    if (!accepted) {
        LOG_CAT(2, "core") << "Sign-in failed: credentials not accepted";
        fail(tr("The user name or password is incorrect."));
        return;
    }

    LOG_CAT(2, "core") << "Signed in as" << LogPrivacy::kindAndLength("a user name", canonical);
    // The provider's spelling replaces what the user typed; userNameChanged follows only if the
    // two differ.
    setUserName(canonical);
    // The phase must be SignedIn before signInSucceeded, so that receivers find the account signed
    // in and the check after the signal can notice a sign-in the session gave up.
    setPhase(Phase::SignedIn);
    emit signInSucceeded(canonical);
    // The session may have found it could not complete the sign-in.
    if (m_phase == Phase::SignedIn)
        emit loginOptionCommitted();
}

void LoginHandler::finishSignOut()
{
    LOG_CAT(2, "core") << "Signed out";
    setPhase(Phase::Idle);
    setState(SignedOut);
}

// The reason is stored before the phase changes, so receivers of the phase and state signals can
// already read it. signInFailed comes last, when the handler is Idle and SignedOut.
void LoginHandler::fail(const QString &reason)
{
    wipePassword();
    setFailureReason(reason);
    setPhase(Phase::Idle);
    setState(SignedOut);
    emit signInFailed(reason);
}

void LoginHandler::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// Compares the two derived answers before and after the change, so each signal fires only when its
// own answer flips. Idle to Attempting emits both, Attempting to SignedIn only
// attemptRunningChanged, SignedIn to SigningOut neither.
void LoginHandler::setPhase(Phase phase)
{
    const bool wasReady = isReadyForSignIn();
    const bool wasAttempting = stateTest1();
    m_phase = phase;
    if (wasAttempting != stateTest1())
        emit attemptRunningChanged();
    if (wasReady != isReadyForSignIn())
        emit signInStateChanged();
}

void LoginHandler::setUserName(const QString &userName)
{
    if (m_userName == userName)
        return;
    m_userName = userName;
    emit userNameChanged();
}

void LoginHandler::setFailureReason(const QString &reason)
{
    if (m_failureReason == reason)
        return;
    m_failureReason = reason;
    emit failureReasonChanged();
}

// Relies on the separate copy made in signIn: QString shares its data, and filling a shared string
// would detach and overwrite only the new buffer.
void LoginHandler::wipePassword()
{
    // Overwrite this copy before letting it go (a no-op when it is empty).
    if (!m_password.isEmpty())
        m_password.fill(QChar(u'\0'));
    m_password.clear();
}

void LoginHandler::scheduleStep()
{
    // The interval is read anew for each step, so a change applies from the next step on. A
    // negative interval counts as 0.
    m_stepTimer->start(qMax(0, CoreProcessState::instance()->stepInterval()));
}

void LoginHandler::answerQuestion(int choice)
{
    if (!m_questionPending) {
        LOG_CAT(3, "core") << "Answer to a question that is not asked ignored";
        return;
    }
    m_questionPending = false;
    // Negative choices become 0, because -1 and -2 are taken for a decline and for no answer yet:
    // -3 is stored as 0.
    m_lastQuestionAnswer = qMax(0, choice);
    LOG_CAT(2, "core") << "Login question answered with option" << m_lastQuestionAnswer;
}

void LoginHandler::declineQuestion()
{
    if (!m_questionPending) {
        LOG_CAT(3, "core") << "Decline of a question that is not asked ignored";
        return;
    }
    m_questionPending = false;
    m_lastQuestionAnswer = -1;
    LOG_CAT(2, "core") << "Login question declined";
}

LoginFollowUp *LoginHandler::followUpObject() const
{
    // The QPointer turns null when the follow-up is deleted, so both a deleted one and one that is
    // not pending give null.
    return m_followUp && m_followUp->isPending() ? m_followUp.data() : nullptr;
}

void LoginHandler::setSignInAgainDue(bool due)
{
    m_signInAgainDue = due;
    // Every raise is announced, even when the flag was already set; lowering it emits nothing.
    if (due)
        emit signInAgainRaised();
}

void LoginHandler::setSignInModes(bool saveLogin, bool firstMode, bool secondMode)
{
    m_saveLogin = saveLogin;
    m_signInMode1 = firstMode;
    m_signInMode2 = secondMode;
    LOG_CAT(2, "core") << "Sign-in modes: save the login" << saveLogin << "; first" << firstMode << "; second"
                       << secondMode;
}
