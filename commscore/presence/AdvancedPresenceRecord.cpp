/*
 * Compares records field by field and maps the numbers 1 to 7 onto the text fields.
 */
#include "commscore/presence/AdvancedPresenceRecord.h"

bool AdvancedPresenceRecord::operator==(const AdvancedPresenceRecord &other) const
{
    // The integers come first, so a differing state or duration settles it without comparing
    // texts. A null text equals an empty one here.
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

QString AdvancedPresenceRecord::text(int n) const
{
    switch (n) {
    case 1: return note;
    case 2: return location;
    case 3: return activity;
    case 4: return customStatus;
    case 5: return deviceName;
    case 6: return timeZone;
    case 7: return untilText;
    default: return QString();
    }
}

void AdvancedPresenceRecord::setText(int n, const QString &value)
{
    // The order must match the switch in text(): number 3 writes fields[2], activity, which
    // text(3) reads.
    QString *fields[] = {&note, &location, &activity, &customStatus, &deviceName, &timeZone, &untilText};
    if (n >= 1 && n <= 7)
        *fields[n - 1] = value;
}

bool AdvancedPresenceRecord::hasNoLocation() const
{
    for (int n = 2; n <= 6; ++n) {
        if (!text(n).isEmpty())
            return false;
    }
    return true;
}
