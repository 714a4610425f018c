/*
 * Keeps the contacts and their check marks in two parallel lists, where one index means one row.
 * fill() adds rows and removeChecked() takes them out, and both change the two lists together
 * between the begin and end calls that attached views rely on. A view sets marks through
 * setData(), and checkedIds() reads them back.
 */
#include "ui/framework/dialogs/ContactPickListModel.h"

#include "commscore/CoreItem.h"
#include "commscore/services/CoreService.h"

ContactPickListModel::ContactPickListModel(const CoreServiceRef &service, QObject *parent)
    : QAbstractListModel(parent)
    , m_service(service)
{
}

ContactPickListModel::~ContactPickListModel() = default;

void ContactPickListModel::fill(const QStringList &ids)
{
    CoreService *service = m_service.service();
    for (const QString &id : ids) {
        QString name;
        if (service) {
            if (CoreItem *contact = service->contact(id).item())
                name = contact->displayName();
        }
        // Covers a missing service, an unknown contact and a contact with an empty name alike.
        if (name.isEmpty())
            name = id;
        // Duplicates are not filtered: an id passed twice gets two rows.
        const int row = m_entries.size();
        beginInsertRows(QModelIndex(), row, row);
        m_entries.append(qMakePair(id, name));
        m_checkStates.append(Qt::Unchecked);
        endInsertRows();
    }
}

QStringList ContactPickListModel::checkedIds() const
{
    QStringList ids;
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_checkStates.at(row) == Qt::Checked)
            ids.append(m_entries.at(row).first);
    }
    return ids;
}

int ContactPickListModel::removeChecked()
{
    // Runs from the bottom because a removal moves up the rows below it. With rows 1 and 2
    // checked, going upwards removes 2, then 1; going down, the old row 2 would become row 1 and
    // be skipped.
    for (int row = m_entries.size() - 1; row >= 0; --row) {
        if (m_checkStates.at(row) != Qt::Checked)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_entries.removeAt(row);
        m_checkStates.removeAt(row);
        endRemoveRows();
    }
    return m_entries.size();
}

bool ContactPickListModel::isRow(const QModelIndex &index) const
{
    // Also turns away an index kept from before a removal when its row is now past the end.
    return index.isValid() && !index.parent().isValid() && index.column() == 0
        && index.row() >= 0 && index.row() < m_entries.size();
}

int ContactPickListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a row has no children.
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant ContactPickListModel::data(const QModelIndex &index, int role) const
{
    if (!isRow(index))
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_entries.at(index.row()).second;
    if (role == Qt::CheckStateRole)
        return m_checkStates.at(index.row());
    return QVariant();
}

bool ContactPickListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isRow(index) || role != Qt::CheckStateRole)
        return false;
    m_checkStates[index.row()] = value.toInt();
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ContactPickListModel::flags(const QModelIndex &index) const
{
    // The root is no item: views and proxies read its flags as "nothing".
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without the editable flag the names cannot be changed in the view.
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}
