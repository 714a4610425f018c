#pragma once

// The value of one stored setting as the client's windows and boxes follow
// it: read as bool, set with a bool, and `changed` with the new value
// whenever the stored value changes, from this entry or from anywhere else
// (it arrives on a later event-loop turn).
//
// With a scope object the key is an account setting of that object's
// account; without one it is a local (global) setting.

#include "commscore/settings/CoreSettingValue.h"

#include <QVariant>

class ConfigValueEntry : public CoreSettingValue
{
    Q_OBJECT

public:
    ConfigValueEntry(int id, const QVariant &defaultValue, QObject *scope, QObject *parent = nullptr);
    ~ConfigValueEntry() override;

    bool boolValue() const { return value().toBool(); }
    virtual void setBoolValue(bool value);

signals:
    void changed(bool value);
};
