/*
 * Makes the providers that fill an included set of menu entries and gives each its first content.
 * The headered set is built at once for a session context and otherwise attaches to the selection
 * of the context-menu handler. The included sets are built straight away, or attached to the
 * source the caller passes.
 */
#include "menus/handler/SetProviderFactory.h"

#include "commscore/selection/CoreSelectionTracker.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/providers/HeaderedSetProvider.h"
#include "menus/providers/IncludedSetProvider.h"
#include "platform/Log.h"

HeaderedSetProvider *createHeaderedSetProvider(MenuBarHandler *handler, const MenuDefinitions &set, QObject *parent)
{
    auto *provider = new HeaderedSetProvider(handler, set, parent);
    ContextMenuHandler *menus = handler ? handler->contextMenuHandler() : nullptr;
    // A session context wins over a selection: with both present the provider is rebuilt once here
    // and not attached to the selection. With neither, it is still returned, and only the log
    // tells.
    if (handler && handler->sessionContext())
        provider->rebuildItems(false);
    else if (menus && menus->selectionSource())
        provider->attachSource(menus->selectionSource());
    else
        LOG(4) << "A contact action set has no selection to follow";
    return provider;
}

IncludedSetProvider *createIncludedSetProvider(MenuBarHandler *handler, const MenuDefinitions &set, QObject *parent)
{
    auto *provider = new IncludedSetProvider(handler, set, parent);
    if (!handler || !handler->sessionContext())
        LOG(4) << "An included menu set has no session whose actions it shows";
    // Runs with or without a session; only the log line differs.
    provider->rebuildItems(false);
    return provider;
}

IncludedSetProvider *createIncludedSetProviderFor(MenuBarHandler *handler, const MenuDefinitions &set,
                                                  CoreAccount *coreSession, QObject *ownerObject,
                                                  QObject *actionsSource, QObject *parent)
{
    auto *provider = new IncludedSetProvider(handler, set, coreSession, ownerObject, parent);
    provider->attachSource(actionsSource);
    // Without a source yet, the entries still learn that they have no
    // action: hidden until attachSource brings one.
    if (!actionsSource)
        provider->rebuildItems(false);
    return provider;
}
