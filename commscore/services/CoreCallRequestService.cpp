/*
 * Turns an accepted request into a later call: requestCall() checks the offer and the address,
 * counts the request and starts a timer; ringBack() then starts the call through the account's
 * session control. The address only has to be non-blank, and ringBack() does not receive it.
 */
#include "commscore/services/CoreCallRequestService.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessState.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"

#include <QTimer>

CoreCallRequestService::CoreCallRequestService(CoreAccount *account)
    : QObject(account)
    , m_account(account)
{
}

CoreCallRequestService::~CoreCallRequestService() = default;

void CoreCallRequestService::setOffered(bool offered)
{
    if (m_offered == offered)
        return;
    m_offered = offered;
    LOG_CAT(2, "core") << "The provider" << (offered ? "offers" : "withdraws") << "call requests";
    emit offeredChanged(offered);
}

bool CoreCallRequestService::requestCall(const QString &ownAddress)
{
    if (!m_offered) {
        LOG_CAT(4, "core") << "The provider takes no call requests";
        return false;
    }
    if (ownAddress.trimmed().isEmpty()) {
        LOG_CAT(4, "core") << "A call request needs an address to call";
        return false;
    }
    // Refused requests have returned above, so they are not counted.
    ++m_requestCount;
    LOG_CAT(2, "core") << "A call is requested to" << LogPrivacy::kindAndLength("an address", ownAddress);
    // A negative step interval becomes 0, and even then the call waits for the event loop, so
    // requestCall() returns first. The timer is bound to this object and does not fire after its
    // destruction.
    QTimer::singleShot(qMax(0, CoreProcessState::instance()->stepInterval()), this, &CoreCallRequestService::ringBack);
    return true;
}

void CoreCallRequestService::ringBack()
{
    // The account may be gone by the time the timer fires, so the pointer is checked here.
    CoreSessionControl *control = m_account ? m_account->sessionControl() : nullptr;
    if (!control) {
        LOG_CAT(4, "core") << "The account has no sessions to ring the requested call in";
        return;
    }
    control->startCall(nullptr, QString::fromLatin1(callBackNumber), true);
}
