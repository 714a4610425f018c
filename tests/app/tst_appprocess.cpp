// The real program as a process of its own: a second start hands its command
// line to the running instance and ends with 0; a normal start reaches the
// event loop; failed starts end with 1, and a core session that cannot start
// tells the user before the process ends.

#include "ApplicationIdentity.h"
#include "SingleInstance.h"

#include <QTest>
#include <QProcess>
#include <QSignalSpy>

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

    QProcess process;

private:
    QTemporaryDir m_dataHome;
    QByteArray m_errorOutput;
};

} // namespace

class tst_LumerisProcess : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOverItsCommandLine_data();
    void secondStartHandsOverItsCommandLine();
    void normalStartReachesTheEventLoop();
    void unknownApplicationModeEndsWithOne();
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

void tst_LumerisProcess::unknownApplicationModeEndsWithOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString providerFile = folder.filePath("provider.json");
    QFile file(providerFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"applicationMode": 7, "configuration": {}, "accounts": []})");
    file.close();

    ProgramRun run;
    QProcess &client = run.process;
    run.setEnvironment("LUMERIS_PROVIDER_FILE", providerFile);
    QVERIFY(runToEnd(client, QStringList()));

    const QByteArray errorOutput = run.output();
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 1);
    QVERIFY2(errorOutput.contains("Unknown application mode 7"), errorOutput.constData());
    QVERIFY(!errorOutput.contains("Start finished"));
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
