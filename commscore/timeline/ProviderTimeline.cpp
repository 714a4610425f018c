/*
 * Turns the JSON lists of an account's history and voice mails into records, and records back into
 * such lists. Reading passes each element through readEntry(), drops the ones that fail or repeat
 * an id, shares equal party texts and finally sorts what is left newest first. A time given as
 * minutes ago stays relative until records() receives the moment to count back from, so calls with
 * different moments give different times. Writing uses absolute times and leaves out values that
 * reading would fill in by itself.
 */
#include "commscore/timeline/ProviderTimeline.h"

#include "commscore/model/CoreHashIndex.h"
#include "commscore/provider/ProviderJson.h"
#include "commscore/timeline/TimelineEntry.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>


namespace {

// Ten years back is as far as any history reaches.
constexpr qint64 MaximumMinutesAgo = 10LL * 366 * 24 * 60;
// Seven days, or 604800 seconds, which lets readEntry() narrow an accepted count to int without
// loss.
constexpr int MaximumDurationSeconds = 7 * 24 * 3600;

// An absent flag is false; a present one must be a boolean.
bool readFlag(const QJsonObject &object, const char *name, bool *flag, QString *reason)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined()) {
        *flag = false;
        return true;
    }
    // Only a missing key gives an undefined value. A null is a present value of the wrong type, so
    // "missed": null makes the whole entry fail.
    if (!value.isBool()) {
        *reason = QStringLiteral("\"%1\" is not true or false").arg(QLatin1String(name));
        return false;
    }
    *flag = value.toBool();
    return true;
}

// An absent text is empty; a present one must be a text.
bool readText(const QJsonObject &object, const char *name, QString *text, QString *reason)
{
    QString raw;
    if (!ProviderJson::readOptionalText(object, name, &raw, reason))
        return false;
    // A name and a message are shown; everything else is an address or a key.
    const QString read = raw.trimmed();
    // The field's name picks the cleaning. Keywords such as the kind, the direction and the
    // subtype take the last branch too and are compared after it, and a new field that is shown
    // needs a branch of its own here.
    if (qstrcmp(name, "name") == 0)
        *text = OutsideText::name(read);
    else if (qstrcmp(name, "text") == 0)
        *text = OutsideText::text(read);
    else
        *text = OutsideText::address(read);
    return true;
}

} // namespace

ProviderTimeline ProviderTimeline::read(const QJsonValue &history, const QJsonValue &voiceMails,
                                        const QSet<QString> &contactIds)
{
    ProviderTimeline timeline;
    // The entries kept so far by the hash of their ids: a large history's
    // ids are told apart without a node and a copy of each in a set.
    CoreHashIndex<int> ids;
    // The parties that are no contact, by their texts: a large history names
    // the same few numbers again and again, and its entries keep one copy.
    QSet<QString> parties;
    // The history is read first, so when a call and a voice mail have the same id, the voice mail
    // is the one skipped.
    const struct
    {
        const QJsonValue &value;
        const char *name;
        bool voiceMail;
    } lists[] = {{history, "history", false}, {voiceMails, "voiceMails", true}};
    for (const auto &list : lists) {
        // A missing list is normal and passes silently; one of the wrong type is logged, and the
        // other list is still read.
        if (list.value.isUndefined())
            continue;
        if (!list.value.isArray()) {
            LOG_CAT(3, "core") << "Provider" << list.name << "is not an array and is skipped";
            continue;
        }
        const QJsonArray array = list.value.toArray();
        // The entries stay for the session: no room to spare.
        timeline.m_entries.reserve(timeline.m_entries.size() + array.size());
        ids.reserve(timeline.m_entries.size() + array.size());
        for (int i = 0; i < array.size(); ++i) {
            Entry entry;
            QString reason;
            bool ok = array.at(i).isObject();
            if (!ok)
                reason = QStringLiteral("it is not an object");
            else
                ok = readEntry(array.at(i).toObject(), list.voiceMail, contactIds, &entry, &reason);
            const uint idHash = ok ? qHash(entry.record.id) : 0;
            if (ok) {
                // Different ids can have the same hash, so a hit counts only when the kept entry's
                // id is equal as text. The callback then answers true and leaves ok false, which
                // turns the new entry into a skipped one.
                ids.find(idHash, [&timeline, &entry, &ok](int kept) {
                    ok = timeline.m_entries.at(kept).record.id != entry.record.id;
                    return !ok;
                });
                if (!ok)
                    reason = QStringLiteral("its id is taken by an earlier entry");
            }
            if (!ok) {
                LOG_CAT(3, "core") << "Provider" << list.name << "entry" << i << "is skipped:" << reason;
                continue;
            }
            // The size before the append below is the index the entry is about to get. Skipped
            // entries have left the loop by now, so the indexes in ids stay in step with
            // m_entries.
            ids.insert(idHash, timeline.m_entries.size());
            // Addresses and names share one set. With 500 calls from one number, the first puts
            // its text into the set and the other 499 let go of their own copy for it. The texts
            // are implicitly shared, so they live on in the entries when the set goes.
            for (QString *party : {&entry.record.address, &entry.record.name}) {
                if (party->isEmpty())
                    continue;
                const auto known = parties.constFind(*party);
                if (known == parties.cend())
                    parties.insert(*party);
                else
                    *party = *known;
            }
            timeline.m_entries.append(entry);
        }
    }
    timeline.putNewestFirst(QDateTime::currentDateTimeUtc());
    return timeline;
}

void ProviderTimeline::putNewestFirst(const QDateTime &now)
{
    // A provider may list its history in any order, and the account's
    // timeline wants it newest first. Put in that order here, where the
    // history is read (on a worker for a large account), the records mostly
    // arrive in order, and the timeline only checks them. Entries of one time
    // keep the provider's order; an entry given as a time may still need to
    // move past ones given as minutes before a later now, which the timeline
    // sees and mends.
    const qint64 nowMs = now.toMSecsSinceEpoch();
    // Pairs of a time and an index are sorted in place of the entries, which are larger; each
    // entry is then moved once.
    std::vector<std::pair<qint64, int>> times;
    times.reserve(size_t(m_entries.size()));
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        // Both ways of giving a time become milliseconds since 1970: 35 minutes ago is nowMs -
        // 2100000. An entry without any valid time would count as 0 and sort as one of 1970.
        const qint64 time = entry.minutesAgo >= 0 ? nowMs - entry.minutesAgo * 60000
                            : entry.record.time.isValid() ? entry.record.time.toMSecsSinceEpoch()
                                                          : 0;
        times.emplace_back(time, i);
    }
    const auto newerFirst = [](const std::pair<qint64, int> &a, const std::pair<qint64, int> &b) {
        // std::sort does not keep equal elements in order, so the index decides between equal
        // times: for (t, 4) and (t, 7) the entry read fourth-indexed stays ahead.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    };
    if (std::is_sorted(times.cbegin(), times.cend(), newerFirst))
        return;
    std::sort(times.begin(), times.end(), newerFirst);
    QVector<Entry> ordered;
    ordered.reserve(m_entries.size());
    for (const auto &time : times)
        ordered.append(std::move(m_entries[time.second]));
    // The old vector holds only moved-from entries now and has to be replaced as a whole.
    m_entries = std::move(ordered);
}

// Expects a fresh entry: minutesAgo is written only when the object gives it, so the -1 that marks
// an absolute time must already be there. The first check that fails sets the reason and ends the
// reading, which leaves *entry partly filled; read() then discards it.
bool ProviderTimeline::readEntry(const QJsonObject &object, bool voiceMail, const QSet<QString> &contactIds,
                                 Entry *entry, QString *reason)
{
    CoreTimelineRecord &record = entry->record;
    if (!readText(object, "id", &record.id, reason))
        return false;
    if (record.id.isEmpty()) {
        *reason = QStringLiteral("it has no id");
        return false;
    }

    // A voice mail gets its kind from the list it stands in; a "kind" in its object is not looked
    // at.
    if (voiceMail) {
        record.kind = TimelineEntry::VoiceMail;
    } else {
        QString kind;
        if (!readText(object, "kind", &kind, reason))
            return false;
        if (kind == QLatin1String("call")) {
            record.kind = TimelineEntry::Call;
        } else if (kind == QLatin1String("chat")) {
            record.kind = TimelineEntry::Chat;
        } else {
            *reason = QStringLiteral("its kind is not \"call\" or \"chat\"");
            return false;
        }
    }

    const QJsonValue minutesAgo = object.value(QStringLiteral("minutesAgo"));
    const QJsonValue time = object.value(QStringLiteral("time"));
    // With both given they could contradict each other, so the entry is refused rather than one of
    // them preferred.
    if (!minutesAgo.isUndefined() && !time.isUndefined()) {
        *reason = QStringLiteral("it has both \"time\" and \"minutesAgo\"");
        return false;
    }
    // In this branch record.time stays invalid; records() fills it in later from minutesAgo.
    if (!minutesAgo.isUndefined()) {
        if (!ProviderJson::readCount(minutesAgo, MaximumMinutesAgo, &entry->minutesAgo)) {
            *reason = QStringLiteral("\"minutesAgo\" is not a whole number of minutes from 0 to %1")
                          .arg(MaximumMinutesAgo);
            return false;
        }
    } else {
        // A missing time or one that is not a text gives an empty string here, which parses to an
        // invalid time, so the check below covers absent, mistyped and unreadable times alike.
        record.time = QDateTime::fromString(time.toString(), Qt::ISODate);
        if (!time.isString() || !record.time.isValid()) {
            *reason = QStringLiteral("it has no valid \"time\" (ISO 8601) or \"minutesAgo\"");
            return false;
        }
        // A time with an offset is converted, so 10:00 at +02:00 is kept as 08:00 UTC. Qt takes a
        // text without an offset as local time before the conversion.
        record.time = record.time.toUTC();
    }

    if (!readText(object, "contact", &record.contactId, reason) || !readText(object, "address", &record.address, reason)
        || !readText(object, "name", &record.name, reason) || !readText(object, "text", &record.text, reason))
        return false;
    if (!record.contactId.isEmpty()) {
        const auto contact = contactIds.constFind(record.contactId);
        // An unknown contact fails the entry even when it has an address as well.
        if (contact == contactIds.cend()) {
            *reason = QStringLiteral("its contact is not a contact of the account");
            return false;
        }
        // The contact's own copy of the id, so that a large history holds
        // one text per contact, not one per entry.
        record.contactId = *contact;
    }
    // A contact id or an address is enough by itself. A name alone is not, even though it has been
    // read by now.
    if (record.contactId.isEmpty() && record.address.isEmpty()) {
        *reason = QStringLiteral("it names neither a contact nor an address");
        return false;
    }

    QString direction;
    if (!readText(object, "direction", &direction, reason))
        return false;
    // An absent direction means incoming. This runs for voice mails too, which write() stores
    // without a direction.
    if (direction.isEmpty() || direction == QLatin1String("incoming")) {
        record.direction = TimelineEntry::Incoming;
    } else if (direction == QLatin1String("outgoing")) {
        record.direction = TimelineEntry::Outgoing;
    } else {
        *reason = QStringLiteral("its direction is not \"incoming\" or \"outgoing\"");
        return false;
    }

    const QJsonValue duration = object.value(QStringLiteral("durationSeconds"));
    qint64 seconds = 0;
    // An absent duration keeps the 0 set above and is no error.
    if (!duration.isUndefined() && !ProviderJson::readCount(duration, MaximumDurationSeconds, &seconds)) {
        *reason = QStringLiteral("\"durationSeconds\" is not a whole number of seconds from 0 to %1")
                      .arg(MaximumDurationSeconds);
        return false;
    }
    record.durationSeconds = static_cast<int>(seconds);

    if (!readFlag(object, "missed", &record.missed, reason)
        || !readFlag(object, "answeredElsewhere", &record.answeredElsewhere, reason)
        || !readFlag(object, "declined", &record.declined, reason)
        || !readFlag(object, "unread", &record.unread, reason))
        return false;

    if (voiceMail) {
        QString subtype;
        if (!readText(object, "subtype", &subtype, reason))
            return false;
        // The position in this list is the number kept in the record, so "video" becomes 1.
        // write() has the same list and must keep the same order, or subtypes would change between
        // writing and reading.
        const QStringList subtypes = {QStringLiteral("audio"), QStringLiteral("video"), QStringLiteral("fax")};
        // An absent subtype is taken as audio, while an unknown word gives -1 from indexOf() and
        // is refused below.
        record.subtype = subtype.isEmpty() ? 0 : subtypes.indexOf(subtype);
        if (record.subtype < 0) {
            *reason = QStringLiteral("its subtype is not \"audio\", \"video\" or \"fax\"");
            return false;
        }
        if (!readText(object, "media", &record.mediaLocation, reason)
            || !readText(object, "document", &record.document, reason))
            return false;
        if (!record.document.isEmpty() && record.subtype != TimelineEntryVoiceMail::FaxMessage) {
            *reason = QStringLiteral("only a fax carries a document");
            return false;
        }
    }
    return true;
}

QVector<CoreTimelineRecord> ProviderTimeline::records(const QDateTime &now) const
{
    QVector<CoreTimelineRecord> result;
    result.reserve(m_entries.size());
    // Converted once before the loop, so the times computed from it are UTC like the ones
    // readEntry() stores.
    const QDateTime base = now.toUTC();
    for (const Entry &entry : m_entries) {
        // Copied once, in place: each copy of a large history's texts
        // touches every text's shared count.
        result.append(entry.record);
        // Entries that came with a time of their own have -1 here and keep it. For 35 minutes ago
        // the time is 2100 seconds before base.
        if (entry.minutesAgo >= 0)
            result.last().time = base.addSecs(-entry.minutesAgo * 60);
    }
    return result;
}

// Appends to both arrays without clearing them, so what they already hold stays in front. Both
// pointers must be valid.
void ProviderTimeline::write(const QVector<CoreTimelineRecord> &records, QJsonArray *history, QJsonArray *voiceMails)
{
    // Empty texts and, below, false flags are left out, because reading gives an absent key just
    // these values.
    const auto putText = [](QJsonObject &object, const char *name, const QString &text) {
        if (!text.isEmpty())
            object.insert(QLatin1String(name), text);
    };
    const auto putFlag = [](QJsonObject &object, const char *name, bool flag) {
        if (flag)
            object.insert(QLatin1String(name), true);
    };
    const QStringList subtypes = {QStringLiteral("audio"), QStringLiteral("video"), QStringLiteral("fax")};
    for (const CoreTimelineRecord &record : records) {
        const bool voiceMail = record.kind == TimelineEntry::VoiceMail;
        // A record of another kind has no place in either list and is left out without a log
        // record.
        if (!voiceMail && record.kind != TimelineEntry::Call && record.kind != TimelineEntry::Chat)
            continue;
        QJsonObject object;
        object.insert(QStringLiteral("id"), record.id);
        // Milliseconds are written so that entries within the same second can still be told apart
        // by time.
        object.insert(QStringLiteral("time"), record.time.toUTC().toString(Qt::ISODateWithMs));
        putText(object, "contact", record.contactId);
        // A contact's entry takes its name and address from the contact.
        if (record.contactId.isEmpty()) {
            putText(object, "address", record.address);
            putText(object, "name", record.name);
        }
        putText(object, "text", record.text);
        // Zero is left out, as an absent duration reads as 0; a negative one, which readEntry()
        // would refuse, is never written.
        if (record.durationSeconds > 0)
            object.insert(QStringLiteral("durationSeconds"), record.durationSeconds);
        putFlag(object, "missed", record.missed);
        putFlag(object, "answeredElsewhere", record.answeredElsewhere);
        putFlag(object, "declined", record.declined);
        putFlag(object, "unread", record.unread);
        if (voiceMail) {
            // value() falls back to "audio" for a subtype outside the list, so the text written is
            // one that readEntry() knows.
            object.insert(QStringLiteral("subtype"), subtypes.value(record.subtype, subtypes.constFirst()));
            putText(object, "media", record.mediaLocation);
            putText(object, "document", record.document);
            voiceMails->append(object);
        } else {
            object.insert(QStringLiteral("kind"),
                          record.kind == TimelineEntry::Call ? QStringLiteral("call") : QStringLiteral("chat"));
            // Any direction other than outgoing is written as incoming.
            object.insert(QStringLiteral("direction"), record.direction == TimelineEntry::Outgoing
                                                           ? QStringLiteral("outgoing")
                                                           : QStringLiteral("incoming"));
            history->append(object);
        }
    }
}
