// Oversized texts from the provider against the demo account: the demo
// account's provider file with every name and text (the account's and the
// contacts' names, the presence askers' names, the room's name, the chat
// texts, the provider's name and the services title) made 1 MB long, with
// right-to-left overrides and markup in them. Prints the sign-in request to
// the main window's first frame and the memory of all the client's processes
// after sign-in, against the demo account's own file, from runs that
// alternate between the two. Every run gets fresh folders.
//
// Usage: lumeris_bench_oversized [runs of each (default 5)]

#include "bench/probe/BenchAccount.h"
#include "bench/probe/BenchReport.h"
#include "bench/probe/BenchRun.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString signInProgram = QStringLiteral(LUMERIS_BENCH_SIGNIN);
const QString demoProvider = QStringLiteral(LUMERIS_BENCH_DEMO_PROVIDER);
constexpr int oversizedLength = 1024 * 1024;

using Account = BenchAccount;

QString oversized(const QString &start)
{
    static const QString filler = QStringLiteral(" \u202Egnp.exe\u202C <h1>Ünïcødé</h1> <b>bold</b>");
    QString text = start;
    text.reserve(oversizedLength);
    while (text.size() + filler.size() <= oversizedLength)
        text += filler;
    return text;
}

void inflate(QJsonObject *object, const char *key)
{
    if (object->contains(QLatin1String(key)))
        object->insert(QLatin1String(key), oversized(object->value(QLatin1String(key)).toString()));
}

void inflateEach(QJsonObject *account, const char *list, const char *key)
{
    QJsonArray entries = account->value(QLatin1String(list)).toArray();
    for (int i = 0; i < entries.size(); ++i) {
        QJsonObject entry = entries.at(i).toObject();
        inflate(&entry, key);
        entries[i] = entry;
    }
    account->insert(QLatin1String(list), entries);
}

bool writeProvider(const QString &path, bool oversizedTexts, Account *account)
{
    QJsonObject entry = readBenchAccount(demoProvider);
    if (entry.isEmpty())
        return false;
    if (oversizedTexts) {
        inflate(&entry, "displayName");
        inflateEach(&entry, "contacts", "displayName");
        inflateEach(&entry, "presenceRequests", "displayName");
        inflateEach(&entry, "rooms", "name");
        inflateEach(&entry, "history", "text");
        for (const auto &[group, key] : {std::pair{"configuration", "32"}, std::pair{"context", "710"}}) {
            QJsonObject values = entry.value(QLatin1String(group)).toObject();
            inflate(&values, key);
            entry.insert(QLatin1String(group), values);
        }
    }
    return writeBenchProvider(path, entry, account);
}

bool runSignIn(const Account &account, QList<double> *signInMs, QList<double> *memoryKb)
{
    BenchRunFolders folders;
    if (!folders.prepare())
        return false;
    QProcessEnvironment environment = folders.environment();
    if (!runBenchProgram(signInProgram, {QStringLiteral("--prepare-only")}, environment).ok)
        return false;
    environment.insert("LUMERIS_BENCH_PROVIDER", account.path);
    environment.insert("LUMERIS_BENCH_USER", account.userName);
    environment.insert("LUMERIS_BENCH_PASSWORD", account.password);
    const BenchRunResult run = runBenchProgram(signInProgram, {}, environment);
    if (!run.ok || !run.values.contains("signin-ms"))
        return false;
    signInMs->append(run.values.value("signin-ms").first().toDouble());
    memoryKb->append(run.values.value("signedin-memory-kb").value(0).toDouble());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = qMax(1, argc > 1 ? QByteArray(argv[1]).toInt() : 5);

    QTemporaryDir folder;
    Account demo, large;
    if (!folder.isValid() || !writeProvider(folder.filePath("demo.json"), false, &demo)
        || !writeProvider(folder.filePath("oversized.json"), true, &large)) {
        std::fprintf(stderr, "oversized bench: no provider file\n");
        return 1;
    }
    QList<double> demoMs, demoKb, largeMs, largeKb;
    for (int i = 0; i < runs; ++i) {
        for (int side = 0; side < 2; ++side) {
            const bool ok = (side + i) % 2 == 0 ? runSignIn(demo, &demoMs, &demoKb)
                                                : runSignIn(large, &largeMs, &largeKb);
            if (!ok) {
                std::fprintf(stderr, "oversized bench: a sign-in run failed\n");
                return 1;
            }
        }
    }
    const QString how = QStringLiteral("1 MB names and texts, median of %1 runs").arg(runs);
    BenchReport::line("sign-in to first frame, 1 MB texts", BenchReport::median(largeMs), "ms",
                      "demo account", BenchReport::median(demoMs), how);
    BenchReport::line("memory after sign-in, 1 MB texts", BenchReport::median(largeKb) / 1024, "MB",
                      "demo account", BenchReport::median(demoKb) / 1024, how + ", all processes");
    return 0;
}
