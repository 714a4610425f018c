/*
 * Fixes an entry's kind at construction: Call by default, or the kind a subclass passes in.
 */
#include "TimelineEntry.h"

TimelineEntry::TimelineEntry(QObject *parent)
    : TimelineEntry(Call, parent)
{
}

TimelineEntry::TimelineEntry(EntryType entryType, QObject *parent)
    : QObject(parent)
    , m_entryType(entryType)
{
}

TimelineEntry::~TimelineEntry() = default;
