#pragma once

// One entry of the user's communication history (a call, a chat or a voice
// mail). The history lists and the timeline tabs hand entries to pages and
// compare their kinds with TimelineEntry.Call and TimelineEntry.VoiceMail.

#include <QObject>

class TimelineEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EntryType entryType READ entryType CONSTANT)

public:
    enum EntryType { Call = 0, Chat = 1, VoiceMail = 2 };
    Q_ENUM(EntryType)

    explicit TimelineEntry(QObject *parent = nullptr);
    ~TimelineEntry() override;

    EntryType entryType() const { return m_entryType; }
    // Whether the entry is a call or voice mail the user has not yet seen
    // (a missed call, an unheard voice mail).
    bool isMissed() const { return m_missed; }
    // Control API.
    void setMissed(bool missed) { m_missed = missed; }

protected:
    TimelineEntry(EntryType entryType, QObject *parent);

private:
    const EntryType m_entryType;
    bool m_missed = false;
};
