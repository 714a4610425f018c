#pragma once

// Turns the state of one of the account's services into one yes or no that
// menu items, settings items and action state binders follow: yes while the
// service is ready (state 3) and the account is not blocked (offline).
// Kinds 0, 1 and 2 follow the account's services of types 0, 1 and 2; kind
// 4 the events of the signalling service (type 6); any other kind follows no
// service and answers by the blocked flag alone. Without an account the
// aggregator stays blocked: nothing it votes on is enabled.
//
// A follower bound to it gets the current answer at once and every later
// change: it never shows a state the aggregator does not hold.

#include <QObject>
#include <QPointer>

class ActionStateBinder;
class CoreAccount;
class SettingsItem;

class VoteAggregator : public QObject
{
    Q_OBJECT

public:
    VoteAggregator(CoreAccount *coreContext, int kind, QObject *parent = nullptr);
    ~VoteAggregator() override;

    int kind() const { return m_kind; }
    bool result() const { return m_stateMatched && !m_blocked; }

    // Records the current result as this aggregator's enabled vote on the
    // binder and keeps it current; null is ignored.
    void bindTarget(ActionStateBinder *binder);
    // Makes the result the settings item's enabled state, now and on every
    // change; the item is forgotten when it goes. Null is logged.
    void addVoter(SettingsItem *item);

signals:
    void resultChanged(bool result);

private slots:
    void onServiceStateChanged(int serviceType, QObject *service, int state);
    void onBlockedChanged(int service, bool blocked);

private:
    void takeState(int state);

    int m_kind;
    bool m_stateMatched = false;
    bool m_blocked = true;
};
