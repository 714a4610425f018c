#pragma once

// A definition node list as one line, for comparing trees in tests: one
// token per node, "A99" menu-bar action, "R10000" registry action, "C3" core
// action, "T1" text item, "L201" list, "I49" set, "X208" special entry,
// "S87" submenu (its children are not listed), "|" separator and "?7" any
// other kind.

#include "menus/definitions/MenuDefinitions.h"

#include <QStringList>

inline QString menuOutline(const QList<MenuDefinitionNode> &nodes)
{
    using Kind = MenuDefinitionNode::Kind;
    QStringList tokens;
    for (const MenuDefinitionNode &node : nodes) {
        switch (node.kind) {
        case Kind::Command: tokens << QStringLiteral("A%1").arg(node.id); break;
        case Kind::RegistryAction: tokens << QStringLiteral("R%1").arg(node.id); break;
        case Kind::CoreAction: tokens << QStringLiteral("C%1").arg(node.id); break;
        case Kind::TextItem: tokens << QStringLiteral("T%1").arg(node.id); break;
        case Kind::DynamicList: tokens << QStringLiteral("L%1").arg(node.id); break;
        case Kind::IncludedSet: tokens << QStringLiteral("I%1").arg(node.id); break;
        case Kind::SpecialItem: tokens << QStringLiteral("X%1").arg(node.id); break;
        case Kind::Submenu: tokens << QStringLiteral("S%1").arg(node.id); break;
        case Kind::Separator: tokens << QStringLiteral("|"); break;
        default: tokens << QStringLiteral("?%1").arg(node.id); break;
        }
    }
    return tokens.join(QLatin1Char(' '));
}
