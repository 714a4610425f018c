#include "menus/actions/ConfigValueEntry.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

ConfigValueEntry::ConfigValueEntry(int id, const QVariant &defaultValue, QObject *account, QObject *parent)
    : ConfigValueEntry(StoredSettingKey(CoreSettingsStore::ContextScope, id), defaultValue, account, parent)
{
}

ConfigValueEntry::ConfigValueEntry(const StoredSettingKey &key, const QVariant &defaultValue, QObject *account,
                                   QObject *parent)
    : CoreSettingValue(key, defaultValue, account, parent)
{
    CHECKED_CONNECT(this, &CoreSettingValue::valueChanged, this, [this] { emit changed(boolValue()); });
}

ConfigValueEntry::~ConfigValueEntry() = default;

ConfigValueEntry *ConfigValueEntry::ConfigValueEntryNoAccount(int id, const QVariant &defaultValue, QObject *parent)
{
    return new ConfigValueEntry(StoredSettingKey(CoreSettingsStore::GlobalScope, id), defaultValue, nullptr, parent);
}

ConfigValueEntry *ConfigValueEntry::ConfigValueEntryFromSetting(int id, const QVariant &defaultValue,
                                                                QObject *account, QObject *parent)
{
    return new ConfigValueEntry(StoredSettingKey(CoreSettingsStore::GlobalScope, id), defaultValue, account,
                                parent);
}

void ConfigValueEntry::setBoolValue(bool value)
{
    if (!setValue(value))
        LOG(4) << "Stored setting" << key().id() << "was not written";
}
