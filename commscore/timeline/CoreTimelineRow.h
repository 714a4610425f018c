#pragma once

// One entry as the account's timeline (CoreTimelineData) keeps it: its
// record with the entry's current state, in a small fixed row. The lists
// read the time, the party, the kind, the numbers and the flags of every
// row they show; the texts read now and then (the id, a chat's message, a
// voice mail's media and document) sit packed in one allocation. The name of
// an entry that names a contact is the contact's own text, and its contact
// id and address are the contact's block of texts, shared rather than
// copied.

#include "commscore/model/CoreTextBlock.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "commscore/timeline/CoreTimelineTexts.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

class CoreTimelineRow
{
public:
    CoreTimelineRow() = default;
    explicit CoreTimelineRow(const CoreTimelineRecord &record) { assign(record); }

    QString id() const { return m_texts.text(CoreTimelineTexts::Id); }
    // Whether the row has this id, and the hash of its id (as qHash of the
    // id's text), without making a text of it.
    bool hasId(QStringView id) const { return m_texts.equals(CoreTimelineTexts::Id, id); }
    uint idHash() const { return m_texts.hash(CoreTimelineTexts::Id); }
    const QDateTime &time() const { return m_time; }
    QString contactId() const { return m_party.text(ContactIdText); }
    const QString &name() const { return m_name; }
    QString address() const { return m_party.text(AddressText); }
    // The contact id and the address without making a text of them.
    CoreTextView contactIdView() const { return m_party.view(ContactIdText); }
    CoreTextView addressView() const { return m_party.view(AddressText); }
    QString mediaLocation() const { return m_texts.text(CoreTimelineTexts::MediaLocation); }
    QString document() const { return m_texts.text(CoreTimelineTexts::Document); }
    QString text() const { return m_texts.text(CoreTimelineTexts::Text); }
    int kind() const { return m_kind; }
    int direction() const { return m_direction; }
    int durationSeconds() const { return m_durationSeconds; }
    int subtype() const { return m_subtype; }
    bool isMissed() const { return m_flags & Missed; }
    bool isAnsweredElsewhere() const { return m_flags & AnsweredElsewhere; }
    bool isDeclined() const { return m_flags & Declined; }
    bool isUnread() const { return m_flags & Unread; }

    // The whole record, its texts made.
    CoreTimelineRecord record() const;
    // Takes the record's values (its texts packed anew only when they
    // differ); a record given as a temporary hands over its texts.
    void assign(const CoreTimelineRecord &record);
    void assign(CoreTimelineRecord &&record);
    // The same for a record that names a directory contact, with the
    // contact's block of texts (Contact::TextBlockIndex): the row shares it
    // while the record's contact id and address are the contact's (an
    // empty address is the contact's).
    void assign(CoreTimelineRecord &&record, const CoreTextBlock &contactTexts);

    void setName(const QString &name) { m_name = name.isEmpty() ? QString() : name; }
    void setUnread(bool unread) { setFlag(Unread, unread); }
    void setMissed(bool missed) { setFlag(Missed, missed); }

    // Whether the timeline counts the row as unseen (its own mark).
    bool isCountedUnseen() const { return m_flags & CountedUnseen; }
    void setCountedUnseen(bool counted) { setFlag(CountedUnseen, counted); }

private:
    enum Flag : quint8 {
        Missed = 0x01,
        AnsweredElsewhere = 0x02,
        Declined = 0x04,
        Unread = 0x08,
        CountedUnseen = 0x10,
    };
    void setFlag(Flag flag, bool on) { m_flags = on ? quint8(m_flags | flag) : quint8(m_flags & ~flag); }
    template <typename Record>
    void take(Record &&record, const CoreTextBlock &contactTexts);

    // Where m_party holds the texts: a contact's block serves as it is.
    enum { ContactIdText = 0, AddressText = 1 };

    QDateTime m_time;
    // The contact id and the address.
    CoreTextBlock m_party;
    QString m_name;
    CoreTimelineTexts m_texts;
    qint32 m_durationSeconds = 0;
    // A TimelineEntry::EntryType, a direction (1 incoming, 0 outgoing) and
    // a voice mail's subtype: small numbers each.
    qint8 m_kind = 0;
    qint8 m_direction = 1;
    qint8 m_subtype = 0;
    quint8 m_flags = 0;
};
