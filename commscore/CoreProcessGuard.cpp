#include "commscore/CoreProcessGuard.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreProcessState.h"
#include "platform/Log.h"
#include "platform/LogSystem.h"

#include <QDir>

CoreProcessGuard::CoreProcessGuard()
    : m_state(new CoreProcessState)
{
    CoreProcessState::installGuardState(m_state);
    // The core owns the log configuration: records of this process go to the
    // rotating file in its data folder from here on (standard error when the
    // folder cannot be written).
    const QString dataDirectory = CommsCore::dataDirectory();
    if (!dataDirectory.isEmpty())
        LogSystem::initialise(QDir(dataDirectory).filePath(QStringLiteral("logs")));
    LOG_CAT(1, "core") << "Core process state created";
}

CoreProcessGuard::~CoreProcessGuard()
{
    CoreProcessState::removeGuardState(m_state);
    delete m_state;
    LOG_CAT(1, "core") << "Core process state released";
    LogSystem::shutdown();
}
