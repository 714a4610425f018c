#include "menus/handler/SetProviderFactory.h"

#include "menus/handler/MenuBarHandler.h"
#include "platform/Log.h"

QObject *createHeaderedSetProvider(MenuBarHandler *handler, const MenuDefinitions &, QObject *)
{
    LOG(2) << "A headered menu set of window type" << (handler ? handler->windowContext() : 0)
           << "waits for the headered set provider";
    return nullptr;
}

QObject *createIncludedSetProvider(MenuBarHandler *handler, const MenuDefinitions &, QObject *)
{
    LOG(2) << "An included menu set of window type" << (handler ? handler->windowContext() : 0)
           << "waits for the included set provider";
    return nullptr;
}

QObject *createIncludedSetProviderFor(MenuBarHandler *handler, const MenuDefinitions &, QObject *, QObject *,
                                      QObject *, QObject *)
{
    LOG(2) << "A session's menu set of window type" << (handler ? handler->windowContext() : 0)
           << "waits for the included set provider";
    return nullptr;
}
