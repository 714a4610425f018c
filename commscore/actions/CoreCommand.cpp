#include "commscore/actions/CoreCommand.h"

#include "commscore/actions/CoreActionValue.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "platform/Log.h"

CoreCommand::CoreCommand(int id, QObject *parent)
    : QObject(parent)
    , m_id(id)
{
}

CoreCommand::~CoreCommand() = default;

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
    const QList<QObject *> current = targets();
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
    if (!m_enabled || !target || !targets().contains(target)) {
        LOG_CAT(0, "core") << "Core action" << m_id << "not run on that target";
        return false;
    }
    CoreActionsProvider::execute(target, CoreActionValue(m_id, 0, QVariant()));
    emit triggered();
    return true;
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
    if (targets == this->targets())
        return;
    m_targets.clear();
    for (QObject *target : targets)
        m_targets.append(target);
    emit targetsChanged();
}
