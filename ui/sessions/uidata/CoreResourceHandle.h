#pragma once

// A core resource bound to a name and to one stored setting of its owner:
// activating it runs the resource only while the setting (default true)
// allows it. The flag value (1 unless changed) is handed to the resource as
// the bool "flag value is not 1".
//
// A sound handle (makeSound) reads its stored setting as the path of the
// sound file instead, and plays and stops the sound. The stand-in core has
// no audio device: it keeps whether the sound plays and which file it uses.

#include <QObject>
#include <QPointer>
#include <QString>

#include "commscore/CoreResource.h"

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

    // A sound resource whose file path is the owner's stored setting of the
    // key (read now, and again by reloadStoredPath).
    static CoreResourceHandle *makeSound(QObject *owner, int pathSettingKey, const QString &resourceName,
                                         QObject *parent = nullptr);
    virtual void play();
    virtual void stop();
    bool isPlaying() const { return m_playing; }
    // Not playing, or the core has taken the resource away.
    bool isInactive() const { return !m_playing || !m_resource; }
    QString soundPath() const { return m_soundPath; }

public slots:
    // Reads the path setting again and takes a changed path; a sound that
    // plays goes on with the new file.
    void reloadStoredPath();

private:
    QString readStoredPath() const;

    QPointer<QObject> m_owner;
    int m_storedSettingKey;
    QString m_resourceName;
    QPointer<CoreResource> m_resource;
    int m_enabledFlag = 1;
    bool m_playing = false;
    QString m_soundPath;
};
