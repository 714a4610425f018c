#pragma once

// Turns the state of one of the account's services into one yes or no that
// action state binders follow: yes while the service is ready (state 3) and
// the account is not blocked (offline). Kinds 0, 1 and 2 follow the
// account's first, second and third service; other kinds follow none and
// answer by the blocked flag alone.

#include <QObject>
#include <QPointer>

class ActionStateBinder;
class CoreAccount;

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

signals:
    void resultChanged(bool result);

private slots:
    void onServiceStateChanged(QObject *service, int state);
    void onBlockedChanged(int service, bool blocked);

private:
    void takeState(int state);

    int m_kind;
    bool m_stateMatched = false;
    bool m_blocked = true;
};
