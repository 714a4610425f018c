// The login window with a provider of 100,000 contacts against the demo
// account's provider: process start to the login window's first frame
// (paired runs, the order alternating, the median of each side) and the
// resident memory of the client's processes at that frame. The large
// provider's contacts carry an e-mail address and a work phone, as a
// business directory's do, and the account has 100,000 history entries.
// Every run gets fresh data, configuration and runtime folders; the client's
// are those of a client that has started before.
//
// Usage: lumeris_bench_loginwindow [paired runs (default 7)]

#include "bench/probe/BenchAccount.h"
#include "bench/probe/BenchReport.h"
#include "bench/probe/BenchRun.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// LUMERIS_BENCH_CLIENT_PROGRAM and LUMERIS_BENCH_SIGNIN_PROGRAM name another
// build's client and sign-in driver, to compare two builds in one run.
const QString clientProgram = qEnvironmentVariableIsSet("LUMERIS_BENCH_CLIENT_PROGRAM")
                                  ? qEnvironmentVariable("LUMERIS_BENCH_CLIENT_PROGRAM")
                                  : QStringLiteral(LUMERIS_BENCH_CLIENT);
const QString signInProgram = qEnvironmentVariableIsSet("LUMERIS_BENCH_SIGNIN_PROGRAM")
                                  ? qEnvironmentVariable("LUMERIS_BENCH_SIGNIN_PROGRAM")
                                  : QStringLiteral(LUMERIS_BENCH_SIGNIN);
const QString demoProvider = QStringLiteral(LUMERIS_BENCH_DEMO_PROVIDER);
constexpr int rows = 100000;

QJsonArray contacts()
{
    static const char *const names[] = {"Sam Okafor", "Lena Fischer", "Ravi Menon", "María López",
                                        "Tomáš Novák", "Hannah Berg", "Noor Haddad", "Jordan Lee"};
    QJsonArray contacts;
    for (int i = 0; i < rows; ++i) {
        contacts.append(QJsonObject{{"id", QStringLiteral("c-%1").arg(i)},
                                    {"address", QStringLiteral("person%1@lumeris.test").arg(i)},
                                    {"displayName", QStringLiteral("%1 %2").arg(QString::fromUtf8(names[i % 8])).arg(i)},
                                    {"email", QStringLiteral("person%1@mail.lumeris.test").arg(i)},
                                    {"workPhone", QStringLiteral("+1 555 %1").arg(i, 6, 10, QLatin1Char('0'))},
                                    {"presence", i % 3 ? 12 : 1}});
    }
    return contacts;
}

QJsonArray history()
{
    QJsonArray history;
    for (int i = 0; i < rows; ++i) {
        QJsonObject entry{{"id", QStringLiteral("h-%1").arg(i)},
                          {"kind", "call"},
                          {"minutesAgo", int((unsigned(i) * 40503u) % 525600u)},
                          {"direction", i % 3 ? "incoming" : "outgoing"},
                          {"contact", QStringLiteral("c-%1").arg((i * 7) % rows)}};
        if (i % 4 == 0)
            entry.insert("missed", true);
        else
            entry.insert("durationSeconds", 30 + i % 600);
        history.append(entry);
    }
    return history;
}

bool startToFirstFrame(const QString &provider, double *firstFrameMs, double *memoryKb)
{
    BenchRunFolders folders;
    if (!folders.prepare())
        return false;
    QProcessEnvironment environment = folders.environment();
    environment.insert("LUMERIS_PROVIDER_FILE", provider);
    environment.insert("LUMERIS_EXIT_AT_FIRST_FRAME", "0");
    // A start as users have it every day: an earlier start has stored what
    // a first start stores.
    if (!runBenchProgram(signInProgram, {"--prepare-only"}, environment).ok
        || !runBenchProgram(clientProgram, {}, environment).ok)
        return false;
    const BenchRunResult run = runBenchProgram(clientProgram, {}, environment);
    const QList<QByteArray> frame = run.values.value("first-frame");
    if (!run.ok || frame.isEmpty())
        return false;
    if (frame.value(1) != "LoginWindowController")
        std::fprintf(stderr, "bench: the client's first window was %s\n", frame.value(1).constData());
    *firstFrameMs = (frame.first().toLongLong() - run.startNs) / 1e6;
    *memoryKb = run.values.value("memory-kb").value(0).toDouble();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int pairs = qMax(1, argc > 1 ? QByteArray(argv[1]).toInt() : 7);

    QTemporaryDir folder;
    BenchAccount demo, large;
    QJsonObject entry = readBenchAccount(demoProvider);
    if (!folder.isValid() || entry.isEmpty() || !writeBenchProvider(folder.filePath("demo.json"), entry, &demo))
        return 1;
    entry.insert("contacts", contacts());
    entry.insert("history", history());
    if (!writeBenchProvider(folder.filePath("large.json"), entry, &large))
        return 1;

    QList<double> largeMs, demoMs, largeKb, demoKb;
    for (int i = 0; i < pairs; ++i) {
        for (int side = 0; side < 2; ++side) {
            const bool largeSide = (side + i) % 2 == 0;
            double ms = 0, kb = 0;
            if (!startToFirstFrame(largeSide ? large.path : demo.path, &ms, &kb))
                return 1;
            (largeSide ? largeMs : demoMs).append(ms);
            (largeSide ? largeKb : demoKb).append(kb);
        }
    }
    const QString how = QStringLiteral("median of %1 paired runs").arg(pairs);
    BenchReport::line("start to login window first frame, 100000 contacts", BenchReport::median(largeMs), "ms",
                      "demo account", BenchReport::median(demoMs), how);
    BenchReport::line("memory at the login window, 100000 contacts", BenchReport::median(largeKb) / 1024, "MB",
                      "demo account", BenchReport::median(demoKb) / 1024, how + ", resident, all processes");
    return 0;
}
