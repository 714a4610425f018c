/*
 * Decides whether another executable takes over from this process. The checks in run() go from the
 * stored version to the folder, the file and its identity, and the first that fails returns false,
 * so the caller simply carries on. The launcher is reached last, and true comes back only after it
 * reports a start.
 */
#include "app/start/RelaunchRule.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreRelaunch.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
const int storedVersionId = 95;
const int installationDirectoryId = 96;
} // namespace

bool RelaunchRule::startDetached(const QString &program, const QStringList &arguments,
                                 const QString &workingDirectory, qint64 *processId)
{
    return QProcess::startDetached(program, arguments, workingDirectory, processId);
}

RelaunchRule::RelaunchRule(const QString &runningExecutable, const QStringList &arguments,
                           const QString &version, Launcher launcher)
    : m_runningExecutable(runningExecutable)
    , m_arguments(arguments)
    , m_version(version)
    , m_launcher(launcher ? std::move(launcher) : Launcher(&RelaunchRule::startDetached))
{
}

bool RelaunchRule::isSameFile(const QString &first, const QString &second)
{
    const QString a = QFileInfo(first).canonicalFilePath();
    const QString b = QFileInfo(second).canonicalFilePath();
    // A canonical path is empty when the file does not exist; without this test two missing files
    // would compare as equal.
    if (a.isEmpty() || b.isEmpty())
        return false;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

bool RelaunchRule::run() const
{
    // The scope closes when it goes out of scope, on every path.
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // With nothing stored, the running version stands in, so the check gets the same version on
    // both sides.
    const QString storedVersion = scope.read(scope.makeKey(storedVersionId), m_version).toString();
    // A newer version only: the started build finds its own version stored
    // and so never starts a chain of relaunches.
    if (!CommsCore::checkRelaunchVersion(storedVersion, m_version.split(QLatin1Char('.'))))
        return false;

    const QString directory = scope.read(scope.makeKey(installationDirectoryId), QString()).toString();
    if (directory.isEmpty()) {
        LOG(1) << "No installation directory configured";
        return false;
    }

    const QString fileName = QFileInfo(m_runningExecutable).fileName();
    // Running /opt/a/client with /opt/b stored gives /opt/b/client. The path is only put together
    // here, so the file may not exist.
    const QString candidate = QDir(directory).filePath(fileName);
    LOG(1) << "Relaunch check: running" << m_runningExecutable << "candidate" << candidate;

    if (!QFileInfo(candidate).isFile()) {
        LOG(4) << "No executable to hand over to at" << candidate;
        return false;
    }
    // The stored folder may be our own, directly or through a link; going on would start this same
    // file again.
    if (isSameFile(candidate, m_runningExecutable))
        return false;

    qint64 processId = -1;
    if (!m_launcher(candidate, m_arguments, directory, &processId)) {
        LOG(4) << "Could not start" << candidate;
        return false;
    }
    LOG(2) << "Started" << candidate << "as process" << processId;
    CommsCore::leaveDetailedLogging();
    return true;
}
