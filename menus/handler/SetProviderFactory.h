#pragma once

// Where the menu-bar handler gets the providers that bring an included set
// of entries to life. Each returns the provider, a child of `parent`; the
// handler keeps no pointer to it.

class CoreAccount;
class HeaderedSetProvider;
class IncludedSetProvider;
class MenuBarHandler;
class MenuDefinitions;
class QObject;

// Sets 49 and 50: the entries of the selection under a header naming it.
HeaderedSetProvider *createHeaderedSetProvider(MenuBarHandler *handler, const MenuDefinitions &set, QObject *parent);
// Set 51: the entries of the window's own selection.
IncludedSetProvider *createIncludedSetProvider(MenuBarHandler *handler, const MenuDefinitions &set, QObject *parent);
// Sets 54 and 55 and the participants' entries: the entries of whatever
// actionsSource is (a contact, a selection, a session's actions; null: none
// until IncludedSetProvider::attachSource), with a binding made through
// ownerObject, in the account coreSession.
IncludedSetProvider *createIncludedSetProviderFor(MenuBarHandler *handler, const MenuDefinitions &set,
                                                  CoreAccount *coreSession, QObject *ownerObject,
                                                  QObject *actionsSource, QObject *parent);
