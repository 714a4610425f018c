#pragma once

// The message threads of one provider account as the provider file holds
// them ("chats"), one per conversation. Internal to the core library;
// ProviderDirectory reads it with the account.
//
//   "chats": [
//     { "contact": "c-1001",                         // a contact of the account: the thread's id
//       "kind": "single",                            // or "group"
//       "members": ["c-1001", "c-1002"],              // default: the contact
//       "replies": ["Sounds good."],                 // what the other side answers, in turn
//       "messages": [
//         { "id": "m-1", "minutesAgo": 95,            // or "time": ISO 8601 text
//           "from": "c-1001",                        // a member, or "me"
//           "text": "...", "state": "read",          // "sending", "sent", "delivered", "read", "failed"
//           "parent": "m-0" } ],                     // the message it answers
//       "files": [
//         { "id": "f-1", "minutesAgo": 80, "from": "c-1001",
//           "name": "agenda.pdf", "size": 48213 } ] }
//   ]
//
// A damaged thread or entry (not an object, no id or a repeated one, a
// contact or sender that is no member, an unknown kind or state, no valid
// time, a value of the wrong type) is skipped with a log record that names
// its place and the reason, never its contents. Texts are capped; threads,
// messages, files and replies are capped in number.

#include "commscore/chat/CoreChatMessage.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <QVector>

class QJsonObject;
class QJsonValue;

class ProviderChatThreads
{
public:
    static constexpr int MaximumThreads = 1000;
    static constexpr int MaximumMessages = 20000;
    static constexpr int MaximumFiles = 1000;
    static constexpr int MaximumReplies = 100;
    static constexpr int MaximumMembers = 250;

    struct File
    {
        QString id;
        QString senderId; // empty: the user's own
        QString name;
        qint64 size = 0;
        QDateTime time;
    };

    struct Thread
    {
        QString contactId;
        int kind = 0; // ChatConversation::Kind
        QStringList members;
        QStringList replies;
        // Oldest first.
        QVector<CoreChatMessage> messages;
        QVector<File> files;
    };

    // contactIds: the ids of the account's contacts.
    static ProviderChatThreads read(const QJsonValue &chats, const QSet<QString> &contactIds);

    int size() const { return m_threads.size(); }
    // The threads with times given as minutes before now turned into times.
    QVector<Thread> threads(const QDateTime &now) const;

private:
    struct Timed
    {
        QDateTime time;
        qint64 minutesAgo = -1;
    };
    struct StoredThread
    {
        Thread thread;
        QVector<Timed> messageTimes;
        QVector<Timed> fileTimes;
    };

    static bool readThread(const QJsonObject &object, const QSet<QString> &contactIds, StoredThread *thread,
                           QString *reason);

    QVector<StoredThread> m_threads;
};
