/*
 * Runs a core action by one of three routes, tried in order: through the provider, on the picked
 * subject, or on each target. The owning binding sets up the route and the enabled state
 * beforehand through the private setters. The triggered signal follows only when the action was
 * handed on, so a refused call returns false and emits nothing.
 */
#include "commscore/actions/CoreCommand.h"

#include "commscore/actions/CoreActionValue.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreMenuRow.h"
#include "platform/Log.h"

CoreCommand::CoreCommand(int id, QObject *parent)
    : QObject(parent)
    , m_id(id)
{
}

CoreCommand::~CoreCommand() = default;

// Targets are held by guarded pointers, and those destroyed meanwhile are left out.
QList<QObject *> CoreCommand::targets() const
{
    QList<QObject *> result;
    for (const QPointer<QObject> &target : m_targets) {
        if (target)
            result.append(target.data());
    }
    return result;
}

bool CoreCommand::trigger()
{
    if (!m_enabled) {
        LOG_CAT(0, "core") << "Core action" << m_id << "is disabled: not run";
        return false;
    }
    // The flag remembers that a provider was set even after its pointer has gone null. Testing the
    // pointer alone would let the command fall through to the subject or the targets.
    if (m_viaProvider) {
        if (!m_provider || !m_provider->isActionEnabled(m_id)) {
            // The provider went, or let go of the action, while its entry was shown.
            LOG_CAT(1, "core") << "Core action" << m_id << "has no provider to run it: not run";
            return false;
        }
        m_provider->triggerAction(m_id);
        emit triggered();
        return true;
    }
    if (m_subject) {
        const int position = senderTargetPosition();
        // Position -1, meaning no particular place, passes this test and yields an empty value
        // below. With two target values, positions 0 and 1 run and 2 is refused.
        if (position >= m_targetValues.size()) {
            // The places changed while the entry was shown.
            LOG_CAT(1, "core") << "Core action" << m_id << "has no target" << position << ": not run";
            return false;
        }
        const QVariant value = position >= 0 ? QVariant(m_targetValues.at(position).value()) : QVariant();
        // The session context comes from the parent binding; under any other parent the action
        // runs with a null one.
        const auto *binding = qobject_cast<const CoreCommandBinding *>(parent());
        CoreActionsProvider::perform(m_subject, CoreActionValue(m_id, position, value),
                                     binding ? binding->sessionContext() : nullptr);
        emit triggered();
        return true;
    }
    const QList<QObject *> current = targets();
    // Without targets the action still runs once, with a null object.
    if (current.isEmpty()) {
        CoreActionsProvider::execute(nullptr, CoreActionValue(m_id, 0, QVariant()));
    } else {
        for (QObject *target : current)
            CoreActionsProvider::execute(target, CoreActionValue(m_id, 0, QVariant()));
    }
    emit triggered();
    return true;
}

bool CoreCommand::triggerOn(QObject *target)
{
    // The target must be one of the command's current ones, so an object dropped from the list is
    // refused.
    if (!m_enabled || !target || !targets().contains(target)) {
        LOG_CAT(0, "core") << "Core action" << m_id << "not run on that target";
        return false;
    }
    CoreActionsProvider::execute(target, CoreActionValue(m_id, 0, QVariant()));
    emit triggered();
    return true;
}

int CoreCommand::senderTargetPosition() const
{
    // Qt knows a sender only while a signal is being delivered, so a direct call to trigger gives
    // -1.
    QObject *entry = sender();
    if (!entry)
        return -1;
    bool ok = false;
    const int position = entry->property(CoreMenuRow::TargetPositionProperty).toInt(&ok);
    // An entry without the property fails the conversion. Checking ok tells that apart from a
    // genuine position 0, since toInt returns 0 in both cases.
    return ok && position >= 0 ? position : -1;
}

void CoreCommand::setTargetValues(const QList<CoreMenuTarget> &values)
{
    // Sizes are compared first, which keeps at(i) within both lists. Kind and value decide whether
    // two places are the same.
    bool same = values.size() == m_targetValues.size();
    for (int i = 0; same && i < values.size(); ++i)
        same = values.at(i).kind() == m_targetValues.at(i).kind() && values.at(i).value() == m_targetValues.at(i).value();
    if (same)
        return;
    m_targetValues = values;
    emit targetsChanged();
}

void CoreCommand::setProvider(CoreActionsProvider *provider)
{
    m_provider = provider;
    // Passing null resets the flag too, which returns the command to its subject or targets.
    m_viaProvider = provider != nullptr;
}

void CoreCommand::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

void CoreCommand::setTargets(const QList<QObject *> &targets)
{
    // The comparison is with the living targets and respects order, so the same objects in another
    // order count as a change.
    if (targets == this->targets())
        return;
    m_targets.clear();
    for (QObject *target : targets)
        m_targets.append(target);
    emit targetsChanged();
}
