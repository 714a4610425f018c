// The contact card's commands of a session window.

#include "menus/handler/MenuBarHandler.h"

bool MenuBarHandler::wireContactCardCommand(MenuBarItem *item, int id)
{
    Q_UNUSED(item)
    Q_UNUSED(id)
    return false;
}
