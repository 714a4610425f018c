#include "commscore/timeline/TimelineEntry.h"

#include "commscore/timeline/CoreTimelineData.h"

TimelineEntry::TimelineEntry(QObject *parent)
    : TimelineEntry(Call, CoreTimelineRecord(), parent)
{
}

TimelineEntry::TimelineEntry(EntryType entryType, const CoreTimelineRecord &record, QObject *parent)
    : CoreTrackable(parent)
    , m_entryType(entryType)
    , m_record(record)
{
    m_record.kind = entryType;
    if (entryType == VoiceMail)
        m_record.missed = m_record.unread;
}

TimelineEntry::~TimelineEntry() = default;

void TimelineEntry::setMissed(bool missed)
{
    if (m_record.missed == missed)
        return;
    m_record.missed = missed;
    announceChange();
}

void TimelineEntry::setUnread(bool unread)
{
    if (m_record.unread == unread)
        return;
    m_record.unread = unread;
    // An unheard voice mail is what counts as its missed state.
    if (m_entryType == VoiceMail)
        m_record.missed = unread;
    announceChange();
}

void TimelineEntry::setName(const QString &name)
{
    if (m_record.name == name)
        return;
    m_record.name = name;
    announceChange();
}

void TimelineEntry::announceChange()
{
    // The timeline that owns the entry hears first, without a connection of
    // its own per entry, so that its counts are right for every receiver.
    if (auto *timeline = qobject_cast<CoreTimelineData *>(parent()))
        timeline->onEntryChanged(this);
    emit changed();
}
