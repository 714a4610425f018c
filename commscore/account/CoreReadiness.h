#pragma once

// The core library's readiness of a session object: the client's form
// dialogs listen to it and accept only while the state is Ready.

#include <QObject>

class CoreReadiness : public QObject
{
    Q_OBJECT

public:
    enum State { NotReady = 0, Connecting = 1, Busy = 2, Ready = 3 };

    explicit CoreReadiness(QObject *parent = nullptr);
    ~CoreReadiness() override;

    int state() const { return m_state; }

    // Control API: reports a new state for the object.
    void setState(QObject *object, int state);

signals:
    void readinessChanged(QObject *object, int state);

private:
    int m_state = Ready;
};
