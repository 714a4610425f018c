#pragma once

// A core resource bound to a name and to one stored setting of its owner:
// activating it runs the resource only while the setting (default true)
// allows it. The flag value (1 unless changed) is handed to the resource as
// the bool "flag value is not 1".

#include <QObject>
#include <QPointer>
#include <QString>

#include "CoreResource.h"

class CoreResourceHandle : public QObject
{
    Q_OBJECT

public:
    // owner is the core object whose settings scope holds the key (the
    // signed-in account); the resource is made through the core's factory.
    CoreResourceHandle(QObject *owner, int storedSettingKey, const QString &resourceName,
                       QObject *parent = nullptr);
    ~CoreResourceHandle() override;

    int enabledFlag() const { return m_enabledFlag; }
    void setEnabledFlag(int flag) { m_enabledFlag = flag; }

    // Null once the core has taken the resource away.
    CoreResource *coreObject() const { return m_resource.data(); }
    QString resourceName() const { return m_resourceName; }

    void activate();

private:
    QPointer<QObject> m_owner;
    int m_storedSettingKey;
    QString m_resourceName;
    QPointer<CoreResource> m_resource;
    int m_enabledFlag = 1;
};
