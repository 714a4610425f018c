/*
 * Releasing a handle clears its guarded pointer and leaves the object alive.
 */
#include "commscore/CoreHandle.h"

CoreHandle::CoreHandle(QObject *object)
    : m_object(object)
{
}

CoreHandle::~CoreHandle() = default;

void CoreHandle::release()
{
    m_object.clear();
}
