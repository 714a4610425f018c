#pragma once

// A history entry that holds one voice mail; the voice-mail views and the
// full-screen video window read it.

#include "TimelineEntry.h"

class TimelineEntryVoiceMail : public TimelineEntry
{
    Q_OBJECT

public:
    explicit TimelineEntryVoiceMail(QObject *parent = nullptr);
    ~TimelineEntryVoiceMail() override;
};
