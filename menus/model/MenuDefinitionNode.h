#pragma once

// One node of a window's static menu definition: a submenu with its
// children, a command, an application or core action, a list or set that is
// filled at run time, a special entry or a separator. The menu definitions
// (MenuDefinitions) are trees of these; a menu-bar item is built from one
// (MenuBarItem::create).

#include <QList>
#include <QObject>

class MenuDefinitionNode
{
    Q_GADGET

public:
    // What a node stands for; the numbers are the item kinds of menu items
    // (MenuBarItem::kind).
    enum class Kind {
        None = 56,
        CoreAction = 57,
        RegistryAction = 58,
        Command = 59,
        TextItem = 60,
        DynamicList = 61,
        Submenu = 62,
        IncludedSet = 63,
        SpecialItem = 64,
        Separator = 65,
        Unset = 66
    };
    Q_ENUM(Kind)

    // The id of a separator node.
    static constexpr int SeparatorId = -2147483647 - 1;
    // The set of a node that belongs to no particular set.
    static constexpr int NoSet = 56;

    Kind kind = Kind::Separator;
    // MenuBarMenuId, MenuBarActionId, a registry action id, a core action
    // id, a list, set or special id; SeparatorId for a separator.
    int id = SeparatorId;
    QList<MenuDefinitionNode> children;
    // KeyboardShortcuts id; 0 for none.
    int shortcutId = 0;
    // The window types (MenuBarWindowType bits) in which the entry shows;
    // -1 for all.
    int visibilityContext = -1;
    // The set the node belongs to: NoSet except for the nodes of set 54.
    int setId = NoSet;

    bool operator==(const MenuDefinitionNode &other) const;
    bool operator!=(const MenuDefinitionNode &other) const { return !(*this == other); }
};
