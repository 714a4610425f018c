#pragma once

// Sound handles: each owns one sound of the core's sound factory, bound to a
// path, and starts, stops and replaces it when the path changes.
//
// - CoreResourceHandle plays a fixed path.
// - CoreResourceHandleA plays only while a bool stored setting of its owner
//   (the enable key, default true) allows it.
// - CoreResourceHandleRingTone plays the user's ring tone (setting 70, or a
//   fixed alternative ring) while setting 71 allows it.
// - CoreResourceHandleAlert plays the notification alert while setting 75
//   allows it.
// - CoreResourceHandleFromSetting plays the user's busy-lamp-field alert
//   (setting 72).
//
// The defaults of settings 70 and 72 come from the sound catalogue.

#include "commscore/media/CoreSound.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class CoreSettingsScope;

// One entry of the sound catalogue, in document order.
struct SoundCatalogueEntry
{
    QString element;
    QString file;
    QString name;
    QString defaultRingTone;
    QString defaultBlfAlert;
};

class CoreResourceHandle : public QObject
{
    Q_OBJECT

public:
    static constexpr int RingTonePathSetting = 70;
    static constexpr int PlayRingToneSetting = 71;
    static constexpr int BlfAlertPathSetting = 72;
    static constexpr int PlayAlertSetting = 75;

    // owner: the account whose stored settings the variants read (the base
    // never reads it); may be null.
    CoreResourceHandle(QObject *owner, const QString &path, QObject *parent = nullptr);
    ~CoreResourceHandle() override;

    // Plays from the beginning: once with repeat value 1, else until stop.
    virtual void start();
    virtual void stop();
    // No sound, or its sound does not play.
    bool isInactive() const;
    bool isPlaying() const { return !isInactive(); }
    // Replaces the sound by a silent one for the path; an empty path
    // changes nothing.
    void rebind(const QString &path);

    int repeatValue() const { return m_repeatValue; }
    void setRepeatValue(int value) { m_repeatValue = value; }
    QString path() const { return m_path; }
    // Null without a media service or once the core has deleted it.
    CoreSound *coreObject() const { return m_sound.data(); }

    // A handle for the path in the shared preview list, started once;
    // stopOthers deletes the previews that are there first.
    static CoreResourceHandle *acquireShared(const QString &path, QObject *parent, bool stopOthers);
    // The shared preview list (entries are null once their handle is gone).
    static QVector<CoreResourceHandle *> sharedHandles();

    // The catalogue's entries; empty when the file cannot be read.
    static QVector<SoundCatalogueEntry> loadSoundCatalogue(const QString &fileName = QString());
    // The catalogue's first default ring tone (or busy-lamp-field alert),
    // also written to setting 70 (or 72) through the store; empty without.
    static QString defaultRingTonePath(CoreSettingsScope &scope, const QString &catalogueFile = QString());
    static QString defaultBlfAlertPath(CoreSettingsScope &scope, const QString &catalogueFile = QString());

protected:
    QObject *owner() const { return m_owner.data(); }

private:
    QPointer<CoreSound> m_sound;
    int m_repeatValue = 1;
    QString m_path;
    QPointer<QObject> m_owner;
};

class CoreResourceHandleA : public CoreResourceHandle
{
    Q_OBJECT

public:
    CoreResourceHandleA(QObject *owner, int enableKey, const QString &path, QObject *parent = nullptr);
    ~CoreResourceHandleA() override;

    void start() override;
    int enableKey() const { return m_enableKey; }

private:
    int m_enableKey;
};

class CoreResourceHandleRingTone : public CoreResourceHandleA
{
    Q_OBJECT

public:
    // The ring played instead of the user's while the alternative is on.
    static const char AlternativeRingPath[];

    explicit CoreResourceHandleRingTone(QObject *owner, QObject *parent = nullptr);
    ~CoreResourceHandleRingTone() override;

    bool alternativePath() const { return m_alternative; }

public slots:
    void reloadPath();
    void setAlternativePath(bool alternative);

private:
    bool m_alternative = false;
};

class CoreResourceHandleAlert : public CoreResourceHandleA
{
    Q_OBJECT

public:
    static const char AlertPath[];

    explicit CoreResourceHandleAlert(QObject *owner, QObject *parent = nullptr);
    ~CoreResourceHandleAlert() override;
};

class CoreResourceHandleFromSetting : public CoreResourceHandle
{
    Q_OBJECT

public:
    explicit CoreResourceHandleFromSetting(QObject *owner, QObject *parent = nullptr);
    ~CoreResourceHandleFromSetting() override;

public slots:
    void reloadStoredPath();
};
