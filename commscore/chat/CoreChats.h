#pragma once

// The chats of the signed-in account: one conversation per contact (its id
// is the contact's id), made from the provider's threads at sign-in or when
// the first message comes. Owns the conversations. GUI thread.

#include "commscore/chat/ProviderChatThreads.h"

#include <QHash>
#include <QObject>
#include <QVector>

class ChatConversation;
class CoreFileTransferList;

class CoreChats : public QObject
{
    Q_OBJECT

public:
    explicit CoreChats(QObject *parent = nullptr);
    ~CoreChats() override;

    // The conversation with this contact; null when there is none.
    ChatConversation *conversation(const QString &contactId) const;
    // The conversation with this contact, made when there is none.
    ChatConversation *ensureConversation(const QString &contactId);
    // The group chat of the user with exactly these others (contact ids or
    // addresses), made when there is none; the same people in any order
    // give the same chat. Null for fewer than two others.
    ChatConversation *ensureGroupConversation(const QStringList &members);
    // A new space of the user with these others (contact ids or
    // addresses; one is enough) under the name: a conversation of its own,
    // never one that exists, even for the same people. Null without others.
    ChatConversation *addSpace(const QString &name, const QStringList &members);
    // That group chat when it exists; null otherwise.
    ChatConversation *groupConversation(const QStringList &members) const;
    QVector<ChatConversation *> conversations() const { return m_conversations; }
    // The conversation store's entry of a conversation, by its id: the
    // file transfers that go with its messages; null for an unknown id.
    CoreFileTransferList *conversationEntry(const QString &conversationId) const;

    // Adds the provider's threads (times already made).
    void load(const QVector<ProviderChatThreads::Thread> &threads);
    // The contact sends a message to the user; false when the core refused it.
    bool receive(const QString &contactId, const QString &text);
    // The contact takes back the newest loaded message it sent in its chat;
    // false when there is none.
    bool withdrawLast(const QString &contactId);
    // The contact leaves its chat; false when it is no member of it.
    bool leave(const QString &contactId);
    // The provider deletes the chat with the contact, its messages and files
    // with it; a session that shows it keeps no chat. False when there is none.
    bool remove(const QString &contactId);

signals:
    void conversationAdded(ChatConversation *conversation);

private:
    // The id of the group chat of the members; empty for fewer than two.
    static QString groupId(const QStringList &members);
    ChatConversation *add(const QString &contactId, int kind, const QStringList &members);

    QVector<ChatConversation *> m_conversations;
    int m_spaceCount = 0;
    QHash<QString, ChatConversation *> m_byContact;
};
