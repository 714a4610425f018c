#pragma once

// Removes from a window's menu definitions every node whose feature the
// provider's client configuration does not offer. It runs once, right after
// the definitions are built (the main window's, a session window's); whether
// a kept entry is enabled at a given moment is decided later by the entry's
// votes. Separators stay where they are, and a submenu whose entries are all
// removed stays, empty.

#include "menus/definitions/MenuDefinitions.h"

#include <QPointer>

class CoreConfiguration;

class MenuDefinitionFilter
{
public:
    // sessionFlag: the definitions belong to a session whose core session
    // answers its sharing query; it changes the rules of the sharing
    // commands. A null configuration is logged; every value then reads as
    // off.
    MenuDefinitionFilter(CoreConfiguration *configuration, MenuDefinitions *definitions, int sessionFlag);

    // Filters the whole tree, in place.
    void filterAll();
    void filterList(QList<MenuDefinitionNode> &nodes);
    bool accepts(const MenuDefinitionNode &node) const;
    bool isActionEnabledByConfig(int actionId) const;
    bool isSubmenuEnabledByConfig(int menuId) const;

    // The fixed values the provider's configuration uses for the two text
    // settings the rules compare.
    static QString plainDirectoryValue();
    static QString localDirectoryValue();
    static QString shareModeBasic();
    static QString shareModeNone();

private:
    bool cfg(int id) const;
    QString text(int id) const;

    QPointer<CoreConfiguration> m_configuration;
    MenuDefinitions *m_definitions;
    bool m_sessionFlag;
};
