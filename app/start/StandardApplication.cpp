#include "app/start/StandardApplication.h"

#include "app/login/LoginWindowController.h"
#include "app/start/StartupStateObject.h"
#include "app/tray/TrayIconController.h"
#include "app/update/UpdateRequestController.h"
#include "app/wiring/AddinHost.h"
#include "app/wiring/AppCoreSession.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreAccountHelper.h"
#include "commscore/account/CoreFeatureFlags.h"
#include "commscore/account/CorePendingCommandTarget.h"
#include "commscore/account/signin/CoreCredentialStore.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/sources/CorePropertySource.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/media/CoreColorSource.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CoreStatusSource.h"
#include "commscore/services/CoreServices.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/model/ActionRegistry.h"
#include "platform/CheckedConnect.h"
#include "platform/FreedMemory.h"
#include "platform/Log.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPageType.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/dialogs/PasswordChangeDialog.h"
#include "ui/framework/text/WebAddress.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/WindowDismissalRelay.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceRequestDialog.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/windows/EulaWindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDesktopServices>
#include <QPushButton>
#include <QQmlComponent>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// Global stored setting: the end-user agreement was accepted.
constexpr int agreementAcceptedSetting = 0;

// Client configuration.
constexpr int mainWindowMinimizedConfiguration = 4;
constexpr int callModeConfiguration = 8;
constexpr int passwordPageConfiguration = 401;
constexpr int policyModeConfiguration = 424;
constexpr int policyPageConfiguration = 425;

// The account's list model of presence requests.
constexpr int presenceRequestModelId = 132;

// The account record entry that takes a new password.
constexpr int passwordRecordEntry = 2;
// The password window opens in its input state for a negative code without
// the flag; in its notice state otherwise.
constexpr int passwordInputStateLimit = 0;

// Core feature flags of the account and the core features they switch on.
constexpr struct
{
    int flag;
    int feature;
} featureSwitches[] = {{3, 1}, {4, 2}, {5, 3}, {6, 4}};

} // namespace

StandardApplication::StandardApplication(int &argc, char **argv)
    : Application(argc, argv, false, LoginWindowController::pageUrl())
{
}

StandardApplication::~StandardApplication()
{
    delete m_notificationWindowTracker;
    m_notificationWindowTracker = nullptr;
    if (MessageBoxDialog *box = m_leaveConfirmationBox) {
        box->close();
        delete box;
    }
    delete m_reauthenticationBox.data();
    delete m_passwordChangeDialog.data();
}

QString StandardApplication::mandatoryPolicyValue()
{
    return QStringLiteral("mandatory");
}

QString StandardApplication::quitOnRefusalPolicyValue()
{
    return QStringLiteral("quit-on-refusal");
}

PasswordChangeDialog *StandardApplication::passwordChangeDialog() const
{
    return m_passwordChangeDialog;
}

MessageBoxDialog *StandardApplication::reauthenticationBox() const
{
    return m_reauthenticationBox;
}

// --- the window step of the start ------------------------------------------

bool StandardApplication::createStartupWindows()
{
    // Widget dialogs close after a sign-out or an exit has been handled.
    CHECKED_CONNECT(this, &Application::signedOut, windowDismissalRelay(),
                    &WindowDismissalRelay::closeAllWindows, Qt::QueuedConnection);
    CHECKED_CONNECT(this, &Application::exiting, windowDismissalRelay(),
                    &WindowDismissalRelay::closeAllWindows, Qt::QueuedConnection);

    // The add-ins' notice window waits hidden until an add-in reports
    // itself: one that has reported already shows it now, otherwise it is
    // made after the first frame (afterFirstFrame), and shows what came in
    // meanwhile.
    auto *notices = addinHost() ? qobject_cast<QAbstractItemModel *>(addinHost()->addinModel(true)) : nullptr;
    if (notices && notices->rowCount() > 0)
        ensureAddinNotificationWindow();

    setLoginWindowController(createLoginWindowController());
    if (!loginWindowController()) {
        showStartFailureBox();
        LOG(5) << "The login window could not be made";
        return false;
    }

    m_notificationWindowTracker = new NotificationWindowTracker();
    AppCoreSession *session = coreSession();
    CHECKED_CONNECT(session, &CoreSession::accountReleased, m_notificationWindowTracker,
                    &NotificationWindowTracker::closeAllWindows);
    CHECKED_CONNECT(this, &Application::signedOut, m_notificationWindowTracker,
                    &NotificationWindowTracker::closeAllWindows);
    CHECKED_CONNECT(this, &Application::exiting, m_notificationWindowTracker,
                    &NotificationWindowTracker::closeAllWindows);
    CHECKED_CONNECT(session, &CoreSession::policyQuestionRequested, this,
                    &StandardApplication::askPolicyQuestion, Qt::QueuedConnection);
    CHECKED_CONNECT(this, &StandardApplication::policyAccepted, session, &CoreSession::acceptPolicy);
    CHECKED_CONNECT(this, &StandardApplication::policyDeclined, session,
                    &CoreSession::declinePolicy);
    CHECKED_CONNECT(session, &CoreSession::passwordChangeRequested, this,
                    &StandardApplication::showPasswordChangeDialog);

    // The agreement gate: sign-in waits until the user has agreed once.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const QVariant accepted = scope.read(scope.makeKey(agreementAcceptedSetting), QVariant());
    if (accepted.isValid() && accepted.toBool()) {
        m_agreementPending = false;
    } else {
        m_agreementPending = true;
        EulaWindow *agreement = EulaWindow::instance();
        CHECKED_CONNECT(agreement, &EulaWindow::agreementClosed, this,
                        &StandardApplication::onAgreementAnswered, Qt::UniqueConnection);
        agreement->showAndActivate(true);
    }
    return true;
}

void StandardApplication::afterFirstFrame()
{
    Application::afterFirstFrame();
    ensureAddinNotificationWindow();
}

void StandardApplication::showStartFailureBox()
{
    showMessageBox(applicationName() + QStringLiteral(" - ") + tr("Error"),
                   tr("The login window could not be opened. Start the client again; if this "
                      "happens again, reinstall it."),
                   isAlwaysOnTop(), QDialogButtonBox::Ok);
}

LoginWindowController *StandardApplication::createLoginWindowController()
{
    AppCoreSession *session = coreSession();
    if (!session) {
        LOG(4) << "No core session: no login window";
        return nullptr;
    }
    LoginHandler *login = session->loginHandler();

    // The settings shown before sign-in are those of the signed-out state.
    if (SettingsModel *model = settingsModel())
        model->rebuildPages(SettingsContext::forLocal(login));
    // The engine's loader thread is still reading the login page and waits
    // for this thread at each module plugin it sets up: it is answered
    // between the steps that make the window, not only once the window
    // asks for its page.
    passRequestsOfQmlLoaders();

    auto *controller =
        new LoginWindowController(login, settingsModel(), corePromptAdapter(), nullptr);
    controller->loadLoginPage();
    controller->restorePlacement();

    CHECKED_CONNECT(controller, &LoginWindowController::loginWindowClosed, session,
                    &CoreSession::onLoginWindowClosed);
    CHECKED_CONNECT(controller, &LoginWindowController::showHelpClicked, this,
                    &Application::openContextHelp);
    // The login object outlives every login window: one connection for all,
    // made again with each window.
    if (login) {
        disconnect(login, &LoginHandler::loginNotice, this, &StandardApplication::onLoginNotice);
        CHECKED_CONNECT(login, &LoginHandler::loginNotice, this, &StandardApplication::onLoginNotice);
        disconnect(login, &LoginHandler::attemptRunningChanged, this, &StandardApplication::onAttemptRunningChanged);
        CHECKED_CONNECT(login, &LoginHandler::attemptRunningChanged, this,
                        &StandardApplication::onAttemptRunningChanged);
    } else
        LOG(4) << "No login object: its notices are not shown";
    CHECKED_CONNECT(controller, &LoginWindowController::reshown, this,
                    &Application::raiseDialogsRequested);
    if (StartupStateObject *state = startupState())
        CHECKED_CONNECT(state, &StartupStateObject::changed, controller,
                        &LoginWindowController::applyStoredLoginOption);
    else
        LOG(4) << "No start-up state object: the stored login option waits";
    if (AddinHost *host = addinHost())
        CHECKED_CONNECT(host, &AddinHost::showMainWindowRequested, controller,
                        &QmlWindow::activateForeground);
    return controller;
}

void StandardApplication::onAttemptRunningChanged()
{
    // On the next turn: the login page makes what it shows for a running
    // attempt first, and the engine's loader would hold its load back while
    // it reads the main window's page.
    QTimer::singleShot(0, this, &StandardApplication::preloadMainPage);
}

void StandardApplication::preloadMainPage()
{
    LoginHandler *login = coreSession() ? coreSession()->loginHandler() : nullptr;
    QQmlEngine *engine = sharedQmlEngine();
    if (!login || !login->stateTest1() || !engine || m_mainPagePreload || mainWindowController())
        return;
    LOG(1) << "Reading the main window's page while the sign-in runs";
    // Kept until the main window has made its page: the engine keeps the
    // loaded types after that. A failed attempt leaves it for the next.
    m_mainPagePreload =
        new QQmlComponent(engine, QUrl(MainWindowController::pageUrl()), QQmlComponent::Asynchronous, this);
}

// --- sign-in preparation ----------------------------------------------------

void StandardApplication::afterSessionStarted()
{
    // An account's history is filed once its main window has drawn.
    if (CoreSession *session = coreSession()) {
        session->setHistoryWaits(true);
        // The engine's loader reads the main window's page meanwhile
        // (preloadMainPage) and stops at each module plugin until this
        // thread has set it up.
        session->setPassRequests(&passRequestsOfQmlLoaders);
    }
    if (loginWindowController() && !m_agreementPending)
        prepareSignIn(true, false);
}

void StandardApplication::prepareSignIn(bool allowAutomaticSignIn, bool afterSignOut)
{
    if (!loginWindowController()) {
        LOG(4) << "No login window to prepare the sign-in in";
        return;
    }
    refreshLoginWindowActions();
    LoginHandler *login = coreSession() ? coreSession()->loginHandler() : nullptr;
    if (!login) {
        LOG(4) << "No login object to prepare the sign-in with";
        return;
    }
    if (login->prepareSignIn(allowAutomaticSignIn, afterSignOut)) {
        LOG(1) << "Ready for sign-in";
        onSignInReady();
        return;
    }
    LOG(1) << "Sign-in not ready yet; the login window waits";
    // The sign-in is prepared again after every sign-out, and the links of
    // an earlier preparation may still stand: each ends up made once.
    if (CoreColorSource *colors = CoreColorSource::instance()) {
        disconnect(colors, &CoreColorSource::brandingSynced, this,
                   &StandardApplication::onSignInReady);
        CHECKED_CONNECT(colors, &CoreColorSource::brandingSynced, this,
                        &StandardApplication::onSignInReady);
    }
    disconnect(login, &LoginHandler::signInStateChanged, this, &StandardApplication::onSignInReady);
    CHECKED_CONNECT(login, &LoginHandler::signInStateChanged, this,
                    &StandardApplication::onSignInReady);
}

void StandardApplication::onSignInReady()
{
    LOG(0) << "Sign-in ready: entering";
    // A preparation shows the login window once. A link left standing would
    // show it again each time a later sign-in starts, and its showing takes
    // the stored remember-password choice over the one the user just made.
    if (CoreColorSource *colors = CoreColorSource::instance())
        disconnect(colors, &CoreColorSource::brandingSynced, this, &StandardApplication::onSignInReady);
    if (LoginHandler *loginObject = coreSession() ? coreSession()->loginHandler() : nullptr)
        disconnect(loginObject, &LoginHandler::signInStateChanged, this, &StandardApplication::onSignInReady);
    LoginWindowController *login = loginWindowController();
    if (!login) {
        // The main window has taken over since.
        LOG(0) << "Sign-in ready: no login window";
        return;
    }
    if (!login->isVisible())
        showLoginWindow();
    login->showWindow(false);
    LOG(0) << "Sign-in ready: leaving";
}

void StandardApplication::showLoginWindow()
{
    if (LoginWindowController *login = loginWindowController())
        login->show();
}

void StandardApplication::refreshLoginWindowActions()
{
    LoginWindowController *login = loginWindowController();
    QAction *preferences = actionRegistry() ? actionRegistry()->action(ActionRegistry::ActionSettings)
                                            : nullptr;
    if (login && preferences)
        login->setPreferencesAction(preferences);
    setActionRegistryAccountState(false);
}

void StandardApplication::onAgreementAnswered(bool accepted)
{
    if (!accepted) {
        LOG(2) << "The end-user agreement was refused: exiting";
        if (QAction *exitAction = actionRegistry() ? actionRegistry()->action(ActionRegistry::ActionExit)
                                                   : nullptr)
            exitAction->activate(QAction::Trigger);
        else
            LOG(4) << "No exit action to leave through";
        return;
    }
    LOG(2) << "The end-user agreement was accepted";
    m_agreementPending = false;
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.write(scope.makeKey(agreementAcceptedSetting), true))
        LOG(4) << "The accepted agreement could not be stored; it is asked again next time";
    if (LoginWindowController *login = loginWindowController())
        login->restorePlacement();
    prepareSignIn(true, false);
}

// --- the signed-in account ---------------------------------------------------

CommunicationsWindowManager *StandardApplication::createCommunicationsWindowManager()
{
    CoreAccount *account = primaryCoreObject();
    CoreHandle context(account ? account->contextHandle() : nullptr);
    auto *manager =
        new CommunicationsWindowManager(m_notificationWindowTracker, context, startupState(), coreNotifier());
    CHECKED_CONNECT(manager, &CommunicationsWindowManager::openPreferences, this,
                    &Application::openSettings);
    context.release();
    return manager;
}

void StandardApplication::prepareCommunicationsWindows()
{
    if (m_notificationWindowTracker)
        m_notificationWindowTracker->setUiController(uiController());
    CoreAccount *account = primaryCoreObject();
    if (!account || !account->sessionControl())
        LOG(4) << "The account has no session control to refresh with the UI controller";
    // The UI controller reports no core-side changes yet, so the session
    // control is refreshed by nothing else.
    if (CommunicationsWindowManager *manager = communicationsWindowManager())
        manager->initialize(account, uiController());
}

void StandardApplication::switchToMainWindow()
{
    // The login window goes before the main window exists. The core commits
    // the login options only after it handed the account over, which is
    // now: the window records the user's choice before it goes, or the
    // choice would reach no one.
    if (LoginWindowController *login = loginWindowController())
        login->rememberLoginOption();
    delete loginWindowController();

    createMainWindowController();
    delete m_mainPagePreload.data();
    afterMainWindowFirstFrame();

    CoreAccount *account = primaryCoreObject();
    auto *dialog = new PresenceRequestDialog(
        account, account ? account->listModel(presenceRequestModelId) : nullptr, isAlwaysOnTop());
    setPresenceRequestDialog(dialog);
    // Requests that came with the sign-in show at once.
    dialog->refresh();

    applyAccountFeatureSwitches();
}

void StandardApplication::afterMainWindowFirstFrame()
{
    // Once the main window has drawn, the next idle turn files the account's
    // history, which waited so that a large one did not hold the window
    // back; then the pages that signing in to a large account and building
    // its first window made and dropped go back (the sign-in's own release
    // comes before the window). A window that is not shown draws no frame:
    // both come on the next turn then.
    MainWindowController *window = mainWindowController();
    const QPointer<CoreAccount> account(primaryCoreObject());
    const auto afterFrame = [account] {
        if (account)
            account->timelineData()->fileWaiting();
        FreedMemory::release();
    };
    if (!window || !window->isVisible()) {
        QTimer::singleShot(0, QCoreApplication::instance(), afterFrame);
        return;
    }
    auto *firstFrame = new QObject(window);
    CHECKED_CONNECT(window, &QQuickWindow::frameSwapped, firstFrame, [window, firstFrame, afterFrame] {
        QObject::disconnect(window, &QQuickWindow::frameSwapped, firstFrame, nullptr);
        firstFrame->deleteLater();
        QTimer::singleShot(0, QCoreApplication::instance(), afterFrame);
    });
}

void StandardApplication::createMainWindowController()
{
    auto *controller =
        new MainWindowController(coreSession(), uiController(), actionRegistry(),
                                 communicationsWindowManager(), settingsModel(), isAlwaysOnTop());
    setMainWindowController(controller);
    CoreAccount *account = primaryCoreObject();

    if (auto *helper = qobject_cast<CoreAccountHelper *>(account ? account->accountHelper() : nullptr)) {
        CHECKED_CONNECT(helper, &CoreAccountHelper::callRequested, controller,
                        [controller](const QString &number, const QString &, bool ask) {
                            controller->confirmAndCallNumber(number, nullptr, ask);
                        });
    } else {
        LOG(4) << "No account helper: the core's call requests reach no main window";
    }
    CHECKED_CONNECT(controller, &MainWindowController::openSettingsRequested, this,
                    &Application::openSettings);
    CHECKED_CONNECT(controller, &MainWindowController::webButtonCommandRequested, this,
                    &StandardApplication::onMainWindowCommand);
    if (StartupStateObject *state = startupState())
        CHECKED_CONNECT(state, &StartupStateObject::changed, controller,
                        &MainWindowController::applyStoredSettingToWebButtons);
    if (account && account->contextHandle()) {
        // Any change of the account's context may change the lists and
        // their filters.
        CHECKED_CONNECT(account->contextHandle(), &AccountContext::valueChanged, controller,
                        &MainWindowController::coreListsChanged);
        CHECKED_CONNECT(account->contextHandle(), &AccountContext::valueChanged, controller,
                        &MainWindowController::refreshFilterModels);
    } else {
        LOG(4) << "No account context: the main window's lists do not follow it";
    }
    // The busy-lamp field asks for its window while the account has lines.
    if (CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr) {
        if (lines->isAvailable())
            CHECKED_CONNECT(lines, &CoreBusyLampSource::windowRequested, controller,
                            &MainWindowController::openBlfWindow);
    }
    CHECKED_CONNECT(this, &Application::addinActionRequested, controller,
                    &MainWindowController::loadUrlInRootView);
    if (CoreStatusSource *status = account ? account->statusSource() : nullptr) {
        CHECKED_CONNECT(controller, &MainWindowController::textRequested, status,
                        &CoreStatusSource::setActiveItem);
        CHECKED_CONNECT(status, &CoreStatusSource::closeRequested, controller,
                        &MainWindowController::markCloseRequested);
    } else {
        LOG(4) << "No status source: the core's close requests reach no main window";
    }
    // The own contact's "Change Location...": the core starts the change
    // and asks for the location editor.
    if (CoreOwnPresence *own = account ? account->ownPresence() : nullptr)
        CHECKED_CONNECT(controller, &MainWindowController::menuCommandForwarded, own,
                        &CoreOwnPresence::requestLocationChange);
    else
        LOG(4) << "No own presence: the main window's location change reaches no core";
    if (CorePropertySource *properties = account ? account->propertySource() : nullptr)
        CHECKED_CONNECT(properties, &CorePropertySource::propertyRequested, controller,
                        &MainWindowController::setRootObjectProperty);
    else
        LOG(4) << "No property source: the core sets no properties of the main window";
    // The page shows the core's count of voice mails.
    if (CoreTimelineModel *timeline = controller->timelineModel()) {
        CHECKED_CONNECT(timeline, &CoreTimelineModel::voicemailCountChanged, controller,
                        [controller, timeline] {
                            controller->updateVoiceMailMessagesCount(timeline->voicemailCount(),
                                                                     QVariant());
                        });
    } else {
        LOG(4) << "No timeline: the page's voice mail count stays empty";
    }
    CHECKED_CONNECT(coreSession(), &CoreSession::accountReleased, controller,
                    &MainWindowController::destroyWindow);
    // One link for every main window: the previous one's is replaced.
    disconnect(coreSession(), &CoreSession::reauthenticationRequired, this,
               &StandardApplication::askToReauthenticate);
    CHECKED_CONNECT(coreSession(), &CoreSession::reauthenticationRequired, this,
                    &StandardApplication::askToReauthenticate);
    if (m_notificationWindowTracker)
        CHECKED_CONNECT(controller, &MainWindowController::singleClickModeChanged,
                        m_notificationWindowTracker, &NotificationWindowTracker::setSingleClickMode);
    if (CommunicationsWindowManager *manager = communicationsWindowManager())
        CHECKED_CONNECT(controller, &MainWindowController::mainWindowFocusedChanged, manager,
                        &CommunicationsWindowManager::setMainWindowFlag);

    controller->publishContextProperties();

    // A headless account keeps its main window out of sight; otherwise the
    // provider may ask for it to start minimised, in which case a showing
    // update request stays where it is.
    const bool headless = account && account->isHeadless();
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    // A dial command that came while nobody was signed in.
    const QString number = takeWaitingDialpadNumber();
    if (!headless && configuration && configuration->boolValue(mainWindowMinimizedConfiguration)) {
        controller->showMinimized();
        // The number waits in the dial pad of the minimised window.
        if (!number.isEmpty())
            controller->putNumberIntoDialpad(number);
        return;
    }
    if (!headless)
        controller->showInStoredState();
    UpdateRequestController *updates = updateRequestController();
    if (updates && updates->isShowing())
        updates->raiseExisting();
    if (!number.isEmpty())
        controller->showDialpadWithNumber(number);
}

void StandardApplication::applyAccountFeatureSwitches()
{
    CoreAccount *account = primaryCoreObject();
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    if (!configuration)
        return;
    const CoreFeatureFlags flags(configuration);
    for (const auto &entry : featureSwitches) {
        if (flags.isSet(entry.flag))
            CoreServices::instance()->enableFeature(entry.feature);
    }
}

void StandardApplication::connectCallModeMenu(CoreAccount &account)
{
    MainWindowController *mainWindow = mainWindowController();
    CallModeMenu *menu = callModeMenu();
    if (!mainWindow || !menu)
        return;
    CHECKED_CONNECT(menu, &CallModeMenu::currentChoiceChanged, mainWindow,
                    &MainWindowController::setCallMode);
    mainWindow->setCallMode(menu->currentChoice());

    CoreConfiguration *configuration = account.configuration();
    CoreCallControl *callControl = account.callControl();
    if (configuration && configuration->boolValue(callModeConfiguration) && callControl) {
        callControl->setCallMode(menu->currentChoice());
        CHECKED_CONNECT(menu, &CallModeMenu::currentChoiceChanged, callControl,
                        &CoreCallControl::setCallMode);
        // The call control asks with a session number; the window keeps
        // session ids as text. Direct: the answer comes back through the
        // pointer.
        CHECKED_CONNECT(callControl, &CoreCallControl::alertRequested, mainWindow,
                        [mainWindow](int sessionId, bool *raised) {
                            mainWindow->raiseForAlert(QString::number(sessionId), raised);
                        });
    }
    if (CorePendingCommandTarget *target = account.pendingCommandTarget()) {
        target->setCallMode(menu->currentChoice());
        CHECKED_CONNECT(menu, &CallModeMenu::currentChoiceChanged, target, &CorePendingCommandTarget::setCallMode);
    }

    // An account with one way of calling has no choice to offer.
    TrayIconController *tray = trayIconController();
    if (tray && menu->menu())
        tray->addSubmenu(menu->menu());
}

void StandardApplication::onAccountReleased()
{
    if (loginWindowController()) {
        refreshLoginWindowActions();
        return;
    }
    setLoginWindowController(createLoginWindowController());
    prepareSignIn(false, true);
}

void StandardApplication::onMainWindowCommand(const QString &command)
{
    runCommandWhenReady(command);
}

void StandardApplication::showMainWindow()
{
    LoginWindowController *login = loginWindowController();
    if (login && login->isVisible()) {
        login->show();
        return;
    }
    if (MainWindowController *mainWindow = mainWindowController())
        mainWindow->show();
    // The user asks for the client: the communications windows that docked
    // while their sessions alerted come back with it.
    if (CommunicationsWindowManager *manager = communicationsWindowManager())
        manager->undockAllWindows();
}

// --- leaving ----------------------------------------------------------------

void StandardApplication::leave()
{
    LOG(0) << "Leave: entering";
    if (m_exitUnderWay) {
        // The exit runs already (the exit action that quitNow triggers, a
        // second click): nothing is asked or told twice.
        LOG(1) << "Leave ignored: the client exits already";
        LOG(0) << "Leave: leaving";
        return;
    }
    QAction *exitAction = actionRegistry() ? actionRegistry()->action(ActionRegistry::ActionExit)
                                           : nullptr;
    const bool exit = exitAction && sender() == exitAction;
    bool ask = true;
    if (!exit) {
        CoreAccount *account = coreSession() ? coreSession()->account() : nullptr;
        ask = !(account && account->skipsSignOutConfirmation());
    }
    if (!ask || canLeaveWithoutAsking())
        returnToLogin(exit);
    else
        confirmLeave(exit);
    LOG(0) << "Leave: leaving";
}

bool StandardApplication::canLeaveWithoutAsking() const
{
    CommunicationsWindowManager *manager = communicationsWindowManager();
    if (!manager)
        return true;
    const QList<CommsSessionUiData *> sessions = manager->allSessionUiData();
    for (const CommsSessionUiData *session : sessions) {
        if (!session->canLeaveWithoutAsking())
            return false;
    }
    return true;
}

void StandardApplication::confirmLeave(bool exit)
{
    LOG(2) << "Asking before" << (exit ? "exiting" : "signing out");
    const QString title = exit ? exitTitle() : signOutTitle();
    const QString question =
        exit ? tr("A call is still in progress. Exiting ends it. Do you want to exit?")
             : tr("A call is still in progress. Signing out ends it. Do you want to sign out?");

    if (MessageBoxDialog *open = m_leaveConfirmationBox) {
        open->raise();
        return;
    }
    MessageBoxDialog *box = openMessageBoxWithCheckBox(title, question, true,
                                                       QDialogButtonBox::NoButton, false, false);
    if (!box) {
        LOG(4) << "The leave confirmation could not be opened";
        return;
    }
    m_leaveConfirmationBox = box;
    box->addButton(tr("Cancel"), QDialogButtonBox::RejectRole, false);
    QPushButton *accept = box->addButton(title, QDialogButtonBox::AcceptRole, false);
    if (!accept) {
        LOG(4) << "The leave confirmation has no accept button";
        return;
    }
    CHECKED_CONNECT(accept, &QPushButton::clicked, this, [this, exit] { returnToLogin(exit); });
}

QString StandardApplication::signOutTitle()
{
    return tr("Sign Out");
}

QString StandardApplication::exitTitle()
{
    return tr("Exit");
}

MessageBoxDialog *StandardApplication::leaveConfirmationBox() const
{
    return m_leaveConfirmationBox;
}

void StandardApplication::returnToLogin(bool exit)
{
    LOG(2) << "Returning to the login window; exit:" << (exit ? "true" : "false");
    if (m_exitUnderWay) {
        // The windows went and the core was told when the exit began.
        LOG(1) << "Return to the login window ignored: the client exits already";
        return;
    }
    if (exit) {
        m_exitUnderWay = true;
        // A question asked before the exit began has no answer any more.
        if (MessageBoxDialog *box = m_leaveConfirmationBox)
            box->close();
    }

    if (TrayIconController *tray = trayIconController())
        tray->clearSubmenus();
    setActionRegistryAccountState(false);

    delete mainWindowController();

    LoginHandler *login = coreSession() ? coreSession()->loginHandler() : nullptr;
    if (login)
        login->onReturnToLogin();

    const bool hadLoginWindow = loginWindowController() != nullptr;
    if (!hadLoginWindow)
        setLoginWindowController(createLoginWindowController());

    if (exit) {
        if (login)
            login->onExit(hadLoginWindow);
        emit exiting();
    } else {
        if (LoginWindowController *loginWindow = loginWindowController())
            loginWindow->resetForReturn();
        emit signedOut();
    }

    if (AddinHost *host = addinHost()) {
        LOG(2) << "Detaching the add-ins from the account";
        host->detachAccount();
    }
}

void StandardApplication::quitNow()
{
    LOG(2) << "Quitting now";
    returnToLogin(true);
    // Others follow the exit action; the leave it reaches returns at once.
    triggerExitAction();
}

// --- the core session's questions --------------------------------------------

void StandardApplication::askPolicyQuestion()
{
    CoreConfiguration *configuration = coreConfiguration();
    if (!configuration)
        LOG(2) << "No configuration: the usage policy is asked in its default form";
    const QString mode = configuration ? configuration->stringValue(policyModeConfiguration) : QString();
    const QDialogButtonBox::StandardButtons buttons =
        mode == mandatoryPolicyValue() ? QDialogButtonBox::Ok
                                       : QDialogButtonBox::Ok | QDialogButtonBox::Cancel;

    const int answer = showMessageBoxWithFocus(
        tr("Usage Policy"),
        tr("Your service provider asks you to accept its usage policy before you use the "
           "service."),
        true, isAlwaysOnTop(), buttons, nullptr, QDialogButtonBox::NoButton);
    if (answer != 0) {
        LOG(2) << "The usage policy was accepted";
        emit policyAccepted();
        return;
    }

    LOG(2) << "The usage policy was not accepted";
    const QUrl page(configuration ? configuration->stringValue(policyPageConfiguration) : QString());
    if (isWebAddress(page)) {
        if (!QDesktopServices::openUrl(page))
            LOG(3) << "The policy page could not be opened";
    } else if (!page.isEmpty()) {
        LOG(3) << "The configured policy page is not a web address; not opened";
    }
    if (mode == quitOnRefusalPolicyValue()) {
        LOG(2) << "A refused usage policy ends the client";
        quit();
        return;
    }
    emit policyDeclined();
}

void StandardApplication::showPasswordChangeDialog(int code, bool flag)
{
    CoreConfiguration *configuration = coreConfiguration();
    if (!configuration || configuration->stringValue(passwordPageConfiguration).isEmpty()) {
        LOG(4) << "No password page configured: the password change is not offered";
        return;
    }
    AppCoreSession *session = coreSession();
    CoreCredentialStore *store = session ? session->credentialStore() : nullptr;
    if (!store) {
        LOG(4) << "No credential store: the password change is not offered";
        return;
    }
    if (PasswordChangeDialog *open = m_passwordChangeDialog) {
        open->showDeferred();
        return;
    }

    LoginHandler *login = session->loginHandler();
    const bool loginBusy = login && (login->stateTest5() || login->stateTest6());
    // The dialog of a signed-in user carries that account's record: it goes
    // with the account, like the account's other dialogs, and never serves
    // the next one.
    const bool signedIn = primaryCoreObject() != nullptr;
    auto *dialog = new PasswordChangeDialog(session->currentCredentials(), passwordRecordEntry,
                                            signedIn, isAlwaysOnTop(), loginBusy,
                                            signedIn ? 1 : 0);
    m_passwordChangeDialog = dialog;

    CHECKED_CONNECT(dialog, &PasswordChangeDialog::accountRecordUpdated, store,
                    &CoreCredentialStore::storeValue);
    CHECKED_CONNECT(dialog, &PasswordChangeDialog::passwordChangeRequested, session,
                    &CoreSession::changePassword);
    CHECKED_CONNECT(dialog, &PasswordChangeDialog::openChanged, session,
                    &CoreSession::setPasswordDialogOpen);
    CHECKED_CONNECT(dialog, &PasswordChangeDialog::closedAfterChange, session,
                    &CoreSession::passwordChangeFinished);
    CHECKED_CONNECT(dialog, &PasswordChangeDialog::settingsPageRequested, this,
                    &Application::openSettings);
    CHECKED_CONNECT(session, &CoreSession::passwordChangeResult, dialog,
                    &PasswordChangeDialog::onResult);
    CHECKED_CONNECT(session, &CoreSession::passwordChangeFailed, dialog,
                    &PasswordChangeDialog::setFailedState);
    if (!primaryCoreObject() || !primaryCoreObject()->notificationPart())
        LOG(4) << "No notification part: the account is not told when the password window goes";

    session->setPasswordDialogOpen(true);
    if (!flag && code < passwordInputStateLimit)
        dialog->showInputState();
    else
        dialog->showIdleState();
}

void StandardApplication::askToReauthenticate()
{
    if (MessageBoxDialog *open = m_reauthenticationBox) {
        open->showDeferred();
        return;
    }
    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        tr("Sign In Again"),
        tr("Your service provider asks you to sign in again. Sign out now and sign in with your "
           "current password."),
        true, QDialogButtonBox::NoButton, false, false);
    m_reauthenticationBox = box;
    box->addButton(tr("Cancel"), QDialogButtonBox::RejectRole, false);
    QPushButton *signOut = box->addButton(signOutTitle(), QDialogButtonBox::AcceptRole, false);
    if (!signOut) {
        LOG(4) << "The sign-out button could not be added";
        return;
    }
    CHECKED_CONNECT(signOut, &QPushButton::clicked, this, [this] {
        if (LoginHandler *login = coreSession() ? coreSession()->loginHandler() : nullptr)
            login->prepareForSignOut(true);
        returnToLogin(false);
    });
}

void StandardApplication::onLoginNotice(int value)
{
    if (value > 0)
        showErrorBoxC(value);
    else
        showErrorBoxA();
}
