#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class MenuBarItem;
class MenuModel;
class QmlWindow;
class QWindow;

// Makes the shortcuts that a window's menus show work from that window: a
// key press that matches the key sequence of a visible, enabled entry of one
// of the menus (submenus included) runs that entry, as choosing it would.
//
// Keys the window answers itself (its shortcut table) and the standard edit
// keys, which the focused text field answers, are left to them, so that no
// key runs twice.
class MenuShortcutDispatcher : public QObject
{
    Q_OBJECT

public:
    // Becomes a child of the window and filters its key presses.
    explicit MenuShortcutDispatcher(QmlWindow *window);

    // Adds a menu whose entries' shortcuts work from the window; a model
    // that goes away is dropped.
    void addMenu(MenuModel *model);

    // The entry that `sequence` runs, or null.
    MenuBarItem *entryFor(const QKeySequence &sequence) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A plain window pointer: the filter still sees events while the
    // window's own destructor runs.
    QPointer<QWindow> m_window;
    QList<QPointer<MenuModel>> m_menus;
};
