#pragma once

// The core library's store of the user's local settings, by integer id within
// a scope. Each scope holds its own key family: the same id means different
// things in different scopes, so each scope is its own file.
//
//   CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
//   const GlobalSettingKey key(26);
//   const bool on = scope.read(key, false).toBool();
//   scope.write(key, true);
//
// The key sets (UserSettingKey, GlobalSettingKey, MachineSettingKey) name
// the settings of their scopes; CoreSettingsScope::makeKey makes a key of
// the open scope's set. Files live in CommsCore::dataDirectory() +
// "/settings" (folder of owner-only access):
//   ContextScope (0, UserSettingKey 0..85)     "context-<hash>.json", one
//                                              file per context object
//   GlobalScope  (1, GlobalSettingKey 0..97)   "global.json"
//   ProxyScope   (2, proxy keys 0..97)         "proxy-settings.json"
//   MachineScope (3, MachineSettingKey 4..6)   "machine-settings.json"
// Scopes 2 and 3 kept their values in "machine.json" and "proxy.json"
// before, each in the other's name; the first load of such a scope whose
// file is missing takes its earlier file over (see formerFilePath).
//
// Context files: the context object is reduced to an identity text and the
// file is named after the SHA-256 of that text (lower-case hex), so no user
// name or object name ever becomes part of a path:
//   - a CoreAccount, or an AccountContext of one: "account:" + the user name
//     in lower case (an account's settings follow its user name across
//     sign-ins and restarts);
//   - null: "local";
//   - any other object: "object:" + class name + ":" + objectName().
//
// Values are bool, int or text and keep their type across a restart. Writes
// go through to the file at once and atomically, and only when the value
// changes; the writes of one operation that sets several values are made
// inside a CoreSettingsBatch, which writes each file once. The values read into memory
// are kept until CoreControl::discardSettingsCache or the end of the core
// process state (CoreProcessGuard). Thread-safe.

class QObject;
class QString;
class CoreSettingsScope;

class CoreSettingsStore
{
public:
    enum Scope { ContextScope = 0, GlobalScope = 1, ProxyScope = 2, MachineScope = 3 };

    // Opens a scope. The context matters only for ContextScope.
    static CoreSettingsScope open(Scope scope, const QObject *context = nullptr);

    // The ids of the scope's key set: firstKeyId to lastKeyId.
    static int firstKeyId(Scope scope);
    static int lastKeyId(Scope scope);

    // The folder of the settings files and the file of a scope (absolute);
    // empty without a data folder, and the scope then stays closed: reads
    // give the default, writes fail.
    static QString settingsDirectory();
    static QString filePath(Scope scope, const QObject *context = nullptr);
    // The file that held the values of the scope whose file is at path
    // before the scopes got their present file names; empty when the
    // scope's file kept its name.
    static QString formerFilePath(const QString &path);

    // The identity text a context object maps to (see above).
    static QString contextIdentity(const QObject *context);
};

#include "commscore/settings/CoreSettingsBatch.h"
#include "commscore/settings/CoreSettingsScope.h"
