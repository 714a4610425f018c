#include "commscore/account/CoreLineState.h"

#include "commscore/account/CoreAccount.h"

CoreLineState::CoreLineState(QObject *parent)
    : CoreStatePart(parent)
{
}

CoreLineState::~CoreLineState() = default;

CoreLineState *CoreLineState::forAccount(CoreAccount *account)
{
    if (!account)
        return nullptr;
    if (auto *part = account->findChild<CoreLineState *>(QString(), Qt::FindDirectChildrenOnly))
        return part;
    return new CoreLineState(account);
}
