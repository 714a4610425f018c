// The second half of the main window's construction: the registry actions
// of the window, the context-menu and menu-bar handlers, the hub page, the
// stored favourites-on-top and dark-mode choices, the window's own
// keyboard shortcuts and the new-tab popup.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/sources/CoreTimestampSource.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/session/calls/CoreCallView.h"
#include "menus/model/MenuModel.h"
#include "models/search/SearchManager.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/actions/WebPopAction.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/definitions/MenuDefinitionFilter.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/MenuShortcutDispatcher.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/window/CallbackObject.h"
#include "ui/mainwindow/controller/MainWindowSettingIds.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/lists/DialpadButtonsProxyModel.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/windows/CreationViewSelectionWindow.h"

#include <QAction>

using namespace MainWindowIds;

namespace {

// Client configuration of the commands: the contact-list options (with the
// messaging), whether the core may bring the window forward, and the hub
// page with its address.
constexpr int activationByCoreOffConfiguration = 119;
// A flag checked by createHubLoader; the address under the next id is read only when this flag is
// set.
constexpr int hubConfiguration = 459;
constexpr int hubAddressConfiguration = 461;
// Local setting: whether the user keeps the hub shown.
constexpr int hubShownSetting = 78;
// The set of menu definitions of the main window.
constexpr int mainWindowMenuSet = 56;
// The settings pages the call-settings actions open.
constexpr int incomingCallSettingsPage = 2;
// Sent as the first argument of openSettingsRequested, like the incoming page's number; the other
// two arguments are -1 for both pages.
constexpr int outgoingCallSettingsPage = 3;

} // namespace

// The order matters. The menu handler must exist before wireMenuHandler connects its signals,
// before its text field actions are handed on, and before createMenuBar passes it to the menu bar.
// Everything obtained through m_coreContext or m_uiController is tested for null first, so without
// an account or a UI controller those connections are left out and the rest of the construction
// still runs.
void MainWindowController::createMenusAndStyle()
{
    connectRegistryActions();

    m_menuHandler = new ContextMenuHandler(m_coreContext, m_uiController, m_actionRegistry, configuration(),
                                           m_selectionTracker, m_secondSelectionTracker,
                                           m_communicationsWindowManager, this);
    // Gives the menu entry the window's present state; without this the check mark could disagree
    // with the window until the first change.
    m_menuHandler->setActionChecked(ActionRegistry::ActionAlwaysOnTop, isAlwaysOnTop());
    wireMenuHandler();
    createOwnPicture();
    ensureTextFieldActionsHandler(m_menuHandler->textFieldActions());

    createMenuBar();

    // Both conditions are needed: the flag asks for the list and the account context supplies it.
    // If either is missing, m_eventSourceModel is left as it was.
    if (configurationFlag(ExecutiveSelectorConfiguration) && m_coreContext) {
        LOG(2) << "The main window lists the core's event sources";
        m_eventSourceModel = m_coreContext->coreService()->eventSourceModel(CoreService::EventSourceKind);
    }
    if (CoreCommunicationsManager *manager = m_coreContext ? m_coreContext->communicationsManager() : nullptr) {
        // The flag switches the behaviour off, so an unset flag means that the core may activate
        // the window. The search reset connected below does not depend on it.
        if (!configurationFlag(activationByCoreOffConfiguration)) {
            LOG(0) << "The core may bring the main window forward";
            CHECKED_CONNECT(manager, &CoreCommunicationsManager::activationRequested, this,
                            &MainWindowController::activateWindowFromCore);
        }
        CHECKED_CONNECT(manager, &CoreCommunicationsManager::searchResetRequested, this,
                        &MainWindowController::clearSearchField);
    }

    m_dialpadButtonsModel = new DialpadButtonsProxyModel(this);
    m_dialpadButtonsModel->setSourceModel(m_actionsProvider);
    m_dialpadButtonsModel->sort(0, Qt::AscendingOrder);

    // The signal comes from the context's handle, not from the context itself, so the context must
    // be present before the handle can be asked for.
    if (m_coreContext)
        CHECKED_CONNECT(m_coreContext->contextHandle(), &AccountContext::valueChanged, this,
                        &MainWindowController::forwardSearchSelectionToCore);

    createHubLoader();
    createFavoritesAndDarkModeSettings();
    registerShortcuts();

    m_timelineModel->setTimeMark(QDateTime::currentDateTime());
    if (CoreTimestampSource *timestamps = m_coreContext ? m_coreContext->timestampSource() : nullptr)
        CHECKED_CONNECT(timestamps, &CoreTimestampSource::timestampRequested, this,
                        &MainWindowController::timestampRequested);
    if (PresenceHelper *presence = m_uiController ? m_uiController->presenceHelper() : nullptr)
        CHECKED_CONNECT(presence, &PresenceHelper::advancedPresenceRequested, this,
                        &MainWindowController::openAdvancedPresence);

    createCreationPopup();
}

// Looks the action up by id and connects its triggered signal to a slot of this window. It returns
// false when there is no registry or no action with that id, and leaves the logging to the caller,
// so an optional action can be missing without a message. The slot may be a member function or a
// lambda; as the window is the receiver in both cases, Qt drops the connection when the window is
// destroyed.
template <typename Slot>
bool MainWindowController::connectRegistryAction(int id, Slot slot, Qt::ConnectionType type)
{
    QAction *action = m_actionRegistry ? m_actionRegistry->action(id) : nullptr;
    if (!action)
        return false;
    // Qt emits triggered when the user activates an action or trigger() is called, but not when
    // code calls setChecked(). A check mark can therefore be updated from code without running the
    // slot.
    return CHECKED_CONNECT(action, &QAction::triggered, this, slot, type);
}

// Connects actions in groups, each under its own condition: some always, some only with messaging
// configured, and the meeting room's only with an account context. Conditions are tested once,
// during this call, so a room object that turns up later does not get its actions connected here.
void MainWindowController::connectRegistryActions()
{
    // Queued: the settings open after the menu that triggered them closed.
    connectRegistryAction(
        ActionRegistry::ActionIncomingCallSettings,
        [this](bool) { emit openSettingsRequested(incomingCallSettingsPage, -1, -1); }, Qt::QueuedConnection);
    // Queued for the same reason as the incoming settings. The lambda takes the signal's checked
    // state only to match its signature and ignores it.
    connectRegistryAction(
        ActionRegistry::ActionOutgoingCallSettings,
        [this](bool) { emit openSettingsRequested(outgoingCallSettingsPage, -1, -1); }, Qt::QueuedConnection);
    if (!connectRegistryAction(ActionRegistry::ActionAlwaysOnTop, &MainWindowController::setAlwaysOnTopAndRemember))
        LOG(4) << "No always-on-top action: the window's menu cannot change it";

    if (CoreContactsChangeSource *contacts = m_coreContext ? m_coreContext->contactsChangeSource() : nullptr)
        CHECKED_CONNECT(contacts, &CoreContactsChangeSource::contactsChanged, this,
                        &MainWindowController::onContactsChanged);

    if (configurationFlag(MessagingConfiguration)) {
        if (!connectRegistryAction(ActionRegistry::ActionShowOfflineContacts,
                                   &MainWindowController::setShowOfflineContacts))
            LOG(4) << "No show-offline-contacts action";
        // The receiver here is the UI controller, not the window, so connectRegistryAction cannot
        // be used and its lookup is repeated. The controller is tested first because connecting
        // needs a receiver; a missing action is logged separately, so the log tells the two cases
        // apart.
        if (!m_uiController) {
            LOG(4) << "No UI controller: the profile-pictures action changes nothing";
        } else if (QAction *action = m_actionRegistry ? m_actionRegistry->action(ActionRegistry::ActionShowProfilePictures)
                                                      : nullptr) {
            CHECKED_CONNECT(action, &QAction::triggered, m_uiController, &UiController::setShowProfilePictures);
        } else {
            LOG(4) << "No show-profile-pictures action";
        }
    }
    // The results of these two calls are ignored: if the action is missing, the command stays
    // unconnected without a log line.
    connectRegistryAction(ActionRegistry::ActionCheckVoiceMail, &MainWindowController::checkVoiceMails);
    connectRegistryAction(ActionRegistry::ActionServiceSettings, &MainWindowController::openPresenceSettingsSection18);

    // What follows asks the context for its room objects, so anything that does not need an
    // account has to be connected above this return.
    if (!m_coreContext)
        return;
    // The three room objects are tested independently. With objects 0 and 2 present but not 1, for
    // example, copying the meeting link and resetting the guest link are connected, while starting
    // a meeting and the guest invitations are not.
    if (m_coreContext->roomObject(0)) {
        connectRegistryAction(ActionRegistry::ActionCopyMeetingLink, &MainWindowController::copyMyRoomInfoB);
        connectRegistryAction(ActionRegistry::ActionEmailMeetingLink, &MainWindowController::copyMyRoomInfoC);
    }
    if (m_coreContext->roomObject(1)) {
        // Start a Meeting: the creation tab that invites people to the room.
        connectRegistryAction(ActionRegistry::ActionStartMeeting, &MainWindowController::openCreationTabMode4);
        connectRegistryAction(ActionRegistry::ActionEmailGuestInvitation, &MainWindowController::copyMyRoomInfoE);
        connectRegistryAction(ActionRegistry::ActionCopyGuestInvitation, &MainWindowController::copyMyRoomInfoD);
    }
    if (m_coreContext->roomObject(2))
        connectRegistryAction(ActionRegistry::ActionResetGuestLink, &MainWindowController::showMyRoomNotice);
}

// Needs m_menuHandler to be set already. It should run once per handler: these are plain
// connections, and Qt would call each slot twice after a second run.
void MainWindowController::wireMenuHandler()
{
    ContextMenuHandler *handler = m_menuHandler;
    CHECKED_CONNECT(handler, &ContextMenuHandler::menuStarting, this, &QmlWindow::closeContextMenu);
    // The signal carries the model as a plain QObject, while openContextMenu takes a MenuModel.
    // The cast gives null for a null model or one of another type, and that null is passed on.
    CHECKED_CONNECT(handler, &ContextMenuHandler::popupRequested, this,
                    [this](QMenu *menu, const QPoint &position, bool deleteWithSource, QObject *model) {
                        openContextMenu(menu, position, deleteWithSource, qobject_cast<MenuModel *>(model));
                    });
    CHECKED_CONNECT(handler, &ContextMenuHandler::bindingNotified, this, &MainWindowController::onMenuBindingNotified);
    CHECKED_CONNECT(handler, &ContextMenuHandler::roomCommandRequested, this, &MainWindowController::requestEmptyText);
    CHECKED_CONNECT(handler, &ContextMenuHandler::ownContactCommandA, this, &MainWindowController::menuCommandForwarded);
    CHECKED_CONNECT(handler, &ContextMenuHandler::ownContactCommandB, this, &MainWindowController::changeAvatar);
    CHECKED_CONNECT(handler, &ContextMenuHandler::creationMode0Requested, this,
                    &MainWindowController::openCreationTabMode0);
    CHECKED_CONNECT(handler, &ContextMenuHandler::creationMode1Requested, this,
                    &MainWindowController::openCreationTabMode1);
    CHECKED_CONNECT(handler, &ContextMenuHandler::creationMode2Requested, this,
                    &MainWindowController::openCreationTabMode2);
    CHECKED_CONNECT(handler, &ContextMenuHandler::creationMode3Requested, this,
                    &MainWindowController::openCreationTabMode3);
    // Removing the selected contacts and deleting the selected history
    // entries both ask first.
    CHECKED_CONNECT(handler, &ContextMenuHandler::selectionCommandRequested, this,
                    &MainWindowController::deleteSelectedContacts);
    CHECKED_CONNECT(handler, &ContextMenuHandler::entriesCommandRequested, this,
                    &MainWindowController::deleteVoiceMails);
    CHECKED_CONNECT(handler, &ContextMenuHandler::groupEntryChosen, this,
                    &MainWindowController::applyToSelectedContactsA);
    CHECKED_CONNECT(handler, &ContextMenuHandler::sharedGroupEntryChosen, this,
                    &MainWindowController::applyToSelectedContactsB);
    // The history menus: mark the missed calls seen, fetch the voice mails
    // again, and show the call or the voice-mail list.
    if (m_timelineModel) {
        // These four commands go straight to the timeline model without a slot of the window,
        // which is why the model must exist before the connections are made.
        CHECKED_CONNECT(handler, &ContextMenuHandler::callHistoryCommandAll, m_timelineModel,
                        &CoreTimelineModel::refresh);
        CHECKED_CONNECT(handler, &ContextMenuHandler::chatHistoryCommand, m_timelineModel,
                        &CoreTimelineModel::refreshVoiceMails);
        CHECKED_CONNECT(handler, &ContextMenuHandler::callHistoryCommandA, m_timelineModel,
                        &CoreTimelineModel::onCallFilterSelected);
        CHECKED_CONNECT(handler, &ContextMenuHandler::callHistoryCommandB, m_timelineModel,
                        &CoreTimelineModel::onVoiceMailFilterSelected);
    } else {
        LOG(4) << "No timeline: the history menus' commands reach nothing";
    }
}

// The number is turned into its decimal text before the check, so 12 is tested as "12". A value
// that does not end the search, or a missing search manager, leaves everything as it is.
void MainWindowController::onMenuBindingNotified(int value)
{
    // A call started from a menu ends the search it was started from.
    if (CoreActionsProvider::endsSearch(QString::number(value)) && m_mainWindowSearchManager)
        m_mainWindowSearchManager->setActive(false);
}

void MainWindowController::createMenuBar()
{
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, mainWindowMenuSet);
    // The filter works on the local definitions through a pointer and has to run before the menu
    // bar is made from them on the next line.
    MenuDefinitionFilter(configuration(), &definitions, 0).filterAll();
    m_menuBarHandler = MenuBarHandler::MenuBarHandlerForMainWindow(definitions, m_menuHandler, this);
    // The tabs model is handed over before initialise() runs; without a window manager the menu
    // bar is initialised with no tabs model set here.
    if (m_communicationsWindowManager)
        m_menuBarHandler->setTabsModel(m_communicationsWindowManager->tabbedCommunicationsModel());
    m_menuBarHandler->initialise();
    // The presence menu under the account's name shows the presence keys.
    PresenceHelper *presence = m_uiController ? m_uiController->presenceHelper() : nullptr;
    if (MenuShortcutDispatcher *shortcuts = m_menuBarHandler->shortcutDispatcher(); shortcuts && presence)
        shortcuts->addMenu(presence->menuModel());
    // Only the presence menu is skipped by this return. A step that does not depend on presence
    // belongs above it, or it would not run without a presence helper.
    if (!presence) {
        LOG(1) << "No presence menu to follow the account's services";
        return;
    }
    // The View menu lists the presence states as the header's menu does;
    // they can be chosen only while the account's services allow it.
    m_menuBarHandler->attachPresenceMenu(presence, presence->rootItem());
}

// The bridge is connected before the flag is tested, so changes of the home hub address reach the
// window even when the configured hub page is off.
void MainWindowController::createHubLoader()
{
    // The service's home hub page follows the address the provider gives.
    if (CoreServiceBridge *bridge = m_coreContext ? m_coreContext->serviceBridge() : nullptr)
        CHECKED_CONNECT(bridge, &CoreServiceBridge::homeHubAddressChanged, this,
                        &MainWindowController::serviceHomeHubAddressChanged);
    if (!configurationFlag(hubConfiguration))
        return;
    const QString address = configuration()->value(hubAddressConfiguration).toString();
    m_hubUrlLoader = new WebPopAction(address, true, m_coreContext, nullptr, this);
    // The page is triggered whether or not the user keeps the hub shown; the stored choice below
    // decides only about enabling it.
    m_hubUrlLoader->trigger();
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The default is true, so a user who has never stored a choice gets the hub. A stored false
    // just skips the call.
    if (scope.read(scope.makeKey(hubShownSetting), true).toBool())
        setHubEnabled(true);
}

void MainWindowController::createFavoritesAndDarkModeSettings()
{
    m_favoritesOnTopSetting = new ConfigValueEntry(FavoritesOnTopSetting, false, m_coreContext, this);
    CHECKED_CONNECT(m_favoritesOnTopSetting, &ConfigValueEntry::changed, this,
                    &MainWindowController::showFavoriteConversationsOnTopChanged);
    m_darkModeSetting = new ConfigValueEntry(DarkModeSetting, false, m_coreContext, this);
    // A stored "on" is reset to false while dark mode is blocked, and in that case later changes
    // are not connected. In every other case the entry's changes lead to applyDarkMode.
    if (CoreNavigation::darkModeBlocked() && m_darkModeSetting->boolValue())
        m_darkModeSetting->setBoolValue(false);
    else
        CHECKED_CONNECT(m_darkModeSetting, &ConfigValueEntry::changed, this, &MainWindowController::applyDarkMode);
    // Called directly because the connection reports only later changes; the value found at start
    // has to be applied here, after any reset above.
    applyDarkMode();
}

void MainWindowController::registerShortcuts()
{
    // Turns a shortcut id into its key sequence and wraps the callback in an object that has the
    // window as parent, so the callbacks, which use the window, are deleted along with it.
    const auto add = [this](int shortcutId, std::function<void()> callback) {
        addComponent(KeyboardShortcuts::keySequenceFor(shortcutId), new CallbackObject(std::move(callback), this));
    };
    add(KeyboardShortcuts::CtrlAltShiftQuestion, [this] {
        LOG(1) << "Shortcut of group A: the first key";
        emit shortcutGroupAActivated();
    });
    // Emits the same signal as the shortcut before it, so listeners cannot tell the two keys
    // apart; only the log lines differ.
    add(KeyboardShortcuts::CtrlAltShiftEqual, [this] {
        LOG(1) << "Shortcut of group A: the second key";
        emit shortcutGroupAActivated();
    });
    add(KeyboardShortcuts::CtrlAltShiftAmpersand, [this] { emit shortcutGroupBActivated(); });
    // The call view is looked up at each key press, not at registration, so the shortcut uses the
    // view that exists at that moment. Outside full screen, or without a view, the key does
    // nothing here.
    add(KeyboardShortcuts::CtrlSpace, [this] {
        CoreCallView *view = m_coreContext ? m_coreContext->callView() : nullptr;
        if (isFullscreen() && view)
            view->enterFullScreenCall();
    });
}

void MainWindowController::createCreationPopup()
{
    // A window of its own (no parent): the destructor deletes it.
    m_creationViewSelectionWindow =
        new CreationViewSelectionWindow(m_coreContext, m_coreContext && m_coreContext->isImEnabled());
    CHECKED_CONNECT(m_creationViewSelectionWindow->modesModel(), &CreationUiModes::modeSelected, this,
                    &MainWindowController::openCreationTabFromPopup);
    // Copies the present state once, since the signal connected next reports only changes. Without
    // this line a popup made while the window is already on top would not know it.
    m_creationViewSelectionWindow->setAlwaysOnTop(isAlwaysOnTop());
    CHECKED_CONNECT(this, &QmlWindow::alwaysOnTopChanged, m_creationViewSelectionWindow,
                    &QmlWindow::setAlwaysOnTop);
    m_creationViewSelectionWindow->loadPage();
    // Keeps the popup out of sight once its page is loaded; showNewTabButtonPopup later uses this
    // same window instead of making a new one.
    m_creationViewSelectionWindow->hide();
}
