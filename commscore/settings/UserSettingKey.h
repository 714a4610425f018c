#pragma once

// A key of the account's stored settings: ids 0 to 85 in the context scope,
// read and written with the account's user-settings object as the store's
// context. An id outside the set gives an invalid key.
//
//   CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
//   const bool asked = store.read(UserSettingKey(35), true).toBool();

#include "commscore/settings/StoredSettingKey.h"

class UserSettingKey : public StoredSettingKey
{
public:
    explicit UserSettingKey(int id)
        : StoredSettingKey(CoreSettingsStore::ContextScope, id)
    {
    }
};
