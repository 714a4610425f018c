#pragma once

// Mirrors the rows of a core contact list model into entries of a menu
// list: one entry per row, in the model's order, its text following the
// contact's name. Rows that come, go, move or change with a reset follow at
// once; the first fill runs on the next event-loop turn, once the subclass
// is built. Subclasses make and place each entry and decide what shows.
// A child of the list's model.

#include "menus/providers/ModelListEntry.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

class Contact;
class MenuBarHandler;
class MenuBarItem;
class MenuModel;
class QAbstractItemModel;

class ModelListProviderBase : public QObject
{
    Q_OBJECT

public:
    ModelListProviderBase(MenuBarHandler *handler, QAbstractItemModel *model, MenuModel *menuModel,
                          QObject *parent);
    ~ModelListProviderBase() override;

    // The entry of the first row showing contact, or null.
    MenuBarItem *itemForContact(const QObject *contact) const;
    // The entries in row order (rows without one left out).
    QList<MenuBarItem *> items() const;
    // The row's contact, or null when the row holds none.
    static Contact *contactAt(const QAbstractItemModel *model, int row);

public slots:
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    virtual void rebuild();

protected:
    // Makes the entry of a row and inserts it into the menu; null leaves
    // the row without one.
    virtual MenuBarItem *createItem(Contact *contact, int row) = 0;
    virtual void refreshVisibility() = 0;
    // Where the entry of a new row at position row goes in the menu: before
    // the next row's entry, else after the previous row's, else -1 (the
    // subclass decides).
    int neighbourMenuRow(int row) const;

    MenuBarHandler *handler() const { return m_handler; }
    MenuModel *menuModel() const { return m_menuModel; }
    QAbstractItemModel *model() const { return m_model; }
    const QList<ModelListEntry> &entries() const { return m_entries; }

private:
    void followName(MenuBarItem *item, Contact *contact);

    QPointer<MenuBarHandler> m_handler;
    QPointer<QAbstractItemModel> m_model;
    QPointer<MenuModel> m_menuModel;
    QList<ModelListEntry> m_entries;
};
