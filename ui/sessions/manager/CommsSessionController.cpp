/*
 * Connects the account's session events to what the user sees and hears: the ring and the
 * waiting-call sound, call notifications, questions about session requests, notices and the
 * caller's name. initialize() must run before sessions are followed, since it makes the sounds and
 * the actions that start and stop them. An incoming call passes from showCallNotification() to
 * startRinging(); once it is answered, onSessionEvent() brings its session forward and stops the
 * ring. Session requests share one question box: the request being asked about is the pending
 * item, later ones wait in a list, and the closing of the box starts the next. Caller names are
 * worked out in one chain that ends in setCallerText().
 */
#include "ui/sessions/manager/CommsSessionController.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreIdentityFormatter.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionEventPart.h"
#include "commscore/session/CoreSessionEvents.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/session/CoreSessionRequest.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/RegistryAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QHash>
#include <QTimer>

// Compared letter for letter with the configuration's value in callsQuiet(): this text and the
// next have the same effect there, so a value such as "DND" does not count as quiet.
const char CommsSessionController::QuietModeText[] = "dnd";
const char CommsSessionController::NoCallsModeText[] = "no-calls";
// Stands in a call's alert info, not in the account's configuration: it silences that one call,
// whatever the account's mode is.
const char CommsSessionController::NoRingMarker[] = "no-ring";
const char CommsSessionController::SecondSoundPath[] = ":/sounds/waiting.wav";

namespace {

// The error code of the provider that the user is told about; the others
// only go to the log.
constexpr int forbiddenErrorCode = 403;
// The identities that name nobody.
const char unavailableIdentity[] = "unavailable";
// callerDisplayText() compares both words without regard to case and only as the whole text, so
// "Anonymous" is replaced, while a longer name that merely contains the word stays.
const char anonymousIdentity[] = "anonymous";
// The title of the diagnostic text box; not translated, as the texts are not.
const char debugBoxTitle[] = "Debug message";
// The item states of a waiting call that rings, and the one of its end.
constexpr int waitingCallRings = 1;
// States 1 and 11 both start the second sound in onCallStateItem(), and state 5 stops it in
// onCallStateChanged(); other values leave the sound as it is.
constexpr int waitingCallRingsAgain = 11;
constexpr int waitingCallStopped = 5;

} // namespace

// Nothing is followed yet and there are no sounds: both come with initialize(). The manager is
// also the QObject parent and so deletes the controller with itself.
CommsSessionController::CommsSessionController(CommunicationsWindowManager *manager)
    : QObject(manager)
    , m_manager(manager)
{
    LOG(2) << "Session event controller created";
}

// Drops the open question while the object is still whole: the box is disconnected from the
// controller before it closes, so no answer or closing comes back during destruction. The sounds
// and actions are children and go with the QObject base.
CommsSessionController::~CommsSessionController()
{
    dropSessionRequests();
    LOG(2) << "Session event controller destroyed";
}

// Acts on the first report only, and the value of the state is merely logged: false starts the
// controller as true does.
void CommsSessionController::onStartupStateChanged(bool state)
{
    // Comes before the check for an earlier start, so that a further source that reports later is
    // let go as well.
    if (QObject *source = sender())
        disconnect(source, nullptr, this, SLOT(onStartupStateChanged(bool)));
    if (m_startedUp)
        return;
    m_startedUp = true;
    LOG(2) << "The core reports its start-up state" << state << ": the session controller starts";
    // The stored settings are readable now: a ring sound made before reads
    // the user's ring tone again (one that plays keeps its path until it
    // stops).
    if (m_ringSound && m_ringSound->isInactive())
        m_ringSound->reloadPath();
}

// May be called again. With the same account and sounds already made, only the window host and the
// tracker are replaced and a playing sound is left alone. With another account the old questions
// are dropped first, and then the sounds, actions and connections are made anew.
void CommsSessionController::initialize(CoreAccount *coreContext, CommsWindowHost *uiController,
                                        NotificationWindowTracker *tracker)
{
    m_uiController = uiController;
    m_tracker = tracker;
    if (m_coreContext == coreContext && m_ringSound)
        return;
    if (m_coreContext)
        disconnect(m_coreContext.data(), nullptr, this, nullptr);
    // Must come before the account is replaced: the waiting requests and the pending item belong
    // to the old account, and their sessions could not be looked up in the new account's registry.
    dropSessionRequests();
    m_coreContext = coreContext;
    // Made even without an account, then with no configuration, because callerDisplayText() uses
    // the formatter without checking that it exists.
    m_identityFormatter =
        std::make_unique<CoreIdentityFormatter>(coreContext ? coreContext->configuration() : nullptr);

    delete m_secondSound;
    delete m_ringSound;
    // Deleting an action also ends the connections made to it, such as those of followed sessions
    // to the stop action. Code that keeps an action for longer therefore holds it in a QPointer,
    // as the lambda in connectSession() does.
    for (RegistryAction *action : {m_startRing, m_stopRing, m_startSecondSound, m_stopSecondSound})
        delete action;
    m_secondSound = new CoreResourceHandle(coreContext, QString::fromLatin1(SecondSoundPath), this);
    m_ringSound = new CoreResourceHandleRingTone(coreContext, this);
    // The sounds are run by triggering actions rather than by direct calls: a session's signal can
    // be connected straight to the trigger, and restoreRingSound() can attach itself to the stop
    // of the ring.
    m_startSecondSound = new RegistryAction(0, this);
    m_stopSecondSound = new RegistryAction(0, this);
    m_startRing = new RegistryAction(0, this);
    m_stopRing = new RegistryAction(0, this);
    CHECKED_CONNECT(m_startSecondSound, &QAction::triggered, m_secondSound, &CoreResourceHandle::start);
    CHECKED_CONNECT(m_stopSecondSound, &QAction::triggered, m_secondSound, &CoreResourceHandle::stop);
    CHECKED_CONNECT(m_startRing, &QAction::triggered, m_ringSound, &CoreResourceHandle::start);
    // This connection has to be made before startRinging() adds restoreRingSound() to the same
    // signal. Qt calls slots in the order they were connected, so the sound stops first and its
    // path is reloaded afterwards.
    CHECKED_CONNECT(m_stopRing, &QAction::triggered, m_ringSound, &CoreResourceHandle::stop);
    CHECKED_CONNECT(this, &CommsSessionController::ringSoundRestoreRequested, m_ringSound,
                    &CoreResourceHandleRingTone::reloadPath);
    // Both sounds go on until they are stopped.
    m_secondSound->setRepeatValue(-1);
    m_ringSound->setRepeatValue(-1);

    // The sounds and actions above exist without an account too, so code that triggers them needs
    // no special case; only the core's events are missing.
    if (!coreContext) {
        LOG(4) << "No signed-in account: session events are not followed";
        return;
    }
    connectCoreEvents();
}

// Needs an account and the ring sound, so initialize() calls it last. The connections are not
// unique ones: a second call for the same account would show each notice twice, which the early
// return in initialize() prevents.
void CommsSessionController::connectCoreEvents()
{
    CoreAccount *context = m_coreContext;
    CoreSessionEvents *events = context->sessionEvents();
    CoreSessionEvents *second = context->secondSessionEvents();
    CoreSessionRegistry *registry = context->sessionRegistry();
    CHECKED_CONNECT(events, &CoreSessionEvents::sessionRequested, this,
                    &CommsSessionController::askUserAboutSessionEvent);
    CHECKED_CONNECT(second, &CoreSessionEvents::sessionRequested, this,
                    &CommsSessionController::askUserAboutSessionEvent);
    // Queued, so the box opens from the event loop and not in the middle of the core's emission.
    CHECKED_CONNECT(events, &CoreSessionEvents::serviceNotice, this, &CommsSessionController::showServiceNoticeA,
                    Qt::QueuedConnection);
    CHECKED_CONNECT(registry, &CoreSessionRegistry::notice, this, &CommsSessionController::showRegistryNotice);
    CHECKED_CONNECT(registry, &CoreSessionRegistry::sessionReset, this,
                    &CommsSessionController::onRegistrySession);
    CHECKED_CONNECT(registry, &CoreSessionRegistry::partyLeft, this,
                    &CommsSessionController::showRegistryNameNotice);
    CHECKED_CONNECT(second, &CoreSessionEvents::errorCode, this, &CommsSessionController::showErrorCodeNotice);
    CHECKED_CONNECT(events, &CoreSessionEvents::alternativeRingSwitched, m_ringSound,
                    &CoreResourceHandleRingTone::setAlternativePath, Qt::QueuedConnection);
    CHECKED_CONNECT(events, &CoreSessionEvents::coreError, this, &CommsSessionController::onCoreError);
    CHECKED_CONNECT(events, &CoreSessionEvents::limitNotice, this, &CommsSessionController::showLimitNotice);
    if (CoreSessionEventPart *first = events->firstPart()) {
        CHECKED_CONNECT(first, &CoreSessionEventPart::serviceNotice, this,
                        &CommsSessionController::showServiceNotice);
        // This signal is handled without a kind, so it is shown as kind 0, the call limit. It
        // shares that kind's box with limitNotice: if both report the same limit, the open box is
        // only brought forward.
        CHECKED_CONNECT(first, &CoreSessionEventPart::limitReached, this, [this] { showLimitNotice(0); });
        CHECKED_CONNECT(first, &CoreSessionEventPart::debugText, this, &CommsSessionController::showDebugText);
    } else {
        LOG(4) << "The session events have no first part: its notices are not shown";
    }
    if (CoreSessionEventPart *secondPart = events->secondPart())
        CHECKED_CONNECT(secondPart, &CoreSessionEventPart::debugText, this, &CommsSessionController::showDebugText);
    else
        LOG(4) << "The session events have no second part: its texts are not shown";
    // Signing out answers no waiting request.
    CHECKED_CONNECT(context, &CoreAccount::closing, this, &CommsSessionController::dropSessionRequests);
}

// --- sessions -----------------------------------------------------------------------

void CommsSessionController::connectSession(CommunicationSession *session)
{
    // May be called again for the same session: the unique connections refuse duplicates. It needs
    // initialize() to have run, since the session's signals are connected directly to the stop
    // action of the second sound.
    if (!session) {
        LOG(4) << "No session to follow";
        return;
    }
    CHECKED_CONNECT(session, &CommunicationSession::itemUiRequested, this, &CommsSessionController::onItemForUi,
                    Qt::UniqueConnection);
    // Two slots share this signal: this one starts the second sound for a waiting call that rings,
    // the next one stops it when the waiting ends.
    CHECKED_CONNECT(session, &CommunicationSession::callItemState, this, &CommsSessionController::onCallStateItem,
                    Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::callItemState, this,
                    &CommsSessionController::onCallStateChanged, Qt::UniqueConnection);
    // The waiting call's sound ends with the call or the session.
    CHECKED_CONNECT(session, &CommunicationSession::callGone, m_stopSecondSound, &QAction::trigger,
                    Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::closeRequested, m_stopSecondSound, &QAction::trigger,
                    Qt::UniqueConnection);
    // Held weakly because initialize() deletes the actions when the account changes, while the
    // session and this lambda may live on; the lambda then does nothing.
    const QPointer<RegistryAction> stopSecond(m_stopSecondSound);
    CHECKED_CONNECT(session, &CommunicationSession::stateChanged, this, [stopSecond](int state) {
        if (state == CommunicationSession::Ended && stopSecond)
            stopSecond->trigger();
    });
    CHECKED_CONNECT(session, &CommunicationSession::flagReported, this, &CommsSessionController::onSessionFlag,
                    Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::callChanged, this,
                    &CommsSessionController::onSessionCallUpdated, Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::itemNotice, this, &CommsSessionController::showItemNotice,
                    Qt::UniqueConnection);
}

// Finds the caller's name before anything is connected, so the session's UI starts with it. A
// record without a session is left alone, and one whose session has no call is connected but gets
// no call to follow.
void CommsSessionController::prepareSessionUi(CommsSessionUiData *uiData)
{
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    if (!session)
        return;
    updateCallerIdentity(session);
    connectSessionUi(uiData);
    if (Call *call = session->call()) {
        // The session is shown again and again: the call is followed once,
        // so a refusal here is a real fault.
        disconnect(call, &Call::stateChanged, this, &CommsSessionController::onShownCallState);
        CHECKED_CONNECT(call, &Call::stateChanged, this, &CommsSessionController::onShownCallState);
    }
}

// A further way to end the second sound, besides the session's own signals in connectSession(): it
// hears the end from the call itself.
void CommsSessionController::onShownCallState(int state)
{
    if (state == Call::Ended && m_stopSecondSound)
        m_stopSecondSound->trigger();
}

// Reached both when the session's UI is prepared and when its call notification is shown, so the
// same connections are often asked for twice; the unique type keeps one answer from being handled
// twice.
void CommsSessionController::connectSessionUi(CommsSessionUiData *uiData)
{
    // The main window is known here only as a QObject, so the slot is looked up by name. Without
    // it the answer still works; the window just does not remember its state.
    QObject *mainWindow = WindowServices::mainWindow();
    if (mainWindow && mainWindow->metaObject()->indexOfSlot("rememberAlertState()") >= 0) {
        // The main window remembers whether it was out of sight when the
        // call was answered, so that it can go back there afterwards.
        const bool connected = QObject::connect(uiData, SIGNAL(aboutToAnswerCall()), mainWindow,
                                                SLOT(rememberAlertState()), Qt::UniqueConnection);
        // Made again each time the session's UI opens: a refused duplicate
        // is no failure once a connection here ever succeeded.
        static bool everConnected = false;
        everConnected = everConnected || connected;
        if (connected)
            LOG(2) << "The answer of the session's call reaches the main window";
        else if (!everConnected)
            LOG(3) << "The main window does not follow the answer of the session's call";
    } else {
        LOG(3) << "No main window to follow the answer of the session's call";
    }
    // Typed connections fail only as refused duplicates, which the second
    // opening of the same session's UI makes: not worth an error record.
    QObject::connect(uiData, &CommsSessionUiData::callNotificationAccepted, this,
                     &CommsSessionController::onCallNotificationAccepted, Qt::UniqueConnection);
    QObject::connect(uiData, &CommsSessionUiData::callNotificationIgnored, this,
                     &CommsSessionController::stopRinging, Qt::UniqueConnection);
}

void CommsSessionController::onItemForUi(QObject *item)
{
    Q_UNUSED(item)
    auto *session = qobject_cast<CommunicationSession *>(sender());
    // Only a main window state of 0 lets the request through. The session is taken from the
    // signal's sender, so the method does nothing when called directly.
    if (!m_manager || !session || mainWindowOnScreenState() != 0)
        return;
    // How the session shows is its record's to say (its show mode): the
    // request only brings it forward.
    if (CommsSessionUiData *uiData = m_manager->findSessionUiData(session))
        emit uiData->showAndActivateWindow(false);
}

// Names the caller before the sound starts, so whoever looks up at the sound already sees who is
// waiting. States other than 1 and 11 are ignored, the end among them, which onCallStateChanged()
// handles.
void CommsSessionController::onCallStateItem(QObject *item, int state)
{
    Q_UNUSED(item)
    if (state != waitingCallRings && state != waitingCallRingsAgain)
        return;
    if (auto *session = qobject_cast<CommunicationSession *>(sender()))
        updateCallerIdentity(session);
    if (m_startSecondSound)
        m_startSecondSound->trigger();
}

void CommsSessionController::onCallStateChanged(QObject *item, int state)
{
    Q_UNUSED(item)
    if (state == waitingCallStopped && m_stopSecondSound)
        m_stopSecondSound->trigger();
}

void CommsSessionController::onSessionFlag(int flag)
{
    auto *session = qobject_cast<CommunicationSession *>(sender());
    // A flag of 0 is a report with nothing to show. The session comes from the sender, as in
    // onItemForUi().
    if (flag == 0 || !m_manager || !session || !m_coreContext)
        return;
    // The session comes forward only while the account's state is 1, 2 or 3; with 0 or 4, for
    // example, the flag is ignored.
    const int status = m_coreContext->state();
    if (status < 1 || status > 3)
        return;
    if (CommsSessionUiData *uiData = m_manager->findSessionUiData(session))
        emit uiData->showAndActivateWindow(false);
}

// Looks up the caller only when the call has no number identity. A call with a number gets its
// name on the other ways to updateCallerIdentity(), such as prepareSessionUi() and
// showCallNotification().
void CommsSessionController::onSessionCallUpdated()
{
    auto *session = qobject_cast<CommunicationSession *>(sender());
    if (!session || session->skipsCallerUpdate())
        return;
    Call *call = session->call();
    if (!call)
        return;
    LOG(2) << "Session" << session->sessionId() << "has a call";
    if (!call->hasNumberIdentity()) {
        LOG(2) << "The call of session" << session->sessionId() << "names no number; its caller is looked up";
        updateCallerIdentity(session);
    }
}

// --- incoming calls -----------------------------------------------------------------

bool CommsSessionController::callsQuiet(int configurationId) const
{
    // Without an account or configuration calls are not quiet: a missing setting must not make the
    // user miss a call.
    const CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    if (!configuration)
        return false;
    // The id chooses what is silenced. The window and the ring are asked about separately, so with
    // "dnd" under the notification id alone no window opens, but the call still rings.
    const QString mode = configuration->stringValue(configurationId);
    return mode == QLatin1String(QuietModeText) || mode == QLatin1String(NoCallsModeText);
}

// Shows a ringing call and starts its ring. A call in another state is ignored, as it may have
// been answered or ended before this runs. A quiet mode or a visible main window leaves out only
// the window: the connections and the ring follow all the same.
void CommsSessionController::showCallNotification(CommsSessionUiData *uiData, bool mainWindowOnScreen)
{
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    Call *call = session ? session->call() : nullptr;
    if (!call || call->state() != Call::Ringing)
        return;
    // The window names the caller: the name is found before it opens.
    updateCallerIdentity(session);
    // The user may have chosen another ring tone since the last call.
    if (m_ringSound && m_ringSound->isInactive())
        m_ringSound->reloadPath();
    if (callsQuiet(NotificationModeConfiguration) || mainWindowOnScreen) {
        LOG(1) << "No call notification window: the main window is on the screen or the account's mode is quiet";
    } else {
        CommsNotification *window =
            m_tracker ? m_tracker->showWindowFor(uiData, CommsNotification::CallNotification) : nullptr;
        // Ends the whole method, not just the window part: without a tracker or a window neither
        // the connections nor the ring below are reached.
        if (!window)
            return;
        // Weak pointers, because the session's record and the window can each go before the call
        // changes its state.
        const QPointer<CommsSessionUiData> guardedUiData(uiData);
        const QPointer<CommsNotification> guardedWindow(window);
        // Answered here or elsewhere: the notification has done its work;
        // ended: there is nothing to answer any more. The window going takes
        // the connection with it.
        CHECKED_CONNECT(call, &Call::stateChanged, window, [guardedUiData, guardedWindow](int state) {
            if (state == Call::Ended) {
                if (guardedWindow)
                    guardedWindow->close();
            } else if (state == Call::Active && guardedUiData) {
                // Travels through connectSessionUi() to onCallNotificationAccepted() and on to
                // onSessionEvent(), which shows the session and stops the ring. This covers a call
                // that was answered without using the notification.
                emit guardedUiData->callNotificationAccepted();
            }
        });
    }
    connectSessionUi(uiData);
    // One ring at a time: a second call that arrives while the sound plays neither restarts it nor
    // takes it over, so the ring goes on following the first call.
    if (!m_ringSound || m_ringSound->isInactive())
        startRinging(call);
}

// Turns the alert info into a ring's path after trimming it and lowering its case: " Priority "
// becomes "priority" and gives ring_priority.wav. Unknown text gives an empty path, which
// startRinging() takes as leave the ring alone.
QString CommsSessionController::ringSoundForAlertInfo(const QString &alertInfo)
{
    static const QHash<QString, QString> rings{
        {QStringLiteral("internal"), QStringLiteral(":/commscore/sounds/ring_bright.wav")},
        {QStringLiteral("external"), QStringLiteral(":/commscore/sounds/ring_classic.wav")},
        {QStringLiteral("priority"), QStringLiteral(":/commscore/sounds/ring_priority.wav")},
        {QStringLiteral("group"), QStringLiteral(":/commscore/sounds/ring_soft.wav")}};
    const QString path = rings.value(alertInfo.trimmed().toLower());
    if (path.isEmpty())
        LOG(4) << "Unknown alert info of" << alertInfo.size() << "characters: the usual ring plays";
    return path;
}

// Checks everything that keeps the call silent before it changes the sound or the followed call,
// so a call that must not ring leaves a ring in progress untouched.
void CommsSessionController::startRinging(Call *call)
{
    if (!call)
        return;
    if (callsQuiet(RingModeConfiguration)) {
        LOG(1) << "The account's mode keeps calls from ringing";
        return;
    }
    const QString alertInfo = call->alertInfo();
    // The marker is compared exactly as received, without the trimming and lowering of
    // ringSoundForAlertInfo(). The state is read again here because the call may have been
    // answered since the notification was prepared.
    if (alertInfo == QLatin1String(NoRingMarker) || call->state() != Call::Ringing)
        return;
    // An alert ring is borrowed for this ringing only. If it is already the current path, nothing
    // is rebound and nothing needs to be put back.
    if (!alertInfo.isEmpty() && m_ringSound) {
        const QString ring = ringSoundForAlertInfo(alertInfo);
        if (!ring.isEmpty() && ring != m_ringSound->path()) {
            // The path changes before the start action is triggered below, so the call rings with
            // its own sound from the beginning.
            m_ringSound->rebind(ring);
            // The next stop puts the user's ring tone back.
            CHECKED_CONNECT(m_stopRing, &QAction::triggered, this, &CommsSessionController::restoreRingSound,
                            Qt::UniqueConnection);
        }
    }
    // When the same call rings again, its connections are kept rather than doubled. Another call
    // replaces the old one, whose later end then no longer stops the ring.
    if (m_ringingCall != call) {
        disconnectRing();
        m_ringingCall = call;
        // Answered or ended: the ring stops. A call also ends with its
        // session, which may go before the call reports it.
        m_ringConnections.append(connect(call, &Call::stateChanged, this, [this](int state) {
            if (state == Call::Active || state == Call::Ended)
                stopRinging();
        }));
        // Covers a call that is deleted without reporting an end; otherwise the repeating sound
        // would go on with no call behind it.
        m_ringConnections.append(connect(call, &QObject::destroyed, this, &CommsSessionController::stopRinging));
        if (auto *session = qobject_cast<CommunicationSession *>(call->parent())) {
            m_ringConnections.append(connect(session, &CommunicationSession::stateChanged, this, [this](int state) {
                if (state == CommunicationSession::Ended)
                    stopRinging();
            }));
        }
        // The first entry is the connection to the call's state, the one that normally ends the
        // ring; the others only back it up.
        if (!m_ringConnections.constFirst())
            LOG(4) << "The ring does not follow the call: it stops only when stopped by hand";
    }
    if (m_startRing)
        m_startRing->trigger();
    else
        LOG(4) << "No ring sound: the call rings silently";
    // Sent even when there is no sound to play, so listeners follow the ringing call and not the
    // audio. stopRinging() sends the counterpart.
    emit ringingStarted();
}

// May be called when nothing rings: the stop is triggered and ringingStopped is sent regardless,
// so listeners must bear a stop without a start.
void CommsSessionController::stopRinging()
{
    // The call is let go first, so its next change, for example from active to ended, does not
    // stop a ring that has meanwhile started for another call.
    disconnectRing();
    m_ringingCall = nullptr;
    if (m_stopRing)
        m_stopRing->trigger();
    emit ringingStopped();
}

void CommsSessionController::disconnectRing()
{
    // The handles are kept because most of these connections lead to lambdas, which cannot be
    // disconnected by naming a method. A handle whose call is already gone does no harm:
    // disconnecting it just returns false.
    for (const QMetaObject::Connection &connection : qAsConst(m_ringConnections))
        disconnect(connection);
    m_ringConnections.clear();
}

// Acts only when the stop action itself called it, and detaches itself at once: the user's ring
// tone is put back once for each borrowed ring, not at every later stop.
void CommsSessionController::restoreRingSound()
{
    if (!m_stopRing || sender() != m_stopRing)
        return;
    disconnect(m_stopRing, &QAction::triggered, this, &CommsSessionController::restoreRingSound);
    emit ringSoundRestoreRequested();
}

void CommsSessionController::onCallNotificationAccepted()
{
    auto *uiData = qobject_cast<CommsSessionUiData *>(sender());
    if (!uiData) {
        LOG(4) << "A call notification was accepted by something that is no session";
        return;
    }
    // A record whose session is gone passes null, which onSessionEvent() handles by stopping the
    // ring.
    onSessionEvent(uiData->session());
}

// --- bringing sessions forward ------------------------------------------------------

bool CommsSessionController::showsDirectly(const CommunicationSession *session) const
{
    // The session must not be null; callers check that first. A session that is not hidden by
    // default, or that always shows, never needs the configuration.
    if (!session->isHiddenByDefault() || session->alwaysShows())
        return true;
    // Decides for hidden sessions only, and a missing configuration means no: such a session stays
    // in the background and onSessionEvent() raises the main window instead.
    const CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    return configuration && configuration->boolValue(ShowHiddenSessionsConfiguration);
}

void CommsSessionController::activateMainWindow()
{
    if (auto *window = qobject_cast<QmlWindow *>(WindowServices::mainWindow()))
        window->activateForeground();
    else
        LOG(3) << "No main window to bring forward";
}

// Every way out stops the ring, the failures included, because the user has already reacted to the
// call and the repeating sound would otherwise go on.
void CommsSessionController::onSessionEvent(QObject *session)
{
    auto *communication = qobject_cast<CommunicationSession *>(session);
    if (!communication) {
        LOG(3) << "Session event for an object that is no communication session";
        stopRinging();
        return;
    }
    if (!m_manager || !m_manager->findSessionUiData(communication)) {
        LOG(3) << "Session event for a session the manager does not show";
        stopRinging();
        return;
    }
    const bool direct = showsDirectly(communication);
    // An open question keeps the session from being shown here, since its window could cover the
    // box. A hidden session also brings up the main window, before the box, so that the box ends
    // on top.
    if (m_promptBox || !direct) {
        if (!direct)
            activateMainWindow();
        // The open question comes first.
        if (m_promptBox)
            bringForward(m_promptBox);
    } else {
        m_manager->showSession(communication, true);
    }
    if (m_tracker) {
        // The session is in front now: its chat or share notification has
        // nothing left to say.
        for (const int type : {int(CommsNotification::ChatNotification), int(CommsNotification::ShareNotification)}) {
            // An open chat or share notification shows the session whatever was decided above,
            // hidden or not: the user is being told about this very session.
            if (CommsNotification *window = m_tracker->findWindow(communication, type)) {
                communication->acceptNotification();
                m_manager->showSession(communication, true);
                window->close();
            }
        }
    }
    stopRinging();
}

// --- session requests ---------------------------------------------------------------

void CommsSessionController::askUserAboutSessionEvent(CoreSessionRequest *request, QObject *subject)
{
    // Takes a request from either of the account's event sources. It is asked about at once if no
    // question is open and waits in the list otherwise; a request that has already ended is
    // dropped.
    if (!m_coreContext) {
        LOG(4) << "No account: a session request gets no question";
        return;
    }
    if (!request || request->isEnded()) {
        LOG(4) << "A session request came without an open request item";
        return;
    }
    // The question takes the place of the call's own notification window.
    CommunicationSession *session = m_coreContext->sessionRegistry()->sessionFor(request);
    if (session && m_tracker) {
        if (CommsNotification *window = m_tracker->findWindow(session, CommsNotification::CallNotification))
            window->close();
    }
    if (m_promptBox) {
        // One question at a time; the request is asked when its turn comes.
        // Its session may have come to the front meanwhile: the session the
        // question is about comes back before the question, so that the
        // answer goes to the caller the user sees.
        bringPendingSessionForward();
        bringForward(m_promptBox);
        // Held weakly in the list and in the lambda, as the core may delete a request while it
        // waits.
        const QPointer<CoreSessionRequest> guarded(request);
        m_waitingRequests.append({guarded, subject});
        // A request that ends while it waits must not be asked about later. The lambda also clears
        // out entries whose request is gone, and it runs from the back so that removing one does
        // not shift those still to be checked.
        CHECKED_CONNECT(request, &CoreSessionRequest::ended, this, [this, guarded] {
            for (int i = m_waitingRequests.size() - 1; i >= 0; --i) {
                if (m_waitingRequests.at(i).request == guarded || !m_waitingRequests.at(i).request)
                    m_waitingRequests.removeAt(i);
            }
        });
        LOG(1) << "A session request waits its turn;" << m_waitingRequests.size() << "waiting";
        return;
    }
    ask(request, subject);
}

// Needs an account and no open question, which both callers see to. When it returns without a box,
// because the setting skips the question or the box could not open, no pending item is left
// behind.
void CommsSessionController::ask(CoreSessionRequest *request, QObject *subject)
{
    // Set before anything else, because showPendingSession() and bringPendingSessionForward() take
    // the session from here and not from a parameter.
    m_pendingItem = request;
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext->userSettings());
    // Defaults to true: until the user turns the setting off, no request is accepted without a
    // question.
    const bool confirm = scope.read(scope.makeKey(ConfirmSessionRequestsSetting), true).toBool();
    if (!confirm) {
        request->accept();
        showPendingSession();
        m_pendingItem = nullptr;
        return;
    }
    // The question names the session it is about, which comes to the front.
    CommunicationSession *requested = m_coreContext->sessionRegistry()->sessionFor(request);
    bringPendingSessionForward();
    const QString name = requestedName(requested);
    // The subject, not the request, picks the wording. If its session asks the call question, the
    // text warns that the current call will be put on hold; with no session for the subject the
    // plain waiting text is used.
    const CommunicationSession *about = m_coreContext->sessionRegistry()->sessionFor(subject);
    const QString text = about && about->asksCallQuestion()
        ? tr("%1 is calling. Do you want to answer? Your current call will be put on hold.").arg(name)
        : tr("%1 is waiting for you. Do you want to take this session up now?").arg(name);
    MessageBoxDialog *box = openMessageBoxWithCheckBox(tr("Incoming request"), text, boxesOnTop(),
                                                       QDialogButtonBox::Yes | QDialogButtonBox::No, false, true);
    if (!box) {
        LOG(4) << "No box for the question about a session request: it stays unanswered";
        m_pendingItem = nullptr;
        return;
    }
    // From here on other requests wait, until onPromptClosed() clears the box.
    m_promptBox = box;
    // A confirmation acts only on the finished answer: finish() alone must
    // never take a request up.
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, &CommsSessionController::onPromptFinished);
    CHECKED_CONNECT(box, &MessageBoxDialog::closed, this, &CommsSessionController::onPromptClosed);
    // When the request ends by itself, for example because the other side gives up, the question
    // goes too, and its closing moves on to the next waiting request.
    CHECKED_CONNECT(request, &CoreSessionRequest::ended, box, &MessageBoxDialog::closeBox);
}

// Unlike showPendingSession() this does not ask showsDirectly(): a question needs its session in
// view even if that session is hidden by default. A session the manager does not know is left
// alone.
void CommsSessionController::bringPendingSessionForward()
{
    CommunicationSession *session =
        m_coreContext && m_pendingItem ? m_coreContext->sessionRegistry()->sessionFor(m_pendingItem) : nullptr;
    if (session && m_manager && m_manager->findSessionUiData(session))
        m_manager->showSession(session, true);
}

QString CommsSessionController::requestedName(CommunicationSession *session) const
{
    // Tries the session's title, then the call's display text, then the remote party, and takes
    // the first that is not empty. "Someone" remains if all are empty or there is no session, so
    // the question never starts with a blank.
    CommsSessionUiHelper *helper = m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
    QString name = helper && session ? helper->sessionTitle(session) : QString();
    if (name.isEmpty() && session && session->call())
        name = session->call()->displayText();
    if (name.isEmpty() && session)
        name = session->remoteParty();
    return name.isEmpty() ? tr("Someone") : name;
}

// Handles the answer only. The pending item stays set, as showPendingSession() still needs it, and
// is cleared when the box reports that it has closed.
void CommsSessionController::onPromptFinished(bool accepted)
{
    CoreSessionRequest *request = m_pendingItem;
    if (!request) {
        LOG(4) << "The question was answered, but its request item is gone";
        return;
    }
    // The request may have ended while the user was deciding; accepting or rejecting it then would
    // answer something that is already over.
    if (request->isEnded())
        return;
    // The answer ends the request: the box closes by itself.
    if (m_promptBox)
        disconnect(request, nullptr, m_promptBox.data(), nullptr);
    if (accepted) {
        // Accepted first and shown afterwards, the same order as in ask() when no question is
        // needed.
        request->accept();
        showPendingSession();
    } else {
        request->reject();
    }
}

void CommsSessionController::onPromptClosed()
{
    m_promptBox = nullptr;
    m_pendingItem = nullptr;
    // Waits for the next turn of the event loop, so the next question does not open while this box
    // is still in the middle of closing.
    if (!m_waitingRequests.isEmpty())
        QTimer::singleShot(0, this, &CommsSessionController::askNextWaiting);
}

// Runs until a box is open or the list is empty. It has to loop because ask() may finish without a
// box, as when requests are accepted without a question; the next one would then wait for a
// closing that never comes. Requests that are gone or ended are skipped.
void CommsSessionController::askNextWaiting()
{
    while (!m_promptBox && !m_waitingRequests.isEmpty()) {
        const WaitingRequest next = m_waitingRequests.takeFirst();
        if (next.request && !next.request->isEnded())
            ask(next.request, next.subject);
    }
}

// Forgets all requests without accepting or rejecting them. It runs when the account closes, when
// it is replaced and when the controller is destroyed.
void CommsSessionController::dropSessionRequests()
{
    if (!m_waitingRequests.isEmpty())
        LOG(1) << m_waitingRequests.size() << "waiting session requests are dropped unanswered";
    m_waitingRequests.clear();
    if (m_promptBox) {
        // Closing it must answer nothing.
        disconnect(m_promptBox.data(), nullptr, this, nullptr);
        // Cuts the link from the request to the box as well, so a request that ends later does not
        // try to close the box a second time.
        if (m_pendingItem)
            disconnect(m_pendingItem.data(), nullptr, m_promptBox.data(), nullptr);
        m_promptBox->closeBox();
    }
    m_promptBox = nullptr;
    m_pendingItem = nullptr;
}

void CommsSessionController::showPendingSession()
{
    if (!m_manager || !m_coreContext || !m_pendingItem)
        return;
    // Called after a request is accepted. A session hidden by default is accepted but stays in the
    // background unless showsDirectly() allows it.
    CommunicationSession *session = m_coreContext->sessionRegistry()->sessionFor(m_pendingItem);
    if (session && showsDirectly(session))
        m_manager->showSession(session, true);
}

// Only a call with a reset condition is touched. Its derived values are cleared before the window
// comes forward, so the user does not see those from before the reset.
void CommsSessionController::onRegistrySession(CommunicationSession *session)
{
    if (!m_manager || !session || !m_manager->findSessionUiData(session))
        return;
    Call *call = session->call();
    if (!call || !call->hasResetCondition())
        return;
    call->clearDerivedValues();
    emit m_manager->findSessionUiData(session)->showAndActivateWindow(false);
}

// --- notices ------------------------------------------------------------------------

bool CommsSessionController::boxesOnTop() const
{
    // Boxes follow the communications windows: if one of them is kept on top, an ordinary box
    // could open behind it and go unnoticed. Without a window host they open as ordinary boxes.
    return m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
}

// Returns the box so that callers which allow one box at a time can keep it and bring it forward
// later; the others ignore the result.
MessageBoxDialog *CommsSessionController::openNotice(const QString &title, const QString &text, bool deferred)
{
    return deferred ? openTimedMessageBox(title, text, boxesOnTop(), 0, QDialogButtonBox::Ok, false, true)
                    : openMessageBox(title, text, boxesOnTop(), QDialogButtonBox::Ok);
}

void CommsSessionController::bringForward(MessageBoxDialog *box)
{
    if (!box)
        return;
    // All three are needed: the box may be hidden, lie behind other windows or lack the keyboard
    // focus.
    box->show();
    box->raise();
    box->activateWindow();
}

void CommsSessionController::showServiceNoticeA()
{
    openNotice(tr("Service maintenance"),
               tr("Your provider is carrying out maintenance. Some features may be unavailable for a short time."),
               false);
}

void CommsSessionController::showServiceNotice()
{
    LOG(1) << "The provider restarted the call service";
    openNotice(tr("Service notice"),
               tr("Your provider restarted the call service. Calls in progress were not affected."), false);
}

void CommsSessionController::showRegistryNotice()
{
    openNotice(tr("Sessions"), tr("A session could not be restored after the connection was reset."), true);
}

void CommsSessionController::showRegistryNameNotice(QObject *named)
{
    // The name is read as a Qt property, so any kind of object will do. A null object or one
    // without that property gives an empty name and so "Someone".
    const QString name = named ? named->property("displayName").toString() : QString();
    const QString who = name.isEmpty() ? tr("Someone") : name;
    openNotice(tr("Session"), tr("%1 has left the session.").arg(who), false);
}

void CommsSessionController::showErrorCodeNotice(int code)
{
    // The message table decides what is worth a box: a code without a text is passed over.
    const QString text = trErrorMessage(code);
    if (text.isEmpty())
        return;
    openNotice(tr("Error"), text, false);
}

// Only code 403 opens a box; 404, for example, leaves just the log entry. The provider's text is
// shown to the user but kept out of the log.
void CommsSessionController::onCoreError(int code, const QString &text)
{
    // The provider's text may name people: its size only.
    LOG(1) << "The provider reports error" << code << "with a text of" << text.size() << "characters";
    if (code != forbiddenErrorCode)
        return;
    openNotice(tr("Not permitted"), tr("Your provider did not permit this: %1").arg(text), false);
}

MessageBoxDialog *CommsSessionController::promptBox() const
{
    return m_promptBox.data();
}

MessageBoxDialog *CommsSessionController::debugTextBox() const
{
    return m_debugTextBox.data();
}

MessageBoxDialog *CommsSessionController::itemNoticeBox() const
{
    return m_itemNoticeBox.data();
}

MessageBoxDialog *CommsSessionController::limitNoticeBox(int kind) const
{
    // Kinds outside 0 to 2 give null instead of reading past the array.
    return kind >= 0 && kind < 3 ? m_limitNoticeBoxes[kind].data() : nullptr;
}

// Keeps one box per kind: a second report of kind 0 brings the open box forward, while kind 1
// opens its own beside it. The range check comes first because the kind is used as an array index.
void CommsSessionController::showLimitNotice(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    if (m_limitNoticeBoxes[kind]) {
        bringForward(m_limitNoticeBoxes[kind]);
        return;
    }
    QString title;
    QString text;
    switch (kind) {
    case 0:
        title = tr("Call limit reached");
        text = tr("You have as many calls as your account allows. End a call before you start or take another.");
        break;
    case 1:
        title = tr("Participant limit reached");
        text = tr("The conversation has as many participants as it can take. Nobody else can join.");
        break;
    // Only kind 2 can arrive here, as the check at the top has turned away everything else.
    default:
        title = tr("Session limit reached");
        text = tr("You have as many open sessions as your account allows. Close one before you open another.");
        break;
    }
    m_limitNoticeBoxes[kind] = openNotice(title, text, false);
}

// The setting is read for each text, so a change takes effect at once. It is off unless set, and
// then only the text's size is logged.
void CommsSessionController::showDebugText(const QString &text)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.read(scope.makeKey(DiagnosticTextsSetting), false).toBool()) {
        LOG(1) << "Diagnostic text of" << text.size() << "characters";
        return;
    }
    if (m_debugTextBox) {
        // The newest text replaces the one on show, so a run of texts does not fill the screen
        // with boxes.
        m_debugTextBox->setText(text);
        bringForward(m_debugTextBox);
        return;
    }
    m_debugTextBox = openNotice(QString::fromLatin1(debugBoxTitle), text, true);
}

// One box serves all calls and kinds. While it is open, further notices only bring it forward, so
// poor connections that report again and again do not pile up.
void CommsSessionController::showItemNotice(QObject *item, int kind)
{
    Q_UNUSED(kind)
    if (m_itemNoticeBox) {
        bringForward(m_itemNoticeBox);
        return;
    }
    m_itemNoticeBox = openNotice(
        tr("Call quality"), tr("The connection of this call is poor. The other side may hear you badly."), true);
    // The box goes with the item it was opened for, as the notice means nothing once that is gone.
    // The user may also close it earlier.
    if (item && m_itemNoticeBox)
        CHECKED_CONNECT(item, &QObject::destroyed, m_itemNoticeBox.data(), &MessageBoxDialog::closeBox);
}

// --- the caller ---------------------------------------------------------------------

Contact *CommsSessionController::findCallerContact(Call *call) const
{
    // Gives null when there is no account, no call or no match. The formatter needs no check of
    // its own here, because initialize() makes it together with the account.
    AccountContext *store = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    if (!store || !call)
        return nullptr;
    Contact *found = nullptr;
    if (call->hasNumberIdentity()) {
        // Numbers are brought into one form before the search, so different spellings of the same
        // number can find the same contact.
        found = store->findContactByNumber(m_identityFormatter->normalise(call->identity()));
    } else {
        found = store->findContact(call->identity());
        // Without a number the identity is searched for as it stands. The alternative numbers are
        // tried only if that fails, in the call's order, and the first match ends the loop.
        const QStringList alternatives = call->alternativeNumbers();
        for (int i = 0; !found && i < alternatives.size(); ++i)
            found = store->findContactByNumber(m_identityFormatter->normalise(alternatives.at(i)));
    }
    if (!found)
        LOG(2) << "No contact of the directory calls";
    return found;
}

// Tries the contact the session already has, then a search of the directory, then the call's own
// data, each only if the text is still empty. The flag reports that no usable name was found and
// the general text stands in, so a caller can tell it from a real name.
QString CommsSessionController::callerDisplayText(CommunicationSession *session, Call *call, bool *replaced)
{
    if (replaced)
        *replaced = false;
    QString text;
    // A contact of the directory that the core named already: the session
    // helper gives the call its name, so that the pages show it too.
    if (const Contact *contact = session ? session->contact() : nullptr) {
        text = contact->displayName();
        CommsSessionUiHelper *helper = m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
        if (helper && call)
            helper->applyCallerIdentity(text, call);
        else if (call)
            LOG(3) << "No session helper: the caller's directory name is set on the call only";
    }
    if (text.isEmpty()) {
        if (const Contact *contact = findCallerContact(call))
            text = contact->displayName();
    }
    if (text.isEmpty() && call) {
        const QString identity = call->identity();
        if (call->hasNumberIdentity()) {
            text = m_identityFormatter->displayForm(identity);
        } else {
            // Without a number the remote party is named and the identity added when it differs:
            // "Reception" with "front-desk" gives "Reception (front-desk)", while two equal texts
            // give the name once. An empty remote party leaves the identity alone.
            text = session ? session->remoteParty() : QString();
            if (text.isEmpty())
                text = identity;
            else if (!identity.isEmpty() && text != identity)
                text = QStringLiteral("%1 (%2)").arg(text, identity);
        }
    }
    LOG(2) << "Caller name of" << text.size() << "characters";
    // Checked last, so it covers each source above, including a remote party or contact that is
    // itself called "unavailable" or "anonymous".
    if (text.isEmpty() || text.compare(QLatin1String(unavailableIdentity), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String(anonymousIdentity), Qt::CaseInsensitive) == 0) {
        text = tr("Unknown caller");
        if (replaced)
            *replaced = true;
    }
    return text;
}

void CommsSessionController::updateCallerIdentity(CommunicationSession *session)
{
    Call *call = session ? session->call() : nullptr;
    if (!call)
        return;
    // Comes before any search: a contact's name must not appear for a caller who withholds the
    // identity, even if the core could match one.
    if (call->isIdentityWithheld()) {
        LOG(1) << "The caller of session" << session->sessionId() << "withholds its identity";
        setCallerText(session, call, tr("Unknown caller"));
        return;
    }
    // A call from the account itself (another of its devices) keeps its text.
    const QString reference = m_coreContext ? m_coreContext->userName() : QString();
    // The check for an empty user name is needed because every string contains the empty one:
    // without it no caller would be named while the account has no name.
    if (!reference.isEmpty() && call->identity().contains(reference))
        return;
    setCallerText(session, call, callerDisplayText(session, call));
}

void CommsSessionController::setCallerText(CommunicationSession *session, Call *call, const QString &text)
{
    // The name is looked up at several points of one call, and an unchanged text ends here, so the
    // session's title is not refreshed each time. The call must not be null;
    // updateCallerIdentity() sees to that.
    if (call->displayText() == text)
        return;
    call->setDisplayText(text);
    // The session's tab and window name the caller too.
    CommsSessionUiData *uiData = m_manager ? m_manager->findSessionUiData(session) : nullptr;
    if (uiData)
        uiData->refreshTitleFromHelper();
}
