/*
 * Turns the state report that the base class delivers as a virtual call into a signal.
 */
#include "settings/content/PresenceRuleWatcher.h"

PresenceRuleWatcher::PresenceRuleWatcher(CoreAccount *account, QObject *parent)
    : PresenceRuleRequest(account, parent)
{
}

PresenceRuleWatcher::~PresenceRuleWatcher() = default;

void PresenceRuleWatcher::stateReported(int state)
{
    Q_UNUSED(state)
    emit changed();
}
