/*
 * Holds two booleans and casts them as votes, in its own name, on a list of binders. A binder gets
 * the current values when it is added and later changes through the two setters, for the kinds
 * chosen in its listing. Removing a binder drops its listings and has it forget this voter.
 */
#include "menus/model/StateVoteSource.h"

#include "menus/model/ActionStateBinder.h"
#include "platform/Log.h"

StateVoteSource::StateVoteSource(QObject *parent)
    : QObject(parent)
{
}

StateVoteSource::StateVoteSource(ActionStateBinder *binder)
    : QObject(binder)
{
    addTarget(binder, true, true);
}

StateVoteSource::~StateVoteSource() = default;

void StateVoteSource::addTarget(ActionStateBinder *binder, bool firstKind, bool secondKind)
{
    if (!binder) {
        LOG(4) << "No binder to vote on";
        return;
    }
    m_targets.append({binder, firstKind, secondKind});
    // A new target starts from the present values here, because the setters pass on changes only.
    if (firstKind)
        binder->setFirstKindVote(m_enabled, this);
    if (secondKind)
        binder->setSecondKindVote(m_visible, this);
}

void StateVoteSource::removeTarget(ActionStateBinder *binder)
{
    if (!binder) {
        LOG(4) << "No binder to remove";
        return;
    }
    // A binder that was added twice loses both listings.
    m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                   [binder](const Target &target) { return target.binder == binder; }),
                    m_targets.end());
    binder->forgetVoter(this);
}

void StateVoteSource::setFirstVote(bool value)
{
    if (value == m_enabled)
        return;
    m_enabled = value;
    // A copy: a binder's reaction may change the list.
    const QVector<Target> targets = m_targets;
    // The copied pointers are guarded as well, so a binder deleted by an earlier one's reaction
    // reads as null and is skipped.
    for (const Target &target : targets) {
        if (target.firstKind && target.binder)
            target.binder->setFirstKindVote(value, this);
    }
}

void StateVoteSource::setSecondVote(bool value)
{
    if (value == m_visible)
        return;
    m_visible = value;
    const QVector<Target> targets = m_targets;
    for (const Target &target : targets) {
        if (target.secondKind && target.binder)
            target.binder->setSecondKindVote(value, this);
    }
}

int StateVoteSource::targetCount() const
{
    int count = 0;
    for (const Target &target : m_targets) {
        if (target.binder)
            ++count;
    }
    return count;
}
