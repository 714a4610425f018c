/*
 * Looks up menu ids in Qt's run-time enumeration data, so texts and tests follow the enum
 * declarations without a table to keep in step. The text functions pass the enumeration and the
 * value to EnumText, while the tests share one key lookup. Nothing is stored between calls.
 */
#include "menus/definitions/MenuIdText.h"

#include "menus/definitions/MenuDefinitions.h"
#include "menus/model/DynamicListId.h"
#include "menus/model/EnumText.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarTextId.h"
#include "menus/model/MenuBarWindowType.h"

#include <QMetaEnum>

namespace {

// valueToKey returns null for a value that no enumerator has, so any int may be passed in, even
// one from another enumeration.
bool hasKey(const QMetaEnum &meta, int value)
{
    return meta.valueToKey(value) != nullptr;
}

} // namespace

QString enumTextWindowType(int value)
{
    return EnumText::describe(QMetaEnum::fromType<MenuBarWindowType::WindowType>(), value);
}

QString enumTextSetId(int value)
{
    return EnumText::describe(QMetaEnum::fromType<MenuDefinitions::MenuSetId>(), value);
}

QString enumTextKind(int value)
{
    return EnumText::describe(QMetaEnum::fromType<MenuDefinitionNode::Kind>(), value);
}

QString enumTextMenuId(int value)
{
    return EnumText::describe(QMetaEnum::fromType<MenuBarMenuId::MenuId>(), value);
}

QString enumTextActionId(int value)
{
    return EnumText::describe(QMetaEnum::fromType<MenuBarActionId::ActionId>(), value);
}

QString enumTextListId(int value)
{
    return EnumText::describe(QMetaEnum::fromType<DynamicListId::ListId>(), value);
}

QString enumTextTextId(int value)
{
    return EnumText::describe(QMetaEnum::fromType<MenuBarTextId::TextId>(), value);
}

// Known are 44 to 55 and also NoSet, which is an enumerator like the others. DefaultMenuSet is a
// separate constant, so it adds no key here.
bool isKnownSetId(int value)
{
    return hasKey(QMetaEnum::fromType<MenuDefinitions::MenuSetId>(), value);
}

bool isKnownKind(int value)
{
    return hasKey(QMetaEnum::fromType<MenuDefinitionNode::Kind>(), value);
}

bool isKnownMenuId(int value)
{
    return hasKey(QMetaEnum::fromType<MenuBarMenuId::MenuId>(), value);
}

bool isKnownActionId(int value)
{
    return hasKey(QMetaEnum::fromType<MenuBarActionId::ActionId>(), value);
}

bool isKnownListId(int value)
{
    return hasKey(QMetaEnum::fromType<DynamicListId::ListId>(), value);
}

bool isKnownTextId(int value)
{
    return hasKey(QMetaEnum::fromType<MenuBarTextId::TextId>(), value);
}
