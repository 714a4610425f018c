#include "commscore/settings/StoredSettingKey.h"

StoredSettingKey::StoredSettingKey(CoreSettingsStore::Scope scope, int id)
    : m_scope(scope)
    , m_id(id)
    , m_valid(id >= 0 && id <= CoreSettingsStore::maximumKeyId(scope))
{
}
