/*
 * Presents RemoteLocation objects as the rows of a flat list model, through guarded pointers and
 * without taking ownership. append() adds the row and connects to the location: its changed signal
 * becomes dataChanged for that row, and its destroyed signal removes the row. remove() undoes
 * both.
 */
#include "commscore/services/callservices/RemoteLocationModel.h"

#include "commscore/services/callservices/RemoteLocation.h"
#include "platform/CheckedConnect.h"

RemoteLocationModel::RemoteLocationModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

RemoteLocationModel::~RemoteLocationModel() = default;

int RemoteLocationModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_locations.size();
}

QVariant RemoteLocationModel::data(const QModelIndex &index, int role) const
{
    const RemoteLocation *location = index.isValid() ? locationAt(index.row()) : nullptr;
    if (!location)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case NumberRole:
        return location->number();
    case DescriptionRole:
        return location->description();
    case ActiveRole:
        return location->isActive();
    case LocationRole:
        return QVariant::fromValue(const_cast<RemoteLocation *>(location));
    default:
        return QVariant();
    }
}

// This replaces the base class's names, so Qt::DisplayRole has no name here although data()
// answers it.
QHash<int, QByteArray> RemoteLocationModel::roleNames() const
{
    return {{NumberRole, "number"}, {DescriptionRole, "description"}, {ActiveRole, "active"},
            {LocationRole, "location"}};
}

QList<RemoteLocation *> RemoteLocationModel::locations() const
{
    QList<RemoteLocation *> all;
    for (const QPointer<RemoteLocation> &location : m_locations) {
        // Cleared pointers are left out, so a position in this list need not be the model's row.
        if (location)
            all.append(location.data());
    }
    return all;
}

RemoteLocation *RemoteLocationModel::locationAt(int row) const
{
    return row >= 0 && row < m_locations.size() ? m_locations.at(row).data() : nullptr;
}

int RemoteLocationModel::rowOf(const RemoteLocation *location) const
{
    for (int row = 0; row < m_locations.size(); ++row) {
        if (m_locations.at(row) == location)
            return row;
    }
    return -1;
}

void RemoteLocationModel::append(RemoteLocation *location)
{
    // One row for each location: rowOf() finds only the first match, so a second row would miss
    // its updates.
    if (!location || rowOf(location) >= 0)
        return;
    beginInsertRows(QModelIndex(), m_locations.size(), m_locations.size());
    m_locations.append(location);
    endInsertRows();
    CHECKED_CONNECT(location, &RemoteLocation::changed, this, &RemoteLocationModel::onLocationChanged);
    // A location that goes takes its row with it (its pointer is cleared
    // by then).
    CHECKED_CONNECT(location, &QObject::destroyed, this, &RemoteLocationModel::dropGone);
}

void RemoteLocationModel::remove(const RemoteLocation *location)
{
    const int row = rowOf(location);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_locations.removeAt(row);
    endRemoveRows();
    // Otherwise a location that lives on outside the model would keep calling its slots.
    if (location)
        disconnect(location, nullptr, this, nullptr);
}

void RemoteLocationModel::onLocationChanged()
{
    const int row = rowOf(qobject_cast<RemoteLocation *>(sender()));
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

void RemoteLocationModel::dropGone()
{
    // Runs from the end, so a removal does not shift rows still to be checked: with rows 1 and 3
    // cleared, 3 goes first and 1 keeps its place.
    for (int row = m_locations.size() - 1; row >= 0; --row) {
        if (m_locations.at(row))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_locations.removeAt(row);
        endRemoveRows();
    }
}
