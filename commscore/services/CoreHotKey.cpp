/*
 * Copies the hot key's state and key text from the account's settings into members. Nothing here
 * watches those settings, so update() has to be called after they change.
 */
#include "commscore/services/CoreHotKey.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

namespace {

constexpr int hotKeyOnSetting = 63;
constexpr int hotKeySetting = 64;

} // namespace

CoreHotKey::CoreHotKey(CoreAccount *account)
    : QObject(account)
    , m_account(account)
{
}

CoreHotKey::~CoreHotKey() = default;

void CoreHotKey::update()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account->userSettings());
    m_registered = scope.read(scope.makeKey(hotKeyOnSetting), false).toBool();
    m_keySequence = scope.read(scope.makeKey(hotKeySetting), QString()).toString();
    ++m_updates;
    LOG_CAT(2, "core") << "Hot key" << (m_registered ? "registered:" : "not registered;") << m_keySequence;
    // Emitted after every update, also when both values are as before; the members are already set
    // when receivers read them.
    emit changed();
}
