// The real program as a process of its own: a second start hands its command
// line to the running instance and ends with 0; a normal start reaches the
// event loop; failed starts end with 1, and a core session that cannot start
// tells the user before the process ends.

#include "app/start/ApplicationIdentity.h"
#include "app/start/ProcessEntry.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/SingleInstance.h"

#include <QTest>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace {

const QString program = QStringLiteral(LUMERIS_PROGRAM);
// Generous: the program is built with sanitizers and starts a web engine.
constexpr int processTimeoutMs = 60000;

// The program logs to a file in its data folder once the core has started;
// each run gets a data folder of its own so its records stand apart.
class ProgramRun
{
public:
    ProgramRun()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", m_dataHome.path());
        process.setProcessEnvironment(environment);
    }

    void setEnvironment(const QString &name, const QString &value)
    {
        QProcessEnvironment environment = process.processEnvironment();
        environment.insert(name, value);
        process.setProcessEnvironment(environment);
    }

    // Standard error and the log file together.
    QByteArray output()
    {
        m_errorOutput += process.readAllStandardError();
        QFile log(m_dataHome.filePath("Kestrana/Lumeris/logs/lumeris.log"));
        QByteArray text = m_errorOutput;
        if (log.open(QIODevice::ReadOnly))
            text += log.readAll();
        return text;
    }

    // The log file alone.
    QByteArray log() const
    {
        QFile file(m_dataHome.filePath("Kestrana/Lumeris/logs/lumeris.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString dataHome() const { return m_dataHome.path(); }

    QProcess process;

private:
    QTemporaryDir m_dataHome;
    QByteArray m_errorOutput;
};

// The records at level 4 (error) and 5 (fatal) of a log.
QByteArrayList errorRecords(const QByteArray &log)
{
    static const QRegularExpression errorLine(QStringLiteral("^\\S+ \\S+ (ERROR|FATAL) "));
    QByteArrayList found;
    for (const QByteArray &line : log.split('\n')) {
        if (errorLine.match(QString::fromUtf8(line)).hasMatch())
            found.append(line);
    }
    return found;
}

// The ids of the running processes whose executable is path.
QList<qint64> processesOf(const QString &path)
{
    QList<qint64> ids;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        if (!number)
            continue;
        const QString executable = QFileInfo("/proc/" + entry + "/exe").symLinkTarget();
        if (executable == canonical)
            ids.append(id);
    }
    return ids;
}

// The command line a process was started with, program first.
QStringList commandLineOf(qint64 processId)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(processId));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    if (text.endsWith('\0'))
        text.chop(1);
    QStringList arguments;
    for (const QByteArray &part : text.split('\0'))
        arguments.append(QString::fromLocal8Bit(part));
    return arguments;
}

} // namespace

class tst_LumerisProcess : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOverItsCommandLine_data();
    void secondStartHandsOverItsCommandLine();
    void secondStartWhoseHandOverFailedEndsWithOne_data();
    void secondStartWhoseHandOverFailedEndsWithOne();
    void normalStartReachesTheEventLoop();
    void relaunchLeavesOneClientWithTheCommandLine();
    void brokenProviderFileOrModeTellsTheUser_data();
    void brokenProviderFileOrModeTellsTheUser();
    void brokenProviderFileOrModeWithoutADisplayEndsWithOne_data();
    void brokenProviderFileOrModeWithoutADisplayEndsWithOne();
    void coreSessionThatCannotStartTellsTheUser();

private:
    // Runs the program to its end; false when it did not end in time.
    bool runToEnd(QProcess &process, const QStringList &arguments);
};

bool tst_LumerisProcess::runToEnd(QProcess &process, const QStringList &arguments)
{
    process.start(program, arguments);
    if (!process.waitForStarted(processTimeoutMs) || !process.waitForFinished(processTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return true;
}

void tst_LumerisProcess::secondStartHandsOverItsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no arguments") << QStringList() << "activate!";
    QTest::newRow("option and file")
        << QStringList{"--opengl", "notes.txt"} << program + " --opengl notes.txt";
    QTest::newRow("file name with a blank")
        << QStringList{"my notes.txt"} << program + " my notes.txt";
}

void tst_LumerisProcess::secondStartHandsOverItsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // This process plays the running instance.
    SingleInstance running(ApplicationIdentity::applicationIdentifier());
    QVERIFY(!running.isRunning());
    QSignalSpy received(&running, &SingleInstance::messageReceived);

    ProgramRun run;
    QProcess &secondStart = run.process;
    secondStart.start(program, arguments);
    QVERIFY(secondStart.waitForStarted(processTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, processTimeoutMs);
    QCOMPARE(received.first().value(0).toString(), message);

    if (secondStart.state() != QProcess::NotRunning)
        QVERIFY(secondStart.waitForFinished(processTimeoutMs));
    QCOMPARE(secondStart.exitStatus(), QProcess::NormalExit);
    QCOMPARE(secondStart.exitCode(), 0);
    QCOMPARE(received.count(), 1);
    // A second start never starts the client.
    QVERIFY(!run.output().contains("Start finished"));
}

void tst_LumerisProcess::secondStartWhoseHandOverFailedEndsWithOne_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("running instance does not answer") << QStringList{"--exec:abc"};
    // More than the channel carries, within what one command line may hold.
    QTest::newRow("command line over the limit")
        << QStringList(QVector<QString>(11, QString(100 * 1024, QLatin1Char('x'))).toList());
}

void tst_LumerisProcess::secondStartWhoseHandOverFailedEndsWithOne()
{
    QFETCH(QStringList, arguments);

    // This process holds the running instance's place but, blocked in the
    // wait below, never takes a message.
    SingleInstance running(ApplicationIdentity::applicationIdentifier());
    QVERIFY(!running.isRunning());
    QSignalSpy received(&running, &SingleInstance::messageReceived);

    ProgramRun run;
    QVERIFY(runToEnd(run.process, arguments));
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 1);
    const QByteArray errorOutput = run.process.readAllStandardError();
    QVERIFY2(errorOutput.contains(handOverFailureText().toUtf8()), errorOutput.constData());
    QCOMPARE(received.count(), 0);
}

void tst_LumerisProcess::relaunchLeavesOneClientWithTheCommandLine()
{
    // The newer build: a copy of the program in a folder of its own.
    QTemporaryDir newer;
    QVERIFY(newer.isValid());
    const QString candidate = newer.filePath(QFileInfo(program).fileName());
    QVERIFY(QFile::copy(program, candidate));
    QVERIFY(QFile::setPermissions(candidate, QFile::permissions(program)));

    ProgramRun run;
    {
        // The updater's record of the newer build, in the client's store.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", run.dataHome().toLocal8Bit());
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        const bool written = scope.write(scope.makeKey(95), QStringLiteral("999.0.0"))
            && scope.write(scope.makeKey(96), newer.path());
        qputenv("XDG_DATA_HOME", dataHome);
        QVERIFY(written);
    }

    // The old process stays a while after starting the newer build, as on a
    // loaded machine: the newer one must find the single-instance place free
    // all the same.
    run.setEnvironment("LUMERIS_RELAUNCH_LINGER_MS", "3000");
    const QStringList arguments{"--no-fly", "notes.txt", "--lumr://meet.lumeris.test/m/42?code=abc"};
    QVERIFY(runToEnd(run.process, arguments));
    // The old build ends without a window; the newer one runs in its place.
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 1);

    auto cleanUp = qScopeGuard([&] {
        for (qint64 id : processesOf(candidate))
            ::kill(pid_t(id), SIGKILL);
    });
    // The newer build reaches its event loop (the start routine's closing
    // record) instead of handing its command line to the ending one.
    QTRY_VERIFY2_WITH_TIMEOUT(run.log().contains("Start finished"), run.output().constData(),
                              processTimeoutMs);
    const QList<qint64> started = processesOf(candidate);
    QCOMPARE(started.size(), 1);
    QCOMPARE(commandLineOf(started.first()), QStringList{candidate} + arguments);
    // It is the one running instance, and it listens.
    SingleInstance probe(ApplicationIdentity::applicationIdentifier());
    QVERIFY(probe.isRunning());
    QVERIFY(probe.sendMessage(QStringLiteral("activate!"), 5000));
    QCOMPARE(processesOf(candidate), started);
    ::kill(pid_t(started.first()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(processesOf(candidate).isEmpty(), processTimeoutMs);
    cleanUp.dismiss();
}

void tst_LumerisProcess::normalStartReachesTheEventLoop()
{
    ProgramRun run;
    QProcess &client = run.process;
    client.start(program, QStringList());
    QVERIFY(client.waitForStarted(processTimeoutMs));

    // The start routine's closing record comes right before the event loop.
    QTRY_VERIFY2_WITH_TIMEOUT(run.output().contains("Start finished"), run.output().constData(),
                              processTimeoutMs);
    QCOMPARE(client.state(), QProcess::Running);
    // A normal start with a fresh data folder has nothing to complain about.
    const QByteArrayList errors = errorRecords(run.log());
    QVERIFY2(errors.isEmpty(), errors.join('\n').constData());

    // While it runs, this process cannot be the running instance.
    SingleInstance probe(ApplicationIdentity::applicationIdentifier());
    QVERIFY(probe.isRunning());
    QVERIFY(probe.sendMessage("activate!", 5000));

    client.terminate();
    if (!client.waitForFinished(processTimeoutMs)) {
        client.kill();
        client.waitForFinished();
    }
}

void tst_LumerisProcess::brokenProviderFileOrModeTellsTheUser_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("told");

    // told: what standard error names; "%path" stands for the provider file.
    QTest::newRow("unknown mode") << QByteArray(R"({"applicationMode": 7, "accounts": []})")
                                  << "application mode 7";
    QTest::newRow("negative mode") << QByteArray(R"({"applicationMode": -1, "accounts": []})")
                                   << "application mode -1";
    QTest::newRow("mode with a fraction") << QByteArray(R"({"applicationMode": 3.5})") << "%path";
    QTest::newRow("not JSON") << QByteArray("applicationMode = 0") << "%path";
    QTest::newRow("missing file") << QByteArray() << "%path";
}

void tst_LumerisProcess::brokenProviderFileOrModeTellsTheUser()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, told);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString providerFile = folder.filePath("provider.json");
    if (!contents.isEmpty()) {
        QFile file(providerFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    told.replace(QLatin1String("%path"), providerFile);

    ProgramRun run;
    QProcess &client = run.process;
    run.setEnvironment("LUMERIS_PROVIDER_FILE", providerFile);
    client.start(program, QStringList());
    QVERIFY(client.waitForStarted(processTimeoutMs));

    // The user is told on standard error, then the program waits at its
    // message box (a screen exists): it neither ends at once nor starts.
    QByteArray errorOutput;
    QVERIFY(QTest::qWaitFor(
        [&] {
            errorOutput += client.readAllStandardError();
            return errorOutput.contains(told.toLocal8Bit())
                || client.state() == QProcess::NotRunning;
        },
        processTimeoutMs));
    QTest::qWait(500);
    const bool waitsForTheUser = client.state() == QProcess::Running;
    client.kill();
    client.waitForFinished();
    errorOutput += client.readAllStandardError();
    QVERIFY2(errorOutput.contains(told.toLocal8Bit()), errorOutput.constData());
    QVERIFY2(waitsForTheUser, errorOutput.constData());
    QVERIFY(!run.output().contains("Start finished"));
}

void tst_LumerisProcess::brokenProviderFileOrModeWithoutADisplayEndsWithOne_data()
{
    brokenProviderFileOrModeTellsTheUser_data();
}

void tst_LumerisProcess::brokenProviderFileOrModeWithoutADisplayEndsWithOne()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, told);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString providerFile = folder.filePath("provider.json");
    if (!contents.isEmpty()) {
        QFile file(providerFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    told.replace(QLatin1String("%path"), providerFile);

    // No display of any kind, and no platform chosen: the window system's
    // own platform cannot start.
    ProgramRun run;
    QProcessEnvironment environment = run.process.processEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("LUMERIS_PROVIDER_FILE", providerFile);
    run.process.setProcessEnvironment(environment);
    QVERIFY(runToEnd(run.process, {}));

    const QByteArray output = run.output();
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(run.process.exitCode() == 1, output.constData());
    QVERIFY2(output.contains(told.toLocal8Bit()), output.constData());
    // Nothing but the reason itself is reported as an error.
    const QByteArrayList errors = errorRecords(run.log());
    QVERIFY2(!errors.isEmpty() && errors.last().contains("The client cannot start"), errors.join('\n').constData());
    for (const QByteArray &error : errors)
        QVERIFY2(error.contains("cannot start") || error.contains("cannot be used"), error.constData());
}

void tst_LumerisProcess::coreSessionThatCannotStartTellsTheUser()
{
    // The data folder lies below a plain file, so the core session cannot
    // make its folders (this holds for root as well).
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile blocker(folder.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ProgramRun run;
    QProcess &client = run.process;
    run.setEnvironment("XDG_DATA_HOME", folder.filePath("blocker/data"));
    client.start(program, QStringList());
    QVERIFY(client.waitForStarted(processTimeoutMs));

    // The program waits for the user to close its box; the exit code that
    // follows the box is the in-process test's (tst_appnosession).
    QByteArray output;
    const bool told = QTest::qWaitFor(
        [&] {
            output = run.output();
            return output.contains("Message box: session start failure")
                || client.state() == QProcess::NotRunning;
        },
        processTimeoutMs);
    const bool stillRunning = client.state() == QProcess::Running;
    client.kill();
    client.waitForFinished();
    output = run.output();
    QVERIFY2(told, output.constData());
    QVERIFY2(stillRunning, output.constData());
    QVERIFY2(output.contains("Message box: session start failure"), output.constData());
    QVERIFY(!output.contains("Start finished"));
}

QTEST_GUILESS_MAIN(tst_LumerisProcess)
#include "tst_appprocess.moc"
