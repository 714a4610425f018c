/*
 * Holds a chat's transfers in the order they were added and shows them as a flat list model.
 * addTransfer takes a transfer over, files it under its id and connects its signals; from then on
 * each state or progress change comes back through transferChanged as a dataChanged of that one
 * row. Rows are only appended, or removed all at once by clear(), and so the row numbers kept in
 * m_rowOf stay right without renumbering.
 */
#include "commscore/chat/CoreFileTransferList.h"

#include "platform/Log.h"

CoreFileTransferList::CoreFileTransferList(QObject *parent)
    : QAbstractListModel(parent)
{
}

CoreFileTransferList::~CoreFileTransferList() = default;

int CoreFileTransferList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_transfers.size();
}

QVariant CoreFileTransferList::data(const QModelIndex &index, int role) const
{
    // Refuses indexes that are invalid, out of range or of another model, which keeps the at()
    // below within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const FileTransfer *transfer = m_transfers.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case FileNameRole:
        return transfer->fileName();
    case SenderRole:
        return transfer->participantId();
    case TimestampRole:
        return transfer->time().toLocalTime();
    case UtcTimeRole:
        return transfer->time();
    case DirectionRole:
        return int(transfer->direction());
    case MessageIdRole:
        return transfer->transferId();
    case FileSizeRole:
        return transfer->fileSize();
    case ProgressRole:
        return transfer->progress();
    case TransferStateRole:
        return transfer->state();
    case OrderRole:
        return m_order.value(transfer);
    case LocalPathRole:
        return transfer->localPath();
    case TransferRole:
        // The variant holds a plain FileTransfer pointer, so the const that this method adds has
        // to come off for QVariant to carry it.
        return QVariant::fromValue(const_cast<FileTransfer *>(transfer));
    case FailureRole:
        return transfer->failure();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreFileTransferList::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(SenderRole, "sender");
    names.insert(TimestampRole, "timestamp");
    names.insert(UtcTimeRole, "utcTime");
    names.insert(DirectionRole, "direction");
    names.insert(MessageIdRole, "messageId");
    names.insert(FileNameRole, "fileName");
    names.insert(FileSizeRole, "fileSize");
    names.insert(ProgressRole, "progress");
    names.insert(TransferStateRole, "transferState");
    names.insert(OrderRole, "transferOrder");
    names.insert(LocalPathRole, "localPath");
    names.insert(TransferRole, "transfer");
    names.insert(FailureRole, "transferFailure");
    return names;
}

bool CoreFileTransferList::addTransfer(FileTransfer *transfer, bool notify)
{
    if (!transfer)
        return false;
    // The id is the key of m_rowOf: a second transfer under it would take over the first one's row
    // entry, and changes of the first would be announced for the wrong row.
    if (transfer->transferId().isEmpty() || m_rowOf.contains(transfer->transferId())) {
        LOG_CAT(4, "core") << "A file transfer without an id or with a taken id is refused";
        // The list owns the transfer even when it refuses it, so the caller must not use the
        // pointer after false.
        delete transfer;
        return false;
    }
    transfer->setParent(this);
    const int row = m_transfers.size();
    // The list, the row lookup and the order are all filled before endInsertRows, because views
    // may read the new row as soon as it is announced.
    beginInsertRows(QModelIndex(), row, row);
    m_transfers.append(transfer);
    m_rowOf.insert(transfer->transferId(), row);
    m_order.insert(transfer, m_nextOrder++);
    endInsertRows();
    // A transfer sets its path or its failure before it announces the new state, so these roles
    // are refreshed together.
    connect(transfer, &FileTransfer::stateChanged, this, [this, transfer] {
        transferChanged(transfer, {TransferStateRole, LocalPathRole, FailureRole});
    });
    connect(transfer, &FileTransfer::progressChanged, this,
            [this, transfer] { transferChanged(transfer, {ProgressRole}); });
    emit transferAdded(transfer, notify);
    return true;
}

void CoreFileTransferList::transferChanged(FileTransfer *transfer, const QVector<int> &roles)
{
    const int row = m_rowOf.value(transfer->transferId(), -1);
    if (row < 0)
        return;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, roles);
}

FileTransfer *CoreFileTransferList::transfer(const QString &id) const
{
    const int row = m_rowOf.value(id, -1);
    return row < 0 ? nullptr : m_transfers.at(row);
}

FileTransfer *CoreFileTransferList::currentItem() const
{
    return m_transfers.isEmpty() ? nullptr : m_transfers.constLast();
}

// Deletes the transfers, so pointers handed out earlier become invalid. The order counter runs on:
// after transfers 0 to 2 are cleared, the next one gets 3.
void CoreFileTransferList::clear()
{
    beginResetModel();
    qDeleteAll(m_transfers);
    m_transfers.clear();
    m_rowOf.clear();
    m_order.clear();
    endResetModel();
}

void CoreFileTransferList::loadRange(const QDateTime &from, const QDateTime &to)
{
    m_loadedRange = {from, to};
}
