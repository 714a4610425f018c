/*
 * Builds voice-mail entries on the common entry, always with the VoiceMail kind; without a record,
 * a default-constructed one is used.
 */
#include "TimelineEntryVoiceMail.h"

TimelineEntryVoiceMail::TimelineEntryVoiceMail(QObject *parent)
    : TimelineEntryVoiceMail(CoreTimelineRecord(), parent)
{
}

TimelineEntryVoiceMail::TimelineEntryVoiceMail(const CoreTimelineRecord &record, QObject *parent)
    : TimelineEntry(VoiceMail, record, parent)
{
}

TimelineEntryVoiceMail::~TimelineEntryVoiceMail() = default;
