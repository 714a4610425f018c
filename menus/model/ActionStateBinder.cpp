/*
 * Turns votes from many objects into one enabled and one visible state and pushes both to a
 * QAction, a menu being driven through its menuAction. Votes live in two hashes keyed by voter, so
 * a repeated vote replaces the earlier one. Every change to the hashes ends in recompute, which
 * emits signals only when a result differs from the stored one. Binders can be chained, one
 * binder's results becoming its votes on another.
 */
#include "menus/model/ActionStateBinder.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QAction>
#include <QMenu>

ActionStateBinder::ActionStateBinder(QObject *target, bool requireAllEnabled)
    : QObject(target)
    , m_requireAllEnabled(requireAllEnabled)
{
    if (auto *action = qobject_cast<QAction *>(target))
        attachToAction(action);
    else if (auto *menu = qobject_cast<QMenu *>(target))
        attachToMenu(menu);
}

ActionStateBinder::~ActionStateBinder() = default;

void ActionStateBinder::attachToAction(QAction *action)
{
    if (!action) {
        LOG(4) << "No action to attach to";
        return;
    }
    CHECKED_CONNECT(this, &ActionStateBinder::visibleChanged, action, &QAction::setVisible);
    CHECKED_CONNECT(this, &ActionStateBinder::enabledChanged, action, &QAction::setEnabled);
    // The signals report changes only, so the current state is applied once here; otherwise the
    // action would keep its own state until the first change.
    action->setVisible(m_visible);
    action->setEnabled(m_enabled);
}

void ActionStateBinder::attachToMenu(QMenu *menu)
{
    if (!menu) {
        LOG(4) << "No menu to attach to";
        return;
    }
    attachToAction(menu->menuAction());
}

void ActionStateBinder::setFirstKindVote(bool vote, QObject *voter)
{
    recordVote(m_enabledVotes, vote, voter);
}

void ActionStateBinder::setSecondKindVote(bool vote, QObject *voter)
{
    recordVote(m_visibleVotes, vote, voter);
}

void ActionStateBinder::recordVote(QHash<QObject *, bool> &votes, bool vote, QObject *voter)
{
    if (!voter) {
        LOG(4) << "Vote without a voter ignored";
        return;
    }
    // Checked before the insert and across both hashes, so a voter with votes of both kinds gets a
    // single destroyed connection.
    if (!hasVoter(voter))
        CHECKED_CONNECT(voter, &QObject::destroyed, this, &ActionStateBinder::forgetSender);
    votes.insert(voter, vote);
    recompute();
}

void ActionStateBinder::forgetVoter(QObject *voter)
{
    // The sum makes both removals run; a short-circuiting || would skip the second hash whenever
    // the first held a vote.
    const bool removed = m_enabledVotes.remove(voter) + m_visibleVotes.remove(voter) > 0;
    if (!removed)
        return;
    disconnect(voter, &QObject::destroyed, this, &ActionStateBinder::forgetSender);
    recompute();
}

bool ActionStateBinder::hasVoter(QObject *voter) const
{
    return m_enabledVotes.contains(voter) || m_visibleVotes.contains(voter);
}

void ActionStateBinder::followBinder(ActionStateBinder *follower)
{
    if (!follower || follower == this) {
        LOG(4) << "A binder cannot follow itself or nothing";
        return;
    }
    CHECKED_CONNECT(this, &ActionStateBinder::visibleChanged, follower,
                    &ActionStateBinder::voteSecondFromSender);
    // Casts the present state at once, since the connection carries later changes only.
    follower->setSecondKindVote(m_visible, this);
    CHECKED_CONNECT(this, &ActionStateBinder::enabledChanged, follower, &ActionStateBinder::voteFromSender);
    follower->setFirstKindVote(m_enabled, this);
}

void ActionStateBinder::voteFromSender(bool vote)
{
    // Outside a signal delivery sender() is null, and recordVote then logs and drops the vote.
    setFirstKindVote(vote, sender());
}

void ActionStateBinder::voteAgainstFromSender(bool vote)
{
    setFirstKindVote(!vote, sender());
}

void ActionStateBinder::voteSecondFromSender(bool vote)
{
    setSecondKindVote(vote, sender());
}

void ActionStateBinder::voteSecondAgainstFromSender(bool vote)
{
    setSecondKindVote(!vote, sender());
}

void ActionStateBinder::forgetSender()
{
    forgetVoter(sender());
}

void ActionStateBinder::recompute()
{
    bool enabled = true;
    if (!m_enabledVotes.isEmpty()) {
        const QList<bool> votes = m_enabledVotes.values();
        // With votes true and false, the result is false when all must agree and true when one is
        // enough.
        enabled = m_requireAllEnabled ? !votes.contains(false) : votes.contains(true);
    }
    if (enabled != m_enabled) {
        // Stored before emitting, so slots that call isEnabled() read the new value.
        m_enabled = enabled;
        emit enabledChanged(enabled);
        emit disabledChanged(!enabled);
    }

    const bool visible = !m_visibleVotes.values().contains(false);
    if (visible != m_visible) {
        m_visible = visible;
        emit visibleChanged(visible);
        emit hiddenChanged(!visible);
    }
}
