// The own room's commands.

#include "menus/handler/MenuBarHandler.h"

bool MenuBarHandler::wireRoomCommand(MenuBarItem *item, int id)
{
    Q_UNUSED(item)
    Q_UNUSED(id)
    return false;
}
