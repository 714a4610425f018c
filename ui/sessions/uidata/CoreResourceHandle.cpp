/*
 * Plays the client's sounds: a handle binds one path to a sound object made by the media service's
 * factory, and rebind swaps that object when the path changes. The derived handles take their path
 * from a stored setting, the sound catalogue or a built-in resource, and some ask a second setting
 * before they play. A default found in the catalogue is written back to the settings, so later
 * reads find it there. Handles made by acquireShared also sit in one process-wide list, whose
 * slots are emptied and reused but not removed.
 */
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include "commscore/media/CoreSound.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The sound catalogue among the core's resources.
const char soundCatalogueFile[] = ":/commscore/sounds/catalogue.xml";
const char catalogueEntryName[] = "sound";
const char catalogueAffirmative[] = "yes";

// The handles acquireShared made; never owning, null once a handle is gone.
QVector<CoreResourceHandle *> &sharedList()
{
    static QVector<CoreResourceHandle *> list;
    return list;
}

// Takes the first catalogue entry that is a sound and has the given flag set, and stores its file
// under settingId, so the next handle built reads it from the settings. With no match it returns
// an empty string and writes nothing.
QString defaultPath(CoreSettingsScope &scope, const QString &catalogueFile, int settingId,
                    QString SoundCatalogueEntry::*flag)
{
    const QVector<SoundCatalogueEntry> entries = CoreResourceHandle::loadSoundCatalogue(catalogueFile);
    for (const SoundCatalogueEntry &entry : entries) {
        // The comparison is case-sensitive: an entry whose flag is "Yes" or "true", or is missing,
        // is passed over.
        if (entry.element != QLatin1String(catalogueEntryName)
            || entry.*flag != QLatin1String(catalogueAffirmative))
            continue;
        scope.write(scope.makeKey(settingId), entry.file);
        return entry.file;
    }
    return QString();
}

QString storedText(QObject *owner, int settingId)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, owner);
    return scope.read(scope.makeKey(settingId), QString()).toString();
}

} // namespace

const char CoreResourceHandleRingTone::AlternativeRingPath[] = ":/commscore/sounds/ring_alternative.wav";
const char CoreResourceHandleAlert::AlertPath[] = ":/commscore/sounds/notify.wav";

// --- the base ----------------------------------------------------------------------

CoreResourceHandle::CoreResourceHandle(QObject *owner, const QString &path, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
{
    rebind(path);
}

CoreResourceHandle::~CoreResourceHandle()
{
    // Not the virtual stop: the variants are gone already.
    if (m_sound) {
        m_sound->stop();
        delete m_sound.data();
    }
    QVector<CoreResourceHandle *> &list = sharedList();
    const int index = list.indexOf(this);
    // Emptied, not removed: the list keeps its length, so the index acquireShared holds while it
    // deletes a handle stays valid.
    if (index >= 0)
        list[index] = nullptr;
}

void CoreResourceHandle::start()
{
    CoreSound *sound = m_sound.data();
    if (!sound)
        return;
    sound->stop();
    // Only a repeat value of 1 passes false; 0 or 5, for example, passes true.
    if (!sound->play(m_repeatValue != 1))
        LOG(3) << "A sound did not play";
}

void CoreResourceHandle::stop()
{
    if (m_sound)
        m_sound->stop();
}

// A handle without a sound counts as inactive too, so acquireShared may delete it and reuse its
// slot.
bool CoreResourceHandle::isInactive() const
{
    return !m_sound || !m_sound->isPlaying();
}

// An empty path changes nothing; variants pass one to the base constructor and bind the real path
// afterwards. Otherwise the old sound is stopped and deleted before the new one is made. The path
// is kept even when there is no media service or factory; the handle then has no sound and start
// does nothing.
void CoreResourceHandle::rebind(const QString &path)
{
    if (path.isEmpty())
        return;
    stop();
    if (m_sound)
        delete m_sound.data();
    m_sound = nullptr;
    m_path = path;
    CoreMediaService *media = CoreMediaService::instance();
    CoreSoundFactory *factory = media ? media->soundFactory() : nullptr;
    if (factory)
        m_sound = factory->createSound(path, this);
}

// Makes a handle, puts it in a shared slot and starts it. With stopOthers the listed handles are
// deleted and slot 0 is taken; otherwise the first empty or inactive slot is, and the list grows
// only when every slot is playing. With slots playing, empty and idle, the new handle lands in
// slot 1 and the idle one stays. A later call may delete the returned handle, so hold it in a
// guarded pointer.
CoreResourceHandle *CoreResourceHandle::acquireShared(const QString &path, QObject *parent, bool stopOthers)
{
    QVector<CoreResourceHandle *> &list = sharedList();
    int entry = -1;
    if (stopOthers) {
        // Taken out of the list before any is deleted: a destructor (of a
        // handle or of a child handle) writes to the list.
        QVector<QPointer<CoreResourceHandle>> old;
        old.reserve(list.size());
        for (CoreResourceHandle *handle : qAsConst(list))
            old.append(handle);
        list.fill(nullptr);
        // Guarded: a handle may go with another one it belongs to.
        for (const QPointer<CoreResourceHandle> &handle : qAsConst(old))
            delete handle.data();
        entry = list.isEmpty() ? -1 : 0;
    } else {
        for (int i = 0; i < list.size(); ++i) {
            CoreResourceHandle *handle = list.at(i);
            if (!handle || handle->isInactive()) {
                list[i] = nullptr;
                delete handle;
                entry = i;
                break;
            }
        }
    }
    auto *handle = new CoreResourceHandle(nullptr, path, parent);
    // The deletions above may have shrunk nothing but emptied entries; the
    // chosen one is still there.
    if (entry >= 0 && entry < list.size())
        list[entry] = handle;
    else
        list.append(handle);
    handle->start();
    return handle;
}

// The result is a copy of the list and can contain null entries.
QVector<CoreResourceHandle *> CoreResourceHandle::sharedHandles()
{
    return sharedList();
}

// --- the catalogue -----------------------------------------------------------------

QVector<SoundCatalogueEntry> CoreResourceHandle::loadSoundCatalogue(const QString &fileName)
{
    QVector<SoundCatalogueEntry> entries;
    QFile file(fileName.isEmpty() ? QString::fromLatin1(soundCatalogueFile) : fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LOG(3) << "The sound catalogue cannot be read";
        return entries;
    }
    QXmlStreamReader reader(&file);
    // The entries are the children of the document's root element.
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The root is at depth 1 and its children at 2. Deeper elements give no entry but are
            // still counted, so that their end elements bring the depth back correctly.
            if (depth != 2)
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            entries.append({reader.name().toString(), attributes.value(QLatin1String("file")).toString(),
                            attributes.value(QLatin1String("name")).toString(),
                            attributes.value(QLatin1String("defaultRingTone")).toString(),
                            attributes.value(QLatin1String("defaultBlfAlert")).toString()});
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError()) {
        LOG(3) << "The sound catalogue is malformed at line" << reader.lineNumber();
        // Entries read before the error are dropped as well, so no default is chosen from a
        // half-read catalogue.
        return {};
    }
    return entries;
}

QString CoreResourceHandle::defaultRingTonePath(CoreSettingsScope &scope, const QString &catalogueFile)
{
    return defaultPath(scope, catalogueFile, RingTonePathSetting, &SoundCatalogueEntry::defaultRingTone);
}

QString CoreResourceHandle::defaultBlfAlertPath(CoreSettingsScope &scope, const QString &catalogueFile)
{
    return defaultPath(scope, catalogueFile, BlfAlertPathSetting, &SoundCatalogueEntry::defaultBlfAlert);
}

// --- variants ----------------------------------------------------------------------

CoreResourceHandleA::CoreResourceHandleA(QObject *owner, int enableKey, const QString &path, QObject *parent)
    : CoreResourceHandle(owner, path, parent)
    , m_enableKey(enableKey)
{
}

CoreResourceHandleA::~CoreResourceHandleA() = default;

void CoreResourceHandleA::start()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, owner());
    // Read at every start, so a changed setting takes effect at the next one. A key that was never
    // stored counts as on.
    if (scope.read(scope.makeKey(m_enableKey), true).toBool())
        CoreResourceHandle::start();
}

CoreResourceHandleRingTone::CoreResourceHandleRingTone(QObject *owner, QObject *parent)
    : CoreResourceHandleA(owner, PlayRingToneSetting, QString(), parent)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, owner);
    QString path = scope.read(scope.makeKey(RingTonePathSetting), QString()).toString();
    // Only a missing stored path leads to the catalogue. If that gives nothing either, rebind
    // ignores the empty path and the handle stays without a sound.
    if (path.isEmpty())
        path = defaultRingTonePath(scope);
    rebind(path);
}

CoreResourceHandleRingTone::~CoreResourceHandleRingTone() = default;

void CoreResourceHandleRingTone::setAlternativePath(bool alternative)
{
    if (alternative == m_alternative)
        return;
    m_alternative = alternative;
    reloadPath();
}

void CoreResourceHandleRingTone::reloadPath()
{
    const QString path = m_alternative ? QString::fromLatin1(AlternativeRingPath)
                                       : storedText(owner(), RingTonePathSetting);
    // An unchanged path is skipped because rebind would cut off a sound that is playing. The
    // stored path is read without the constructor's catalogue fallback; when it is empty, rebind
    // leaves the current sound bound.
    if (path != this->path())
        rebind(path);
}

CoreResourceHandleAlert::CoreResourceHandleAlert(QObject *owner, QObject *parent)
    : CoreResourceHandleA(owner, PlayAlertSetting, QString::fromLatin1(AlertPath), parent)
{
}

CoreResourceHandleAlert::~CoreResourceHandleAlert() = default;

// Built on the plain handle, so start asks no enabling setting here; the setting read below only
// supplies the path, with the catalogue's default as fallback.
CoreResourceHandleFromSetting::CoreResourceHandleFromSetting(QObject *owner, QObject *parent)
    : CoreResourceHandle(owner, QString(), parent)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, owner);
    QString path = scope.read(scope.makeKey(BlfAlertPathSetting), QString()).toString();
    if (path.isEmpty())
        path = defaultBlfAlertPath(scope);
    rebind(path);
}

CoreResourceHandleFromSetting::~CoreResourceHandleFromSetting() = default;

// Has to be called for a changed setting to reach an existing handle, since start plays whatever
// sound is bound.
void CoreResourceHandleFromSetting::reloadStoredPath()
{
    const QString path = storedText(owner(), BlfAlertPathSetting);
    if (path != this->path())
        rebind(path);
}
