#pragma once

// A part of the signed-in account that reports how far it is: 0 stopped,
// 1 starting, 2 degraded, 3 ready. Clients that must wait for a part follow
// stateChanged. The stand-in core's parts start ready; the control API moves
// them (setState).

#include <QObject>

class CoreStatePart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)

public:
    enum State { Stopped = 0, Starting = 1, Degraded = 2, Ready = 3 };
    Q_ENUM(State)

    explicit CoreStatePart(QObject *parent = nullptr);
    ~CoreStatePart() override;

    int state() const { return m_state; }
    // A service of the account says what it is (the account's services are
    // types 0, 1, 2 and 6); other parts are of type -1.
    int serviceType() const { return m_serviceType; }
    void setServiceType(int type) { m_serviceType = type; }
    // Whether the part answers at all; one that does not tells nothing by
    // its state.
    bool isValid() const { return m_valid; }
    // Control API.
    void setValid(bool valid);
    // Control API: values outside State are refused (false); a change is
    // reported with stateChanged.
    bool setState(int state);

signals:
    void stateChanged(QObject *part, int state);
    void validChanged(bool valid);

private:
    int m_state = Ready;
    int m_serviceType = -1;
    bool m_valid = true;
};
