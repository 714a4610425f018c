#pragma once

// The value the core library passes with its advanced-presence change
// notification: the presence state and its duration, and the texts the user
// and the provider attach to it. A plain copyable value, registered with the
// meta-type system so that it travels through queued connections.

#include <QMetaType>
#include <QString>

struct AdvancedPresenceRecord
{
    qint32 state = 0;
    qint32 durationMinutes = 0;
    QString note;
    QString location;
    QString activity;
    QString customStatus;
    QString deviceName;
    QString timeZone;
    QString untilText;

    bool operator==(const AdvancedPresenceRecord &other) const;
    bool operator!=(const AdvancedPresenceRecord &other) const { return !(*this == other); }

    // Registers the type on the first call and answers the cached id later.
    static int metaTypeId();
};

Q_DECLARE_METATYPE(AdvancedPresenceRecord)
