/*
 * Holds the add-ins in a vector whose order is the row order, and looks them up by exact name. The
 * control calls report, remove and clear change the list and notify views through the model's own
 * signals, while a view changes the enabled flag through setData. Both ways write the same vector,
 * so isEnabled reflects the latest choice.
 */
#include "commscore/actions/CoreAddinConnectors.h"

#include "platform/Log.h"

CoreAddinConnectors::CoreAddinConnectors(QObject *parent)
    : QAbstractListModel(parent)
{
}

CoreAddinConnectors::~CoreAddinConnectors() = default;

int CoreAddinConnectors::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : m_connectors.size();
}

QVariant CoreAddinConnectors::data(const QModelIndex &index, int role) const
{
    // The check also rejects an index from another model or beyond the last row, so at() below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Connector &connector = m_connectors.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return connector.name;
    case DescriptionRole:
        return connector.description;
    case EnabledRole:
        return connector.enabled;
    default:
        return QVariant();
    }
}

bool CoreAddinConnectors::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != EnabledRole || !value.canConvert<bool>()
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    Connector &connector = m_connectors[index.row()];
    const bool enabled = value.toBool();
    // Writing the value already held counts as success but sends no signal.
    if (connector.enabled == enabled)
        return true;
    connector.enabled = enabled;
    LOG_CAT(2, "core") << "An add-in was" << (enabled ? "enabled" : "disabled");
    emit dataChanged(index, index, {EnabledRole});
    return true;
}

Qt::ItemFlags CoreAddinConnectors::flags(const QModelIndex &index) const
{
    return QAbstractListModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QHash<int, QByteArray> CoreAddinConnectors::roleNames() const
{
    return {{NameRole, "name"}, {DescriptionRole, "description"}, {EnabledRole, "enabled"}};
}

bool CoreAddinConnectors::report(const QString &name, const QString &description)
{
    // A name of blanks alone is refused. Other names are stored untrimmed, so "A" and "A " are two
    // add-ins.
    if (name.trimmed().isEmpty())
        return false;
    const int row = rowOf(name);
    if (row >= 0) {
        Connector &connector = m_connectors[row];
        // A repeated report touches only the description; the enabled flag keeps what the user
        // chose.
        if (connector.description != description) {
            connector.description = description;
            const QModelIndex at = index(row);
            emit dataChanged(at, at, {DescriptionRole});
        }
        return true;
    }
    // The new row's index equals the old size: with two add-ins, row 2 is inserted. The append
    // must stay between begin and end, or views lose track of the rows.
    beginInsertRows(QModelIndex(), m_connectors.size(), m_connectors.size());
    m_connectors.append({name, description, true});
    endInsertRows();
    LOG_CAT(2, "core") << "An add-in reported itself; add-ins:" << m_connectors.size();
    return true;
}

bool CoreAddinConnectors::remove(const QString &name)
{
    const int row = rowOf(name);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_connectors.remove(row);
    endRemoveRows();
    return true;
}

void CoreAddinConnectors::clear()
{
    // An empty list returns early so that views are not reset for nothing.
    if (m_connectors.isEmpty())
        return;
    beginResetModel();
    m_connectors.clear();
    endResetModel();
}

bool CoreAddinConnectors::isEnabled(const QString &name) const
{
    const int row = rowOf(name);
    // An unknown name counts as not enabled.
    return row >= 0 && m_connectors.at(row).enabled;
}

int CoreAddinConnectors::rowOf(const QString &name) const
{
    for (int row = 0; row < m_connectors.size(); ++row) {
        if (m_connectors.at(row).name == name)
            return row;
    }
    return -1;
}
