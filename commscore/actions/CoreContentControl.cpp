/*
 * Counts five kinds of content request, each slot passing its kind to count(), which adds one,
 * logs and emits requested().
 */
#include "commscore/actions/CoreContentControl.h"

#include "platform/Log.h"

CoreContentControl::CoreContentControl(QObject *parent)
    : QObject(parent)
{
}

CoreContentControl::~CoreContentControl() = default;

int CoreContentControl::requestCount(int kind) const
{
    // Kinds start at 1 and the array at 0, so kind 5 reads m_counts[4].
    return kind >= 1 && kind <= 5 ? m_counts[kind - 1] : 0;
}

void CoreContentControl::contentSlot1()
{
    count(1);
}

void CoreContentControl::contentSlot2()
{
    count(2);
}

void CoreContentControl::contentSlot3()
{
    count(3);
}

void CoreContentControl::contentSlot4()
{
    count(4);
}

void CoreContentControl::contentSlot5(bool flag)
{
    // Stored first, so handlers of requested() read the new flag.
    m_lastFlag = flag;
    count(5);
}

void CoreContentControl::count(int kind)
{
    ++m_counts[kind - 1];
    LOG_CAT(1, "core") << "An add-in content request of kind" << kind;
    emit requested(kind);
}
