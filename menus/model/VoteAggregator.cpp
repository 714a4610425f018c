#include "menus/model/VoteAggregator.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreStatePart.h"
#include "menus/model/ActionStateBinder.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

namespace {

constexpr int readyServiceState = 3;

} // namespace

VoteAggregator::VoteAggregator(CoreAccount *coreContext, int kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
    CoreStatePart *service = coreContext ? coreContext->servicePart(kind) : nullptr;
    if (service) {
        CHECKED_CONNECT(service, &CoreStatePart::stateChanged, this, &VoteAggregator::onServiceStateChanged);
        m_stateMatched = service->state() == readyServiceState;
    } else {
        m_stateMatched = true;
    }
    if (coreContext) {
        CHECKED_CONNECT(coreContext, &CoreAccount::blockedChanged, this, &VoteAggregator::onBlockedChanged);
        m_blocked = !coreContext->isOnline();
    } else {
        LOG(4) << "Vote aggregator of kind" << kind << "without an account";
    }
}

VoteAggregator::~VoteAggregator() = default;

void VoteAggregator::bindTarget(ActionStateBinder *binder)
{
    if (!binder)
        return;
    binder->setFirstKindVote(result(), this);
    CHECKED_CONNECT(this, &VoteAggregator::resultChanged, binder, &ActionStateBinder::voteFromSender);
}

void VoteAggregator::onServiceStateChanged(QObject *service, int state)
{
    Q_UNUSED(service)
    takeState(state);
}

void VoteAggregator::onBlockedChanged(int service, bool blocked)
{
    Q_UNUSED(service)
    const bool old = result();
    m_blocked = blocked;
    if (result() != old)
        emit resultChanged(result());
}

void VoteAggregator::takeState(int state)
{
    const bool old = result();
    m_stateMatched = state == readyServiceState;
    if (result() != old)
        emit resultChanged(result());
}
