/*
 * Runs a benchmarked program in private folders and turns its standard output into named values. A
 * caller first prepares the folders, then takes their environment and passes it to one or more
 * runs; runs given the same environment share stored state, which is how a preparing run can
 * precede the measured one. The start time and the program's own frame time come from the same
 * monotonic clock, so they can be subtracted across processes.
 */
#include "bench/probe/BenchRun.h"

#include "bench/probe/FirstFrameProbe.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

constexpr int runTimeoutMs = 120000;

} // namespace

QProcessEnvironment BenchRunFolders::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", m_root.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", m_root.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder());
    environment.insert("TMPDIR", m_root.filePath("tmp"));
    // A platform already chosen in the caller's environment wins, so the same benchmark can also
    // run on a real display.
    if (!environment.contains("QT_QPA_PLATFORM"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

bool BenchRunFolders::prepare()
{
    for (const char *name : {"data", "config", "runtime", "tmp"}) {
        if (!QDir(m_root.path()).mkpath(name))
            return false;
    }
    // The XDG rules want the runtime folder accessible to its owner alone.
    return QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner);
}

// A desktop session keeps the runtime folder in memory (/run/user/<id>),
// where the client's lock files cost no disk flush: the runs get one in
// memory too when the machine has a memory file system.
QString BenchRunFolders::runtimeFolder() const
{
    return m_memoryRuntime.isValid() ? m_memoryRuntime.path() : m_root.filePath("runtime");
}

BenchRunResult runBenchProgram(const QString &program, const QStringList &arguments,
                               const QProcessEnvironment &environment)
{
    BenchRunResult result;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    // Taken before the start call, so the cost of creating the process counts towards the measured
    // time.
    result.startNs = FirstFrameProbe::monotonicNs();
    process.start(program, arguments);
    // Starting and finishing each get the full limit. On a timeout the result keeps ok false and
    // has no values.
    if (!process.waitForStarted(runTimeoutMs) || !process.waitForFinished(runTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "bench: %s did not finish\n", qPrintable(program));
        return result;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        // "first-frame 5000 LoginWindow" is stored as "first-frame" with the list 5000,
        // LoginWindow. Lines with fewer than two words are skipped, and a repeated name keeps its
        // last line.
        if (words.size() >= 2)
            result.values.insert(words.first(), words.mid(1));
    }
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!result.ok)
        std::fprintf(stderr, "bench: %s ended with %d\n", qPrintable(program), process.exitCode());
    return result;
}
