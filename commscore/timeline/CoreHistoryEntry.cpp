/*
 * Builds entries along one path: the call constructor packs its arguments into a record and
 * delegates to the record constructor. Both mark operations clear the same unread state.
 */
#include "commscore/timeline/CoreHistoryEntry.h"

namespace {

CoreTimelineRecord callRecordOf(bool missed, int direction, bool answeredElsewhere)
{
    CoreTimelineRecord record;
    record.kind = TimelineEntry::Call;
    record.missed = missed;
    record.direction = direction;
    record.answeredElsewhere = answeredElsewhere;
    return record;
}

} // namespace

CoreHistoryEntry::CoreHistoryEntry(bool missed, int direction, bool answeredElsewhere, QObject *parent)
    : CoreHistoryEntry(callRecordOf(missed, direction, answeredElsewhere), parent)
{
}

// Any kind but Call reaches the base as Chat, so kind 2 does too.
CoreHistoryEntry::CoreHistoryEntry(const CoreTimelineRecord &record, QObject *parent)
    : TimelineEntry(record.kind == Call ? Call : Chat, record, parent)
{
}

CoreHistoryEntry::~CoreHistoryEntry() = default;

void CoreHistoryEntry::markChatRead()
{
    setUnread(false);
}

void CoreHistoryEntry::markCallSeen()
{
    setUnread(false);
}
