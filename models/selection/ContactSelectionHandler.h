#pragma once

// The selection of the main window's contact and directory lists (and of the
// contacts page of the search): rows carry contacts under role 333, of item
// type 1 (a contact of the user's list) or 3 (a directory entry). The
// signed-in user's own contact is never counted among the selected
// contacts.

#include "commscore/services/CoreServiceRef.h"
#include "models/selection/SelectionHandlerBase.h"

class ContactSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT

public:
    static constexpr int ContactItemType = 1;
    static constexpr int DirectoryItemType = 3;

    ContactSelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selectionModel,
                            const CoreServiceRef &service, QObject *parent = nullptr);
    ~ContactSelectionHandler() override;

    CoreServiceRef service() const { return m_service; }

    // The distinct selected contacts, without the user's own contact.
    Q_INVOKABLE QList<QObject *> selectedContacts() const;
    // The contact keys of selectedContacts, in decimal, joined with ",".
    Q_INVOKABLE QString selectionAsString() const override;

protected:
    int objectRole() const override { return ContactRole; }
    bool isSelectableRow(const QModelIndex &index) const override;

private:
    CoreServiceRef m_service;
};
