#include "commscore/model/CoreWrapperModel.h"

CoreWrapperModel::CoreWrapperModel(QAbstractItemModel *source, QObject *parent)
    : QIdentityProxyModel(parent)
{
    setSourceModel(source);
}

CoreWrapperModel::~CoreWrapperModel() = default;

void CoreWrapperModel::setSelectionModel(QItemSelectionModel *selectionModel)
{
    if (selectionModel == m_selectionModel)
        return;
    m_selectionModel = selectionModel;
    emit selectionModelChanged();
}
