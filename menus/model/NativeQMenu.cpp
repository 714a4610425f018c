/*
 * Passes title and parent on to QMenu; the subclass adds only its type.
 */
#include "menus/model/NativeQMenu.h"

NativeQMenu::NativeQMenu(QWidget *parent)
    : QMenu(parent)
{
}

NativeQMenu::NativeQMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

NativeQMenu::~NativeQMenu() = default;
