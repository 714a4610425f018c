#pragma once

// One key of the core settings store: an id within the key family of one
// scope. Made by CoreSettingsScope::makeKey; a key of one scope is refused by
// every other scope, so key families never mix. A default-made key, or one
// whose id lies outside its family, is invalid: reading it gives the default,
// writing it fails.

#include "commscore/settings/CoreSettingsStore.h"

class StoredSettingKey
{
public:
    StoredSettingKey() = default;
    StoredSettingKey(CoreSettingsStore::Scope scope, int id);

    // The named key makers of the three families the settings pages name
    // their settings by: user keys (ids 0 to 85, the context scope, opened
    // with the account's user settings), global keys (ids 0 to 97) and
    // machine keys (ids 4 to 6, the settings of the installation). An id
    // outside its family gives an invalid key. Keys are plain values here:
    // there is nothing to release after the call.
    static StoredSettingKey user(int id);
    static StoredSettingKey global(int id);
    static StoredSettingKey machine(int id);

    bool isValid() const { return m_valid; }
    CoreSettingsStore::Scope scope() const { return m_scope; }
    int id() const { return m_id; }

    bool operator==(const StoredSettingKey &other) const
    {
        return m_valid == other.m_valid && m_scope == other.m_scope && m_id == other.m_id;
    }
    bool operator!=(const StoredSettingKey &other) const { return !(*this == other); }

private:
    CoreSettingsStore::Scope m_scope = CoreSettingsStore::GlobalScope;
    int m_id = -1;
    bool m_valid = false;
};
