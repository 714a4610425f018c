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

void CoreTimelineData::setWaitingHistory(std::function<void()> filing)
{
    const bool waited = isWaiting();
    m_waitingHistory = std::move(filing);
    if (isWaiting() != waited)
        emit waitingChanged();
}

void CoreTimelineData::fileWaiting()
{
    if (!m_waitingHistory)
        return;
    // Taken first: the step's own announcements may reach a reader that
    // asks for the whole history again.
    const std::function<void()> filing = std::exchange(m_waitingHistory, nullptr);
    filing();
    emit waitingChanged();
}

const CoreTimelineData::Row *CoreTimelineData::rowAt(int index) const
{
    return index >= 0 && index < m_order.size() ? m_order.at(index) : nullptr;
}

const CoreTimelineData::Row *CoreTimelineData::row(const QString &id) const
{
    return findRow(id);
}

CoreTimelineData::Row *CoreTimelineData::findRow(QStringView id, uint hash) const
{
    Row *found = nullptr;
    m_rowsById.find(hash, [this, id, &found](quint32 number) {
        Row *candidate = rowOfNumber(number);
        if (!candidate->hasId(id))
            return false;
        found = candidate;
        return true;
    });
    return found;
}

quint32 CoreTimelineData::numberOf(const Row *row) const
{
    quint32 number = 0;
    m_rowsById.find(row->idHash(), [this, row, &number](quint32 candidate) {
        if (rowOfNumber(candidate) != row)
            return false;
        number = candidate;
        return true;
    });
    return number;
}

quint32 CoreTimelineData::appendRow()
{
    if (m_rowCount % BlockRows == 0)
        m_blocks.emplace_back(new Row[BlockRows]);
    return m_rowCount++;
}

void CoreTimelineData::dropRow(const Row *listed)
{
    // The order lists the timeline's own rows.
    Row *row = const_cast<Row *>(listed);
    countUnseen(row, false);
    const quint32 number = numberOf(row);
    m_rowsById.remove(row->idHash(), number);
    // A page may still hold the entry during the signal that led here.
    if (TimelineEntry *object = m_objects.take(row))
        object->deleteLater();
    // Cleared, so that its texts go now, and kept for the next entry.
    *row = Row();
    m_freeRows.append(number);
}

TimelineEntry *CoreTimelineData::entryOf(const Row *row) const
{
    if (!row)
        return nullptr;
    TimelineEntry *&object = const_cast<CoreTimelineData *>(this)->m_objects[row];
    if (!object) {
        // The object is the timeline's like the row; asking is all that
        // changes, so a const look-up may make it.
        auto *self = const_cast<CoreTimelineData *>(this);
        if (row->kind() == TimelineEntry::VoiceMail)
            object = new TimelineEntryVoiceMail(row->record(), self);
        else
            object = new CoreHistoryEntry(row->record(), self);
    }
    return object;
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
    const QDateTime &time = wanted->time();
    const auto first = std::partition_point(m_order.cbegin(), m_order.cend(),
                                            [&time](const Row *listed) { return listed->time() > time; });
    for (auto it = first; it != m_order.cend() && (*it)->time() == time; ++it) {
        if (*it == wanted)
            return int(it - m_order.cbegin());
    }
    return -1;
}

int CoreTimelineData::unseenCount(int kind) const
{
    return kind >= TimelineEntry::Call && kind <= TimelineEntry::VoiceMail ? m_unseenCounts[kind] : 0;
}

bool CoreTimelineData::isUnseen(const Row &row)
{
    return row.isUnread() && (row.kind() != TimelineEntry::Call || row.isMissed());
}

void CoreTimelineData::countUnseen(Row *row, bool unseen)
{
    if (unseen == row->isCountedUnseen())
        return;
    row->setCountedUnseen(unseen);
    m_unseenCounts[row->kind()] += unseen ? 1 : -1;
}

int CoreTimelineData::insertionIndex(const QDateTime &time) const
{
    // A history read at sign-in comes newest first, so each entry joins at
    // the end: one comparison instead of a search.
    if (m_order.isEmpty() || m_order.constLast()->time() >= time)
        return m_order.size();
    const auto place = std::partition_point(m_order.cbegin(), m_order.cend(),
                                            [&time](const Row *listed) { return listed->time() >= time; });
    return int(place - m_order.cbegin());
}

bool CoreTimelineData::accept(CoreTimelineRecord &record, const AccountContext *directory, uint *hash,
                              CoreTextBlock *contactTexts) const
{
    if (record.id.isEmpty()) {
        LOG_CAT(4, "core") << "Timeline entry refused: it has no id";
        return false;
    }
    *hash = qHash(record.id);
    if (findRow(record.id, *hash)) {
        LOG_CAT(4, "core") << "Timeline entry refused: the id" << record.id << "is taken";
        return false;
    }
    if (record.kind < TimelineEntry::Call || record.kind > TimelineEntry::VoiceMail) {
        LOG_CAT(4, "core") << "Timeline entry" << record.id << "refused: unknown kind" << record.kind;
        return false;
    }
    if (!record.time.isValid()) {
        LOG_CAT(4, "core") << "Timeline entry" << record.id << "refused: no valid time";
        return false;
    }

    if (directory && !record.contactId.isEmpty()) {
        // An entry's contact is a provider contact's id, never an address.
        const Contact *contact = directory->findContactById(record.contactId);
        if (!contact) {
            LOG_CAT(4, "core") << "Timeline entry" << record.id << "refused: it names no contact of the account";
            return false;
        }
        if (record.name.isEmpty())
            record.name = contact->displayName();
        // The row takes the address from the contact's block, without a
        // text made for each entry; a contact keeps its address there
        // unless it is a value of another kind.
        if (contact->addressView().isNull())
            record.address = record.address.isEmpty() ? contact->address() : record.address;
        else
            *contactTexts = contact->textBlock();
    }
    // What the entry object reads: a voice mail's missed state is whether
    // it is unheard.
    if (record.kind == TimelineEntry::VoiceMail)
        record.missed = record.unread;

    return true;
}

void CoreTimelineData::keep(Row *row, quint32 number, CoreTimelineRecord &&record, uint hash,
                            const CoreTextBlock &contactTexts)
{
    row->assign(std::move(record), contactTexts);
    m_rowsById.insert(hash, number);
    countUnseen(row, isUnseen(*row));
}

bool CoreTimelineData::add(const CoreTimelineRecord &record, const AccountContext *directory)
{
    CoreTimelineRecord accepted = record;
    uint hash = 0;
    CoreTextBlock contactTexts;
    if (!accept(accepted, directory, &hash, &contactTexts))
        return false;
    // A place cleared when its entry went, else a new one.
    const quint32 number = m_freeRows.isEmpty() ? appendRow() : m_freeRows.takeLast();
    Row *added = rowOfNumber(number);
    const QString id = accepted.id;
    keep(added, number, std::move(accepted), hash, contactTexts);
    const int index = insertionIndex(added->time());
    m_order.insert(index, added);
    emit entryAdded(index, id);
    return true;
}

int CoreTimelineData::addAll(QVector<CoreTimelineRecord> &&records, const AccountContext *directory)
{
    // Taken over, so that the records can be moved into the rows whoever
    // else held the vector.
    QVector<CoreTimelineRecord> taken = std::move(records);
    CoreTimelineRecord *given = taken.data();
    const int size = taken.size();
    // Each record's place: newest first, entries of the same time in the
    // order given. The rows are made in that order, so that a walk through
    // the timeline (a list, a filter, a count) reads one row after the
    // other in memory; the records are read in the order given.
    struct Place
    {
        qint64 time;
        int index;
    };
    std::vector<Place> places;
    places.reserve(size_t(size));
    for (int index = 0; index < size; ++index) {
        const QDateTime &time = given[index].time;
        // A record without a valid time is refused wherever it comes.
        places.push_back({time.isValid() ? time.toMSecsSinceEpoch() : 0, index});
    }
    const auto newerFirst = [](const Place &a, const Place &b) {
        return a.time != b.time ? a.time > b.time : a.index < b.index;
    };
    // Records mostly come newest first (the provider's history is put in
    // that order where it is read), with a few after them that are not:
    // only those are sorted, and merged in.
    const auto sortedEnd = std::is_sorted_until(places.begin(), places.end(), newerFirst);
    if (sortedEnd != places.end()) {
        std::sort(sortedEnd, places.end(), newerFirst);
        std::inplace_merge(places.begin(), sortedEnd, places.end(), newerFirst);
    }
    std::vector<int> placeOf(size_t(size), 0);
    for (int place = 0; place < size; ++place)
        placeOf[size_t(places[size_t(place)].index)] = place;
    places = std::vector<Place>();

    const quint32 first = m_rowCount;
    for (int made = 0; made < size; ++made)
        appendRow();
    m_rowsById.reserve(m_rowsById.size() + size);
    std::vector<bool> kept(size_t(size), false);
    int addedCount = 0;
    for (int index = 0; index < size; ++index) {
        uint hash = 0;
        CoreTextBlock contactTexts;
        if (!accept(given[index], directory, &hash, &contactTexts))
            continue;
        const size_t place = size_t(placeOf[size_t(index)]);
        const quint32 number = first + quint32(place);
        keep(rowOfNumber(number), number, std::move(given[index]), hash, contactTexts);
        kept[place] = true;
        ++addedCount;
    }
    taken.clear();
    QVector<const Row *> added;
    added.reserve(addedCount);
    for (size_t place = 0; place < size_t(size); ++place) {
        // The place of a refused record stays empty, for a later entry.
        const quint32 number = first + quint32(place);
        if (kept[place])
            added.append(rowOfNumber(number));
        else
            m_freeRows.append(number);
    }
    if (addedCount == 0)
        return 0;

    emit entriesAboutToBeReset();
    if (m_order.isEmpty()) {
        m_order = std::move(added);
    } else if (m_order.constLast()->time() >= added.constFirst()->time()) {
        // All of them after the entries there are.
        m_order.append(added);
    } else {
        // Each after the entries of its time or newer that were there.
        QVector<const Row *> merged;
        merged.reserve(m_order.size() + added.size());
        auto existing = m_order.cbegin();
        for (const Row *row : qAsConst(added)) {
            while (existing != m_order.cend() && (*existing)->time() >= row->time())
                merged.append(*existing++);
            merged.append(row);
        }
        while (existing != m_order.cend())
            merged.append(*existing++);
        m_order = std::move(merged);
    }
    emit entriesReset();
    return addedCount;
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
    const Row *removed = m_order.at(index);
    emit entryAboutToBeRemoved(index, removedId);
    m_order.removeAt(index);
    dropRow(removed);
    emit entryRemoved(index);
    return true;
}

int CoreTimelineData::removeAll(int kind)
{
    QVector<const Row *> kept;
    QVector<const Row *> removed;
    kept.reserve(m_order.size());
    for (const Row *row : qAsConst(m_order))
        (row->kind() == kind ? removed : kept).append(row);
    if (removed.isEmpty())
        return 0;
    emit entriesAboutToBeReset();
    // Without the room of the entries that went: clearing a large call
    // history may leave a few voice mails and chats.
    kept.squeeze();
    m_order = std::move(kept);
    for (const Row *row : qAsConst(removed))
        dropRow(row);
    emit entriesReset();
    return removed.size();
}

void CoreTimelineData::setUnread(Row *row, bool unread)
{
    if (TimelineEntry *object = objectOf(row)) {
        object->setUnread(unread);
        return;
    }
    if (row->isUnread() == unread)
        return;
    row->setUnread(unread);
    if (row->kind() == TimelineEntry::VoiceMail)
        row->setMissed(unread);
    rowChanged(row);
}

void CoreTimelineData::setName(Row *row, const QString &name)
{
    if (TimelineEntry *object = objectOf(row)) {
        object->setName(name);
        return;
    }
    if (row->name() == name)
        return;
    row->setName(name);
    rowChanged(row);
}

void CoreTimelineData::rowChanged(Row *row)
{
    countUnseen(row, isUnseen(*row));
    emit entryChanged(row->id());
}

int CoreTimelineData::markSeen(int kind, const QDateTime &mark)
{
    if (!mark.isValid())
        return 0;
    // The rows to change first: each change is announced, and a receiver
    // may change the timeline.
    QStringList seen;
    for (const Row *listed : qAsConst(m_order)) {
        if (listed->kind() == kind && listed->isUnread() && listed->time() <= mark)
            seen.append(listed->id());
    }
    int changed = 0;
    for (const QString &id : qAsConst(seen)) {
        Row *found = findRow(id);
        if (!found || !found->isUnread())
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
        if (listed->contactIdView().isEmpty())
            continue;
        const Contact *contact = context->findContactById(listed->contactIdView());
        if (!contact || contact->displayName().isEmpty() || contact->displayName() == listed->name())
            continue;
        names.append(qMakePair(listed->id(), contact->displayName()));
    }
    int changed = 0;
    for (const auto &name : qAsConst(names)) {
        Row *found = findRow(name.first);
        if (!found || found->name() == name.second)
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
    if (!found || objectOf(found) != entry)
        return;
    found->assign(entry->record());
    rowChanged(found);
}

QString CoreTimelineData::lastDialedNumber() const
{
    // Entries are newest first.
    for (const Row *listed : m_order) {
        if (listed->kind() == 0 && listed->direction() == 0 && !listed->addressView().isEmpty())
            return listed->address();
    }
    return QString();
}
