#pragma once

// The timeline of one provider account as the provider file holds it: its
// "history" (calls and chats) and its "voiceMails". Internal to the core
// library; ProviderDirectory reads it with the account.
//
//   "history": [
//     { "id": "h-1", "kind": "call",              // "call" or "chat"
//       "minutesAgo": 35,                          // or "time": ISO 8601 text
//       "contact": "c-1001",                       // a contact of the account,
//       "address": "+1 555 0100", "name": "...",   //   or the party as it came
//       "direction": "incoming",                   // or "outgoing"
//       "missed": true, "answeredElsewhere": false, "declined": false,
//       "durationSeconds": 0, "unread": true,
//       "text": "..." }                            // chats: the last message
//   ],
//   "voiceMails": [
//     { "id": "v-1", "minutesAgo": 90, "contact": "c-1002",
//       "subtype": "audio",                        // "audio", "video" or "fax"
//       "durationSeconds": 42, "unread": true,
//       "media": "https://...",                    // where its media is
//       "document": "..." }                        // faxes: the page's text
//   ]
//
// A damaged entry (not an object, no id or a repeated one, an unknown kind,
// direction or subtype, no valid time, a value of the wrong type, a
// negative duration, a contact the account does not have, no party at all)
// is skipped with a log record that names its place and the reason, never
// its contents.

#include "commscore/timeline/CoreTimelineRecord.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <QVector>

class QJsonArray;
class QJsonObject;
class QJsonValue;

class ProviderTimeline
{
public:
    // contactIds: the ids of the account's contacts.
    static ProviderTimeline read(const QJsonValue &history, const QJsonValue &voiceMails,
                                 const QSet<QString> &contactIds);

    int size() const { return m_entries.size(); }
    // The records, with times given as minutes before now turned into times.
    QVector<CoreTimelineRecord> records(const QDateTime &now) const;

    // The records in this layout, with their times as times: *history gets
    // the calls and chats, *voiceMails the voice mails; read takes them back.
    static void write(const QVector<CoreTimelineRecord> &records, QJsonArray *history, QJsonArray *voiceMails);

private:
    struct Entry
    {
        CoreTimelineRecord record;
        // Minutes before now, or -1 when record.time holds the time.
        qint64 minutesAgo = -1;
    };

    // Orders the entries newest first as of now, entries of one time in the
    // order read.
    void putNewestFirst(const QDateTime &now);
    // False with *reason set when the entry is damaged.
    static bool readEntry(const QJsonObject &object, bool voiceMail, const QSet<QString> &contactIds,
                          Entry *entry, QString *reason);

    QVector<Entry> m_entries;
};
