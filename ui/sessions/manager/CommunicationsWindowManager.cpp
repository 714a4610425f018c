#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/SessionArrivalQueue.h"
#include "ui/sessions/manager/SessionMenuBarQueue.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/chat/CoreChatMemberList.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreNotifier.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreAttentionState.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/text/WebAddress.h"
#include "ui/framework/window/PageIncubationController.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/sessions/creation/CreationUiData.h"
#include "ui/sessions/manager/CommsSessionController.h"
#include "ui/sessions/manager/CommsSessionListModel.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/manager/WindowOperations.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/sessions/uidata/CommsUIDefs.h"

#include <QWindow>

#include <algorithm>

namespace {

// Client configuration: show every new session at once instead of
// announcing it first.
constexpr int showSessionsAtOnceConfiguration = 119;
// Client configuration: a call that becomes a group call leaves its pane to
// the core's participants-pane switch.
constexpr int participantsPaneConfiguration = 493;
// Global stored settings: the size of the last communications window that
// closed, which a torn-off tab's window takes.
constexpr int lastWindowWidthSetting = 15;
constexpr int lastWindowHeightSetting = 16;
// The names of the views in front that the core's view tracker is told.
const char sessionTabViewName[] = "communicationsTab";
const char sessionWindowViewName[] = "communicationsWindow";

} // namespace

CommunicationsWindowManager::CommunicationsWindowManager(NotificationWindowTracker *notificationTracker,
                                                         CoreHandle coreInterface, QObject *startupState,
                                                         CoreNotifier *coreNotifier)
    : SessionUiDirectory(nullptr)
    , m_sessionListModel(new CommsSessionListModel(this))
    , m_menuBarQueue(new SessionMenuBarQueue(this))
    , m_arrivalQueue(new SessionArrivalQueue(this))
    , m_tabsModel(new TabbedCommunicationsModel(this))
    , m_windowOperations(std::make_unique<WindowOperations>())
    , m_notificationTracker(notificationTracker)
    , m_coreInterface(coreInterface)
    , m_sessionController(new CommsSessionController(this))
{
    qRegisterMetaType<CommsSessionUiData *>("CommsSessionUiData*");
    qRegisterMetaType<CommunicationSession *>("CommunicationSession*");
    qRegisterMetaType<CoreKey>();
    // The account's requests to the user.
    m_notificationController = new CommsNotificationController(notificationTracker, this);
    CHECKED_CONNECT(m_notificationController, &CommsNotificationController::showSessionRequested, this,
                    &CommunicationsWindowManager::showSession);
    // The session controller goes on with its own start-up once the core
    // library reports its start-up state.
    if (!startupState) {
        LOG(2) << "No start-up state object: the session controller does not wait for it";
    } else if (m_sessionController->metaObject()->indexOfSlot("onStartupStateChanged(bool)") < 0) {
        LOG(2) << "The session controller does not follow the start-up state";
    } else {
        CHECKED_CONNECT(startupState, SIGNAL(changed(bool)), m_sessionController,
                        SLOT(onStartupStateChanged(bool)));
    }
    CHECKED_CONNECT(m_tabsModel, &TabbedCommunicationsModel::commsTabAttached, this,
                    &CommunicationsWindowManager::onCommsTabAttached);
    if (coreNotifier) {
        m_notificationsAllowed = coreNotifier->notificationsAllowed();
        CHECKED_CONNECT(coreNotifier, &CoreNotifier::notificationsAllowedChanged, this,
                        &CommunicationsWindowManager::onNotificationsAllowedChanged);
    } else {
        LOG(2) << "No core notifier: new sessions are always announced at once";
    }
}

CommunicationsWindowManager::~CommunicationsWindowManager()
{
    // The windows' pages bind to the UI data: the windows go first.
    while (!m_detachedWindows.isEmpty())
        delete m_detachedWindows.takeLast().data();
    m_coreInterface.release();
}

bool CommunicationsWindowManager::initialize(CoreAccount *coreContext, CommsWindowHost *uiController)
{
    m_coreContext = coreContext;
    m_uiController = uiController;
    if (!coreContext) {
        LOG(4) << "No signed-in account; communication sessions are not shown";
        return false;
    }
    m_attentionState = coreContext->attentionState();
    if (m_attentionState) {
        if (UiStyle *style = UiStyle::instance())
            CHECKED_CONNECT(style, &UiStyle::colorsChanged, this, &CommunicationsWindowManager::checkCoreContext,
                            Qt::UniqueConnection);
    }
    checkCoreContext();
    // The account's requests to the user.
    m_notificationController->setCoreObject(m_coreInterface, coreContext, uiController);
    setUpCoreView();
    m_sessionController->initialize(coreContext, uiController, m_notificationTracker);
    CHECKED_CONNECT(coreContext->sessionRegistry(), &CoreSessionRegistry::listNotice, m_notificationController,
                    &CommsNotificationController::showRegistryListNotice, Qt::UniqueConnection);
    CoreSessionControl *control = coreContext->sessionControl();
    if (!control) {
        LOG(4) << "The account has no session control; communication sessions are not shown";
        return true;
    }
    CHECKED_CONNECT(control, &CoreSessionControl::sessionAdded, this, &CommunicationsWindowManager::onSessionAdded,
                    Qt::UniqueConnection);
    CHECKED_CONNECT(control, &CoreSessionControl::sessionEnded, this,
                    &CommunicationsWindowManager::onSessionRemoved, Qt::UniqueConnection);
    CHECKED_CONNECT(control, &CoreSessionControl::sessionWindowRequested, this,
                    &CommunicationsWindowManager::onSessionWindowRequested, Qt::UniqueConnection);
    CHECKED_CONNECT(control, &CoreSessionControl::sessionChatRequested, this,
                    &CommunicationsWindowManager::showSessionChat, Qt::UniqueConnection);
    CHECKED_CONNECT(control, &CoreSessionControl::notificationRequested, m_notificationController,
                    &CommsNotificationController::onSessionManagerNotification, Qt::UniqueConnection);
    const QList<CommunicationSession *> sessions = control->sessions();
    for (CommunicationSession *session : sessions)
        onSessionAdded(session, false, 0);
    return true;
}

void CommunicationsWindowManager::checkCoreContext()
{
    if (!m_coreContext || !m_coreContext->attentionState())
        LOG(4) << "The account or its attention state is missing: alerts are never held back";
}

// --- the session table ---------------------------------------------------------

QList<CommsSessionUiData *> CommunicationsWindowManager::allSessionUiData() const
{
    QList<CommsSessionUiData *> all;
    all.reserve(m_sessionOrder.size());
    for (CommunicationSession *session : m_sessionOrder)
        all.append(m_sessions.value(session));
    return all;
}

CommsSessionUiData *CommunicationsWindowManager::findSessionUiData(CommunicationSession *session) const
{
    return session ? m_sessions.value(session) : nullptr;
}

QList<QObject *> CommunicationsWindowManager::sessionUiDataObjects() const
{
    QList<QObject *> all;
    all.reserve(m_sessionOrder.size());
    for (CommunicationSession *session : m_sessionOrder) {
        if (CommsSessionUiData *uiData = m_sessions.value(session))
            all.append(uiData);
    }
    return all;
}

QObject *CommunicationsWindowManager::sessionUiDataObject(QObject *coreSession) const
{
    return findSessionUiData(qobject_cast<CommunicationSession *>(coreSession));
}

CommsSessionUiData *CommunicationsWindowManager::findSessionUiDataByCallId(int callId) const
{
    for (CommunicationSession *session : m_sessionOrder) {
        CommsSessionUiData *uiData = m_sessions.value(session);
        CommunicationSession *live = uiData ? uiData->session() : nullptr;
        if (live && live->call() && live->call()->callId() == callId)
            return uiData;
    }
    return nullptr;
}

void CommunicationsWindowManager::onSessionAdded(CommunicationSession *session, bool alert, int contactCardMode)
{
    if (!session) {
        LOG(4) << "A session was added without a session";
        return;
    }
    CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    if (!configuration) {
        LOG(4) << "No client configuration: session" << session->sessionId() << "gets no user interface";
        return;
    }
    createSessionUiData(session, contactCardMode);
    if (!alert) {
        const bool show = configuration->boolValue(showSessionsAtOnceConfiguration) || contactCardMode != 0
            || !session->announcesFirst();
        // A record that holds the UI back keeps the session hidden unless
        // it presents, names the title, or must show.
        const CoreSessionRecord *record = session->record();
        const bool recordLetsShow = !record || !record->holdsUi() || record->presents()
            || record->hasTitleSource() || record->showsAtOnce() || record->state() == CoreSessionRecord::Live;
        if (show && recordLetsShow)
            m_arrivalQueue->add(session, [this, session] {
                if (stillArriving(session))
                    showSession(session, true);
            });
        return;
    }
    // Announced in its turn: sessions that come together do not all open
    // their notifications in one turn.
    m_arrivalQueue->add(session, [this, session] {
        CommsSessionUiData *uiData = stillArriving(session) ? findSessionUiData(session) : nullptr;
        if (!uiData)
            return;
        if (m_notificationsAllowed)
            notifyIncomingSession(uiData, session->contentFlags());
        else
            addPendingAlert(session, session->contentFlags());
    });
}

int CommunicationsWindowManager::sessionsWaitingTheirTurn() const
{
    return m_arrivalQueue->pending();
}

bool CommunicationsWindowManager::stillArriving(CommunicationSession *session) const
{
    // Ended, it may still be in the table until the core lets it go.
    return findSessionUiData(session) && session->state() != CommunicationSession::Ended;
}

void CommunicationsWindowManager::addPendingAlert(CommunicationSession *session, int flags)
{
    // A session that ends while it waits leaves the list (onSessionRemoved).
    LOG(2) << "Session" << session->sessionId() << "waits for notifications to be allowed";
    m_pendingAlerts.append({session, flags});
}

CommsSessionUiData *CommunicationsWindowManager::createSessionUiData(CommunicationSession *session,
                                                                     int contactCardMode)
{
    // The core reports each session once; should it report one again, its
    // entry stays as it is rather than leaving a second UI data and row.
    if (CommsSessionUiData *existing = m_sessions.value(session)) {
        LOG(3) << "Session" << session->sessionId() << "was reported again; its UI data stays";
        return existing;
    }
    const auto &invitationMenu = m_mainWindowQueries.invitationMenuModel;
    QObject *invitationMenuModel = invitationMenu ? invitationMenu() : nullptr;
    auto *uiData =
        new CommsSessionUiData(session, m_uiController.data(), m_coreContext.data(), invitationMenuModel, this);
    m_sessions.insert(session, uiData);
    m_sessionOrder.append(session);
    m_sessionListModel->append(uiData);
    // The main window draws the session's row in the next turn: a slice of
    // the pages being made (an earlier session's window) due then waits for
    // the turn after, so that the two do not add up.
    if (PageIncubationController *incubation = PageIncubationController::of(sharedQmlEngine()))
        incubation->holdSliceForFrame();
    m_menuBarQueue->add(uiData);
    emit sessionUiDataAdded(uiData);
    if (contactCardMode != 0)
        uiData->setContactCardUiState(contactCardMode);
    CommsSessionUiHelper *helper = m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
    if (helper)
        uiData->setTitleSource(helper);
    // The share windows of the session name it through the UI helper.
    uiData->setCommsSessionUiHelper(helper);
    // Its page answers, declines and holds the call in a tab as in a window.
    uiData->setSessionControl(m_coreContext ? m_coreContext->sessionControl() : nullptr);
    // A session that comes with its chat shows its messages from the start.
    if (session->chat())
        m_notificationController->attachChatMessageModel(uiData);
    // A session that goes without being reported as ended (its account
    // went) leaves the table all the same: a later session at the same
    // address must not find this entry.
    CHECKED_CONNECT(session, &QObject::destroyed, this, [this, session] { onSessionRemoved(session); });
    CHECKED_CONNECT(session, &CommunicationSession::contentChanged, this,
                    &CommunicationsWindowManager::onSessionContentChanged, Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::guestRequested, this,
                    &CommunicationsWindowManager::onGuestRequest, Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::guestRequestClosed, this,
                    &CommunicationsWindowManager::onGuestRequestClosed, Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::chatNotificationChanged, this,
                    &CommunicationsWindowManager::onChatNotificationChanged, Qt::UniqueConnection);
    // The account's events about the session (its caller, its notices).
    m_sessionController->connectSession(session);
    // Its participant lists follow the core's participant-list setting.
    CHECKED_CONNECT(this, &CommunicationsWindowManager::listFiltersChanged, uiData,
                    &CommsSessionUiData::refreshListFilters);
    CHECKED_CONNECT(uiData, &CommsSessionUiData::participantMouseOverRequested, this,
                    &CommunicationsWindowManager::participantMouseOverRequested);
    CHECKED_CONNECT(uiData, &CommsSessionUiData::participantMouseOverHidden, this,
                    &CommunicationsWindowManager::participantMouseOverHidden);
    CHECKED_CONNECT(uiData, &TabData::detachTab, this, &CommunicationsWindowManager::onTabDetached);
    CHECKED_CONNECT(uiData, &CommsSessionUiData::showAndActivateWindow, this,
                    &CommunicationsWindowManager::onShowRequested);
    CHECKED_CONNECT(uiData, &CommsSessionUiData::attentionRequested, this,
                    [this, uiData] { onAttentionRequested(uiData); });
    CHECKED_CONNECT(uiData, &TabData::typeChanged, m_tabsModel, &TabbedCommunicationsModel::updateTab);
    CHECKED_CONNECT(uiData, &TabData::typeChanged, this, &CommunicationsWindowManager::onTabTypeChanged);
    // The session's record says how it shows.
    CHECKED_CONNECT(uiData, &CommsSessionUiData::uiShowModeChanged, this,
                    &CommunicationsWindowManager::onShowModeChanged);
    // The session page's links into the settings open them through the
    // application.
    CHECKED_CONNECT(uiData, &CommsSessionUiData::openPreferences, this, &CommunicationsWindowManager::openPreferences);
    if (CoreAccount *account = m_coreContext.data()) {
        // The account's guest link: the sessions it applies to tell their
        // pages that it was copied or reset.
        if (session->hasGuestLink()) {
            CHECKED_CONNECT(account, &CoreAccount::guestLinkCopied, uiData, &CommsSessionUiData::guestLinkCopied);
            CHECKED_CONNECT(account, &CoreAccount::guestLinkReset, uiData, &CommsSessionUiData::guestLinkReset);
        }
        // The members of a space's chat go to the core, which shows them.
        if (CoreChatMemberList *members = account->chatMemberList())
            CHECKED_CONNECT(uiData, &CommsSessionUiData::chatMemberIdsReady, members,
                            &CoreChatMemberList::showMembers);
    }
    if (CoreSessionRecord *record = session->record()) {
        record->startLife(0);
        m_notificationController->prepareNotification(uiData);
    }
    uiData->bindSessionRecord();
    return uiData;
}

void CommunicationsWindowManager::onSessionRemoved(CommunicationSession *session)
{
    // A session that ends before its turn gets no window or notification.
    m_arrivalQueue->drop(session);
    for (int i = m_pendingAlerts.size() - 1; i >= 0; --i) {
        if (m_pendingAlerts.at(i).session == session || !m_pendingAlerts.at(i).session)
            m_pendingAlerts.removeAt(i);
    }
    m_notificationController->closeGuestRequest(session, CoreKey());
    CommsSessionUiData *uiData = m_sessions.take(session);
    if (!uiData)
        return;
    m_sessionOrder.removeOne(session);
    // The window's page binds to the UI data, and the models still list
    // it: the window leaves the screen now, and both go once the models
    // have let go and whatever emitted this has returned.
    if (CommunicationsWindow *window = detachedWindowFor(uiData)) {
        m_detachedWindows.removeAll(window);
        disconnect(window, nullptr, this, nullptr);
        window->hide();
        window->deleteLater();
    }
    disconnect(session, nullptr, this, nullptr);
    disconnect(uiData, nullptr, this, nullptr);
    disconnect(uiData, nullptr, m_tabsModel, nullptr);
    m_sessionListModel->remove(uiData);
    m_tabsModel->removeTab(uiData);
    uiData->deleteLater();
}

// --- announcing ------------------------------------------------------------------

void CommunicationsWindowManager::onNotificationsAllowedChanged(bool allowed)
{
    m_notificationsAllowed = allowed;
    if (!allowed)
        return;
    // Taken first: an announcement may close the gate again or end sessions.
    const QList<PendingAlert> pending = m_pendingAlerts;
    m_pendingAlerts.clear();
    for (const PendingAlert &alert : pending) {
        CommsSessionUiData *uiData = alert.session ? findSessionUiData(alert.session) : nullptr;
        if (uiData)
            notifyIncomingSession(uiData, alert.flags);
    }
}

void CommunicationsWindowManager::notifyIncomingSession(CommsSessionUiData *uiData, int flags)
{
    const bool chat = flags & CommunicationSession::ChatContent;
    const bool call = flags & CommunicationSession::CallContent;
    if (flags == 0 || (chat && call))
        LOG(4) << "A session is announced with content flags" << flags;
    m_notificationController->announceSession(uiData, flags);
    // Its notification window, unless the user looks at the session.
    const bool inFront = isInFront(uiData);
    CommunicationSession *session = uiData->session();
    if (call && session && session->call()) {
        m_sessionController->showCallNotification(uiData, inFront);
    } else if (chat) {
        const int type = CommsNotificationController::notificationTypeFor(uiData);
        m_notificationController->showNotificationWindow(
            uiData, inFront, inFront && CommsNotificationController::isPlainChatNotification(uiData, type));
    }
    // The notification may have ended the session.
    if (findSessionUiData(session) != uiData)
        return;

    // The window that flashes: the main window for a session it shows or
    // will show (and for a call while the main window has a place on the
    // screens), else the session's own window.
    const int screenState = mainWindowOnScreenState();
    QWindow *target = nullptr;
    if (uiData->type() == TabData::NotShown || uiData->type() == TabData::MainWindowTab || (screenState != 0 && call))
        target = m_mainWindow.data();
    else
        target = detachedWindowFor(uiData);
    // On the current screen the notification window shows; the taskbar
    // alert then waits for the attention state.
    alertOrHold(target, screenState == 2);
}

void CommunicationsWindowManager::alertOrHold(QWindow *window, bool hold)
{
    if (mainWindowOnScreenState() == 0) {
        if (window)
            m_windowOperations->alert(window);
        return;
    }
    if (!hold)
        return;
    if (m_windowAwaitingAlert && m_windowAwaitingAlert != window)
        disconnect(m_windowAwaitingAlert.data(), &QWindow::activeChanged, this,
                   &CommunicationsWindowManager::onAlertWindowStateChanged);
    m_windowAwaitingAlert = window;
    armAttentionWatch();
}

void CommunicationsWindowManager::armAttentionWatch()
{
    CoreAttentionState *state = m_attentionState.data();
    if (!state || !state->holdsAlerts())
        return;
    CHECKED_CONNECT(state, &CoreAttentionState::changed, this, &CommunicationsWindowManager::onAttentionStateChanged,
                    Qt::UniqueConnection);
    if (QWindow *window = m_windowAwaitingAlert.data())
        CHECKED_CONNECT(window, &QWindow::activeChanged, this,
                        &CommunicationsWindowManager::onAlertWindowStateChanged, Qt::UniqueConnection);
}

void CommunicationsWindowManager::onAttentionStateChanged()
{
    CoreAttentionState *state = m_attentionState.data();
    if (state)
        disconnect(state, &CoreAttentionState::changed, this, &CommunicationsWindowManager::onAttentionStateChanged);
    QWindow *window = m_windowAwaitingAlert.data();
    if ((state && state->holdsAlerts()) || !window)
        return;
    disconnect(window, &QWindow::activeChanged, this, &CommunicationsWindowManager::onAlertWindowStateChanged);
    m_windowAwaitingAlert = nullptr;
    m_windowOperations->alert(window);
}

void CommunicationsWindowManager::onAlertWindowStateChanged()
{
    if (m_attentionState)
        disconnect(m_attentionState.data(), &CoreAttentionState::changed, this,
                   &CommunicationsWindowManager::onAttentionStateChanged);
    QWindow *window = m_windowAwaitingAlert.data();
    if (window && m_windowOperations->isActive(window)) {
        disconnect(window, &QWindow::activeChanged, this, &CommunicationsWindowManager::onAlertWindowStateChanged);
        // The user has seen the window: its held alert is dropped, so a
        // later watch never flashes it for what was already seen.
        m_windowAwaitingAlert = nullptr;
    }
}

bool CommunicationsWindowManager::isInFront(const CommsSessionUiData *uiData) const
{
    if (!uiData)
        return false;
    if (CommunicationsWindow *window = detachedWindowFor(uiData))
        return m_windowOperations->isActive(window);
    return uiData->type() == TabData::MainWindowTab && m_mainWindow && m_windowOperations->isActive(m_mainWindow)
        && uiData->isActiveTab();
}

bool CommunicationsWindowManager::needsAttention(const CommsSessionUiData *uiData) const
{
    if (!uiData)
        return false;
    if (!uiData->uiShown())
        return true;
    if (uiData->type() == TabData::MainWindowTab)
        return !(m_mainWindow && m_windowOperations->isActive(m_mainWindow) && uiData->isActiveTab());
    CommunicationsWindow *window = detachedWindowFor(uiData);
    return !(window && m_windowOperations->isActive(window));
}

void CommunicationsWindowManager::markTabForAttention(CommsSessionUiData *uiData)
{
    if (uiData && uiData->type() == TabData::MainWindowTab && !uiData->isActiveTab())
        uiData->setNeedsAttention(true);
}

void CommunicationsWindowManager::onAttentionRequested(CommsSessionUiData *uiData)
{
    if (!uiData)
        return;
    markTabForAttention(uiData);
    if (!isInFront(uiData))
        m_notificationController->signalAttention();
}

// --- content changes and guests ----------------------------------------------------

void CommunicationsWindowManager::onSessionContentChanged(CommunicationSession *session, int oldFlags, int newFlags,
                                                          bool alert, bool passive)
{
    CommsSessionUiData *uiData = findSessionUiData(session);
    if (!uiData)
        return;
    const int sessionId = session->sessionId();
    LOG(1) << "Session" << sessionId << "content" << oldFlags << "->" << newFlags << "alert" << alert << "passive"
           << passive;
    const bool chatStarted = !(oldFlags & CommunicationSession::ChatContent)
        && (newFlags & CommunicationSession::ChatContent);
    if (chatStarted) {
        // A chat that comes to a running session brings its messages.
        m_notificationController->attachChatMessageModel(uiData);
        // A record that came with the session closes its announcements.
        if (session->record())
            m_notificationController->prepareNotification(uiData);
        if (uiData->type() == TabData::NotShown && alert) {
            notifyIncomingSession(uiData, CommunicationSession::ChatContent);
        } else if (CoreSessionRecord *record = session->record()) {
            if (record->state() != CoreSessionRecord::ChatOpened) {
                session->beginChat();
                showSession(session, false);
            }
        }
    }
    if (!(oldFlags & CommunicationSession::GroupContent) && (newFlags & CommunicationSession::GroupContent))
        uiData->detachChatSource();

    const bool callStarted = !(oldFlags & CommunicationSession::CallContent)
        && (newFlags & CommunicationSession::CallContent);
    const bool groupCall = (oldFlags & CommunicationSession::CallContent)
        && (newFlags & CommunicationSession::CallContent) && !(oldFlags & CommunicationSession::GroupContent)
        && (newFlags & CommunicationSession::GroupContent);
    if (!(oldFlags & CommunicationSession::ShareContent) && (newFlags & CommunicationSession::ShareContent))
        markTabForAttention(uiData);
    if (session->call() && groupCall)
        openGroupCallPane(uiData);
    if (session->call() && (callStarted || groupCall)) {
        if (alert)
            markTabForAttention(uiData);
        if (alert && needsAttention(uiData)) {
            if (m_notificationsAllowed)
                notifyIncomingSession(uiData, CommunicationSession::CallContent);
            else
                addPendingAlert(session, CommunicationSession::CallContent);
        }
        // The announcement may have ended the session.
        if (findSessionUiData(session) != uiData)
            return;
        if (CommunicationsWindow *window = detachedWindowFor(uiData)) {
            if (!(window->windowState() & Qt::WindowMinimized))
                emit alertedSessionShown(QString::number(sessionId));
            if (mainWindowOnScreenState() == 2)
                armAttentionWatch();
            else
                m_windowOperations->showAndActivate(window, true);
        }
    }

    const bool callEnded = (oldFlags & CommunicationSession::CallContent)
        && !(newFlags & CommunicationSession::CallContent);
    CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    const bool showAtOnce = configuration && configuration->boolValue(showSessionsAtOnceConfiguration);
    const bool bringForward = !alert && !callEnded && (!passive || showAtOnce) && newFlags != 0
        && newFlags != CommunicationSession::GroupContent
        && (oldFlags ^ newFlags) != CommunicationSession::ShareContent
        && (!(oldFlags & CommunicationSession::ChatContent) || (newFlags & CommunicationSession::ChatContent));
    if (bringForward && findSessionUiData(session) == uiData)
        showSession(session, false);
    const auto &minimisedBeforeAlert = m_mainWindowQueries.minimisedBeforeAlert;
    if (callEnded && m_mainWindow && minimisedBeforeAlert && minimisedBeforeAlert()) {
        if (CommunicationsWindow *window = detachedWindowFor(uiData))
            m_windowOperations->showMinimized(window);
    }
}

void CommunicationsWindowManager::openGroupCallPane(CommsSessionUiData *uiData)
{
    CommunicationSession *session = uiData->session();
    CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    const bool paneLeftToCore = configuration && configuration->boolValue(participantsPaneConfiguration);
    if (paneLeftToCore && !CommunicationSession::participantsPaneEnabled())
        return;
    session->openSessionPane(QString());
    // The room information opens unless the user closed it in a group
    // session before.
    CommsSessionUiHelper *helper = m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
    const bool roomInfo = !helper || helper->roomInfoShown();
    uiData->setInfoPaneView(roomInfo ? CommsUIDefs::RoomInfo : CommsUIDefs::None, true);
}

void CommunicationsWindowManager::onGuestRequest(CommunicationSession *session, const CoreKey &key, bool flag)
{
    CommsSessionUiData *uiData = findSessionUiData(session);
    if (!uiData || !session->acceptsGuests())
        return;
    LOG(1) << "Guest request" << key.number << "in session" << session->sessionId();
    // A session shown full screen hears of the guest on its own page; else
    // the user sees the request where the session is in front with its
    // information open.
    bool seen = true;
    if (CommsSessionUiData *fullScreen = fullScreenSessionUiData())
        emit fullScreen->showGuestNotificationInFullScreen();
    else
        seen = isInFront(uiData) && uiData->infoPaneVisible();
    // No page lists the waiting guests yet: until one does, the user is
    // asked even where the request would be seen.
    if (seen)
        LOG(1) << "The guest request would be seen in its session; it is asked all the same";
    if (!m_notificationTracker) {
        m_notificationController->showGuestRequest(uiData, key, flag, false);
        return;
    }
    // The guest asks in a notification window of its own, once per request.
    const QList<CommsNotification *> windows = m_notificationTracker->windows();
    for (const CommsNotification *window : windows) {
        if (window->session() == session && window->type() == CommsNotification::GuestNotification
            && window->sourceIdentity().number == key.number) {
            LOG(3) << "Guest request" << key.number << "is asked already";
            return;
        }
    }
    m_notificationController->showGuestNotification(uiData, nullptr, key, true, false);
}

CommsSessionUiData *CommunicationsWindowManager::fullScreenSessionUiData() const
{
    const auto *main = qobject_cast<const QmlWindow *>(m_mainWindow.data());
    const bool mainFullScreen = main ? main->isFullscreen()
                                     : (m_mainWindow && (m_mainWindow->windowStates() & Qt::WindowFullScreen));
    const QList<CommsSessionUiData *> all = allSessionUiData();
    for (CommsSessionUiData *uiData : all) {
        if (!uiData) {
            LOG(3) << "The session table holds an empty entry";
            continue;
        }
        if (!uiData->session())
            continue;
        if (uiData->type() == TabData::OwnWindow) {
            const CommunicationsWindow *window = detachedWindowFor(uiData);
            if (window && window->isFullscreen())
                return uiData;
        } else if (uiData->type() == TabData::MainWindowTab && uiData->isActiveTab() && mainFullScreen) {
            return uiData;
        }
    }
    return nullptr;
}

void CommunicationsWindowManager::showSessionChat(CommunicationSession *session, bool visible)
{
    CommsSessionUiData *uiData = findSessionUiData(session);
    if (!uiData)
        return;
    uiData->setRightPaneChatVisible(visible, true);
    emit uiData->showAndActivateWindow(false);
}

void CommunicationsWindowManager::onShowRequested(bool activate)
{
    auto *uiData = qobject_cast<CommsSessionUiData *>(sender());
    if (!uiData) {
        LOG(4) << "A show request came from something that is no session";
        return;
    }
    showSession(uiData->session(), activate);
}

void CommunicationsWindowManager::onChatNotificationChanged()
{
    auto *session = qobject_cast<CommunicationSession *>(sender());
    CommsSessionUiData *uiData = findSessionUiData(session);
    // A session the user looks at shows the message itself.
    if (!uiData || !(session->contentFlags() & CommunicationSession::ChatContent) || isInFront(uiData))
        return;
    m_notificationController->showNotificationWindow(uiData, false, false);
}

void CommunicationsWindowManager::onGuestRequestClosed(CommunicationSession *session, const CoreKey &key)
{
    LOG(1) << "Guest request" << key.number << "closed";
    if (m_notificationTracker)
        m_notificationTracker->closeWindowForKey(session, key);
    m_notificationController->closeGuestRequest(session, key);
}

// --- showing -----------------------------------------------------------------------

bool CommunicationsWindowManager::showsTabs() const
{
    return m_mainWindow && m_tabAreaShown;
}

void CommunicationsWindowManager::showSession(CommunicationSession *session, bool activate)
{
    CommsSessionUiData *uiData = findSessionUiData(session);
    if (!uiData) {
        LOG(4) << "No UI data to show for session" << (session ? session->sessionId() : 0);
        return;
    }
    // A narrow main window shows no tabs: a new session gets its own window.
    const bool ownWindow = uiData->type() == TabData::NotShown && !showsTabs();
    if (uiData->type() == TabData::OwnWindow || ownWindow) {
        openDetachedWindow(uiData, nullptr, activate);
    } else if (QWindow *main = m_mainWindow.data()) {
        if (uiData->type() == TabData::NotShown) {
            uiData->setType(TabData::MainWindowTab);
            uiData->setActiveTab(true);
        }
        m_tabsModel->setCurrentTab(uiData, false);
        m_windowOperations->show(main);
        CoreNavigation::reportViewInFront(QString::fromLatin1(sessionTabViewName));
    } else {
        LOG(4) << "No main window to show session" << session->sessionId() << "in";
    }
    uiData->setUiShown(true);
    uiData->initialiseMenuActions();
    m_sessionController->prepareSessionUi(uiData);
    emit uiData->showRequested(activate);
}

void CommunicationsWindowManager::onSessionWindowRequested(CommunicationSession *session, bool activate,
                                                           int reason)
{
    if (!findSessionUiData(session)) {
        LOG(4) << "A window was asked for a session without UI data";
        return;
    }
    // The core asks to show every new session; one without a call waits
    // until it is asked for.
    if (!session->call()) {
        LOG(1) << "Session" << session->sessionId() << "has no call; it is not shown yet (reason" << reason
               << ")";
        return;
    }
    // In the session's turn, after its announcement.
    m_arrivalQueue->add(session, [this, session, activate] {
        if (stillArriving(session))
            showSession(session, activate);
    });
}

bool CommunicationsWindowManager::activateTabbedSession(CommunicationSession *session)
{
    CommsSessionUiData *uiData = findSessionUiData(session);
    if (!uiData || uiData->type() != TabData::MainWindowTab)
        return false;
    showSession(session, true);
    return true;
}

bool CommunicationsWindowManager::activateSession(CommunicationSession *session, int flags)
{
    CommsSessionUiData *uiData = findSessionUiData(session);
    if (!uiData) {
        LOG(3) << "No UI data to bring forward for session" << (session ? session->sessionId() : 0);
        return false;
    }
    if ((flags & ShowChat) && session->call() && session->chat())
        uiData->setRightPaneChatVisible(true, false);
    showSession(session, true);
    return true;
}

bool CommunicationsWindowManager::isSessionUiShown(CommunicationSession *session) const
{
    CommsSessionUiData *uiData = findSessionUiData(session);
    return uiData && uiData->uiShown();
}

bool CommunicationsWindowManager::isSessionUiShown(int callId) const
{
    CommsSessionUiData *uiData = findSessionUiDataByCallId(callId);
    return uiData && uiData->uiShown();
}

bool CommunicationsWindowManager::showSessionUi(int callId, bool activate)
{
    CommsSessionUiData *uiData = findSessionUiDataByCallId(callId);
    if (!uiData)
        return false;
    if (uiData->uiShown()) {
        if (activate)
            showSession(uiData->session(), true);
        return true;
    }
    if (!activate)
        return false;
    CommunicationSession *session = uiData->session();
    if (!session) {
        LOG(4) << "The session of call" << callId << "is gone";
        return false;
    }
    CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    return (configuration && configuration->boolValue(showSessionsAtOnceConfiguration))
        || !session->announcesFirst();
}

bool CommunicationsWindowManager::showDialpadForCall(int callId)
{
    CommsSessionUiData *uiData = findSessionUiDataByCallId(callId);
    if (!uiData || !uiData->uiShown())
        return false;
    switch (uiData->type()) {
    case TabData::NotShown:
        return false;
    case TabData::OwnWindow:
    case TabData::MainWindowTab:
        uiData->setDialpadVisible(true);
        return true;
    default:
        LOG(4) << "Call" << callId << "has a session of unknown placement" << uiData->type();
        return false;
    }
}

void CommunicationsWindowManager::setMainWindow(QWindow *mainWindow)
{
    m_mainWindow = mainWindow;
}

void CommunicationsWindowManager::setMainWindowQueries(MainWindowQueries queries)
{
    m_mainWindowQueries = std::move(queries);
}

void CommunicationsWindowManager::setTabAreaShown(bool shown)
{
    if (shown == m_tabAreaShown)
        return;
    m_tabAreaShown = shown;
    m_tabsModel->setTabAreaShown(shown);
    if (shown)
        return;
    // A window too narrow for its tabs gives each of their sessions a window
    // of its own; the active one comes to the front.
    QList<QPointer<CommsSessionUiData>> sessions;
    for (int row = 0; row < m_tabsModel->rowCount(); ++row) {
        if (auto *uiData = qobject_cast<CommsSessionUiData *>(m_tabsModel->tabAt(row)))
            sessions.append(uiData);
    }
    QPointer<TabData> active = m_tabsModel->activeTab();
    for (const QPointer<CommsSessionUiData> &uiData : sessions) {
        if (!uiData || uiData->type() != TabData::MainWindowTab)
            continue;
        uiData->setActiveTab(false);
        uiData->disconnectHostWindow();
        openDetachedWindow(uiData, nullptr, uiData == active);
    }
}

void CommunicationsWindowManager::setWindowOperations(std::unique_ptr<WindowOperations> operations)
{
    if (operations)
        m_windowOperations = std::move(operations);
}

// --- detached windows, tear-off and re-attach ---------------------------------------

bool CommunicationsWindowManager::anyWindowAlwaysOnTop() const
{
    for (const QPointer<CommunicationsWindow> &window : m_detachedWindows) {
        if (window && window->isAlwaysOnTop())
            return true;
    }
    return false;
}

QList<CommunicationsWindow *> CommunicationsWindowManager::detachedWindows() const
{
    QList<CommunicationsWindow *> windows;
    for (const QPointer<CommunicationsWindow> &window : m_detachedWindows) {
        if (window)
            windows.append(window.data());
    }
    return windows;
}

void CommunicationsWindowManager::undockAllWindows()
{
    // A copy: showing a window may open or close others.
    const QList<QPointer<CommunicationsWindow>> windows = m_detachedWindows;
    for (const QPointer<CommunicationsWindow> &window : windows) {
        if (!window || !window->isDocked())
            continue;
        window->showWindow();
        // Showing may have closed it.
        if (window)
            window->setDocked(false);
    }
}

CommunicationsWindow *CommunicationsWindowManager::detachedWindowFor(CommunicationSession *session) const
{
    if (!session)
        return nullptr;
    for (const QPointer<CommunicationsWindow> &window : m_detachedWindows) {
        if (window && window->coreSession() == session)
            return window.data();
    }
    return nullptr;
}

CommunicationsWindow *CommunicationsWindowManager::openDetachedWindow(CommsSessionUiData *uiData,
                                                                      CreationUiData *creationData, bool activate)
{
    if (!uiData && !creationData) {
        LOG(4) << "A communications window needs a session or a creation tab";
        return nullptr;
    }
    CommunicationsWindow *window = uiData ? detachedWindowFor(uiData->session()) : nullptr;
    if (!window) {
        CommsWindowHost *controller = m_uiController.data();
        window = new CommunicationsWindow(m_coreContext.data(), uiData, uiData ? nullptr : creationData, controller,
                                          controller && controller->isAnyCommunicationsWindowOnTop(),
                                          controller ? controller->commsSessionUiHelper() : nullptr, m_tabsModel);
        CHECKED_CONNECT(window, &QObject::destroyed, this, &CommunicationsWindowManager::onDetachedWindowDestroyed);
        m_detachedWindows.append(window);
        // Made between turns: many sessions that come at once (calls that
        // arrive together) never hold the GUI thread for a page each.
        if (!window->loadPageAsynchronously())
            LOG(4) << "The communications window's page did not load";
        if (uiData) {
            uiData->setType(TabData::OwnWindow);
            uiData->setUiShown(true);
            uiData->initialiseMenuActions();
            // A request that comes while the page is still being made waits
            // for it as well: an empty window would show and draw first.
            CHECKED_CONNECT(uiData, &CommsSessionUiData::showRequested, window, [window](bool activate) {
                window->whenPageReady(window, [window, activate] { window->showAndActivate(activate); });
            });
        }
    }
    // The window shows with its page, placed beside the others that show.
    const QPointer<CommunicationsWindow> guarded(window);
    window->whenPageReady(this, [this, guarded, activate] {
        if (guarded)
            m_windowOperations->showAndActivate(guarded.data(), activate);
    });
    CoreNavigation::reportViewInFront(QString::fromLatin1(sessionWindowViewName));
    return window;
}

CommunicationsWindow *CommunicationsWindowManager::detachedWindowFor(const CommsSessionUiData *uiData) const
{
    for (const QPointer<CommunicationsWindow> &window : m_detachedWindows) {
        if (window && uiData && window->sessionUiData() == uiData)
            return window.data();
    }
    return nullptr;
}

void CommunicationsWindowManager::onDetachedWindowDestroyed(QObject *window)
{
    // Every guard of the going window reads null by now.
    Q_UNUSED(window)
    m_detachedWindows.removeAll(QPointer<CommunicationsWindow>());
}

void CommunicationsWindowManager::onShowModeChanged(int mode)
{
    auto *uiData = qobject_cast<CommsSessionUiData *>(sender());
    if (!uiData || !uiData->session())
        return;
    if (mode == CommsUIDefs::ShownInWindow) {
        if (uiData->type() == TabData::MainWindowTab) {
            uiData->setActiveTab(false);
            uiData->disconnectHostWindow();
        }
        openDetachedWindow(uiData, nullptr, false);
    } else if (mode == CommsUIDefs::ShownAsTab) {
        showSession(uiData->session(), false);
    }
}

void CommunicationsWindowManager::onTabTypeChanged()
{
    auto *uiData = qobject_cast<CommsSessionUiData *>(sender());
    if (!uiData || uiData->type() != TabData::NotShown)
        return;
    if (CommunicationsWindow *window = detachedWindowFor(uiData->session()))
        window->close();
}

void CommunicationsWindowManager::onTabDetached()
{
    auto *uiData = qobject_cast<CommsSessionUiData *>(sender());
    if (!uiData) {
        LOG(4) << "A tab that is no session asked to be torn off";
        return;
    }
    uiData->setType(TabData::OwnWindow);
    uiData->setActiveTab(false);
    uiData->disconnectHostWindow();
    QWindow *main = m_mainWindow.data();
    if (!main) {
        LOG(4) << "No main window to tear a tab off";
        return;
    }
    // The window takes the size of the last communications window that
    // closed; a stored size that is missing or makes no sense falls back to
    // the main window's communication area (or its width) and height.
    const auto &areaWidth = m_mainWindowQueries.communicationAreaWidth;
    int defaultWidth = areaWidth ? areaWidth() : 0;
    if (defaultWidth <= 0)
        defaultWidth = main->width();
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    int width = scope.read(scope.makeKey(lastWindowWidthSetting), defaultWidth).toInt();
    int height = scope.read(scope.makeKey(lastWindowHeightSetting), main->minimumHeight()).toInt();
    if (width <= 0)
        width = defaultWidth;
    if (height <= 0)
        height = std::max(main->minimumHeight(), main->height());
    CommunicationsWindow *window = openDetachedWindow(uiData, nullptr, false);
    if (!window) {
        LOG(4) << "The torn-off tab got no window";
        return;
    }
    // Where the tab was let go, once the window has placed itself with its
    // page.
    const QPoint dropped = m_windowOperations->cursorPosition();
    const QPointer<CommunicationsWindow> guarded(window);
    window->whenPageReady(this, [guarded, dropped, width, height] {
        CommunicationsWindow *torn = guarded.data();
        if (!torn)
            return;
        torn->moveToPoint(dropped);
        torn->resize(width, height);
        const QRect area = activeScreenGeometry();
        if (!area.isEmpty() && !area.contains(torn->geometry())) {
            // Shrunk first, so that centring places the whole window; what
            // the centring still leaves outside (it never takes the very
            // corner) is brought back inside.
            fitWindowIntoScreen(torn);
            centerOnMainWindowScreen(torn);
            keepWindowOnScreen(torn);
        }
    });
}

void CommunicationsWindowManager::onCommsTabAttached(CommsSessionUiData *uiData)
{
    QWindow *main = m_mainWindow.data();
    if (!uiData || !main) {
        LOG(4) << "A tab came back without a main window or UI data";
        return;
    }
    uiData->setHostWindow(main, false);
}

// --- other tabs and requests --------------------------------------------------------

CommunicationsWindowMenuActions *CommunicationsWindowManager::menuActionsForSession(QObject *session) const
{
    CommsSessionUiData *data = findSessionUiData(qobject_cast<CommunicationSession *>(session));
    return data ? data->menuActions() : nullptr;
}

CreationUiData *CommunicationsWindowManager::openCreationTab(int mode, const QList<QObject *> &objects,
                                                             const QString &text)
{
    // The text may be typed by the user: its length only.
    LOG(2) << "Creation tab of mode" << mode << "with" << objects.size() << "objects and a text of length"
           << text.size();
    if (CreationUiModes::modeText(static_cast<CreationUiModes::Mode>(mode)).isEmpty()) {
        LOG(3) << "No creation tab has mode" << mode << "; nothing opens";
        return nullptr;
    }
    auto *creation = new CreationUiData(m_uiController.data(), m_coreContext.data(), mode, this);
    connectCreationRequests(creation);
    // The tab leaves the bar as it goes; the model compares the pointer only.
    CHECKED_CONNECT(creation, &QObject::destroyed, this, &CommunicationsWindowManager::removeTab);
    if (!text.isEmpty())
        creation->setInitialText(text);
    if (!objects.isEmpty())
        creation->preselectContacts(objects);
    // A main window without its tab area shows it in a window of its own.
    if (m_mainWindow && !m_tabAreaShown) {
        showCreationWindow(creation);
        return creation;
    }
    if (!m_tabsModel) {
        LOG(4) << "No tabs model to show a creation tab in";
        return creation;
    }
    // Placed before its placement is followed: the model files it once.
    creation->setType(TabData::MainWindowTab);
    CHECKED_CONNECT(creation, &TabData::typeChanged, m_tabsModel, &TabbedCommunicationsModel::updateTab);
    m_tabsModel->addTab(creation, 0);
    return creation;
}

void CommunicationsWindowManager::removeTab(QObject *tab)
{
    if (m_tabsModel)
        m_tabsModel->forgetTab(tab);
}

void CommunicationsWindowManager::setMainWindowFlag(bool on)
{
    m_mainWindowFlag = on;
}
