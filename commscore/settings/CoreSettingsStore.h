#pragma once

// The core library's store of the user's local settings, by integer id within
// a scope. Each scope holds its own key family: the same id means different
// things in different scopes, so each scope is its own file.
//
//   CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
//   const StoredSettingKey key = scope.makeKey(26);
//   const bool on = scope.read(key, false).toBool();
//   scope.write(key, true);
//
// Files live in CommsCore::dataDirectory() + "/settings" (folder of owner-only
// access):
//   GlobalScope  (1, local/global keys 0..97)  "global.json"
//   MachineScope (2, machine keys 0..97)        "machine.json"
//   ProxyScope   (3, proxy keys 0..97)          "proxy.json"
//   ContextScope (0, account keys 0..85)        "context-<hash>.json", one
//                                               file per context object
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
    enum Scope { ContextScope = 0, GlobalScope = 1, MachineScope = 2, ProxyScope = 3 };

    // Opens a scope. The context matters only for ContextScope.
    static CoreSettingsScope open(Scope scope, const QObject *context = nullptr);

    // The highest key id of the scope's family.
    static int maximumKeyId(Scope scope);

    // The folder of the settings files and the file of a scope (absolute);
    // empty without a data folder, and the scope then stays closed: reads
    // give the default, writes fail.
    static QString settingsDirectory();
    static QString filePath(Scope scope, const QObject *context = nullptr);

    // The identity text a context object maps to (see above).
    static QString contextIdentity(const QObject *context);
};

#include "commscore/settings/CoreSettingsBatch.h"
#include "commscore/settings/CoreSettingsScope.h"
