/*
 * Presents an account's sessions as a flat list, one row per entry in the order of adding. Callers
 * work with ids: addSession hands one out, and setSessionState and removeSession find its row
 * through rowOf, returning false for an unknown id. Changes to the entries are announced through
 * the model's own signals, which keeps attached views in step.
 */
#include "commscore/session/CoreSessionListModel.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/account/CoreAccount.h"

CoreSessionListModel::CoreSessionListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

CoreSessionListModel::~CoreSessionListModel() = default;

CoreSessionListModel *CoreSessionListModel::forAccount(CoreAccount *account)
{
    return attachedPart<CoreSessionListModel>(account,
                                              [](CoreAccount *owner) { return new CoreSessionListModel(owner); });
}

int CoreSessionListModel::rowCount(const QModelIndex &parent) const
{
    // Entries have no children, and Qt expects a list model to report 0 rows below a valid parent.
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant CoreSessionListModel::data(const QModelIndex &index, int role) const
{
    // Also turns away a row past the end, so that at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("%1 %2").arg(entry.kind, entry.remoteParty);
    case SessionIdRole:
        return entry.id;
    case KindRole:
        return entry.kind;
    case RemotePartyRole:
        return entry.remoteParty;
    case StateRole:
        return entry.state;
    case StartedRole:
        return entry.started.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreSessionListModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {SessionIdRole, "sessionId"},
            {KindRole, "kind"},
            {RemotePartyRole, "remoteParty"},
            {StateRole, "state"},
            {StartedRole, "started"}};
}

int CoreSessionListModel::addSession(const QString &kind, const QString &remoteParty,
                                     const QString &state)
{
    // The new entry goes last: with two entries present, row 2 is both the first and the last row
    // of the inserted range.
    const int row = m_entries.size();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append({m_nextId, kind, remoteParty, state, QDateTime::currentDateTime()});
    endInsertRows();
    emit countChanged();
    // The entry above took the current value; the counter moves on only here. Removing an entry
    // does not step it back, so id and row drift apart.
    return m_nextId++;
}

bool CoreSessionListModel::setSessionState(int id, const QString &state)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    m_entries[row].state = state;
    const QModelIndex changed = index(row);
    // The display text holds only kind and remote party, so StateRole is the one role that
    // changes.
    emit dataChanged(changed, changed, {StateRole});
    return true;
}

bool CoreSessionListModel::removeSession(int id)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    // The entry must go between the begin and end calls, because views adjust their own indexes
    // there.
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.remove(row);
    endRemoveRows();
    emit countChanged();
    return true;
}

// Searched anew for each request, as a removal shifts the later rows: once row 0 is gone, the
// entry from row 2 is found at row 1. An unknown id gives -1.
int CoreSessionListModel::rowOf(int id) const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).id == id)
            return row;
    }
    return -1;
}
