// The wiring of the signed-in account, once per hand-over from the core
// session, and its release when the core session takes the account back.

#include "app/start/Application.h"

#include "app/login/LoginWindowController.h"
#include "app/qmltypes/ImageProviderFunctions.h"
#include "app/start/StartupStateBase.h"
#include "app/start/StartupStateObject.h"
#include "app/tray/TrayIconController.h"
#include "app/update/UpdateRequestController.h"
#include "app/wiring/AccountListener.h"
#include "app/wiring/AddinHost.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/CommandAction.h"
#include "app/wiring/ContextListFlagWatcher.h"
#include "app/wiring/CorePromptAdapter.h"
#include "app/wiring/CoreSignalRelay.h"
#include "app/wiring/RequestedWindows.h"
#include "commscore/account/sources/CoreRelaySource.h"
#include "commscore/presence/CoreLocationPublisher.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreActivationPart.h"
#include "commscore/account/CoreFolderConsumer.h"
#include "commscore/actions/CoreContentControl.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactExtension.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreHandle.h"
#include "commscore/CoreNotices.h"
#include "commscore/media/CoreAppearance.h"
#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreSourceItem.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/services/CoreServices.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/ActionStateBinder.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/ToolTip.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/mainwindow/presence/PresenceRequestDialog.h"
#include "ui/mainwindow/web/WebPortalLauncher.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"

#include <QAction>

namespace {

// Client configuration: the account is signed in for its settings only;
// the call control takes the configuration.
constexpr int settingsOnlyConfiguration = 0;
constexpr int callControlOptionConfiguration = 497;

// Accounts of this kind have their contact list flag watched.
constexpr int watchedAccountKind = 1;

} // namespace

void Application::wireCoreObject(CoreAccount *account)
{
    LOG(0) << "Wiring the signed-in account: entering";
    if (!account) {
        LOG(4) << "No account to wire";
        return;
    }

    // The core draws some content of its own in the client's style.
    if (CoreAppearance *appearance = account->appearance()) {
        const UiStyle *style = UiStyle::instance();
        appearance->applyStyle(style ? style->fontFamily() : QString(),
                               style ? style->colorVariantMap() : QVariantMap());
        if (m_addinHost) {
            if (appearance->hasStyleFlag())
                m_addinHost->setStyleFlag(appearance->styleFlag());
            CHECKED_CONNECT(appearance, &CoreAppearance::styleFlagChanged, m_addinHost,
                            &AddinHost::setStyleFlag);
            CHECKED_CONNECT(appearance, &QObject::destroyed, m_addinHost,
                            &AddinHost::onAppearanceDestroyed);
        }
    }

    // The account may signal from the core's own threads.
    CHECKED_CONNECT(account, &CoreAccount::statusNotice, this, &Application::showStatusNotice,
                    Qt::QueuedConnection);
    connectAccountPrompts(account);

    m_primaryCoreObject = account;
    ToolTip::setSignedInAccount(account);

    // An account signed in for its settings only keeps the login window,
    // which shows them; nothing else is wired for it.
    CoreConfiguration *configuration = account->configuration();
    if (configuration && configuration->boolValue(settingsOnlyConfiguration)) {
        if (LoginWindowController *login = m_loginWindowController)
            login->enterSettingsOnlyMode();
        LOG(0) << "Wiring the signed-in account: leaving (settings only)";
        return;
    }

    const bool option497 = configuration && configuration->boolValue(callControlOptionConfiguration);
    if (CoreCallControl *callControl = account->callControl()) {
        callControl->useStringMap(&m_useStringMap);
        if (option497)
            callControl->setConfiguration(configuration);
    }
    if (option497)
        account->enableOption497();

    CHECKED_CONNECT(this, &Application::sessionEnding, account, &CoreAccount::onSessionEnding,
                    Qt::DirectConnection);

    account->setAccountHelper(m_accountHelper);

    CHECKED_CONNECT(account, &CoreAccount::sessionShowRequested, this,
                    &Application::onSessionShowRequested);

    setUpWebPortal();

    account->prepare();

    if (CoreActivationPart *activation = account->activationPart()) {
        if (m_coreSession)
            CHECKED_CONNECT(m_coreSession, &CoreSession::accountReleased, activation,
                            &CoreActivationPart::releaseAccount);
    }

    if (m_startupState && account->relaySource()) {
        CoreFolderConsumer *folderConsumer = account->relaySource()->folderConsumer();
        CoreItemSource *itemSource = account->relaySource()->itemSource();
        if (folderConsumer && itemSource)
            m_coreSignalRelay =
                new CoreSignalRelay(m_startupState, folderConsumer, itemSource, account, this);
    }

    m_communicationsWindowManager = createCommunicationsWindowManager();

    if (account->accountKind() == watchedAccountKind)
        createContextListFlagWatcher(account);

    m_uiController = new UiController(account, account->coreServiceRef(), m_communicationsWindowManager,
                                      account->uiServices());
    // The manager and the notification windows are handed the UI controller
    // here, so this step waits until both exist.
    prepareCommunicationsWindows();

    if (m_settingsModel) {
        if (m_addinHost)
            CHECKED_CONNECT(m_settingsModel, &SettingsModel::collectedValuesReady, m_addinHost,
                            &AddinHost::onSettingsValues);
        m_settingsModel->rebuildPages(SettingsContext::forAccount(account));
    }

    onAccountSettingsReady();

    registerAccountImageProviders();

    attachActionRegistryToCore(account);

    auto *menu = new CallModeMenu(this);
    if (menu != m_callModeMenu) {
        delete m_callModeMenu;
        m_callModeMenu = menu;
    }
    if (m_addinHost)
        CHECKED_CONNECT(m_callModeMenu, &CallModeMenu::currentChoiceChanged, m_addinHost,
                        &AddinHost::onCallModeChanged);
    m_callModeMenu->attach(m_uiController);

    CoreServices::instance()->activate();

    createAccountListener(account);

    if (m_primaryCoreObject)
        CHECKED_CONNECT(CoreNotices::instance(), &CoreNotices::noticeRaised, account,
                        &CoreAccount::onNotice);

    switchToMainWindow();

    MainWindowController *mainWindow = m_mainWindowController;
    UpdateRequestController *updates = m_updateRequestController;
    if (mainWindow && updates) {
        updates->setAlwaysOnTop(mainWindow->isAlwaysOnTop());
        CHECKED_CONNECT(mainWindow, &QmlWindow::alwaysOnTopChanged, updates,
                        &UpdateRequestController::setAlwaysOnTop, Qt::UniqueConnection);
    }

    // Start-up events reach every part of the account that follows them. The
    // account offers no status source or status part.
    if (m_startupState) {
        if (CoreSessionControl *sessionControl = account->sessionControl())
            CHECKED_CONNECT(m_startupState, &StartupStateBase::changed, sessionControl,
                            &CoreSessionControl::onStartupStateChanged);
        if (m_primaryCoreObject)
            CHECKED_CONNECT(m_startupState, &StartupStateBase::changed, account,
                            &CoreAccount::onStartupStateChanged);
    }

    if (QAction *alwaysOnTop = registryAction(ActionRegistry::ActionAlwaysOnTop))
        CHECKED_CONNECT(alwaysOnTop, &QAction::triggered, this, &Application::applyAlwaysOnTop);
    else
        LOG(4) << "No always-on-top action to follow";

    if (ActionStateBinder *binder = m_uiController ? m_uiController->actionStateBinder() : nullptr) {
        for (const int id :
             {ActionRegistry::ActionIncomingCallSettings, ActionRegistry::ActionOutgoingCallSettings}) {
            if (QAction *action = registryAction(id))
                binder->attachToAction(action);
        }
    }

    connectAddinHost(account);
    connectOwnContact(account);
    connectPresence(account);

    // A command that came before the account did runs now; one that already
    // executed or timed out stays done.
    if (m_commandAction)
        m_commandAction->run(account);

    if (m_uiController) {
        if (account->firstRunQuestionBPending())
            m_uiController->askSecondFirstRunQuestion();
        if (account->firstRunQuestionAPending())
            m_uiController->askFirstRunQuestion();
    }

    connectCallModeMenu(*account);

    processPendingCommand();
    LOG(0) << "Wiring the signed-in account: leaving";
}

void Application::connectAccountPrompts(CoreAccount *account)
{
    if (!m_corePromptAdapter) {
        LOG(4) << "No prompt adapter for the account's prompts";
        return;
    }
    // The account may ask from the core's own threads.
    CHECKED_CONNECT(account, &CoreAccount::promptRequested, m_corePromptAdapter,
                    &CorePromptAdapter::showSessionNotice, Qt::QueuedConnection);
}

void Application::createContextListFlagWatcher(CoreAccount *account)
{
    m_contextListFlagWatcher = new ContextListFlagWatcher(account, nullptr);
}

void Application::registerAccountImageProviders()
{
    registerImageProviders(m_uiController);
}

void Application::attachActionRegistryToCore(CoreAccount *account)
{
    ActionRegistry *registry = m_actionRegistry;
    if (!registry || !account) {
        LOG(4) << "No action registry or account: the registry stays off the core";
        return;
    }
    registry->attachToCore(account);
    registry->onConfigurationChanged(account);
    setActionRegistryAccountState(true);
    registry->bindCoreCommands(m_uiController);
}

void Application::setActionRegistryAccountState(bool signedIn)
{
    LOG(1) << "Action registry: account" << (signedIn ? "wired" : "gone");
    if (m_actionRegistry)
        m_actionRegistry->setSourceActive(signedIn);
}

void Application::createAccountListener(CoreAccount *account)
{
    QObject *addinParent = account->addinParent();
    if (!addinParent) {
        LOG(4) << "No add-in part: no account listener";
        return;
    }
    // The part owns its listener; an account wired again keeps the one it has.
    if (addinParent->findChild<AccountListener *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new AccountListener(addinParent);
}

void Application::connectAddinHost(CoreAccount *account)
{
    if (!m_addinHost)
        return;
    AccountContext *context = account->contextHandle();
    const bool attached =
        m_addinHost->attachAccount(CoreHandle(context), account, account->configuration());

    // The add-ins' requests for the main window no longer go to the login window.
    if (LoginWindowController *login = m_loginWindowController)
        disconnect(m_addinHost, nullptr, login, nullptr);

    if (!attached) {
        LOG(3) << "The add-ins did not attach to the account: their window links stay off";
    } else {
        ensureAddinNotificationWindow();
        if (CommunicationsWindowManager *manager = m_communicationsWindowManager) {
            CHECKED_CONNECT(m_addinHost, &AddinHost::webTabOpenRequested, manager,
                            &CommunicationsWindowManager::openWebTabWithTitle);
            CHECKED_CONNECT(m_addinHost, &AddinHost::webTabUpdateRequested, manager,
                            &CommunicationsWindowManager::updateWebTab);
            CHECKED_CONNECT(m_addinHost, &AddinHost::webTabCloseRequested, manager,
                            &CommunicationsWindowManager::closeTab);
            CHECKED_CONNECT(manager, &CommunicationsWindowManager::tabReported, m_addinHost,
                            &AddinHost::onTabReport);
            CHECKED_CONNECT(manager, &CommunicationsWindowManager::webTabOpened, m_addinHost,
                            &AddinHost::onWebTabOpened);
            CHECKED_CONNECT(m_addinHost, &AddinHost::viewModeRequested, manager,
                            &CommunicationsWindowManager::applyCoreViewMode);
        }
        if (QAction *showMain = registryAction(ActionRegistry::ActionShowMainWindow))
            CHECKED_CONNECT(m_addinHost, &AddinHost::showMainWindowRequested, showMain,
                            &QAction::triggered, Qt::UniqueConnection);
        CoreSessionControl *sessionControl = account->sessionControl();
        if (sessionControl)
            CHECKED_CONNECT(m_addinHost, &AddinHost::addinRequestA, sessionControl,
                            &CoreSessionControl::addinRequestA);
        CHECKED_CONNECT(m_addinHost, &AddinHost::showCurrentWindowRequested, this,
                        &Application::showCurrentWindow);
        // Without a session control these two fail and are logged; the rest
        // of the links are still made.
        CHECKED_CONNECT(sessionControl, &CoreSessionControl::sessionActivationRequested, this,
                        &Application::onSessionActivationRequested);
        CHECKED_CONNECT(m_addinHost, &AddinHost::addinRequestB, sessionControl,
                        &CoreSessionControl::addinRequestB);
        if (CoreContentControl *content = account->contentControl())
            CHECKED_CONNECT(m_addinHost, &AddinHost::contentSignal1, content, &CoreContentControl::contentSlot1);
        if (m_primaryCoreObject)
            CHECKED_CONNECT(m_addinHost, &AddinHost::accountSignal, account,
                            &CoreAccount::onAddinSignal);
        if (CoreContentControl *content = account->contentControl()) {
            CHECKED_CONNECT(m_addinHost, &AddinHost::contentSignal2, content, &CoreContentControl::contentSlot2);
            CHECKED_CONNECT(m_addinHost, &AddinHost::contentSignal3, content, &CoreContentControl::contentSlot3);
            CHECKED_CONNECT(m_addinHost, &AddinHost::contentSignal4, content, &CoreContentControl::contentSlot4);
            CHECKED_CONNECT(m_addinHost, &AddinHost::contentSignal5, content, &CoreContentControl::contentSlot5);
        }
        if (MainWindowController *mainWindow = mainWindowController())
            CHECKED_CONNECT(m_addinHost, &AddinHost::selectionRefreshRequested, mainWindow,
                            &MainWindowController::refreshSelectionView);
        CHECKED_CONNECT(account, &CoreAccount::addinValueChanged, m_addinHost,
                        &AddinHost::onAccountValue);
    }
}

void Application::connectOwnContact(CoreAccount *account)
{
    AccountContext *context = account->contextHandle();
    Contact *own = context ? context->ownContact() : nullptr;
    if (!own || !m_actionRegistry) {
        LOG(4) << "No own contact or action registry: the actions do not follow the own state";
        return;
    }
    // The personal-room entries follow the own contact's meeting platform
    // and room link. Unique: the same contact may serve a later sign-in.
    CHECKED_CONNECT(own, &Contact::stateChanged, m_actionRegistry, &ActionRegistry::updateActionStates,
                    Qt::UniqueConnection);
    CHECKED_CONNECT(own, &Contact::valueChanged, m_actionRegistry, &ActionRegistry::onStateChanged,
                    Qt::UniqueConnection);
    m_actionRegistry->updateActionStates();
}

void Application::connectPresence(CoreAccount *account)
{
    PresenceHelper *helper = m_uiController ? m_uiController->presenceHelper() : nullptr;
    if (!helper || !account) {
        LOG(1) << "No presence helper to link";
        return;
    }
    // The presence entries need the messaging service: the main window's
    // menu bar votes on each entry the helper announces. Unique: the main
    // window may have connected them already when the helper came first.
    MainWindowController *mainWindow = mainWindowController();
    if (MenuBarHandler *menuBar = mainWindow ? mainWindow->menuBarHandler() : nullptr) {
        connect(helper, &PresenceHelper::menuItemUpdated, menuBar, &MenuBarHandler::voteWithCoreAction,
                Qt::UniqueConnection);
        connect(helper, &PresenceHelper::automaticItemUpdated, menuBar, &MenuBarHandler::voteWithCondition,
                Qt::UniqueConnection);
        helper->refreshMenuItems();
    } else {
        LOG(1) << "No main window menu bar yet to follow the presence entries";
    }
    // The tray's presence submenu mirrors the helper's menu model.
    if (TrayIconController *tray = trayIconController()) {
        if (QMenu *menu = helper->nativeMenu())
            tray->addSubmenu(menu);
        else
            LOG(4) << "The presence menu has no native mirror for the tray";
    }
    // The user's location goes through the account's location publisher;
    // without one nothing below is linked.
    auto *publisher = qobject_cast<CoreLocationPublisher *>(account->locationPublisherSource());
    if (!publisher) {
        LOG(1) << "No location publisher: the presence reports stay unlinked";
        return;
    }
    // The provider's reports of the user's location and advanced presence.
    if (CoreOwnPresence *own = account->ownPresence()) {
        CHECKED_CONNECT(own, &CoreOwnPresence::locationChanged, helper,
                        &PresenceHelper::onLocationChanged, Qt::UniqueConnection);
        CHECKED_CONNECT(own, &CoreOwnPresence::advancedPresenceChanged, helper,
                        &PresenceHelper::onAdvancedPresenceChanged, Qt::UniqueConnection);
    }
    // A location the core found is the user's location; a location the user
    // published reaches the own contact.
    if (publisher->canPublish())
        CHECKED_CONNECT(publisher, &CoreLocationPublisher::publishRequested, helper,
                        &PresenceHelper::publishLocation, Qt::UniqueConnection);
    CHECKED_CONNECT(helper, &PresenceHelper::locationPublished, publisher, &CoreLocationPublisher::publish,
                    Qt::UniqueConnection);
    // What the add-ins say of the user reaches the own contact's extension.
    AccountContext *context = account->contextHandle();
    Contact *own = context ? context->ownContact() : nullptr;
    auto *extension = qobject_cast<CoreContactExtension *>(own ? own->extension() : nullptr);
    if (m_addinHost && extension) {
        CHECKED_CONNECT(m_addinHost, &AddinHost::contactSignalA, extension, &CoreContactExtension::contactSlotA,
                        Qt::UniqueConnection);
        CHECKED_CONNECT(m_addinHost, &AddinHost::contactSignalB, extension, &CoreContactExtension::contactSlotB,
                        Qt::UniqueConnection);
    } else if (m_addinHost && own) {
        LOG(1) << "The own contact has no add-in extension: the add-ins' contact links stay off";
    }
}

CommunicationsWindowManager *Application::createCommunicationsWindowManager()
{
    CoreAccount *account = m_primaryCoreObject;
    CoreHandle context(account ? account->contextHandle() : nullptr);
    auto *manager = new CommunicationsWindowManager(nullptr, context, m_startupState, coreNotifier());
    context.release();
    return manager;
}

void Application::prepareCommunicationsWindows()
{
    if (m_communicationsWindowManager)
        m_communicationsWindowManager->initialize(m_primaryCoreObject, m_uiController);
}

void Application::onAccountSettingsReady()
{
}

void Application::switchToMainWindow()
{
}

void Application::connectCallModeMenu(CoreAccount &account)
{
    Q_UNUSED(account)
}

// --- release -----------------------------------------------------------------

void Application::releaseCoreObject(CoreAccount *account)
{
    LOG_SCOPE();
    if (m_primaryCoreObject && m_primaryCoreObject != account) {
        LOG(4) << "Release of an account that is not the signed-in one ignored";
        return;
    }
    LOG(2) << "Releasing the signed-in account";

    // A command still waiting was meant for this account: it must neither
    // run on the next one nor tell the user later that it failed.
    m_commandAction.reset();

    delete m_mainWindowController.data();

    unregisterAccountImageProviders();

    if (m_addinHost) {
        if (m_settingsModel)
            disconnect(m_settingsModel, &SettingsModel::collectedValuesReady, m_addinHost,
                       &AddinHost::onSettingsValues);
        if (account)
            disconnect(account, &CoreAccount::addinValueChanged, m_addinHost,
                       &AddinHost::onAccountValue);
        // The add-ins' requests for the main window went to its action while
        // the account was wired; they go to the login window from now on.
        if (QAction *showMain = registryAction(ActionRegistry::ActionShowMainWindow))
            disconnect(m_addinHost, &AddinHost::showMainWindowRequested, showMain,
                       &QAction::triggered);
        disconnect(m_addinHost, &AddinHost::showCurrentWindowRequested, this,
                   &Application::showCurrentWindow);
        // A login window made on the way back (sign-out) has this link from
        // its making; one that outlived the wiring lost it there. Either way
        // it ends with exactly one.
        if (LoginWindowController *login = m_loginWindowController) {
            disconnect(m_addinHost, &AddinHost::showMainWindowRequested, login,
                       &QmlWindow::activateForeground);
            CHECKED_CONNECT(m_addinHost, &AddinHost::showMainWindowRequested, login,
                            &QmlWindow::activateForeground);
        }
        m_addinHost->detachAccount();
    }

    // The links of the application's own long-lived objects go with the
    // account, so the next account makes them afresh.
    if (QAction *alwaysOnTop = registryAction(ActionRegistry::ActionAlwaysOnTop))
        disconnect(alwaysOnTop, &QAction::triggered, this, &Application::applyAlwaysOnTop);

    if (account) {
        // The account offers no notification part whose links to undo.
        disconnect(account, &CoreAccount::sessionShowRequested, this,
                   &Application::onSessionShowRequested);
    }

    delete m_communicationsWindowManager;
    m_communicationsWindowManager = nullptr;
    delete m_uiController;
    m_uiController = nullptr;
    delete m_contextListFlagWatcher;
    m_contextListFlagWatcher = nullptr;

    m_primaryCoreObject.clear();
    ToolTip::setSignedInAccount(nullptr);

    delete m_coreSignalRelay;
    m_coreSignalRelay = nullptr;

    delete m_presenceRequestDialog.data();
    m_requestedWindows->deleteAccountWindows();
    // The launcher carries the account's portal values: they go with it.
    delete m_webPortalLauncher.data();
    updateWebPortalAction();

    onAccountReleased();

    delete m_callModeMenu;
    m_callModeMenu = nullptr;

    if (UpdateRequestController *updates = m_updateRequestController)
        updates->closeAll();

    CoreServices::instance()->resetAccountState();
}

void Application::unregisterAccountImageProviders()
{
    unregisterImageProviders(m_uiController);
}

void Application::onAccountReleased()
{
}
