#pragma once

#include <QString>

class QObject;

// The translated text of one of the core's menu rows, as native menus and
// tooltips word it. actionSource, when it is one of the core's action
// providers, must offer the row: a row it does not offer has no text.
QString nativeMenuItemText(int rowId, QObject *actionSource);
