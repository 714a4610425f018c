#pragma once

// The static menu definition of one kind of window: which submenus its menu
// bar has and, in each, which commands, application actions and separators,
// in order. A menu-bar handler keeps a copy and builds its item tree from it.
//
// Ids: submenus use MenuBarMenuId, the window's own commands MenuBarActionId,
// and application actions the action registry's ids (10000 and up).
// Definitions exist for the login window (MenuBarWindowType::ELoginWindow);
// any other window type gets an empty definition, which is logged.

#include <QList>
#include <QString>

class MenuDefinitions
{
public:
    // The set of definitions every window uses unless told otherwise.
    static constexpr int DefaultMenuSet = 56;

    enum class NodeKind { Submenu, Command, RegistryAction, Separator };

    struct Node
    {
        NodeKind kind = NodeKind::Separator;
        // MenuBarMenuId, MenuBarActionId or a registry action id; 0 for a separator.
        int id = 0;
        QList<Node> children;
    };

    // No definitions (no window type, no nodes).
    MenuDefinitions() = default;
    MenuDefinitions(int windowType, int menuSet);

    int windowType() const { return m_windowType; }
    int menuSet() const { return m_menuSet; }
    // The top-level submenus, in menu-bar order.
    const QList<Node> &nodes() const { return m_nodes; }
    bool isEmpty() const { return m_nodes.isEmpty(); }

    // The translated menu text of a submenu or a window command (with its
    // mnemonic marker); empty for an id without a text of its own
    // (registry actions bring theirs).
    static QString textFor(int id);

private:
    void defineLoginWindow();
    void defineLiveMeetingLoginWindow();

    int m_windowType = -1;
    int m_menuSet = DefaultMenuSet;
    QList<Node> m_nodes;
};
