#pragma once

#include <QString>

class QMenu;
class UiStyle;

// The look of the client's native menus (the tray menu, menus shown as
// native popups): the style's font, its colours and its corner radius
// instead of the desktop's.
class NativeMenuLook
{
public:
    NativeMenuLook() = delete;

    // The style sheet for a menu in `style`'s colours and font; empty
    // without a style.
    static QString styleSheet(const UiStyle *style);
    // Gives `menu` the look of the current style (UiStyle::instance()) and
    // keeps it when the style's colours or font change; a menu given again
    // is only brought up to date. Nothing for null.
    static void apply(QMenu *menu);
};
