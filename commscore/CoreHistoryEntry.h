#pragma once

// One row of the call history as its status icon needs it: whether the call
// was missed, its direction (1 incoming, 0 outgoing) and whether it was
// answered elsewhere.

#include <QObject>

class CoreHistoryEntry : public QObject
{
    Q_OBJECT

public:
    CoreHistoryEntry(bool missed, int direction, bool answeredElsewhere, QObject *parent = nullptr);
    ~CoreHistoryEntry() override;

    bool isMissed() const { return m_missed; }
    int direction() const { return m_direction; }
    bool isAnsweredElsewhere() const { return m_answeredElsewhere; }

private:
    bool m_missed;
    int m_direction;
    bool m_answeredElsewhere;
};
