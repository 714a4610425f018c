// Start-up figures of the client against a bare Qt Quick window, from runs
// made one right after the other in this invocation:
//   - process start to the first frame of the login window (paired runs,
//     the order alternating, the median of each side);
//   - the memory of the client with all its processes at the login window
//     and after sign-in, against the bare window's;
//   - the client's share of sign-in (request to the main window's first
//     frame) with a provider whose steps take no time.
// Every run gets fresh data, configuration and runtime folders; the client's
// are those of a client that has started before.
//
// Usage: lumeris_bench_startup [paired runs (default 7)]
// (LUMERIS_BENCH_CLIENT_PROGRAM: see below.)

#include "bench/probe/BenchReport.h"
#include "bench/probe/BenchRun.h"
#include "bench/probe/FirstFrameProbe.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// LUMERIS_BENCH_CLIENT_PROGRAM and LUMERIS_BENCH_SIGNIN_PROGRAM name another
// build's client and sign-in driver, to measure that build against the bare
// window.
const QString clientProgram = qEnvironmentVariableIsSet("LUMERIS_BENCH_CLIENT_PROGRAM")
                                  ? qEnvironmentVariable("LUMERIS_BENCH_CLIENT_PROGRAM")
                                  : QStringLiteral(LUMERIS_BENCH_CLIENT);
const QString bareProgram = QStringLiteral(LUMERIS_BENCH_BARE);
const QString signInProgram = qEnvironmentVariableIsSet("LUMERIS_BENCH_SIGNIN_PROGRAM")
                                  ? qEnvironmentVariable("LUMERIS_BENCH_SIGNIN_PROGRAM")
                                  : QStringLiteral(LUMERIS_BENCH_SIGNIN);
constexpr int memoryIdleMs = 1500;
constexpr int memoryRuns = 3;
constexpr int signInRuns = 5;
constexpr double signInBudgetMs = 150;

// One start of program up to its first frame (and idleMs more); false when
// it did not get there. firstFrameMs: from the start request to the frame.
bool startToFirstFrame(const QString &program, int idleMs, double *firstFrameMs, double *memoryKb,
                       QByteArray *windowClass, bool prepareClient)
{
    BenchRunFolders folders;
    if (!folders.prepare())
        return false;
    QProcessEnvironment environment = folders.environment();
    environment.insert("LUMERIS_EXIT_AT_FIRST_FRAME", QString::number(idleMs));
    // A start as users have it every day: the agreement was accepted and an
    // earlier start has stored what a first start stores (the language).
    if (prepareClient) {
        QProcessEnvironment earlierStart = environment;
        earlierStart.insert("LUMERIS_EXIT_AT_FIRST_FRAME", "0");
        if (!runBenchProgram(signInProgram, {"--prepare-only"}, environment).ok
            || !runBenchProgram(program, {}, earlierStart).ok)
            return false;
    }
    const BenchRunResult run = runBenchProgram(program, {}, environment);
    const QList<QByteArray> frame = run.values.value("first-frame");
    if (!run.ok || frame.isEmpty())
        return false;
    *firstFrameMs = (frame.first().toLongLong() - run.startNs) / 1e6;
    *memoryKb = run.values.value("memory-kb").value(0).toDouble();
    if (windowClass)
        *windowClass = frame.value(1);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int pairs = qMax(1, argc > 1 ? QByteArray(argv[1]).toInt() : 7);

    // Start-up time, paired runs in alternating order.
    QList<double> clientMs, bareMs;
    QByteArray firstWindow;
    for (int i = 0; i < pairs; ++i) {
        double client = 0, bare = 0, memory = 0;
        bool ok = true;
        for (int side = 0; side < 2; ++side) {
            if ((side + i) % 2 == 0)
                ok = ok && startToFirstFrame(clientProgram, 0, &client, &memory, &firstWindow, true);
            else
                ok = ok && startToFirstFrame(bareProgram, 0, &bare, &memory, nullptr, false);
        }
        if (!ok)
            return 1;
        clientMs.append(client);
        bareMs.append(bare);
    }
    if (firstWindow != "LoginWindowController")
        std::fprintf(stderr, "bench: the client's first window was %s\n", firstWindow.constData());
    BenchReport::line("start to login window first frame", BenchReport::median(clientMs), "ms",
                      "bare window", BenchReport::median(bareMs), 
                      QStringLiteral("median of %1 paired runs").arg(pairs));

    // Memory at rest.
    QList<double> clientKb, bareKb;
    for (int i = 0; i < memoryRuns; ++i) {
        double ms = 0, client = 0, bare = 0;
        if (!startToFirstFrame(clientProgram, memoryIdleMs, &ms, &client, nullptr, true)
            || !startToFirstFrame(bareProgram, memoryIdleMs, &ms, &bare, nullptr, false))
            return 1;
        clientKb.append(client);
        bareKb.append(bare);
    }
    const double bareMemoryMb = BenchReport::median(bareKb) / 1024;
    BenchReport::line("memory at the login window", BenchReport::median(clientKb) / 1024, "MB",
                      "bare window", bareMemoryMb,
                      QStringLiteral("all processes, median of %1 runs").arg(memoryRuns));

    // Sign-in.
    QList<double> signInMs, signedInKb;
    for (int i = 0; i < signInRuns; ++i) {
        BenchRunFolders folders;
        if (!folders.prepare())
            return 1;
        const BenchRunResult run = runBenchProgram(signInProgram, {}, folders.environment());
        if (!run.ok || !run.values.contains("signin-ms"))
            return 1;
        signInMs.append(run.values.value("signin-ms").first().toDouble());
        signedInKb.append(run.values.value("signedin-memory-kb").value(0).toDouble());
    }
    BenchReport::line("sign-in to main window first frame", BenchReport::median(signInMs), "ms",
                      "budget", signInBudgetMs,
                      QStringLiteral("no provider delay, median of %1 runs").arg(signInRuns));
    BenchReport::line("memory after sign-in", BenchReport::median(signedInKb) / 1024, "MB",
                      "bare window", bareMemoryMb,
                      QStringLiteral("all processes, median of %1 runs").arg(signInRuns));
    return 0;
}
