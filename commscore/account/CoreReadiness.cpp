/*
 * Stores one state and signals every report, even an unchanged one; the object is merely passed
 * on.
 */
#include "commscore/account/CoreReadiness.h"

CoreReadiness::CoreReadiness(QObject *parent)
    : QObject(parent)
{
}

CoreReadiness::~CoreReadiness() = default;

void CoreReadiness::setState(QObject *object, int state)
{
    m_state = state;
    emit readinessChanged(object, state);
}
