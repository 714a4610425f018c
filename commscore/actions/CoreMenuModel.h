#pragma once

// The core's menu of one object (a contact, a group of members): one row per
// core action it offers, in the core's order. Clients read it as an item
// model (the row's CoreMenuRow under RowRole, its action type under
// CoreListRoles::ItemTypeRole, the context's contact under
// CoreListRoles::ContactRole) or through rowAt and rowForCoreId, and build
// native menus from it. The rows change while the client holds the model
// (the control API adds, removes and switches rows); a menu built earlier
// keeps its actions, which run nothing once their row is gone.
//
//   CoreMenuModel *menu = CoreMenuModel::forContact(contact, account, owner);

#include "commscore/model/CoreListRoles.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class CoreAccount;
class CoreGroupEntry;
class CoreMenuRow;
class CoreMenuTarget;
class CoreSelectionTrackerBase;
class TimelineEntry;

class CoreMenuModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { RowRole = 335 };

    // contextObject: the contact, member group or session the menu is for
    // (not owned).
    explicit CoreMenuModel(QObject *contextObject, QObject *parent = nullptr);
    ~CoreMenuModel() override;

    // The menu of a contact of the account: calls from the computer, the
    // desk phone and as video (as the account's configuration offers them,
    // each with the contact's numbers as targets), chat, email, contact
    // details and copying the address. Null for a null contact.
    static CoreMenuModel *forContact(QObject *contact, const CoreAccount *account, QObject *parent);

    // The menu of a contact group of the user: a message to the group's
    // members (a new communication with them, available while the group
    // has members). The list of all contacts offers none. Null for a null
    // group.
    static CoreMenuModel *forGroup(CoreGroupEntry *group, QObject *parent);

    // The menu of the objects a selection holds: the contact menu of one
    // selected contact, or of the contact of one selected history entry
    // (for an entry whose party is no contact: calls to its address and
    // copying the address); no rows for several objects or none. Null
    // without a selection.
    static CoreMenuModel *forSelection(CoreSelectionTrackerBase *selection, const CoreAccount *account,
                                       QObject *parent);

    QObject *contextObject() const { return m_contextObject; }
    // The selection the menu was made for, or null.
    CoreSelectionTrackerBase *selectionSource() const;
    CoreMenuRow *rowAt(int row) const;
    // The row of a core action, or null when the menu does not offer it.
    CoreMenuRow *rowForCoreId(int actionType) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Control API. The model owns the rows it is given.
    void insertRow(CoreMenuRow *row, int position);
    void appendRow(CoreMenuRow *row) { insertRow(row, m_rows.size()); }
    // Removes and deletes a row (later, so that a row that is running
    // finishes first).
    void removeRowAt(int position);

private:
    static CoreMenuModel *forPartyOf(TimelineEntry *entry, const CoreAccount *account, QObject *parent);
    // The call rows the account's configuration offers, on the object.
    void appendCallRows(QObject *object, const CoreAccount *account, const QList<CoreMenuTarget> &numbers,
                        bool available);

    QPointer<QObject> m_contextObject;
    QPointer<QObject> m_selection;
    QList<CoreMenuRow *> m_rows;
};
