/*
 * Gates a session's held content with two flags: deliver succeeds only while content is ready, and
 * a real change of readiness clears the delivered mark, so later content counts as undelivered.
 */
#include "commscore/session/CoreShareHolder.h"

#include "platform/Log.h"

CoreShareHolder::CoreShareHolder(QObject *parent)
    : QObject(parent)
{
}

CoreShareHolder::~CoreShareHolder() = default;

bool CoreShareHolder::deliver()
{
    if (!m_ready)
        return false;
    if (!m_delivered)
        LOG_CAT(2, "core") << "The held content of a session goes out to its window";
    m_delivered = true;
    return true;
}

void CoreShareHolder::setReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    m_delivered = false;
    emit changed();
}
