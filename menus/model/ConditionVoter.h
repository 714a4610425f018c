#pragma once

// Turns the presence status service's word on the signed-in account into
// one yes or no that a menu item follows: yes while the account's presence
// may be set automatically. That is so when the provider allows it for
// every account, or when the latest status report of the account itself
// carries an automatic source ("AU" from the calendar, "AI" from idle
// time), or when the messaging service reports while the status service
// sets presence automatically and no administrator locked it.
//
// Only clients that offer automatic presence (client configuration 497 or
// 13) follow anything; a voter that finds no account object or no status
// service stays at what it started with.

#include "commscore/CoreHandle.h"

#include <QObject>

class ActionStateBinder;
class CoreAccount;

class ConditionVoter : public QObject
{
    Q_OBJECT

public:
    // The client configuration that offers automatic presence.
    enum Configuration { AutomaticPresenceConfiguration = 497, AutomaticItemConfiguration = 13 };

    ConditionVoter(CoreAccount *coreContext, QObject *parent = nullptr);
    ~ConditionVoter() override;

    bool value() const;
    // Whether the voter follows the account (its construction completed).
    bool isFollowing() const { return m_following; }

    // Records the current value as this voter's enabled vote on the binder
    // and keeps it current; null is ignored, a second binding only
    // refreshes the vote.
    void bindTarget(ActionStateBinder *binder);

signals:
    void valueChanged(bool value);

private slots:
    void onAccountObjectChanged(QObject *object);
    void onServiceEvent();

private:
    void setMatched(bool matched);

    bool m_matched = false;
    bool m_following = false;
    CoreHandle m_accountObject;
};
