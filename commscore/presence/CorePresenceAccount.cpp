#include "commscore/presence/CorePresenceAccount.h"

CorePresenceAccount::CorePresenceAccount(const QString &identity, QObject *parent)
    : QObject(parent)
    , m_identity(identity)
{
}

CorePresenceAccount::~CorePresenceAccount() = default;
