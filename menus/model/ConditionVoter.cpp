/*
 * Votes on a binder's enabled state according to whether presence is set automatically. The vote
 * is true when policy says so or when the last observed status matched. The constructor subscribes
 * to the messaging service and to presence status changes, and both handlers feed setMatched. From
 * there valueChanged carries a changed result to the bound binders.
 */
#include "menus/model/ConditionVoter.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/CommsCore.h"
#include "commscore/presence/CorePresenceAccount.h"
#include "commscore/presence/CorePresenceStatus.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/ActionStateBinder.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QLatin1String>

namespace {

// The status sources that set presence automatically: the calendar and idle
// time.
bool isAutomaticSource(const QString &text)
{
    // The comparison is exact and case-sensitive, so an empty text or "au" does not count.
    return text == QLatin1String("AU") || text == QLatin1String("AI");
}

} // namespace

ConditionVoter::ConditionVoter(CoreAccount *coreContext, QObject *parent)
    : QObject(parent)
{
    CoreConfiguration *configuration = coreContext ? coreContext->configuration() : nullptr;
    // One of the two settings is enough to go on; with both off, or no configuration, nothing is
    // connected and value() rests on the policy alone.
    if (!configuration || (!configuration->boolValue(AutomaticPresenceConfiguration)
                           && !configuration->boolValue(AutomaticItemConfiguration))) {
        LOG(1) << "Automatic presence is not offered; the condition voter follows nothing";
        return;
    }
    auto *account = coreContext->presenceAccount();
    m_accountObject = CoreHandle(account);
    if (!account) {
        LOG(3) << "No presence account for the condition voter";
        return;
    }
    CoreStatePart *messaging = coreContext->servicePart(CoreAccount::MessagingService);
    if (!messaging) {
        LOG(3) << "No messaging service for the condition voter";
        return;
    }
    CHECKED_CONNECT(messaging, &CoreStatePart::stateChanged, this, &ConditionVoter::onServiceEvent);
    CorePresenceStatus *status = account->status();
    if (!status) {
        LOG(3) << "No presence status service for the condition voter";
        return;
    }
    CHECKED_CONNECT(status, &CorePresenceStatus::statusChanged, this, &ConditionVoter::onAccountObjectChanged);
    // Reached only once both connections exist; each early return above leaves it unset.
    m_following = true;
}

ConditionVoter::~ConditionVoter() = default;

bool ConditionVoter::value() const
{
    return CommsCore::automaticPresenceByPolicy() || m_matched;
}

void ConditionVoter::bindTarget(ActionStateBinder *binder)
{
    if (!binder)
        return;
    // Must be read before the vote below, which itself registers this object as a voter; read
    // afterwards it would always be true and valueChanged would never be connected.
    const bool bound = binder->hasVoter(this);
    binder->setFirstKindVote(value(), this);
    if (!bound)
        CHECKED_CONNECT(this, &ConditionVoter::valueChanged, binder, &ActionStateBinder::voteFromSender);
}

void ConditionVoter::onServiceEvent()
{
    const auto *account = m_accountObject.as<CorePresenceAccount>();
    const CorePresenceStatus *status = account ? account->status() : nullptr;
    // This path can only set the match; clearing it is left to onAccountObjectChanged.
    if (status && !status->isLocked() && status->state() == CorePresenceStatus::Automatic)
        setMatched(true);
}

void ConditionVoter::onAccountObjectChanged(QObject *object)
{
    const auto *changed = qobject_cast<CorePresenceAccount *>(object);
    const auto *own = m_accountObject.as<CorePresenceAccount>();
    // The signal may carry another account's object, so identities are compared and foreign
    // changes leave the match alone.
    if (!changed || !own || changed->identity() != own->identity())
        return;
    setMatched(changed->hasStatusText() && isAutomaticSource(changed->statusText()));
}

void ConditionVoter::setMatched(bool matched)
{
    // Compares the combined value, not the flag: while the policy holds, m_matched going from
    // false to true keeps value() true and emits nothing.
    const bool old = value();
    m_matched = matched;
    LOG(0) << "Condition voter:" << old << "->" << value();
    if (value() != old)
        emit valueChanged(value());
}
