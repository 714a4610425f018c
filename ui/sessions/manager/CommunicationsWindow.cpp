#include "ui/sessions/manager/CommunicationsWindow.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CoreCallView.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionCommand.h"
#include "commscore/session/CoreSessionContext.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/ShareBase.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/definitions/MenuDefinitionFilter.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/MenuShortcutDispatcher.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/window/CallbackObject.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/creation/CreationUiData.h"
#include "ui/sessions/manager/CommsDragDropHandler.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/sessions/uidata/ContactCardModes.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRect>

#include <memory>

namespace {

// Client configuration: drops may transfer one call to another.
constexpr int commsWindowTransferConfiguration = 112;
// Account setting: the dark style.
constexpr int commsWindowDarkModeSetting = 43;

// Where the last window was, at the default size when none was stored.
QRect storedCommsWindowGeometry()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const QSize size = CommunicationsWindow::defaultSize();
    return QRect(scope.read(scope.makeKey(CommunicationsWindow::SettingX), 0).toInt(),
                 scope.read(scope.makeKey(CommunicationsWindow::SettingY), 0).toInt(),
                 scope.read(scope.makeKey(CommunicationsWindow::SettingWidth), size.width()).toInt(),
                 scope.read(scope.makeKey(CommunicationsWindow::SettingHeight), size.height()).toInt());
}

} // namespace

CommunicationsWindow::CommunicationsWindow(CoreAccount *coreContext, CommsSessionUiData *sessionUiData,
                                           CreationUiData *creationData, CommsWindowHost *uiController,
                                           bool alwaysOnTop, CommsSessionUiHelper *sessionUiHelper,
                                           TabbedCommunicationsModel *tabbedCommunicationsModel, QWindow *parent)
    : QmlWindow(alwaysOnTop, false, true, parent)
    , m_sessionUiData(sessionUiData)
    , m_creationData(creationData)
    , m_coreContext(coreContext)
    , m_uiController(uiController)
    , m_sessionUiHelper(sessionUiHelper)
    , m_tabbedCommunicationsModel(tabbedCommunicationsModel)
    , m_isCreationWindow(!sessionUiData && creationData)
    , m_hadSession(sessionUiData != nullptr)
{
    const CoreConfiguration *configuration = coreContext ? coreContext->configuration() : nullptr;
    m_dragDropHandler = new CommsDragDropHandler(
        coreContext, configuration && configuration->boolValue(commsWindowTransferConfiguration), sessionUiHelper,
        this);
    setContextProperty(QStringLiteral("commsDragDropHandler"), m_dragDropHandler);
    setContextProperty(QStringLiteral("presenceHelper"),
                       uiController ? uiController->presenceHelperObject() : nullptr);
    setContextProperty(QStringLiteral("commsSessionUiData"), sessionUiData);
    // Only the meeting-guest client's window shows banner rows; its host
    // publishes them before the page loads.
    setContextProperty(QStringLiteral("errorInfoModel"), nullptr);
    // The video area attaches its renderer to the session through it.
    setContextProperty(QStringLiteral("commsSessionUiHelper"), sessionUiHelper);
    setContextProperty(QStringLiteral("creationUiData"), m_creationData.data());
    setContextProperty(QStringLiteral("tabData"),
                       sessionUiData ? static_cast<QObject *>(sessionUiData) : m_creationData.data());

    if (sessionUiData) {
        connectSession(sessionUiData);
    } else if (m_isCreationWindow) {
        ensureTextFieldActionsHandler(creationData->textFieldActionsHandler());
        creationData->setHostWindow(this, false);
        // The tab closes itself by going; its window goes with it.
        CHECKED_CONNECT(creationData, &QObject::destroyed, this, &QWindow::close);
    } else {
        LOG(4) << "A communications window without a session or a creation tab";
        m_sessionGone = true;
    }

    // A session's menu bar is published with its page (ensureMenuBar): the
    // page copes without one until then.
    setContextProperty(QStringLiteral("menuBarHandler"), nullptr);
    if (!sessionUiData)
        ensureMenuBar();

    if (coreContext) {
        m_darkModeSetting = new ConfigValueEntry(commsWindowDarkModeSetting, false, coreContext, this);
        CHECKED_CONNECT(m_darkModeSetting, &ConfigValueEntry::changed, this,
                        &CommunicationsWindow::setDarkModeEnabled);
        m_isDarkModeEnabled = m_darkModeSetting->boolValue();
    }

    // A meeting is titled by its name, which the core may learn later.
    if (auto *meeting = qobject_cast<MeetingAccount *>(coreContext)) {
        if (LiveMeetingSession *meetingSession = meeting->session()) {
            CHECKED_CONNECT(meetingSession, &LiveMeetingSession::nameChanged, this,
                            [this] { setSessionTitle(currentTabTitle()); });
        }
    }
    setSessionTitle(currentTabTitle());
    // Only the global mode brings a window back at its last size.
    resize(CommsCore::isGlobalMode() ? storedCommsWindowGeometry().size() : defaultSize());
}

void CommunicationsWindow::ensureMenuBar()
{
    if (m_menuBarRequested)
        return;
    m_menuBarRequested = true;
    // A session that went before its page came leaves the page no menu bar
    // to show.
    if (m_hadSession && !m_sessionUiData) {
        LOG(2) << "The session went before its window's menu bar was made";
        return;
    }
    createMenuBar(m_coreContext.data());
}

void CommunicationsWindow::createMenuBar(CoreAccount *coreContext)
{
    // The meeting variant of the window has its own menus.
    const int windowType = CommsCore::isGlobalMode() ? MenuBarWindowType::EGlobalCommunicationsWindow
                                                     : MenuBarWindowType::ECommunicationsWindow;
    MenuDefinitions definitions(windowType, MenuDefinitions::DefaultMenuSet);
    // A running share changes which share commands the menus offer.
    CommunicationSession *session = coreSession();
    const bool sharing = session && (session->contentFlags() & CommunicationSession::ShareContent);
    MenuDefinitionFilter(coreContext ? coreContext->configuration() : nullptr, &definitions, sharing).filterAll();
    TextFieldActionsHandler *textFieldActions = ensureTextFieldActionsHandler(textFieldActionsHandler());
    // A session brings its own menu bar, which follows it from window to
    // window; its shortcuts work from this window while it shows it.
    if (MenuBarHandler *sessionMenus = m_sessionUiData ? m_sessionUiData->menuBarHandler() : nullptr) {
        m_menuBarHandler = sessionMenus;
        auto *dispatcher = new MenuShortcutDispatcher(this);
        dispatcher->addMenu(sessionMenus->menuModel());
        // The menu bar goes with the session: the page lets go of it while
        // it is still whole.
        CHECKED_CONNECT(m_sessionUiData.data(), &QObject::destroyed, this,
                        [this] { setContextProperty(QStringLiteral("menuBarHandler"), nullptr); });
    } else {
        m_menuBarHandler =
            new MenuBarHandler(definitions, coreContext, WindowServices::actionRegistry(), textFieldActions, this);
        // The lists of the communications act through the UI controller.
        m_menuBarHandler->setOwnerObject(m_uiController.data());
        m_menuBarHandler->initialise();
    }
    setContextProperty(QStringLiteral("menuBarHandler"), m_menuBarHandler.data());
    if (windowType == MenuBarWindowType::EGlobalCommunicationsWindow)
        wireMeetingMenu();
}

void CommunicationsWindow::wireMeetingMenu()
{
    MenuBarHandler *menus = m_menuBarHandler.data();
    const auto entry = [menus](int id) { return menus ? qobject_cast<MenuBarItem *>(menus->getMenuItem(id)) : nullptr; };
    // The window answers them while it shows the session: the session's
    // menu bar may outlive it.
    if (MenuBarItem *show = entry(MenuBarActionId::EShowVideoPreview))
        CHECKED_CONNECT(show, &MenuBarItem::triggered, this, [this] {
            if (m_sessionUiData)
                m_sessionUiData->setPreviewing(true);
        });
    if (MenuBarItem *hide = entry(MenuBarActionId::EHideVideoPreview))
        CHECKED_CONNECT(hide, &MenuBarItem::triggered, this, [this] {
            if (m_sessionUiData)
                m_sessionUiData->setPreviewing(false);
        });
    // Each shows by the preview's state: Show while there is no preview,
    // Hide while there is one.
    const QPointer<MenuBarItem> show = entry(MenuBarActionId::EShowVideoPreview);
    const QPointer<MenuBarItem> hide = entry(MenuBarActionId::EHideVideoPreview);
    const auto followPreview = [this, show, hide](bool previewing) {
        if (show)
            show->stateBinder()->setSecondKindVote(!previewing, this);
        if (hide)
            hide->stateBinder()->setSecondKindVote(previewing, this);
    };
    if (m_sessionUiData) {
        followPreview(m_sessionUiData->previewing());
        CHECKED_CONNECT(m_sessionUiData.data(), &CommsSessionUiData::previewingChanged, this, followPreview);
    }
    // Full screen: each entry shows by the window's state, and the window
    // changes its state itself (a request does not take effect at once).
    const QPointer<MenuBarItem> enter = entry(MenuBarActionId::EEnterFullScreen);
    const QPointer<MenuBarItem> exit = entry(MenuBarActionId::EExitFullScreen);
    if (enter)
        CHECKED_CONNECT(enter.data(), &MenuBarItem::triggered, this, [this] { setFullscreen(true); });
    if (exit)
        CHECKED_CONNECT(exit.data(), &MenuBarItem::triggered, this, [this] { setFullscreen(false); });
    const auto followFullScreen = [this, enter, exit](bool fullScreen) {
        if (enter)
            enter->stateBinder()->setSecondKindVote(!fullScreen, this);
        if (exit)
            exit->stateBinder()->setSecondKindVote(fullScreen, this);
    };
    followFullScreen(isFullscreen());
    CHECKED_CONNECT(this, &QmlWindow::isFullscreenChanged, this, followFullScreen);
    wireAudioCallToggle(entry(MenuBarActionId::EToggleAudioCall));
    // Ending the meeting leaves it as the page's own control does.
    if (MenuBarItem *end = entry(MenuBarActionId::EEndMeeting))
        CHECKED_CONNECT(end, &MenuBarItem::triggered, this, [this] { leave(); });
}

void CommunicationsWindow::wireAudioCallToggle(MenuBarItem *toggle)
{
    CommunicationSession *session = m_sessionUiData ? m_sessionUiData->session() : nullptr;
    CoreSessionContext *context = CoreSessionContext::of(session);
    if (!toggle || !context)
        return;
    // The meeting's audio call: ended while it runs, else placed through the
    // session's call command. The entry is enabled while either can be done.
    const QPointer<CommunicationSession> guarded(session);
    const QPointer<CoreSessionContext> guardedContext(context);
    const auto liveCall = [guarded]() -> Call * {
        Call *call = guarded ? guarded->call() : nullptr;
        return call && call->state() != Call::Ended ? call : nullptr;
    };
    const auto callCommand = [guardedContext]() -> CoreSessionCommand * {
        return guardedContext ? guardedContext->command(CoreAction::Call) : nullptr;
    };
    const QPointer<MenuBarItem> item(toggle);
    const auto update = [this, item, liveCall, callCommand] {
        CoreSessionCommand *command = callCommand();
        if (item)
            item->stateBinder()->setFirstKindVote(liveCall() || (command && command->isAvailable()), this);
    };
    update();
    CHECKED_CONNECT(session, &CommunicationSession::callChanged, this, update);
    CHECKED_CONNECT(session, &CommunicationSession::callStateChanged, this, update);
    // The call commands are made anew for each call.
    const auto watched = std::make_shared<QMetaObject::Connection>();
    const auto followCommands = [this, callCommand, update, watched] {
        disconnect(*watched);
        if (CoreSessionCommand *command = callCommand())
            *watched = connect(command, &CoreSessionCommand::availabilityChanged, this, update);
        update();
    };
    followCommands();
    CHECKED_CONNECT(context, &CoreSessionContext::commandsChanged, this, followCommands);
    CHECKED_CONNECT(toggle, &MenuBarItem::triggered, this, [liveCall, callCommand] {
        if (Call *call = liveCall()) {
            call->hangUp();
            return;
        }
        CoreSessionCommand *command = callCommand();
        if (command && command->isAvailable())
            command->run();
    });
}

CommunicationsWindow::~CommunicationsWindow()
{
    // A page still being made is finished while all it reads exists.
    abandonPage();
    // The normal geometry is what the next window comes back to.
    if (isFullscreen() || isMaximized() || (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        showNormal();
    {
        CoreSettingsBatch batch;
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        scope.write(scope.makeKey(SettingX), x());
        scope.write(scope.makeKey(SettingY), y());
        scope.write(scope.makeKey(SettingWidth), width());
        scope.write(scope.makeKey(SettingHeight), height());
    }
    if (m_sessionUiData && !m_sessionGone)
        m_sessionUiData->refreshFromServicesHub();
    if (m_sessionUiData)
        m_sessionUiData->menuActions()->removeAction23();
    // The window base announces aboutToBeDestroyed itself.
    emit windowShownChanged(false, this);
}

void CommunicationsWindow::connectSession(CommsSessionUiData *sessionUiData)
{
    CHECKED_CONNECT(sessionUiData, &QObject::destroyed, this, &CommunicationsWindow::onCoreSessionDestroyed);
    CommunicationSession *session = sessionUiData->session();
    if (session) {
        CHECKED_CONNECT(sessionUiData, &CommsSessionUiData::sessionStateChanged, this,
                        &CommunicationsWindow::sessionStateChanged);
        CHECKED_CONNECT(session, &QObject::destroyed, this, &CommunicationsWindow::onCoreSessionDestroyed);
        CHECKED_CONNECT(session, &CommunicationSession::activationRequested, this,
                        [this](int first, int second, int third, bool flag, bool) {
                            onSessionActivation(first, second, third, flag);
                        });
        CHECKED_CONNECT(session, &CommunicationSession::bringToFrontRequested, this,
                        &CommunicationsWindow::bringToFront);
        CHECKED_CONNECT(session, &CommunicationSession::maximizeRequested, this,
                        &CommunicationsWindow::requestMaximizeOnActivation);
        // The share may come and go while the window lives.
        followShare(session->share());
        CHECKED_CONNECT(session, &CommunicationSession::shareChanged, this,
                        [this, session] { followShare(session->share()); });
    } else {
        m_sessionGone = true;
    }
    CHECKED_CONNECT(sessionUiData, &CommsSessionUiData::attentionRequested, this,
                    &CommunicationsWindow::requestAttention);
    // Without a main window the session's own window alerts; an inactive
    // window also docks until the manager undocks it.
    CHECKED_CONNECT(sessionUiData, &CommsSessionUiData::alertRequested, this, [this](bool alert) {
        if (!alert || isActive())
            return;
        requestAttention(TaskbarAttention);
        setDocked(true);
    });
    CHECKED_CONNECT(sessionUiData, &CommsSessionUiData::maximizeOnActivationChanged, this,
                    &CommunicationsWindow::updateMaximizeOnActivation);
    // The window stays above the others no longer than the session wants.
    CHECKED_CONNECT(sessionUiData, &CommsSessionUiData::keepOnTopChanged, this, [this](bool keepOnTop) {
        if (!keepOnTop)
            setAlwaysOnTop(false);
    });
    CHECKED_CONNECT(sessionUiData, &CommsSessionUiData::titleChanged, this,
                    [this] { setSessionTitle(currentTabTitle()); });
    // A session the manager made knows its session control already.
    if (!sessionUiData->sessionControl())
        sessionUiData->setSessionControl(sessionControl());
    ensureTextFieldActionsHandler(sessionUiData->textFieldActionsHandler());
    registerShortcuts();
    sessionUiData->setHostWindow(this, true);
    sessionUiData->menuActions()->attachToWindow(this);
}

void CommunicationsWindow::registerShortcuts()
{
    // The live-meeting debug window has two shortcuts; the thread opens with
    // a third.
    addComponent(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlAltShiftQuestion),
                 new CallbackObject(
                     [this] {
                         LOG(1) << "Live-meeting debug window asked for by its first shortcut";
                         emit showLMSessionDebugWindow();
                     },
                     this));
    addComponent(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlAltShiftEqual),
                 new CallbackObject(
                     [this] {
                         LOG(1) << "Live-meeting debug window asked for by its second shortcut";
                         emit showLMSessionDebugWindow();
                     },
                     this));
    addComponent(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlAltShiftAmpersand),
                 new CallbackObject([this] { emit openThread(); }, this));
    // In full screen the core shows the call itself full screen.
    addComponent(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlSpace),
                 new CallbackObject(
                     [this] {
                         CoreCallView *view = m_coreContext ? m_coreContext->callView() : nullptr;
                         if (isFullscreen() && view)
                             view->enterFullScreenCall();
                     },
                     this));
}

void CommunicationsWindow::followShare(ShareBase *share)
{
    disconnect(m_shareRaiseConnection);
    m_shareRaiseConnection = {};
    if (!share)
        return;
    m_shareRaiseConnection = connect(share, &ShareBase::raiseRequested, this, [this] {
        LOG(1) << "The session's share asks for its window";
        raise();
    });
    reportConnection(m_shareRaiseConnection, __FILE__, __LINE__, Q_FUNC_INFO);
}

QString CommunicationsWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/CommunicationsWindow/CommunicationsWindow.qml");
}

QSize CommunicationsWindow::defaultSize()
{
    return QSize(756, 598);
}

CommunicationSession *CommunicationsWindow::coreSession() const
{
    if (m_sessionGone || !m_sessionUiData)
        return nullptr;
    return m_sessionUiData->session();
}

CreationUiData *CommunicationsWindow::creationData() const
{
    return m_creationData.data();
}

QObject *CommunicationsWindow::coreSessionObject() const
{
    return coreSession();
}

QObject *CommunicationsWindow::tabbedCommunicationsModelObject() const
{
    return m_tabbedCommunicationsModel.data();
}

int CommunicationsWindow::sessionState() const
{
    const CommunicationSession *session = coreSession();
    return session ? session->state() : CommunicationSession::Ended;
}

QString CommunicationsWindow::sessionStateText() const
{
    // A creation window shows no state.
    return m_sessionUiData ? m_sessionUiData->sessionStateText() : QString();
}

QString CommunicationsWindow::productName() const
{
    return QCoreApplication::applicationName();
}

QObject *CommunicationsWindow::configXml() const
{
    return m_uiController ? m_uiController->configXmlObject() : nullptr;
}

bool CommunicationsWindow::canLeave() const
{
    return !m_leaveRequested && qobject_cast<MeetingAccount *>(m_coreContext.data()) && coreSession();
}

bool CommunicationsWindow::canEndSession() const
{
    return !qobject_cast<MeetingAccount *>(m_coreContext.data()) && coreSession()
        && m_sessionUiData->canEndSession();
}

bool CommunicationsWindow::canAnswer() const
{
    return coreSession() && m_sessionUiData->canAnswer();
}

bool CommunicationsWindow::canHold() const
{
    return coreSession() && m_sessionUiData->canHold();
}

bool CommunicationsWindow::isCallHeld() const
{
    return coreSession() && m_sessionUiData->isCallHeld();
}

CoreSessionControl *CommunicationsWindow::sessionControl() const
{
    return m_coreContext ? m_coreContext->sessionControl() : nullptr;
}

bool CommunicationsWindow::answerCall()
{
    if (!coreSession()) {
        LOG(3) << "No incoming call to answer";
        return false;
    }
    return m_sessionUiData->answerCall();
}

bool CommunicationsWindow::declineCall()
{
    if (!coreSession()) {
        LOG(3) << "No incoming call to decline";
        return false;
    }
    return m_sessionUiData->declineCall();
}

bool CommunicationsWindow::setCallHeld(bool held)
{
    if (!coreSession()) {
        LOG(3) << "No call to hold or resume";
        return false;
    }
    return m_sessionUiData->setCallHeld(held);
}

bool CommunicationsWindow::leave()
{
    if (!canLeave()) {
        LOG(3) << "Nothing to leave";
        return false;
    }
    CommsSessionUiData *uiData = m_sessionUiData.data();
    if (uiData && !uiData->canLeaveWithoutAsking()) {
        // The guest is asked first (a second request brings the open
        // question forward); the answer ends the client, and the meeting
        // with it.
        LOG(2) << "The guest's leaving asks first";
        uiData->quit();
        return true;
    }
    auto *meeting = qobject_cast<MeetingAccount *>(m_coreContext.data());
    LOG(2) << "The guest leaves the meeting";
    // Reason 0: the guest's own choice. The functor goes with the account.
    if (!QMetaObject::invokeMethod(meeting, [meeting] { meeting->leave(0); }, Qt::QueuedConnection)) {
        LOG(4) << "The request to leave the meeting was refused";
        return false;
    }
    m_leaveRequested = true;
    emit sessionStateChanged();
    return true;
}

bool CommunicationsWindow::endSession()
{
    if (!canEndSession()) {
        LOG(3) << "Nothing to end";
        return false;
    }
    return m_sessionUiData->endSession();
}

QObject *CommunicationsWindow::callAction(int id) const
{
    if (!m_sessionUiData || !coreSession())
        return nullptr;
    return m_sessionUiData->menuActions()->action(id);
}

QString CommunicationsWindow::defaultTitle() const
{
    if (auto *meeting = qobject_cast<MeetingAccount *>(m_coreContext.data())) {
        const QString name = meeting->session() ? meeting->session()->name() : QString();
        return name.trimmed().isEmpty() ? tr("Meeting") : name;
    }
    const CommunicationSession *session = coreSession();
    return session ? tr("Communication %1").arg(session->sessionId()) : tr("Communication");
}

QString CommunicationsWindow::currentTabTitle() const
{
    if (m_isCreationWindow)
        return m_creationData ? m_creationData->modeName() : QString();
    // A meeting is named by the meeting; a session whose tab has no title
    // yet by its number.
    if (!qobject_cast<MeetingAccount *>(m_coreContext.data()) && m_sessionUiData
        && !m_sessionUiData->title().isEmpty())
        return m_sessionUiData->title();
    return defaultTitle();
}

void CommunicationsWindow::setSessionTitle(const QString &title)
{
    if (m_attentionPending) {
        m_heldTitle = title;
        return;
    }
    setTitle(title);
    m_heldTitle.clear();
}

QString CommunicationsWindow::windowTitleText() const
{
    if (m_attentionPending && !m_heldTitle.isEmpty())
        return m_heldTitle;
    return title();
}

void CommunicationsWindow::setDarkModeEnabled(bool enabled)
{
    if (enabled == m_isDarkModeEnabled)
        return;
    m_isDarkModeEnabled = enabled;
    emit isDarkModeEnabledChanged(enabled);
}

void CommunicationsWindow::setAttentionPending(bool pending)
{
    m_attentionPending = pending;
    if (!pending && !m_heldTitle.isEmpty())
        setSessionTitle(m_heldTitle);
}

void CommunicationsWindow::requestAttention(int flags)
{
    if (isActive())
        return;
    m_pendingAttentionFlags |= flags;
    m_attentionPending = true;
}

void CommunicationsWindow::updateMaximizeOnActivation(bool maximize)
{
    if (!maximize)
        m_pendingAttentionFlags &= ~MaximizeOnActivation;
}

void CommunicationsWindow::requestMaximizeOnActivation()
{
    if (!isActive())
        requestAttention(MaximizeOnActivation);
}

void CommunicationsWindow::clearAttention()
{
    setAttentionPending(false);
    if (m_pendingAttentionFlags & MaximizeOnActivation)
        showMaximized();
    m_pendingAttentionFlags = 0;
}

void CommunicationsWindow::onSessionActivation(int first, int second, int third, bool flag)
{
    Q_UNUSED(first)
    // The core's counters compare unsigned.
    if (third != 0 && !isActive() && !flag && static_cast<unsigned>(third) >= static_cast<unsigned>(second)) {
        raise();
        requestActivate();
    }
}

void CommunicationsWindow::bringToFront()
{
    LOG(0) << "The session brings its window to the front";
    bringWindowToFront(this);
}

QString CommunicationsWindow::stateText() const
{
    const CommunicationSession *session = coreSession();
    if (!session)
        return QString();
    const QString base = tr("Communication window");
    QString text = base;
    const int flags = session->stateFlags();
    const Call *call = session->call();
    const bool callRings = call && call->state() == Call::Ringing;
    if (flags & CommunicationSession::VideoFlag)
        text += tr(", video");
    if (flags & CommunicationSession::SharingFlag)
        text += tr(", sharing");
    if (flags & CommunicationSession::RecordingFlag)
        text += tr(", recording");
    if ((flags & CommunicationSession::HoldFlag) && !callRings)
        text += tr(", on hold");
    if (callRings)
        text += tr(", incoming call");
    const int cardState = m_sessionUiData ? m_sessionUiData->contactCardUiState() : 0;
    if (cardState != ContactCardModes::None && text.contains(base)) {
        if (cardState == ContactCardModes::AddMode || cardState == ContactCardModes::EditMode)
            text += tr(", editing a contact card");
        else
            text += tr(", showing a contact card");
    }
    return text;
}

bool CommunicationsWindow::loadPage()
{
    LOG(2) << "Loading the communications window's page";
    ensureMenuBar();
    if (!QmlWindow::loadPage(pageUrl()))
        return false;
    LOG(2) << "Communications window's page loaded";
    placeWindow();
    return true;
}

bool CommunicationsWindow::loadPageAsynchronously()
{
    LOG(2) << "Loading the communications window's page between turns";
    if (!QmlWindow::loadPageAsynchronously(pageUrl()))
        return false;
    // Placed as a synchronous load places it: after the page, before
    // anything else that waits for the page (the window shown beside the
    // others of its kind).
    whenPageReady(this, [this] {
        // The menu bar and its shortcuts come with the page, before the
        // window shows.
        ensureMenuBar();
        if (!rootObject())
            return;
        LOG(2) << "Communications window's page loaded";
        placeWindow();
    });
    return true;
}

void CommunicationsWindow::placeWindow()
{
    if (CommsCore::isGlobalMode()) {
        restoreWindowGeometry(this, storedCommsWindowGeometry());
    } else {
        placeWindowOnScreen(this);
    }
}

void CommunicationsWindow::setDocked(bool docked)
{
    if (docked == m_docked)
        return;
    m_docked = docked;
    if (!docked)
        placeWindow();
}

void CommunicationsWindow::showWindow()
{
    if (position() == QPoint(0, 0) && !CommsCore::isGlobalMode())
        placeWindowOnScreen(this);
    show();
}

void CommunicationsWindow::onCoreSessionDestroyed()
{
    if (m_sessionGone)
        return;
    m_sessionGone = true;
    emit coreSessionChanged();
    emit sessionStateChanged();
}

bool CommunicationsWindow::canClose()
{
    // A tab dragged back into the main window takes its session along: no
    // question.
    if (m_tabbedCommunicationsModel) {
        QObject *dragged = m_tabbedCommunicationsModel->draggedTabData();
        if (dragged && (dragged == m_sessionUiData.data() || dragged == m_creationData.data()))
            return true;
    }
    // The meeting's guest leaves with the page's own control; the window
    // closes as before, and the host lets go of it.
    if (qobject_cast<MeetingAccount *>(m_coreContext.data()))
        return true;
    if (m_sessionUiData)
        return m_sessionUiData->closeUi();
    if (m_creationData)
        return m_creationData->closeIfDone();
    return true;
}

bool CommunicationsWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        m_hasFocus = true;
        clearAttention();
        break;
    case QEvent::FocusOut:
        m_hasFocus = false;
        break;
    case QEvent::WindowActivate:
        clearAttention();
        break;
    case QEvent::LanguageChange:
        // A session titled by its title source rebuilds the title in the
        // new language; a meeting's window is titled by the meeting.
        if (m_sessionUiData && !m_sessionUiData->title().isEmpty())
            m_sessionUiData->updateTitle();
        setSessionTitle(currentTabTitle());
        emit sessionStateChanged();
        break;
    case QEvent::ActivationChange:
        if (!isActive() && m_sessionUiData)
            m_sessionUiData->hideParticipantMouseOver();
        break;
    default:
        break;
    }
    return QmlWindow::event(event);
}

void CommunicationsWindow::showEvent(QShowEvent *event)
{
    QmlWindow::showEvent(event);
    emit windowShownChanged(true, this);
}

void CommunicationsWindow::hideEvent(QHideEvent *event)
{
    QmlWindow::hideEvent(event);
    emit windowShownChanged(false, this);
}
