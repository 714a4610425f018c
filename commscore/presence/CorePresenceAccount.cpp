/*
 * Refers to the status service without owning it: the QPointer becomes null when the service is
 * destroyed, and status() then returns null.
 */
#include "commscore/presence/CorePresenceAccount.h"
#include "commscore/presence/CorePresenceStatus.h"

CorePresenceAccount::CorePresenceAccount(const QString &identity, QObject *parent)
    : QObject(parent)
    , m_identity(identity)
{
}

CorePresenceAccount::~CorePresenceAccount() = default;

CorePresenceStatus *CorePresenceAccount::status() const
{
    return m_status;
}

void CorePresenceAccount::setStatus(CorePresenceStatus *status)
{
    m_status = status;
}
