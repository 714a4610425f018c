/*
 * Reads the chats of a provider account from JSON into threads, and later gives their entries real
 * times. read() walks the array and has readThread() fill one StoredThread per chat; a fault in
 * the chat itself drops the whole thread, a fault in a message or file only that entry. Times stay
 * beside the entries in lists of the same order, since they may be relative to a moment not known
 * yet. threads() works them out for the moment it is given and sorts copies, so it can be called
 * again with a later one.
 */
#include "commscore/chat/ProviderChatThreads.h"

#include "commscore/provider/ProviderJson.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

// Ten years of 366 days, in minutes: 5,270,400.
constexpr qint64 MaximumMinutesAgo = 10LL * 366 * 24 * 60;
constexpr qint64 MaximumFileSize = qint64(2) * 1024 * 1024 * 1024;

// An absent text is empty; a present one must be a text. Message texts keep
// their lines; everything else is one capped line.
bool readText(const QJsonObject &object, const char *name, QString *text, QString *reason)
{
    QString raw;
    if (!ProviderJson::readOptionalText(object, name, &raw, reason))
        return false;
    // Only a message text keeps the blanks around it. Names, ids and the other short texts are
    // trimmed first, so an id sent with blanks around it still matches.
    if (qstrcmp(name, "text") == 0)
        *text = OutsideText::text(raw);
    else if (qstrcmp(name, "name") == 0)
        *text = OutsideText::name(raw.trimmed());
    else
        *text = OutsideText::address(raw.trimmed());
    // Too long an id is refused, not cut: a cut one could equal another id or no longer match the
    // contact it stands for.
    if (qstrcmp(name, "text") != 0 && qstrcmp(name, "name") != 0 && text->size() > OutsideText::MaximumNameLength) {
        *reason = QStringLiteral("\"%1\" is longer than %2 characters")
                      .arg(QLatin1String(name))
                      .arg(OutsideText::MaximumNameLength);
        return false;
    }
    return true;
}

// An absent flag is off; a present one must be true or false.
bool readFlag(const QJsonObject &object, const char *name, bool *flag, QString *reason)
{
    const QJsonValue value = object.value(QLatin1String(name));
    // Only a missing member counts as absent. A JSON null is there but is no bool, so it is
    // refused below.
    if (value.isUndefined()) {
        *flag = false;
        return true;
    }
    if (!value.isBool()) {
        *reason = QStringLiteral("\"%1\" is not true or false").arg(QLatin1String(name));
        return false;
    }
    *flag = value.toBool();
    return true;
}

// "minutesAgo" or "time", exactly one of them.
template<typename Timed>
bool readTime(const QJsonObject &object, Timed *timed, QString *reason)
{
    const QJsonValue minutesAgo = object.value(QStringLiteral("minutesAgo"));
    const QJsonValue time = object.value(QStringLiteral("time"));
    // A member that is there with a null value counts as given, so a null beside a valid one is
    // refused too.
    if (!minutesAgo.isUndefined() && !time.isUndefined()) {
        *reason = QStringLiteral("it has both \"time\" and \"minutesAgo\"");
        return false;
    }
    // When "time" is used instead, minutesAgo keeps its -1, and that is how threads() tells the
    // two forms apart.
    if (!minutesAgo.isUndefined()) {
        if (!ProviderJson::readCount(minutesAgo, MaximumMinutesAgo, &timed->minutesAgo)) {
            *reason = QStringLiteral("\"minutesAgo\" is not a whole number from 0 to %1").arg(MaximumMinutesAgo);
            return false;
        }
        return true;
    }
    // A value that is not a text reads as an empty string here and is refused by the test below. A
    // time with an offset is turned to UTC, so 10:00+02:00 is kept as 08:00; one without an offset
    // is taken as local time.
    timed->time = QDateTime::fromString(time.toString(), Qt::ISODate).toUTC();
    if (!time.isString() || !timed->time.isValid()) {
        *reason = QStringLiteral("it has no valid \"time\" (ISO 8601) or \"minutesAgo\"");
        return false;
    }
    return true;
}

// The place of the name in the list is cast to CoreChatMessage::DeliveryState, so the order here
// must be that of the enum: "read" gives 3. An unknown name gives -1, which callers must rule out
// before the cast.
int stateOf(const QString &name)
{
    static const char *const names[] = {"sending", "sent", "delivered", "read", "failed"};
    for (int i = 0; i < 5; ++i) {
        if (name == QLatin1String(names[i]))
            return i;
    }
    return -1;
}

// The entries of an array member, at most maximum of them; false when the
// member is there but not an array.
bool readArray(const QJsonObject &object, const char *name, int maximum, QJsonArray *array, QString *reason)
{
    // A missing member leaves the caller's array as it was, so callers pass an empty one.
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        return true;
    if (!value.isArray()) {
        *reason = QStringLiteral("\"%1\" is not an array").arg(QLatin1String(name));
        return false;
    }
    *array = value.toArray();
    // Too many entries are no fault: of 103 replies with a maximum of 100 the last three go and
    // the thread stays.
    if (array->size() > maximum) {
        LOG_CAT(3, "core") << "Provider chat" << name << "after the first" << maximum << "are skipped";
        while (array->size() > maximum)
            array->removeLast();
    }
    return true;
}

} // namespace

ProviderChatThreads ProviderChatThreads::read(const QJsonValue &chats, const QSet<QString> &contactIds)
{
    ProviderChatThreads result;
    if (chats.isUndefined())
        return result;
    if (!chats.isArray()) {
        LOG_CAT(3, "core") << "Provider chats are not an array and are skipped";
        return result;
    }
    const QJsonArray array = chats.toArray();
    QSet<QString> ids;
    for (int i = 0; i < array.size(); ++i) {
        // Counts the threads kept, not the entries seen, so skipped ones take no room. The record
        // is written only when a further entry follows the last one that fits.
        if (result.m_threads.size() == MaximumThreads) {
            LOG_CAT(3, "core") << "Provider chats after the first" << MaximumThreads << "are skipped";
            break;
        }
        StoredThread thread;
        QString reason;
        bool ok = array.at(i).isObject();
        if (!ok)
            reason = QStringLiteral("it is not an object");
        else
            ok = readThread(array.at(i).toObject(), contactIds, &thread, &reason);
        // Only kept threads enter their contact in ids. A damaged chat therefore does not block a
        // later, sound one with the same contact.
        if (ok && ids.contains(thread.thread.contactId)) {
            ok = false;
            reason = QStringLiteral("its contact has an earlier chat");
        }
        if (!ok) {
            LOG_CAT(3, "core") << "Provider chat" << i << "is skipped:" << reason;
            continue;
        }
        ids.insert(thread.thread.contactId);
        result.m_threads.append(thread);
    }
    return result;
}

bool ProviderChatThreads::readThread(const QJsonObject &object, const QSet<QString> &contactIds,
                                     StoredThread *stored, QString *reason)
{
    Thread &thread = stored->thread;
    if (!readText(object, "contact", &thread.contactId, reason))
        return false;
    if (!contactIds.contains(thread.contactId)) {
        *reason = QStringLiteral("its contact is not a contact of the account");
        return false;
    }
    QString kind;
    if (!readText(object, "kind", &kind, reason))
        return false;
    // A chat without a kind is a single one.
    if (kind.isEmpty() || kind == QLatin1String("single")) {
        thread.kind = 0;
    } else if (kind == QLatin1String("group")) {
        thread.kind = 1;
    } else {
        *reason = QStringLiteral("its kind is not \"single\" or \"group\"");
        return false;
    }

    QJsonArray members;
    if (!readArray(object, "members", MaximumMembers, &members, reason))
        return false;
    for (const QJsonValue &member : qAsConst(members)) {
        // Members are compared exactly as written, without the trimming readText() does. One
        // unknown member refuses the whole thread, while a repeated one is just dropped.
        if (!member.isString() || !contactIds.contains(member.toString())) {
            *reason = QStringLiteral("a member is not a contact of the account");
            return false;
        }
        if (!thread.members.contains(member.toString()))
            thread.members.append(member.toString());
    }
    // The contact belongs to its own chat even when the list leaves it out. With no list at all it
    // becomes the only member, and messages from it pass the sender test below.
    if (!thread.members.contains(thread.contactId))
        thread.members.prepend(thread.contactId);

    QJsonArray replies;
    if (!readArray(object, "replies", MaximumReplies, &replies, reason))
        return false;
    for (const QJsonValue &reply : qAsConst(replies)) {
        // Unlike a bad message or file, a blank reply refuses the whole thread.
        if (!reply.isString() || reply.toString().trimmed().isEmpty()) {
            *reason = QStringLiteral("a reply is not a text");
            return false;
        }
        thread.replies.append(OutsideText::text(reply.toString()));
    }

    // Entries are skipped one by one; the thread stays.
    QJsonArray messages;
    if (!readArray(object, "messages", MaximumMessages, &messages, reason))
        return false;
    QSet<QString> messageIds;
    for (int i = 0; i < messages.size(); ++i) {
        CoreChatMessage message;
        Timed timed;
        QString problem;
        QString from;
        QString state;
        // toObject() gives an empty object for any other type, so the type can be tested after it.
        // In the chain below the first fault wins; the readers write their own reason into
        // problem, which is why their branch is empty.
        const QJsonObject entry = messages.at(i).toObject();
        if (!messages.at(i).isObject())
            problem = QStringLiteral("it is not an object");
        else if (!readText(entry, "id", &message.id, &problem) || !readText(entry, "from", &from, &problem)
                 || !readText(entry, "text", &message.text, &problem)
                 || !readText(entry, "parent", &message.parentId, &problem)
                 || !readFlag(entry, "forwarded", &message.forwarded, &problem)
                 || !readFlag(entry, "urgent", &message.urgent, &problem)
                 || !readText(entry, "state", &state, &problem) || !readTime(entry, &timed, &problem))
            ;
        else if (message.id.isEmpty() || messageIds.contains(message.id))
            problem = QStringLiteral("it has no id or a taken one");
        else if (from != QLatin1String("me") && !thread.members.contains(from))
            problem = QStringLiteral("its sender is no member of the chat");
        else if (!state.isEmpty() && stateOf(state) < 0)
            problem = QStringLiteral("its state is unknown");
        if (!problem.isEmpty()) {
            LOG_CAT(3, "core") << "Provider chat message" << i << "is skipped:" << problem;
            continue;
        }
        // "me" stands for the user and leaves the sender empty; the direction tells the two sides
        // apart.
        message.direction = from == QLatin1String("me") ? CoreChatMessage::Outgoing : CoreChatMessage::Incoming;
        message.senderId = message.direction == CoreChatMessage::Outgoing ? QString() : from;
        // A message without a state counts as read, whichever side sent it.
        message.state = state.isEmpty() ? CoreChatMessage::Read : CoreChatMessage::DeliveryState(stateOf(state));
        messageIds.insert(message.id);
        thread.messages.append(message);
        // Must grow together with thread.messages, as threads() pairs message and time by index. A
        // message appended without its time would shift the times of those after it.
        stored->messageTimes.append(timed);
    }

    QJsonArray files;
    if (!readArray(object, "files", MaximumFiles, &files, reason))
        return false;
    QSet<QString> fileIds;
    for (int i = 0; i < files.size(); ++i) {
        File file;
        Timed timed;
        QString problem;
        QString from;
        const QJsonObject entry = files.at(i).toObject();
        // Stays 0 when the entry gives no size, which is allowed.
        qint64 size = 0;
        if (!files.at(i).isObject())
            problem = QStringLiteral("it is not an object");
        else if (!readText(entry, "id", &file.id, &problem) || !readText(entry, "from", &from, &problem)
                 || !readText(entry, "name", &file.name, &problem) || !readTime(entry, &timed, &problem))
            ;
        else if (file.id.isEmpty() || fileIds.contains(file.id) || messageIds.contains(file.id))
            problem = QStringLiteral("it has no id or a taken one");
        else if (from != QLatin1String("me") && !thread.members.contains(from))
            problem = QStringLiteral("its sender is no member of the chat");
        else if (file.name.isEmpty())
            problem = QStringLiteral("it has no name");
        else if (!entry.value(QStringLiteral("size")).isUndefined()
                 && !ProviderJson::readCount(entry.value(QStringLiteral("size")), MaximumFileSize, &size))
            problem = QStringLiteral("its size is not a whole number of bytes up to 2 GiB");
        if (!problem.isEmpty()) {
            LOG_CAT(3, "core") << "Provider chat file" << i << "is skipped:" << problem;
            continue;
        }
        // As with messages, an empty sender marks a file of the user's own.
        file.senderId = from == QLatin1String("me") ? QString() : from;
        file.size = size;
        // A file may not take the id of a kept message or of an earlier kept file; the ids of
        // skipped entries stay free.
        fileIds.insert(file.id);
        thread.files.append(file);
        stored->fileTimes.append(timed);
    }
    return true;
}

QVector<ProviderChatThreads::Thread> ProviderChatThreads::threads(const QDateTime &now) const
{
    QVector<Thread> result;
    result.reserve(m_threads.size());
    // Relative times count back from now: 95 minutes is 5,700 seconds earlier, and 0 is now
    // itself. A negative minutesAgo means that the entry had a fixed time.
    const auto timeOf = [&now](const Timed &timed) {
        return timed.minutesAgo >= 0 ? now.addSecs(-60 * timed.minutesAgo) : timed.time;
    };
    for (const StoredThread &stored : m_threads) {
        // Works on a copy, because the time lists follow the order of the stored entries. Sorting
        // the stored thread would pair entries with the wrong times on the next call.
        Thread thread = stored.thread;
        for (int i = 0; i < thread.messages.size(); ++i)
            thread.messages[i].time = timeOf(stored.messageTimes.at(i));
        for (int i = 0; i < thread.files.size(); ++i)
            thread.files[i].time = timeOf(stored.fileTimes.at(i));
        // Needs the times set above. The sort is stable, so entries with the same time, such as
        // two given as 5 minutes ago, stay in the order of the provider file.
        std::stable_sort(thread.messages.begin(), thread.messages.end(),
                         [](const CoreChatMessage &a, const CoreChatMessage &b) { return a.time < b.time; });
        std::stable_sort(thread.files.begin(), thread.files.end(),
                         [](const File &a, const File &b) { return a.time < b.time; });
        result.append(thread);
    }
    return result;
}
