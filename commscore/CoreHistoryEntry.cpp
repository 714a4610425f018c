/*
 * Carries three facts about a call, fixed when the entry is constructed.
 */
#include "CoreHistoryEntry.h"

CoreHistoryEntry::CoreHistoryEntry(bool missed, int direction, bool answeredElsewhere, QObject *parent)
    : QObject(parent)
    , m_missed(missed)
    , m_direction(direction)
    , m_answeredElsewhere(answeredElsewhere)
{
}

CoreHistoryEntry::~CoreHistoryEntry() = default;
