#include "StartupStateObject.h"

#include "CheckedConnect.h"
#include "Log.h"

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
    m_pending = false;
    emit changed(true);
}

StartupStateObject *createStartupStateObject(QObject *parent)
{
    // The core library has no start-up event source to connect to, so the
    // object changes only when onCoreEvent is called.
    return new StartupStateObject(parent);
}
