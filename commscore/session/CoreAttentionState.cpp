/*
 * Stores one flag and emits changed() only when a call really alters it.
 */
#include "commscore/session/CoreAttentionState.h"

CoreAttentionState::CoreAttentionState(QObject *parent)
    : QObject(parent)
{
}

CoreAttentionState::~CoreAttentionState() = default;

void CoreAttentionState::setHoldsAlerts(bool holds)
{
    if (holds == m_holds)
        return;
    m_holds = holds;
    emit changed();
}
