/*
 * forAccount leaves the lookup to attachedPart and supplies only the maker, which gives the new
 * part its account as parent.
 */
#include "commscore/account/CoreLineState.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/account/CoreAccount.h"

CoreLineState::CoreLineState(QObject *parent)
    : CoreStatePart(parent)
{
}

CoreLineState::~CoreLineState() = default;

CoreLineState *CoreLineState::forAccount(CoreAccount *account)
{
    return attachedPart<CoreLineState>(account, [](CoreAccount *owner) { return new CoreLineState(owner); });
}
