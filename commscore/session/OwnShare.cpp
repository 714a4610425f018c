/*
 * Derives presenting from the base state; stop goes idle before emitting ended, so listeners find
 * it idle.
 */
#include "commscore/session/OwnShare.h"

OwnShare::OwnShare(QObject *parent)
    : ShareBase(parent)
{
}

OwnShare::~OwnShare() = default;

bool OwnShare::isPresenting() const
{
    return state() == OwnShareRunningState || state() == TargetSwitchState;
}

void OwnShare::stop()
{
    setState(IdleState);
    emit ended();
}
