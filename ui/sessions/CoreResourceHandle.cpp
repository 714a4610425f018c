/*
 * Makes a named core resource at construction and runs it on activate if the owner's stored
 * setting permits. The setting is read on every activation, so a change takes effect the next
 * time.
 */
#include "CoreResourceHandle.h"

#include "CoreResource.h"
#include "CoreSettingsStore.h"
#include "Log.h"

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
    // A flag of 1 passes false and any other value, such as 0 or 2, passes true.
    if (!m_resource->start(m_enabledFlag != 1))
        LOG(3) << "Resource" << m_resourceName << "did not start";
}
