/*
 * Holds a set of refused request keys and accepts whatever is not in it, so a new filter accepts
 * every key.
 */
#include "commscore/contacts/CorePickFilter.h"

CorePickFilter::CorePickFilter(QObject *parent)
    : QObject(parent)
{
}

CorePickFilter::~CorePickFilter() = default;

bool CorePickFilter::accepts(const QString &key) const
{
    return !m_refusedKeys.contains(key);
}

void CorePickFilter::setRefused(const QString &key, bool refused)
{
    if (refused)
        m_refusedKeys.insert(key);
    else
        m_refusedKeys.remove(key);
}
