/*
 * Announces an account's report through statusChanged; a null account is dropped without a signal.
 */
#include "commscore/presence/CorePresenceStatus.h"

#include "commscore/presence/CorePresenceAccount.h"

CorePresenceStatus::CorePresenceStatus(QObject *parent)
    : QObject(parent)
{
}

CorePresenceStatus::~CorePresenceStatus() = default;

void CorePresenceStatus::report(CorePresenceAccount *account)
{
    if (account)
        emit statusChanged(account);
}
