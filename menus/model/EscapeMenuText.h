#pragma once

#include <QString>

// An outside text (a contact's or a group's name, a number) made fit to
// stand in a menu entry's text: menus read "&" as the mark of the next
// letter's key, so each one is doubled and shows as itself ("R&D" stays
// "R&D", not "RD" with D underlined).
QString escapeMenuText(const QString &text);
