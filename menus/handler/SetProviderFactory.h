#pragma once

// Where the menu-bar handler gets the providers that bring an included set
// of entries to life. Each returns the provider (a child of `parent`), or
// null, logged, while the client has no provider of that kind; the handler
// then keeps the set's entries hidden.

class CoreAccount;
class MenuBarHandler;
class MenuDefinitions;
class QObject;

// Sets 49 and 50: the entries of the selection under a header naming it.
QObject *createHeaderedSetProvider(MenuBarHandler *handler, const MenuDefinitions &set, QObject *parent);
// Set 51: the entries of the window's own selection.
QObject *createIncludedSetProvider(MenuBarHandler *handler, const MenuDefinitions &set, QObject *parent);
// Sets 54 and 55: the entries of one session, whose actions come from
// actionsSource.
QObject *createIncludedSetProviderFor(MenuBarHandler *handler, const MenuDefinitions &set, QObject *session,
                                      QObject *ownerObject, QObject *actionsSource, QObject *parent);
