/*
 * Passes a request to open the room on to the account's service bridge, together with item 0 of
 * the core service.
 */
#include "commscore/session/meetings/CoreAlternateRoom.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "platform/Log.h"

CoreAlternateRoom::CoreAlternateRoom(CoreAccount *account)
    : QObject(account)
    , m_account(account)
{
}

CoreAlternateRoom::~CoreAlternateRoom() = default;

void CoreAlternateRoom::open()
{
    // Counts before the account check, so requests that fail for lack of an account are included.
    ++m_openCount;
    if (!m_account) {
        LOG_CAT(4, "core") << "The room in the messaging service has no account to open it for";
        return;
    }
    LOG_CAT(2, "core") << "The room opens in the messaging service";
    m_account->serviceBridge()->crossLaunch(m_account->coreService()->item(0));
}
