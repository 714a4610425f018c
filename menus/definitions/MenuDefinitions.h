#pragma once

// The static menu definition of one kind of window: which submenus its menu
// bar has and, in each, which commands, application actions, core actions,
// lists and separators, in order. A menu-bar handler keeps a copy and builds
// its item tree from it; the main window filters its copy by the client
// configuration first (MenuDefinitionFilter).
//
// Ids: submenus use MenuBarMenuId, the window's own commands MenuBarActionId,
// application actions the action registry's ids (10000 and up), core
// actions the core's action numbers, text items MenuBarTextId, dynamic lists
// 196 to 206, special entries 208 to 211 and included sets the set ids below.
// Definitions exist for the main window (set 44), the communications window
// (set 45, and set 46 while the core runs in global mode), the login window
// and the live-meeting login window, and for the item sets 49 to 55; any
// other window type or set gets an empty definition, which is logged.

#include "menus/model/MenuDefinitionNode.h"

#include <QList>
#include <QObject>
#include <QString>

class MenuDefinitions
{
    Q_GADGET

public:
    // As a constructor argument: the window type's own menu bar.
    static constexpr int DefaultMenuSet = 56;
    // The menu bars of the window types and the item sets the bars include.
    enum MenuSetId {
        MainWindowBar = 44,
        CommunicationsWindowBar = 45,
        GlobalCommunicationsWindowBar = 46,
        LoginWindowBar = 47,
        LiveMeetingLoginWindowBar = 48,
        ContactActionsSet = 49,
        ContactActionsShortSet = 50,
        ContactEditSet = 51,
        CallOptionsSet = 52,
        CallActionsSet = 53,
        SessionCallActionsSet = 54,
        SessionContactActionsSet = 55,
        NoSet = MenuDefinitionNode::NoSet
    };
    Q_ENUM(MenuSetId)

    // No definitions (no window type, no nodes).
    MenuDefinitions() = default;
    // menuSet DefaultMenuSet gives the window type's own menu bar.
    MenuDefinitions(int windowType, int menuSet);

    int windowType() const { return m_windowType; }
    // The set asked for at construction (DefaultMenuSet for the default).
    int menuSet() const { return m_menuSet; }
    // The menu bar's set of a window type, or NoSet for a type without one.
    static int defaultSetFor(int windowType);
    // The top-level nodes, in menu-bar order (submenus for a menu bar, the
    // entries for an item set).
    const QList<MenuDefinitionNode> &nodes() const { return m_nodes; }
    // For the configuration filter, which removes nodes in place.
    QList<MenuDefinitionNode> &nodes() { return m_nodes; }
    bool isEmpty() const { return m_nodes.isEmpty(); }

    // Definitions holding one node: the submenu menuId as the window type's
    // menu bar has it (empty for a submenu without a definition).
    static MenuDefinitions MenuDefinitionsForSubmenu(int windowType, int menuId);

    // How many nodes of the kind and id the tree holds.
    int countNodes(MenuDefinitionNode::Kind kind, int id) const;
    // Appends the entries of the tree to `out`, flattened in menu order, and
    // returns it: commands, actions and text entries; a submenu gives its
    // entries in its place, an empty one (filled at run time) itself when
    // forItems is set; special entries only without forItems; separators,
    // lists and included sets are dropped.
    QList<MenuDefinitionNode> &collectItemNodes(QList<MenuDefinitionNode> &out, bool forItems) const;

    // The translated menu text of a submenu or a window command (with its
    // mnemonic marker); empty for an id without a text of its own
    // (registry actions bring theirs).
    static QString textFor(int id);

private:
    void defineSet(int set);
    MenuDefinitionNode buildSubmenu(int menuId, int buildContext) const;

    int m_windowType = -1;
    int m_menuSet = DefaultMenuSet;
    QList<MenuDefinitionNode> m_nodes;
};
