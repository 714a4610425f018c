#include "TimelineEntryVoiceMail.h"

TimelineEntryVoiceMail::TimelineEntryVoiceMail(QObject *parent)
    : TimelineEntry(VoiceMail, parent)
{
}

TimelineEntryVoiceMail::~TimelineEntryVoiceMail() = default;
