#pragma once

// The provider's presence status service of the signed-in account: whether
// it lets the account's presence be set automatically, and the status
// reports of accounts it knows (the own one and others it shares with). A
// report carries the account object it is about, with its identity and its
// status text; the automatic-presence entry of the menus follows them
// (ConditionVoter).

#include <QObject>

class CorePresenceAccount;

class CorePresenceStatus : public QObject
{
    Q_OBJECT

public:
    // What the service does about automatic presence.
    enum State { Unknown = 0, Manual = 1, Automatic = 2 };
    Q_ENUM(State)

    explicit CorePresenceStatus(QObject *parent = nullptr);
    ~CorePresenceStatus() override;

    int state() const { return m_state; }
    // Whether an administrator locked the account's presence: nothing set
    // automatically takes effect then.
    bool isLocked() const { return m_locked; }

    // The core's side. A report of an account is announced with
    // statusChanged.
    void setState(int state) { m_state = state; }
    void setLocked(bool locked) { m_locked = locked; }
    void report(CorePresenceAccount *account);

signals:
    // The account object the report is about (a CorePresenceAccount).
    void statusChanged(QObject *account);

private:
    int m_state = Automatic;
    bool m_locked = false;
};
