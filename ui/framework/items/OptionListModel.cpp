/*
 * Answers as an empty list model: zero rows under any parent and an invalid QVariant for every
 * index and role.
 */
#include "ui/framework/items/OptionListModel.h"

OptionListModel::OptionListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

OptionListModel::~OptionListModel() = default;

int OptionListModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 0;
}

QVariant OptionListModel::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}
