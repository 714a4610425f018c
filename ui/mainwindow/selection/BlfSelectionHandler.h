#pragma once

// The selection of the busy-lamp-field window's list: rows of item type 1
// carry a monitored contact under role 333. As text (drag data), the
// selection is the selected contacts' keys in decimal joined with ",".

#include "models/selection/SelectionHandlerBase.h"

class BlfSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT

public:
    static constexpr int LineItemType = 1;

    BlfSelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selectionModel,
                        QObject *parent = nullptr);
    ~BlfSelectionHandler() override;

    Q_INVOKABLE QString selectionAsString() const override;

protected:
    int objectRole() const override { return ContactRole; }
    bool isSelectableRow(const QModelIndex &index) const override;
};
