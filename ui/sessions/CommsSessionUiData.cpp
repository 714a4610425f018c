/*
 * Keeps the interface state of one core session and opens its two debug windows on request. The
 * session and both windows are held through weak pointers, so any of them may be destroyed
 * elsewhere and then reads as null here. A debug request comes in at one slot that picks the
 * windows, and the two show methods repeat their own checks, so they can also be called directly.
 */
#include "CommsSessionUiData.h"

#include "Call.h"
#include "CallDebugWindow.h"
#include "CheckedConnect.h"
#include "CommunicationSession.h"
#include "CommunicationsWindowMenuActions.h"
#include "CoreSettingsStore.h"
#include "LiveMeetingSession.h"
#include "LiveMeetingSessionWindow.h"
#include "Log.h"

namespace {

// Global stored setting: ask before leaving while a call runs.
constexpr int askBeforeLeavingSetting = 38;

} // namespace

CommsSessionUiData::CommsSessionUiData(CommunicationSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_menuActions(new CommunicationsWindowMenuActions(this))
{
}

CommsSessionUiData::~CommsSessionUiData() = default;

CommunicationSession *CommsSessionUiData::session() const
{
    return m_session.data();
}

bool CommsSessionUiData::mayLeaveWithoutAsking() const
{
    // The setting is read anew on each call, so a change counts at once. A value that was never
    // stored reads as true, which means ask.
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.read(scope.makeKey(askBeforeLeavingSetting), true).toBool())
        return true;
    // A session that is gone counts as one without a call.
    return !m_session || !m_session->hasActiveCall();
}

CallDebugWindow *CommsSessionUiData::callDebugWindow() const
{
    return m_callDebugWindow.data();
}

LiveMeetingSessionWindow *CommsSessionUiData::sessionDebugWindow() const
{
    return m_sessionDebugWindow.data();
}

void CommsSessionUiData::showCallDebugInfoWindow()
{
    LOG_SCOPE();
    Call *call = m_session ? m_session->call() : nullptr;
    if (!call || call->state() == Call::Ended)
        return;
    // The pointer clears itself when the window is deleted, so a window that still exists is
    // reused and a deleted one is built again below.
    if (m_callDebugWindow) {
        m_callDebugWindow->show();
        return;
    }
    CallDebugWindow *window = createCallDebugWindow(CountedRef<Call>(call));
    // The window goes with the call or with this object, whichever ends first.
    CHECKED_CONNECT(call, &QObject::destroyed, window, &QObject::deleteLater);
    CHECKED_CONNECT(this, &QObject::destroyed, window, &QObject::deleteLater);
    m_callDebugWindow = window;
    window->loadPage();
}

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

void CommsSessionUiData::onDebugWindowRequested()
{
    // Only the call window depends on the session being shown; a shown meeting with a call opens
    // both windows.
    if (m_session && m_session->call() && m_shown)
        showCallDebugInfoWindow();
    if (m_session && m_session->liveMeetingSession())
        showLMSessionDebugWindow();
}
