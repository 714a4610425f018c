/*
 * Folds bursts of core start-up events into single changed(true) signals. onCoreEvent marks a
 * change as pending and queues a flush; the first flush to run clears the mark and emits, and
 * those queued behind it find nothing left. Secondary events skip this and go out at once.
 */
#include "app/start/StartupStateObject.h"

#include "commscore/account/CoreStartupEvents.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

StartupStateObject::StartupStateObject(QObject *parent)
    : StartupStateBase(parent)
{
    CHECKED_CONNECT(this, &StartupStateObject::flushRequested, this, &StartupStateObject::flush,
                    Qt::QueuedConnection);
}

StartupStateObject::~StartupStateObject() = default;

void StartupStateObject::onCoreEvent()
{
    LOG(1) << "Core start-up state changed";
    m_pending = true;
    emit flushRequested();
}

void StartupStateObject::onSecondaryEvent()
{
    LOG(1) << "Secondary start-up event";
    emit secondaryChanged();
}

void StartupStateObject::flush()
{
    if (!m_pending)
        return;
    // Cleared before the emit, so that a core event arriving while listeners run counts as a new
    // change.
    m_pending = false;
    emit changed(true);
}

StartupStateObject *createStartupStateObject(QObject *parent)
{
    auto *state = new StartupStateObject(parent);
    CoreStartupEvents *events = CoreStartupEvents::instance();
    if (!events)
        LOG(4) << "No core start-up event source";
    else
        CHECKED_CONNECT(events, &CoreStartupEvents::startupEvent, state, &StartupStateObject::onCoreEvent);
    return state;
}
