#pragma once

// The conversation behind a chat, as the core library keeps it: its id, its
// kind, its members (participant ids; the signed-in user is not one), its
// messages (chatModel) and file transfers (transfers), who is typing, and
// the other side's simulated replies. GUI thread; every delay runs on a
// timer owned by the conversation.

#include "commscore/chat/CoreChatMessage.h"

#include <QObject>
#include <QPair>
#include <QStringList>

class CoreChatMessageModel;
class CoreFileTransferList;
class FileTransfer;

class ChatConversation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString conversationId READ conversationId CONSTANT)
    Q_PROPERTY(int kind READ kind CONSTANT)
    Q_PROPERTY(QStringList members READ members NOTIFY membersChanged)
    Q_PROPERTY(QStringList typingParticipants READ typingParticipants NOTIFY typingChanged)

public:
    // The further kinds are the core's kinds of group chats, titled
    // differently: after their party (2), by their people (3 and 4), and
    // one the client gives no title of its own (5).
    enum Kind { OneToOne = 0, Group = 1, PartyChat = 2, PeopleChat = 3, GroupPeopleChat = 4, UntitledChat = 5 };
    Q_ENUM(Kind)
    // The longest message the core sends.
    static constexpr int MaximumMessageLength = 8192;
    static constexpr int MaximumReportedLinks = 5;

    ChatConversation(const QString &id, Kind kind, const QStringList &members, QObject *parent = nullptr);
    ~ChatConversation() override;

    QString conversationId() const { return m_id; }
    // The chat's address as the core gives it (a group chat's room
    // address); its id while it has none. Control API: the setter.
    QString addressText() const { return m_addressText.isEmpty() ? m_id : m_addressText; }
    void setAddressText(const QString &address) { m_addressText = address; }
    int kind() const { return m_kind; }
    QStringList members() const { return m_members; }
    // Adds a member (no effect for one already there); memberAdded follows.
    void addMember(const QString &participantId);
    // The user adds a participant: target names it (a participant id or an
    // address), second is the core's optional text for it. The target
    // becomes a member; every request is kept (addedParticipants). False,
    // with nothing changed, for an empty target.
    bool addParticipant(const QString &target, const QString &second);
    QList<QPair<QString, QString>> addedParticipants() const { return m_addedParticipants; }
    // Someone adds members (those already there are skipped): memberAddedByOther
    // follows for one, membersAdded for several.
    void addMembers(const QStringList &participantIds);
    // A member goes, on its own or removed by another; memberRemoved
    // follows (reason RemovedByOther or LeftOnTheirOwn). It stops typing.
    void removeMember(const QString &participantId, bool removedByOther);
    enum RemovalReason { LeftOnTheirOwn = 0, RemovedByOther = 2 };

    CoreChatMessageModel *chatModel() const { return m_chatModel; }
    CoreFileTransferList *transfers() const { return m_transfers; }
    // The user clears the chat's history: its messages (loaded or not) and
    // its files go from the core's store; later messages start afresh.
    void clearHistory();
    // The newest message; null when there is none.
    const CoreChatMessage *lastMessage() const;

    QStringList typingParticipants() const { return m_typing; }
    void setTyping(const QString &participantId, bool typing);

    // The user sends text: the message goes sending, sent, delivered and
    // read, one step after another; a text that is empty or longer than
    // MaximumMessageLength fails. The new message's id; empty when none.
    QString sendMessage(const QString &text, const QString &parentId = QString());
    // The user sends a message with files: each file (a local path) goes
    // as a transfer of its own, in order, then the text, when there is any,
    // as a message. The message's id; empty when no text went.
    QString sendWithFiles(const QString &text, const QStringList &filePaths, const QString &parentId = QString());
    // The user sends one file (a local path): an outgoing transfer that the
    // other side takes and that completes step by step. Null for a path
    // without a file name.
    FileTransfer *sendFile(const QString &filePath);
    // A member sends text; false when the sender is no member. Each http
    // or https address in it (the first MaximumReportedLinks distinct ones)
    // is reported by linkShared.
    bool receiveMessage(const QString &senderId, const QString &text, const QString &parentId = QString());
    // A member offers a file; the transfer, owned by transfers(), or null.
    // Once the user accepts a file a member offers, the member sends it in
    // TransferSteps parts, one each quarter of a step delay; byte n of the
    // file is n mod 251 (sentFileBytes).
    FileTransfer *offerFile(const QString &senderId, const QString &fileName, qint64 size);
    static constexpr int TransferSteps = 20;
    static QByteArray sentFileBytes(qint64 offset, int length);
    // Control API: the other side breaks off a file it sends half way: the
    // one under way (at once when it is past half), else the next one the
    // user accepts. False when no file of the other side is offered or on
    // its way.
    bool breakOffTransfer();

    // Control API: the core refuses files the user sent (their kind may not
    // be shared), reports a result of the chat with its code, or raises the
    // chat's notice.
    void refuseAttachments() { emit attachmentsRefused(); }
    void reportResult(const QString &text, int code) { emit resultReported(text, code); }
    void raiseNotice() { emit noticeRaised(); }

    // What the other side answers to each message of the user, in turn;
    // empty: it does not answer.
    void setSimulatedReplies(const QStringList &replies) { m_replies = replies; }
    // How long each step of delivery and of a reply takes.
    void setStepDelayMs(int delay) { m_stepDelayMs = qMax(0, delay); }
    static constexpr int DefaultStepDelayMs = 700;

    // A space: a standing room of the provider's messaging service rather
    // than a conversation. Control API: the setter.
    bool isSpace() const { return m_space; }
    void setSpace(bool on) { m_space = on; }
    // The user leaves the chat's live part with the meeting it belongs to
    // (the chat and its members stay); counted for tests.
    virtual void leave() { ++m_leaves; }
    int leaves() const { return m_leaves; }
    // The user closes the chat: the session it runs in lets it go
    // (closed); the conversation and its messages stay with the account.
    void close();
    int closes() const { return m_closes; }
    // Control API: the core's kind of the chat changes.
    void setKind(Kind kind) { m_kind = kind; }
    // The chat's names as the provider gives them (a space's name, a
    // meeting's chat name and its second name); empty unless set.
    QString firstName() const { return m_firstName; }
    QString secondName() const { return m_secondName; }
    void setNames(const QString &first, const QString &second)
    {
        m_firstName = first;
        m_secondName = second;
    }
    // Whether the provider locked the chat (nobody may join or write);
    // false unless the control API sets it.
    bool isLocked() const { return m_locked; }
    void setLocked(bool on) { m_locked = on; }
    // Whether a member is left out of the chat's names (a member the
    // provider hides, such as a service account). Control API: the setter.
    bool excludesFromNames(const QString &participantId) const { return m_hiddenMembers.contains(participantId); }
    void setHiddenMembers(const QStringList &participantIds) { m_hiddenMembers = participantIds; }
    // Whether the chat can still be written to: someone besides the user
    // is in it.
    bool isEnabled() const { return !m_members.isEmpty(); }
    // The user asks to turn a one-to-one chat into a group chat; the core
    // takes it from there (counted for the control API).
    void requestGroupChat();
    int groupChatRequests() const { return m_groupChatRequests; }

signals:
    void closed();
    void membersChanged();
    void memberAdded(const QString &participantId);
    void memberAddedByOther(const QString &participantId);
    void membersAdded(const QStringList &participantIds);
    void memberRemoved(const QString &participantId, int reason);
    void typingChanged(const QStringList &participantIds);
    void participantNameChanged(int contactKey, const QString &name);
    void linkShared(const QString &participantId, const QString &address);
    void attachmentsRefused();
    void resultReported(const QString &text, int code);
    void noticeRaised();

private:
    QString nextMessageId();
    void reportLinks(const QString &senderId, const QString &text);
    void advanceDelivery(const QString &messageId);
    void reply();
    void advanceTransfer(const QString &transferId);
    void watchTransfer(FileTransfer *transfer);
    void sendFilePart(const QString &transferId);

    QString m_id;
    Kind m_kind;
    QStringList m_members;
    QList<QPair<QString, QString>> m_addedParticipants;
    CoreChatMessageModel *m_chatModel;
    CoreFileTransferList *m_transfers;
    QStringList m_typing;
    QStringList m_replies;
    int m_nextReply = 0;
    int m_stepDelayMs = DefaultStepDelayMs;
    quint64 m_nextNumber = 1;
    bool m_space = false;
    int m_leaves = 0;
    int m_closes = 0;
    QString m_firstName;
    QString m_secondName;
    bool m_locked = false;
    QStringList m_hiddenMembers;
    bool m_breakOffArmed = false;
    int m_groupChatRequests = 0;
    QString m_addressText;
};
