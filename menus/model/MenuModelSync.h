#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class MenuBarItem;
class MenuModel;
class QAction;
class QMenu;

// Mirrors a menu model into a native popup menu: one native action per item,
// one native submenu per item with a child model, kept in step with the
// model's rows and with each item's text and state. Choosing a native entry
// triggers its item. A child of the model; it deletes itself when the menu
// goes first.
class MenuModelSync : public QObject
{
    Q_OBJECT

public:
    // windowContextMask: an item's shortcut goes onto its native action only
    // when the item's window context shares a bit with it (-1: always).
    MenuModelSync(MenuModel *model, QMenu *menu, int windowContextMask);
    // Mirrors the item's child model (made when the item has none yet).
    MenuModelSync(MenuBarItem *item, QMenu *menu, int windowContextMask);
    ~MenuModelSync() override;

    // The native action that stands for an item, or null.
    QAction *actionFor(const MenuBarItem *item) const;

private slots:
    void onTargetDestroyed();
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onModelAboutToBeReset();

private:
    void registerModel(MenuModel *model, QMenu *menu);
    void addRows(MenuModel *model, QMenu *menu, int first, int last);
    void createSubmenu(MenuModel *model, QAction *action);
    void bindItem(MenuBarItem *item, QAction *action);
    void forgetItem(MenuBarItem *item);
    void forgetModel(MenuModel *model, bool deleteMenu);

    const int m_windowContextMask;
    QPointer<QMenu> m_target;
    QHash<const MenuBarItem *, QAction *> m_itemActions;
    QHash<MenuModel *, QPointer<QMenu>> m_modelMenus;
};
