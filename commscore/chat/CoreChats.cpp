/*
 * Owns the chats as child objects and finds them by a string id: a contact's id, "group:" with the
 * sorted members, or "space:" with a number. Each chat stands in both m_conversations and
 * m_byContact, which must change together. The ensure methods look a chat up and make it through
 * add() when it is missing, while load() fills new chats from stored threads. Incoming messages,
 * withdrawals and departures are handed on to the chat found.
 */
#include "commscore/chat/CoreChats.h"

#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/chat/FileTransfer.h"
#include "platform/Log.h"

#include <algorithm>

CoreChats::CoreChats(QObject *parent)
    : QObject(parent)
{
}

CoreChats::~CoreChats() = default;

ChatConversation *CoreChats::conversation(const QString &contactId) const
{
    return m_byContact.value(contactId);
}

CoreFileTransferList *CoreChats::conversationEntry(const QString &conversationId) const
{
    // A conversation's id is its contact's.
    const ChatConversation *found = conversation(conversationId);
    return found ? found->transfers() : nullptr;
}

ChatConversation *CoreChats::ensureConversation(const QString &contactId)
{
    if (ChatConversation *existing = conversation(contactId))
        return existing;
    // The contact is the only member listed, and its id also serves as the chat's key.
    return add(contactId, ChatConversation::OneToOne, {contactId});
}

QString CoreChats::groupId(const QStringList &members)
{
    // The id doesn't depend on order or repeats: b, a, b and a, b both give "group:a,b". Fewer
    // than two different members give an empty id, which callers take as no group.
    QStringList sorted = members;
    sorted.removeDuplicates();
    if (sorted.size() < 2)
        return QString();
    std::sort(sorted.begin(), sorted.end());
    return QStringLiteral("group:") + sorted.join(QLatin1Char(','));
}

ChatConversation *CoreChats::groupConversation(const QStringList &members) const
{
    const QString id = groupId(members);
    return id.isEmpty() ? nullptr : conversation(id);
}

ChatConversation *CoreChats::ensureGroupConversation(const QStringList &members)
{
    const QString id = groupId(members);
    if (id.isEmpty())
        return nullptr;
    if (ChatConversation *existing = conversation(id))
        return existing;
    // Same clean-up as in groupId(), so the chat's member list agrees with its id.
    QStringList sorted = members;
    sorted.removeDuplicates();
    std::sort(sorted.begin(), sorted.end());
    return add(id, ChatConversation::Group, sorted);
}

ChatConversation *CoreChats::addSpace(const QString &name, const QStringList &members)
{
    QStringList sorted = members;
    sorted.removeDuplicates();
    // Empty ids are dropped before the check, so a list of nothing but empty strings makes no
    // space. Unlike a group, a space may have a single member.
    sorted.removeAll(QString());
    if (sorted.isEmpty())
        return nullptr;
    std::sort(sorted.begin(), sorted.end());
    // Spaces are told apart by a number of their own: the same people may
    // meet in many of them.
    ++m_spaceCount;
    const QString id = QStringLiteral("space:%1").arg(m_spaceCount);
    // Not made through add(), which would emit conversationAdded before the space flag and the
    // name are set.
    auto *space = new ChatConversation(id, ChatConversation::Group, sorted, this);
    // A space from its first moment: whoever hears of it sees its name.
    space->setSpace(true);
    space->setNames(name, QString());
    m_conversations.append(space);
    m_byContact.insert(id, space);
    emit conversationAdded(space);
    return space;
}

// The caller must have checked that the id is free: a second chat under it would replace the first
// in m_byContact while both stayed in m_conversations.
ChatConversation *CoreChats::add(const QString &contactId, int kind, const QStringList &members)
{
    auto *conversation = new ChatConversation(contactId, ChatConversation::Kind(kind), members, this);
    m_conversations.append(conversation);
    m_byContact.insert(contactId, conversation);
    // Emitted after both containers are filled, so a slot can already look the chat up.
    emit conversationAdded(conversation);
    return conversation;
}

void CoreChats::load(const QVector<ProviderChatThreads::Thread> &threads)
{
    for (const ProviderChatThreads::Thread &thread : threads) {
        // A chat that exists is left as it is, with no messages or files merged in. If two threads
        // share an id, the first one wins.
        if (conversation(thread.contactId))
            continue;
        ChatConversation *chat = add(thread.contactId, thread.kind, thread.members);
        chat->setSimulatedReplies(thread.replies);
        // add() has already announced the chat while it was empty; the model reset in setThread()
        // tells views attached since then about the messages.
        chat->chatModel()->setThread(thread.messages);
        for (const ProviderChatThreads::File &file : thread.files) {
            // A file without a sender id is the user's own, hence outgoing.
            auto *transfer = new FileTransfer(file.id, file.senderId, file.name, file.size,
                                              file.senderId.isEmpty() ? FileTransfer::Outgoing
                                                                      : FileTransfer::Incoming,
                                              file.time);
            chat->transfers()->addTransfer(transfer, false);
        }
    }
    LOG_CAT(2, "core") << "Chats loaded:" << m_conversations.size();
}

bool CoreChats::remove(const QString &contactId)
{
    // Taken out of both containers before the deferred deletion, so lookups stop finding the chat
    // at once and a new one may be made under the same id. An unknown id yields null.
    ChatConversation *chat = m_byContact.take(contactId);
    if (!chat)
        return false;
    m_conversations.removeOne(chat);
    // Whoever holds the chat (a session, the client's message models)
    // holds it guarded and hears of its end.
    chat->deleteLater();
    LOG_CAT(2, "core") << "A chat was deleted; chats left:" << m_conversations.size();
    return true;
}

bool CoreChats::receive(const QString &contactId, const QString &text)
{
    // The empty check comes first so that no chat is made under an empty id. A first message from
    // a contact creates the chat.
    return !contactId.isEmpty() && ensureConversation(contactId)->receiveMessage(contactId, text);
}

bool CoreChats::withdrawLast(const QString &contactId)
{
    ChatConversation *chat = conversation(contactId);
    if (!chat)
        return false;
    CoreChatMessageModel *messages = chat->chatModel();
    const QModelIndex none;
    // Walks from the newest loaded row upwards and skips messages already withdrawn, so repeated
    // calls take back earlier and earlier ones. Messages still waiting in the history aren't
    // reached.
    for (int row = messages->rowCount(none) - 1; row >= 0; --row) {
        const QModelIndex index = messages->index(row, 0);
        if (index.data(CoreChatMessageModel::SenderRole).toString() == contactId
            && !index.data(CoreChatMessageModel::WithdrawnRole).toBool())
            return messages->withdrawMessage(index.data(CoreChatMessageModel::MessageIdRole).toString());
    }
    return false;
}

bool CoreChats::leave(const QString &contactId)
{
    ChatConversation *chat = conversation(contactId);
    // The id is used both as the chat's key and as the member to remove, which fits the chats
    // ensureConversation() makes.
    if (!chat || !chat->members().contains(contactId))
        return false;
    chat->removeMember(contactId, false);
    return true;
}
