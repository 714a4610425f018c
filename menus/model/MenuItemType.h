#pragma once

// What a menu entry is for the page that draws it: a plain entry, a special
// entry, a separator or a submenu (ItemType.ESeparator, ItemType.EMenu).

#include <QObject>

namespace MenuItemType {
Q_NAMESPACE

enum ItemType { EPlain = 0, ESpecial = 1, ESeparator = 2, EMenu = 3 };
Q_ENUM_NS(ItemType)

} // namespace MenuItemType
