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
//
// The meeting window follows its session: its call menu and own picture
// once a call comes, its chat once a chat comes, its error banner, and it
// comes forward when the call rings or connects.

#include <QObject>
#include <QPointer>

// Complete types for the callers: window() is used as a QmlWindow, and
// openSessionWindow is connected to a signal that carries the session.
#include "commscore/session/CommunicationSession.h"
#include "ui/sessions/manager/CommunicationsWindow.h"

class Call;
class CommsSessionUiData;
class CoreAccount;
class CoreResourceHandle;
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
    // Deletes the window (deferred; window() answers null at once) and the
    // error banner model, and tells the account (queued) that the meeting
    // window is gone. The UI data stays.
    void closeSessionWindow();
    // The session's content changed: a call that came gets the call menu
    // and the own picture, a chat that came its messages; the core's calls
    // follow the session in every case.
    void onSessionCapabilitiesChanged(CommunicationSession *session, int oldFlags, int newFlags, bool alert,
                                      bool passive);
    // An object of the session with a state number: 5 ends the waiting tone.
    void onSessionStateValue(QObject *object);
    // The held session's call rings (1) or connects (3): the window comes
    // forward and shows the own picture as the call has it.
    void onCallStateChanged(Call *call);

public:
    // The fixed name of the waiting tone the host plays while the meeting
    // waits, and the name of the view it reports in front.
    static const char waitingToneName[];
    static const char viewName[];
    CoreResourceHandle *resourceHandle() const { return m_resourceHandle; }
    // The banner rows of the meeting window while it is open, else null.
    QObject *errorInfoModel() const { return m_errorInfoModel.data(); }

private:
    void onSessionStateChanged(int state);
    void onSessionDestroyed(QObject *session);
    void releaseHeldSession();
    void applyCallState(CommunicationSession *session);
    void connectResourceHandle(CommunicationSession *session);

    QPointer<CoreAccount> m_primaryObject;
    QPointer<CommsWindowHost> m_uiController;
    QPointer<CommsSessionUiData> m_sessionUiData;
    QPointer<CommunicationsWindow> m_window;
    // Owned (child).
    CoreResourceHandle *m_resourceHandle = nullptr;
    QPointer<QObject> m_errorInfoModel;
    // The held core session, only compared with senders, never dereferenced:
    // it is still needed while the session is being destroyed.
    const QObject *m_heldSession = nullptr;
};
