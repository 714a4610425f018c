/*
 * Answers which actions a provider offers, sorts action ids into call and session kinds, and
 * passes actions on. execute() logs the action and appends it to a record shared by all providers,
 * which grows until clearExecutions() empties it. trigger() and requestConfirmation() only emit
 * their signals and leave that record alone.
 */
#include "CoreActionsProvider.h"

#include "CoreAction.h"
#include "CoreActionTarget.h"
#include "Log.h"

namespace {

bool &actionsChoiceFlag()
{
    // A function-local static is built on first use, so it does not depend on the initialisation
    // order of other files.
    static bool on = false;
    return on;
}

QList<CoreActionsProvider::Execution> &actionExecutions()
{
    static QList<CoreActionsProvider::Execution> list;
    return list;
}

} // namespace

CoreActionsProvider::CoreActionsProvider(QObject *owner, bool callMenu, const QVariant &actionIds)
    : QObject(owner)
    , m_callMenu(callMenu)
    , m_actionIds(actionIds)
{
    // Queued connections need the type registered to copy it as a signal argument; registering it
    // again for each provider does no harm.
    qRegisterMetaType<CoreActionValue>();
}

CoreActionsProvider::~CoreActionsProvider() = default;

bool CoreActionsProvider::isCallAction(int actionId)
{
    switch (actionId) {
    case CoreAction::BlfPickup:
    case CoreAction::BlfBargeIn:
    case CoreAction::Call:
    case CoreAction::OcpCall:
    case CoreAction::VideoCall:
    case CoreAction::CallPark:
    case CoreAction::TransferCall:
    case CoreAction::ConferenceCall:
    case CoreAction::AnswerCall:
    case CoreAction::DeclineCall:
    case CoreAction::EndCall:
    case CoreAction::HoldCall:
    case CoreAction::ResumeCall:
    case CoreAction::CallBack:
        return true;
    default:
        return false;
    }
}

bool CoreActionsProvider::isSessionAction(int actionId)
{
    switch (actionId) {
    case CoreAction::Chat:
    case CoreAction::ShareScreen:
    case CoreAction::JoinRoom:
    case CoreAction::Filetransfer:
    case CoreAction::ChatConfera:
    case CoreAction::ChatXmpp:
    case CoreAction::JoinConferaSpace:
    case CoreAction::LeaveConferaSpace:
    case CoreAction::ShareFile:
        return true;
    default:
        return false;
    }
}

bool CoreActionsProvider::choiceFlag()
{
    return actionsChoiceFlag();
}

void CoreActionsProvider::setChoiceFlag(bool on)
{
    actionsChoiceFlag() = on;
}

int CoreActionsProvider::kindOf(const QObject *target)
{
    // qobject_cast gives null for a null target as well as for one of another class, so both end
    // as kind 0.
    const auto *actionTarget = qobject_cast<const CoreActionTarget *>(target);
    return actionTarget ? actionTarget->targetKind() : 0;
}

void CoreActionsProvider::execute(QObject *target, const CoreActionValue &action)
{
    LOG_CAT(1, "core") << "Executing action" << action.id() << (target ? "on its target" : "without a target");
    // The target is held in a QPointer that may turn null later; hadTarget still tells a target
    // that has since been deleted from one that was null at the call.
    actionExecutions().append({target, target != nullptr, action.id()});
}

QList<CoreActionsProvider::Execution> CoreActionsProvider::executions()
{
    // Returned by value, so the caller's list stays as it is when more actions run or the record
    // is cleared.
    return actionExecutions();
}

void CoreActionsProvider::clearExecutions()
{
    actionExecutions().clear();
}

void CoreActionsProvider::trigger(const CoreActionValue &action, QObject *target)
{
    emit actionTriggered(action, target);
}

void CoreActionsProvider::requestConfirmation(QObject *target, const CoreActionValue &action,
                                              QObject *session)
{
    emit confirmationRequested(target, action, session);
}

bool CoreActionsProvider::hasAction(int actionId) const
{
    // Without a list the provider offers every action.
    if (m_actionIds.isNull())
        return true;
    // A value that is set but empty, or that is no list, gives no ids here, so every action is
    // refused, unlike the null case above.
    const QVariantList ids = m_actionIds.toList();
    for (const QVariant &id : ids) {
        if (id.toInt() == actionId)
            return true;
    }
    return false;
}

bool CoreActionsProvider::isActionEnabled(int actionId) const
{
    return hasAction(actionId) && !m_disabledActions.contains(actionId);
}

void CoreActionsProvider::triggerAction(int actionId)
{
    // If the bound item was deleted, the pointer is null and the action is recorded without a
    // target.
    execute(m_boundItem, CoreActionValue(actionId, 0, QVariant()));
}

void CoreActionsProvider::setActionEnabled(int actionId, bool enabled)
{
    // Removing first keeps an id in the list at most once: disabling action 5 twice leaves one 5,
    // and enabling it leaves none.
    m_disabledActions.removeAll(actionId);
    if (!enabled)
        m_disabledActions.append(actionId);
}
