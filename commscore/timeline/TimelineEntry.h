#pragma once

// One entry of the user's communication history (a call, a chat or a voice
// mail). The history lists and the timeline tabs hand entries to pages and
// compare their kinds with TimelineEntry.Call and TimelineEntry.VoiceMail.
// Calls and chats are CoreHistoryEntry objects, voice mails
// TimelineEntryVoiceMail objects; the account's timeline (CoreTimelineData)
// owns them.

#include "commscore/selection/CoreTrackable.h"
#include "commscore/timeline/CoreTimelineRecord.h"

#include <QDateTime>
#include <QObject>

class TimelineEntry : public CoreTrackable
{
    Q_OBJECT
    Q_PROPERTY(EntryType entryType READ entryType CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(QDateTime time READ time CONSTANT)
    Q_PROPERTY(int direction READ direction CONSTANT)
    Q_PROPERTY(bool missed READ isMissed NOTIFY changed)
    Q_PROPERTY(bool unread READ isUnread NOTIFY changed)
    Q_PROPERTY(int duration READ durationSeconds CONSTANT)

public:
    enum EntryType { Call = 0, Chat = 1, VoiceMail = 2 };
    Q_ENUM(EntryType)
    enum Direction { Outgoing = 0, Incoming = 1 };
    Q_ENUM(Direction)

    explicit TimelineEntry(QObject *parent = nullptr);
    ~TimelineEntry() override;

    EntryType entryType() const { return m_entryType; }
    // The core's type code of the entry: 0 a call, 1 a chat, 2 a voice mail.
    virtual int typeCode() const { return m_entryType; }
    QString id() const { return m_record.id; }
    // The other party's name: the provider contact's current name when the
    // entry names one, else the name it came with.
    QString name() const { return m_record.name; }
    QString address() const { return m_record.address; }
    QString contactId() const { return m_record.contactId; }
    QDateTime time() const { return m_record.time; }
    int direction() const { return m_record.direction; }
    int durationSeconds() const { return m_record.durationSeconds; }
    QString text() const { return m_record.text; }
    // A missed call, or a voice mail not yet heard.
    bool isMissed() const { return m_record.missed; }
    // An incoming call the user declined.
    bool isDeclined() const { return m_record.declined; }
    // Not yet seen by the user; the timeline's counters count these.
    bool isUnread() const { return m_record.unread; }
    // The record the entry was made from, with its current state.
    CoreTimelineRecord record() const { return m_record; }

    // Control API and the timeline's own changes; changed follows a change.
    void setMissed(bool missed);
    void setUnread(bool unread);
    void setName(const QString &name);

signals:
    void changed();

protected:
    TimelineEntry(EntryType entryType, const CoreTimelineRecord &record, QObject *parent);

private:
    void announceChange();

    const EntryType m_entryType;
    CoreTimelineRecord m_record;
};
