#pragma once

// The value the core library passes with its advanced-presence change
// notification: the presence state and its duration, and the texts the user
// and the provider attach to it. The seven texts are also reached by number
// (text(1) is note ... text(7) untilText): texts 2 to 6 are the location
// part, text 3 its main text and text 2 its second; texts 4 and 7 identify
// an advanced presence. A plain copyable value, registered with the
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

    // Text n (1 to 7); empty for any other n.
    QString text(int n) const;
    // Nothing for n outside 1 to 7.
    void setText(int n, const QString &value);
    // Whether texts 2 to 6 are all empty.
    bool hasNoLocation() const;

    bool operator==(const AdvancedPresenceRecord &other) const;
    bool operator!=(const AdvancedPresenceRecord &other) const { return !(*this == other); }

    // Registers the type on the first call and answers the cached id later.
    static int metaTypeId();
};

Q_DECLARE_METATYPE(AdvancedPresenceRecord)
