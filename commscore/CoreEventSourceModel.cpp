/*
 * Keeps event sources as list rows in the order they were added. The changing methods find their
 * row by id through rowOf and notify views only when something really changes. Ids stay unique
 * because addSource refuses a listed one, so the first match is the only one.
 */
#include "commscore/CoreEventSourceModel.h"

CoreEventSourceModel::CoreEventSourceModel(int kind, QObject *parent)
    : QAbstractListModel(parent)
    , m_kind(kind)
{
}

CoreEventSourceModel::~CoreEventSourceModel() = default;

int CoreEventSourceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_sources.size();
}

QVariant CoreEventSourceModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid indexes, rows past the end and indexes with a parent, so the access below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Source &source = m_sources.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return source.title;
    case SourceIdRole:
        return source.id;
    case EnabledRole:
        return source.enabled;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreEventSourceModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {SourceIdRole, "sourceId"}, {TitleRole, "title"},
            {EnabledRole, "enabled"}};
}

bool CoreEventSourceModel::addSource(const QString &id, const QString &title, bool enabled)
{
    if (rowOf(id) >= 0)
        return false;
    // New rows go to the end; with three sources listed, the new one gets row 3.
    const int row = m_sources.size();
    beginInsertRows(QModelIndex(), row, row);
    m_sources.append(Source{id, title, enabled});
    endInsertRows();
    emit countChanged();
    return true;
}

bool CoreEventSourceModel::setSourceEnabled(const QString &id, bool enabled)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    // Setting the value a source already has still answers true, but views are not told.
    if (m_sources.at(row).enabled != enabled) {
        m_sources[row].enabled = enabled;
        emit dataChanged(index(row), index(row), {EnabledRole});
    }
    return true;
}

bool CoreEventSourceModel::removeSource(const QString &id)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    // The begin call must come before the vector changes and the end call after it, or views and
    // persistent indexes lose their place.
    beginRemoveRows(QModelIndex(), row, row);
    m_sources.remove(row);
    endRemoveRows();
    emit countChanged();
    return true;
}

int CoreEventSourceModel::rowOf(const QString &id) const
{
    for (int row = 0; row < m_sources.size(); ++row) {
        if (m_sources.at(row).id == id)
            return row;
    }
    // No such id; callers take any negative row as unknown.
    return -1;
}
