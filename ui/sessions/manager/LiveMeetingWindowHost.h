#pragma once

// The meeting-guest client has no main window and no communications window
// manager: it shows the one meeting session in a communications window of
// its own. The host builds the session's UI data and that window when the
// core asks for the session's window (CoreSessionControl::
// sessionWindowRequested, connected by the application), and takes the
// window down when the session ends or goes away.
//
// It holds one session at a time. A second session replaces the first: the
// first one's window and UI data are deleted, so nothing of it stays behind.

#include <QObject>
#include <QPointer>

// Complete types for the callers: window() is used as a QmlWindow, and
// openSessionWindow is connected to a signal that carries the session.
#include "commscore/session/CommunicationSession.h"
#include "ui/sessions/manager/CommunicationsWindow.h"

class CommsSessionUiData;
class CoreAccount;
class CommsWindowHost;

class LiveMeetingWindowHost : public QObject
{
    Q_OBJECT

public:
    // primaryObject is the meeting's account (may be null); neither argument
    // is owned, and either may go before the host.
    LiveMeetingWindowHost(CoreAccount *primaryObject, CommsWindowHost *uiController,
                          QObject *parent = nullptr);
    ~LiveMeetingWindowHost() override;

    // The session's window while it is open, else null.
    CommunicationsWindow *window() const;
    // The held session's UI data (owned; it stays after the window closed
    // until a new session replaces it or the host goes).
    CommsSessionUiData *sessionUiData() const;

public slots:
    // Builds the session's UI data and window, loads the page and shows it.
    // The flag and the reason are the core's and not read. A null session is
    // refused (logged).
    void openSessionWindow(CommunicationSession *session, bool activate, int reason);
    // Deletes the window (deferred; window() answers null at once). The UI
    // data stays. Nothing when no window is open.
    void closeSessionWindow();

private:
    void onSessionStateChanged(int state);
    void onSessionDestroyed(QObject *session);
    void releaseHeldSession();

    QPointer<CoreAccount> m_primaryObject;
    QPointer<CommsWindowHost> m_uiController;
    QPointer<CommsSessionUiData> m_sessionUiData;
    QPointer<CommunicationsWindow> m_window;
    // The held core session, only compared with senders, never dereferenced:
    // it is still needed while the session is being destroyed.
    const QObject *m_heldSession = nullptr;
};
