#pragma once

#include "menus/model/MenuBarItem.h"

#include <QAbstractListModel>
#include <QList>

class QTimer;
class QWidget;
class StateVoteSource;

// The list model behind the client's menus: one MenuBarItem per row. QML
// menus read it through `count`, getItemAt(row) or the role "menuItem";
// native menus mirror it through MenuModelSync. The model relays the
// triggering of any item below it (submenus included) as itemTriggered.
//
// Items the model makes (createItem) are its children and are deleted when
// their row goes; items with another parent are never deleted by the model.
// An item that is destroyed drops its rows by itself.
//
// The model votes on the item that owns it (voteSource): enabled while an
// ordinary entry is enabled and visible, visible while one is visible. It
// also keeps separators tidy: a few milliseconds after the rows or an
// entry's visibility change, separators at the top or bottom of what shows,
// and every separator right after another, vote themselves hidden.
class MenuModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { MenuItemRole = Qt::UserRole + 1 };

    // What the items of a model add up to (see summarize).
    struct Summary
    {
        bool noOrdinaryItem = true;
        bool anyEnabledVisible = false;
        bool anyVisible = false;
        bool hasSeparatorOrSpecial = false;
    };

    // windowContext: the window-type bits handed to every item the model
    // creates; -1 for models built from native actions.
    MenuModel(QObject *parent, int windowContext);
    ~MenuModel() override;

    // A new model with one item per action of the widget, each following its
    // action (submenus become child models). Null, logged, for a null widget.
    static MenuModel *fromActions(QWidget *widget, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_items.size(); }
    int windowContext() const { return m_windowContext; }

    // The item of a row, or null for a row outside the model.
    MenuBarItem *itemAt(int row) const;
    Q_INVOKABLE QObject *getItemAt(int row) const;
    int indexOf(const MenuBarItem *item) const;
    // The first row at or after `from` whose item is of `kind`, or -1; kind
    // 0 never matches. The id is not compared (every separator has the same).
    int indexOfKind(int kind, int id, int from) const;
    // The model's votes on the item that owns it.
    StateVoteSource *voteSource() const { return m_voteSource; }
    const QList<MenuBarItem *> &itemList() const { return m_items; }

    // A new item with the model as parent; not inserted.
    MenuBarItem *createItem(const QString &text);
    // Inserts the item at `index` (an index outside 0..count appends); null,
    // logged, for a null item.
    MenuBarItem *insertItem(MenuBarItem *item, int index);
    MenuBarItem *insertSeparator(int index);
    // A new special (header) entry with the text, inserted at index.
    MenuBarItem *insertSpecialItem(const QString &text, int index);
    // A new empty entry marked as a submenu, inserted at index; with no
    // text and no entries of its own it divides the menu like a separator.
    MenuBarItem *insertSubmenu(int index);
    // Removes a row; an item the model owns and that has no other row is
    // deleted later. A row outside the model is logged and ignored.
    void removeAt(int row);
    void removeItem(MenuBarItem *item);
    // Moves a row; rows outside the model are logged and nothing moves.
    void moveRow(int from, int to);
    void moveItem(MenuBarItem *item, int to);
    void clear();

    // Quick mode stops at the first ordinary item (neither a separator nor a
    // special entry).
    Summary summarize(bool quick) const;
    // Whether the menu has nothing to show: no ordinary item. With `strict`
    // a separator or special entry alone also counts as something.
    Q_INVOKABLE bool summaryTest(bool strict) const;

signals:
    void countChanged(int count);
    void itemTriggered(MenuBarItem *item);
    // An entry shows, hides or moves: what an open menu shows changes
    // though the count stays.
    void shownItemsChanged();

private slots:
    void onItemDestroyed();
    void onItemMenuModelChanged();
    void onItemTriggered(bool checked);
    void relayItemTriggered(MenuBarItem *item);
    void updateVotes(bool ignored = false);
    void onItemVisibleChanged(bool visible);
    // Shows each separator only between two runs of shown entries.
    void updateSeparators();

private:
    void connectItem(MenuBarItem *item);
    void connectChildModel(MenuModel *child);
    void removeRowAt(int row, bool disconnectAndDelete);
    void releaseItem(MenuBarItem *item);

    QList<MenuBarItem *> m_items;
    const int m_windowContext;
    StateVoteSource *m_voteSource = nullptr;
    QTimer *m_separatorTimer = nullptr;
};
