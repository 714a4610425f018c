#pragma once

// The Services page's request for the account's forwarding rules: the
// core's request object, telling each report as a signal.

#include "commscore/services/callservices/PresenceRuleRequest.h"

class PresenceRuleWatcher : public PresenceRuleRequest
{
    Q_OBJECT

public:
    PresenceRuleWatcher(CoreAccount *account, QObject *parent);
    ~PresenceRuleWatcher() override;

signals:
    // The state changed (state() tells it; the rules are current).
    void changed();

protected:
    void stateReported(int state) override;
};
