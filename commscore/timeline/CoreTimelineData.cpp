#include "commscore/timeline/CoreTimelineData.h"

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/timeline/CoreHistoryEntry.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "platform/Log.h"

#include <algorithm>

CoreTimelineData::CoreTimelineData(QObject *parent)
    : QObject(parent)
{
}

CoreTimelineData::~CoreTimelineData() = default;

TimelineEntry *CoreTimelineData::entry(const QString &id) const
{
    return id.isEmpty() ? nullptr : m_entriesById.value(id);
}

int CoreTimelineData::indexOf(const QString &id) const
{
    TimelineEntry *wanted = entry(id);
    if (!wanted)
        return -1;
    // Entries are newest first, so the entry is among those of its time.
    const QDateTime time = wanted->time();
    const auto first = std::partition_point(m_entries.cbegin(), m_entries.cend(),
                                            [&time](const TimelineEntry *listed) { return listed->time() > time; });
    for (auto it = first; it != m_entries.cend() && (*it)->time() == time; ++it) {
        if (*it == wanted)
            return int(it - m_entries.cbegin());
    }
    return -1;
}

int CoreTimelineData::unseenCount(int kind) const
{
    return kind >= TimelineEntry::Call && kind <= TimelineEntry::VoiceMail ? m_unseenCounts[kind] : 0;
}

bool CoreTimelineData::isUnseen(const TimelineEntry *entry)
{
    return entry->isUnread() && (entry->entryType() != TimelineEntry::Call || entry->isMissed());
}

void CoreTimelineData::countUnseen(const TimelineEntry *entry, bool unseen)
{
    const bool counted = m_unseen.contains(entry);
    if (unseen == counted)
        return;
    if (unseen)
        m_unseen.insert(entry);
    else
        m_unseen.remove(entry);
    m_unseenCounts[entry->entryType()] += unseen ? 1 : -1;
}

int CoreTimelineData::insertionIndex(const QDateTime &time) const
{
    const auto place = std::partition_point(m_entries.cbegin(), m_entries.cend(),
                                            [&time](const TimelineEntry *listed) { return listed->time() >= time; });
    return int(place - m_entries.cbegin());
}

TimelineEntry *CoreTimelineData::addEntry(const CoreTimelineRecord &given, const AccountContext *directory)
{
    CoreTimelineRecord record = given;
    if (record.id.isEmpty()) {
        LOG_CAT(4, "core") << "Timeline entry refused: it has no id";
        return nullptr;
    }
    if (m_entriesById.contains(record.id)) {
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
        const Contact *contact = directory->findContact(record.contactId);
        if (!contact) {
            LOG_CAT(4, "core") << "Timeline entry" << record.id << "refused: it names no contact of the account";
            return nullptr;
        }
        if (record.name.isEmpty())
            record.name = contact->displayName();
        if (record.address.isEmpty())
            record.address = contact->address();
    }

    TimelineEntry *entry = nullptr;
    if (record.kind == TimelineEntry::VoiceMail)
        entry = new TimelineEntryVoiceMail(record, this);
    else
        entry = new CoreHistoryEntry(record, this);

    const int index = insertionIndex(record.time);
    m_entries.insert(index, entry);
    m_entriesById.insert(record.id, entry);
    countUnseen(entry, isUnseen(entry));
    emit entryAdded(index, entry);
    return entry;
}

bool CoreTimelineData::removeEntry(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    TimelineEntry *entry = m_entries.at(index);
    emit entryAboutToBeRemoved(index, entry);
    m_entries.removeAt(index);
    m_entriesById.remove(id);
    countUnseen(entry, false);
    emit entryRemoved(index);
    // A page may still hold the entry during the signal that led here.
    entry->deleteLater();
    return true;
}

int CoreTimelineData::markSeen(int kind, const QDateTime &mark)
{
    if (!mark.isValid())
        return 0;
    int changed = 0;
    // Copied: each change is announced while the loop runs.
    const QList<TimelineEntry *> entries = m_entries;
    for (TimelineEntry *entry : entries) {
        if (entry->entryType() == kind && entry->isUnread() && entry->time() <= mark) {
            entry->setUnread(false);
            ++changed;
        }
    }
    return changed;
}

int CoreTimelineData::resolveNames(const AccountContext *context)
{
    if (!context)
        return 0;
    int changed = 0;
    const QList<TimelineEntry *> entries = m_entries;
    for (TimelineEntry *entry : entries) {
        if (entry->contactId().isEmpty())
            continue;
        const Contact *contact = context->findContact(entry->contactId());
        if (!contact || contact->displayName().isEmpty() || contact->displayName() == entry->name())
            continue;
        entry->setName(contact->displayName());
        ++changed;
    }
    return changed;
}

void CoreTimelineData::onEntryChanged(TimelineEntry *entry)
{
    // A removed entry waiting to be deleted is no longer the timeline's.
    if (m_entriesById.value(entry->id()) != entry)
        return;
    countUnseen(entry, isUnseen(entry));
    emit entryChanged(entry);
}

QString CoreTimelineData::lastDialedNumber() const
{
    // Entries are newest first.
    for (const TimelineEntry *entry : m_entries) {
        const CoreTimelineRecord record = entry->record();
        if (record.kind == 0 && record.direction == 0 && !record.address.isEmpty())
            return record.address;
    }
    return QString();
}
