#include "app/wiring/CoreEventListener.h"

#include "platform/Log.h"

#include <QString>

CoreEventListener::CoreEventListener() = default;

CoreEventListener::~CoreEventListener() = default;

void CoreEventListener::onCoreEvent(int event, const QString &detail)
{
    LOG(1) << "Core event" << event << detail;
}
