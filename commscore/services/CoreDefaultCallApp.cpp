/*
 * Reads and writes one boolean global setting and keeps no copy of it: isDefault() opens the store
 * on each call, and both slots write through store().
 */
#include "commscore/services/CoreDefaultCallApp.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

CoreDefaultCallApp::CoreDefaultCallApp(CoreAccount *account)
    : QObject(account)
{
}

CoreDefaultCallApp::~CoreDefaultCallApp() = default;

bool CoreDefaultCallApp::isDefault() const
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The fallback is false, so a setting without a value means that the client is not the
    // default.
    return scope.read(scope.makeKey(StateSetting), false).toBool();
}

void CoreDefaultCallApp::makeDefault()
{
    store(true);
}

void CoreDefaultCallApp::clearDefault()
{
    store(false);
}

void CoreDefaultCallApp::store(bool isDefault)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // A failed write is only logged; a caller that must know the outcome reads isDefault()
    // afterwards.
    if (!scope.write(scope.makeKey(StateSetting), isDefault))
        LOG_CAT(4, "core") << "The default application for calls could not be recorded";
    else
        LOG_CAT(2, "core") << (isDefault ? "The client is" : "The client is no longer")
                           << "the default application for calls";
}
