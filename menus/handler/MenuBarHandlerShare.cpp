// The share commands of a session window: they act on the session's screen share.

#include "menus/handler/MenuBarHandler.h"

bool MenuBarHandler::wireShareCommand(MenuBarItem *item, int id)
{
    Q_UNUSED(item)
    Q_UNUSED(id)
    return false;
}
