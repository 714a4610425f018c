#include "commscore/timeline/CoreTimelineData.h"

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/timeline/CoreHistoryEntry.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

CoreTimelineData::CoreTimelineData(QObject *parent)
    : QObject(parent)
{
}

CoreTimelineData::~CoreTimelineData() = default;

const CoreTimelineData::Row *CoreTimelineData::rowAt(int index) const
{
    return index >= 0 && index < m_order.size() ? m_order.at(index) : nullptr;
}

const CoreTimelineData::Row *CoreTimelineData::row(const QString &id) const
{
    return findRow(id);
}

CoreTimelineData::Row *CoreTimelineData::findRow(const QString &id, uint hash) const
{
    Row *found = nullptr;
    m_rowsById.find(hash, [&id, &found](Row *candidate) {
        if (candidate->record.id != id)
            return false;
        found = candidate;
        return true;
    });
    return found;
}

TimelineEntry *CoreTimelineData::entryOf(const Row *row) const
{
    if (!row)
        return nullptr;
    if (!row->object) {
        // The object is the timeline's like the row; asking is all that
        // changes, so a const look-up may make it.
        auto *self = const_cast<CoreTimelineData *>(this);
        auto *made = const_cast<Row *>(row);
        if (row->record.kind == TimelineEntry::VoiceMail)
            made->object = new TimelineEntryVoiceMail(row->record, self);
        else
            made->object = new CoreHistoryEntry(row->record, self);
    }
    return row->object;
}

QList<TimelineEntry *> CoreTimelineData::entries() const
{
    QList<TimelineEntry *> entries;
    entries.reserve(m_order.size());
    for (const Row *listed : m_order)
        entries.append(entryOf(listed));
    return entries;
}

TimelineEntry *CoreTimelineData::entry(const QString &id) const
{
    return id.isEmpty() ? nullptr : entryOf(row(id));
}

int CoreTimelineData::indexOf(const QString &id) const
{
    const Row *wanted = row(id);
    if (!wanted)
        return -1;
    // Entries are newest first, so the entry is among those of its time.
    const QDateTime time = wanted->record.time;
    const auto first = std::partition_point(m_order.cbegin(), m_order.cend(),
                                            [&time](const Row *listed) { return listed->record.time > time; });
    for (auto it = first; it != m_order.cend() && (*it)->record.time == time; ++it) {
        if (*it == wanted)
            return int(it - m_order.cbegin());
    }
    return -1;
}

int CoreTimelineData::unseenCount(int kind) const
{
    return kind >= TimelineEntry::Call && kind <= TimelineEntry::VoiceMail ? m_unseenCounts[kind] : 0;
}

bool CoreTimelineData::isUnseen(const CoreTimelineRecord &record)
{
    return record.unread && (record.kind != TimelineEntry::Call || record.missed);
}

void CoreTimelineData::countUnseen(Row *row, bool unseen)
{
    if (unseen == row->countedUnseen)
        return;
    row->countedUnseen = unseen;
    m_unseenCounts[row->record.kind] += unseen ? 1 : -1;
}

int CoreTimelineData::insertionIndex(const QDateTime &time) const
{
    // A history read at sign-in comes newest first, so each entry joins at
    // the end: one comparison instead of a search.
    if (m_order.isEmpty() || m_order.constLast()->record.time >= time)
        return m_order.size();
    const auto place = std::partition_point(m_order.cbegin(), m_order.cend(),
                                            [&time](const Row *listed) { return listed->record.time >= time; });
    return int(place - m_order.cbegin());
}

CoreTimelineData::Row *CoreTimelineData::store(CoreTimelineRecord &&record, const AccountContext *directory)
{
    if (record.id.isEmpty()) {
        LOG_CAT(4, "core") << "Timeline entry refused: it has no id";
        return nullptr;
    }
    const uint hash = qHash(record.id);
    if (findRow(record.id, hash)) {
        LOG_CAT(4, "core") << "Timeline entry refused: the id" << record.id << "is taken";
        return nullptr;
    }
    if (record.kind < TimelineEntry::Call || record.kind > TimelineEntry::VoiceMail) {
        LOG_CAT(4, "core") << "Timeline entry" << record.id << "refused: unknown kind" << record.kind;
        return nullptr;
    }
    if (!record.time.isValid()) {
        LOG_CAT(4, "core") << "Timeline entry" << record.id << "refused: no valid time";
        return nullptr;
    }

    if (directory && !record.contactId.isEmpty()) {
        // An entry's contact is a provider contact's id, never an address.
        const Contact *contact = directory->findContactById(record.contactId);
        if (!contact) {
            LOG_CAT(4, "core") << "Timeline entry" << record.id << "refused: it names no contact of the account";
            return nullptr;
        }
        if (record.name.isEmpty())
            record.name = contact->displayName();
        if (record.address.isEmpty())
            record.address = contact->address();
    }
    // What the entry object reads: a voice mail's missed state is whether
    // it is unheard.
    if (record.kind == TimelineEntry::VoiceMail)
        record.missed = record.unread;

    Row *stored = nullptr;
    if (m_freeRows.isEmpty()) {
        m_rows.emplace_back();
        stored = &m_rows.back();
    } else {
        // Cleared when its entry went.
        stored = m_freeRows.takeLast();
    }
    stored->record = std::move(record);
    m_rowsById.insert(hash, stored);
    countUnseen(stored, isUnseen(stored->record));
    return stored;
}

bool CoreTimelineData::add(const CoreTimelineRecord &record, const AccountContext *directory)
{
    Row *added = store(CoreTimelineRecord(record), directory);
    if (!added)
        return false;
    const int index = insertionIndex(added->record.time);
    m_order.insert(index, added);
    emit entryAdded(index, added->record.id);
    return true;
}

int CoreTimelineData::addAll(QVector<CoreTimelineRecord> &&records, const AccountContext *directory)
{
    // Taken over, so that the records can be moved into the rows whoever
    // else held the vector.
    QVector<CoreTimelineRecord> taken = std::move(records);
    m_rowsById.reserve(m_rowsById.size() + taken.size());
    // The accepted rows with their times, read once: sorting and merging
    // them then touches no row.
    struct Added
    {
        qint64 time;
        int sequence;
        Row *row;
    };
    std::vector<Added> added;
    added.reserve(size_t(taken.size()));
    for (CoreTimelineRecord &record : taken) {
        if (Row *row = store(std::move(record), directory))
            added.push_back({row->record.time.toMSecsSinceEpoch(), int(added.size()), row});
    }
    taken.clear();
    if (added.empty())
        return 0;

    // Newest first, entries of the same time in the order given: where
    // adding them one by one would have put them.
    const auto newerFirst = [](const Added &a, const Added &b) {
        return a.time != b.time ? a.time > b.time : a.sequence < b.sequence;
    };
    if (!std::is_sorted(added.cbegin(), added.cend(), newerFirst))
        std::sort(added.begin(), added.end(), newerFirst);

    emit entriesAboutToBeReset();
    if (m_order.isEmpty() || m_order.constLast()->record.time.toMSecsSinceEpoch() >= added.front().time) {
        // All of them after the entries there are (at sign-in, none).
        m_order.reserve(m_order.size() + int(added.size()));
        for (const Added &entry : added)
            m_order.append(entry.row);
    } else {
        // Each after the entries of its time or newer that were there.
        QVector<Row *> merged;
        merged.reserve(m_order.size() + int(added.size()));
        auto kept = m_order.cbegin();
        for (const Added &entry : added) {
            while (kept != m_order.cend() && (*kept)->record.time.toMSecsSinceEpoch() >= entry.time)
                merged.append(*kept++);
            merged.append(entry.row);
        }
        while (kept != m_order.cend())
            merged.append(*kept++);
        m_order = std::move(merged);
    }
    emit entriesReset();
    return int(added.size());
}

TimelineEntry *CoreTimelineData::addEntry(const CoreTimelineRecord &record, const AccountContext *directory)
{
    return add(record, directory) ? entry(record.id) : nullptr;
}

bool CoreTimelineData::removeEntry(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    // Copied: a receiver may read the id while the row goes.
    const QString removedId = id;
    Row *removed = m_order.at(index);
    emit entryAboutToBeRemoved(index, removedId);
    m_order.removeAt(index);
    countUnseen(removed, false);
    TimelineEntry *object = removed->object;
    m_rowsById.remove(qHash(removedId), removed);
    // Cleared, so that its texts go now, and kept for the next entry.
    *removed = Row();
    m_freeRows.append(removed);
    emit entryRemoved(index);
    // A page may still hold the entry during the signal that led here.
    if (object)
        object->deleteLater();
    return true;
}

int CoreTimelineData::removeAll(int kind)
{
    QVector<Row *> kept;
    QVector<Row *> removed;
    kept.reserve(m_order.size());
    for (Row *row : qAsConst(m_order))
        (row->record.kind == kind ? removed : kept).append(row);
    if (removed.isEmpty())
        return 0;
    emit entriesAboutToBeReset();
    m_order = kept;
    for (Row *row : qAsConst(removed)) {
        countUnseen(row, false);
        m_rowsById.remove(qHash(row->record.id), row);
        // A page may still hold the entry during the signal that led here.
        if (row->object)
            row->object->deleteLater();
        // Cleared, so that its texts go now, and kept for the next entry.
        *row = Row();
        m_freeRows.append(row);
    }
    emit entriesReset();
    return removed.size();
}

void CoreTimelineData::setUnread(Row *row, bool unread)
{
    if (row->object) {
        row->object->setUnread(unread);
        return;
    }
    if (row->record.unread == unread)
        return;
    row->record.unread = unread;
    if (row->record.kind == TimelineEntry::VoiceMail)
        row->record.missed = unread;
    rowChanged(row);
}

void CoreTimelineData::setName(Row *row, const QString &name)
{
    if (row->object) {
        row->object->setName(name);
        return;
    }
    if (row->record.name == name)
        return;
    row->record.name = name;
    rowChanged(row);
}

void CoreTimelineData::rowChanged(Row *row)
{
    countUnseen(row, isUnseen(row->record));
    emit entryChanged(row->record.id);
}

int CoreTimelineData::markSeen(int kind, const QDateTime &mark)
{
    if (!mark.isValid())
        return 0;
    // The rows to change first: each change is announced, and a receiver
    // may change the timeline.
    QStringList seen;
    for (const Row *listed : qAsConst(m_order)) {
        if (listed->record.kind == kind && listed->record.unread && listed->record.time <= mark)
            seen.append(listed->record.id);
    }
    int changed = 0;
    for (const QString &id : qAsConst(seen)) {
        Row *found = findRow(id);
        if (!found || !found->record.unread)
            continue;
        setUnread(found, false);
        ++changed;
    }
    return changed;
}

int CoreTimelineData::resolveNames(const AccountContext *context)
{
    if (!context)
        return 0;
    QVector<QPair<QString, QString>> names;
    for (const Row *listed : qAsConst(m_order)) {
        if (listed->record.contactId.isEmpty())
            continue;
        const Contact *contact = context->findContactById(listed->record.contactId);
        if (!contact || contact->displayName().isEmpty() || contact->displayName() == listed->record.name)
            continue;
        names.append(qMakePair(listed->record.id, contact->displayName()));
    }
    int changed = 0;
    for (const auto &name : qAsConst(names)) {
        Row *found = findRow(name.first);
        if (!found || found->record.name == name.second)
            continue;
        setName(found, name.second);
        ++changed;
    }
    return changed;
}

void CoreTimelineData::onEntryChanged(TimelineEntry *entry)
{
    // A removed entry waiting to be deleted is no longer the timeline's.
    Row *found = findRow(entry->id());
    if (!found || found->object != entry)
        return;
    found->record = entry->record();
    rowChanged(found);
}

QString CoreTimelineData::lastDialedNumber() const
{
    // Entries are newest first.
    for (const Row *listed : m_order) {
        const CoreTimelineRecord &record = listed->record;
        if (record.kind == 0 && record.direction == 0 && !record.address.isEmpty())
            return record.address;
    }
    return QString();
}
