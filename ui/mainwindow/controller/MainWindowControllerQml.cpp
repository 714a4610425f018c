// What the main page sees of the window: the context properties, the
// properties of rootWindow and the operations pages and menus call.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "ui/framework/style/PresenceColors.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/directory/CoreDirectorySearchGroup.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CoreActiveCommsFilter.h"
#include "commscore/session/CoreActiveCommunicationsModel.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/timeline/CoreCallLogService.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/model/ActionRegistry.h"
#include "models/search/SearchManager.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"
#include "settings/model/SettingsModel.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/FocusHelper.h"
#include "ui/mainwindow/badges/BadgeHandler.h"
#include "ui/mainwindow/badges/ProfilePictureHelper.h"
#include "ui/mainwindow/ConfigXML.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/lists/ContactGroupsModel.h"
#include "ui/mainwindow/lists/DialpadButtonsProxyModel.h"
#include "ui/mainwindow/lists/ErrorInfoModel.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/lists/LeftPaneButtonsProxyModel.h"
#include "ui/mainwindow/lists/TimelineTabsModel.h"
#include "ui/mainwindow/MediaAudioHelper.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/mainwindow/selection/SelectionHandler.h"
#include "ui/mainwindow/web/WebButtonHandler.h"
#include "ui/mainwindow/web/WebButtonUiHelper.h"
#include "ui/sessions/manager/CommsDragDropHandler.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace {

// Where the presence settings open: page and sections of the settings window.
constexpr int presenceSettingsPage = 5;
// Both openPresenceSettings and openPresenceSettingsSection17 send this section, so a new number
// here moves the two together.
constexpr int presenceSettingsSection = 17;
constexpr int presenceSettingsSecondSection = 18;
// The client configuration that allows transferring calls by a drop.
constexpr int dragDropConfiguration = 112;

} // namespace

// The page comes from the compiled-in resources, hence the qrc scheme; publishContextProperties
// passes this address to loadPage.
QString MainWindowController::pageUrl()
{
    return QStringLiteral("qrc:/windows/MainWindow/MainWindow.qml");
}

// The order matters: the helpers are made first, then every name is published, and only then is
// the page loaded, because bindings evaluated during loading would otherwise meet undefined names.
// A second call keeps the helpers but publishes the names and loads the page again. The result is
// that of loadPage alone; a missing account or UI controller does not make it false.
bool MainWindowController::publishContextProperties()
{
    // Made once: a second publish keeps the objects the page already has.
    if (!m_commsDragDropHandler) {
        // The drop permission is read at the moment the handler is made; a later publish skips
        // this block and does not ask the configuration again.
        m_commsDragDropHandler = new CommsDragDropHandler(
            m_coreContext, configurationFlag(dragDropConfiguration),
            m_uiController ? m_uiController->commsSessionUiHelper() : nullptr, this);
    }
    if (!m_focusHelper)
        m_focusHelper = new FocusHelper(this);
    // Without an account the member stays null and the page gets a null contactGroupsModel; a
    // later publish with an account still makes the model, since the test looks at the member.
    if (!m_contactGroupsModel && m_coreContext) {
        m_contactGroupsModel = new ContactGroupsModel(m_coreContext->contextHandle(), this);
        m_contactGroupsModel->indexAfterFirstFrameOf(this);
    }

    // The same pointer serves the context property and the settings entry further down. Without a
    // UI controller it is null: the name is then published as null and the entry is skipped.
    PresenceHelper *presence = m_uiController ? m_uiController->presenceHelper() : nullptr;
    // The service's conversation lists are never attached, so their four
    // names are published as null: the pages test them before use.
    const QList<QPair<const char *, QObject *>> properties = {
        {"activeModel", m_activeModel},
        {"activeSelectionHandler", m_activeSelectionHandler},
        {"mainWindowBaseModel", m_mainWindowBaseModel},
        {"contactSelectionHandler", m_contactSelectionHandler},
        {"mainWindowSearchManager", m_mainWindowSearchManager},
        {"actionsProvider", m_actionsProvider},
        {"timelineSelectionHandler", m_timelineSelectionHandler},
        {"conversationSelectionHandler", m_conversationSelectionHandler},
        {"timelineModel", m_timelineModel},
        {"proxyTimelineModel", m_proxyTimelineModel},
        {"badgeHandler", m_badgeHandler},
        {"errorInfoModel", m_errorInfoModel},
        {"menuHandler", m_menuHandler},
        {"menuBarHandler", m_menuBarHandler},
        {"profilePictureHelper", m_uiController ? m_uiController->profilePictureHelper() : nullptr},
        {"mediaAudioHelper", m_uiController ? m_uiController->mediaAudioHelper() : nullptr},
        {"guestHelper", nullptr},
        {"conferaConversationModel", nullptr},
        {"conferaModelMentions", nullptr},
        {"conferaModelFlagged", nullptr},
        {"conferaConversationsFilter", nullptr},
        {"commsDragDropHandler", m_commsDragDropHandler},
        {"presenceHelper", presence},
        {"focusHelper", m_focusHelper},
        {"contactGroupsModel", m_contactGroupsModel},
    };
    // The members are read when the list is built, so a publish hands out the objects of that
    // moment. One that is replaced later reaches the page only through another publish.
    for (const auto &property : properties)
        setContextProperty(QString::fromLatin1(property.first), property.second);

    // The engine owns the provider; the handler makes a new one each time.
    if (m_badgeHandler && !m_badgeProviderAdded) {
        addImageProvider(QStringLiteral("badge"), m_badgeHandler->createImageProvider());
        m_badgeProviderAdded = true;
    }
    // A repeated publish offers the entry again but adds no second equal connection, because of
    // Qt::UniqueConnection. That flag works with a member function as the slot, not with a lambda.
    if (presence) {
        presence->addSettingsEntry();
        CHECKED_CONNECT(presence, &PresenceHelper::presenceSettingsRequested, this,
                        &MainWindowController::openPresenceSettings, Qt::UniqueConnection);
    }

    readStoredGeometry();
    const bool loaded = loadPage(pageUrl());
    if (!loaded)
        LOG(5) << "The main window page could not be loaded";
    // Placing comes after loading, and it also runs when loading failed, so the failure is
    // reported only by the log and the return value.
    placeWindow();

    // Sent although nothing changed: handlers that came into being with the page learn the current
    // mode this way.
    emit singleClickModeChanged(singleClickMode());
    return loaded;
}

// --- properties ---------------------------------------------------------------

QObject *MainWindowController::ownContact() const
{
    // Item 0 of the core service is the user's own.
    return m_coreContext ? m_coreContext->coreService()->item(0).object() : nullptr;
}

// Derived from the models themselves: the view counts as a search while the base model's source is
// the directory group. There is no separate flag that would have to be kept in step when the
// source is switched.
bool MainWindowController::isSearchView() const
{
    const QAbstractItemModel *source = m_mainWindowBaseModel ? m_mainWindowBaseModel->sourceModel() : nullptr;
    return source == static_cast<const QAbstractItemModel *>(m_directoryGroup);
}

bool MainWindowController::conferaConnected() const
{
    return m_coreContext && m_coreContext->isMeetingServiceConnected();
}

bool MainWindowController::xmppConnected() const
{
    // Asked each time: the connection may change before its signal arrives.
    CoreMessagingConnection *messaging = m_coreContext ? m_coreContext->messagingConnection() : nullptr;
    // Any state other than Connected counts as not connected, one still being set up included.
    // onMessagingStateChanged keeps its own copy in m_messagingConnected to detect changes; this
    // answer does not depend on that copy.
    return messaging && messaging->state() == CoreMessagingConnection::Connected;
}

bool MainWindowController::serviceAvailable() const
{
    // Enabled messaging is required in both cases; after that either half is enough. Enabled,
    // offline but usable offline gives true, while disabled and online gives false.
    return m_coreContext && m_coreContext->isImEnabled()
        && (m_coreContext->isMessagingUsableOffline() || m_coreContext->isOnline());
}

bool MainWindowController::contactsAvailable() const
{
    // Without messaging the lists come from the provider alone; with it,
    // they wait for a connected, loaded messaging service unless it failed.
    if (!m_coreContext || !m_coreContext->isImEnabled() || xmppError())
        return true;
    // Reached only with messaging enabled and no error. Connected alone is not enough: until the
    // session reports its messaging as ready, or while there is no session, the answer stays
    // false.
    return xmppConnected() && m_coreSession && m_coreSession->isMessagingReady();
}

bool MainWindowController::hasServiceItems() const
{
    // A missing account and an empty list give the same answer, so false does not tell the page
    // which of the two it is.
    return m_coreContext && !m_coreContext->coreService()->listedItemIds(0).isEmpty();
}

bool MainWindowController::isEnhancedCallLogsEnabled() const
{
    CoreCallLogService *callLogs = m_coreContext ? m_coreContext->callLogService() : nullptr;
    return callLogs && callLogs->isEnabled();
}

QAbstractItemModel *MainWindowController::activeCommsFilterModel() const
{
    return m_activeCommsFilter;
}

QAbstractItemModel *MainWindowController::leftpaneButtonsSortedModel() const
{
    return m_leftpaneButtonsSorted;
}

QAbstractItemModel *MainWindowController::leftpaneButtonsModelObject() const
{
    return m_leftpaneButtonsModel;
}

QAbstractItemModel *MainWindowController::timelinetabsSorted() const
{
    return m_timelinetabsSorted;
}

QAbstractItemModel *MainWindowController::timelinetabsModelObject() const
{
    return m_timelinetabsModel;
}

QAbstractItemModel *MainWindowController::dialpadButtonsModelObject() const
{
    return m_dialpadButtonsModel;
}

// Gives null rather than an empty model when there is no executives search, so bindings on it have
// to cope with null.
QAbstractItemModel *MainWindowController::executivesModel() const
{
    if (!m_executivesSearchManager) {
        LOG(4) << "No executives search: no executives to list";
        return nullptr;
    }
    return m_executivesSearchManager->model();
}

QObject *MainWindowController::executivesSearchManager() const
{
    return m_executivesSearchManager;
}

QObject *MainWindowController::callSettingsToolbarHelper() const
{
    return m_callSettingsToolbarHelper;
}

QObject *MainWindowController::commsSessionUiHelper() const
{
    return m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
}

QObject *MainWindowController::configXml() const
{
    return m_uiController ? m_uiController->configXml() : nullptr;
}

QObject *MainWindowController::settingsModelObject() const
{
    return m_settingsModel.data();
}

// The same object as settingsModelObject, with its full type for C++ callers. Both hand out a
// plain pointer, which does not keep the model alive.
SettingsModel *MainWindowController::settingsModel() const
{
    return m_settingsModel.data();
}

bool MainWindowController::showFavoriteConversationsOnTop() const
{
    return m_favoritesOnTopSetting && m_favoritesOnTopSetting->boolValue();
}

bool MainWindowController::isDarkModeEnabled() const
{
    // A missing setting reads as off, so applyDarkMode then gives the style the light look.
    return m_darkModeSetting && m_darkModeSetting->boolValue();
}

void MainWindowController::setShowNordicPresenceDialog(bool open)
{
    // Only a real change is signalled: openAdvancedPresence passes true on every call, and with
    // the dialog already open nothing is emitted.
    if (open == m_showNordicPresenceDialog)
        return;
    // Stored before the signal, so that a handler reading the property back gets the new value.
    m_showNordicPresenceDialog = open;
    emit showNordicPresenceDialogChanged(open);
}

int MainWindowController::numberOfActiveCommunications() const
{
    // rowCount() without a parent counts the top-level rows only; children of a row would not be
    // included.
    return m_activeCommunicationsModel ? m_activeCommunicationsModel->rowCount() : 0;
}

// --- the signed-in user ---------------------------------------------------------

QString MainWindowController::ownDisplayName() const
{
    if (!m_coreContext)
        return QString();
    // A name made of blanks counts as missing: three spaces trim to nothing and the user name is
    // returned instead. The user name itself is passed on untrimmed.
    const QString name = m_coreContext->displayName().trimmed();
    return name.isEmpty() ? m_coreContext->userName() : name;
}

QString MainWindowController::ownUserName() const
{
    return m_coreContext ? m_coreContext->userName() : QString();
}

QString MainWindowController::ownInitials() const
{
    // Built from ownDisplayName, so a user without a display name gets the initials of the user
    // name.
    return OutsideText::initials(ownDisplayName());
}

QString MainWindowController::callerInitials(const QString &name) const
{
    return OutsideText::initials(name);
}

int MainWindowController::ownPresenceState() const
{
    // ownPresenceText and ownPresenceColorName both start from this number. Unknown has no case of
    // its own in presenceText and ends in the default branch there.
    return m_coreContext ? m_coreContext->presenceState() : int(PresenceState::Unknown);
}

QString MainWindowController::ownPresenceText() const
{
    return presenceText(ownPresenceState());
}

QString MainWindowController::ownPresenceColorName() const
{
    return presenceColorName(ownPresenceState());
}

QString MainWindowController::presenceText(int state)
{
    // Several states share one text: AwayIdle, Away and AwayExtended all read "Away", so a text
    // cannot be turned back into its state. tr() runs on each call and uses the language installed
    // then; a text already shown changes only when it is asked for again.
    switch (state) {
    case PresenceState::Offline:
        return tr("Offline");
    case PresenceState::Inactive:
    case PresenceState::InactiveManual:
        return tr("Inactive");
    case PresenceState::AwayIdle:
    case PresenceState::Away:
    case PresenceState::AwayExtended:
        return tr("Away");
    case PresenceState::Unavailable:
    case PresenceState::UnavailableMobile:
        return tr("Unavailable");
    case PresenceState::OnThePhone:
        return tr("On the phone");
    case PresenceState::AvailableIdle:
    case PresenceState::Available:
    case PresenceState::AutomaticAvailable:
        return tr("Available");
    case PresenceState::BeRightBack:
        return tr("Be right back");
    case PresenceState::BusyIdle:
    case PresenceState::BusyExtended:
    case PresenceState::Busy:
        return tr("Busy");
    case PresenceState::Presenting:
    case PresenceState::PresentingScreen:
    case PresenceState::PresentingCustom:
        return tr("Presenting");
    case PresenceState::InACall:
        return tr("In a call");
    case PresenceState::InAMeeting:
        return tr("In a meeting");
    case PresenceState::OutOfOffice:
        return tr("Out of office");
    case PresenceState::DoNotDisturb:
        return tr("Do not disturb");
    default: {
        // A custom state the user published reads as the presence menu names it.
        const QString custom = PresenceHelper::customStateToText(state);
        // An empty name means that the presence helper has none for this number; the user then
        // reads "Presence unknown" instead of a blank.
        return custom.isEmpty() ? tr("Presence unknown") : custom;
    }
    }
}

QString MainWindowController::presenceColorName(int state)
{
    return PresenceColors::nameOf(state);
}

// --- operations told here ---------------------------------------------------------

void MainWindowController::markCloseRequested()
{
    LOG(2) << "Closing the main window was requested";
    // Set before the signal, so that handlers already read true. Unlike the setters with an early
    // return, this emits on every call, also when the flag was set before.
    m_closeRequested = true;
    emit closeRequestedChanged();
}

void MainWindowController::destroyWindow()
{
    LOG(0) << "Destroying the main window controller";
    // The object ends here at once, not through deleteLater: no member may be touched afterwards,
    // and a caller's plain pointer dangles. The helpers made with this controller as parent go
    // with it. Code that waits in an event loop, as deleteSelectedContacts does, guards itself
    // with a QPointer.
    delete this;
}

void MainWindowController::fetchCallLogs()
{
}

void MainWindowController::requestEmptyText()
{
    emit textRequested(QString());
}

void MainWindowController::setMainWindowFocused(bool focused)
{
    if (focused == m_mainWindowFocused)
        return;
    m_mainWindowFocused = focused;
    emit mainWindowFocusedChanged(focused);
}

void MainWindowController::applyDarkMode()
{
    UiStyle *style = UiStyle::instance();
    if (!style) {
        LOG(4) << "No style object for the dark mode";
        return;
    }
    // The style is switched before the signal, so bindings that wake up on it find the new style
    // in place. Without a style object neither step happens.
    style->setDarkMode(isDarkModeEnabled());
    emit isDarkModeEnabledChanged();
}

void MainWindowController::triggerSignOut()
{
    triggerRegistryAction(ActionRegistry::ActionSignOut);
}

void MainWindowController::triggerExit()
{
    triggerRegistryAction(ActionRegistry::ActionExit);
}

// Runs whatever is connected to the action, so a call from the page takes the same path as the
// menu entry. A missing registry and an id without an action end alike: a log line and no effect.
void MainWindowController::triggerRegistryAction(int id)
{
    QAction *action = m_actionRegistry ? m_actionRegistry->action(id) : nullptr;
    if (!action) {
        LOG(3) << "No action" << ActionRegistry::actionIdName(id) << "to trigger";
        return;
    }
    action->activate(QAction::Trigger);
}

void MainWindowController::openAccountMenu(const QPoint &position)
{
    if (!m_actionRegistry) {
        LOG(3) << "No action registry: the account menu has no entries";
        return;
    }
    // The whole application in one menu: calls, options, settings, help and
    // leaving.
    QMenu *menu = m_actionRegistry->buildApplicationMenu();
    // With no application menu a small one stands in, sign-out first and exit second, so that the
    // user can still leave. Adding an existing action gives the menu no ownership, so the
    // registry's actions outlive it.
    if (!menu) {
        menu = new QMenu();
        for (const int id : {ActionRegistry::ActionSignOut, ActionRegistry::ActionExit}) {
            if (QAction *action = m_actionRegistry->action(id))
                menu->addAction(action);
        }
    }
    openContextMenu(menu, position, true, nullptr);
}

void MainWindowController::openPresenceSettings()
{
    // This only asks for the settings; whoever receives the signal opens them.
    emit openSettingsRequested(presenceSettingsPage, presenceSettingsSection, -1);
}

// A named method because attachPresenceSettingsEntry connects it with Qt::UniqueConnection, which
// needs a member function to recognise a repeated connection.
void MainWindowController::openPresenceSettingsSection17()
{
    emit openSettingsRequested(presenceSettingsPage, presenceSettingsSection, -1);
}

void MainWindowController::openPresenceSettingsSection18()
{
    emit openSettingsRequested(presenceSettingsPage, presenceSettingsSecondSection, -1);
}

QObject *MainWindowController::getWebButtonHandler(int index) const
{
    // The page passes the index, so it is checked here: 0 to 3 reach the array, -1 and 4 give
    // null.
    if (index < 0 || index >= 4)
        return nullptr;
    return m_webButtonHandlers[index];
}

QObject *MainWindowController::getWebButtonUiHelper(int index) const
{
    // The same range as in getWebButtonHandler, so a page can use one index for both calls.
    if (index < 0 || index >= 4)
        return nullptr;
    return m_webButtonUiHelpers[index];
}
