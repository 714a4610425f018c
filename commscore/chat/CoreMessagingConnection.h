#pragma once

// The account's connection to the messaging service: its state (0
// disconnected, 1 connecting, 2 authenticating, 3 connected) and whether it
// failed with an error. Every change of either is announced with the
// connection itself. settingsEntryAvailable tells that the service offers
// the presence settings entry (once connected).

#include <QObject>

class CoreMessagingConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool error READ hasError NOTIFY stateChanged)

public:
    enum State { Disconnected = 0, Connecting = 1, Authenticating = 2, Connected = 3 };
    Q_ENUM(State)

    explicit CoreMessagingConnection(QObject *parent = nullptr);
    ~CoreMessagingConnection() override;

    int state() const { return m_state; }
    bool hasError() const { return m_error; }

    // Control API; values outside State are refused (false). An error leaves
    // the connection disconnected.
    bool setState(int state);
    void setError(bool error);

signals:
    void stateChanged(QObject *connection);
    void settingsEntryAvailable();

private:
    int m_state = Disconnected;
    bool m_error = false;
};
