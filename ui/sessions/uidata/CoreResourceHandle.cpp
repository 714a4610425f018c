#include "ui/sessions/uidata/CoreResourceHandle.h"

#include "commscore/CoreResource.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

CoreResourceHandle::CoreResourceHandle(QObject *owner, int storedSettingKey,
                                       const QString &resourceName, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
    , m_storedSettingKey(storedSettingKey)
    , m_resourceName(resourceName)
    , m_resource(CoreResource::create(resourceName, this))
{
}

CoreResourceHandle::~CoreResourceHandle() = default;

void CoreResourceHandle::activate()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_owner);
    const bool allowed = scope.read(scope.makeKey(m_storedSettingKey), true).toBool();
    if (!allowed || !m_resource)
        return;
    m_resource->prepare();
    if (!m_resource->start(m_enabledFlag != 1))
        LOG(3) << "Resource" << m_resourceName << "did not start";
}

CoreResourceHandle *CoreResourceHandle::makeSound(QObject *owner, int pathSettingKey,
                                                  const QString &resourceName, QObject *parent)
{
    auto *handle = new CoreResourceHandle(owner, pathSettingKey, resourceName, parent);
    handle->m_soundPath = handle->readStoredPath();
    return handle;
}

QString CoreResourceHandle::readStoredPath() const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_owner);
    return scope.read(scope.makeKey(m_storedSettingKey), QString()).toString();
}

void CoreResourceHandle::play()
{
    if (!m_resource) {
        LOG(3) << "Sound" << m_resourceName << "is gone and does not play";
        return;
    }
    if (m_playing)
        return;
    m_resource->prepare();
    m_playing = m_resource->start(false);
    if (!m_playing)
        LOG(3) << "Sound" << m_resourceName << "did not start";
}

void CoreResourceHandle::stop()
{
    m_playing = false;
}

void CoreResourceHandle::reloadStoredPath()
{
    const QString path = readStoredPath();
    if (path == m_soundPath)
        return;
    // The path may name the user's folders: the log gives its length only.
    LOG(1) << "Sound" << m_resourceName << "takes a new file, path length" << path.size();
    m_soundPath = path;
    if (m_playing && m_resource) {
        m_resource->prepare();
        m_resource->start(false);
    }
}
