#pragma once

// The selection of the main window's list of active communications: rows
// carry communication sessions, and a selection reads as the keys of their
// contacts.

#include "models/selection/SelectionHandlerBase.h"

class SelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT

public:
    enum Role { SessionRole = CoreListRoles::SessionRole };
    // Rows of this item type carry a communication session.
    static constexpr int SessionItemType = 2;

    SelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selectionModel,
                     QObject *parent = nullptr);
    ~SelectionHandler() override;

    // The contact keys of the selected sessions, in decimal, joined with ",".
    Q_INVOKABLE QString selectionAsString() const override;
    // The distinct contacts of the selected sessions.
    Q_INVOKABLE QList<QObject *> selectionAsContacts() const;

public slots:
    // Makes row 0 the only selected row when its session has an active call,
    // announcing the selection even when it was selected already.
    void reselectFirstActiveCall();

protected:
    int objectRole() const override { return SessionRole; }
    bool isSelectableRow(const QModelIndex &index) const override;
};
