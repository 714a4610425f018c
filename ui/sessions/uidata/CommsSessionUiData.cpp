/*
 * Holds the state behind one session's page and turns the page's requests into calls on the
 * session, its call, its share and the helper windows. The constructor wires the signals; changes
 * of session and call end in sessionStateChanged, after which the page reads the new values
 * through the getters. Session, account and window host can be missing, so methods test them
 * before use. Leaving runs through canLeaveWithoutAsking and then either closes or opens one leave
 * box, whose user data remembers whether the client ends too. Share, smiley and debug windows are
 * made on demand and kept for reuse while they live.
 */
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include "commscore/CommsCore.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreContactService.h"
#include "commscore/services/CoreService.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/media/CoreDeviceWatcher.h"
#include "commscore/services/web/CoreWebPopSource.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/ShareBase.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/CoreSettingValue.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/actions/WebPopAction.h"
#include "models/chat/ChatMessageModel.h"
#include "menus/model/ActionRegistry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSectionType.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/sessions/spelling/SpellCheckHighlighter.h"
#include "ui/sessions/text/TextItemActionAdapter.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/text/TextSelectionHelper.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/manager/ShareControlPanelWindow.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/windows/CallDebugWindow.h"
#include "ui/windows/LiveMeetingSessionWindow.h"
#include "ui/windows/ShareSelectorWindow.h"
#include "ui/windows/SmileySelectorWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// Account setting: ask before closing a session with a call or share.
constexpr int askBeforeLeavingSetting = 38;
// Account setting: the self-view location, as "x,y".
constexpr int selfviewLocationSetting = 85;
// Global setting: the right pane's width.
constexpr int rightPaneWidthSetting = 11;
// Global setting: the hub (and with it the session's UI) shown.
constexpr int hubShownSetting = 78;
// Client configuration: the hub of sessions on, and the address of the
// session's web-pop page.
constexpr int sessionHubConfiguration = 466;
// The address is read even with the hub switched off, because the page loader is made in either
// case.
constexpr int sessionHubAddressConfiguration = 468;

} // namespace

// For a session without window host, account or invitation menu. The getters that go through the
// host then return null, no hub page is loaded, and the self-view location is not kept.
CommsSessionUiData::CommsSessionUiData(CommunicationSession *session, QObject *parent)
    : CommsSessionUiData(session, nullptr, nullptr, nullptr, parent)
{
}

// The title source comes from the host first, because updateTitle further down needs it. Signals
// are connected before the first title, the stored visibility and the info pane are worked out,
// and the chat is set up last. Where a signal reports only changes, the matching method is also
// called once by hand to take in what exists already.
CommsSessionUiData::CommsSessionUiData(CommunicationSession *session, CommsWindowHost *uiController,
                                       CoreAccount *coreContext, QObject *invitationMenuModel, QObject *parent)
    : TabData(parent)
    , m_session(session)
    , m_coreContext(coreContext)
    , m_invitationMenuModel(invitationMenuModel)
    , m_uiController(uiController)
{
    if (uiController) {
        m_titleSource = uiController->commsSessionUiHelper();
        m_commsSessionUiHelper = m_titleSource;
        m_configXml = uiController->configXmlObject();
    }
    // Helpers the page's text fields use.
    m_textSelectionHelper = new TextSelectionHelper(this);
    m_textFieldActions = new TextFieldActionsHandler(this);
    m_spellCheckerHighlighter = new SpellCheckHighlighter(coreContext, this);
    // The core's actions on the session, on its call menu and on an
    // attended-transfer target.
    createSessionActionsProvider();
    createCallMenuActionsProvider();
    createAttendedCallActions();
    createParticipantModels();
    createContactCardData();
    // The session's call-menu actions and its window's menus.
    createMenus();
    // The session's share may come and go while the session lives.
    if (session) {
        CHECKED_CONNECT(session, &CommunicationSession::shareChanged, this, &CommsSessionUiData::bindShareSignals);
        // The chat says once that the other side may not see its messages.
        CHECKED_CONNECT(session, &CommunicationSession::chatNoticeRaised, this,
                        &CommsSessionUiData::onSessionNoticeOnce);
    }
    // The connection to shareChanged reports later shares only; this call takes the one the
    // session may already have.
    bindShareSignals();
    bindSessionSignals();
    // Queued: the asking page or record returns before the tab changes.
    CHECKED_CONNECT(this, &CommsSessionUiData::closeRequested, this, [this] { closeUi(); }, Qt::QueuedConnection);
    connectSessionState();

    // The kept self-view location follows writes from any session.
    if (const QObject *context = userSettings()) {
        m_selfviewLocationSetting = new CoreSettingValue(
            UserSettingKey(selfviewLocationSetting), QString(), context, this);
        CHECKED_CONNECT(m_selfviewLocationSetting, &CoreSettingValue::valueChanged, this,
                        &CommsSessionUiData::selfviewPipLocationChanged);
    } else {
        LOG(4) << "No account: the self-view location is not kept";
    }
    // The user's own extension is read from the directory's own contact; without a directory or
    // such a contact the member is left as it was.
    if (const AccountContext *directory = coreContext ? coreContext->contextHandle() : nullptr) {
        if (const Contact *own = directory->ownContact())
            m_myExtension = own->value(ContactProperties::Extension).toString();
    }
    createHubUrlLoader();

    // Group content takes its title from the title source; any other session, and a missing one,
    // goes through bindContact.
    if (session && (session->contentFlags() & CommunicationSession::GroupContent))
        updateTitle();
    else
        bindContact();
    bindAccount();
    bindSessionRequests();

    applyStoredUiVisible();
    chooseFirstInfoPane();

    const CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const QVariant width = global.read(global.makeKey(rightPaneWidthSetting), defaultRightPaneWidth);
    bool isInt = false;
    const int storedWidth = width.toInt(&isInt);
    // Both limits belong to the range. A kept value that is no number or lies outside is not moved
    // to the nearest limit: the default replaces it.
    if (isInt && storedWidth >= minimumRightPaneWidth && storedWidth <= maximumRightPaneWidth) {
        m_rightPaneWidth = storedWidth;
    } else {
        LOG(3) << "The kept right-pane width is out of range; the default applies";
        m_rightPaneWidth = defaultRightPaneWidth;
    }
    setUpChat();
}

// Takes down what no parent takes along: the message boxes, the attended-transfer provider and its
// contact, and the top-level windows. Objects made with this one as their parent follow in the
// QObject destructor.
CommsSessionUiData::~CommsSessionUiData()
{
    LOG_SCOPE();
    if (m_endQuestion)
        m_endQuestion->deleteLater();
    // A question about clearing this session's history has nothing left to
    // ask about.
    if (m_clearHistoryBox)
        m_clearHistoryBox->deleteLater();
    // A notice box that was never shown has nobody to tell.
    if (m_noticeBox && !m_noticeBox->isVisible())
        m_noticeBox->deleteLater();
    // The attended-transfer target was made for this session alone.
    delete m_attendedCallActionsProvider;
    m_attendedCallActionsProvider = nullptr;
    if (CoreService *service = m_coreContext ? m_coreContext->coreService() : nullptr) {
        if (CoreContactService *contacts = service->contacts())
            contacts->release(m_attendedCallContact.data());
    }
    // The windows have no parent: they go with the session's UI at the latest.
    if (m_shareControlPanel)
        disconnect(m_shareControlPanel, &QObject::destroyed, this, nullptr);
    // The panel's destroyed signal is cut first. Otherwise this delete would run
    // onShareControlPanelGone on an object that is half taken down, and that would stop the user's
    // running share. Windows that were not opened are null here, and deleting null does nothing.
    delete m_shareControlPanel.data();
    delete m_shareSelector.data();
    delete m_smileySelector.data();
    tearDownChat();
}

CommunicationSession *CommsSessionUiData::session() const
{
    return m_session.data();
}

QObject *CommsSessionUiData::textSelectionHelperObject() const
{
    return m_textSelectionHelper;
}

QObject *CommsSessionUiData::spellCheckerHighlighterObject() const
{
    return m_spellCheckerHighlighter;
}

// The leading :: in the call below picks the free function of the same name; without it the method
// would call itself. A handler of another type becomes null, is logged and is still passed on.
void CommsSessionUiData::attachTextFieldActions(QObject *root, QObject *handler)
{
    auto *actions = qobject_cast<TextFieldActionsHandler *>(handler);
    if (!actions)
        LOG(3) << "Text items attached without the window's text actions";
    ::attachTextFieldActions(root, actions);
}

// Puts the suggestions first and the text actions after them. Two suggestions give two entries, a
// separator and then the actions; without suggestions there is no separator and the menu starts
// with the actions.
void CommsSessionUiData::openTextMenu(const QStringList &suggestions, QObject *handler, const QPoint &position)
{
    // Tested before the menu is made, since without a receiver nobody would take it over.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CommsSessionUiData::openContextMenu))) {
        LOG(3) << "A text menu with no window to show it";
        return;
    }
    auto *menu = new QMenu();
    for (const QString &suggestion : suggestions) {
        QAction *action = menu->addAction(suggestion);
        // The suggestion is captured by value: the lambda runs after this method has returned and
        // its loop variable is gone.
        CHECKED_CONNECT(action, &QAction::triggered, this,
                        [this, suggestion] { emit textMenuSuggestionChosen(suggestion); });
    }
    if (!suggestions.isEmpty())
        menu->addSeparator();
    if (auto *actions = qobject_cast<TextFieldActionsHandler *>(handler))
        menu->addActions(actions->buildActions(menu, false));
    emit openContextMenu(menu, position, true, nullptr);
}

// Asks the host anew and does not return m_commsSessionUiHelper, which setCommsSessionUiHelper can
// set to another helper.
QObject *CommsSessionUiData::commsSessionUiHelperObject() const
{
    return m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
}

QObject *CommsSessionUiData::configXmlObject() const
{
    return m_configXml.data();
}

QObject *CommsSessionUiData::profilePictureHelperObject() const
{
    return m_uiController ? m_uiController->profilePictureHelperObject() : nullptr;
}

QObject *CommsSessionUiData::mediaAudioHelperObject() const
{
    return m_uiController ? m_uiController->mediaAudioHelperObject() : nullptr;
}

QObject *CommsSessionUiData::deviceWatcherObject() const
{
    if (!m_uiController) {
        LOG(4) << "No UI controller: the session has no device watcher";
        return nullptr;
    }
    return m_uiController->deviceWatcher();
}

// An invalid choice, one that does not convert to a number and a number outside the known methods
// all give an empty text, so the page can treat empty as nothing to show.
QString CommsSessionUiData::myroomMeetingMethod() const
{
    if (!m_meetingMethodChoice.isValid())
        return QString();
    bool isInt = false;
    const int choice = m_meetingMethodChoice.toInt(&isInt);
    if (!isInt)
        return QString();
    switch (choice) {
    case MeetingByComputer:
        return tr("Join with this computer's audio");
    case MeetingCallMe:
        return tr("Have the meeting call you");
    case MeetingDialIn:
        return tr("Dial in by phone");
    case MeetingWithoutAudio:
        return tr("Join without audio");
    case MeetingByRoomSystem:
        return tr("Join from a room system");
    default:
        return QString();
    }
}

void CommsSessionUiData::setMeetingMethodChoice(const QVariant &choice)
{
    // Validity is compared beside the value, so that a step between no choice at all and a set one
    // is reported even if the two variants compare equal.
    if (choice == m_meetingMethodChoice && choice.isValid() == m_meetingMethodChoice.isValid())
        return;
    m_meetingMethodChoice = choice;
    emit myroomMeetingMethodChanged();
}

// Receives choiceMade of the participants source, which setParticipantsSource connects only when
// the user controls the participants. The number becomes a valid variant, so clearing the choice
// has to go through setMeetingMethodChoice.
void CommsSessionUiData::setTextChoice(int choice)
{
    setMeetingMethodChoice(choice);
}

void CommsSessionUiData::openDialInSettings()
{
    emit openPreferences(SettingsPageType::Advanced, SettingsSectionType::Credentials,
                         SettingsItemTextId::MyRoomDialInNumber);
}

QObject *CommsSessionUiData::hubUrlLoaderObject() const
{
    return m_hubUrlLoader;
}

// Does two separate things: it makes and triggers the page loader whenever the account has a
// configuration, and it lets the kept setting steer the visibility of the session's UI only when
// the hub is switched on. Without a configuration m_hubUrlLoader stays unset, which showWebPop
// tests.
void CommsSessionUiData::createHubUrlLoader()
{
    CoreAccount *account = m_coreContext.data();
    const CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    if (!configuration)
        return;
    // Every session has its web-pop page loader: the caller's information
    // reaches it through the session's web pops and the call menu.
    m_hubAddressText = configuration->stringValue(sessionHubAddressConfiguration);
    m_hubUrlLoader =
        new WebPopAction(m_hubAddressText, true, account,
                         CoreWebPopSource::of(m_session.data()), this);
    m_hubUrlLoader->trigger();
    // Only with the sessions' hub switched on does the installation's choice
    // of showing the session's UI apply.
    if (!configuration->boolValue(sessionHubConfiguration))
        return;
    LOG(2) << "The session gets its hub page";
    const CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const bool hubShown = global.read(global.makeKey(hubShownSetting), true).toBool();
    m_hubShownSetting = new CoreSettingValue(GlobalSettingKey(hubShownSetting),
                                             hubShown, userSettings(), this);
    CoreSettingValue *setting = m_hubShownSetting;
    // The new value is read from the setting object itself, hence the captured pointer. The
    // setting is a child of this object, so the lambda does not outlive either of them.
    CHECKED_CONNECT(setting, &CoreSettingValue::valueChanged, this,
                    [this, setting] { setUiVisible(setting->value().toBool()); });
}

void CommsSessionUiData::showWebPop()
{
    if (!m_hubUrlLoader) {
        LOG(3) << "No web-pop page without an account";
        return;
    }
    LOG(1) << "The session shows its web-pop page";
    // A new trigger resolves the address again with the latest pop.
    m_hubUrlLoader->trigger();
    setHubVisible(true);
}

CoreAccount *CommsSessionUiData::coreContext() const
{
    return m_coreContext.data();
}

const QObject *CommsSessionUiData::userSettings() const
{
    return m_coreContext ? m_coreContext->userSettings() : nullptr;
}

// True means that the session may close at once. The first test that applies decides: the question
// switched off, no session, a group the user owns, and then any other session. The owner of a
// group without a call but with a live share, for example, is asked outside global mode and leaves
// at once within it.
bool CommsSessionUiData::canLeaveWithoutAsking() const
{
    const QObject *context = userSettings();
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, context);
    // A setting that was not written reads as true, so asking is the default.
    if (!scope.read(scope.makeKey(askBeforeLeavingSetting), true).toBool())
        return true;
    const CommunicationSession *session = m_session.data();
    if (!session)
        return true;
    if (session->isGroup() && leaveConfirmationNeeded()) {
        if (session->hasActiveCall())
            return false;
        // Reached only by the owner of a group without an active call, where the share alone
        // decides. Sessions outside this block are not asked about a share.
        return !isShareLive() || CommsCore::isGlobalMode();
    }
    // A call of kind 2 or 5 is left without a question.
    return !session->hasActiveCall() || callKindIsPending();
}

// The result also goes to showLeaveBox as asksAsOwner and picks the wording there, so a change
// here alters the texts as well as the decision.
bool CommsSessionUiData::leaveConfirmationNeeded() const
{
    const CommunicationSession *session = m_session.data();
    return session && session->isOwner() && (session->isGroup() || session->liveMeetingSession());
}

// A share counts as live unless it is missing, idle, in the finished state, or in StoppedState
// with isStopped() true. StoppedState alone is not enough: while isStopped() is false the share
// still counts, and closePanelOfEndedShare leaves its panel open.
bool CommsSessionUiData::isShareLive() const
{
    const ShareBase *share = sessionShare();
    if (!share)
        return false;
    const int state = share->state();
    constexpr int finishedState = 10;
    if (state == ShareBase::IdleState || state == finishedState)
        return false;
    return !(state == ShareBase::StoppedState && share->isStopped());
}

// True when there is a call and Call::isVideoType accepts its type; how far the call has got plays
// no part.
bool CommsSessionUiData::callKindIsPending() const
{
    const Call *call = m_session ? m_session->call() : nullptr;
    return call && Call::isVideoType(call->callType());
}

// True only when the core's action ran in global mode. Callers stop then, because the action has
// taken over the leaving; on false they go on with their own way of closing.
bool CommsSessionUiData::runCoreItemActionInGlobalMode()
{
    if (!CommsCore::isGlobalMode())
        return false;
    const bool ran = WindowServices::runCoreItemAction();
    LOG(2) << "Global mode: the core's item action" << (ran ? "takes over leaving" : "did not run");
    return ran;
}

// Several kinds of change are funnelled into sessionStateChanged, so the page can refresh its
// texts and its buttons on one signal. The recording state belongs to the call and not to the
// session, so followCallRecording moves that connection along with the call.
void CommsSessionUiData::connectSessionState()
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return;
    CHECKED_CONNECT(session, &CommunicationSession::stateChanged, this, &CommsSessionUiData::sessionStateChanged);
    // An outgoing call moves from dialling to ringing without the session's
    // state changing.
    CHECKED_CONNECT(session, &CommunicationSession::callStateChanged, this,
                    &CommsSessionUiData::sessionStateChanged);
    // The page has to look again when the session goes, since sessionState() answers Ended without
    // one.
    CHECKED_CONNECT(session, &QObject::destroyed, this, &CommsSessionUiData::sessionStateChanged);
    CHECKED_CONNECT(session, &CommunicationSession::callMutedChanged, this, &CommsSessionUiData::sessionStateChanged);
    CHECKED_CONNECT(session, &CommunicationSession::parkedChanged, this, &CommsSessionUiData::parkedSlotChanged);
    CHECKED_CONNECT(session, &CommunicationSession::callChanged, this, &CommsSessionUiData::followCallRecording);
    // Takes in a call the session already has; callChanged reports only later ones.
    followCallRecording();
}

// Moves the recording connection from the former call to the present one. The comparison at the
// start keeps a repeated callChanged for the same call from connecting a second time.
void CommsSessionUiData::followCallRecording()
{
    Call *call = m_session ? m_session->call() : nullptr;
    if (call == m_recordedCall)
        return;
    if (m_recordedCall)
        disconnect(m_recordedCall, &Call::recordingStateChanged, this, &CommsSessionUiData::sessionStateChanged);
    m_recordedCall = call;
    if (call)
        CHECKED_CONNECT(call, &Call::recordingStateChanged, this, &CommsSessionUiData::sessionStateChanged);
    emit sessionStateChanged();
}

// The control is not given to the constructor. Until it is set here, answerCall, declineCall and
// setCallHeld refuse.
void CommsSessionUiData::setSessionControl(CoreSessionControl *control)
{
    m_sessionControl = control;
}

CoreSessionControl *CommsSessionUiData::sessionControl() const
{
    return m_sessionControl.data();
}

QObject *CommsSessionUiData::coreSessionObject() const
{
    return m_session.data();
}

// A missing session counts as Ended. sessionStateText depends on this: its Idle and Ringing cases
// use m_session without a test of their own.
int CommsSessionUiData::sessionState() const
{
    return m_session ? m_session->state() : CommunicationSession::Ended;
}

// The session's state decides first, and the call is asked only where that state is too coarse:
// Idle needs the reason a call ended for, and Ringing covers incoming and outgoing calls alike.
QString CommsSessionUiData::sessionStateText() const
{
    switch (sessionState()) {
    case CommunicationSession::Idle: {
        // A call the far end refused says why until the user closes it.
        const Call *call = m_session->call();
        // Only a finished call is asked for its end reason; no call, or one that is not finished,
        // falls through to the general text.
        switch (call && call->isFinished() ? call->endReason() : Call::NoEndReason) {
        case Call::FarEndBusy:
            return tr("The other party is busy");
        case Call::FarEndDeclined:
            return tr("The other party declined the call");
        case Call::FarEndNoAnswer:
            return tr("The other party did not answer");
        default:
            return tr("No call in progress");
        }
    }
    case CommunicationSession::Ringing: {
        const Call *call = m_session->call();
        // Call::Ringing is a call coming in; Dialing, Proceeding and RemoteRinging belong to one
        // the user places. A session that rings without a call is treated as Idle here and reads
        // as connecting.
        switch (call ? call->state() : Call::Idle) {
        case Call::Ringing:
            return Call::isVideoType(call->callType()) ? tr("Incoming video call") : tr("Incoming call");
        case Call::Dialing:
        case Call::Proceeding:
            return tr("Calling…");
        case Call::RemoteRinging:
            return tr("Ringing…");
        default:
            return tr("Connecting…");
        }
    }
    case CommunicationSession::Connected:
        return tr("In a call");
    case CommunicationSession::Held:
        return tr("On hold");
    default:
        return tr("This communication has ended");
    }
}

// The two request flags bridge the time between the user's click and the session's actual end; a
// second click in between is refused.
bool CommsSessionUiData::canEndSession() const
{
    return !m_endRequested && !m_declineRequested && m_session;
}

// Session and call must both be ringing, because the session's Ringing state also covers calls the
// user places.
bool CommsSessionUiData::canAnswer() const
{
    // A session the far end ended keeps its call's last state until it goes.
    return !m_declineRequested && !m_endRequested && m_session
        && m_session->state() == CommunicationSession::Ringing && m_session->call()
        && m_session->call()->state() == Call::Ringing;
}

// Holding and resuming share this test, so a call already on hold passes as well. Both the session
// and its call have to be in a fitting state: a connected session whose call is still being set
// up, for example, cannot be held.
bool CommsSessionUiData::canHold() const
{
    const Call *call = m_session ? m_session->call() : nullptr;
    const bool running = m_session
        && (m_session->state() == CommunicationSession::Connected
            || m_session->state() == CommunicationSession::Held);
    return !m_endRequested && running && call && (call->state() == Call::Active || call->state() == Call::OnHold);
}

bool CommsSessionUiData::isCallHeld() const
{
    return m_session && m_session->call() && m_session->call()->state() == Call::OnHold;
}

bool CommsSessionUiData::isCallMuted() const
{
    return m_session && m_session->call() && m_session->call()->isMuted();
}

// Narrows the call's state to three values: Recording and RecordingPaused pass, and anything else,
// a missing call included, becomes NotRecording.
int CommsSessionUiData::callRecording() const
{
    const Call *call = m_session ? m_session->call() : nullptr;
    const int state = call ? call->recordingState() : Call::NotRecording;
    return state == Call::Recording || state == Call::RecordingPaused ? state : int(Call::NotRecording);
}

// canAnswer comes first in the condition because it also proves that m_session is there before its
// id is read.
bool CommsSessionUiData::answerCall()
{
    CoreSessionControl *control = m_sessionControl.data();
    if (!canAnswer() || !control || !control->answerCall(m_session->sessionId())) {
        LOG(3) << "No incoming call to answer";
        return false;
    }
    LOG(2) << "The user answers the call of session" << m_session->sessionId();
    return true;
}

bool CommsSessionUiData::declineCall()
{
    CoreSessionControl *control = m_sessionControl.data();
    if (!canAnswer() || !control) {
        LOG(3) << "No incoming call to decline";
        return false;
    }
    // The id is copied because the queued call runs later, when the session may be gone.
    const int sessionId = m_session->sessionId();
    LOG(2) << "The user declines the call of session" << sessionId;
    // Deferred: the session's end takes its page down.
    QPointer<CoreSessionControl> guarded(control);
    // The control is also the context object: if it is destroyed before the queued call runs, Qt
    // drops the call.
    if (!QMetaObject::invokeMethod(
            control, [guarded, sessionId] { guarded->declineCall(sessionId); }, Qt::QueuedConnection)) {
        LOG(4) << "The request to decline the call was refused";
        return false;
    }
    // Set only once the request is queued, so that a refused one leaves the user free to try
    // again. From here on canAnswer and canEndSession answer false.
    m_declineRequested = true;
    emit sessionStateChanged();
    return true;
}

// True holds and false resumes. The answer says whether the control took the request, and a
// refusal by canHold, a missing control and a refusal by the control all end in the same false.
bool CommsSessionUiData::setCallHeld(bool held)
{
    CoreSessionControl *control = m_sessionControl.data();
    if (!canHold() || !control || !control->holdCall(m_session->sessionId(), held)) {
        LOG(3) << "The call cannot be" << (held ? "held" : "resumed") << "now";
        return false;
    }
    LOG(2) << "The user" << (held ? "holds" : "resumes") << "the call of session" << m_session->sessionId();
    return true;
}

bool CommsSessionUiData::endSession()
{
    if (!canEndSession()) {
        LOG(3) << "Nothing to end";
        return false;
    }
    LOG(2) << "The user ends session" << m_session->sessionId();
    // Set before close(), so that whatever close() sets off already finds canEndSession false. The
    // session's id is logged before that, and m_session is not touched after it.
    m_endRequested = true;
    m_session->close();
    emit sessionStateChanged();
    return true;
}

// Kinds 1 and 4 get the call icon and every other kind the camera; without a call the path is
// empty. The prefix comes from the icon loader, so the path fits the theme in use.
QString CommsSessionUiData::iconPath() const
{
    const Call *call = m_session ? m_session->call() : nullptr;
    if (!call)
        return QString();
    const int kind = call->callType();
    const bool audio = kind == 1 || kind == 4;
    return ThemedIconLoader::instance()->pathPrefix()
        + (audio ? QStringLiteral("call/call_normal.png") : QStringLiteral("call/camera_normal.png"));
}

QObject *CommsSessionUiData::callAction(int id) const
{
    return m_session ? m_menuActions->action(id) : nullptr;
}

// --- the call menu through the session helper ---------------------------------------

QObject *CommsSessionUiData::getCallMenuAction(int id) const
{
    // The helper given to setCommsSessionUiHelper goes first, and the title source stands in when
    // there is none. The constructor starts both with the same object. The sub-menu and icon
    // getters below choose in the same way.
    const CommsSessionUiHelper *helper = m_commsSessionUiHelper ? m_commsSessionUiHelper.data() : m_titleSource.data();
    return m_session && helper ? helper->callMenuAction(m_menuActions, id) : nullptr;
}

QList<QObject *> CommsSessionUiData::getCallSubMenu(int id) const
{
    const CommsSessionUiHelper *helper = m_commsSessionUiHelper ? m_commsSessionUiHelper.data() : m_titleSource.data();
    if (!m_session || !helper)
        return {};
    return helper->callSubMenu(m_menuActions, m_session.data(), id);
}

QString CommsSessionUiData::getCallActionIcon(int id) const
{
    const CommsSessionUiHelper *helper = m_commsSessionUiHelper ? m_commsSessionUiHelper.data() : m_titleSource.data();
    return m_session && helper ? helper->callActionIcon(m_menuActions, id) : QString();
}


// The title is worked out again at once, since it was taken from the former source.
void CommsSessionUiData::setTitleSource(CommsSessionUiHelper *helper)
{
    m_titleSource = helper;
    updateTitle();
}

void CommsSessionUiData::updateTitle()
{
    if (!m_session || !m_titleSource) {
        LOG(4) << "No session or title source; the session's title stays";
        return;
    }
    setTitle(m_titleSource->sessionTitle(m_session));
}

TextFieldActionsHandler *CommsSessionUiData::textFieldActionsHandler() const
{
    return m_textFieldActions;
}

void CommsSessionUiData::setMaximizeOnActivation(bool maximize)
{
    emit maximizeOnActivationChanged(maximize);
}

void CommsSessionUiData::hideParticipantMouseOver()
{
    emit participantMouseOverHidden();
}

// False means that the question is on screen and nothing has been closed. True means that the
// closing is under way or that there was nothing to close, not that it is finished: the tab or the
// session may go only on a later turn. The question comes first, then the user's part in a session
// that goes on, then global mode, and closing the session itself comes last.
bool CommsSessionUiData::closeUi()
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return true;
    if (!canLeaveWithoutAsking()) {
        LOG(2) << "Closing session" << session->sessionId() << "asks first";
        showLeaveBox(leaveConfirmationNeeded(), false);
        return false;
    }
    if (session->hasActivePart()) {
        // The session goes on without the user: only the user's part and
        // the tab go. The tab goes on the next turn, after the caller (often
        // a handler of this session's page) has returned.
        LOG(2) << "Closing session" << session->sessionId() << "leaves the user's part in it";
        session->leaveActivePart();
        if (ChatConversation *chat = session->chat())
            chat->leave();
        QTimer::singleShot(0, this, [this] { setType(NotShown); });
        return true;
    }
    if (runCoreItemActionInGlobalMode())
        return true;
    // Deferred: the caller is often a handler of this session's page.
    disconnect(session, nullptr, this, nullptr);
    // The session is the context object of the timer, so the call is dropped if the session goes
    // before the next turn.
    QTimer::singleShot(0, session, &CommunicationSession::close);
    return true;
}

// Ends the client and not just the session, but asks by the same test and with the same box as
// closeUi, with the quit flag set. The exit waits for the next turn so that the caller can return
// first.
void CommsSessionUiData::quit()
{
    if (canLeaveWithoutAsking()) {
        if (runCoreItemActionInGlobalMode())
            return;
        QTimer::singleShot(0, this, &CommsSessionUiData::triggerExit);
        return;
    }
    LOG(2) << "Leaving the meeting asks first";
    showLeaveBox(leaveConfirmationNeeded(), true);
}

// Activates the registry's exit action as if the user had chosen it, so whatever is connected to
// that action does the actual ending.
void CommsSessionUiData::triggerExit()
{
    ActionRegistry *registry = WindowServices::actionRegistry();
    QAction *exit = registry ? registry->action(ActionRegistry::ActionExit) : nullptr;
    if (!exit) {
        LOG(4) << "No exit action to end the client with";
        return;
    }
    exit->activate(QAction::Trigger);
}

// The first matching case gives the text: restricted session, call without a running audio
// connection, live share, owned group, and then the plain question. An owner of a group with an
// active audio call and a live share is thus asked about the share, not about the group.
QString CommsSessionUiData::leaveQuestionText(bool asksAsOwner) const
{
    const CommunicationSession *session = m_session.data();
    if (!session)
        return QString();
    if (session->isRestricted()) {
        // In global mode the owner of a restricted session gets the plain end-call question.
        // showLeaveBox excludes the same case from its restricted form, so text and title have to
        // change together.
        if (asksAsOwner && CommsCore::isGlobalMode())
            return type() == MainWindowTab ? tr("End the call and close this tab?")
                                           : tr("End the call and close this window?");
        if (asksAsOwner)
            return tr("Leave this restricted session? As its owner, you end it for everyone.");
        return tr("Leave this restricted session?");
    }
    if (!session->hasActiveCall() || callKindIsPending())
        return tr("The call is not connected yet. Leave anyway?");
    if (isShareLive())
        return tr("A share is running in this session. Stop it and leave?");
    if (session->isGroup() && asksAsOwner)
        return tr("You own this group conversation. Leave it? It goes on without you.");
    return type() == MainWindowTab ? tr("End the call and close this tab?")
                                   : tr("End the call and close this window?");
}

// Keeps at most one leave box. A second request raises the open box with its old text and renews
// only the quit flag: if closeUi opened the box and quit() comes before the answer, accepting it
// ends the client. A quit request followed by closeUi works the other way round and closes just
// the session.
void CommsSessionUiData::showLeaveBox(bool asksAsOwner, bool quitFlag)
{
    MessageBoxDialog *box = m_endQuestion.data();
    if (box) {
        box->show();
        box->raise();
        box->activateWindow();
    } else {
        LOG(2) << "Leaving the session asks first";
        const CommunicationSession *session = m_session.data();
        const bool restrictedForm = session && session->isRestricted() && !(asksAsOwner && CommsCore::isGlobalMode());
        const QString title = restrictedForm ? tr("Leave restricted session") : tr("End call");
        box = openMessageBoxWithCheckBox(title, leaveQuestionText(asksAsOwner), anyWindowOnTop(),
                                         QDialogButtonBox::Cancel, false, false);
        if (!box) {
            LOG(4) << "The leave question could not be made; the session stays";
            return;
        }
        m_endQuestion = box;
        // The accepting button names what is being left. The first match counts, so a live meeting
        // that is also a group reads as a meeting.
        QString acceptText;
        if (restrictedForm)
            acceptText = tr("Leave restricted session");
        else if (session && session->liveMeetingSession())
            acceptText = tr("Leave meeting");
        else if (session && session->isGroup())
            acceptText = tr("Leave conversation");
        else
            acceptText = tr("End call");
        box->addButton(acceptText, QDialogButtonBox::AcceptRole, true);
        // Only an accepted answer leaves; the box goes after either.
        CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool) {
            if (accepted)
                onLeaveBoxAccepted();
            else
                onLeaveBoxClosed();
        });
    }
    // The newest request decides whether the client ends.
    box->setUserData(quitFlag);
}

// Runs the leaving that closeUi or quit put off. It does not ask canLeaveWithoutAsking again,
// because the user has just answered.
void CommsSessionUiData::onLeaveBoxAccepted()
{
    LOG(2) << "The user leaves the session";
    MessageBoxDialog *box = m_endQuestion.data();
    // The flag is read before the box is released, since it is kept only there.
    const bool quitting = box && box->userData().toBool();
    if (box)
        box->deleteLater();
    // Cleared at once, because deleteLater leaves the box alive for a while and a new request
    // would otherwise raise a box that is about to go.
    m_endQuestion.clear();
    if (runCoreItemActionInGlobalMode())
        return;
    if (quitting) {
        QTimer::singleShot(0, this, &CommsSessionUiData::triggerExit);
        return;
    }
    CommunicationSession *session = m_session.data();
    if (!session)
        return;
    // The session goes on without the user here, so only the user's part, the chat and the tab go.
    // closeUi puts off the change of type for a page handler that has to return; this caller is
    // the box.
    if (session->hasActivePart()) {
        session->leaveActivePart();
        if (ChatConversation *chat = session->chat())
            chat->leave();
        setType(NotShown);
        return;
    }
    session->close();
}

// A refusal changes nothing in the session. The box goes, so the next request builds a new one
// with a text that fits the state by then.
void CommsSessionUiData::onLeaveBoxClosed()
{
    if (MessageBoxDialog *box = m_endQuestion.data())
        box->deleteLater();
    m_endQuestion.clear();
}

// Tells the leave box whether it has to stay on top itself, as it could otherwise open behind the
// windows it asks about. Global mode looks at this session's window alone; otherwise any
// communications window on top is enough.
bool CommsSessionUiData::anyWindowOnTop() const
{
    if (CommsCore::isGlobalMode()) {
        const QWindow *host = hostWindow();
        return host && (host->flags() & Qt::WindowStaysOnTopHint);
    }
    return m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
}

MessageBoxDialog *CommsSessionUiData::endQuestion() const
{
    return m_endQuestion.data();
}

// --- share windows and the smiley selector ----------------------------------

void CommsSessionUiData::setCommsSessionUiHelper(CommsSessionUiHelper *helper)
{
    m_commsSessionUiHelper = helper;
}

ShareControlPanelWindow *CommsSessionUiData::shareControlPanel() const
{
    return m_shareControlPanel.data();
}

ShareSelectorWindow *CommsSessionUiData::shareSelector() const
{
    return m_shareSelector.data();
}

SmileySelectorWindow *CommsSessionUiData::smileySelector() const
{
    return m_smileySelector.data();
}

ShareBase *CommsSessionUiData::sessionShare() const
{
    return m_session ? m_session->share() : nullptr;
}

// Runs once from the constructor and again on shareChanged. The comparison keeps the same share
// from being connected twice. The disconnect names no signal, so it also removes the connection
// that showShareControlPanel makes to the old share.
void CommsSessionUiData::bindShareSignals()
{
    ShareBase *share = sessionShare();
    if (share == m_boundShare)
        return;
    if (m_boundShare)
        disconnect(m_boundShare, nullptr, this, nullptr);
    // Noted before m_boundShare is overwritten. bindShare is called for a share that comes where
    // there was none, not for one that takes the place of another; after a time without a share,
    // the next one counts as new again.
    const bool replaced = m_boundShare != nullptr;
    m_boundShare = share;
    // The chat follows the session's share of the moment.
    if (m_chatStore)
        m_chatStore->attachShare(share);
    if (!m_currentSharerName.isEmpty()) {
        // Whoever shared before shares no more.
        m_currentSharerName.clear();
        emit currentSharerChanged(QString());
    }
    if (!share)
        return;
    CHECKED_CONNECT(share, &ShareBase::stateChanged, this, &CommsSessionUiData::onShareStateForPanel);
    CHECKED_CONNECT(share, &ShareBase::errorReported, this, &CommsSessionUiData::showErrorByCode);
    CHECKED_CONNECT(share, &ShareBase::timeLimitReached, this, &CommsSessionUiData::showTimeLimitError);
    CHECKED_CONNECT(share, &ShareBase::fixedErrorReported, this, &CommsSessionUiData::showFixedError);
    CHECKED_CONNECT(share, &ShareBase::currentSharerChanged, this, &CommsSessionUiData::onCurrentSharerChanged);
    CHECKED_CONNECT(share, &ShareBase::presentingEnded, this, [this] { emit keepOnTopChanged(false); });
    // The share may already be in a state that needs a window, and stateChanged reports only later
    // changes.
    onShareStateForPanel();
    // A share that comes to a shown session asks for the user's eyes.
    if (!replaced && m_session && m_session->share() == share)
        bindShare();
}

// Two states matter for the windows: the user's own running share brings up the control panel, and
// SelectionState removes the selector window. Any other state leaves both as they are.
void CommsSessionUiData::onShareStateForPanel()
{
    const ShareBase *share = sessionShare();
    if (!share)
        return;
    const int state = share->state();
    if (state == ShareBase::OwnShareRunningState)
        showShareControlPanel();
    else if (state == ShareBase::SelectionState)
        closeShareSelectorWindow();
}

// Makes the panel unless one is open. Its closing has a meaning: when the panel is destroyed,
// onShareControlPanelGone stops the user's share, so code that removes it for another reason has
// to cut that connection first, as closeShareControlPanel does.
void CommsSessionUiData::showShareControlPanel()
{
    if (m_shareControlPanel)
        return;
    CommsSessionUiHelper *helper = m_commsSessionUiHelper.data();
    auto *panel = new ShareControlPanelWindow(m_session.data(), helper, helper ? helper->coreContext() : nullptr);
    m_shareControlPanel = panel;
    // Queued, so that the panel's own handler returns before the selector is built and shown.
    CHECKED_CONNECT(panel, &ShareControlPanelWindow::showShareSelector, this,
                    &CommsSessionUiData::openShareTargetSelector, Qt::QueuedConnection);
    CHECKED_CONNECT(panel, &QObject::destroyed, this, &CommsSessionUiData::onShareControlPanelGone);
    // The panel goes with the user's share when it ends elsewhere; closed
    // this way it stops nothing.
    if (ShareBase *share = sessionShare()) {
        // Once, for the panel of a share that presents again.
        disconnect(share, &ShareBase::presentingEnded, this, &CommsSessionUiData::closePanelOfEndedShare);
        CHECKED_CONNECT(share, &ShareBase::presentingEnded, this, &CommsSessionUiData::closePanelOfEndedShare);
    }
    panel->show();
    QWindow *host = hostWindow();
    // The panel belongs on the screen that shows the session; without a host window the primary
    // screen serves.
    QScreen *screen = host ? host->screen() : QGuiApplication::primaryScreen();
    if (screen)
        panel->moveNextTo(screen->availableGeometry());
}

// Removes the panel without stopping the share: the disconnect keeps its destroyed signal from
// reaching onShareControlPanelGone.
void CommsSessionUiData::closeShareControlPanel()
{
    if (!m_shareControlPanel)
        return;
    disconnect(m_shareControlPanel, &QObject::destroyed, this, &CommsSessionUiData::onShareControlPanelGone);
    delete m_shareControlPanel.data();
}

void CommsSessionUiData::closePanelOfEndedShare()
{
    // A share paused on the far side keeps its panel.
    if (!isShareLive())
        closeShareControlPanel();
}

void CommsSessionUiData::onShareControlPanelGone()
{
    ShareBase *share = sessionShare();
    if (!share) {
        LOG(4) << "The share panel closed without a share to stop";
        return;
    }
    // Only the user's own running share is stopped. In any other state the closed panel leaves the
    // share alone.
    if (share->state() == ShareBase::OwnShareRunningState)
        share->start(false);
}

// The window and its connections are made once and reused while the selector lives, whereas the
// share's targets are prepared and refreshed on every opening. Choosing a target for a share that
// already runs puts the share into selection mode and adds the connection to
// onShareSelectorAccepted.
void CommsSessionUiData::openShareTargetSelector()
{
    LOG_SCOPE();
    ShareBase *share = sessionShare();
    if (!share) {
        LOG(4) << "No share to choose a target for";
        return;
    }
    share->prepareSelection();
    share->refreshTargets();
    QWindow *host = hostWindow();
    if (!m_shareSelector) {
        auto *selector = new ShareSelectorWindow(m_session.data(), host && (host->flags() & Qt::WindowStaysOnTopHint));
        // m_shareSelector is set only after the page has loaded, so a failed attempt leaves
        // nothing behind and the next request starts afresh.
        if (!selector->loadPage(ShareSelectorWindow::pageUrl(), false) || !selector->rootObject()) {
            LOG(4) << "The share selector's page could not be made";
            delete selector;
            return;
        }
        m_shareSelector = selector;
        CHECKED_CONNECT(selector, &ShareSelectorWindow::dismissed, this,
                        &CommsSessionUiData::closeShareTargetSelector);
        // Closed by its title bar: no longer open either.
        CHECKED_CONNECT(selector, &QObject::destroyed, this, &CommsSessionUiData::closeShareTargetSelector);
        CHECKED_CONNECT(selector, &ShareSelectorWindow::accepted, this,
                        &CommsSessionUiData::closeShareTargetSelector);
        // Queued, so that the other receivers of accepted, onShareSelectorAccepted among them, get
        // the choice before the window goes.
        CHECKED_CONNECT(selector, &ShareSelectorWindow::accepted, selector, &QObject::deleteLater,
                        Qt::QueuedConnection);
        CHECKED_CONNECT(selector, &ShareSelectorWindow::returnToPanel, selector, &QObject::deleteLater,
                        Qt::QueuedConnection);
        CHECKED_CONNECT(selector, &ShareSelectorWindow::returnToPanel, this,
                        &CommsSessionUiData::showShareControlPanel);
        // A selector that goes, or that the user leaves without a choice,
        // ends the selection; a selection the share ends takes the selector
        // along.
        const QPointer<ShareBase> selecting = share;
        // The share is watched because the selector may outlive it. The lambda serves both ways in
        // which a selection can end without the share's doing.
        const auto endSelection = [selecting] {
            if (selecting)
                selecting->endSelection();
        };
        // Accepting or returning to the panel deletes the selector, so this connection covers
        // those ways too. Dismissing does not delete it here, which is why dismissed has a
        // connection of its own.
        CHECKED_CONNECT(selector, &QObject::destroyed, share, endSelection);
        CHECKED_CONNECT(selector, &ShareSelectorWindow::dismissed, share, endSelection);
        CHECKED_CONNECT(share, &ShareBase::selectionEnded, selector, &QObject::deleteLater);
    }
    ShareSelectorWindow *selector = m_shareSelector.data();
    // Over the session's window, or over the main window without one.
    QWindow *anchor = host ? host : WindowServices::mainWindow();
    // A selector that is already visible keeps its place, so asking again does not move it away
    // from where the user put it.
    if (!selector->isVisible() && anchor) {
        // Centres the selector on the anchor: with the anchor's centre at (800, 500) and a
        // selector of 400 by 300, its corner lands at (600, 350).
        QPoint place = anchor->geometry().center() - QPoint(selector->width() / 2, selector->height() / 2);
        if (QScreen *screen = anchor->screen()) {
            selector->setScreen(screen);
            // A corner at exactly (0, 0) is taken for a missing position, and the selector is
            // centred on the screen instead.
            if (place.isNull())
                place = screen->geometry().center() - QPoint(selector->width() / 2, selector->height() / 2);
        }
        selector->setPosition(place);
    }
    // Also when a dismissed selector shows again.
    setShareDialogVisible(true);
    selector->show();
    if (share->state() == ShareBase::OwnShareRunningState) {
        // The running share takes the target the user picks next.
        share->enterSelectionMode();
        // Refused as a repeat once made: only a first refusal is a fault.
        if (connect(selector, &ShareSelectorWindow::accepted, this, &CommsSessionUiData::onShareSelectorAccepted,
                    Qt::UniqueConnection))
            m_selectorAcceptConnected = true;
        else if (!m_selectorAcceptConnected)
            LOG(4) << "The selector's choice does not reach the running share";
    }
}

// An empty id is passed over, so the last name stays until another sharer is reported or
// bindShareSignals clears it. The directory's display name is preferred, and the id itself serves
// as the name when the directory has none.
void CommsSessionUiData::onCurrentSharerChanged(QObject *sharer, const QString &id)
{
    Q_UNUSED(sharer)
    if (id.isEmpty())
        return;
    const CommunicationSession *session = m_session.data();
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    const Contact *contact = nullptr;
    if (directory) {
        // A restricted session names its people by their user id.
        contact = session && session->isRestricted() && !CommsCore::isGlobalMode()
            ? directory->findContactByField(ContactProperties::UserId, id)
            : directory->findContact(id);
    }
    const QString known = contact ? contact->displayName() : QString();
    // The log gets only the length of the id and whether it was found, neither the id nor the
    // name.
    LOG(1) << "The share shows the screen of someone with an id of" << id.size() << "characters"
           << (known.isEmpty() ? "the directory does not know" : "the directory knows");
    m_currentSharerName = OutsideText::name(known.isEmpty() ? id : known);
    emit currentSharerChanged(m_currentSharerName);
}

// Acts only while the share waits in TargetSwitchState. In any other state the accepted choice
// starts nothing from here.
void CommsSessionUiData::onShareSelectorAccepted()
{
    ShareBase *share = sessionShare();
    if (!share) {
        LOG(4) << "The selected target has no share to run in";
        return;
    }
    if (share->state() == ShareBase::TargetSwitchState)
        share->startSelectedTarget();
}

// Only marks the dialog as no longer shown and does not touch the window. It has to stay that way,
// because it also runs from the selector's destroyed signal.
void CommsSessionUiData::closeShareTargetSelector()
{
    setShareDialogVisible(false);
}

// The window's destroyed signal then does the rest: it marks the dialog as closed and ends the
// share's selection.
void CommsSessionUiData::closeShareSelectorWindow()
{
    if (m_shareSelector)
        m_shareSelector->deleteLater();
}

// One window serves whichever input asked last. While it is visible a new request is ignored, so
// the choice still goes to the input it was opened for; a hidden window is untied from its old
// anchor and tied to the new one.
void CommsSessionUiData::showSmileySelector(QObject *anchor)
{
    SmileySelectorWindow *window = m_smileySelector.data();
    if (window) {
        if (window->isVisible())
            return;
        // The window's own connections stay; only the last anchor's go.
        if (m_smileyAnchor)
            disconnect(window, nullptr, m_smileyAnchor.data(), nullptr);
    } else {
        window = new SmileySelectorWindow();
        m_smileySelector = window;
        if (!window->loadPage())
            LOG(4) << "The smiley selector opens without its page";
    }
    m_smileyAnchor = anchor;
    if (anchor) {
        // Connected by name because the anchor is known only as a QObject. A signal the anchor
        // lacks therefore shows up at run time, as a refused connection, and not when compiling.
        if (!connect(window, SIGNAL(smileySelected(QString)), anchor, SIGNAL(replaceSmiley(QString))))
            LOG(4) << "The smiley selector's choice has no receiver";
        if (!connect(window, SIGNAL(windowHidden()), anchor, SIGNAL(smileysHidden())))
            LOG(4) << "The smiley selector's hiding has no receiver";
        // The window's end counts as hiding, so an input does not go on believing that its smileys
        // are open.
        if (!connect(window, SIGNAL(destroyed()), anchor, SIGNAL(smileysHidden())))
            LOG(4) << "The smiley selector's end has no receiver";
    } else {
        LOG(4) << "The smiley selector opens without a chat input to fill";
    }
    window->showAtSize();
}

CallDebugWindow *CommsSessionUiData::callDebugWindow() const
{
    return m_callDebugWindow.data();
}

LiveMeetingSessionWindow *CommsSessionUiData::sessionDebugWindow() const
{
    return m_sessionDebugWindow.data();
}

// Does nothing without a call or for one that has ended. A window that is still there is shown
// again and not built anew.
void CommsSessionUiData::showCallDebugInfoWindow()
{
    LOG_SCOPE();
    Call *call = m_session ? m_session->call() : nullptr;
    if (!call || call->state() == Call::Ended)
        return;
    if (m_callDebugWindow) {
        m_callDebugWindow->show();
        return;
    }
    CallDebugWindow *window = createCallDebugWindow(CountedRef<Call>(call));
    // The window goes with the call or with this object, whichever ends first.
    CHECKED_CONNECT(call, &QObject::destroyed, window, &QObject::deleteLater);
    // The window is not made a child of this object in the code here, so this connection ties its
    // life to it.
    CHECKED_CONNECT(this, &QObject::destroyed, window, &QObject::deleteLater);
    m_callDebugWindow = window;
    window->loadPage();
}

// The meeting is handed over before connectSession, and only when the window is made; a later
// request just shows the window that exists.
void CommsSessionUiData::showLMSessionDebugWindow()
{
    LiveMeetingSession *meeting = m_session ? m_session->liveMeetingSession() : nullptr;
    if (!meeting) {
        LOG_CAT(4, "ui") << "No live meeting for the session debug window";
        return;
    }
    if (!m_sessionDebugWindow) {
        m_sessionDebugWindow = new LiveMeetingSessionWindow();
        m_sessionDebugWindow->setSession(meeting);
        m_sessionDebugWindow->connectSession();
    }
    m_sessionDebugWindow->show();
}

// One request can open both windows. The call's window also needs the session's UI to be shown,
// while the meeting's window does not.
void CommsSessionUiData::onDebugWindowRequested()
{
    if (m_session && m_session->call() && m_uiShown)
        showCallDebugInfoWindow();
    if (m_session && m_session->liveMeetingSession())
        showLMSessionDebugWindow();
}
