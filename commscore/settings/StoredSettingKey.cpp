#include "commscore/settings/StoredSettingKey.h"

StoredSettingKey::StoredSettingKey(CoreSettingsStore::Scope scope, int id)
    : m_scope(scope)
    , m_id(id)
    , m_valid(id >= 0 && id <= CoreSettingsStore::maximumKeyId(scope))
{
}

StoredSettingKey StoredSettingKey::user(int id)
{
    return StoredSettingKey(CoreSettingsStore::ContextScope, id);
}

StoredSettingKey StoredSettingKey::global(int id)
{
    return StoredSettingKey(CoreSettingsStore::GlobalScope, id);
}

StoredSettingKey StoredSettingKey::machine(int id)
{
    // The installation's settings the pages use are only these three.
    constexpr int FirstMachineKey = 4;
    constexpr int LastMachineKey = 6;
    if (id < FirstMachineKey || id > LastMachineKey)
        return StoredSettingKey();
    return StoredSettingKey(CoreSettingsStore::MachineScope, id);
}
