/*
 * Keeps the suspended flag and emits only on a real change, so setting the same value twice
 * signals once.
 */
#include "commscore/account/sources/CoreRefreshSuspendSource.h"

CoreRefreshSuspendSource::CoreRefreshSuspendSource(QObject *parent)
    : QObject(parent)
{
}

CoreRefreshSuspendSource::~CoreRefreshSuspendSource() = default;

void CoreRefreshSuspendSource::setSuspended(bool suspended)
{
    if (suspended == m_suspended)
        return;
    m_suspended = suspended;
    emit suspendedChanged(suspended);
}
