#pragma once

// A part of the signed-in account that reports how far it is: 0 stopped,
// 1 starting, 2 degraded, 3 ready. Clients that must wait for a part follow
// stateChanged. The stand-in core's parts start ready; the control API moves
// them (setState).

#include <QObject>

class CoreStatePart : public QObject
{
    Q_OBJECT

public:
    enum State { Stopped = 0, Starting = 1, Degraded = 2, Ready = 3 };
    Q_ENUM(State)

    explicit CoreStatePart(QObject *parent = nullptr);
    ~CoreStatePart() override;

    int state() const { return m_state; }
    // Control API: values outside State are refused (false); a change is
    // reported with stateChanged.
    bool setState(int state);

signals:
    void stateChanged(QObject *part, int state);

private:
    int m_state = Ready;
};
