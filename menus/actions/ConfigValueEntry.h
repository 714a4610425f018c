#pragma once

// The value of one stored setting as the client's windows, boxes and
// settings pages follow it: read as bool, set with a bool, and `changed`
// with the new value whenever the stored value changes, from this entry or
// from anywhere else (it arrives on a later event-loop turn).
//
// The constructor takes an account setting (the account's key family) of
// the given account; without an account the setting is the local one of
// the same family, never a global setting of the same number. Global
// settings are made with ConfigValueEntryNoAccount or, where the caller
// holds an account, ConfigValueEntryFromSetting.

#include "commscore/settings/CoreSettingValue.h"

#include <QVariant>

class ConfigValueEntry : public CoreSettingValue
{
    Q_OBJECT

public:
    ConfigValueEntry(int id, const QVariant &defaultValue, QObject *account, QObject *parent = nullptr);
    ~ConfigValueEntry() override;

    // A global setting, kept by no account.
    static ConfigValueEntry *ConfigValueEntryNoAccount(int id, const QVariant &defaultValue, QObject *parent);
    // A global setting, for a caller that holds an account.
    static ConfigValueEntry *ConfigValueEntryFromSetting(int id, const QVariant &defaultValue, QObject *account,
                                                         QObject *parent);

    bool boolValue() const { return value().toBool(); }
    virtual void setBoolValue(bool value);

signals:
    void changed(bool value);

private:
    ConfigValueEntry(const StoredSettingKey &key, const QVariant &defaultValue, QObject *account, QObject *parent);
};
