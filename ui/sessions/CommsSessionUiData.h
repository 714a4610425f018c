#pragma once

#include <QObject>
#include <QPointer>

class CallDebugWindow;
class CommunicationSession;
class CommunicationsWindowMenuActions;
class LiveMeetingSessionWindow;

// The user interface's side of one communication session: what the session's
// tab or window shows and what leaving the signed-in state must respect. The
// communications window manager makes one per session of the core library.
class CommsSessionUiData : public QObject
{
    Q_OBJECT

public:
    CommsSessionUiData(CommunicationSession *session, QObject *parent = nullptr);
    ~CommsSessionUiData() override;

    // The core session while it lives.
    CommunicationSession *session() const;

    // Whether the client may sign out or exit without asking the user first.
    // Always when the user switched the question off (stored setting 38);
    // otherwise not while a call of the session is being set up or runs.
    bool mayLeaveWithoutAsking() const;

    // The session's call-menu actions (never null; owned).
    CommunicationsWindowMenuActions *menuActions() const { return m_menuActions; }

    // Whether the session's user interface is shown (as a tab or a window).
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }

public slots:
    // --- Debug windows of the session ------------------------------------
    // The call debug window of the session's running call: made, wired to
    // the call's and this object's end and shown on the first request,
    // shown again on later ones. Nothing without a call or for an ended one.
    void showCallDebugInfoWindow();
    // The debug window of the session's live meeting: made once (until the
    // user closes it or the meeting goes) and shown on every request.
    // Nothing, with a log record, for a session that is no live meeting.
    void showLMSessionDebugWindow();
    // What the communication page does on its window's debug shortcut: the
    // call debug window while the session has a call and is shown, the
    // live-meeting debug window for a live meeting.
    void onDebugWindowRequested();

public:
    // The open debug windows; null when none is open.
    CallDebugWindow *callDebugWindow() const;
    LiveMeetingSessionWindow *sessionDebugWindow() const;

signals:
    // The manager asks the session's tab or window to show (activate: bring
    // it forward).
    void showRequested(bool activate);

private:
    QPointer<CommunicationSession> m_session;
    CommunicationsWindowMenuActions *m_menuActions = nullptr;
    bool m_shown = false;
    // The debug windows (no parent; deleted when closed).
    QPointer<CallDebugWindow> m_callDebugWindow;
    QPointer<LiveMeetingSessionWindow> m_sessionDebugWindow;
};
