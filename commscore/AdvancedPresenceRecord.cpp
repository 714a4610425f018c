/*
 * Compares presence records over all nine fields and registers their type with Qt; a field added
 * to the struct has to be added to the comparison too.
 */
#include "AdvancedPresenceRecord.h"

bool AdvancedPresenceRecord::operator==(const AdvancedPresenceRecord &other) const
{
    return state == other.state && durationMinutes == other.durationMinutes && note == other.note
        && location == other.location && activity == other.activity
        && customStatus == other.customStatus && deviceName == other.deviceName
        && timeZone == other.timeZone && untilText == other.untilText;
}

int AdvancedPresenceRecord::metaTypeId()
{
    static const int id = qRegisterMetaType<AdvancedPresenceRecord>("AdvancedPresenceRecord");
    return id;
}
