#include "menus/model/VoteAggregator.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreStatePart.h"
#include "menus/model/ActionStateBinder.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"

namespace {

constexpr int readyServiceState = CoreStatePart::Ready;
// The kind that follows the signalling service's events.
constexpr int signallingKind = 4;

// The service a kind follows, when its type and the kind make a pair.
bool kindFollows(int kind, int serviceType)
{
    if (kind >= CoreAccount::DirectoryService && kind <= CoreAccount::TelephonyService)
        return serviceType == kind;
    return kind == signallingKind && serviceType == CoreAccount::SignallingServiceType;
}

} // namespace

VoteAggregator::VoteAggregator(CoreAccount *coreContext, int kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
    if (kind == signallingKind)
        LOG(4) << "Vote aggregator of kind" << kind << "follows only the signalling service's events";
    if (!coreContext) {
        // Nothing to follow: stays blocked, so whatever follows it stays off.
        LOG(4) << "Vote aggregator of kind" << kind << "without an account";
        m_stateMatched = true;
        return;
    }
    CHECKED_CONNECT(coreContext, &CoreAccount::serviceStateChanged, this, &VoteAggregator::onServiceStateChanged);
    CHECKED_CONNECT(coreContext, &CoreAccount::blockedChanged, this, &VoteAggregator::onBlockedChanged);

    // The first and second services tell something only while they answer;
    // the third is taken as it is.
    CoreStatePart *service = nullptr;
    if (kind >= CoreAccount::DirectoryService && kind <= CoreAccount::TelephonyService)
        service = coreContext->servicePart(kind);
    if (service && (kind == CoreAccount::TelephonyService || service->isValid()))
        m_stateMatched = service->state() == readyServiceState;
    else
        m_stateMatched = true;
    m_blocked = !coreContext->isOnline();
}

VoteAggregator::~VoteAggregator() = default;

void VoteAggregator::bindTarget(ActionStateBinder *binder)
{
    if (!binder)
        return;
    // Bound again (an item announced once more), the vote is refreshed but
    // not connected twice.
    const bool bound = binder->hasVoter(this);
    binder->setFirstKindVote(result(), this);
    if (!bound)
        CHECKED_CONNECT(this, &VoteAggregator::resultChanged, binder, &ActionStateBinder::voteFromSender);
}

void VoteAggregator::addVoter(SettingsItem *item)
{
    if (!item) {
        LOG(4) << "No settings item to vote on";
        return;
    }
    // At once, so that an item never shows enabled while the service is
    // down; the connection ends with the item.
    item->setEnabled(result());
    CHECKED_CONNECT(this, &VoteAggregator::resultChanged, item, &SettingsItem::setEnabled);
}

void VoteAggregator::onServiceStateChanged(int serviceType, QObject *service, int state)
{
    Q_UNUSED(service)
    if (serviceType == CoreAccount::SignallingServiceType)
        LOG(2) << "Signalling service state" << state;
    if (kindFollows(m_kind, serviceType))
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
