#include "commscore/account/signin/IdPListModel.h"

IdPListModel::IdPListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

IdPListModel::~IdPListModel() = default;

int IdPListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list, and the simulated provider offers no identity provider.
    Q_UNUSED(parent)
    return 0;
}

QVariant IdPListModel::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}
