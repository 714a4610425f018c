/*
 * Makes a stored setting usable as a bool. Each way of making an entry picks the kind of key, and
 * all of them end in the private constructor, which turns the base class's valueChanged into
 * changed. Reading, writing and storing stay with the base class.
 */
#include "menus/actions/ConfigValueEntry.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/UserSettingKey.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

ConfigValueEntry::ConfigValueEntry(int id, const QVariant &defaultValue, QObject *account, QObject *parent)
    : ConfigValueEntry(UserSettingKey(id), defaultValue, account, parent)
{
}

ConfigValueEntry::ConfigValueEntry(const StoredSettingKey &key, const QVariant &defaultValue, QObject *account,
                                   QObject *parent)
    : CoreSettingValue(key, defaultValue, account, parent)
{
    // The value is read when the signal arrives, not taken from the signal, so changed carries
    // what boolValue() gives at that moment.
    CHECKED_CONNECT(this, &CoreSettingValue::valueChanged, this, [this] { emit changed(boolValue()); });
}

ConfigValueEntry::~ConfigValueEntry() = default;

ConfigValueEntry *ConfigValueEntry::ConfigValueEntryNoAccount(int id, const QVariant &defaultValue, QObject *parent)
{
    return new ConfigValueEntry(GlobalSettingKey(id), defaultValue, nullptr, parent);
}

ConfigValueEntry *ConfigValueEntry::ConfigValueEntryFromSetting(int id, const QVariant &defaultValue,
                                                                QObject *account, QObject *parent)
{
    return new ConfigValueEntry(GlobalSettingKey(id), defaultValue, account,
                                parent);
}

void ConfigValueEntry::setBoolValue(bool value)
{
    // A failed write shows in the log alone; the caller gets no result back.
    if (!setValue(value))
        LOG(4) << "Stored setting" << key().id() << "was not written";
}
