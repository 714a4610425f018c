#pragma once

// A key of the stored settings shared by every account of the user: ids 0
// to 97 in the global scope. An id outside the set gives an invalid key.

#include "commscore/settings/StoredSettingKey.h"

class GlobalSettingKey : public StoredSettingKey
{
public:
    explicit GlobalSettingKey(int id)
        : StoredSettingKey(CoreSettingsStore::GlobalScope, id)
    {
    }
};
