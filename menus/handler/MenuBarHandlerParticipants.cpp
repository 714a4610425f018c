// The participant commands of a session window and of its participant rows.

#include "menus/handler/MenuBarHandler.h"

bool MenuBarHandler::wireParticipantCommand(MenuBarItem *item, int id)
{
    Q_UNUSED(item)
    Q_UNUSED(id)
    return false;
}
