#include "menus/actions/ConfigValueEntry.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

ConfigValueEntry::ConfigValueEntry(int id, const QVariant &defaultValue, QObject *scope, QObject *parent)
    : CoreSettingValue(StoredSettingKey(scope ? CoreSettingsStore::ContextScope : CoreSettingsStore::GlobalScope,
                                        id),
                       defaultValue, scope, parent)
{
    connect(this, &CoreSettingValue::valueChanged, this, [this] { emit changed(boolValue()); });
}

ConfigValueEntry::~ConfigValueEntry() = default;

void ConfigValueEntry::setBoolValue(bool value)
{
    if (!setValue(value))
        LOG(4) << "Stored setting" << key().id() << "was not written";
}
