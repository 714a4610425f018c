/*
 * Checks how the updater picks a mode from its command line (chooseUpdaterMode) and what
 * upkeeperMain then does and returns. The in-process tests hand upkeeperMain a TestPlatform, whose
 * fields set the scene and whose startedProcesses shows whether anything ran; one test starts the
 * built program through the real platform instead. The tests share one batch file at batchPath(),
 * so init() deletes it before each test function and each data row, and a test that needs the file
 * writes it first.
 */
#include "tests/updater/TestPlatform.h"
#include "tests/updater/WideList.h"
#include "updater/UpkeeperEntry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Lets QVariant carry an UpdaterMode, which the "mode" column of modeDispatch_data and its QFETCH
// need.
Q_DECLARE_METATYPE(UpdaterMode)

class tst_UpkeeperEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void modeDispatch_data();
    void modeDispatch();
    void serviceStartIgnoresTheCommandLine();
    void batchRunnerWithoutBatchStartsNothing();
    void batchRunnerGivesTheBatchExitCode_data();
    void batchRunnerGivesTheBatchExitCode();
    void programEndsWith32BitCode();
    void namedBatchFile_data();
    void namedBatchFile();
    void pluginSettingsExitCodes();

private:
    QString batchPath() const
    {
        // With TMPDIR=/tmp and effective user 1000 this is
        // /tmp/lumeris-1000/installerMsiBatch.bat. TMPDIR has to be set, because an unset variable
        // reads as empty and the path would start at the root.
        return qEnvironmentVariable("TMPDIR") + "/lumeris-" + QString::number(::geteuid()) + "/installerMsiBatch.bat";
    }
};

void tst_UpkeeperEntry::initTestCase()
{
    QDir(QFileInfo(batchPath()).path()).removeRecursively(); // left by an earlier run
}

void tst_UpkeeperEntry::init()
{
    // Made private, as the temporary folder is.
    QVERIFY(!Platform::current().tempFolder().empty());
    // Keeps a batch written by one row from reaching the next test. Having no file to remove is
    // normal here, so the result is not checked.
    QFile::remove(batchPath());
}

// The rows pin down the matching: an option counts only as a whole argument in exact case, its
// position does not matter, and anything unmatched falls back to the installer. Batch and plug-in
// options both win over --startup; no row combines those two with each other.
void tst_UpkeeperEntry::modeDispatch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<UpdaterMode>("mode");

    const UpdaterMode batch = UpdaterMode::BatchRunner;
    const UpdaterMode plugins = UpdaterMode::PluginConfigurator;
    const UpdaterMode startup = UpdaterMode::StartupRegistrar;
    const UpdaterMode installer = UpdaterMode::UpgradeInstaller;
    QTest::newRow("batch") << QStringList{"up.exe", "--run-update-via-bat"} << batch;
    QTest::newRow("plug-ins") << QStringList{"up.exe", "--handle_plugin_settings", "--outlook"} << plugins;
    QTest::newRow("start-up") << QStringList{"up.exe", "--startup", "--enable=1"} << startup;
    QTest::newRow("plug-ins before start-up") << QStringList{"up.exe", "--startup", "--handle_plugin_settings"}
                                              << plugins;
    QTest::newRow("batch before start-up") << QStringList{"up.exe", "--startup", "--run-update-via-bat"} << batch;
    // The first argument is searched too, which batchRunnerGivesTheBatchExitCode relies on when it
    // passes the option alone.
    QTest::newRow("option in the program's place") << QStringList{"--startup"} << startup;
    QTest::newRow("capital letters") << QStringList{"up.exe", "--STARTUP"} << installer;
    QTest::newRow("option with a value") << QStringList{"up.exe", "--startup=1"} << installer;
    QTest::newRow("option inside an argument") << QStringList{"up.exe", "x--run-update-via-bat"} << installer;
    QTest::newRow("unknown options") << QStringList{"up.exe", "--whatever", "/x"} << installer;
    QTest::newRow("program only") << QStringList{"up.exe"} << installer;
    QTest::newRow("nothing") << QStringList{} << installer;
}

void tst_UpkeeperEntry::modeDispatch()
{
    QFETCH(QStringList, arguments);
    QFETCH(UpdaterMode, mode);
    QCOMPARE(chooseUpdaterMode(wideList(arguments)), mode);
}

// The batch file is really there and would end with 3, so -1 together with no started process
// shows that the service start was decided before the option was looked at.
void tst_UpkeeperEntry::serviceStartIgnoresTheCommandLine()
{
    TestPlatform platform;
    platform.startedAsService = true;
    QFile batch(batchPath());
    QVERIFY(batch.open(QIODevice::WriteOnly));
    batch.write("start /wait " TEST_CHILD " --exit=3\r\n");
    // Closing flushes the buffered text; without it the updater could find an empty file.
    batch.close();
    QCOMPARE(upkeeperMain(platform, wideList({"up.exe", "--run-update-via-bat"})), -1);
    QCOMPARE(platform.startedProcesses, 0);
}

// init() has removed the batch file, so the option alone must give -1. The process count is
// checked as well because a batch can itself end with -1.
void tst_UpkeeperEntry::batchRunnerWithoutBatchStartsNothing()
{
    TestPlatform platform;
    QCOMPARE(upkeeperMain(platform, wideList({"up.exe", "--run-update-via-bat"})), -1);
    QCOMPARE(platform.startedProcesses, 0);
}

void tst_UpkeeperEntry::batchRunnerGivesTheBatchExitCode_data()
{
    QTest::addColumn<QByteArray>("batch");
    QTest::addColumn<int>("exitCode");

    const QByteArray child = TEST_CHILD;
    QTest::newRow("one line") << "start /wait " + child + " --exit=3\r\n" << 3;
    // The codes 1603 and 3010 differ so that the result shows which line decided it. Both are
    // above 255, so they also show that more than the low byte gets through: 3010 & 0xFF would be
    // 194.
    QTest::newRow("last line counts") << "@echo off\r\nstart /wait " + child + " --exit=1603\r\nstart /wait " + child
            + " --exit=3010\r\n"
                                      << 3010;
    // Covers the parsing of a quoted title before /wait, of quotes round program and argument, and
    // of a last line without a line end. The expected -1 equals the nothing-started result, and
    // only the process count tells them apart.
    QTest::newRow("title, quoted program, no final line end")
        << "start \"title\" /wait \"" + child + "\" \"--exit=-1\"" << -1;
    QTest::newRow("unknown command") << QByteArray("copy a b\r\n") << 9009;
}

void tst_UpkeeperEntry::batchRunnerGivesTheBatchExitCode()
{
    QFETCH(QByteArray, batch);
    QFETCH(int, exitCode);
    QFile file(batchPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(batch);
    file.close();

    TestPlatform platform;
    QCOMPARE(upkeeperMain(platform, wideList({"--run-update-via-bat"})), exitCode);
    // One process is expected for every row, including the batch with two start lines and the one
    // with an unknown command, so the count stands for the batch as a whole and not for its lines.
    QCOMPARE(platform.startedProcesses, 1);
    QVERIFY(QFile::exists(batchPath())); // left for the package runner
}

// The child returns only the low byte of its code to the system, 1603 & 0xFF = 67, and reports the
// full value through ExitCodeChannel. Getting 1603 here therefore proves that the full value
// passes from the child through the updater to the caller.
void tst_UpkeeperEntry::programEndsWith32BitCode()
{
    // The program itself, started as the package runner starts it.
    QFile file(batchPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("start /wait " TEST_CHILD " --exit=1603\r\n");
    file.close();

    Platform &platform = Platform::current();
    ProcessHandle process = 0;
    // The empty wide literal in front turns the narrow UPKEEPER_PROGRAM literal into a wide one
    // when the compiler joins them.
    QVERIFY(platform.startProcess(L"open", L"" UPKEEPER_PROGRAM, L"--run-update-via-bat", false, process));
    // The exit code is read after this wait, since a process that is still running has none to
    // give.
    platform.waitForProcess(process, 60000);
    std::int32_t code = 0;
    QVERIFY(platform.processExitCode(process, code));
    QCOMPARE(code, 1603);
}

// Accepted is the file installerMsiBatch.bat in an installerMsiBatch- folder directly below the
// temporary folder, with either kind of slash. Another file name, an extra level, a climb with
// ".." or a place outside must give -1.
void tst_UpkeeperEntry::namedBatchFile_data()
{
    QTest::addColumn<QString>("relativePath"); // to the temporary folder
    QTest::addColumn<int>("exitCode");

    QTest::newRow("the runner's") << "installerMsiBatch-Ab3x9Q/installerMsiBatch.bat" << 3;
    QTest::newRow("with backslashes") << "installerMsiBatch-Ab3x9Q\\installerMsiBatch.bat" << 3;
    QTest::newRow("other name") << "installerMsiBatch-Ab3x9Q/other.bat" << -1;
    QTest::newRow("deeper") << "installerMsiBatch-Ab3x9Q/sub/installerMsiBatch.bat" << -1;
    QTest::newRow("way up") << "installerMsiBatch-Ab3x9Q/../../x/installerMsiBatch.bat" << -1;
    // The leading "~" is this test's own mark; namedBatchFile replaces it with the home folder.
    QTest::newRow("outside") << "~/installerMsiBatch-Ab3x9Q/installerMsiBatch.bat" << -1;
}

void tst_UpkeeperEntry::namedBatchFile()
{
    QFETCH(QString, relativePath);
    QFETCH(int, exitCode);
    const QString temp = QString::fromStdWString(Platform::current().tempFolder());
    // The relative path is appended without a separator, so the temporary folder's name has to end
    // with one.
    const QString path = relativePath.startsWith('~') ? QDir::homePath() + relativePath.mid(1) : temp + relativePath;
    // The file is created under forward slashes while the option keeps the backslashes, so the
    // updater has to convert them itself. The file exists for the refused rows too, which means
    // they fail because of their path and not because of a missing file.
    const QString onDisk = QString(path).replace('\\', '/');
    QVERIFY(QDir().mkpath(QFileInfo(onDisk).path()));
    QFile file(onDisk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("start /wait " TEST_CHILD " --exit=3\r\n");
    file.close();

    TestPlatform platform;
    QCOMPARE(upkeeperMain(platform, wideList({"up.exe", "--run-update-via-bat", "--batch-file=" + path})), exitCode);
    QCOMPARE(platform.startedProcesses, exitCode == -1 ? 0 : 1);
    QFile::remove(onDisk);
}

void tst_UpkeeperEntry::pluginSettingsExitCodes()
{
    TestPlatform platform;
    QTemporaryDir install;
    // Places the program in an empty folder that QTemporaryDir deletes when the test ends, so no
    // real installation is involved.
    platform.moduleFile = (install.path() + "/upkeeper.exe").toStdWString();
    // The argument check needs two arguments; no mode option runs nothing.
    QCOMPARE(upkeeperMain(platform, wideList({"--handle_plugin_settings"})), -1);
    // Two arguments pass the count check, but without an option saying what to do the result is 1,
    // distinct from the -1 above.
    QCOMPARE(upkeeperMain(platform, wideList({"up.exe", "--handle_plugin_settings"})), 1);
    QCOMPARE(upkeeperMain(platform, wideList({"up.exe", "--handle_plugin_settings", "--outlook_instOptUpdate"})), 0);
}

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(tst_UpkeeperEntry)
#include "tst_UpkeeperEntry.moc"
