#pragma once

// The selection of the main window's conversation and history lists (and of
// one kind of search result list): rows carry timeline entries.

#include "models/selection/SelectionHandlerBase.h"

class ListSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT

public:
    enum Role { EntryRole = CoreListRoles::EntryRole };

    ListSelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selectionModel,
                         QObject *parent = nullptr);
    ~ListSelectionHandler() override;

    // These lists give no drag text.
    Q_INVOKABLE QString selectionAsString() const override;
    // Whether a selected entry is a missed call or an unheard voice mail.
    Q_INVOKABLE bool selectionHasAnyMissedEntries() const;

protected:
    int objectRole() const override { return EntryRole; }
    bool isSelectableRow(const QModelIndex &index) const override;
};
