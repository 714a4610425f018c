/*
 * Builds the models behind the main window and connects them to the account, the communications
 * window manager and each other. The constructor runs a fixed series of steps in which later ones
 * use the objects of earlier ones. Lists mostly pass from a core model through a sorting or
 * filtering proxy into a wrapper with a selection model, and the selection handlers report back to
 * the controller. The account, the session and the window manager may each be absent; the steps
 * then log it or leave their part out. The destructor stores the geometry and takes down what must
 * go in a set order.
 */
#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/sources/CoreErrorSource.h"
#include "commscore/account/sources/CoreExecutivesSource.h"
#include "commscore/account/sources/CoreItemUpdateSource.h"
#include "commscore/account/sources/CoreRefreshSuspendSource.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/chat/CoreConversationOpener.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/contacts/ContactListOrder.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/directory/CoreDirectoryQuery.h"
#include "commscore/directory/CoreDirectorySearchGroup.h"
#include "commscore/model/CoreOrderProxy.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/session/calls/CoreAlertingListModel.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/session/CoreActiveCommsFilter.h"
#include "commscore/session/CoreActiveCommunicationsModel.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingValue.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/UserSettingKey.h"
#include "commscore/timeline/CoreTimelineChangeSource.h"
#include "commscore/timeline/CoreTimelineFilter.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuModel.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchManager.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsModel.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/NormalGeometryKeeper.h"
#include "ui/framework/window/PlacementRules.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/mainwindow/badges/BadgeHandler.h"
#include "ui/mainwindow/blf/BlfWindow.h"
#include "ui/mainwindow/controller/MainWindowSettingIds.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/lists/DialpadButtonsProxyModel.h"
#include "ui/mainwindow/lists/ErrorInfoModel.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/lists/LeftPaneButtonsProxyModel.h"
#include "ui/mainwindow/lists/TimelineListModel.h"
#include "ui/mainwindow/lists/TimelineTabsModel.h"
#include "ui/mainwindow/MediaAudioHelper.h"
#include "ui/mainwindow/presence/ContactMouseOverWindow.h"
#include "ui/mainwindow/selection/SelectionHandler.h"
#include "ui/mainwindow/web/WebButtonHandler.h"
#include "ui/mainwindow/web/WebButtonUiHelper.h"
#include "ui/sessions/manager/CommsSessionListModel.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/tabs/TabData.h"
#include "ui/windows/CreationViewSelectionWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QItemSelectionModel>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QWidget>

using namespace MainWindowIds;

namespace {

// The left pane's buttons and the timeline tabs sort by their position.
constexpr int positionRole = 357;
// The core's timeline modes: without the timeline configuration, with it,
// and with its second form.
constexpr int plainTimelineMode = 0;
constexpr int timelineMode = 1;
constexpr int extendedTimelineMode = 2;
// What the dial-data factory and the actions factory take for the voice
// mail.
constexpr int dialDataKind = -1;
constexpr int dialDataNumberMode = 1;
// The badge counters' mode.
constexpr int badgeMode = 1;

} // namespace

MainWindowController::MainWindowController(CoreSession *coreSession, UiController *uiController,
                                           ActionRegistry *actionRegistry,
                                           CommunicationsWindowManager *communicationsWindowManager,
                                           SettingsModel *settingsModel, bool alwaysOnTop,
                                           QWindow *parent)
    // The main window registers its own keyboard shortcuts instead of the
    // base's table.
    : QmlWindow(alwaysOnTop, true, false, parent)
    , m_uiController(uiController)
    , m_communicationsWindowManager(communicationsWindowManager)
    , m_coreSession(coreSession)
    , m_coreContext(coreSession ? coreSession->account() : nullptr)
    , m_actionRegistry(actionRegistry)
    , m_settingsModel(settingsModel)
{
    m_timelineFilter = ChatFilter;
    m_mainWindowFocused = true;
    // The keeper has to exist for as long as the window does: storeGeometry() asks it for the
    // normal geometry even in the destructor.
    m_normalGeometry = new NormalGeometryKeeper(this);
    if (m_coreContext) {
        CHECKED_CONNECT(m_coreContext.data(), &CoreAccount::presenceStateChanged, this,
                        &MainWindowController::ownPresenceChanged);
    } else {
        LOG(4) << "The main window has no signed-in account: its lists stay empty";
    }

    // Both flags are read once and handed to the steps that decide by them, so these steps agree
    // on one value.
    const bool configuration384 = configurationFlag(MessagingConfiguration);
    const bool configuration157 = configurationFlag(TabbedModeConfiguration);
    connectCoreContextSources(configuration384);
    setTitle(QCoreApplication::applicationName());
    // This step makes the toolbar helper and the left-pane model. The next one connects to the
    // helper, and the active view that later steps ask for comes with the left pane, so it stays
    // near the front.
    createToolbarAndLeftPane();
    createSingleClickSetting(configuration384, configuration157);
    createWebButtons();
    connectAlertsAndManager();
    // The filter made here starts from the single-click mode and follows its setting, so
    // createSingleClickSetting() has to come first, after it has corrected a stored value that
    // does not fit the configuration.
    createActiveCommunications();
    createContactLists();
    createTimeline();
    initVoiceMailItem();
    // Call Voice Mail calls the provider's voice-mail number: without one
    // it is offered disabled rather than as an entry that does nothing.
    if (QAction *callVoiceMail =
            m_actionRegistry ? m_actionRegistry->action(ActionRegistry::ActionCheckVoiceMail) : nullptr)
        callVoiceMail->setEnabled(m_voiceMailActions != nullptr);
    initCoreHelpers();
    // The search takes the timeline model, so it follows createTimeline(). createDirectory() and
    // createTimelineProxy() then use the search manager without checking it for null, and so must
    // stay behind this step.
    createSearch();
    createDirectory();
    connectTimelineSources();
    createTimelineTabs();
    applyDefaultTimelineFilter();
    restoreShowOfflineContacts();
    createTimelineProxy();
    createBadgesAndErrors();
    createLeftPaneSorting();
    // The contact lists, with both of their selection handlers, and the directory proxies must be
    // finished here, since one of them may become the source of the base model.
    pointBaseModelAtActiveView();
    createMenusAndStyle();
}

MainWindowController::~MainWindowController()
{
    // The geometry is stored while the window and its helpers are whole. The deletions below are
    // explicit because QObject children are destroyed only after this body, in the order they were
    // added: the contacts proxy, made before the wrapper over it, would go first.
    storeGeometry();
    delete m_creationViewSelectionWindow;
    m_creationViewSelectionWindow = nullptr;

    delete m_voiceMailItem;
    m_voiceMailItem = nullptr;
    delete m_dialData;
    m_dialData = nullptr;
    delete m_contactHoverCard;
    m_contactHoverCard = nullptr;
    delete m_blfWindow.data();
    // The wrapper goes before the proxies it wraps, so that it never hears
    // of a source that is being taken apart.
    delete m_mainWindowBaseModel;
    m_mainWindowBaseModel = nullptr;
    m_directoryGroupRef.release();
    LOG(1) << "Main window controller destroyed";
}

CoreConfiguration *MainWindowController::configuration() const
{
    // The account's configuration wins over the session's. The result is null when neither has
    // one, which callers have to expect.
    if (m_coreContext && m_coreContext->configuration())
        return m_coreContext->configuration();
    return m_coreSession ? m_coreSession->configuration() : nullptr;
}

bool MainWindowController::configurationFlag(int id) const
{
    CoreConfiguration *values = configuration();
    // A missing configuration reads as false, so an optional feature stays off instead of failing.
    return values && values->boolValue(id);
}


void MainWindowController::connectCoreContextSources(bool configuration384)
{
    if (!m_coreContext) {
        LOG(4) << "No account: the timeline and messaging sources are not followed";
        return;
    }
    if (auto *source = m_coreContext->timelineChangeSource()) {
        // While the call list is filtered for calls, a change of the timeline
        // asks for the call entries again.
        CHECKED_CONNECT(source, &CoreTimelineChangeSource::changed, this, [this]() {
            // The signal travels on to the timeline model, but only once connectTimelineSources()
            // has connected it. Under any other filter the change is ignored here.
            if (m_timelineFilter == CallFilter)
                emit callFilterSelected();
        });
    }
    // The presence settings entry is followed only when configuration 384 and its own flag are
    // both set; the messaging state needs 384 alone.
    if (!configuration384)
        return;
    if (auto *messaging = m_coreContext->messagingConnection()) {
        CHECKED_CONNECT(messaging, &CoreMessagingConnection::stateChanged, this,
                        &MainWindowController::onMessagingStateChanged);
        if (configurationFlag(PresenceSettingsEntryConfiguration))
            CHECKED_CONNECT(messaging, &CoreMessagingConnection::settingsEntryAvailable, this,
                            &MainWindowController::attachPresenceSettingsEntry);
    }
}

void MainWindowController::createToolbarAndLeftPane()
{
    m_callSettingsToolbarHelper = new MenuNodeController(
        m_coreContext, m_uiController ? m_uiController->mediaAudioHelper() : nullptr, this);
    m_leftpaneButtonsModel = new LeftPaneButtonsModel(m_coreContext, this);
    CHECKED_CONNECT(m_leftpaneButtonsModel, &LeftPaneButtonsModel::activeViewChanged, this,
                    &MainWindowController::onActiveViewChanged);
}

void MainWindowController::createSingleClickSetting(bool configuration384, bool configuration157)
{
    m_singleClickModeSetting = new ConfigValueEntry(SingleClickModeSetting, false, m_coreContext, this);
    // A forced mode overrides the stored value and the configuration. Otherwise a stored true
    // survives only with both flags set: with 384 on and 157 off it is written back as false. A
    // stored false is kept unless the mode is forced.
    if (CoreNavigation::singleClickModeForced()) {
        if (!m_singleClickModeSetting->boolValue()) {
            // The change slot is called by hand because the setting is connected to it only at the
            // end of this method. Connecting earlier would let the slot run twice for one
            // correction.
            m_singleClickModeSetting->setBoolValue(true);
            onSingleClickModeChanged();
        }
    } else if (!(configuration384 && configuration157) && m_singleClickModeSetting->boolValue()) {
        // Sessions as tabs need both the messaging and the tabbed layout.
        m_singleClickModeSetting->setBoolValue(false);
        onSingleClickModeChanged();
    }
    CHECKED_CONNECT(m_singleClickModeSetting, &ConfigValueEntry::changed, this,
                    &MainWindowController::onSingleClickModeChanged);
    CHECKED_CONNECT(m_callSettingsToolbarHelper, &MenuNodeController::openSettingsRequested, this,
                    &MainWindowController::openSettingsRequested);
}

void MainWindowController::createWebButtons()
{
    if (!m_coreContext)
        return;
    for (int index = 0; index < CoreNavigation::WebButtonCount; ++index) {
        // A disabled button leaves its place in both arrays unfilled, so the index stays the
        // button's number: with only buttons 0 and 2 enabled, entry 1 gets no handler and no
        // helper.
        if (!configurationFlag(CoreNavigation::webButtonEnabledId(index)))
            continue;
        auto *handler = new WebButtonHandler(m_coreContext, configuration(), m_coreContext->coreServiceRef(),
                                             QString::fromLatin1(DefaultLanguage), index, this);
        handler->setActiveLang(uiLanguage());
        m_webButtonHandlers[index] = handler;
        auto *helper = new WebButtonUiHelper(handler, this);
        m_webButtonUiHelpers[index] = helper;
        CHECKED_CONNECT(helper, &WebButtonUiHelper::commandRequested, this,
                        &MainWindowController::webButtonCommandRequested);
        CHECKED_CONNECT(helper, &WebButtonUiHelper::openLinkRequested, this, &MainWindowController::openWebTab);
        // An own link carries a command of the client after its prefix.
        CHECKED_CONNECT(helper, &WebButtonUiHelper::ownLinkRequested, this, [this](const QString &address) {
            // The first five characters are the prefix and are cut off; what follows is sent on
            // the same signal as a button's direct command. An address of five characters or fewer
            // gives an empty command.
            emit webButtonCommandRequested(address.mid(5));
        });
        CHECKED_CONNECT(helper, &WebButtonUiHelper::externalLinkRequested, this,
                        [](const QUrl &url) { QDesktopServices::openUrl(url); });
    }
}

void MainWindowController::connectAlertsAndManager()
{
    if (auto *communications = m_coreContext ? m_coreContext->communicationsManager() : nullptr) {
        CHECKED_CONNECT(communications, &CoreCommunicationsManager::alertingSessionChanged, this,
                        &MainWindowController::onAlertingSessionChanged);
        CHECKED_CONNECT(communications, &CoreCommunicationsManager::noMoreAlerting, this,
                        &MainWindowController::clearAlertState);
    } else {
        LOG(4) << "No communications manager: alerts do not reach the main window";
    }
    // The last alert is over when the core's list of alerting lines empties.
    if (m_coreContext)
        CHECKED_CONNECT(m_coreContext->alertingList(), &CoreAlertingListModel::countChanged, this,
                        &MainWindowController::onAlertingEnded);
    // The platform reports a change of activation through activeChanged
    // only; the window's event handler takes it as the activation change.
    CHECKED_CONNECT(this, &QWindow::activeChanged, this, [this] {
        // The event can live on the stack because sendEvent() delivers it before returning; a
        // posted event would have to be allocated and outlive this lambda.
        QEvent change(QEvent::ActivationChange);
        QCoreApplication::sendEvent(this, &change);
    });
    CHECKED_CONNECT(this, &QmlWindow::alwaysOnTopChanged, this, &MainWindowController::onAlwaysOnTopChanged);
    CHECKED_CONNECT(this, &QmlWindow::isFullscreenChanged, this, &MainWindowController::onFullscreenChanged);
    if (m_communicationsWindowManager) {
        m_communicationsWindowManager->setMainWindow(this);
        // Sessions become tabs while the window is wide enough for them.
        CHECKED_CONNECT(this, &QWindow::widthChanged, this, &MainWindowController::updateTabAreaShown);
        // The width signal comes only with a later change, so the present width is applied once by
        // hand.
        updateTabAreaShown();
        CHECKED_CONNECT(this, &MainWindowController::viewModeChangeRequested, m_communicationsWindowManager,
                        &CommunicationsWindowManager::applyCoreViewMode);
        CHECKED_CONNECT(this, &MainWindowController::contactsChanged, m_communicationsWindowManager,
                        &CommunicationsWindowManager::listFiltersChanged);
        // The participants of a session page share the lists' hover card.
        CHECKED_CONNECT(m_communicationsWindowManager, &CommunicationsWindowManager::participantMouseOverRequested,
                        this, &MainWindowController::showParticipantMouseOver);
        CHECKED_CONNECT(m_communicationsWindowManager, &CommunicationsWindowManager::participantMouseOverHidden,
                        this, &MainWindowController::hideContactMouseOver);
        // The manager gets functions instead of values, so each answer reflects the moment it is
        // asked for. They capture this controller and may be called only while it lives.
        CommunicationsWindowManager::MainWindowQueries queries;
        queries.minimisedBeforeAlert = [this] { return wasMinimisedBeforeAlert(); };
        queries.communicationAreaWidth = [this] { return communicationAreaWidth(); };
        queries.invitationMenuModel = [this]() -> QObject * {
            // The menu item is looked up on each call because the menu bar handler may not exist
            // yet when the query is handed over. Without the handler or the item the answer is
            // null.
            const MenuBarItem *myRoom =
                m_menuBarHandler ? m_menuBarHandler->findItemByKey(MenuBarMenuId::EMyRoom) : nullptr;
            return myRoom ? myRoom->menuModel() : nullptr;
        };
        m_communicationsWindowManager->setMainWindowQueries(std::move(queries));
        CHECKED_CONNECT(m_communicationsWindowManager, &CommunicationsWindowManager::alertedSessionShown, this,
                        &MainWindowController::restoreAfterAlert);
        // A session torn off its tab ends what the window remembered of an
        // alert.
        CommsSessionListModel *sessions = m_communicationsWindowManager->auxiliaryTabModel();
        CHECKED_CONNECT(sessions, &QAbstractItemModel::rowsInserted, this,
                        [this, sessions](const QModelIndex &, int first, int last) {
                            connectSessionsToAlertState(sessions, first, last);
                        });
        // Sessions that were open before the connection above send no insertion signal, so the
        // present rows are gone through here. With no rows the range is 0 to -1 and nothing
        // happens.
        connectSessionsToAlertState(sessions, 0, sessions->rowCount() - 1);
        // A notification that asks for the home view gets the service home
        // hub.
        CHECKED_CONNECT(m_communicationsWindowManager->notificationController(),
                        &CommsNotificationController::showHomeViewRequested, this,
                        &MainWindowController::showConferaHomeHubView);
    } else {
        LOG(4) << "No communications window manager: view-mode and contact changes reach no manager";
    }
    if (m_coreContext) {
        // A status notice and a change of the blocked state both end in serviceAvailableChanged,
        // so whoever listens to that signal need not follow the account itself.
        CHECKED_CONNECT(m_coreContext.data(), &CoreAccount::statusNotice, this,
                        &MainWindowController::serviceAvailableChanged);
        // Going offline or online again changes what the service offers.
        CHECKED_CONNECT(m_coreContext.data(), &CoreAccount::blockedChanged, this,
                        &MainWindowController::serviceAvailableChanged);
        CHECKED_CONNECT(m_coreContext.data(), &CoreAccount::contactDetailsRequested, this,
                        &MainWindowController::showContactDetails);
    }
}

void MainWindowController::connectSessionsToAlertState(CommsSessionListModel *sessions, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        QObject *uiData = sessions->data(sessions->index(row), CommsSessionListModel::CommsSessionUiDataRole)
                              .value<QObject *>();
        // Rows whose data is not a tab are passed over. The unique connection keeps a tab that
        // comes by again, for instance when its row is inserted a second time, from clearing the
        // alert state twice per detachment. Qt can recognise such a duplicate only for a member
        // function, so the slot cannot become a lambda.
        if (auto *tab = qobject_cast<TabData *>(uiData))
            CHECKED_CONNECT(tab, &TabData::detachTab, this, &MainWindowController::clearAlertState,
                            Qt::UniqueConnection);
    }
}

void MainWindowController::createActiveCommunications()
{
    m_activeCommunicationsModel = new CoreActiveCommunicationsModel(
        m_coreContext ? m_coreContext->communicationsManager() : nullptr, this);
    // onAlertingEnded has two triggers: this one and the count of the core's alerting list,
    // connected in connectAlertsAndManager(). It therefore also runs when the active
    // communications change for reasons other than an alert.
    CHECKED_CONNECT(m_activeCommunicationsModel, &CoreActiveCommunicationsModel::changed, this,
                    &MainWindowController::onAlertingEnded);
    // The filter takes the mode as it is now; the connection to the setting below keeps it current
    // afterwards. The sort order is descending, unlike that of the contact list, the directory and
    // the tabs.
    m_activeCommsFilter = new CoreActiveCommsFilter(singleClickMode(), this);
    m_activeCommsFilter->setSourceModel(m_activeCommunicationsModel);
    m_activeCommsFilter->sort(0, Qt::DescendingOrder);
    CHECKED_CONNECT(m_singleClickModeSetting, &ConfigValueEntry::changed, this,
                    &MainWindowController::updateActiveCommsFilterMode);

    m_activeModel = new CoreWrapperModel(m_activeCommsFilter, this);
    // The selection model is built on the wrapper and not on the filter, because its indexes must
    // belong to the model that the handler and the view use. An index of the filter would have to
    // be mapped first.
    auto *selection = new QItemSelectionModel(m_activeModel, this);
    m_activeSelectionHandler = new SelectionHandler(m_activeModel, selection, this);
    CHECKED_CONNECT(selection, &QItemSelectionModel::selectionChanged, this,
                    &MainWindowController::onActiveSelectionChanged);
    m_activeModel->setSelectionModel(selection);
    // A request from the model and one from this controller reach the same slot, so both pick the
    // row by the same rule.
    CHECKED_CONNECT(m_activeCommunicationsModel, &CoreActiveCommunicationsModel::selectRequested,
                    m_activeSelectionHandler, &SelectionHandler::reselectFirstActiveCall);
    CHECKED_CONNECT(this, &MainWindowController::selectActiveRowRequested, m_activeSelectionHandler,
                    &SelectionHandler::reselectFirstActiveCall);
    // The rows of the calls under way show their parties' initials in a
    // font nothing else in the window uses at first (12 px medium, on a
    // 32 px avatar): looked up now, at sign-in, it is at hand in the frame
    // that shows the first calls instead of being looked up and opened
    // there.
    if (const UiStyle *style = UiStyle::instance()) {
        m_callRowInitialsFont.setFamily(style->fontFamily());
        m_callRowInitialsFont.setPixelSize(12);
        m_callRowInitialsFont.setWeight(QFont::Medium);
        // The height itself is not needed; asking for it makes Qt resolve and load the font.
        QFontMetricsF(m_callRowInitialsFont).height();
    }
}

void MainWindowController::applyContactListOrder()
{
    // With no stored choice the value is an invalid variant, whose text is empty, so the list goes
    // by availability. Choosing by name hands the proxy role 0 in place of the presence role. The
    // contacts proxy must exist before this is called.
    const bool byName = m_contactOrderSetting
                        && m_contactOrderSetting->value().toString() == QLatin1String(ContactListOrder::ByName);
    m_contactsProxy->setAvailabilityRole(byName ? 0 : int(CoreContactsModel::PresenceStateRole));
}

void MainWindowController::createContactLists()
{
    m_contactsProxy = new CoreOrderProxy(m_coreContext, this);
    if (m_coreContext)
        m_contactsProxy->setSourceModel(m_coreContext->coreService()->contactList());
    else
        LOG(4) << "No account: the contact list is empty";
    // The order the user chose in the list's options (by availability
    // unless by name), before the first sort and whenever it changes.
    m_contactOrderSetting = new CoreSettingValue(
        UserSettingKey(ContactListOrder::StoredOrderKey), QVariant(),
        m_coreContext ? m_coreContext->userSettings() : nullptr, this);
    applyContactListOrder();
    CHECKED_CONNECT(m_contactOrderSetting, &CoreSettingValue::valueChanged, this,
                    &MainWindowController::applyContactListOrder);
    m_contactsProxy->sort(0, Qt::AscendingOrder);
    // The rest of the window sees this wrapper and not the proxy, so pointBaseModelAtActiveView()
    // can put another list behind it while the selection handlers keep their model.
    m_mainWindowBaseModel = new CoreWrapperModel(m_contactsProxy, this);
    auto *contactSelection = new QItemSelectionModel(m_mainWindowBaseModel, this);
    m_contactSelectionHandler = new ContactSelectionHandler(
        m_mainWindowBaseModel, contactSelection,
        m_coreContext ? m_coreContext->coreServiceRef() : CoreServiceRef(), this);
    CHECKED_CONNECT(m_contactSelectionHandler, &SelectionHandlerBase::selectionChanged, this,
                    &MainWindowController::onSearchSelectionChanged);
    CHECKED_CONNECT(m_contactSelectionHandler, &SelectionHandlerBase::currentIndexChanged, this,
                    &MainWindowController::onContactCurrentIndexChanged);
    m_mainWindowBaseModel->setSelectionModel(contactSelection);

    // A second selection model on the same wrapper keeps the conversation selection apart from the
    // contact selection. Only the contact one is set on the wrapper here; the conversation one
    // takes its place when the service home view is shown.
    m_conversationSelectionHandler = new ListSelectionHandler(
        m_mainWindowBaseModel, new QItemSelectionModel(m_mainWindowBaseModel, this), this);
    CHECKED_CONNECT(m_conversationSelectionHandler, &SelectionHandlerBase::selectionChanged, this,
                    &MainWindowController::onConversationSelectionChanged);
}

void MainWindowController::createTimeline()
{
    // The mode flag counts only together with the timeline configuration. Without that
    // configuration the mode is 0 even if the flag is set; with it, the mode is 1, or 2 when the
    // flag is set too.
    int mode = plainTimelineMode;
    if (configurationFlag(TimelineConfiguration))
        mode = configurationFlag(TimelineModeConfiguration) ? extendedTimelineMode : timelineMode;
    m_timelineModel = new CoreTimelineModel(
        m_coreContext, m_coreContext ? m_coreContext->coreServiceRef() : CoreServiceRef(), mode, this);
    CHECKED_CONNECT(this, &MainWindowController::callHistoryViewActiveChanged, m_timelineModel,
                    &CoreTimelineModel::setCallHistoryViewActive);
    if (m_coreContext) {
        CHECKED_CONNECT(this, &MainWindowController::callHistoryViewActiveChanged, m_coreContext.data(),
                        &CoreAccount::setCallHistoryViewActive);
        CHECKED_CONNECT(this, &MainWindowController::timelinefilterflagChanged, m_coreContext.data(),
                        &CoreAccount::setTimelineFilter);
    } else {
        LOG(4) << "No account: it does not hear of the call history view or the timeline filter";
    }
    // The state is announced once after the connections, so the timeline model and the account
    // learn the view the window starts in. Moved above them, the signal would reach neither.
    emit callHistoryViewActiveChanged(activeView() == CallHistoryView);
    if (configurationFlag(TabbedModeConfiguration))
        m_timelineModel->applyConfiguration157();
}

// The caller owns the result and has to delete it, as the destructor does with the voice-mail
// item. The result is null without an account or when the core makes no data.
CoreDialData *MainWindowController::createNumberDialData() const
{
    CoreDialData *data = m_coreContext ? m_coreContext->coreService()->createDialData(dialDataKind) : nullptr;
    if (data)
        data->setMode(dialDataNumberMode);
    return data;
}

void MainWindowController::initVoiceMailItem()
{
    CoreConfiguration *values = configuration();
    if (!values)
        return;
    const QString number = voiceMailNumberFor(values->value(VoiceMailNumbersConfiguration), uiLanguage());
    // Each early return in this method leaves the voice-mail actions unset. The constructor tests
    // exactly that afterwards to disable the menu action, so a new exit needs no extra handling
    // there.
    if (number.isEmpty())
        return;
    if (!m_coreContext) {
        LOG(4) << "No account: the voice-mail number has no dial data";
        return;
    }
    m_voiceMailItem = createNumberDialData();
    if (!m_voiceMailItem) {
        LOG(4) << "The core made no dial data for the voice mail";
        return;
    }
    // The number is put into the dial data before the provider is bound to it further down, so the
    // provider is never bound to an item that lacks its number.
    m_voiceMailItem->setItem(VoiceMailNumberItem, number);
    if (!m_uiController) {
        LOG(4) << "No UI controller: the voice mail cannot be called";
        return;
    }
    // The provider is the controller's child (its owner is its parent).
    m_voiceMailActions = m_uiController->createActionsProvider(this, true, QVariant());
    if (m_voiceMailActions)
        m_voiceMailActions->bindItem(m_voiceMailItem);
}

void MainWindowController::createSearch()
{
    m_mainWindowSearchManager = new SearchManager(
        m_coreContext, m_coreContext ? m_coreContext->searchSource() : nullptr, m_timelineModel,
        SearchManager::FullSearchMode, nullptr, this);
    if (m_coreContext) {
        CHECKED_CONNECT(m_mainWindowSearchManager, &SearchManager::searchStarted, m_coreContext.data(),
                        &CoreAccount::onSearchRun);
        CHECKED_CONNECT(m_coreContext->conversationOpener(), &CoreConversationOpener::conversationRequested, this,
                        &MainWindowController::onSearchConversationRequested);
        CHECKED_CONNECT(m_coreContext->conversationOpener(), &CoreConversationOpener::conversationGone, this,
                        &MainWindowController::onSearchConversationGone);
    } else
        LOG(4) << "No account: searches are not reported to it";

    const int history = SearchManager::HistoryResultKind;
    // Result pages share the slots of the permanent lists: a choice among history results is
    // handled like one in the timeline, and a choice among contact results like one in the contact
    // list. A change to either slot therefore affects searching too.
    for (SelectionHandlerBase *page : m_mainWindowSearchManager->pagesOfKind(history))
        CHECKED_CONNECT(page, &SelectionHandlerBase::selectionChanged, this,
                        &MainWindowController::onTimelineSelectionChanged);
    const int contacts = SearchManager::ContactResultKind;
    for (SelectionHandlerBase *page : m_mainWindowSearchManager->pagesOfKind(contacts))
        CHECKED_CONNECT(page, &SelectionHandlerBase::selectionChanged, this,
                        &MainWindowController::onSearchSelectionChanged);
}

void MainWindowController::createDirectory()
{
    // The default group's capability decides whether there is a directory at all. When it is null,
    // no group, query or proxy is made, and the rest of the window has to manage without them.
    const QVariant capability = m_mainWindowSearchManager->defaultGroupCapability();
    if (capability.isNull())
        return;
    m_directoryGroup = new CoreDirectorySearchGroup(configuration(), this);
    CoreHandle query = m_directoryGroup->queryRef(capability, 0);
    // The held reference is replaced only when the query is a different object. The destructor
    // releases it explicitly, before the child objects are destroyed.
    if (query.object() != m_directoryGroupRef.object())
        m_directoryGroupRef = query;
    auto *directoryQuery = m_directoryGroupRef.as<CoreDirectoryQuery>();
    if (directoryQuery)
        directoryQuery->setTitle(tr("Directory"));
    SearchGroup *group = m_mainWindowSearchManager->defaultGroup();
    if (!group) {
        LOG(4) << "The main search has no default group for the directory";
    } else if (directoryQuery) {
        // The directory searches while the main search's own group does.
        directoryQuery->setSearching(group->isSearching());
        CHECKED_CONNECT(group, &SearchGroup::searchingChanged, directoryQuery, &CoreDirectoryQuery::setSearching);
    }
    m_directoryProxy = new CoreSortProxy(m_coreContext, this);
    m_directoryProxy->setSourceModel(m_directoryGroup);
    // With dynamic sorting off, the first proxy does not put its rows in order again when the
    // source changes; it needs a new sort for that. The second proxy over the same group keeps its
    // default and is sorted on its own.
    m_directoryProxy->setDynamicSortFilter(false);
    m_directoryProxy->sort(0, Qt::AscendingOrder);
    m_directorySecondProxy = new CoreSortProxy(m_coreContext, this);
    m_directorySecondProxy->setSourceModel(m_directoryGroup);
    m_directorySecondProxy->sort(0, Qt::AscendingOrder);
}

void MainWindowController::connectTimelineSources()
{
    if (auto *executives = m_coreContext ? m_coreContext->executivesSource() : nullptr)
        CHECKED_CONNECT(executives, &CoreExecutivesSource::executivesChanged, this,
                        &MainWindowController::initExecutivesSearch);
    createContactHoverCard();

    if (MediaAudioHelper *audio = m_uiController ? m_uiController->mediaAudioHelper() : nullptr) {
        CHECKED_CONNECT(audio, &MediaAudioHelper::deviceSwitchChanged, m_timelineModel,
                        &CoreTimelineModel::onAudioDeviceAdded);
        CHECKED_CONNECT(audio, &MediaAudioHelper::deviceModeChanged, m_timelineModel,
                        &CoreTimelineModel::onAudioDeviceRemoved);
    }
    if (auto *updates = m_coreContext ? m_coreContext->itemUpdateSource() : nullptr) {
        // Additions and removals go straight to the timeline model through one slot, while a
        // change within an item comes to the controller, which decides what it affects.
        CHECKED_CONNECT(updates, &CoreItemUpdateSource::itemsAdded, m_timelineModel,
                        &CoreTimelineModel::onItemsChanged);
        CHECKED_CONNECT(updates, &CoreItemUpdateSource::itemsRemoved, m_timelineModel,
                        &CoreTimelineModel::onItemsChanged);
        CHECKED_CONNECT(updates, &CoreItemUpdateSource::itemChanged, this,
                        &MainWindowController::onCoreItemChanged);
    }
    CHECKED_CONNECT(this, &MainWindowController::callFilterSelected, m_timelineModel,
                    &CoreTimelineModel::onCallFilterSelected);
    if (auto *suspend = m_coreContext ? m_coreContext->refreshSuspendSource() : nullptr) {
        // The present state is taken over first because the source reports only changes: a refresh
        // already suspended at sign-in would otherwise go on unnoticed.
        setTimelineRefreshSuspended(suspend->suspended());
        CHECKED_CONNECT(suspend, &CoreRefreshSuspendSource::suspendedChanged, this,
                        &MainWindowController::setTimelineRefreshSuspended);
    }
    // This asks the account's own configuration and not configurationFlag(), so the session's
    // configuration does not stand in for a missing one here. The voice-mail filter and the two
    // notices depend on it.
    if (m_coreContext && m_coreContext->configuration()
        && m_coreContext->configuration()->boolValue(TimelineConfiguration)) {
        CHECKED_CONNECT(this, &MainWindowController::voiceMailFilterSelected, m_timelineModel,
                        &CoreTimelineModel::onVoiceMailFilterSelected);
        CHECKED_CONNECT(m_timelineModel, &CoreTimelineModel::noticeARequested, this,
                        &MainWindowController::showNoticeA);
        CHECKED_CONNECT(m_timelineModel, &CoreTimelineModel::noticeBRequested, this,
                        &MainWindowController::showNoticeB);
        createNoticeBoxes();
    }
}

void MainWindowController::createTimelineTabs()
{
    m_timelinetabsModel = new TimelineTabsModel(configuration(), this);
    m_timelinetabsSorted = new QSortFilterProxyModel(this);
    m_timelinetabsSorted->setSourceModel(m_timelinetabsModel);
    // The tabs sort by the position role and not by their text, so a translated title does not
    // move a tab. The left pane's buttons use the same role.
    m_timelinetabsSorted->setSortRole(positionRole);
    m_timelinetabsSorted->sort(0, Qt::AscendingOrder);
}

void MainWindowController::createTimelineProxy()
{
    // The list's rows read their texts made (TimelineListModel).
    m_proxyTimelineModel = new CoreWrapperModel(new TimelineListModel(m_timelineFilterModel, this), this);
    // Rows pass from the filter model through the text model into the wrapper, and the selection
    // sits on the wrapper at the end of that chain. The filter model is read when the chain is
    // built, so the step that sets it must have run by then.
    auto *selection = new QItemSelectionModel(m_proxyTimelineModel, this);
    m_timelineSelectionHandler = new ListSelectionHandler(m_proxyTimelineModel, selection, this);
    CHECKED_CONNECT(m_timelineSelectionHandler, &SelectionHandlerBase::selectionChanged, this,
                    &MainWindowController::onTimelineSelectionChanged);
    // A search that starts or ends leaves no list selection behind.
    CHECKED_CONNECT(m_mainWindowSearchManager, &SearchManager::activeChanged, m_timelineSelectionHandler,
                    &SelectionHandlerBase::clearSelection);
    CHECKED_CONNECT(m_mainWindowSearchManager, &SearchManager::activeChanged, m_contactSelectionHandler,
                    &SelectionHandlerBase::clearSelection);
    m_proxyTimelineModel->setSelectionModel(selection);
}

void MainWindowController::createBadgesAndErrors()
{
    // The badges count only where presence, tabs or the history offer them.
    const bool counted = configurationFlag(12) || configurationFlag(TabbedModeConfiguration)
                         || configurationFlag(124) || configurationFlag(131);
    // Any one of the four flags is enough to have the timeline counted. With none set, the handler
    // is still made but gets a null model, so code that uses the handler need not test whether it
    // exists.
    m_badgeHandler = new BadgeHandler(counted ? m_timelineModel : nullptr, badgeMode, this);
    m_errorInfoModel = new ErrorInfoModel(m_coreContext, this);
    CHECKED_CONNECT(m_errorInfoModel, &ErrorInfoModel::openSettingsRequested, this,
                    &MainWindowController::openSettingsRequested);
    // The contact list's item source and the credentials state reach only
    // the main window's banner.
    if (m_coreSession)
        CHECKED_CONNECT(m_coreSession, &CoreSession::itemSourceChanged, m_errorInfoModel,
                        &ErrorInfoModel::onItemSourceChanged);
    if (CoreErrorSource *errors = m_coreContext ? m_coreContext->errorSource() : nullptr) {
        // Each credentials signal has its own slot in the banner model, so a cleared state is not
        // mistaken for a new one. Without the error source only these three connections are
        // missing; the model itself is made in any case.
        CHECKED_CONNECT(errors, &CoreErrorSource::credentialsStateChanged, m_errorInfoModel,
                        &ErrorInfoModel::onCredentialsState);
        CHECKED_CONNECT(errors, &CoreErrorSource::credentialsCleared, m_errorInfoModel,
                        &ErrorInfoModel::onCredentialsCleared);
        CHECKED_CONNECT(errors, &CoreErrorSource::setupRefreshRequested, m_errorInfoModel,
                        &ErrorInfoModel::refreshSetupLine);
    } else {
        LOG(4) << "No error source: the banners follow only the account's status";
    }

    if (m_mainWindowSearchManager) {
        CHECKED_CONNECT(m_leftpaneButtonsModel, &LeftPaneButtonsModel::activeViewChanged,
                        m_mainWindowSearchManager, &SearchManager::selectPageForKind);
        // The search page for the view shown at start is chosen by hand, because the connection
        // above acts only when the view changes.
        m_mainWindowSearchManager->selectPageForKind(activeView());
    } else {
        LOG(4) << "No main search: it does not follow the left-pane view";
    }
}

void MainWindowController::createLeftPaneSorting()
{
    m_leftpaneButtonsSorted = new LeftPaneButtonsProxyModel(configuration(), this);
    m_leftpaneButtonsSorted->setSourceModel(m_leftpaneButtonsModel);
    m_leftpaneButtonsSorted->setSortRole(positionRole);
    // The cached filtering and order are dropped first, so that the sort below works on the source
    // and role just set.
    m_leftpaneButtonsSorted->invalidate();
    m_leftpaneButtonsSorted->sort(0, Qt::AscendingOrder);
}

void MainWindowController::pointBaseModelAtActiveView()
{
    // Only two views need another source at start; for the rest the wrapper keeps the contacts
    // proxy it was built with. The selection model is handed over with the source, so that a row
    // chosen in one list is not shown as chosen in the other.
    const int view = activeView();
    if (view == ServiceHomeView)
        showBaseModelSource(m_conversationSourceModel, m_conversationSelectionHandler->selectionModel());
    else if (view == DirectoryView)
        showBaseModelSource(m_directoryProxy, m_contactSelectionHandler->selectionModel());
}

void MainWindowController::storeGeometry()
{
    // The normal geometry is the one to come back to; a maximised or full
    // screen window records that it was maximised beside it.
    const QRect normal = m_normalGeometry->normalGeometry(geometry());
    // Either state bit is enough, so a full screen window is recorded as maximised and no separate
    // full screen state is stored.
    const bool maximised = windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    // The batch is declared before the first write and lives until the method returns, so all of
    // the writes, the placement at the end included, fall within its lifetime.
    CoreSettingsBatch batch;
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The width is stored as its two parts, the left area and the communication area, and not as
    // one number; only the height comes from the normal geometry.
    scope.write(scope.makeKey(LeftAreaWidthSetting), m_leftAreaWidth);
    scope.write(scope.makeKey(CommunicationAreaWidthSetting), m_communicationAreaWidth);
    scope.write(scope.makeKey(HeightSetting), normal.height());
    scope.write(scope.makeKey(MaximisedSetting), maximised);
    // The position is fitted to the screen's available area, which leaves out space such as a task
    // bar. A window without a screen has no area to be fitted to and is stored at 0, 0.
    const QPoint position = screen() ? PlacementRules::clampedPosition(normal, screen()->availableGeometry())
                                     : QPoint(0, 0);
    saveWindowPlacement(PositionXSetting, PositionYSetting, position, MainWindowPlacementKind);
}

QAbstractItemModel *MainWindowController::tabbedCommunicationsModel() const
{
    // Null without a window manager, so a view bound to it has to accept an empty model; the
    // models belong to the manager's side and are not to be deleted by the caller.
    return m_communicationsWindowManager ? m_communicationsWindowManager->tabbedCommunicationsModel() : nullptr;
}

QAbstractItemModel *MainWindowController::communicationsModel() const
{
    // This is the list whose inserted rows connectSessionsToAlertState() follows, so a session
    // shown through it also ends the remembered alert when it is torn off.
    return m_communicationsWindowManager ? m_communicationsWindowManager->auxiliaryTabModel() : nullptr;
}
