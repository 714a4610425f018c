#include "commscore/account/CoreStartupEvents.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QPointer>

CoreStartupEvents::CoreStartupEvents() = default;

CoreStartupEvents::~CoreStartupEvents() = default;

CoreStartupEvents *CoreStartupEvents::instance()
{
    // Owned by the application object when there is one, so that it goes
    // before the framework does; a later call makes a new one.
    static QPointer<CoreStartupEvents> events;
    if (!events) {
        events = new CoreStartupEvents;
        if (QCoreApplication::instance())
            events->setParent(QCoreApplication::instance());
    }
    return events;
}

void CoreStartupEvents::notifyStartupEvent()
{
    LOG_CAT(1, "core") << "Start-up event";
    emit startupEvent();
}

void CoreStartupEvents::notifySecondaryEvent()
{
    LOG_CAT(1, "core") << "Secondary start-up event";
    emit secondaryEvent();
}
