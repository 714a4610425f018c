#pragma once

// The state of a sub-session, as the object the sub-session hands along with
// its stateChanged signal. Receivers ask it for the state value
// (SubSession::State) when the signal arrives; it belongs to its sub-session.

#include <QObject>

class SubSessionState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int value READ value NOTIFY valueChanged)

public:
    explicit SubSessionState(QObject *parent = nullptr);
    ~SubSessionState() override;

    int value() const { return m_value; }
    // Stores the value; true (and valueChanged) when it differs.
    bool setValue(int value);

signals:
    void valueChanged(int value);

private:
    int m_value = 0;
};
