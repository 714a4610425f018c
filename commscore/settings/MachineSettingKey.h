#pragma once

// A key of the settings of the installation: ids 4 to 6 in the machine
// scope. An id outside the set gives an invalid key.

#include "commscore/settings/StoredSettingKey.h"

class MachineSettingKey : public StoredSettingKey
{
public:
    explicit MachineSettingKey(int id)
        : StoredSettingKey(CoreSettingsStore::MachineScope, id)
    {
    }
};
