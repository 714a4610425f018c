/*
 * Serves session UI data pointers to views as a flat list with one custom role, announcing each
 * insertion and removal so that attached views stay in step.
 */
#include "ui/sessions/manager/CommsSessionListModel.h"

#include "platform/Log.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

CommsSessionListModel::CommsSessionListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

CommsSessionListModel::~CommsSessionListModel() = default;

int CommsSessionListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_sessions.size();
}

QVariant CommsSessionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_sessions.size() || role != CommsSessionUiDataRole)
        return QVariant();
    return QVariant::fromValue(m_sessions.at(index.row()));
}

QHash<int, QByteArray> CommsSessionListModel::roleNames() const
{
    return {{CommsSessionUiDataRole, QByteArrayLiteral("commsSessionUiData")}};
}

void CommsSessionListModel::append(CommsSessionUiData *uiData)
{
    // Taken before the append, the old size is the new row's index: with three sessions listed,
    // first and last are both 3.
    const int row = m_sessions.size();
    beginInsertRows(QModelIndex(), row, row);
    m_sessions.append(uiData);
    endInsertRows();
}

void CommsSessionListModel::remove(CommsSessionUiData *uiData)
{
    // Null and unlisted pointers both give -1, so no removal is announced for them.
    const int row = uiData ? m_sessions.indexOf(uiData) : -1;
    if (row < 0) {
        LOG(4) << "A session UI data that is not listed cannot be removed";
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_sessions.removeAt(row);
    endRemoveRows();
}
