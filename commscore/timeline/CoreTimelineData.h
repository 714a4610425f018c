#pragma once

// The signed-in account's timeline: its call history, chats and voice mails,
// newest first. The core session fills it from the provider file at sign-in
// and the control API adds to it; the account owns it
// (CoreAccount::timelineData) and every timeline model of the account shows
// it, so a deletion or a "seen" mark shows in all of them at once.

#include "commscore/timeline/CoreTimelineRecord.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class AccountContext;
class TimelineEntry;

class CoreTimelineData : public QObject
{
    Q_OBJECT

public:
    explicit CoreTimelineData(QObject *parent = nullptr);
    ~CoreTimelineData() override;

    // Newest first; entries of the same time in the order they came.
    QList<TimelineEntry *> entries() const { return m_entries; }
    TimelineEntry *entry(const QString &id) const;
    int indexOf(const QString &id) const;
    // The address of the newest outgoing call; empty when there is none.
    QString lastDialedNumber() const;

    // Makes the entry of a record (owned by the timeline) and announces it.
    // With a directory, an entry that names a contact takes the contact's
    // name and address where the record has none. A record without an id,
    // with an id the timeline holds already, with a kind other than 0, 1 or
    // 2, without a valid time, or naming a contact the directory does not
    // have is refused: null and a log record.
    TimelineEntry *addEntry(const CoreTimelineRecord &record, const AccountContext *directory = nullptr);
    // Removes and deletes the entry; false for an unknown id.
    bool removeEntry(const QString &id);
    // How many entries of a kind (a TimelineEntry::EntryType) the user has
    // not seen: unread missed calls, unread chats, unheard voice mails. Kept
    // with every change, so reading it costs nothing however long the
    // timeline is; it is right by the time a change is announced.
    int unseenCount(int kind) const;

    // Marks every unread entry of the kind up to the time mark as seen;
    // answers how many changed.
    int markSeen(int kind, const QDateTime &mark);

    // Entries that name a provider contact take the contact's current
    // display name (from the account context's directory); answers how
    // many changed.
    int resolveNames(const AccountContext *context);

    // Whether the provider's voice-mail box answers (control API): while it
    // does not, voice mails can be neither fetched nor deleted.
    bool isVoiceMailReachable() const { return m_voiceMailReachable; }
    void setVoiceMailReachable(bool reachable) { m_voiceMailReachable = reachable; }

signals:
    // index: the entry's position in entries().
    void entryAdded(int index, TimelineEntry *entry);
    // Before the entry leaves entries(); it is deleted later.
    void entryAboutToBeRemoved(int index, TimelineEntry *entry);
    void entryRemoved(int index);
    void entryChanged(TimelineEntry *entry);

private:
    friend class TimelineEntry;
    // An entry the timeline holds changed (told by the entry itself).
    void onEntryChanged(TimelineEntry *entry);

    // The place a new entry of this time takes: after every entry of the
    // same time or newer.
    int insertionIndex(const QDateTime &time) const;

    // Whether the entry counts as unseen, and the counts following it.
    static bool isUnseen(const TimelineEntry *entry);
    void countUnseen(const TimelineEntry *entry, bool unseen);

    QList<TimelineEntry *> m_entries;
    QHash<QString, TimelineEntry *> m_entriesById;
    // The unseen entries, so that a change knows what the entry counted as.
    QSet<const TimelineEntry *> m_unseen;
    int m_unseenCounts[3] = {0, 0, 0};
    bool m_voiceMailReachable = true;
};
