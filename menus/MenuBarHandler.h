#pragma once

// The menu bar of one window: turns the window's menu definitions into a
// tree of MenuBarItem entries held in MenuModel lists, keeps a table from
// node id to entry and answers the page's lookups. Every window with a menu
// bar publishes its handler to its page as menuBarHandler; the page reads
// menuModel and windowContext and looks entries up by their ids
// (getMenuItem(MenuBarActionId.EEditServerAddress)).
//
// Building the tree and wiring the commands come with the menu definitions;
// until the handler is built it has no root model and no entries, and
// every lookup answers null.

#include <QHash>
#include <QObject>
#include <QPointer>

class MenuBarItem;
class MenuModel;

class MenuBarHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MenuModel *menuModel READ menuModel CONSTANT)
    Q_PROPERTY(int windowContext READ windowContext CONSTANT)

public:
    // windowType is the MenuBarWindowType of the window that owns the
    // handler (its parent).
    MenuBarHandler(int windowType, QObject *parent);
    ~MenuBarHandler() override;

    // The root model of the menu bar; null until the tree is built.
    MenuModel *menuModel() const { return m_rootModel; }
    int windowContext() const { return m_windowType; }

    // The entry registered under a node id (a menu-bar command, a submenu,
    // a registry action, a core action or a special entry), or null when
    // none is registered or the entry is gone.
    Q_INVOKABLE QObject *getMenuItem(int id) const;
    // The vote source through which voter takes part in the enabled and
    // visible state of the entry of id; null when there is no such entry.
    Q_INVOKABLE QObject *getVoterObject(int id, QObject *voter);

signals:
    void commandEnabledVote(bool enabled);
    void commandVisibleVote(bool visible);
    void tabSourceChanged(QObject *tabSource);

private:
    const int m_windowType;
    QPointer<MenuModel> m_rootModel;
    QHash<int, QPointer<MenuBarItem>> m_items;
};
