#pragma once

// The core's sounds: a process-wide media service with a sound factory that
// makes one sound object per path. The stand-in has no audio device: a
// sound records that it plays (once or repeating) and that it stops, so
// that tests and the control command can see what the user would hear. A
// sound played once ends by itself after a short while.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QTimer;

class CoreSound : public QObject
{
    Q_OBJECT

public:
    // How long the stand-in lets a sound played once go on.
    static constexpr int OnceDurationMs = 2500;

    ~CoreSound() override;

    QString path() const { return m_path; }

    // Plays from the beginning; repeat keeps it going until stop. False
    // when the sound cannot play.
    bool play(bool repeat);
    bool isPlaying() const { return m_playing; }
    bool isRepeating() const { return m_playing && m_repeating; }
    void stop();

    // What the sound saw, for tests and the control command.
    int playCount() const { return m_playCount; }
    int stopCount() const { return m_stopCount; }
    bool lastRepeat() const { return m_lastRepeat; }
    // Makes later plays answer false (or true again).
    void setPlayFails(bool fails) { m_playFails = fails; }
    // A sound played once reaches its end now.
    void finishPlaying();

signals:
    void playingChanged(bool playing);

private:
    friend class CoreSoundFactory;
    CoreSound(const QString &path, QObject *parent);
    void setPlaying(bool playing);

    QString m_path;
    QTimer *m_onceTimer;
    bool m_playing = false;
    bool m_repeating = false;
    bool m_lastRepeat = false;
    bool m_playFails = false;
    int m_playCount = 0;
    int m_stopCount = 0;
};

class CoreSoundFactory : public QObject
{
    Q_OBJECT

public:
    explicit CoreSoundFactory(QObject *parent);
    ~CoreSoundFactory() override;

    // A new sound for the path, owned by parent; null for an empty path.
    CoreSound *createSound(const QString &path, QObject *parent = nullptr);

    // The sounds made and not deleted yet, oldest first.
    QList<CoreSound *> sounds() const;

private:
    QVector<QPointer<CoreSound>> m_sounds;
};

class CoreMediaService : public QObject
{
    Q_OBJECT

public:
    // The process-wide service; null while it is switched off (tests) or
    // without an application object.
    static CoreMediaService *instance();
    static void setAvailable(bool available);

    // Null while switched off (tests).
    CoreSoundFactory *soundFactory() const;
    void setSoundFactoryAvailable(bool available);

    // The paths of the sounds that play now, each with "loop" or "once";
    // for the control command.
    QStringList playingSounds() const;

private:
    explicit CoreMediaService(QObject *parent);

    CoreSoundFactory *m_factory;
    bool m_factoryAvailable = true;
};
