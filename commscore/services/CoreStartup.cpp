/*
 * Answers the start-up questions and runs the updater. The settings live in the Startup record of
 * the process state: CoreStartupControl writes them and the CoreStartup functions read them at
 * each call. The updater path and the 64-bit answer fall back to the real installation and system
 * while no override is set.
 */
#include "commscore/services/CoreStartup.h"

#include "commscore/control/CoreStartupControl.h"
#include "commscore/CoreProcessState.h"
#include "platform/Log.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

namespace {

CoreProcessState::Startup &startup()
{
    return CoreProcessState::instance()->startup;
}

QString updaterProgram()
{
    const QString chosen = startup().updaterProgram;
    if (!chosen.isEmpty())
        return chosen;
    // Installed beside the client, as the installer lays them out.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("upkeeper"));
}

} // namespace

namespace CoreStartup {

bool keepsMsconfigRecords()
{
    return startup().keepsMsconfigRecords;
}

bool isSystem64Bit()
{
    // The optional is tested for having a value, not for being true, so an override of false
    // counts too.
    if (startup().system64Bit.has_value())
        return *startup().system64Bit;
    return QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64");
}

bool readLocalMachineValue(const QString &keyPath, const QString &name, QString *value)
{
    std::string text;
    if (!Registry::readString(Registry::Root::LocalMachine, Registry::View::Bits64, keyPath.toStdString(),
                              name.toStdString(), text))
        return false;
    // Written only on success; a null pointer turns the call into a mere check that the value
    // exists.
    if (value)
        *value = QString::fromStdString(text);
    return true;
}

// Blocks the calling thread until the updater ends or the wait runs out. The text is split at
// blanks and quotes have no special meaning, so no single option can contain a blank.
bool runUpdater(const QString &arguments, int *exitCode)
{
    // Noted before the start, so updaterRuns() also lists a run that could not be started.
    startup().updaterRuns.append(arguments);
    const QString program = updaterProgram();
    QProcess updater;
    updater.setProgram(program);
    // The argument text is built by the client from fixed options only.
    updater.setArguments(arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    // The updater writes its own log; its output would only fill a pipe.
    updater.setStandardOutputFile(QProcess::nullDevice());
    updater.setStandardErrorFile(QProcess::nullDevice());
    updater.start();
    if (!updater.waitForStarted()) {
        LOG_CAT(4, "core") << "The updater could not be run:" << updater.errorString();
        return false;
    }
    // Stays -1 after a timeout or a crash; only a normal exit replaces it.
    int code = -1;
    if (!updater.waitForFinished(startup().updaterWaitMs)) {
        LOG_CAT(4, "core") << "The updater did not end within" << startup().updaterWaitMs << "ms; it is ended";
        updater.kill();
        // Gives the killed process time to end before the QProcess goes out of scope.
        updater.waitForFinished();
    } else if (updater.exitStatus() == QProcess::NormalExit) {
        code = updater.exitCode();
    } else {
        LOG_CAT(4, "core") << "The updater crashed";
    }
    if (exitCode)
        *exitCode = code;
    LOG_CAT(2, "core") << "The updater ended with exit code" << code;
    return true;
}

} // namespace CoreStartup

void CoreStartupControl::setKeepsMsconfigRecords(bool on)
{
    startup().keepsMsconfigRecords = on;
}

void CoreStartupControl::setSystem64Bit(bool on)
{
    startup().system64Bit = on;
}

void CoreStartupControl::setUpdaterProgram(const QString &path)
{
    startup().updaterProgram = path;
}

void CoreStartupControl::setUpdaterWaitMs(int ms)
{
    // QProcess takes a wait of -1 as no limit, so negative values become 0.
    startup().updaterWaitMs = qMax(0, ms);
}

QStringList CoreStartupControl::updaterRuns()
{
    return startup().updaterRuns;
}

void CoreStartupControl::resetStartup()
{
    // Drops the overrides and the list of updater runs together.
    startup() = CoreProcessState::Startup();
}
