#pragma once

// One key of the core settings store: an id within the key set of one
// scope. Made as a key of a named set (UserSettingKey, GlobalSettingKey,
// MachineSettingKey) or by CoreSettingsScope::makeKey; a key of one scope is
// refused by every other scope, so key sets never mix. A default-made key,
// or one whose id lies outside its set, is invalid: reading it gives the
// default, writing it fails. Keys are plain values: there is nothing to
// release after a call.

#include "commscore/settings/CoreSettingsStore.h"

class StoredSettingKey
{
public:
    StoredSettingKey() = default;
    StoredSettingKey(CoreSettingsStore::Scope scope, int id);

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
