/*
 * Holds objects weakly in a flat list model, each with the time it joined. append adds a row at
 * the end; a deleted object leaves its row behind, reading null, until removeDeadEntries sweeps it
 * out, while takeAll empties the list in one model reset. The model deletes none of the objects
 * itself: that stays with its user.
 */
#include "ui/sessions/notifications/GuardedObjectListModel.h"

#include "platform/Log.h"

GuardedObjectListModel::GuardedObjectListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

GuardedObjectListModel::~GuardedObjectListModel() = default;

int GuardedObjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant GuardedObjectListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size()) {
        LOG(4) << "Guarded list asked for row" << index.row() << "of" << m_entries.size();
        return QVariant();
    }
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case AddedTimeRole:
        return entry.added;
    case ObjectRole:
        return QVariant::fromValue<QObject *>(entry.object.data());
    default:
        LOG(4) << "Guarded list asked for role" << role;
        return QVariant();
    }
}

QHash<int, QByteArray> GuardedObjectListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // AddedTimeRole gets no name, so QML can reach the object of a row but not its time; C++ code
    // asks for the time by role number.
    names.insert(ObjectRole, QByteArrayLiteral("modelItem"));
    return names;
}

void GuardedObjectListModel::append(QObject *object)
{
    if (!object) {
        LOG(4) << "Guarded list refused a null object";
        return;
    }
    const int row = m_entries.size();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append({object, QDateTime::currentDateTime()});
    endInsertRows();
}

void GuardedObjectListModel::removeDeadEntries()
{
    int removed = 0;
    // Walks from the end, so that a removal doesn't shift the rows still to be visited. Each dead
    // row gets its own begin/end pair, because dead rows need not be adjacent.
    for (int row = m_entries.size() - 1; row >= 0; --row) {
        if (m_entries.at(row).object)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_entries.remove(row);
        endRemoveRows();
        ++removed;
    }
    // One window goes at a time; any other count means a missed or a late
    // clean-up.
    if (removed != 1)
        LOG(4) << "Guarded list removed" << removed << "dead rows";
}

QList<QObject *> GuardedObjectListModel::takeAll()
{
    QList<QObject *> alive;
    if (m_entries.isEmpty())
        return alive;
    beginResetModel();
    // Dead entries go with the reset but are not returned, so the result can be shorter than the
    // list was.
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.object)
            alive.append(entry.object.data());
    }
    m_entries.clear();
    endResetModel();
    return alive;
}
