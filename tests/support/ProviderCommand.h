#pragma once

// Runs the simulated provider's control command (lumeris-provider) and
// waits for it with this thread's events running, so that a client or core
// of the test's own process answers it.
//
//   const ProviderCommandRun run = runProviderCommand(LUMERIS_PROVIDER_COMMAND, {"chat", "c-1", "Hi"});
//   QCOMPARE(run.exitCode, 0);

#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

struct ProviderCommandRun
{
    int exitCode = -1;  // -1: it did not start or end within 30 s
    QString out;
    QString err;
};

inline ProviderCommandRun runProviderCommand(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QSignalSpy finished(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    process.start(program, arguments);
    ProviderCommandRun run;
    if (!process.waitForStarted(10000) || !finished.wait(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
