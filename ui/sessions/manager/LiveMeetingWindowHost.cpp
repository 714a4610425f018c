#include "ui/sessions/manager/LiveMeetingWindowHost.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

LiveMeetingWindowHost::LiveMeetingWindowHost(CoreAccount *primaryObject, CommsWindowHost *uiController,
                                             QObject *parent)
    : QObject(parent)
    , m_primaryObject(primaryObject)
    , m_uiController(uiController)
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

    m_heldSession = session;
    CHECKED_CONNECT(session, &CommunicationSession::stateChanged, this,
                    &LiveMeetingWindowHost::onSessionStateChanged);
    CHECKED_CONNECT(session, &QObject::destroyed, this, &LiveMeetingWindowHost::onSessionDestroyed);

    auto *uiData = new CommsSessionUiData(session, this);
    uiData->setUiShown(true);
    uiData->initialiseMenuActions();
    m_sessionUiData = uiData;

    if (!m_primaryObject)
        LOG(2) << "The meeting window opens without an account";
    if (!m_uiController)
        LOG(2) << "The meeting window opens without a UI controller";
    // The meeting-guest client has no tabs.
    auto *window = new CommunicationsWindow(
        m_primaryObject.data(), uiData, nullptr, m_uiController.data(), false,
        m_uiController ? m_uiController->commsSessionUiHelper() : nullptr, nullptr, nullptr);
    m_window = window;
    if (!window->loadPage())
        LOG(4) << "The meeting window's page did not load";
    window->showWindow();

    CHECKED_CONNECT(uiData, &CommsSessionUiData::showRequested, window, &QmlWindow::showAndActivate);
}

void LiveMeetingWindowHost::closeSessionWindow()
{
    if (m_window) {
        // Deferred: the request may come while the window's page still runs
        // code; window() answers null from now on.
        CommunicationsWindow *window = m_window.data();
        m_window.clear();
        window->hide();
        window->deleteLater();
        LOG(2) << "Meeting window closed";
    }
    if (m_sessionUiData)
        m_sessionUiData->setUiShown(false);
}

void LiveMeetingWindowHost::onSessionStateChanged(int state)
{
    if (!m_heldSession || sender() != m_heldSession)
        return;
    if (state == CommunicationSession::Ended)
        closeSessionWindow();
}

void LiveMeetingWindowHost::onSessionDestroyed(QObject *session)
{
    // A session can go without ending first (the meeting's account goes).
    if (!session || session != m_heldSession)
        return;
    m_heldSession = nullptr;
    closeSessionWindow();
}

void LiveMeetingWindowHost::releaseHeldSession()
{
    if (m_heldSession) {
        disconnect(m_heldSession, nullptr, this, nullptr);
        m_heldSession = nullptr;
    }
    // The old window is deleted before the old UI data it binds to: both go
    // deferred, in this order.
    closeSessionWindow();
    if (m_sessionUiData) {
        CommsSessionUiData *old = m_sessionUiData.data();
        m_sessionUiData.clear();
        old->deleteLater();
    }
}
