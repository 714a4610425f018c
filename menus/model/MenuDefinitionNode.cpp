/*
 * Compares two menu definition trees field by field, walking the children in their order.
 */
#include "menus/model/MenuDefinitionNode.h"

bool MenuDefinitionNode::operator==(const MenuDefinitionNode &other) const
{
    return kind == other.kind && id == other.id && shortcutId == other.shortcutId
        && visibilityContext == other.visibilityContext && setId == other.setId && children == other.children;
}
