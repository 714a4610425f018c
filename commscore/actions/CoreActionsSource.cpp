/*
 * Stores whether the source is active and emits actionsChanged only on a real change, after the
 * new value is in place for listeners.
 */
#include "commscore/actions/CoreActionsSource.h"

#include "platform/Log.h"

CoreActionsSource::CoreActionsSource(QObject *parent)
    : QObject(parent)
{
}

CoreActionsSource::~CoreActionsSource() = default;

void CoreActionsSource::setSourceActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    LOG_CAT(1, "core") << "Actions source of kind" << sourceKind() << (active ? "active" : "inactive");
    emit actionsChanged();
}
