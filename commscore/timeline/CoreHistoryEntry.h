#pragma once

// A call or chat entry of the timeline, with what the call history's status
// icon reads besides the missed state and the direction: whether an incoming
// call was answered elsewhere.

#include "commscore/timeline/TimelineEntry.h"

class CoreHistoryEntry : public TimelineEntry
{
    Q_OBJECT

public:
    // A call entry (direction 1 incoming, 0 outgoing).
    CoreHistoryEntry(bool missed, int direction, bool answeredElsewhere, QObject *parent = nullptr);
    // A call (kind 0) or chat (any other kind) from a timeline record.
    explicit CoreHistoryEntry(const CoreTimelineRecord &record, QObject *parent = nullptr);
    ~CoreHistoryEntry() override;

    bool isAnsweredElsewhere() const { return record().answeredElsewhere; }
    // The two mark operations: a chat's messages were read (first), a
    // missed call was seen (second). Either leaves the entry read.
    Q_INVOKABLE void markChatRead();
    Q_INVOKABLE void markCallSeen();
};
