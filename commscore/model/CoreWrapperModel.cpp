/*
 * Passes a source model through unchanged and answers row selection from a separately set
 * selection model.
 */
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

bool CoreWrapperModel::isRowSelected(int row) const
{
    // The index belongs to this proxy, so a selection model over the source answers false.
    return m_selectionModel && row >= 0 && row < rowCount() && m_selectionModel->isSelected(index(row, 0));
}
