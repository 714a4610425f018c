/*
 * Guards the entry with a QPointer and emits entryChanged only when a different object is set.
 */
#include "FullScreenVideo.h"

FullScreenVideo::FullScreenVideo(QQuickItem *parent)
    : QQuickItem(parent)
{
}

FullScreenVideo::~FullScreenVideo() = default;

void FullScreenVideo::setEntry(QObject *entry)
{
    if (entry == m_entry)
        return;
    m_entry = entry;
    emit entryChanged(entry);
}
