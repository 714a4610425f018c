/*
 * Plays both sides of a chat: it sends the user's messages and files, advances them step by step
 * on timers, and produces the other side's replies and file data. Messages go into the chat model
 * and files into the transfer list. Each timer step carries only an id and looks the item up
 * again, so a step whose item has gone simply ends. Messages and files draw their ids from one
 * running number, and the delays derive from one step delay.
 */
#include "commscore/chat/ChatConversation.h"

#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreRangedChatMessageModel.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/chat/FileTransfer.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

// The kind selects the message model only here; a later setKind() leaves the model as it is.
ChatConversation::ChatConversation(const QString &id, Kind kind, const QStringList &members, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_kind(kind)
    , m_members(members)
    // Group chats are paged by date.
    , m_chatModel(kind == Group ? new CoreRangedChatMessageModel(this) : new CoreChatMessageModel(this))
    , m_transfers(new CoreFileTransferList(this))
{
    // The other methods rely on each member being listed once: removeMember() takes out a single
    // entry.
    m_members.removeDuplicates();
    // Files from the provider's threads and those offered later alike.
    connect(m_transfers, &CoreFileTransferList::transferAdded, this,
            [this](FileTransfer *transfer) { watchTransfer(transfer); });
}

ChatConversation::~ChatConversation() = default;

void ChatConversation::close()
{
    ++m_closes;
    emit closed();
}

void ChatConversation::addMember(const QString &participantId)
{
    if (participantId.isEmpty() || m_members.contains(participantId))
        return;
    m_members.append(participantId);
    emit membersChanged();
    emit memberAdded(participantId);
}

void ChatConversation::removeMember(const QString &participantId, bool removedByOther)
{
    if (!m_members.removeOne(participantId))
        return;
    // Typing ends before the removal is announced, so listeners of memberRemoved no longer find
    // the member among those typing. It works after the removal because setTyping() asks for
    // membership only when typing starts.
    setTyping(participantId, false);
    emit membersChanged();
    emit memberRemoved(participantId, removedByOther ? RemovedByOther : LeftOnTheirOwn);
}

void ChatConversation::addMembers(const QStringList &participantIds)
{
    // Collects the ids that are really new, each once. With member A present, the list A, B, B
    // gives only B and memberAddedByOther; A, B, C gives B and C and membersAdded.
    QStringList added;
    for (const QString &id : participantIds) {
        if (!id.isEmpty() && !m_members.contains(id) && !added.contains(id))
            added.append(id);
    }
    if (added.isEmpty())
        return;
    m_members.append(added);
    emit membersChanged();
    if (added.size() == 1)
        emit memberAddedByOther(added.constFirst());
    else
        emit membersAdded(added);
}

const CoreChatMessage *ChatConversation::lastMessage() const
{
    return m_chatModel->lastMessage();
}

void ChatConversation::setTyping(const QString &participantId, bool typing)
{
    // Nothing is emitted when the state is already as asked, or when someone who is no member
    // would start typing.
    if (typing == m_typing.contains(participantId) || (typing && !m_members.contains(participantId)))
        return;
    if (typing)
        m_typing.append(participantId);
    else
        m_typing.removeAll(participantId);
    emit typingChanged(m_typing);
}

QString ChatConversation::nextMessageId()
{
    // In a chat with id "c1" a first message is "c1-m1" and a file sent next "c1-f2". Numbers
    // found taken are skipped for good.
    QString id;
    do
        id = QStringLiteral("%1-m%2").arg(m_id).arg(m_nextNumber++);
    // Not loaded yet is taken too: the provider names its messages freely.
    while (m_chatModel->contains(id));
    return id;
}

QString ChatConversation::sendMessage(const QString &text, const QString &parentId)
{
    CoreChatMessage message;
    message.id = nextMessageId();
    message.time = QDateTime::currentDateTimeUtc();
    message.text = text;
    message.direction = CoreChatMessage::Outgoing;
    message.parentId = parentId;
    // Trimming serves only the check; the text is stored as given. A text of 8192 UTF-16 units
    // still goes, one of 8193 fails.
    const bool sendable = !text.trimmed().isEmpty() && text.size() <= MaximumMessageLength;
    message.state = sendable ? CoreChatMessage::Sending : CoreChatMessage::Failed;
    LOG_CAT(2, "core") << "Chat message sent as" << LogPrivacy::kindAndLength("a text", text)
                       << (sendable ? "" : "fails");
    // A failed message is added to the chat as well and its id returned; it just gets no delivery
    // steps.
    if (!m_chatModel->appendMessage(message))
        return QString();
    if (sendable) {
        const QString id = message.id;
        QTimer::singleShot(m_stepDelayMs, this, [this, id] { advanceDelivery(id); });
    }
    return message.id;
}

QString ChatConversation::sendWithFiles(const QString &text, const QStringList &filePaths, const QString &parentId)
{
    for (const QString &path : filePaths)
        sendFile(path);
    // Sending files alone would otherwise leave a failed empty message in the chat.
    if (text.trimmed().isEmpty())
        return QString();
    return sendMessage(text, parentId);
}

FileTransfer *ChatConversation::sendFile(const QString &filePath)
{
    const QFileInfo file(filePath);
    // A path that ends in a slash has no file name.
    if (file.fileName().isEmpty())
        return nullptr;
    auto *transfer = new FileTransfer(QStringLiteral("%1-f%2").arg(m_id).arg(m_nextNumber++), QString(),
                                      file.fileName(), file.size(), FileTransfer::Outgoing,
                                      QDateTime::currentDateTimeUtc());
    LOG_CAT(2, "core") << "File sent as" << LogPrivacy::kindAndLength("a file name", file.fileName()) << "of"
                       << file.size() << "bytes";
    if (!m_transfers->addTransfer(transfer, false))
        return nullptr;
    // Offered to the other side, which takes it on the next step.
    transfer->setStatus(FileTransfer::WaitingForAcceptance);
    const QString id = transfer->transferId();
    QTimer::singleShot(m_stepDelayMs, this, [this, id] { advanceTransfer(id); });
    return transfer;
}

void ChatConversation::advanceTransfer(const QString &transferId)
{
    FileTransfer *transfer = m_transfers->transfer(transferId);
    // Ends the chain once the transfer has been removed or has left the Offered state, for
    // instance because it ended between two steps.
    if (!transfer || transfer->state() != FileTransfer::Offered)
        return;
    // The other side takes it at once; it goes over in two halves.
    transfer->setStatus(FileTransfer::Uploading);
    // From 0 the first step gives 50 and sets another timer, the second gives 100 and sets none.
    // With the default delay of 700 ms the file is over after 1400 ms.
    const int next = transfer->progress() + 50;
    transfer->setProgress(next);
    if (!transfer->isActive())
        transfer->setStatus(FileTransfer::NoStatus);
    if (next < 100)
        QTimer::singleShot(m_stepDelayMs, this, [this, transferId] { advanceTransfer(transferId); });
}

// Moves a message one delivery state on and sets a timer for the next, until it is read. From
// sending that takes three steps, 2100 ms at the default delay; a reply follows 1400 ms later.
void ChatConversation::advanceDelivery(const QString &messageId)
{
    const CoreChatMessage *message = m_chatModel->message(messageId);
    if (!message || message->state >= CoreChatMessage::Read)
        return;
    // Adding one relies on the delivery states being declared in the order of delivery, without
    // gaps.
    const auto next = CoreChatMessage::DeliveryState(message->state + 1);
    m_chatModel->setDeliveryState(messageId, next);
    if (next < CoreChatMessage::Read) {
        QTimer::singleShot(m_stepDelayMs, this, [this, messageId] { advanceDelivery(messageId); });
    } else if (!m_replies.isEmpty() && !m_members.isEmpty()) {
        setTyping(m_members.constFirst(), true);
        QTimer::singleShot(m_stepDelayMs * 2, this, [this] { reply(); });
    }
}

void ChatConversation::reply()
{
    // Members and replies may have changed while the timer ran, so both are checked again and the
    // sender is read anew.
    if (m_replies.isEmpty() || m_members.isEmpty())
        return;
    const QString sender = m_members.constFirst();
    setTyping(sender, false);
    // The counter runs on and the remainder picks the reply: three replies are used as 0, 1, 2, 0.
    // This also keeps the position valid after a shorter list is set.
    receiveMessage(sender, m_replies.at(m_nextReply++ % m_replies.size()));
}

bool ChatConversation::receiveMessage(const QString &senderId, const QString &text, const QString &parentId)
{
    if (!m_members.contains(senderId))
        return false;
    CoreChatMessage message;
    message.id = nextMessageId();
    message.senderId = senderId;
    message.time = QDateTime::currentDateTimeUtc();
    message.text = text;
    message.direction = CoreChatMessage::Incoming;
    message.state = CoreChatMessage::Delivered;
    message.parentId = parentId;
    LOG_CAT(2, "core") << "Chat message received as" << LogPrivacy::kindAndLength("a text", text);
    if (!m_chatModel->appendMessage(message))
        return false;
    // Links are reported after the message is added, so a listener of linkShared finds it in the
    // model.
    reportLinks(senderId, text);
    return true;
}

void ChatConversation::reportLinks(const QString &senderId, const QString &text)
{
    static const QRegularExpression link(QStringLiteral("\\bhttps?://[^\\s<>\"]+"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Holds the addresses reported for this text. Repeats and bare schemes do not count towards
    // the limit.
    QStringList reported;
    auto matches = link.globalMatch(text);
    while (matches.hasNext() && reported.size() < MaximumReportedLinks) {
        // The loop strips one character at a time, so an address followed by ")." loses both.
        QString address = matches.next().captured();
        // Punctuation that closes a sentence is not part of the address.
        while (address.endsWith(QLatin1Char('.')) || address.endsWith(QLatin1Char(',')) || address.endsWith(QLatin1Char(';'))
               || address.endsWith(QLatin1Char(':')) || address.endsWith(QLatin1Char('!')) || address.endsWith(QLatin1Char('?'))
               || address.endsWith(QLatin1Char(')')) || address.endsWith(QLatin1Char('\'')))
            address.chop(1);
        if (address.endsWith(QLatin1String("://")) || reported.contains(address))
            continue;
        reported.append(address);
        emit linkShared(senderId, address);
    }
}

FileTransfer *ChatConversation::offerFile(const QString &senderId, const QString &fileName, qint64 size)
{
    if (!m_members.contains(senderId) || fileName.isEmpty())
        return nullptr;
    // The size is only what the sender states; data is produced once the user accepts.
    auto *transfer = new FileTransfer(QStringLiteral("%1-f%2").arg(m_id).arg(m_nextNumber++), senderId, fileName,
                                      size, FileTransfer::Incoming, QDateTime::currentDateTimeUtc());
    LOG_CAT(2, "core") << "File offered as" << LogPrivacy::kindAndLength("a file name", fileName);
    return m_transfers->addTransfer(transfer, true) ? transfer : nullptr;
}

void ChatConversation::watchTransfer(FileTransfer *transfer)
{
    // Outgoing files are driven by advanceTransfer() instead.
    if (transfer->direction() != FileTransfer::Incoming)
        return;
    const QString id = transfer->transferId();
    // Acceptance starts the sending, a quarter step later: 175 ms at the default delay. The id is
    // captured, not the pointer, as the transfer may be gone by then.
    connect(transfer, &FileTransfer::stateChanged, this, [this, id](int state) {
        if (state == FileTransfer::Accepted)
            QTimer::singleShot(m_stepDelayMs / 4, this, [this, id] { sendFilePart(id); });
    });
}

QByteArray ChatConversation::sentFileBytes(qint64 offset, int length)
{
    QByteArray bytes(qMax(0, length), Qt::Uninitialized);
    // Each byte depends only on its position in the file, so the parts join seamlessly however
    // they are cut: offset 250 with length 3 gives 250, 0, 1.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((offset + i) % 251);
    return bytes;
}

void ChatConversation::sendFilePart(const QString &transferId)
{
    FileTransfer *transfer = m_transfers->transfer(transferId);
    if (!transfer || transfer->state() != FileTransfer::Accepted)
        return;
    const qint64 size = transfer->fileSize();
    const qint64 sent = transfer->receivedSize();
    // An armed break-off waits until at least half has gone over: for 1000 bytes, until 500 are
    // sent. It is disarmed first, so it ends one transfer only.
    if (m_breakOffArmed && sent > 0 && sent * 2 >= size) {
        m_breakOffArmed = false;
        LOG_CAT(2, "core") << "The other side breaks off file transfer" << transferId;
        transfer->fail(FileTransfer::EndedBySender);
        return;
    }
    // Rounding up keeps the number of parts within TransferSteps: 1001 bytes go as 19 parts of 51
    // and a last one of 32. A file of 5 bytes goes in 5 parts of one byte.
    const qint64 part = qMax<qint64>(1, (size + TransferSteps - 1) / TransferSteps);
    transfer->receiveData(sentFileBytes(sent, int(qMin(part, size - sent))));
    // Receiving data can change the state, so it is read again before another part is planned.
    if (transfer->state() == FileTransfer::Accepted)
        QTimer::singleShot(m_stepDelayMs / 4, this, [this, transferId] { sendFilePart(transferId); });
}

bool ChatConversation::breakOffTransfer()
{
    for (int row = m_transfers->rowCount() - 1; row >= 0; --row) {
        FileTransfer *transfer = m_transfers->index(row).data(CoreFileTransferList::TransferRole).value<FileTransfer *>();
        if (!transfer || transfer->direction() != FileTransfer::Incoming || !transfer->isActive())
            continue;
        // The flag is not tied to the transfer found here; whichever incoming one next reaches
        // half in sendFilePart() uses it up.
        m_breakOffArmed = true;
        // A transfer already past half ends here instead of waiting for its next part.
        if (transfer->state() == FileTransfer::Accepted && transfer->receivedSize() * 2 >= transfer->fileSize()
            && transfer->receivedSize() > 0) {
            m_breakOffArmed = false;
            transfer->fail(FileTransfer::EndedBySender);
        }
        return true;
    }
    return false;
}

void ChatConversation::requestGroupChat()
{
    if (m_kind != OneToOne) {
        LOG_CAT(2, "core") << "The chat is a group chat already";
        return;
    }
    // Only the request is counted; the kind and the members stay as they are.
    ++m_groupChatRequests;
    LOG_CAT(2, "core") << "A group chat is asked for from a one-to-one chat with" << m_members.size() << "members";
}

void ChatConversation::clearHistory()
{
    LOG_CAT(2, "core") << "Chat history cleared:" << m_chatModel->threadSize() << "messages";
    // The running number is not reset, so later messages and files do not reuse the ids of cleared
    // ones, which pending timer steps may still carry.
    m_chatModel->clear();
    m_transfers->clear();
}

bool ChatConversation::addParticipant(const QString &target, const QString &second)
{
    if (target.trimmed().isEmpty())
        return false;
    // A repeated target is recorded again, although addMember() then changes nothing.
    m_addedParticipants.append(qMakePair(target, second));
    addMember(target);
    return true;
}
