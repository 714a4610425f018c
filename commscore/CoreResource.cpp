/*
 * Records how a named resource is prepared and started. The constructor is private, so resources
 * come from create(), which turns down empty names.
 */
#include "commscore/CoreResource.h"

#include "platform/Log.h"

CoreResource::CoreResource(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

CoreResource::~CoreResource() = default;

CoreResource *CoreResource::create(const QString &name, QObject *parent)
{
    if (name.isEmpty()) {
        LOG_CAT(4, "core") << "No resource without a name";
        return nullptr;
    }
    return new CoreResource(name, parent);
}

void CoreResource::prepare()
{
    ++m_prepareCount;
}

// A start set to fail still counts, keeps its flag and emits; only the return value differs.
bool CoreResource::start(bool flag)
{
    ++m_startCount;
    m_lastStartFlag = flag;
    LOG_CAT(1, "core") << "Resource" << m_name << "started with" << flag;
    emit started(flag);
    return !m_startFails;
}
