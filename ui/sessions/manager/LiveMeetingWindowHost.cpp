/*
 * Shows one meeting session in a window of its own and keeps the UI data, the waiting tone and the
 * error banner in step with it. openSessionWindow remembers the session, connects its signals and
 * builds the UI data before the window that binds to it; from then on the signal handlers do the
 * work. Handlers that touch the window or the UI data first check that the signal concerns the
 * held session. An ended or destroyed session leads to closeSessionWindow, which leaves the UI
 * data in place; releaseHeldSession drops that too, to make room for the next session.
 */
#include "ui/sessions/manager/LiveMeetingWindowHost.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/calls/Call.h"
#include "models/chat/ChatMessageModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

const char LiveMeetingWindowHost::waitingToneName[] = "sounds/meet_wait.wav";
const char LiveMeetingWindowHost::viewName[] = "LiveMeetingSessionUI";

LiveMeetingWindowHost::LiveMeetingWindowHost(CoreAccount *primaryObject, CommsWindowHost *uiController,
                                             QObject *parent)
    : QObject(parent)
    , m_primaryObject(primaryObject)
    , m_uiController(uiController)
    , m_resourceHandle(new CoreResourceHandle(primaryObject, QLatin1String(waitingToneName), this))
{
}

LiveMeetingWindowHost::~LiveMeetingWindowHost()
{
    // The window is a top-level window without a parent, and its page binds
    // to the UI data: the window goes first.
    delete m_window.data();
    delete m_sessionUiData.data();
}

CommunicationsWindow *LiveMeetingWindowHost::window() const
{
    return m_window.data();
}

CommsSessionUiData *LiveMeetingWindowHost::sessionUiData() const
{
    return m_sessionUiData.data();
}

void LiveMeetingWindowHost::openSessionWindow(CommunicationSession *session, bool activate, int reason)
{
    LOG_SCOPE();
    Q_UNUSED(activate)
    Q_UNUSED(reason)
    if (!session) {
        LOG(4) << "No session to open a meeting window for";
        return;
    }
    if (session->state() == CommunicationSession::Ended) {
        LOG(4) << "Session" << session->sessionId() << "has ended; no window opens for it";
        return;
    }
    // Both parts matter: after closeSessionWindow the session can still be the held one with no
    // window left. Such a request falls through to the next test, where the remaining UI data
    // leads to releaseHeldSession and a fresh build.
    if (session == m_heldSession && m_window) {
        // The core asks again for the session already shown.
        LOG(2) << "The meeting window of session" << session->sessionId() << "is shown again";
        m_window->showWindow();
        return;
    }
    if (m_sessionUiData || m_window) {
        LOG(4) << "A meeting session is already held; session" << session->sessionId()
               << "replaces it";
        releaseHeldSession();
    }

    // Set before the connections, because the handlers compare the session with it and ignore
    // signals while it is unset.
    m_heldSession = session;
    CHECKED_CONNECT(session, &CommunicationSession::contentChanged, this,
                    &LiveMeetingWindowHost::onSessionCapabilitiesChanged);
    CHECKED_CONNECT(session, &CommunicationSession::stateChanged, this,
                    &LiveMeetingWindowHost::onSessionStateChanged);
    CHECKED_CONNECT(session, &QObject::destroyed, this, &LiveMeetingWindowHost::onSessionDestroyed);

    if (!m_primaryObject)
        LOG(2) << "The meeting window opens without an account";
    if (!m_uiController)
        LOG(2) << "The meeting window opens without a UI controller";
    auto *uiData = new CommsSessionUiData(session, m_uiController.data(), m_primaryObject.data(), nullptr, this);
    m_sessionUiData = uiData;
    uiData->setContactCardMode(0);
    // A window of its own: the meeting-guest client has no tabs.
    uiData->setType(1);
    uiData->setUiShown(true);
    // The call menu is there from the start; the own picture follows the
    // call.
    uiData->initialiseMenuActions();
    // The session may arrive with its call already there; otherwise onSessionCapabilitiesChanged
    // does the same work once the call comes.
    if (Call *call = session->call()) {
        uiData->setShowOwnVideo(!call->isOwnVideoStopped());
        if (m_resourceHandle)
            CHECKED_CONNECT(call, &Call::stateChanged, m_resourceHandle, &CoreResourceHandle::stop);
    }
    connectResourceHandle(session);
    CHECKED_CONNECT(session, &CommunicationSession::stateObjectReported, this,
                    &LiveMeetingWindowHost::onSessionStateValue);
    CHECKED_CONNECT(session, &CommunicationSession::callNotified, this, &LiveMeetingWindowHost::onCallStateChanged);

    auto *window = new CommunicationsWindow(
        m_primaryObject.data(), uiData, nullptr, m_uiController.data(), false,
        m_uiController ? m_uiController->commsSessionUiHelper() : nullptr, nullptr, nullptr);
    m_window = window;
    // The meeting window shows the account's banner rows itself.
    m_errorInfoModel = m_uiController ? m_uiController->createErrorInfoModel(this) : nullptr;
    // Set before loadPage, so that the page's bindings find the name when they are first
    // evaluated. Without a controller the value is null.
    window->setContextProperty(QStringLiteral("errorInfoModel"), m_errorInfoModel.data());
    if (!window->loadPage())
        LOG(4) << "The meeting window's page did not load";
    window->showWindow();
    CoreNavigation::reportViewInFront(QLatin1String(viewName));

    // onCallStateChanged raises the window through this second connection: it emits
    // showAndActivateWindow on the UI data and does not touch the window itself.
    CHECKED_CONNECT(uiData, &CommsSessionUiData::showRequested, window, &QmlWindow::showAndActivate);
    CHECKED_CONNECT(uiData, &CommsSessionUiData::showAndActivateWindow, window, &QmlWindow::showAndActivate);
}

void LiveMeetingWindowHost::connectResourceHandle(CommunicationSession *session)
{
    if (!m_resourceHandle) {
        LOG(4) << "No waiting tone to follow the meeting";
        return;
    }
    // The meeting calls the guest in: the tone plays until the meeting
    // closes, its call goes, its share changes or its waiting ends.
    CHECKED_CONNECT(session, &CommunicationSession::bringToFrontRequested, m_resourceHandle,
                    &CoreResourceHandle::start);
    // These signals stop the tone whatever they carry, so they go straight to the handle. The end
    // of the waiting depends on a state number and goes through onSessionStateValue instead.
    CHECKED_CONNECT(session, &CommunicationSession::closeRequested, m_resourceHandle, &CoreResourceHandle::stop);
    CHECKED_CONNECT(session, &CommunicationSession::callGone, m_resourceHandle, &CoreResourceHandle::stop);
    CHECKED_CONNECT(session, &CommunicationSession::shareChanged, m_resourceHandle, &CoreResourceHandle::stop);
}

void LiveMeetingWindowHost::applyCallState(CommunicationSession *session)
{
    const Call *call = session ? session->call() : nullptr;
    if (call && m_sessionUiData)
        m_sessionUiData->setShowOwnVideo(!call->isOwnVideoStopped());
}

void LiveMeetingWindowHost::onSessionCapabilitiesChanged(CommunicationSession *session, int oldFlags, int newFlags,
                                                         bool, bool)
{
    CommsSessionUiData *uiData = m_sessionUiData.data();
    if (!uiData || !session || session != m_heldSession)
        return;
    // Only a flag that goes from unset to set counts. If the old flags hold the call alone and the
    // new ones hold call and chat, callCame is false and chatCame is true, so the call menu is not
    // set up again.
    const bool callCame = (newFlags & CommunicationSession::CallContent) && !(oldFlags & CommunicationSession::CallContent);
    const bool chatCame = (newFlags & CommunicationSession::ChatContent) && !(oldFlags & CommunicationSession::ChatContent);
    if (callCame) {
        LOG(2) << "A call came to the meeting: its call menu follows";
        uiData->initialiseMenuActions();
        applyCallState(session);
        // openSessionWindow may have connected this same call already, and call content that goes
        // and comes back leads here again; the unique connection keeps it to one stop per state
        // change.
        if (Call *call = session->call(); call && m_resourceHandle)
            CHECKED_CONNECT(call, &Call::stateChanged, m_resourceHandle, &CoreResourceHandle::stop,
                            Qt::UniqueConnection);
    }
    if (chatCame) {
        if (ChatConversation *chat = session->chat()) {
            LOG(2) << "The meeting's chat started: its messages show";
            CoreAccount *account = m_primaryObject.data();
            auto *model = new ChatMessageModel(chat->chatModel(), chat->transfers(), nullptr,
                                               account ? account->contextHandle() : nullptr, uiData);
            model->setConversation(chat);
            model->connectChatSignals(chat);
            model->loadRecentMessages();
            uiData->refreshMessageModels(model);
        } else {
            LOG(4) << "The meeting reports a chat it does not have";
        }
    }
    // The core's calls follow the session's media.
    if (CoreAccount *account = m_primaryObject.data())
        account->callControl()->takeSession(session);
}

void LiveMeetingWindowHost::onSessionStateValue(QObject *object)
{
    if (!object)
        return;
    // An object without a state property gives an invalid QVariant, which toInt turns into 0, so
    // the tone plays on.
    if (object->property("state").toInt() == 5 && m_resourceHandle)
        m_resourceHandle->stop();
}

void LiveMeetingWindowHost::onCallStateChanged(Call *call)
{
    CommsSessionUiData *uiData = m_sessionUiData.data();
    // sender() is null when this is called directly and not by a signal, so such a call does
    // nothing. The separate test of m_heldSession keeps that null from matching a host that holds
    // no session.
    if (!call || !uiData || !m_heldSession || sender() != m_heldSession)
        return;
    const int state = call->state();
    if (state != Call::Ringing && state != Call::Active)
        return;
    LOG(2) << "The meeting's call" << (state == Call::Ringing ? "rings" : "connected") << ": its window comes forward";
    emit uiData->showAndActivateWindow(false);
    uiData->setShowOwnVideo(!call->isOwnVideoStopped());
}

// Each part checks its own pointer, so a session that ends and is later destroyed can pass here
// twice. The second time no window or banner model is left, and only the message to the account
// and setUiShown(false) are repeated.
void LiveMeetingWindowHost::closeSessionWindow()
{
    if (m_window) {
        // Deferred: the request may come while the window's page still runs
        // code; window() answers null from now on.
        CommunicationsWindow *window = m_window.data();
        // Cleared before hide(), so that code run by the hiding already gets null from window().
        m_window.clear();
        window->hide();
        window->deleteLater();
        LOG(2) << "Meeting window closed";
    }
    // The account hears of it once the closing code has run. An account
    // that is gone (its sessions go with it) has nobody left to tell.
    if (m_primaryObject
        && !QMetaObject::invokeMethod(m_primaryObject.data(), "setMeetingWindowShown", Qt::QueuedConnection,
                                      Q_ARG(bool, false)))
        LOG(4) << "The account does not hear that the meeting window went";
    if (m_errorInfoModel) {
        // The window's page lets go of the model before it goes.
        m_errorInfoModel->deleteLater();
        m_errorInfoModel.clear();
    }
    if (m_sessionUiData)
        m_sessionUiData->setUiShown(false);
}

void LiveMeetingWindowHost::onSessionStateChanged(int state)
{
    if (!m_heldSession || sender() != m_heldSession)
        return;
    // The session stays the held one after its end; m_heldSession is cleared only by its
    // destruction or by releaseHeldSession.
    if (state == CommunicationSession::Ended)
        closeSessionWindow();
}

void LiveMeetingWindowHost::onSessionDestroyed(QObject *session)
{
    // A session can go without ending first (the meeting's account goes).
    if (!session || session != m_heldSession)
        return;
    // Cleared so that a later session allocated at the same address is not taken for this one, and
    // so that releaseHeldSession does not call disconnect on a destroyed object.
    m_heldSession = nullptr;
    closeSessionWindow();
}

void LiveMeetingWindowHost::releaseHeldSession()
{
    if (m_heldSession) {
        // The pointer is still valid here, since onSessionDestroyed nulls it when the session
        // goes. Without the disconnect, opening the same session again would connect the host's
        // slots a second time and run each handler twice per signal.
        disconnect(m_heldSession, nullptr, this, nullptr);
        m_heldSession = nullptr;
    }
    // The old window is deleted before the old UI data it binds to: both go
    // deferred, in this order.
    closeSessionWindow();
    if (m_sessionUiData) {
        CommsSessionUiData *old = m_sessionUiData.data();
        // Cleared at once, so the handlers see no UI data of the old session while the object
        // itself waits for the event loop to delete it.
        m_sessionUiData.clear();
        old->deleteLater();
    }
}
