// Large accounts against the demo account: for each size it generates a
// provider file (the demo account's configuration with that many contacts
// with presence, an e-mail address and a work phone, and history entries, a tenth as many chats with a message,
// a hundredth as many voice mails and presence requests), signs in through
// the real process entry (the sign-in driver) and prints, against the demo
// account's figure or the budget:
//   - sign-in request to the main window's first frame with a cold QML disk
//     cache (an empty cache folder) and with a warm one (a second run with
//     the same folder), and the memory of all the client's processes after
//     the warm sign-in: resident, and its anonymous pages (the heap) alone,
//     and the heap beyond the demo account's per contact;
//   - one presence change, the longest turn of a storm of 1,000 changes
//     that arrive one at a time, and 1,000 changes in one turn;
//   - switching to the contacts, sorting them all again for another
//     language (the longest turn of the GUI thread meanwhile, and the wait
//     for the new order), select-all and reading the selection back;
//   - opening the menu bar's Contacts menu with every contact selected and
//     with one;
//   - typing into the main window's search, one key at a time: the slowest
//     key and the first, each to the frame that shows its results, and the
//     GUI thread's processor time of the slowest key;
//   - the longest frame, the 99th percentile and the median while the
//     contact, call history and chat history lists scroll to their end,
//     the GUI thread's processor time of the most costly frame, and the
//     frames over 16 ms even without the GUI thread's wait for a processor;
//   - how long the client takes to end after its figures (a client that
//     takes over a minute is ended, and its figures still count).
// Every run gets fresh data, configuration and runtime folders.
//
// Usage: lumeris_bench_large [runs per size (default 3)] [--large]
//        [--sizes 1000,10000]
// The sizes are 1,000 and 10,000 rows, and 100,000 as well with --large
// (or LUMERIS_BENCH_LARGE=1); --sizes names them instead.

#include "bench/probe/BenchAccount.h"
#include "bench/probe/BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// LUMERIS_BENCH_SIGNIN_PROGRAM names another build's sign-in driver.
const QString signInProgram = qEnvironmentVariableIsSet("LUMERIS_BENCH_SIGNIN_PROGRAM")
                                  ? qEnvironmentVariable("LUMERIS_BENCH_SIGNIN_PROGRAM")
                                  : QStringLiteral(LUMERIS_BENCH_SIGNIN);
const QString demoProvider = QStringLiteral(LUMERIS_BENCH_DEMO_PROVIDER);
// The slowest sign-in measured before the lists were made linear took
// twelve minutes; a run that takes longer is reported as failed.
constexpr int runTimeoutMs = 30 * 60 * 1000;
// After its last figure the client ends; one that takes longer than this
// is ended, and its figures count.
constexpr int exitWaitMs = 60 * 1000;
constexpr double frameBudgetMs = 16;
constexpr double presenceBudgetUs = 1000;
constexpr double selectionBudgetMs = 50;
constexpr double keyBudgetMs = 50;
// Twice the demo account's heap at 100,000 contacts leaves about 650 bytes a
// contact with its history.
constexpr double contactBudgetBytes = 650;

class RunFolders
{
public:
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", m_root.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", m_root.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", m_root.filePath("runtime"));
        environment.insert("TMPDIR", m_root.filePath("tmp"));
        if (!environment.contains("QT_QPA_PLATFORM"))
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

    bool prepare()
    {
        for (const char *name : {"data", "config", "runtime", "tmp"}) {
            if (!QDir(m_root.path()).mkpath(name))
                return false;
        }
        return QFile::setPermissions(m_root.filePath("runtime"),
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    QTemporaryDir m_root;
};

using Account = BenchAccount;

QJsonArray generatedContacts(int count)
{
    static const char *const firstNames[] = {"Sam", "Lena", "Ravi", "María", "Tomáš", "Hannah", "Noor", "Jordan",
                                             "Aiko", "Bram", "Chidi", "Dana", "Émile", "Farah", "Goran", "Ines"};
    static const char *const lastNames[] = {"Okafor", "Fischer", "Menon", "López", "Novák", "Berg", "Haddad",
                                            "Lee", "Sato", "de Vries", "Eze", "Kowalski", "Girard", "Nasser",
                                            "Petrović", "Alves", "Quinn", "Řezníček", "Åberg", "Zhou"};
    static const int presences[] = {12, 7, 19, 1, 17, 12, 1, 21, 12, 16};
    QJsonArray contacts;
    for (int i = 0; i < count; ++i) {
        // Names spread over the alphabet, not in the order of the ids.
        const unsigned spread = unsigned(i) * 2654435761u;
        const QString name = QStringLiteral("%1 %2 %3")
                                 .arg(QString::fromUtf8(firstNames[spread % 16]),
                                      QString::fromUtf8(lastNames[(spread >> 8) % 20]))
                                 .arg(i);
        QJsonObject contact{{"id", QStringLiteral("c-%1").arg(i)},
                            {"address", QStringLiteral("person%1@lumeris.test").arg(i)},
                            {"displayName", name},
                            {"presence", presences[i % 10]},
                            // As a business directory's people carry them.
                            {"email", QStringLiteral("person%1@mail.lumeris.test").arg(i)},
                            {"workPhone", QStringLiteral("+1 555 %1").arg(100000 + i)}};
        if (i < 3)
            contact.insert("busyLampLine", QString::number(2101 + i));
        contacts.append(contact);
    }
    return contacts;
}

QJsonArray generatedHistory(int calls, int chats, int contacts)
{
    QJsonArray history;
    for (int i = 0; i < calls + chats; ++i) {
        const bool chat = i >= calls;
        QJsonObject entry{{"id", QStringLiteral("h-%1").arg(i)},
                          {"kind", chat ? "chat" : "call"},
                          // Not in time order, as a provider may list them.
                          {"minutesAgo", int((unsigned(i) * 40503u) % 525600u)},
                          {"direction", i % 3 ? "incoming" : "outgoing"}};
        if (i % 5 == 4)
            entry.insert("address", QStringLiteral("+1 555 %1").arg(i % 10000, 4, 10, QLatin1Char('0')));
        else
            entry.insert("contact", QStringLiteral("c-%1").arg((i * 7) % qMax(1, contacts)));
        if (chat)
            entry.insert("text", QStringLiteral("Message %1 about the design review").arg(i));
        else if (i % 4 == 0)
            entry.insert("missed", true);
        else
            entry.insert("durationSeconds", 30 + i % 600);
        if (i % 4 == 0)
            entry.insert("unread", true);
        history.append(entry);
    }
    return history;
}

QJsonArray generatedVoiceMails(int count, int contacts)
{
    QJsonArray voiceMails;
    for (int i = 0; i < count; ++i) {
        voiceMails.append(QJsonObject{{"id", QStringLiteral("v-%1").arg(i)},
                                      {"minutesAgo", 60 + i * 37},
                                      {"contact", QStringLiteral("c-%1").arg((i * 11) % qMax(1, contacts))},
                                      {"subtype", "audio"},
                                      {"durationSeconds", 20 + i % 90},
                                      {"unread", i % 2 == 0}});
    }
    return voiceMails;
}

QJsonArray generatedRequests(int count)
{
    QJsonArray requests;
    for (int i = 0; i < count; ++i) {
        requests.append(QJsonObject{{"id", QStringLiteral("r-%1").arg(i)},
                                    {"address", QStringLiteral("asker%1@lumeris.test").arg(i)},
                                    {"displayName", QStringLiteral("Asker %1").arg(i)}});
    }
    return requests;
}

// One provider file of the demo account's configuration and the given data;
// rows < 0: the demo account's own data.
bool writeProvider(const QString &path, int rows, Account *account)
{
    QJsonObject entry = readBenchAccount(demoProvider);
    if (entry.isEmpty())
        return false;
    if (rows >= 0) {
        entry.insert("contacts", generatedContacts(rows));
        entry.insert("history", generatedHistory(rows, rows / 10, rows));
        entry.insert("voiceMails", generatedVoiceMails(rows / 100, rows));
        entry.insert("presenceRequests", generatedRequests(rows / 100));
    }
    return writeBenchProvider(path, entry, account);
}

using Figures = QHash<QByteArray, QList<double>>;

// cacheFolder: the QML disk cache's folder of the run. lists: the list
// figures are taken too.
bool runSignIn(const Account &account, const QString &cacheFolder, bool lists, Figures *figures)
{
    RunFolders folders;
    if (!folders.prepare())
        return false;
    QProcessEnvironment environment = folders.environment();
    environment.insert("QML_DISK_CACHE_PATH", cacheFolder);
    environment.remove("QML_DISABLE_DISK_CACHE");
    QProcess prepare;
    prepare.setProcessEnvironment(environment);
    prepare.start(signInProgram, QStringList{QStringLiteral("--prepare-only")});
    if (!prepare.waitForFinished(60000) || prepare.exitCode() != 0)
        return false;

    environment.insert("LUMERIS_BENCH_PROVIDER", account.path);
    environment.insert("LUMERIS_BENCH_USER", account.userName);
    environment.insert("LUMERIS_BENCH_PASSWORD", account.password);
    if (lists)
        environment.insert("LUMERIS_BENCH_LISTS", "1");
    environment.insert("LUMERIS_BENCH_TIMEOUT_MS", QString::number(runTimeoutMs - 60000));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(signInProgram, QStringList());
    if (!process.waitForStarted(60000)) {
        std::fprintf(stderr, "large bench: the sign-in run did not start\n");
        return false;
    }
    // The figures count once the last one is out: how long the client then
    // takes to end is a figure of its own, and a client that does not end
    // within exitWaitMs is ended.
    const QByteArray lastFigure = lists ? "chats-scroll-median-ms " : "signedin-memory-kb ";
    QByteArray output;
    QElapsedTimer run;
    run.start();
    QElapsedTimer sinceLastFigure;
    bool endedByUs = false;
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(200);
        output += process.readAllStandardOutput();
        if (!sinceLastFigure.isValid() && output.contains(lastFigure))
            sinceLastFigure.start();
        const bool slowExit = sinceLastFigure.isValid() && sinceLastFigure.elapsed() > exitWaitMs;
        if (slowExit || run.elapsed() > runTimeoutMs) {
            process.kill();
            process.waitForFinished();
            if (!slowExit) {
                std::fprintf(stderr, "large bench: the sign-in run did not finish\n");
                return false;
            }
            std::fprintf(stderr, "large bench: the client did not end within %d s of its figures\n",
                         exitWaitMs / 1000);
            endedByUs = true;
        }
    }
    output += process.readAllStandardOutput();
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 2)
            (*figures)[words.at(0)].append(words.at(1).toDouble());
    }
    if (sinceLastFigure.isValid())
        (*figures)["exit-ms"].append(double(sinceLastFigure.elapsed()));
    if (!endedByUs && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)) {
        std::fprintf(stderr, "large bench: the sign-in run ended with %d\n", process.exitCode());
        return false;
    }
    return true;
}

double value(const Figures &figures, const char *name)
{
    return BenchReport::median(figures.value(name));
}

bool measure(int rows, int runs, Figures *figures)
{
    QTemporaryDir folder;
    Account account;
    if (!folder.isValid() || !writeProvider(folder.filePath("provider.json"), rows, &account)) {
        std::fprintf(stderr, "large bench: no provider file\n");
        return false;
    }
    for (int run = 0; run < runs; ++run) {
        // A cold start with an empty QML disk cache, then a warm one with
        // what the cold one stored; the list figures are taken warm.
        QTemporaryDir cache;
        Figures cold;
        if (!cache.isValid() || !runSignIn(account, cache.path(), false, &cold)
            || !runSignIn(account, cache.path(), true, figures))
            return false;
        (*figures)["signin-cold-ms"] += cold.value("signin-ms");
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    int runs = 3;
    bool large = qEnvironmentVariableIntValue("LUMERIS_BENCH_LARGE") > 0;
    QList<int> sizes;
    const QStringList arguments = application.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--large")) {
            large = true;
        } else if (arguments.at(i) == QLatin1String("--sizes") && i + 1 < arguments.size()) {
            for (const QString &size : arguments.at(++i).split(QLatin1Char(',')))
                sizes.append(size.toInt());
        } else if (arguments.at(i).toInt() > 0) {
            runs = arguments.at(i).toInt();
        }
    }
    if (sizes.isEmpty()) {
        sizes = {1000, 10000};
        if (large)
            sizes.append(100000);
    }

    Figures demo;
    if (!measure(-1, runs, &demo))
        return 1;
    const QString demoName = QStringLiteral("demo account");
    const QString budget = QStringLiteral("budget");
    for (int rows : qAsConst(sizes)) {
        Figures figures;
        // The largest accounts are measured once: a run takes minutes.
        const int sizeRuns = rows >= 100000 ? 1 : runs;
        if (!measure(rows, sizeRuns, &figures)) {
            std::fprintf(stderr, "large bench: no figures for %d rows\n", rows);
            return 1;
        }
        const QString how = QStringLiteral("%1 rows, median of %2 runs").arg(rows).arg(sizeRuns);
        const QString n = QString::number(rows);
        // The account signs in with its history: as many calls as contacts
        // and a tenth as many chats.
        const QString signInHow = how + QStringLiteral(", %1 history entries").arg(rows + rows / 10);
        BenchReport::line("sign-in to first frame, cold QML cache, " + n, value(figures, "signin-cold-ms"), "ms",
                          demoName, value(demo, "signin-cold-ms"), signInHow);
        BenchReport::line("sign-in to first frame, warm QML cache, " + n, value(figures, "signin-ms"), "ms",
                          demoName, value(demo, "signin-ms"), signInHow);
        BenchReport::line("memory after sign-in, " + n, value(figures, "signedin-memory-kb") / 1024, "MB",
                          demoName, value(demo, "signedin-memory-kb") / 1024, how + ", resident, all processes");
        BenchReport::line("heap after sign-in, " + n, value(figures, "signedin-anonymous-kb") / 1024, "MB",
                          demoName, value(demo, "signedin-anonymous-kb") / 1024,
                          how + ", anonymous pages, all processes");
        // What one contact costs: the heap beyond the demo account's, over
        // the contacts (their history entries, chats and voice mails
        // included, as an account of that size brings them).
        const double bytesPerContact = rows > 0 ? (value(figures, "signedin-anonymous-kb")
                                                   - value(demo, "signedin-anonymous-kb")) * 1024 / rows
                                                : 0;
        BenchReport::line("heap per contact, " + n, bytesPerContact, "B", budget, contactBudgetBytes,
                          how + QStringLiteral(", heap beyond the demo account's over %1 contacts and "
                                               "their history").arg(rows));
        BenchReport::line("one presence change, " + n, value(figures, "presence-change-us"), "µs", budget,
                          presenceBudgetUs, how);
        BenchReport::line("presence storm longest turn, " + n, value(figures, "presence-storm-max-ms"), "ms",
                          budget, frameBudgetMs, how + ", 1,000 changes one per event");
        BenchReport::line("1,000 presence changes at once, " + n, value(figures, "presence-burst-ms"), "ms",
                          demoName, value(demo, "presence-burst-ms"), how);
        BenchReport::line("switch to contacts, " + n, value(figures, "contacts-view-ms"), "ms", demoName,
                          value(demo, "contacts-view-ms"), how);
        BenchReport::line("sort the contacts again, longest turn, " + n, value(figures, "contacts-resort-ms"), "ms",
                          budget, frameBudgetMs, how + ", for another language");
        BenchReport::line("sort the contacts again, new order after, " + n, value(figures, "contacts-resort-wait-ms"),
                          "ms", demoName, value(demo, "contacts-resort-wait-ms"), how);
        BenchReport::line("typing into the search, slowest key, " + n, value(figures, "typing-max-ms"), "ms",
                          demoName, value(demo, "typing-max-ms"),
                          how + QStringLiteral(", \"a\", \"an\", \"ann\", %1 results of \"a\"")
                                    .arg(value(figures, "typing-results")));
        BenchReport::line("typing into the search, first key, " + n, value(figures, "typing-first-ms"), "ms",
                          demoName, value(demo, "typing-first-ms"), how);
        BenchReport::line("typing into the search, GUI-thread time of the slowest key, " + n,
                          value(figures, "typing-max-thread-ms"), "ms", budget, keyBudgetMs,
                          how + ", processor time of the GUI thread from the key to the frame with its results");
        BenchReport::line("select all contacts, " + n, value(figures, "select-all-ms"), "ms", budget,
                          selectionBudgetMs, how + QStringLiteral(", %1 rows").arg(value(figures, "contact-count")));
        BenchReport::line("read the selection back, " + n, value(figures, "selection-read-ms"), "ms", budget,
                          selectionBudgetMs, how + QStringLiteral(", %1 objects").arg(value(figures, "selected-count")));
        BenchReport::line("open the Contacts menu, all selected, " + n, value(figures, "contacts-menu-open-ms"),
                          "ms", budget, selectionBudgetMs,
                          how + QStringLiteral(", %1 contacts selected, to the first frame with the menu open")
                                    .arg(value(figures, "selected-count")));
        BenchReport::line("open the Contacts menu, one selected, " + n, value(figures, "contacts-menu-open-one-ms"),
                          "ms", budget, selectionBudgetMs, how + ", to the first frame with the menu open");
        BenchReport::line("client ends after its figures, " + n, value(figures, "exit-ms"), "ms", demoName,
                          value(demo, "exit-ms"),
                          how + QStringLiteral(", warm runs; ended by the benchmark after %1 s").arg(exitWaitMs / 1000));
        for (const char *list : {"contacts", "history", "chats"}) {
            const QByteArray name(list);
            BenchReport::line(QStringLiteral("%1 scroll longest frame, %2").arg(list, n),
                              value(figures, name + "-scroll-max-ms"), "ms", budget, frameBudgetMs,
                              how + QStringLiteral(", %1 rows from top to end, median frame %2 ms, 99th percentile %3 ms")
                                        .arg(value(figures, name + "-rows"))
                                        .arg(value(figures, name + "-scroll-median-ms"), 0, 'f', 1)
                                        .arg(value(figures, name + "-scroll-p99-ms"), 0, 'f', 1));
            BenchReport::line(QStringLiteral("%1 scroll frames over 16 ms, %2").arg(list, n),
                              value(figures, name + "-scroll-slow-frames"), "frames", budget, 0,
                              how + QStringLiteral(", of %1 frames").arg(value(figures, name + "-scroll-frames")));
            BenchReport::line(QStringLiteral("%1 scroll longest frame, GUI-thread time, %2").arg(list, n),
                              value(figures, name + "-scroll-max-thread-ms"), "ms", budget, frameBudgetMs,
                              how + QStringLiteral(", processor time of the GUI thread in the scroll's most costly "
                                                   "frame, %1 ms of it in the kernel")
                                        .arg(value(figures, name + "-scroll-max-thread-kernel-ms"), 0, 'f', 1));
            BenchReport::line(QStringLiteral("%1 scroll frames over 16 ms of its own, %2").arg(list, n),
                              value(figures, name + "-scroll-slow-own-frames"), "frames", budget, 0,
                              how + ", frames over 16 ms even without the time the GUI thread waited for a "
                                    "processor another process had");
            BenchReport::line(QStringLiteral("%1 scroll frames over 16 ms that read from disk, %2").arg(list, n),
                              value(figures, name + "-scroll-slow-disk-frames"), "frames", budget, 0,
                              how + ", frames over 16 ms in which the GUI thread waited for a page the system "
                                    "had taken back (a page of a program or a font read again)");
            BenchReport::line(QStringLiteral("%1 scroll frames over 16 ms woken late, %2").arg(list, n),
                              value(figures, name + "-scroll-slow-late-wake-frames"), "frames", budget, 0,
                              how + ", frames over 16 ms in which the GUI thread sat idle over 7 ms before the "
                                    "window's update request, which Qt makes 5 ms after a change: the thread "
                                    "was woken late");
        }
    }
    return 0;
}
