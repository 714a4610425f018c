// Ten calls that arrive at once at a signed-in client (the sign-in driver's
// CallFigures): the longest turn of the GUI thread while the client shows
// them, and how many turns took longer than a frame, against the budget of
// a frame (16 ms).
// Every run gets fresh data, configuration and runtime folders.
//
// Usage: lumeris_bench_calls [runs (default 5)]

#include "bench/probe/BenchReport.h"
#include "bench/probe/BenchRun.h"

#include <QCoreApplication>

namespace {

// LUMERIS_BENCH_SIGNIN_PROGRAM names another build's sign-in driver, to
// compare two builds in one run.
const QString signInProgram = qEnvironmentVariableIsSet("LUMERIS_BENCH_SIGNIN_PROGRAM")
                                  ? qEnvironmentVariable("LUMERIS_BENCH_SIGNIN_PROGRAM")
                                  : QStringLiteral(LUMERIS_BENCH_SIGNIN);
constexpr int calls = 10;
constexpr double frameBudgetMs = 16;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = qMax(1, argc > 1 ? QByteArray(argv[1]).toInt() : 5);

    QList<double> longestMs, overBudget;
    for (int i = 0; i < runs; ++i) {
        BenchRunFolders folders;
        if (!folders.prepare())
            return 1;
        QProcessEnvironment environment = folders.environment();
        if (!runBenchProgram(signInProgram, {"--prepare-only"}, environment).ok)
            return 1;
        environment.insert("LUMERIS_BENCH_CALLS", QString::number(calls));
        const BenchRunResult run = runBenchProgram(signInProgram, {}, environment);
        if (!run.ok || !run.values.contains("calls-longest-turn-ms"))
            return 1;
        longestMs.append(run.values.value("calls-longest-turn-ms").first().toDouble());
        overBudget.append(run.values.value("calls-turns-over-16").value(0).toDouble());
    }
    BenchReport::line(QStringLiteral("%1 calls at once, longest turn").arg(calls), BenchReport::median(longestMs),
                      "ms", "budget", frameBudgetMs,
                      QStringLiteral("median of %1 runs, %2 turns over 16 ms (median)")
                          .arg(runs)
                          .arg(BenchReport::median(overBudget)));
    return 0;
}
