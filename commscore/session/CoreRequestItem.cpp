/*
 * Counts and logs each rejection before emitting rejected, so receivers connected directly already
 * see the new rejectCount.
 */
#include "commscore/session/CoreRequestItem.h"

#include "platform/Log.h"

CoreRequestItem::CoreRequestItem(int kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

CoreRequestItem::~CoreRequestItem() = default;

void CoreRequestItem::reject()
{
    ++m_rejectCount;
    LOG_CAT(1, "core") << "A request item of kind" << m_kind << "was rejected";
    emit rejected();
}
