/*
 * Answers requests for an add-in model with null, and logs it when the account is detached.
 */
#include "AddinHost.h"

#include "Log.h"

AddinHost::AddinHost(QObject *parent)
    : CoreAddinHostBase(parent)
{
}

AddinHost::~AddinHost() = default;

QObject *AddinHost::addinModel(bool notificationKind) const
{
    Q_UNUSED(notificationKind)
    return nullptr;
}

void AddinHost::detachAccount()
{
    LOG(1) << "Add-ins detached from the account";
}
