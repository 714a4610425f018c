/*
 * Keeps the process-wide state of the core's services, one object reached through the core process
 * state. What activate(), enableFeature() and the two flags set lasts until resetAccountState(),
 * while the item count, the language and the reported events outlive that reset.
 */
#include "commscore/services/CoreServices.h"

#include "commscore/CoreProcessState.h"
#include "platform/Log.h"

CoreServices::CoreServices() = default;

CoreServices::~CoreServices() = default;

CoreServices *CoreServices::instance()
{
    return CoreProcessState::instance()->services();
}

void CoreServices::enableFeature(int feature)
{
    if (m_features.contains(feature))
        return;
    m_features.insert(feature);
    LOG_CAT(2, "core") << "Core feature" << feature << "enabled";
}

void CoreServices::setItemCount(int count)
{
    // A negative count becomes 0, so -3 after 0 is no change and emits nothing.
    const int bounded = qMax(0, count);
    if (bounded == m_itemCount)
        return;
    m_itemCount = bounded;
    emit itemsChanged();
}

void CoreServices::activate()
{
    if (m_active)
        return;
    m_active = true;
    LOG_CAT(1, "core") << "Core services active for the signed-in account";
}

void CoreServices::resetAccountState()
{
    m_active = false;
    m_features.clear();
    m_flagA = false;
    m_flagB = false;
    LOG_CAT(1, "core") << "Core services reset: no account";
}

void CoreServices::reportEvent(const QString &text)
{
    m_reportedEvents.append(text);
    LOG_CAT(1, "core") << "Client event" << text;
}

void CoreServices::setLanguage(const QString &code)
{
    m_language = code;
}
