/*
 * Holds one service's availability, false at first, and emits availableChanged only when
 * setAvailable really changes the value.
 */
#include "commscore/session/CoreSessionService.h"

CoreSessionService::CoreSessionService(int id, QObject *parent)
    : QObject(parent)
    , m_id(id)
{
}

CoreSessionService::~CoreSessionService() = default;

void CoreSessionService::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    emit availableChanged(available);
}
