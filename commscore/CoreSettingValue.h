#pragma once

// One stored setting held open for watching: a key of the core settings
// store with its default value and the context (account or global) it
// belongs to; it reports every change of the stored value. Pages and the
// client's setting entries are handed these objects.

#include <QObject>

class CoreSettingValue : public QObject
{
    Q_OBJECT

public:
    explicit CoreSettingValue(QObject *parent = nullptr);
    ~CoreSettingValue() override;
};
