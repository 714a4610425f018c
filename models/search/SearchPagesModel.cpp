#include "models/search/SearchPagesModel.h"

SearchPagesModel::SearchPagesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

SearchPagesModel::~SearchPagesModel() = default;

int SearchPagesModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 0;
}

QVariant SearchPagesModel::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

QHash<int, QByteArray> SearchPagesModel::roleNames() const
{
    return {{PageRole, QByteArrayLiteral("page")}, {ImageBaseRole, QByteArrayLiteral("imageBase")}};
}
