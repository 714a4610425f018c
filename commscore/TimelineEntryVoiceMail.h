#pragma once

// A history entry that holds one voice mail; the voice-mail views and the
// full-screen video window read it.

#include "TimelineEntry.h"

class TimelineEntryVoiceMail : public TimelineEntry
{
    Q_OBJECT
    Q_PROPERTY(int subtype READ subtype CONSTANT)

public:
    explicit TimelineEntryVoiceMail(QObject *parent = nullptr);
    explicit TimelineEntryVoiceMail(const CoreTimelineRecord &record, QObject *parent = nullptr);
    ~TimelineEntryVoiceMail() override;

    // 0 a plain (audio) message, 1 a video message, 2 a fax.
    int subtype() const { return record().subtype; }
};
