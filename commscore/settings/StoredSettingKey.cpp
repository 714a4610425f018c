/*
 * Checks the id once, when the key is made, against its scope's inclusive range.
 */
#include "commscore/settings/StoredSettingKey.h"

StoredSettingKey::StoredSettingKey(CoreSettingsStore::Scope scope, int id)
    : m_scope(scope)
    , m_id(id)
    , m_valid(id >= CoreSettingsStore::firstKeyId(scope) && id <= CoreSettingsStore::lastKeyId(scope))
{
}
