#pragma once

// The meeting that a guest of the alternate (meeting-guest) client takes
// part in: its progress, which the live-meeting pages show
// (LiveMeetingSession.NotStarted and so on). The stand-in core runs no
// meetings yet, so a session stays Idle.

#include <QObject>

class LiveMeetingSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum State { Idle = 0, Connecting = 1, NotStarted = 2, Started = 3, Ended = 4 };
    Q_ENUM(State)

    explicit LiveMeetingSession(QObject *parent = nullptr);
    ~LiveMeetingSession() override;

    State state() const { return m_state; }

signals:
    void stateChanged(int state);

private:
    State m_state = Idle;
};
