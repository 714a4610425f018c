#include "models/chat/ChatMessageModel.h"

#include "commscore/account/AccountContext.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreRangedChatMessageModel.h"
#include "commscore/chat/FileTransfer.h"
#include "commscore/CommsCore.h"
#include "commscore/chat/CoreFilePolicy.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/ShareBase.h"
#include "commscore/session/calls/Call.h"
#include "models/chat/ChatMessageStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"
#include "ui/framework/window/SharedHelpers.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTimer>
#include <QUrl>

namespace {

// Content types of programs and scripts, and the types they derive from.
const char *const programTypes[] = {
    "application/x-executable",  "application/x-sharedlib",      "application/x-shellscript",
    "application/x-msdownload",  "application/x-ms-dos-executable", "application/x-msi",
    "application/x-desktop",     "application/x-perl",           "application/x-ruby",
    "application/javascript",    "application/x-java-archive",   "application/vnd.microsoft.portable-executable",
    "text/x-python",             "text/x-python3",               "application/x-python-code",
    "application/x-csh",         "application/x-powershell",     "application/x-appimage",
    "text/x-script",             "application/x-ms-shortcut",    "application/x-bat",
};

// Names that run when opened on some desktop, whatever their content.
const char *const programSuffixes[] = {
    "exe", "com", "bat", "cmd", "msi", "msp", "scr", "pif", "cpl", "lnk", "vbs", "vbe", "js",  "jse", "wsf",
    "wsh", "ps1", "psm1", "hta", "jar", "sh",  "bash", "zsh", "csh", "ksh", "py",  "pyw", "pl",  "rb",  "php",
    "desktop", "appimage", "run", "bin", "app", "deb", "rpm", "dmg", "pkg", "command", "reg", "inf", "url",
};

} // namespace

ChatMessageModel::ChatMessageModel(CoreChatMessageModel *chatModel, CoreFileTransferList *transfers,
                                   ParticipantKeySource *nameSource, AccountContext *context, QObject *parent)
    : QAbstractListModel(parent)
    , m_chatModel(chatModel)
    , m_store(new ChatMessageStore(nameSource, context, this))
    , m_transfers(transfers)
    , m_context(context)
    , m_maxMessageLength(ChatConversation::MaximumMessageLength)
    , m_ownName(tr("Me"))
{
    if (context && context->ownContact() && !context->ownContact()->displayName().isEmpty())
        m_ownName = context->ownContact()->displayName();
    connectSources();
}

ChatMessageModel::~ChatMessageModel() = default;

void ChatMessageModel::connectSources()
{
    CoreChatMessageModel *chat = m_chatModel;
    if (!chat)
        return;
    // Chat rows come first: their indexes are this model's.
    CHECKED_CONNECT(chat, &QAbstractItemModel::rowsAboutToBeInserted, this,
                    [this](const QModelIndex &, int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    CHECKED_CONNECT(chat, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    CHECKED_CONNECT(chat, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [this](const QModelIndex &, int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    CHECKED_CONNECT(chat, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    CHECKED_CONNECT(chat, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    CHECKED_CONNECT(chat, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    CHECKED_CONNECT(chat, &CoreChatMessageModel::messageAdded, this, &ChatMessageModel::onNewMessage);
    CHECKED_CONNECT(chat, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                        // The neighbours too: whether they start or end a
                        // run of one sender may have changed.
                        const int top = qMax(topLeft.row() - 1, 0);
                        const int bottom = qMin(bottomRight.row() + 1, rowCount() - 1);
                        if (top <= bottom)
                            emit dataChanged(index(top), index(bottom), roles);
                    });
    CHECKED_CONNECT(chat, &CoreChatMessageModel::loadingHistoryChanged, this,
                    &ChatMessageModel::onLoadingHistoryChanged);
    CHECKED_CONNECT(chat, &CoreChatMessageModel::lastVisibleDateChanged, this,
                    &ChatMessageModel::lastVisibleDateUpdated);
    // Under the global mode the provider keeps no chat for the user.
    if (!CommsCore::isGlobalMode())
        CHECKED_CONNECT(chat, &CoreChatMessageModel::chatNotice, m_store, &ChatMessageStore::addChatNotice);
    CHECKED_CONNECT(chat, &CoreChatMessageModel::messageIdToShowChanged, this,
                    &ChatMessageModel::messageIdToShowChanged);
    CHECKED_CONNECT(chat, &CoreChatMessageModel::unreadCountChanged, this,
                    &ChatMessageModel::unreadMessageCountChanged);
    // A source that goes without a word would leave views with rows that
    // are gone: this model starts over.
    CHECKED_CONNECT(chat, &QObject::destroyed, this, [this] {
        beginResetModel();
        endResetModel();
    });

    // Without the chat this model has no rows: nothing of the other two
    // sources is announced then.
    // Store rows follow the chat rows. Its in-place changes and its resets
    // are forwarded as well, so that views never show a stale notice.
    CHECKED_CONNECT(m_store, &QAbstractItemModel::rowsAboutToBeInserted, this,
                    [this](const QModelIndex &, int first, int last) {
                        if (!m_chatModel)
                            return;
                        const int shift = chatRows();
                        beginInsertRows(QModelIndex(), shift + first, shift + last);
                    });
    CHECKED_CONNECT(m_store, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_chatModel)
            endInsertRows();
    });
    CHECKED_CONNECT(m_store, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [this](const QModelIndex &, int first, int last) {
                        if (!m_chatModel)
                            return;
                        const int shift = chatRows();
                        beginRemoveRows(QModelIndex(), shift + first, shift + last);
                    });
    CHECKED_CONNECT(m_store, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_chatModel)
            endRemoveRows();
    });
    CHECKED_CONNECT(m_store, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                        if (!m_chatModel)
                            return;
                        const int shift = chatRows();
                        emit dataChanged(index(shift + topLeft.row()), index(shift + bottomRight.row()), roles);
                    });
    CHECKED_CONNECT(m_store, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (m_chatModel)
            beginResetModel();
    });
    CHECKED_CONNECT(m_store, &QAbstractItemModel::modelReset, this, [this] {
        if (m_chatModel)
            endResetModel();
    });

    CoreFileTransferList *transfers = m_transfers;
    if (!transfers)
        return;
    CHECKED_CONNECT(transfers, &CoreFileTransferList::transferAdded, this, &ChatMessageModel::onTransferAdded);
    CHECKED_CONNECT(transfers, &QAbstractItemModel::rowsAboutToBeInserted, this,
                    [this](const QModelIndex &, int first, int last) {
                        if (!m_chatModel)
                            return;
                        const int shift = chatRows() + storeRows();
                        beginInsertRows(QModelIndex(), shift + first, shift + last);
                    });
    CHECKED_CONNECT(transfers, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_chatModel)
            endInsertRows();
    });
    CHECKED_CONNECT(transfers, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [this](const QModelIndex &, int first, int last) {
                        if (!m_chatModel)
                            return;
                        const int shift = chatRows() + storeRows();
                        beginRemoveRows(QModelIndex(), shift + first, shift + last);
                    });
    CHECKED_CONNECT(transfers, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_chatModel)
            endRemoveRows();
    });
    CHECKED_CONNECT(transfers, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (m_chatModel)
            beginResetModel();
    });
    CHECKED_CONNECT(transfers, &QAbstractItemModel::modelReset, this, [this] {
        if (m_chatModel)
            endResetModel();
    });
    CHECKED_CONNECT(transfers, &CoreFileTransferList::unreadCountChanged, this,
                    &ChatMessageModel::unreadMessageCountChanged);
    CHECKED_CONNECT(transfers, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                        if (!m_chatModel)
                            return;
                        const int shift = chatRows() + storeRows();
                        emit dataChanged(index(shift + topLeft.row()), index(shift + bottomRight.row()), roles);
                    });
    CHECKED_CONNECT(transfers, &QObject::destroyed, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int ChatMessageModel::chatRows() const
{
    CoreChatMessageModel *chat = m_chatModel;
    return chat ? chat->rowCount() : 0;
}

int ChatMessageModel::storeRows() const
{
    return m_store->rowCount();
}

int ChatMessageModel::transferRows() const
{
    CoreFileTransferList *transfers = m_transfers;
    return transfers ? transfers->rowCount() : 0;
}

int ChatMessageModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (!m_chatModel)
        return 0;
    return chatRows() + storeRows() + transferRows();
}

QModelIndex ChatMessageModel::sourceIndex(int row, Source *source) const
{
    const int a = chatRows();
    const int s = storeRows();
    if (row < a) {
        *source = Source::Chat;
        return m_chatModel->index(row);
    }
    if (row < a + s) {
        *source = Source::Store;
        return m_store->index(row - a);
    }
    *source = Source::Transfers;
    CoreFileTransferList *transfers = m_transfers;
    return transfers ? transfers->index(row - a - s) : QModelIndex();
}

QVariant ChatMessageModel::data(const QModelIndex &index, int role) const
{
    if (!m_chatModel) {
        LOG(4) << "The chat is gone: no row data";
        return QVariant();
    }
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    Source source = Source::Chat;
    const QModelIndex at = sourceIndex(index.row(), &source);
    if (!at.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case MessageTextRole:
        // The page shows a message by its text: a withdrawn one says so in
        // both.
        if (source == Source::Chat && at.data(WithdrawnRole).toBool())
            return translatedFixedText();
        return at.data(role);
    case ItemTypeRole:
        if (source == Source::Store)
            return at.data(role);
        return int(source == Source::Chat ? TypeChatMessage : TypeFileTransfer);
    case DateRole:
        return at.data(TimestampRole).toDateTime().date();
    case SenderRole: {
        if (source == Source::Store)
            return at.data(role);
        const int direction = at.data(DirectionRole).toInt();
        const bool own = source == Source::Chat ? direction == 0 : direction == 1;
        return own ? m_ownName : nameForId(at.data(SenderRole).toString());
    }
    case ContactRole: {
        if (source == Source::Store)
            return at.data(role);
        AccountContext *context = m_context;
        Contact *contact = context ? context->findContact(at.data(SenderRole).toString()) : nullptr;
        return QVariant::fromValue(static_cast<QObject *>(contact));
    }
    case SenderExtraRole: {
        if (source == Source::Store)
            return at.data(role);
        AccountContext *context = m_context;
        const Contact *contact = context ? context->findContact(at.data(SenderRole).toString()) : nullptr;
        return contact ? Contact::extensionText(contact->extension()) : QString();
    }
    case ParentIdRole:
        return at.data(role).toString();
    case IsReplyRole:
    case ForwardedRole:
    case UrgentRole:
        return at.data(role).toBool();
    default:
        return at.data(role);
    }
}

QHash<int, QByteArray> ChatMessageModel::roleNames() const
{
    CoreChatMessageModel *chat = m_chatModel;
    if (!chat) {
        LOG(4) << "The chat is gone: no role names";
        return {};
    }
    QHash<int, QByteArray> names = chat->roleNames();
    const QHash<int, QByteArray> storeNames = m_store->roleNames();
    for (auto it = storeNames.begin(); it != storeNames.end(); ++it)
        names.insert(it.key(), it.value());
    if (CoreFileTransferList *transfers = m_transfers) {
        const QHash<int, QByteArray> transferNames = transfers->roleNames();
        for (auto it = transferNames.begin(); it != transferNames.end(); ++it)
            names.insert(it.key(), it.value());
    }
    names.insert(DateRole, "date");
    names.insert(UnsupportedFeatureMessageRole, "unsupportedFeatureMessage");
    names.insert(ItemTypeRole, "itemType");
    names.insert(ContactRole, "contact");
    names.insert(SenderExtraRole, "senderExtra");
    return names;
}

QDateTime ChatMessageModel::lastVisibleDate() const
{
    CoreChatMessageModel *chat = m_chatModel;
    return chat ? chat->lastVisibleDate() : QDateTime();
}

int ChatMessageModel::unreadMessageCount() const
{
    CoreChatMessageModel *chat = m_chatModel;
    if (!chat) {
        LOG(4) << "The chat is gone: no unread count";
        return 0;
    }
    CoreFileTransferList *transfers = m_transfers;
    return chat->unreadCount() + (transfers ? transfers->unreadCount() : 0);
}

bool ChatMessageModel::loadingMoreHistory() const
{
    CoreChatMessageModel *chat = m_chatModel;
    return chat && chat->isLoadingHistory();
}

QString ChatMessageModel::messageIdToShow() const
{
    CoreChatMessageModel *chat = m_chatModel;
    return chat ? chat->messageIdToShow() : QString();
}

void ChatMessageModel::setMessageIdToShow(const QString &id)
{
    if (CoreChatMessageModel *chat = m_chatModel)
        chat->setMessageIdToShow(id);
    else
        LOG(4) << "The chat is gone: no message to show";
    syncTransferRange();
}

void ChatMessageModel::resetMessageIdToShow()
{
    setMessageIdToShow(QString());
}

void ChatMessageModel::setConversation(ChatConversation *conversation)
{
    if (ChatConversation *previous = m_conversation)
        disconnect(previous, nullptr, this, nullptr);
    m_conversation = conversation;
    if (!conversation)
        return;
    AccountContext *context = m_context;
    for (const QString &member : conversation->members()) {
        if (const Contact *contact = context ? context->findContact(member) : nullptr)
            m_participantNames.insert(contact->contactKey(), contact->displayName());
    }
    CHECKED_CONNECT(conversation, &ChatConversation::participantNameChanged, this,
                    &ChatMessageModel::onParticipantNameChanged);
    CHECKED_CONNECT(conversation, &ChatConversation::typingChanged, this, &ChatMessageModel::setTypingParticipants);
    CHECKED_CONNECT(conversation, &ChatConversation::memberAdded, this, &ChatMessageModel::onMemberAdded);
    CHECKED_CONNECT(conversation, &ChatConversation::memberRemoved, this, &ChatMessageModel::onMemberRemoved);
    CHECKED_CONNECT(conversation, &ChatConversation::membersAdded, this, &ChatMessageModel::onMembersAdded);
    CHECKED_CONNECT(conversation, &ChatConversation::memberAddedByOther, this,
                    [this](const QString &participantId) { m_store->addSingleParticipantInfo(nameForId(participantId)); });
}

void ChatMessageModel::onMembersAdded(const QStringList &participantIds)
{
    QStringList names;
    names.reserve(participantIds.size());
    for (const QString &id : participantIds)
        names.append(nameForId(id));
    m_store->addParticipantsInfo(names);
}

void ChatMessageModel::onMemberRemoved(const QString &participantId, int reason)
{
    m_store->addParticipantStateInfo(nameForId(participantId), ChatMessageStore::ParticipantLeft, reason);
}

void ChatMessageModel::onMemberAdded(const QString &participantId)
{
    m_store->addParticipantInfo(nameForId(participantId));
}

QString ChatMessageModel::nameForId(const QString &participantId) const
{
    AccountContext *context = m_context;
    const Contact *contact = context && !participantId.isEmpty() ? context->findContact(participantId) : nullptr;
    QString name;
    if (contact) {
        const auto cached = m_participantNames.constFind(contact->contactKey());
        name = cached != m_participantNames.constEnd() ? cached.value() : contact->displayName();
    }
    return name.isEmpty() ? participantId : name;
}

void ChatMessageModel::onParticipantNameChanged(int contactKey, const QString &name)
{
    LOG(1) << "Participant" << contactKey << "is now" << LogPrivacy::kindAndLength("a name", name) << "instead of"
           << LogPrivacy::kindAndLength("a name", m_participantNames.value(contactKey));
    m_participantNames.insert(contactKey, name);
    const int rows = chatRows();
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1), {SenderRole});
}

void ChatMessageModel::setTypingParticipants(const QStringList &participantIds)
{
    LOG(1) << "Typing:" << participantIds.size() << "participants";
    if (participantIds.isEmpty()) {
        m_typingNotification.clear();
    } else {
        QStringList names;
        names.reserve(participantIds.size());
        for (const QString &id : participantIds)
            names.append(nameForId(id));
        const QString joined = names.join(QStringLiteral(", "));
        m_typingNotification = names.size() == 1 ? tr("%1 is typing…").arg(joined) : tr("%1 are typing…").arg(joined);
    }
    emit typingNotificationChanged();
}

void ChatMessageModel::clearAndRelease()
{
    m_store->clearRows();
    if (CoreFileTransferList *transfers = m_transfers)
        transfers->clear();
    if (CoreChatMessageModel *chat = m_chatModel)
        chat->clear();
}

void ChatMessageModel::onNewMessage(const QString &messageId)
{
    CoreChatMessageModel *chat = m_chatModel;
    const CoreChatMessage *message = chat ? chat->message(messageId) : nullptr;
    if (!message)
        return;
    if (message->direction == CoreChatMessage::Incoming)
        emit messageArrived(messageId, message->text);
    else
        emit outgoingMessage(messageId);
}

void ChatMessageModel::onTransferAdded(FileTransfer *transfer, bool notify)
{
    if (!transfer)
        return;
    CHECKED_CONNECT(transfer, &FileTransfer::stateChanged, this, &ChatMessageModel::onTransferStateChanged,
                    Qt::UniqueConnection);
    CHECKED_CONNECT(transfer, &FileTransfer::statusChanged, this, &ChatMessageModel::onTransferStatus,
                    Qt::UniqueConnection);
    if (notify)
        emit fileTransferArrived(transfer->transferId(), transfer->fileName(), transfer->fileSize());
}

void ChatMessageModel::onTransferStateChanged(int state)
{
    auto *transfer = qobject_cast<FileTransfer *>(sender());
    if (!transfer)
        return;
    const QString sender = ChatMessageStore::nameMarkup(nameForId(transfer->participantId()));
    if (state == FileTransfer::Declined && transfer->direction() == FileTransfer::Incoming)
        m_store->addNotice(tr("You declined the file from %1").arg(sender));
    else if (state == FileTransfer::Declined)
        m_store->addNotice(tr("%1 declined the file").arg(sender));
    else if (state == FileTransfer::Completed && transfer->direction() == FileTransfer::Incoming)
        m_store->addNotice(tr("%1 was received").arg(ChatMessageStore::nameMarkup(transfer->fileName())));
}

void ChatMessageModel::onTransferStatus(int status)
{
    auto *transfer = qobject_cast<FileTransfer *>(sender());
    if (!transfer || status != FileTransfer::WaitingForAcceptance)
        return;
    // A file the user sent waits for the other side; one that came waits
    // for the user.
    const QString name = ChatMessageStore::nameMarkup(transfer->fileName());
    if (transfer->direction() == FileTransfer::Outgoing)
        m_store->addNotice(tr("%1 is waiting for the other side to accept it").arg(name));
    else
        m_store->addNotice(tr("%1 is waiting to be accepted").arg(name));
}

void ChatMessageModel::addInfoMessageA()
{
    m_store->addOrUpdateRow(tr("Some of the files were not sent: files of that kind may not be shared."),
                            QDateTime::currentDateTime(), QDateTime::currentDateTimeUtc(), true, false);
}

void ChatMessageModel::addInfoMessageB()
{
    m_store->addNotice(tr("This conversation was changed: some of its features may no longer be available."));
}

void ChatMessageModel::addInfoMessageC()
{
    m_store->addNotice(tr("The other party may not see chat messages during this session."));
}

bool ChatMessageModel::isFileSizeTooLarge(QObject *transfer, qint64 size, bool outgoing)
{
    const auto *fileTransfer = qobject_cast<const FileTransfer *>(transfer);
    return fileTransfer && fileTransfer->isFileSizeTooLarge(size, outgoing);
}

// Owners connect a source again whenever they set up the session: the one
// connection there may be goes first, so that a source is connected once and
// a refusal is always a real fault.
template<typename Source, typename Signal, typename Slot>
static void connectOnce(Source *source, Signal signal, ChatMessageStore *store, Slot slot, int line)
{
    QObject::disconnect(source, signal, store, slot);
    reportConnection(QObject::connect(source, signal, store, slot), __FILE__, line, Q_FUNC_INFO);
}

void ChatMessageModel::connectChatSignals(ChatConversation *chat)
{
    if (chat)
        connectOnce(chat, &ChatConversation::linkShared, m_store, &ChatMessageStore::addLinkInfo, __LINE__);
}

void ChatMessageModel::connectSessionSignals(Call *call, bool skipPartyChange)
{
    if (!call)
        return;
    connectOnce(call, &Call::recordingStateChanged, m_store, &ChatMessageStore::addSessionNotice, __LINE__);
    if (!skipPartyChange)
        connectOnce(call, &Call::remotePartyChanged, m_store, &ChatMessageStore::addPartyChangeInfo, __LINE__);
}

namespace {

// The user's own share runs, also while the user picks its next target.
bool ownShareRuns(int state)
{
    return state == ShareBase::OwnShareRunningState || state == ShareBase::TargetSwitchState;
}

} // namespace

void ChatMessageModel::attachShare(ShareBase *share)
{
    if (share == m_share)
        return;
    if (m_share)
        disconnect(m_share, nullptr, this, nullptr);
    // The share's object went with the user's share still running.
    if (m_ownShareRunning) {
        m_ownShareRunning = false;
        m_store->addOwnShareInfo(false);
    }
    m_share = share;
    if (!share)
        return;
    m_ownShareRunning = ownShareRuns(share->state());
    CHECKED_CONNECT(share, &ShareBase::stateChanged, this, [this](int state) {
        const bool runs = ownShareRuns(state);
        if (runs == m_ownShareRunning)
            return;
        m_ownShareRunning = runs;
        m_store->addOwnShareInfo(runs);
    });
    CHECKED_CONNECT(share, &ShareBase::timeLimitReached, this, [this](uint seconds) {
        // Only a share that runs under a limit reports reaching it.
        if (m_share && m_share->hasTimeLimit())
            m_store->addShareLimitInfo(seconds / 60);
    });
    CHECKED_CONNECT(share, &ShareBase::fixedErrorReported, this, [this] { m_store->addShareFailureInfo(); });
}

void ChatMessageModel::setSharerName(const QString &name)
{
    if (name == m_sharerName)
        return;
    if (!m_sharerName.isEmpty())
        m_store->addSharerInfo(m_sharerName, false);
    m_sharerName = name;
    if (!name.isEmpty())
        m_store->addSharerInfo(name, true);
}

void ChatMessageModel::disconnectSource(QObject *source)
{
    if (source)
        disconnect(source, nullptr, m_store, nullptr);
}

bool ChatMessageModel::isSafeToOpen(const QString &localPath)
{
    const QFileInfo info(localPath);
    if (!info.isFile() || info.isExecutable())
        return false;
    const QString suffix = info.suffix().toLower();
    for (const char *program : programSuffixes) {
        if (suffix == QLatin1String(program))
            return false;
    }
    const QMimeDatabase database;
    for (const QMimeType &type : {database.mimeTypeForFile(info, QMimeDatabase::MatchContent),
                                  database.mimeTypeForFile(info, QMimeDatabase::MatchExtension)}) {
        for (const char *program : programTypes) {
            if (type.inherits(QLatin1String(program)))
                return false;
        }
    }
    return true;
}

FileTransfer *ChatMessageModel::offeredTransfer(const QString &transferId) const
{
    CoreFileTransferList *transfers = m_transfers;
    FileTransfer *transfer = transfers ? transfers->transfer(transferId) : nullptr;
    if (!transfer || transfer->direction() != FileTransfer::Incoming) {
        LOG(4) << "No received file transfer" << transferId;
        return nullptr;
    }
    if (transfer->state() != FileTransfer::Offered) {
        LOG(1) << "File transfer" << transferId << "is no longer offered";
        return nullptr;
    }
    return transfer;
}

QString ChatMessageModel::getAttachmentDownloadFolder()
{
    return QUrl::fromLocalFile(CoreFilePolicy::downloadFolder()).toString();
}

void ChatMessageModel::acceptFileClicked(const QString &transferId)
{
    if (FileTransfer *transfer = offeredTransfer(transferId)) {
        LOG(2) << "File transfer" << transferId << "is accepted into the download folder";
        transfer->accept(CoreFilePolicy::downloadFolder());
    }
}

void ChatMessageModel::saveFileClicked(const QString &transferId, const QVariant &folder)
{
    QUrl url = folder.userType() == QMetaType::QUrl ? folder.toUrl() : QUrl(folder.toString());
    if (url.isRelative())
        url = QUrl::fromLocalFile(folder.toString());
    if (!url.isLocalFile() || url.toLocalFile().isEmpty()) {
        LOG(4) << "File transfer" << transferId << "is not saved: the folder is no local folder";
        return;
    }
    if (FileTransfer *transfer = offeredTransfer(transferId)) {
        LOG(2) << "File transfer" << transferId << "is accepted into a folder the user chose";
        transfer->accept(url.toLocalFile());
    }
}

void ChatMessageModel::declineFileClicked(const QString &transferId)
{
    if (FileTransfer *transfer = offeredTransfer(transferId)) {
        LOG(2) << "File transfer" << transferId << "is declined";
        transfer->decline();
    }
}

void ChatMessageModel::openFileClicked(const QString &transferId)
{
    CoreFileTransferList *transfers = m_transfers;
    FileTransfer *transfer = transfers ? transfers->transfer(transferId) : nullptr;
    if (!transfer) {
        LOG(4) << "No file transfer" << transferId << "to open";
        return;
    }
    if (!transfer->fileExists()) {
        LOG(1) << "The file of transfer" << transferId << "is not there";
        return;
    }
    if (!isSafeToOpen(transfer->localPath())) {
        LOG(2) << "The file of transfer" << transferId << "is a program or a script and is not opened";
        // Said in the chat too: a click that does nothing would leave the
        // user guessing.
        m_store->addNotice(tr("%1 is a program or a script: it is not opened. Show it in its folder to look at it.")
                               .arg(ChatMessageStore::nameMarkup(transfer->fileName())));
        return;
    }
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(transfer->localPath()));
    LOG(1) << "The file of transfer" << transferId << (opened ? "is opened" : "could not be opened");
}

void ChatMessageModel::showFileInFolderClicked(const QString &transferId)
{
    LOG(1) << "Show the file of transfer" << transferId;
    CoreFileTransferList *transfers = m_transfers;
    FileTransfer *transfer = transfers ? transfers->transfer(transferId) : nullptr;
    if (!transfer) {
        LOG(4) << "No file transfer" << transferId << "to show";
        return;
    }
    LOG(1) << "Its path is" << LogPrivacy::kindAndLength("a path", transfer->localPath());
    if (transfer->fileExists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(transfer->localPath()).absolutePath()));
    else
        LOG(1) << "The file of transfer" << transferId << "is not there";
}

void ChatMessageModel::onLoadingHistoryChanged(bool loading)
{
    if (loading) {
        emit loadingMoreHistoryChanged(true);
        return;
    }
    // After the rows of the page are in and the event that brought them is
    // handled.
    QTimer::singleShot(0, this, [this] { emit loadingMoreHistoryChanged(false); });
}

void ChatMessageModel::lastVisibleDateChanged(const QDateTime &date)
{
    if (CoreChatMessageModel *chat = m_chatModel)
        chat->setLastVisibleDate(date);
}

void ChatMessageModel::loadRecentMessages()
{
    CoreChatMessageModel *chat = m_chatModel;
    if (!chat)
        return;
    if ((!chat->isLastMessageLoaded() || rowCount() < 10) && chat->messageIdToShow().isEmpty())
        chat->requestHistory(QString(), 1);
    syncTransferRange();
}

void ChatMessageModel::syncTransferRange()
{
    CoreFileTransferList *transfers = m_transfers;
    const auto *ranged = qobject_cast<const CoreRangedChatMessageModel *>(m_chatModel.data());
    if (!transfers || !ranged)
        return;
    const QPair<QDateTime, QDateTime> range = ranged->loadedDateRange();
    transfers->loadRange(range.first, range.second);
}

bool ChatMessageModel::canAppendToLastMessage() const
{
    CoreFileTransferList *transfers = m_transfers;
    CoreChatMessageModel *chat = m_chatModel;
    const FileTransfer *current = transfers && chat ? transfers->currentItem() : nullptr;
    if (!current || !current->isActive() || current->status() != FileTransfer::Uploading)
        return false;
    const CoreChatMessage *last = chat->lastMessage();
    return !last || last->time < current->time();
}

bool ChatMessageModel::isLastMessageLoaded() const
{
    CoreChatMessageModel *chat = m_chatModel;
    return chat && chat->isLastMessageLoaded();
}

void ChatMessageModel::updateVisibleMessageIds(const QString &first, const QString &last, bool scrolledUp)
{
    CoreChatMessageModel *chat = m_chatModel;
    if (!chat) {
        LOG(4) << "The chat is gone: no visible messages";
        return;
    }
    if (chat->updateVisibleMessageIds(first, last, scrolledUp))
        syncTransferRange();
}

void ChatMessageModel::calculateNewMessagesBannerTime(bool recalculate, bool sessionActive, bool viewAtEnd)
{
    CoreChatMessageModel *chat = m_chatModel;
    const bool hasBanner = m_store->bannerTime().isValid();
    if (!chat || (!hasBanner && !recalculate && sessionActive && viewAtEnd))
        return;
    const QDateTime newMessages = chat->newMessagesDate();
    if (!newMessages.isValid() || hasBanner)
        return;
    const QDateTime lastVisible = chat->lastVisibleDate();
    if (!lastVisible.isValid() || newMessages < lastVisible)
        m_store->setBannerTime(newMessages);
}

void ChatMessageModel::removeNewMessagesBanner()
{
    m_store->removeBanner();
}

void ChatMessageModel::detachSessionSource()
{
    CoreFileTransferList *transfers = m_transfers;
    if (!transfers)
        return;
    disconnect(transfers, nullptr, this, nullptr);
    disconnect(this, nullptr, transfers, nullptr);
    const int count = transfers->rowCount();
    if (count > 0) {
        const int total = rowCount();
        beginRemoveRows(QModelIndex(), total - count, total - 1);
        m_transfers = nullptr;
        endRemoveRows();
    }
    m_transfers = nullptr;
}

TextSelectionHelper::SelectionMap ChatMessageModel::getWholeSelection() const
{
    TextSelectionHelper::SelectionMap selection;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex at = index(row);
        if (at.data(ItemTypeRole).toInt() != TypeChatMessage)
            continue;
        const QString text = at.data(Qt::DisplayRole).toString();
        auto *range = new TextSelectionRange;
        range->set(text, 0, text.size(), QString(), at.data(DateRole).toDateTime());
        selection.insert(row, range);
    }
    return selection;
}
