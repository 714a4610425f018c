/*
 * Holds a ready flag, true at first, and emits readyChanged only when setReady() alters it.
 */
#include "commscore/actions/CoreCompanion.h"

CoreCompanion::CoreCompanion(QObject *parent)
    : QObject(parent)
{
}

CoreCompanion::~CoreCompanion() = default;

void CoreCompanion::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyChanged(ready);
}
