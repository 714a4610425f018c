#pragma once

#include <QObject>
#include <QPointer>

class CommunicationSession;
class CommunicationsWindowMenuActions;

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

signals:
    // The manager asks the session's tab or window to show (activate: bring
    // it forward).
    void showRequested(bool activate);

private:
    QPointer<CommunicationSession> m_session;
    CommunicationsWindowMenuActions *m_menuActions = nullptr;
    bool m_shown = false;
};
