/*
 * Keeps a chat's messages in two vectors: m_messages holds the loaded rows and m_older the earlier
 * ones that views don't see yet. setThread() splits a thread between them, appendMessage() adds at
 * the bottom, and requestHistory() queues loadOlderPage(), which moves messages from the end of
 * m_older to the top of m_messages. An id is indexed in m_placeOf when loaded and in m_olderIds
 * while waiting, so each move between the vectors must update both indexes.
 */
#include "commscore/chat/CoreChatMessageModel.h"

#include "platform/Log.h"

#include <QTimer>

CoreChatMessageModel::CoreChatMessageModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

CoreChatMessageModel::~CoreChatMessageModel() = default;

int CoreChatMessageModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a message, and messages have no children.
    return parent.isValid() ? 0 : m_messages.size();
}

QVariant CoreChatMessageModel::data(const QModelIndex &index, int role) const
{
    // Refuses an invalid index, one of another model and a row out of range, so at() below stays
    // within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const CoreChatMessage &message = m_messages.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case MessageTextRole:
        return message.text;
    case SenderRole:
        return message.senderId;
    case TimestampRole:
        return message.time.toLocalTime();
    case UtcTimeRole:
        return message.time.toUTC();
    case DirectionRole:
        return int(message.direction);
    case DeliveryStateRole:
        return int(message.state);
    case MessageIdRole:
        return message.id;
    case WithdrawnRole:
        return message.withdrawn;
    case ParentIdRole:
        return message.parentId;
    case IsReplyRole:
        return message.isReply();
    case ForwardedRole:
        return message.forwarded;
    case UrgentRole:
        return message.urgent;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreChatMessageModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(SenderRole, "sender");
    names.insert(TimestampRole, "timestamp");
    names.insert(UtcTimeRole, "utcTime");
    names.insert(DirectionRole, "direction");
    names.insert(DeliveryStateRole, "deliveryState");
    names.insert(MessageIdRole, "messageId");
    names.insert(WithdrawnRole, "isWithdrawn");
    names.insert(ParentIdRole, "parentId");
    names.insert(IsReplyRole, "isReply");
    names.insert(ForwardedRole, "isForwarded");
    names.insert(UrgentRole, "isUrgent");
    names.insert(MessageTextRole, "messageText");
    return names;
}

int CoreChatMessageModel::rowOf(const QString &id) const
{
    const auto found = m_placeOf.constFind(id);
    // With m_firstPlace at -20, the message at place 0 is in row 20.
    return found == m_placeOf.constEnd() ? -1 : int(found.value() - m_firstPlace);
}

const CoreChatMessage *CoreChatMessageModel::message(const QString &id) const
{
    const int row = rowOf(id);
    // Points into m_messages, so it must not be kept across an append, a history load or a reset,
    // which may move the messages.
    return row < 0 ? nullptr : &m_messages.at(row);
}

const CoreChatMessage *CoreChatMessageModel::lastMessage() const
{
    // m_messages is empty only when m_older is too, because setThread() fills the loaded part
    // first.
    return m_messages.isEmpty() ? nullptr : &m_messages.constLast();
}

void CoreChatMessageModel::rebuildIndex()
{
    // Places start again at 0 here, so both vectors must already hold their new contents when this
    // runs.
    m_placeOf.clear();
    m_placeOf.reserve(m_messages.size());
    m_firstPlace = 0;
    for (int row = 0; row < m_messages.size(); ++row)
        m_placeOf.insert(m_messages.at(row).id, row);
    m_olderIds.clear();
    for (const CoreChatMessage &message : qAsConst(m_older))
        m_olderIds.insert(message.id);
}

void CoreChatMessageModel::setThread(const QVector<CoreChatMessage> &messages)
{
    beginResetModel();
    // A thread of 50 splits at 30: 30 messages wait and 20 are loaded. With 12 the split is 0 and
    // all are loaded.
    const int split = qMax(0, messages.size() - PageSize);
    m_older = messages.mid(0, split);
    m_messages = messages.mid(split);
    rebuildIndex();
    m_unreadCount = 0;
    m_newMessagesDate = QDateTime();
    endResetModel();
    emit unreadCountChanged();
}

bool CoreChatMessageModel::appendMessage(const CoreChatMessage &message)
{
    // contains() also knows the ids not loaded yet; otherwise a later history load would bring in
    // a second row with the same id.
    if (message.id.isEmpty() || contains(message.id)) {
        LOG_CAT(4, "core") << "A chat message without an id or with a taken id is refused";
        return false;
    }
    const int row = m_messages.size();
    beginInsertRows(QModelIndex(), row, row);
    m_messages.append(message);
    // After one page of 20 was put on top of 20 rows, the new row is 40 and its place -20 + 40 =
    // 20, right after the former last place 19.
    m_placeOf.insert(message.id, m_firstPlace + row);
    endInsertRows();
    // Own messages and those already read don't count. The date is set only when the count leaves
    // 0, so further unread messages don't move it.
    if (message.direction == CoreChatMessage::Incoming && message.state != CoreChatMessage::Read) {
        // Just before the oldest unread message: the line that marks new
        // messages goes above it.
        if (m_unreadCount == 0)
            m_newMessagesDate = message.time.addMSecs(-1);
        ++m_unreadCount;
        emit unreadCountChanged();
    }
    // Emitted last, when the row, the index and the unread count are all up to date for the
    // listeners.
    emit messageAdded(message.id);
    return true;
}

bool CoreChatMessageModel::setDeliveryState(const QString &id, CoreChatMessage::DeliveryState state)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    CoreChatMessage &message = m_messages[row];
    if (message.state == state)
        return true;
    message.state = state;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {DeliveryStateRole});
    return true;
}

bool CoreChatMessageModel::withdrawMessage(const QString &id)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    CoreChatMessage &message = m_messages[row];
    if (message.withdrawn)
        return true;
    // The row itself stays, so places don't shift and replies can still find the message by its
    // id.
    message.withdrawn = true;
    message.text.clear();
    const QModelIndex at = index(row);
    // data() returns the text under two roles, so both are named besides the withdrawn flag.
    emit dataChanged(at, at, {Qt::DisplayRole, MessageTextRole, WithdrawnRole});
    return true;
}

bool CoreChatMessageModel::requestHistory(const QString &startId, int pages)
{
    if (m_loadingHistory || m_older.isEmpty() || pages < 1)
        return false;
    // Pages always end at the oldest loaded message; another start id names
    // a message that is not the oldest, whose history is loaded already.
    if (!startId.isEmpty() && rowOf(startId) != 0)
        return false;
    // Set before the signal, so a slot that asks for history again is refused instead of queuing a
    // second load.
    m_loadingHistory = true;
    emit loadingHistoryChanged(true);
    // The rows change only after the caller has returned to the event loop. With this as context,
    // the call is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, [this, pages] { loadOlderPage(pages); });
    return true;
}

bool CoreChatMessageModel::updateVisibleMessageIds(const QString &first, const QString &last, bool scrolledUp)
{
    Q_UNUSED(last)
    if (scrolledUp && !first.isEmpty() && rowOf(first) == 0)
        requestHistory(first, 1);
    return false;
}

void CoreChatMessageModel::loadOlderPage(int pages)
{
    // Multiplied in 64 bits so that a huge page count can't overflow; the result is capped at what
    // is waiting.
    const int count = int(qMin<qint64>(m_older.size(), qint64(pages) * PageSize));
    if (count > 0) {
        const int split = m_older.size() - count;
        beginInsertRows(QModelIndex(), 0, count - 1);
        const QVector<CoreChatMessage> page = m_older.mid(split);
        m_older.resize(split);
        m_messages = page + m_messages;
        // The new rows get places below the old ones: a first page of 20 takes -20 to -1, and the
        // entries already in m_placeOf stay valid while their rows grow by 20.
        m_firstPlace -= count;
        for (int i = 0; i < count; ++i) {
            m_olderIds.remove(page.at(i).id);
            m_placeOf.insert(page.at(i).id, m_firstPlace + i);
        }
        endInsertRows();
    }
    // Lowered even when nothing was left to load, for instance after clear(), since
    // requestHistory() refuses while it is set.
    m_loadingHistory = false;
    emit loadingHistoryChanged(false);
}

void CoreChatMessageModel::setLastVisibleDate(const QDateTime &date)
{
    if (date == m_lastVisibleDate)
        return;
    m_lastVisibleDate = date;
    emit lastVisibleDateChanged();
}

void CoreChatMessageModel::markAllRead()
{
    for (int row = 0; row < m_messages.size(); ++row) {
        if (m_messages.at(row).direction == CoreChatMessage::Incoming)
            m_messages[row].state = CoreChatMessage::Read;
    }
    // One signal spans all loaded rows, whether or not their state changed.
    if (!m_messages.isEmpty())
        emit dataChanged(index(0), index(m_messages.size() - 1), {DeliveryStateRole});
    if (m_unreadCount != 0) {
        m_unreadCount = 0;
        emit unreadCountChanged();
    }
}

void CoreChatMessageModel::setMessageIdToShow(const QString &id)
{
    if (id == m_messageIdToShow)
        return;
    m_messageIdToShow = id;
    emit messageIdToShowChanged();
    // A message of the history not loaded yet: the pages down to it load.
    if (!id.isEmpty() && m_olderIds.contains(id)) {
        // Searched from the newest waiting message backwards, since pages load from that end.
        int place = m_older.size() - 1;
        while (place >= 0 && m_older.at(place).id != id)
            --place;
        const int needed = m_older.size() - place;
        // Rounded up to whole pages. With 45 waiting and the message at place 20, needed is 25,
        // which gives (25 + 19) / 20 = 2 pages: places 5 to 44 load, and 20 is among them.
        requestHistory(QString(), (needed + PageSize - 1) / PageSize);
    }
}

void CoreChatMessageModel::clear()
{
    beginResetModel();
    m_messages.clear();
    m_older.clear();
    // Must follow the clearing of both vectors, or ids of removed messages would still count as
    // taken.
    rebuildIndex();
    endResetModel();
    if (m_unreadCount != 0) {
        m_unreadCount = 0;
        emit unreadCountChanged();
    }
}
