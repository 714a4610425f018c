#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class MenuBarItem;
class MenuModel;
class QAction;
class QMenu;

// Mirrors a menu model into a native popup menu or menu bar: one native
// action per item, one native submenu per item with a child model, kept in
// step with the model's rows (inserts, removals, moves, resets), with each
// item's text and state and with a change of an item's submenu. Choosing a
// native entry triggers its item. A child of the model; it deletes itself
// when the target goes first.
//
// A menu bar target gets one native menu per top-level item; later row
// changes of the root model are not mirrored there (a window's top-level
// menus are fixed), those of its submenus are.
class MenuModelSync : public QObject
{
    Q_OBJECT

public:
    // target: a QMenu or a QMenuBar; anything else is logged and nothing is
    // mirrored. windowContextMask: an item's shortcut goes onto its native
    // action only when the item's window context shares a bit with it (-1:
    // always).
    MenuModelSync(MenuModel *model, QObject *target, int windowContextMask);
    // Mirrors the item's child model (made when the item has none yet) into
    // the menu, whose own entry then follows the item.
    MenuModelSync(MenuBarItem *item, QMenu *menu, int windowContextMask);
    ~MenuModelSync() override;

    // The native action that stands for an item, or null.
    QAction *actionFor(const MenuBarItem *item) const;
    // The native menu that mirrors a model, or null.
    QMenu *menuFor(MenuModel *model) const;

private slots:
    void onTargetDestroyed();
    void onItemMenuModelChanging(MenuModel *oldModel, MenuModel *newModel);
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onRowsMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destination, int row);
    void onModelAboutToBeReset();

private:
    void registerModel(MenuModel *model, QMenu *menu);
    void addRows(MenuModel *model, QObject *target, int first, int last);
    void createSubmenu(MenuModel *model, QAction *action);
    void bindItem(MenuBarItem *item, QAction *action);
    void forgetItem(MenuBarItem *item);
    void forgetModel(MenuModel *model, bool deleteMenu);
    // Gives the native action the menu role and standard key of its item:
    // About, Settings, Exit and the like find their platform's place and
    // key; lists and included sets never reach a native action.
    static void applyActionRole(const MenuBarItem *item, QAction *action);

    const int m_windowContextMask;
    QPointer<QObject> m_target;
    bool m_menuBarTarget = false;
    QHash<const MenuBarItem *, QPointer<QAction>> m_itemActions;
    QHash<MenuModel *, QPointer<QMenu>> m_modelMenus;
};
