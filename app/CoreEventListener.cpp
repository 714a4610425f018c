/*
 * Logs the number and the detail text of a core event at level 1.
 */
#include "CoreEventListener.h"

#include "Log.h"

#include <QString>

CoreEventListener::CoreEventListener() = default;

CoreEventListener::~CoreEventListener() = default;

void CoreEventListener::onCoreEvent(int event, const QString &detail)
{
    LOG(1) << "Core event" << event << detail;
}
