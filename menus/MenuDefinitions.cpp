/*
 * Builds the menu tree of a window as plain data: the constructor picks a definition by window
 * type and fills m_nodes with submenus, whose children are commands, registry actions and
 * separators in display order. The small helpers only shape nodes, so that a definition reads like
 * the menu it describes. Nodes carry ids but no text; textFor translates an id on request and
 * needs no instance.
 */
#include "MenuDefinitions.h"

#include "ActionRegistry.h"
#include "Log.h"
#include "MenuBarActionId.h"
#include "MenuBarMenuId.h"
#include "MenuBarWindowType.h"

#include <QCoreApplication>

namespace {

using Node = MenuDefinitions::Node;
using Kind = MenuDefinitions::NodeKind;

// The list is taken by value and moved into the node, which saves a second copy of the children.
Node submenu(int id, QList<Node> children)
{
    return Node{Kind::Submenu, id, std::move(children)};
}

Node command(int id)
{
    return Node{Kind::Command, id, {}};
}

Node registryAction(int id)
{
    return Node{Kind::RegistryAction, id, {}};
}

Node separator()
{
    return Node{Kind::Separator, 0, {}};
}

} // namespace

MenuDefinitions::MenuDefinitions(int windowType, int menuSet)
    : m_windowType(windowType)
    , m_menuSet(menuSet)
{
    // The set number selects nothing here: the nodes depend on the window type alone, and
    // menuSet() still returns the number passed in, known or not.
    if (menuSet != DefaultMenuSet)
        LOG(3) << "Menu set" << menuSet << "is not known; the default set is used";
    switch (windowType) {
    case MenuBarWindowType::ELoginWindow:
        defineLoginWindow();
        break;
    case MenuBarWindowType::ELiveMeetingLoginWindow:
        defineLiveMeetingLoginWindow();
        break;
    // m_nodes stays empty, which a caller can tell by isEmpty().
    default:
        LOG(3) << "No menu definitions for window type" << windowType;
        break;
    }
}

void MenuDefinitions::defineLoginWindow()
{
    m_nodes = {
        submenu(MenuBarMenuId::EApplication,
                {command(MenuBarActionId::ESignIn), command(MenuBarActionId::ECancelSignIn), separator(),
                 registryAction(ActionRegistry::ActionSettings), separator(),
                 registryAction(ActionRegistry::ActionExit)}),
        submenu(MenuBarMenuId::EEdit,
                {command(MenuBarActionId::ECut), command(MenuBarActionId::ECopy),
                 command(MenuBarActionId::EPaste), separator(), command(MenuBarActionId::ESelectAll)}),
        submenu(MenuBarMenuId::EHelp,
                {registryAction(ActionRegistry::ActionHelp), registryAction(ActionRegistry::ActionAbout)}),
    };
}

void MenuDefinitions::defineLiveMeetingLoginWindow()
{
    // A guest signs in to nothing: no sign-in entries, only the settings and
    // the way out.
    m_nodes = {
        submenu(MenuBarMenuId::EApplication,
                {registryAction(ActionRegistry::ActionAbout), separator(),
                 registryAction(ActionRegistry::ActionSettings), separator(),
                 registryAction(ActionRegistry::ActionExit)}),
        submenu(MenuBarMenuId::EEdit,
                {command(MenuBarActionId::ECut), command(MenuBarActionId::ECopy),
                 command(MenuBarActionId::EPaste), separator(), command(MenuBarActionId::ESelectAll)}),
        submenu(MenuBarMenuId::EHelp, {registryAction(ActionRegistry::ActionHelp)}),
    };
}

// Menu ids and command ids share this switch, so their values must differ; two equal case labels
// would not compile.
QString MenuDefinitions::textFor(int id)
{
    switch (id) {
    case MenuBarMenuId::EApplication: {
        // The ampersand marks the letter after it as the mnemonic: an application named Notes
        // gives "&Notes". The name is read at each call, so it has to be set before the text is
        // asked for.
        const QString name = QCoreApplication::applicationName();
        return name.isEmpty() ? QCoreApplication::translate("MenuDefinitions", "&File") : QLatin1Char('&') + name;
    }
    case MenuBarMenuId::EEdit:
        return QCoreApplication::translate("MenuDefinitions", "&Edit");
    case MenuBarMenuId::EHelp:
        return QCoreApplication::translate("MenuDefinitions", "&Help");
    case MenuBarActionId::ESignIn:
        return QCoreApplication::translate("MenuDefinitions", "&Sign In");
    case MenuBarActionId::ECancelSignIn:
        return QCoreApplication::translate("MenuDefinitions", "&Cancel Sign-In");
    case MenuBarActionId::ECut:
        return QCoreApplication::translate("MenuDefinitions", "Cu&t");
    case MenuBarActionId::ECopy:
        return QCoreApplication::translate("MenuDefinitions", "&Copy");
    case MenuBarActionId::EPaste:
        return QCoreApplication::translate("MenuDefinitions", "&Paste");
    case MenuBarActionId::ESelectAll:
        return QCoreApplication::translate("MenuDefinitions", "Select &All");
    default:
        return QString();
    }
}
