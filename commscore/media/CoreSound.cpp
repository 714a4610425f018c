/*
 * Models playback by state alone: a sound keeps playing and repeating flags, and a single-shot
 * timer ends one that is played once. The media service is made on demand as a child of the
 * application and owns the factory, which tracks the sounds it made without owning them.
 * playingSounds builds its answer from those that are still alive.
 */
#include "commscore/media/CoreSound.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace {

// A QPointer, so that the service's deletion along with the application leaves null here and not a
// dangling pointer.
QPointer<CoreMediaService> mediaService;
bool mediaServiceAvailable = true;

} // namespace

CoreSound::CoreSound(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_onceTimer(new QTimer(this))
{
    m_onceTimer->setSingleShot(true);
    m_onceTimer->setInterval(OnceDurationMs);
    connect(m_onceTimer, &QTimer::timeout, this, &CoreSound::finishPlaying);
}

CoreSound::~CoreSound() = default;

bool CoreSound::play(bool repeat)
{
    // Counted before the failure test, so plays that fail show up in playCount and lastRepeat too.
    ++m_playCount;
    m_lastRepeat = repeat;
    if (m_playFails) {
        LOG_CAT(3, "core") << "A sound could not play";
        setPlaying(false);
        return false;
    }
    m_repeating = repeat;
    // Paths may name the user's folders: the length only.
    LOG_CAT(1, "core") << "Sound of path length" << m_path.size() << (repeat ? "repeats" : "plays once");
    // Starting a running timer begins it anew: a sound played once and again after 1000 ms ends
    // 3500 ms after the first play. A repeating sound must have no timer pending.
    if (repeat)
        m_onceTimer->stop();
    else
        m_onceTimer->start();
    setPlaying(true);
    return true;
}

void CoreSound::stop()
{
    ++m_stopCount;
    m_onceTimer->stop();
    setPlaying(false);
}

void CoreSound::finishPlaying()
{
    // A repeating sound has no end of its own, so this call leaves it playing.
    if (m_repeating)
        return;
    // Needed when the end is forced ahead of the timer, which would otherwise still fire later.
    m_onceTimer->stop();
    setPlaying(false);
}

void CoreSound::setPlaying(bool playing)
{
    // Playing a sound that already plays emits nothing; playingChanged marks real changes only.
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged(playing);
}

CoreSoundFactory::CoreSoundFactory(QObject *parent)
    : QObject(parent)
{
}

CoreSoundFactory::~CoreSoundFactory() = default;

CoreSound *CoreSoundFactory::createSound(const QString &path, QObject *parent)
{
    if (path.isEmpty())
        return nullptr;
    // Gone entries are dropped here, so the list stays as long as the
    // sounds that live.
    m_sounds.erase(std::remove_if(m_sounds.begin(), m_sounds.end(),
                                  [](const QPointer<CoreSound> &sound) { return sound.isNull(); }),
                   m_sounds.end());
    auto *sound = new CoreSound(path, parent);
    m_sounds.append(sound);
    return sound;
}

QList<CoreSound *> CoreSoundFactory::sounds() const
{
    QList<CoreSound *> live;
    for (const QPointer<CoreSound> &sound : m_sounds) {
        if (sound)
            live.append(sound.data());
    }
    return live;
}

CoreMediaService::CoreMediaService(QObject *parent)
    : QObject(parent)
    , m_factory(new CoreSoundFactory(this))
{
}

CoreMediaService *CoreMediaService::instance()
{
    // Switching off only hides the service: an existing one lives on, and switching on again
    // brings back the same object with its sounds.
    if (!mediaServiceAvailable)
        return nullptr;
    if (!mediaService) {
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return nullptr;
        mediaService = new CoreMediaService(application);
    }
    return mediaService.data();
}

void CoreMediaService::setAvailable(bool available)
{
    mediaServiceAvailable = available;
}

CoreSoundFactory *CoreMediaService::soundFactory() const
{
    return m_factoryAvailable ? m_factory : nullptr;
}

void CoreMediaService::setSoundFactoryAvailable(bool available)
{
    m_factoryAvailable = available;
}

QStringList CoreMediaService::playingSounds() const
{
    QStringList playing;
    // Goes to m_factory directly and not through soundFactory(), so playing sounds are listed even
    // while the factory is switched off.
    const QList<CoreSound *> sounds = m_factory->sounds();
    for (const CoreSound *sound : sounds) {
        if (sound->isPlaying())
            playing.append(sound->path() + (sound->isRepeating() ? QStringLiteral(" loop") : QStringLiteral(" once")));
    }
    return playing;
}
