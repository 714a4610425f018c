#pragma once

// The signed-in account's timeline: its call history, chats and voice mails,
// newest first. The core session fills it from the provider file at sign-in
// and the control API adds to it; the account owns it
// (CoreAccount::timelineData) and every timeline model of the account shows
// it, so a deletion or a "seen" mark shows in all of them at once.

#include "commscore/model/CoreHashIndex.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "commscore/timeline/CoreTimelineRow.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class AccountContext;
class TimelineEntry;

class CoreTimelineData : public QObject
{
    Q_OBJECT

public:
    // One entry as the timeline keeps it: its record with the entry's
    // current state. A large history costs a row per entry, not an object.
    using Row = CoreTimelineRow;

    explicit CoreTimelineData(QObject *parent = nullptr);
    ~CoreTimelineData() override;

    // Newest first; entries of the same time in the order they came.
    int count() const { return m_order.size(); }
    // The row at a position of that order, or null.
    const Row *rowAt(int index) const;
    // The row of an id, or null.
    const Row *row(const QString &id) const;
    // The rows in that order. A list of all of them shares this vector
    // rather than copying it: a large history's order is a pointer a row.
    const QVector<const Row *> &order() const { return m_order; }
    // The row's entry object, made when first asked for; null for null.
    TimelineEntry *entryOf(const Row *row) const;
    // Every entry's object, newest first: makes an object per entry, so for
    // a few entries only (the control API, tests).
    QList<TimelineEntry *> entries() const;
    // The entry object of an id (made when first asked for), or null.
    TimelineEntry *entry(const QString &id) const;
    int indexOf(const QString &id) const;
    // The address of the newest outgoing call; empty when there is none.
    QString lastDialedNumber() const;

    // Adds a record's entry as a row and announces it. With a directory, an
    // entry that names a contact (by the contact's id) takes the contact's
    // name and address where the record has none. A record without an id,
    // with an id the timeline holds already, with a kind other than 0, 1 or
    // 2, without a valid time, or naming a contact the directory does not
    // have is refused: false and a log record.
    bool add(const CoreTimelineRecord &record, const AccountContext *directory = nullptr);
    // Adds many records as add of each in the order given would, with one
    // sort rather than a search per entry: a history read at sign-in (the
    // records are taken; the vector is left empty). Announced as one change
    // (entriesAboutToBeReset and entriesReset, when any was added) rather
    // than once per entry. Answers how many were added.
    int addAll(QVector<CoreTimelineRecord> &&records, const AccountContext *directory = nullptr);
    // As add, answering the new entry's object (owned by the timeline), or
    // null when refused.
    TimelineEntry *addEntry(const CoreTimelineRecord &record, const AccountContext *directory = nullptr);
    // Removes the entry (its object, when made, is deleted later); false
    // for an unknown id.
    bool removeEntry(const QString &id);
    // Removes every entry of a kind (a TimelineEntry::EntryType) in one
    // step, announced as entriesAboutToBeReset and entriesReset rather than
    // once per entry; answers how many went.
    int removeAll(int kind);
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

    // A history filed later: the session hands the step that files it
    // (addAll of the provider's records), so that the first window of a
    // large account draws before its history is filed. fileWaiting() runs
    // the step once; a reader that needs the whole history (the provider's
    // kept state) files it first. Entries added meanwhile stay.
    void setWaitingHistory(std::function<void()> filing);
    bool isWaiting() const { return bool(m_waitingHistory); }
    void fileWaiting();

signals:
    // index: the entry's position in the timeline's order.
    void entryAdded(int index, const QString &id);
    // Before the entry leaves the order (its row is still there).
    void entryAboutToBeRemoved(int index, const QString &id);
    void entryRemoved(int index);
    void entryChanged(const QString &id);
    // Around a change of many rows at once: between the two, the rows the
    // timeline handed out may be gone.
    void entriesAboutToBeReset();
    void entriesReset();
    // The history that waited was filed (or the wait began).
    void waitingChanged();

private:
    friend class TimelineEntry;
    // An entry the timeline holds changed (told by the entry itself).
    void onEntryChanged(TimelineEntry *entry);
    // A change the timeline makes itself: through the object when the row
    // has one (so that its readers hear), else on the row.
    void setUnread(Row *row, bool unread);
    void setName(Row *row, const QString &name);
    void rowChanged(Row *row);

    // The place a new entry of this time takes: after every entry of the
    // same time or newer.
    int insertionIndex(const QDateTime &time) const;

    // The row of an id (of that hash), or null.
    Row *findRow(QStringView id) const { return findRow(id, qHash(id)); }
    Row *findRow(QStringView id, uint hash) const;
    // The row of a number, and the number of a row the index files.
    Row *rowOfNumber(quint32 number) const { return &m_blocks[number / BlockRows][number % BlockRows]; }
    quint32 numberOf(const Row *row) const;
    // A new empty row at the end of the blocks, answering its number.
    quint32 appendRow();
    // Forgets a removed row: its object (deleted later), its place in the
    // index and its values; its place is kept for the next entry.
    void dropRow(const Row *row);
    TimelineEntry *objectOf(const Row *row) const { return m_objects.value(row); }

    // Checks a record and completes it from its contact; false, with a log
    // record, when refused. *hash: its id's. *contactTexts: the block of
    // the contact it names, whose address stands for an empty one of the
    // record (the row shares the block).
    bool accept(CoreTimelineRecord &record, const AccountContext *directory, uint *hash,
                CoreTextBlock *contactTexts) const;
    // Keeps an accepted record in an empty row, counted and found by its id
    // but not yet in the order.
    void keep(Row *row, quint32 number, CoreTimelineRecord &&record, uint hash, const CoreTextBlock &contactTexts);

    // Whether the row counts as unseen, and the counts following it.
    static bool isUnseen(const Row &row);
    void countUnseen(Row *row, bool unseen);

    // The rows, each in a place that stays where it is (the order and the
    // models hold their addresses): blocks of rows rather than an
    // allocation per row, each row found by its number. A removed entry's
    // place is cleared and taken by the next entry added.
    static constexpr quint32 BlockRows = 1024;
    std::vector<std::unique_ptr<Row[]>> m_blocks;
    quint32 m_rowCount = 0;
    QVector<quint32> m_freeRows;
    // The rows' numbers by the hash of their id (the ids are in the rows),
    // and their order.
    CoreHashIndex<quint32> m_rowsById;
    QVector<const Row *> m_order;
    // The entry objects made so far (few: the ones someone asked for), by
    // their rows; owned by the timeline, kept for as long as the entry is.
    QHash<const Row *, TimelineEntry *> m_objects;
    int m_unseenCounts[3] = {0, 0, 0};
    bool m_voiceMailReachable = true;
    std::function<void()> m_waitingHistory;
};
