/*
 * Records a single start; a refused one changes nothing, so the first location stays.
 */
#include "commscore/CoreHelper.h"

#include "platform/Log.h"

CoreHelper::CoreHelper(QObject *parent)
    : QObject(parent)
{
}

bool CoreHelper::start(const QString &location, const QString &text)
{
    Q_UNUSED(text);
    if (m_started || location.isEmpty())
        return false;
    m_startLocation = location;
    m_started = true;
    LOG(1) << "Core helper started from" << location;
    return true;
}
