// The application's message boxes: the error reports of the core session and
// the notices of the account, of pending commands and of settings, and the
// question that follows a window that cannot be drawn.

#include "app/start/Application.h"

#include "app/start/ApplicationIdentity.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/CorePromptAdapter.h"
#include "app/wiring/RequestedWindows.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"

#include <QAction>

namespace {

// Stored settings of the global scope.
constexpr int signInAutomaticallySetting = 26;
constexpr int rememberPasswordSetting = 28;

} // namespace

// Picks one box by the error code and ties it to the session, so that it closes when the error
// clears. While no primary account object is set, reports from any source get through.
void Application::onCoreError(QObject *source, int detail, int code)
{
    // Reports about another object (a second account, a stale one) concern
    // nothing the user sees.
    if (m_primaryCoreObject && source != m_primaryCoreObject.data())
        return;

    // Logged before a box is chosen, so the record exists even where the login codes return
    // without one.
    LOG(4) << "Core error:" << CommsCore::errorCodeText(code) << "-"
           << CommsCore::errorDetailText(detail);

    MessageBoxDialog *box = nullptr;
    switch (code) {
    case CommsCore::ErrorNetworkUnavailable:
        box = openNetworkErrorBox();
        break;
    // The codes that concern the login object.
    case CommsCore::ErrorCredentialsRejected:
    case CommsCore::ErrorProxyRejected:
    case CommsCore::ErrorAccountLocked: {
        // Without a login object these codes end here, with no box and no change to the settings.
        // openSignInErrorBox relies on this check: it uses the session and the login object
        // without testing them again.
        LoginHandler *login = m_coreSession ? m_coreSession->loginHandler() : nullptr;
        if (!login)
            return;
        box = openSignInErrorBox(code);
        break;
    }
    case CommsCore::ErrorServerUnreachable:
    case CommsCore::ErrorCertificateRejected:
        box = showErrorBoxB();
        break;
    case CommsCore::ErrorClientNotLicensed:
        box = openLicenceErrorBox();
        break;
    // A code not named above is reported as an interrupted connection.
    default:
        box = showErrorBoxA();
        break;
    }
    if (box)
        closeBoxWhenErrorCleared(box);
}

// Builds the box for a rejected or lost sign-in and switches off the stored options that would
// sign in again. The text goes to the first case that fits: a running attempt, a locked account,
// the prompt adapter's notice, the proxy, then the general signed-out texts.
MessageBoxDialog *Application::openSignInErrorBox(int code)
{
    LoginHandler *login = m_coreSession->loginHandler();
    login->setAuxText(QString());

    // Read once, before the settings are written, and used for both text and title, so that the
    // two agree: true gives "Sign-in Failed", false gives "Signed Out".
    const bool attemptRuns = login->stateTest1();
    QString text;
    if (attemptRuns) {
        text = tr("Signing in did not succeed. Check your user name and password, then try again.");
    } else if (code == CommsCore::ErrorAccountLocked) {
        text = tr("Your account is locked. Contact your service provider to unlock it.");
    } else if (m_corePromptAdapter && login->stateTest3()) {
        // The adapter's notice comes before the proxy text: for ErrorProxyRejected with no attempt
        // running, stateTest3() decides which of the two is shown.
        text = m_corePromptAdapter->sessionNoticeText();
    } else {
        // A missing adapter is only logged; the choice goes on below, so the user still gets a
        // text.
        if (!m_corePromptAdapter)
            LOG(4) << "No prompt adapter: the proxy notice cannot be chosen";
        if (code == CommsCore::ErrorProxyRejected)
            text = tr("The proxy server refused the connection. Check your proxy settings, then "
                      "sign in again.");
        else if (login->stateTest2())
            text = tr("You were signed out because your credentials are no longer accepted. "
                      "Sign in again.");
        else
            text = tr("You were signed out. Sign in again.");
    }

    // A sign-in that failed must not repeat itself at the next start.
    {
        // Declared before the scope, so it is destroyed after it: both writes fall within the
        // batch, and both objects are gone before the box opens.
        CoreSettingsBatch batch;
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        // A failed write is logged and does not stop the other write or the box.
        if (!scope.write(scope.makeKey(signInAutomaticallySetting), false))
            LOG(4) << "Automatic sign-in could not be switched off";
        if (!scope.write(scope.makeKey(rememberPasswordSetting), false))
            LOG(4) << "Remembering the password could not be switched off";
    }

    const QString title = attemptRuns ? tr("Sign-in Failed") : tr("Signed Out");
    LOG(2) << "Message box: sign-in error," << title;
    return openMessageBoxAlt(title, text, isAlwaysOnTop(), QDialogButtonBox::Ok);
}

// Shared by the notices with a single OK button. The first argument goes to the log untranslated,
// which keeps the records the same in every display language; the user sees the title and text
// alone.
MessageBoxDialog *Application::openOkNotice(const char *what, const QString &title,
                                            const QString &text)
{
    LOG(2) << "Message box:" << what;
    return openMessageBox(title, text, isAlwaysOnTop(), QDialogButtonBox::Ok);
}

MessageBoxDialog *Application::openNetworkErrorBox()
{
    return openOkNotice("network error", tr("Network Unavailable"),
                        tr("The network is not available. The client connects again as soon as "
                           "it is back."));
}

MessageBoxDialog *Application::openLicenceErrorBox()
{
    return openOkNotice("licence error", tr("Service Not Available"),
                        tr("Your service does not include this client. Contact your service "
                           "provider."));
}

MessageBoxDialog *Application::showErrorBoxA()
{
    return openOkNotice("connection problem", tr("Connection Problem"),
                        tr("The connection to the server was interrupted. The client tries to "
                           "connect again."));
}

MessageBoxDialog *Application::showErrorBoxB()
{
    return openOkNotice("server unreachable", tr("Server Unreachable"),
                        tr("The server cannot be reached or could not be trusted. Try again "
                           "later."));
}

MessageBoxDialog *Application::showErrorBoxC(int unused)
{
    Q_UNUSED(unused)
    return openOkNotice("service unavailable", tr("Service Unavailable"),
                        tr("The service is not available at the moment. Try again later."));
}

// Uses showMessageBox, which returns the user's answer, where the error boxes above return the box
// itself. The answer is not needed here, and the box is not tied to errorCleared.
void Application::showSessionStartFailureBox()
{
    LOG(2) << "Message box: session start failure";
    showMessageBox(applicationName() + QStringLiteral(" - ") + tr("Error"),
                   tr("The communications session could not start. Check that your data folder "
                      "can be written, then start the client again."),
                   isAlwaysOnTop(), QDialogButtonBox::Ok);
}

// Closes the box at the session's next errorCleared, whichever error that signal is about. The box
// is the receiver, so Qt drops the connection when the box is destroyed first. Without a session
// the box stays until it is closed in another way.
void Application::closeBoxWhenErrorCleared(MessageBoxDialog *box)
{
    if (!box || !m_coreSession)
        return;
    CHECKED_CONNECT(m_coreSession, &CoreSession::errorCleared, box, &MessageBoxDialog::closeBox);
}

// --- notices -----------------------------------------------------------------

void Application::showStatusNotice(bool withApplicationName)
{
    // The notice travels queued: one that arrives after the release of its
    // account is about an account that is gone.
    if (!m_primaryCoreObject) {
        LOG(1) << "Status notice without a signed-in account dropped";
        return;
    }
    m_requestedWindows->showStatusNotice(withApplicationName, isAlwaysOnTop());
}

// Unlike the status notice, this one is shown without asking for a signed-in account.
void Application::showCommandNotice()
{
    m_requestedWindows->showCommandNotice(isAlwaysOnTop());
}

// Shows the notice for kinds 1 to 3. Any other kind leaves the text empty and opens nothing, so a
// new kind needs its own case here.
void Application::showNotice(int kind)
{
    QString text;
    switch (kind) {
    case 1:
        // The second argument tells translators the context and is not shown. It is also part of
        // the key the translation is looked up by, so changing it loses the existing translation.
        text = tr("Your changes take effect the next time you sign in.", "notice after a setting");
        break;
    case 2:
        text = tr("Your changes take effect the next time you start the client.",
                  "notice after a setting");
        break;
    case 3:
        text = tr("The diagnostic files were written. You find them in the diagnostics folder.",
                  "notice after diagnostics");
        break;
    default:
        break;
    }
    if (text.isEmpty())
        return;
    LOG(2) << "Message box: notice" << kind;
    openMessageBox(applicationName(), text, isAlwaysOnTop(), QDialogButtonBox::Ok);
}

// Asks the user to leave a window that cannot be drawn, then triggers the matching registry
// action: sign out with an account, exit without one.
void Application::promptForAccountAction()
{
    // Read once, before the box is shown, so that the action triggered is the one the text
    // announced, even if the account goes while the box is up.
    const bool signedIn = m_primaryCoreObject;
    const QString text = signedIn
        ? tr("The window cannot be drawn. Sign out and sign in again to continue.")
        : tr("The window cannot be drawn. Exit the client and start it again to continue.");
    LOG(2) << "Message box: window cannot be drawn";
    const int answer = showMessageBox(tr("Display Problem"), text, isAlwaysOnTop(),
                                      QDialogButtonBox::Ok);
    // An answer of 0 triggers nothing, and the user stays where they were.
    if (answer == 0)
        return;
    const int id = signedIn ? ActionRegistry::ActionSignOut : ActionRegistry::ActionExit;
    // Going through the registered action runs whatever is connected to it, as choosing it in a
    // menu would.
    if (QAction *action = registryAction(id))
        action->activate(QAction::Trigger);
    else
        LOG(4) << "No action" << ActionRegistry::actionIdName(id) << "to leave through";
}
