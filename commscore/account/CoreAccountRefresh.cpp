/*
 * Counts and logs the refresh requests of one account. The object is obtained through of(), which
 * hands attachedPart a factory for making it as the account's child.
 */
#include "commscore/account/CoreAccountRefresh.h"

#include "commscore/CoreAttachedPart.h"
#include "platform/Log.h"

CoreAccountRefresh *CoreAccountRefresh::of(QObject *account)
{
    return attachedPart<CoreAccountRefresh>(account, [](QObject *owner) { return new CoreAccountRefresh(owner); });
}

CoreAccountRefresh::CoreAccountRefresh(QObject *parent)
    : QObject(parent)
{
}

CoreAccountRefresh::~CoreAccountRefresh() = default;

void CoreAccountRefresh::refresh()
{
    ++m_count;
    LOG_CAT(2, "core") << "The account reads its state again";
}
