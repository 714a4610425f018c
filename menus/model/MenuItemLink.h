#pragma once

// Keeps rows of a menu model equal to the actions of a native menu: one
// entry per action (following it through an ActionItemLink; a separator for
// a separator action, a submenu mirrored once for an action with a menu),
// rebuilt in place whenever the menu gains or loses an action. A child of
// the target model; the menu may go first, and its entries then stay as
// they were.

#include <QList>
#include <QObject>
#include <QPointer>

class MenuBarItem;
class MenuModel;
class QMenu;
class QWidget;

class MenuItemLink : public QObject
{
    Q_OBJECT

public:
    // The rows start at the end of the target.
    MenuItemLink(MenuModel *target, QMenu *menu);
    // The item's child model (made when it has none) holds the rows.
    MenuItemLink(MenuBarItem *item, QMenu *menu);
    ~MenuItemLink() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleRebuild();
    void rebuild();

    QPointer<MenuModel> m_target;
    // Held as a widget: a menu being destroyed still sends its action
    // events, and is no QMenu any more by then.
    QPointer<QWidget> m_menu;
    QList<QPointer<MenuBarItem>> m_items;
    bool m_rebuildPending = false;
};
