/*
 * Sorts, filters and groups the rows of a chat model for display. Sorting and filtering read roles
 * straight from the source model, while the grouping roles are worked out on request in data() by
 * comparing a row with its neighbours in the sorted, filtered order. Nothing computed is cached,
 * so a row's grouping changes silently when its neighbours do. For that reason row insertions and
 * removals note the bordering rows in a pending list, and a queued call later announces their run
 * roles as changed.
 */
#include "models/chat/ChatMessageProxy.h"

#include "models/chat/ChatMessageModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QDateTime>

ChatMessageProxy::ChatMessageProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // These are the proxy's own signals, not the source model's, so the row numbers the handlers
    // get already count sorted and filtered rows.
    CHECKED_CONNECT(this, &QAbstractItemModel::rowsInserted, this, &ChatMessageProxy::onRowsInserted);
    CHECKED_CONNECT(this, &QAbstractItemModel::rowsRemoved, this, &ChatMessageProxy::onRowsRemoved);
}

ChatMessageProxy::~ChatMessageProxy() = default;

// Calls the base class's data() on purpose: the computed roles are built from these reads, and
// going through the override would route them back into its switch. A row out of range gives an
// invalid index and so an empty value.
QVariant ChatMessageProxy::rowData(int row, int role) const
{
    return QSortFilterProxyModel::data(index(row, 0), role);
}

QVariant ChatMessageProxy::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    switch (role) {
    case ReplyToPrevMsgRole:
        return replyToPrevious(row);
    case NextMessageIdRole:
        return row + 1 < rowCount() ? rowData(row + 1, ChatMessageModel::MessageIdRole).toString() : QString();
    case PrevMessageIdRole:
        return row > 0 ? rowData(row - 1, ChatMessageModel::MessageIdRole).toString() : QString();
    case IsFirstMessageRole:
        // The first role of a row and the last role of the row above it ask about the same pair,
        // so both sides of a run border agree.
        return row == 0 || differentRuns(row - 1, row);
    case IsLastMessageRole:
        return row == rowCount() - 1 || differentRuns(row, row + 1);
    default:
        return QSortFilterProxyModel::data(index, role);
    }
}

QHash<int, QByteArray> ChatMessageProxy::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(ChatMessageModel::MessageIdRole, "messageId");
    names.insert(ReplyToPrevMsgRole, "replyToPrevMsg");
    names.insert(NextMessageIdRole, "nextMessageId");
    names.insert(PrevMessageIdRole, "prevMessageId");
    names.insert(IsFirstMessageRole, "isFirstMessage");
    names.insert(IsLastMessageRole, "isLastMessage");
    return names;
}

void ChatMessageProxy::setActiveFilter(const QString &filter)
{
    if (filter == m_activeFilter)
        return;
    m_activeFilter = filter;
    // Handlers of this signal still see the rows of the previous filter, because refiltering
    // starts only afterwards.
    emit activeFilterChanged(filter);
    invalidateFilter();
}

bool ChatMessageProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Milliseconds since the epoch order exactly as the times do.
    const qint64 leftTime = left.data(ChatMessageModel::UtcTimeRole).toDateTime().toMSecsSinceEpoch();
    const qint64 rightTime = right.data(ChatMessageModel::UtcTimeRole).toDateTime().toMSecsSinceEpoch();
    if (leftTime != rightTime)
        return leftTime < rightTime;
    const int leftType = left.data(ChatMessageModel::ItemTypeRole).toInt();
    const int rightType = right.data(ChatMessageModel::ItemTypeRole).toInt();
    // Two banners must compare as equal, hence the check that the types differ; without it each
    // would come before the other, which sorting does not allow.
    if (leftType == ChatMessageModel::TypeNewMessagesBanner || rightType == ChatMessageModel::TypeNewMessagesBanner)
        return rightType == ChatMessageModel::TypeNewMessagesBanner && leftType != rightType;
    if (leftType == ChatMessageModel::TypeFileTransfer && rightType == ChatMessageModel::TypeFileTransfer)
        return left.data(ChatMessageModel::TransferOrderRole).toLongLong()
            < right.data(ChatMessageModel::TransferOrderRole).toLongLong();
    // A chat message and a notice of the same moment also compare as equal: neither is less than
    // the other.
    return leftType == ChatMessageModel::TypeFileTransfer && rightType != ChatMessageModel::TypeFileTransfer;
}

bool ChatMessageProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // With the filter "m1", the row whose id is "m1" and the rows whose parent id is "m1" stay.
    // The match is case-sensitive, unlike the one in getIndexOfMessage.
    if (m_activeFilter.isEmpty())
        return true;
    const QModelIndex at = sourceModel()->index(sourceRow, 0, sourceParent);
    return at.data(ChatMessageModel::ParentIdRole).toString() == m_activeFilter
        || at.data(ChatMessageModel::MessageIdRole).toString() == m_activeFilter;
}

bool ChatMessageProxy::replyToPrevious(int row) const
{
    if (row <= 0 || row >= rowCount())
        return false;
    // Take row 0 with id A, and rows 1 and 2 both with id B as a reply to A. Asked about row 2,
    // the loop steps back to row 1, whose parent A is the id of row 0, so the answer is true. Rows
    // with an empty id are not walked over, since they do not belong together.
    const QString id = rowData(row, ChatMessageModel::MessageIdRole).toString();
    // Rows of one message (a message and its parts) answer alike; walk back
    // over them rather than recursing.
    while (row > 0 && !id.isEmpty() && rowData(row - 1, ChatMessageModel::MessageIdRole).toString() == id)
        --row;
    if (row <= 0 || !rowData(row, ChatMessageModel::IsReplyRole).toBool())
        return false;
    const QString parentId = rowData(row, ChatMessageModel::ParentIdRole).toString();
    return rowData(row - 1, ChatMessageModel::ParentIdRole).toString() == parentId
        || rowData(row - 1, ChatMessageModel::MessageIdRole).toString() == parentId;
}

// Expects neighbouring rows with first directly above second, because replyToPrevious compares
// second with whatever row lies above it.
bool ChatMessageProxy::differentRuns(int first, int second) const
{
    if (rowData(first, ChatMessageModel::SenderRole) != rowData(second, ChatMessageModel::SenderRole))
        return true;
    for (int row : {first, second}) {
        const int type = rowData(row, ChatMessageModel::ItemTypeRole).toInt();
        if (type == ChatMessageModel::TypeInfoMessage || type == ChatMessageModel::TypeNewMessagesBanner)
            return true;
    }
    const bool sameMessage = rowData(first, ChatMessageModel::MessageIdRole).toString()
        == rowData(second, ChatMessageModel::MessageIdRole).toString();
    // A forwarded message starts a run even in the middle of its own parts;
    // an urgent one only where it begins.
    if (rowData(second, ChatMessageModel::ForwardedRole).toBool() || (!sameMessage && replyToPrevious(second)))
        return true;
    if (!sameMessage && rowData(second, ChatMessageModel::UrgentRole).toBool())
        return true;
    const QDateTime firstTime = rowData(first, ChatMessageModel::TimestampRole).toDateTime();
    const QDateTime secondTime = rowData(second, ChatMessageModel::TimestampRole).toDateTime();
    // The gap is measured between neighbours, not from the start of the run: rows at 0, 50 and 100
    // seconds stay together. A gap of exactly 60 seconds still joins; 61 splits.
    return firstTime.addSecs(RunGapSeconds) < secondTime;
}

void ChatMessageProxy::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    if (first > 0)
        m_pendingRows.append(first - 1);
    // The count already includes the new rows. If rows 5 and 6 arrive and make ten in total, rows
    // 4 and 7 are noted; the new rows themselves need no refresh.
    if (last < rowCount() - 1)
        m_pendingRows.append(last + 1);
    queueRefresh();
}

void ChatMessageProxy::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(last)
    if (parent.isValid())
        return;
    // The rows on either side of the gap are neighbours now: a line or a
    // notice that split a run of one sender may have gone from between them.
    if (first > 0)
        m_pendingRows.append(first - 1);
    // After rows 5 and 6 are gone, the former row 7 is row 5, so first now names the row below the
    // gap.
    if (first < rowCount())
        m_pendingRows.append(first);
    queueRefresh();
}

void ChatMessageProxy::queueRefresh()
{
    if (m_pendingRows.isEmpty())
        return;
    // The slot is looked up by its name at run time, so renaming it without changing this string
    // still compiles but stops the refresh. Queuing lets the current model change finish before
    // views are told to read the roles again.
    if (!QMetaObject::invokeMethod(this, "refreshGroupRoles", Qt::QueuedConnection))
        LOG(4) << "The run roles cannot be refreshed";
}

void ChatMessageProxy::refreshGroupRoles()
{
    if (m_pendingRows.isEmpty())
        return;
    // Emptying the list first lets one call serve several queued ones, which then find nothing to
    // do, and keeps rows noted during the signals below for the next call.
    const QVector<int> rows = std::exchange(m_pendingRows, {});
    for (int row : rows) {
        // Rows may have gone since the number was noted.
        if (row < rowCount()) {
            const QModelIndex at = index(row, 0);
            emit dataChanged(at, at, {IsFirstMessageRole, IsLastMessageRole});
        }
    }
}

TextSelectionHelper::SelectionMap ChatMessageProxy::getWholeSelection() const
{
    TextSelectionHelper::SelectionMap selection;
    for (int row = 0; row < rowCount(); ++row) {
        const QString text = rowData(row, ChatMessageModel::MessageTextRole).toString();
        // The proxy keeps no pointer to the ranges, so they pass to whoever receives the map. Rows
        // without text get an empty range too, which leaves the keys matching the proxy's row
        // numbers without holes.
        auto *range = new TextSelectionRange;
        range->set(text, 0, text.size(), rowData(row, ChatMessageModel::SenderRole).toString(),
                   rowData(row, ChatMessageModel::TimestampRole).toDateTime());
        selection.insert(row, range);
    }
    return selection;
}

int ChatMessageProxy::getIndexOfMessage(const QString &id) const
{
    for (int row = 0; row < rowCount(); ++row) {
        // Only rows the filter lets through are searched, so a message outside the active thread
        // gives -1.
        if (rowData(row, ChatMessageModel::MessageIdRole).toString().compare(id, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}
