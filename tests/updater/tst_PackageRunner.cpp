/*
 * Runs PackageRunner against a simulated installer that takes a small text manifest as its
 * package: which files to install, how long to take and which code to end with. init() gives each
 * test a fresh folder with an old installation, a record file for the installer's calls and a new
 * TestPlatform. A test then writes the package, makes the dialog, starts the install and, where
 * the dialog matters, shows it until the run or the script closes it. The result is read from the
 * runner afterwards. cleanup() checks that no batch folder is left behind.
 */
#include "tests/updater/HeadlessDialogHost.h"
#include "tests/updater/TestPlatform.h"
#include "updater/PackageRunner.h"
#include "updater/ProgressDialog.h"
#include "updater/UpdaterLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using Control = DialogHost::Control;
using Action = DialogHost::Action;
using Step = HeadlessDialogHost::Step;

namespace {

// Creates missing parent folders first, so callers can name nested files directly. A short write
// counts as failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened looks the same as an empty one, so tests ask for existence
// separately where the difference matters.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// lstat keeps a link from being followed, and -1 stands for a path that cannot be read, which no
// real mode equals.
int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// An installed client as an upgrade finds it: the program, a few files, a
// plug-in folder and an options file written an hour ago.
bool makeInstallation(const QString &folder)
{
    const QStringList files{"Lumeris.exe", "core.dll", "ui.dll", "plugins/Outlook/statusbridge.exe",
                            "plugins/readme.txt"};
    for (const QString &file : files) {
        if (!writeFile(folder + "/" + file, "old build\n"))
            return false;
    }
    const QString options = folder + "/instoptions.dat";
    if (!writeFile(options, "[Features]\r\nAllUsers=0\r\n"))
        return false;
    QFile optionsFile(options);
    // The old time makes a rewrite visible. getFileModifiedTime() gives whole seconds, so a file
    // made just now could show the same text before and after a quick install.
    return optionsFile.open(QIODevice::ReadWrite)
        && optionsFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

// The folder is quoted because its path contains a blank, in "Program Files".
std::vector<std::wstring> installProperties(const QString &folder)
{
    return {L"INSTALL_ROOT=\"" + folder.toStdWString() + L"\"", L"AUTO_UPGRADE=1"};
}

} // namespace

class tst_PackageRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void installerArguments_data();
    void installerArguments();
    void batchFileText();
    void batchFileIsPrivateReadOnlyAndRemoved();
    void characterWithoutSingleByteFormFailsTheStart();
    void countInstalledFiles();
    void progressDenominator_data();
    void progressDenominator();
    void fileModifiedTime();
    void installEndToEnd_data();
    void installEndToEnd();
    void progressFollowsTheFolderCount();
    void slowInstallerPastTheTimeOut_data();
    void slowInstallerPastTheTimeOut();
    void escapeDuringTheRunWaitsForTheResult_data();
    void escapeDuringTheRunWaitsForTheResult();

private:
    QString writePackage(const QByteArray &manifest);
    // Takes m_package as it is at this moment, so the package has to be written before the dialog
    // is made.
    ProgressDialog makeDialog(HeadlessDialogHost &host)
    {
        return ProgressDialog(host, L"Updating", L"Installing...", L"Install successful.", L"An error occurred",
                              L"Try again", L"Close", m_package.toStdWString(), L"Update Installation Error",
                              L"Go to Downloaded File", L"Retry");
    }
    // Looks in the temporary folder of the platform, not in the test's own, because that is where
    // the batch route makes its folder.
    QStringList batchFolders() const
    {
        return QDir(m_tempFolder).entryList({"installerMsiBatch-*"}, QDir::Dirs | QDir::Hidden);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_install;
    QString m_package;
    QString m_record;
    QString m_tempFolder;
    std::unique_ptr<TestPlatform> m_platform;
};

void tst_PackageRunner::initTestCase()
{
    UpdaterLog::instance().initialize();
    m_tempFolder = QString::fromStdWString(Platform::current().tempFolder());
    QVERIFY(!m_tempFolder.isEmpty());
}

// The environment variable is set again for each test, since the record path lies in that test's
// own folder. Without this a test would count the installer runs of an earlier one.
void tst_PackageRunner::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_install = m_dir->path() + "/Program Files/Lumeris";
    QVERIFY(makeInstallation(m_install));
    m_record = m_dir->path() + "/msiexec.record";
    qputenv("UPKEEPER_MSIEXEC_RECORD", QFile::encodeName(m_record));
    m_platform = std::make_unique<TestPlatform>();
    // The batch route starts the updater itself, as the runner's own program.
    m_platform->moduleFile = QStringLiteral(UPKEEPER_PROGRAM).toStdWString();
}

// The runners are locals of the tests and already destroyed here, so a batch folder still present
// means that a runner did not remove its own.
void tst_PackageRunner::cleanup()
{
    m_platform.reset();
    m_dir.reset();
    QVERIFY(batchFolders().isEmpty());
}

// The blanks in the folder and the file name are deliberate: they make each install depend on
// correct quoting. An empty result means the package could not be written.
QString tst_PackageRunner::writePackage(const QByteArray &manifest)
{
    m_package = m_dir->path() + "/upgrade packages/Lumeris 2.0.msi";
    return writeFile(m_package, manifest) ? m_package : QString();
}

void tst_PackageRunner::installerArguments_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QString>("arguments");

    // With no property the gap between package and /quiet is three blanks. The slashes of the
    // package path become backslashes.
    QTest::newRow("no properties, slashes turned") << "/tmp/up/p.msi" << QStringList{}
                                                   << " /i \"\\tmp\\up\\p.msi\"   /quiet ";
    // Five blanks precede the first property and three each further one. The text is compared
    // exactly, so changing a gap means changing these rows.
    QTest::newRow("five blanks, then three") << "C:\\p.msi" << QStringList{"INSTALL_ROOT=\"C:\\x\"", "AUTO_UPGRADE=1"}
                                             << " /i \"C:\\p.msi\"     INSTALL_ROOT=\"C:\\x\"   AUTO_UPGRADE=1 /quiet ";
    // A property containing /D has its slashes turned into backslashes and is put in single quotes
    // as a whole.
    QTest::newRow("/D quoted and turned") << "p.msi" << QStringList{"INSTALL_ROOT=\"/Data/x\""}
                                          << " /i \"p.msi\"     'INSTALL_ROOT=\"\\Data\\x\"' /quiet ";
    // Only the slash at the very start survives: /D=/a becomes /D=\a.
    QTest::newRow("leading slash kept") << "p.msi" << QStringList{"/D=/a"} << " /i \"p.msi\"     '/D=\\a' /quiet ";
    // The match is case-sensitive, so a lower-case /d leaves slashes and quoting alone.
    QTest::newRow("/d unchanged") << "p.msi" << QStringList{"INSTALL_ROOT=/data/x"}
                                  << " /i \"p.msi\"     INSTALL_ROOT=/data/x /quiet ";
}

void tst_PackageRunner::installerArguments()
{
    QFETCH(QString, package);
    QFETCH(QStringList, properties);
    QFETCH(QString, arguments);
    std::vector<std::wstring> list;
    for (const QString &property : properties)
        list.push_back(property.toStdWString());
    QCOMPARE(QString::fromStdWString(PackageRunner::installerArguments(package.toStdWString(), list)), arguments);
}

// "start /wait" holds the batch file until each installer run has ended, so the second line cannot
// overtake the first. Both lines end in a carriage return and line feed.
void tst_PackageRunner::batchFileText()
{
    const QString text = QString::fromStdWString(
        PackageRunner::batchFileText(L"C:\\Windows\\System32", L"/u/p.msi", {L"INSTALL_ROOT=\"C:\\x\""}));
    QCOMPARE(text, QString("start /wait C:\\Windows\\System32\\msiexec.exe /quiet  /ju  \"\\u\\p.msi\" \r\n"
                           "start /wait C:\\Windows\\System32\\msiexec.exe /i \"\\u\\p.msi\"     "
                           "INSTALL_ROOT=\"C:\\x\" /quiet \r\n"));
}

void tst_PackageRunner::batchFileIsPrivateReadOnlyAndRemoved()
{
    // The delay keeps the installer busy while the batch file is inspected.
    QVERIFY(!writePackage("file=Lumeris.exe\ndelayMs=1500\n").isEmpty());
    HeadlessDialogHost host;
    ProgressDialog dialog = makeDialog(host);
    // Declared outside the block because the path is still needed after the runner is gone.
    QString batch;
    {
        PackageRunner runner(m_package.toStdWString(), installProperties(m_install), m_install.toStdWString(), dialog,
                             L"Lumeris.exe");
        QVERIFY(runner.startInstall(true, true));
        // The runner gives the path with backslashes; Qt needs slashes to find the file here.
        batch = QString::fromStdWString(runner.batchFilePath()).replace('\\', '/');
        const QFileInfo info(batch);
        QCOMPARE(info.fileName(), QString("installerMsiBatch.bat"));
        QCOMPARE(info.dir().absolutePath(), QDir(m_tempFolder).absoluteFilePath(batchFolders().value(0)));
        // Something has to follow the fixed prefix, so that two runs do not share a folder.
        QVERIFY(info.dir().dirName().size() > QString("installerMsiBatch-").size());
        // Only the owner may enter the folder, and even the owner may only read the file, so its
        // text cannot be changed by others between writing and running.
        QCOMPARE(modeOf(info.path()), 0700);
        QCOMPARE(modeOf(batch), 0400);
        const QByteArray expected = QString::fromStdWString(PackageRunner::batchFileText(
                                                                Platform::current().systemFolder(),
                                                                m_package.toStdWString(), installProperties(m_install)))
                                        .toLatin1();
        QCOMPARE(contentOf(batch), expected);
        QCOMPARE(contentOf(batch).count("\r\n"), 2);
        // No dialog is shown in this test, so this call itself has to wait for the installer to
        // finish.
        QVERIFY(runner.installationSucceeded());
    }
    // Leaving the block destroyed the runner, which has to remove the read-only file and then its
    // folder.
    QVERIFY(!QFile::exists(batch));
    QVERIFY(!QFileInfo::exists(QFileInfo(batch).path()));
    // Advertised first, then installed, each by the installer itself.
    const QList<QByteArray> runs = contentOf(m_record).split('\n');
    // Two runs give three pieces, because the text ends with a line break.
    QCOMPARE(runs.size(), 3);
    QVERIFY(runs[0].startsWith("/quiet|/ju|"));
    QVERIFY(runs[1].startsWith("/i|"));
}

// The batch file is written in single bytes, and U+0100 is the first character past Latin-1.
// Replacing it would make the installer look for another file, so the start has to fail before a
// batch file, a process or an installer record exists.
void tst_PackageRunner::characterWithoutSingleByteFormFailsTheStart()
{
    m_package = m_dir->path() + QString::fromUtf8("/Paket \xc4\x80.msi"); // U+0100
    QVERIFY(writeFile(m_package, "file=Lumeris.exe\n"));
    HeadlessDialogHost host;
    ProgressDialog dialog = makeDialog(host);
    {
        PackageRunner runner(m_package.toStdWString(), installProperties(m_install), m_install.toStdWString(), dialog,
                             L"Lumeris.exe");
        QVERIFY(!runner.startInstall(true, false));
        QVERIFY(runner.batchFilePath().empty());
    }
    QCOMPARE(m_platform->startedProcesses, 0);
    QVERIFY(!QFile::exists(m_record));
}

void tst_PackageRunner::countInstalledFiles()
{
    const QString root = m_dir->path() + "/count";
    QVERIFY(writeFile(root + "/a", "x"));
    QVERIFY(writeFile(root + "/sub/b", "x"));
    QVERIFY(writeFile(root + "/sub/deeper/c", "x"));
    // Folders with a further attribute count once, their content not at all.
    QVERIFY(writeFile(root + "/.hidden/d", "x"));
    QVERIFY(writeFile(root + "/.hidden/e", "x"));
    QVERIFY(writeFile(root + "/locked/f", "x"));
    // Without the owner's write permission the folder counts as read-only, which is the further
    // attribute meant above.
    QVERIFY(QFile::setPermissions(root + "/locked", QFile::ReadOwner | QFile::ExeOwner));
    // Were the link followed, the three entries in sub would be counted twice.
    QVERIFY(QFile::link(root + "/sub", root + "/link"));

    // a, sub (b, deeper (c)), .hidden, locked, link
    QCOMPARE(PackageRunner::countInstalledFiles(root.toStdWString(), std::wstring()), 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1);
    // The second argument is a path below the root and its own folder is not counted: b, deeper
    // and c make 3.
    QCOMPARE(PackageRunner::countInstalledFiles(root.toStdWString(), L"\\sub"), 3);
    QCOMPARE(PackageRunner::countInstalledFiles((root + "/missing").toStdWString(), std::wstring()), 0);
    // The write permission is given back so that the temporary folder can delete the file inside.
    QVERIFY(QFile::setPermissions(root + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// From six entries on the denominator is twice the start count, room for the old files going and
// the new ones coming. Up to five it is a fixed 400, so that a nearly empty folder does not fill
// the bar with its first few files.
void tst_PackageRunner::progressDenominator_data()
{
    QTest::addColumn<int>("startCount");
    QTest::addColumn<int>("denominator");
    QTest::newRow("empty") << 0 << 400;
    QTest::newRow("five") << 5 << 400;
    QTest::newRow("six") << 6 << 12;
    QTest::newRow("many") << 1000 << 2000;
}

void tst_PackageRunner::progressDenominator()
{
    QFETCH(int, startCount);
    QFETCH(int, denominator);
    QCOMPARE(PackageRunner::progressDenominator(startCount), denominator);
}

// Month and day come first with two digits each, and two blanks separate date and time. A missing
// file and a link both give empty text, not an invented time.
void tst_PackageRunner::fileModifiedTime()
{
    LocalTime time;
    time.year = 2026;
    time.month = 3;
    time.day = 4;
    time.hour = 5;
    time.minute = 6;
    time.second = 7;
    QCOMPARE(QString::fromStdWString(PackageRunner::formatFileWriteTime(time)), QString("03/04/2026  05:06:07"));

    const QString options = m_install + "/instoptions.dat";
    QFile file(options);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58)), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(QString::fromStdWString(PackageRunner::getFileModifiedTime(options.toStdWString())),
             QString("12/31/2025  23:59:58"));
    QVERIFY(PackageRunner::getFileModifiedTime((m_install + "/none.dat").toStdWString()).empty());
    // Never through a link.
    QVERIFY(QFile::link(options, m_install + "/link.dat"));
    QVERIFY(PackageRunner::getFileModifiedTime((m_install + "/link.dat").toStdWString()).empty());
}

// Success needs three things together: exit code 0, a rewritten options file and the client
// program in place. The last two rows end with code 0 and still fail, each for lack of one of
// them.
void tst_PackageRunner::installEndToEnd_data()
{
    QTest::addColumn<bool>("useBatch");
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("succeeded");

    const QByteArray files = "file=Lumeris.exe\nfile=core.dll\nfile=plugins/Outlook/statusbridge.exe\n";
    for (const bool batch : {false, true}) {
        const char *route = batch ? "batch" : "direct";
        QTest::addRow("%s: success", route) << batch << files << 0 << true;
        // The same code has to come back on both routes, although on the batch route another
        // process stands between the runner and the installer.
        QTest::addRow("%s: installer failure", route) << batch << files + "exitCode=1603\n" << 1603 << false;
    }
    QTest::newRow("options file not rewritten") << false << files + "rewriteOptions=0\n" << 0 << false;
    QTest::newRow("no client program") << false << QByteArray("file=core.dll\n") << 0 << false;
}

void tst_PackageRunner::installEndToEnd()
{
    QFETCH(bool, useBatch);
    QFETCH(QByteArray, manifest);
    QFETCH(int, exitCode);
    QFETCH(bool, succeeded);

    QVERIFY(!writePackage(manifest).isEmpty());
    HeadlessDialogHost host;
    // A failure leaves the dialog open for the user.
    if (!succeeded)
        host.script.push_back(Step(Action::Close, Control::RetryButton));
    // The script is filled before the dialog is shown; on success it stays empty and the dialog
    // has to close by itself.
    ProgressDialog dialog = makeDialog(host);
    PackageRunner runner(m_package.toStdWString(), installProperties(m_install), m_install.toStdWString(), dialog,
                         L"Lumeris.exe");
    QVERIFY(runner.startInstall(useBatch, useBatch));
    dialog.show();
    QVERIFY(!host.timedOut);
    QCOMPARE(runner.exitCode(), exitCode);
    QCOMPARE(runner.installationSucceeded(), succeeded);
    QCOMPARE(host.visible[Control::RetryButton], !succeeded);
    // The bar ends at 100 after a failure too, so a full bar alone says nothing about success.
    QCOMPARE(host.progressValues.back(), 100);
    // The old build is gone, the new one is there.
    QVERIFY(!QFile::exists(m_install + "/ui.dll"));
    QCOMPARE(contentOf(m_install + "/core.dll"), QByteArray("installed from Lumeris 2.0.msi\n"));
}

void tst_PackageRunner::progressFollowsTheFolderCount()
{
    // Eight entries (the denominator is 16): the old ones go, then five new
    // ones come, slowly enough for the watcher to see the way.
    QVERIFY(!writePackage("stepDelayMs=400\nfile=Lumeris.exe\nfile=a.dll\nfile=b.dll\nfile=c.dll\nfile=d.dll\n")
                 .isEmpty());
    HeadlessDialogHost host;
    ProgressDialog dialog = makeDialog(host);
    PackageRunner runner(m_package.toStdWString(), installProperties(m_install), m_install.toStdWString(), dialog,
                         L"Lumeris.exe");
    // The dialog is shown only after the start, so the values collected by the host belong to this
    // one run.
    QVERIFY(runner.startInstall(false, false));
    dialog.show();
    QVERIFY(runner.installationSucceeded());

    const std::vector<int> values = host.progressValues;
    // The folder count first falls and then rises, but the bar must not move backwards at any
    // point.
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QCOMPARE(values.back(), 100);
    const int between = int(std::count_if(values.begin(), values.end(), [](int v) { return v > 0 && v < 100; }));
    // Two values are a low bar on purpose, as the watcher's timing varies between machines.
    // Jumping straight from 0 to 100 would still fail.
    QVERIFY2(between >= 2, qPrintable(QString("only %1 steps between 0 and 100").arg(between)));
}

void tst_PackageRunner::slowInstallerPastTheTimeOut_data()
{
    QTest::addColumn<bool>("useBatch");
    QTest::addColumn<bool>("withDialog");
    QTest::newRow("direct, dialog") << false << true;
    QTest::newRow("direct, no dialog") << false << false;
    QTest::newRow("batch, dialog") << true << true;
}

// The installer needs 3500 ms and the runner gives up after 1200 ms. It then reports 259, still
// running, and no success, and the block is left while the installer is at work. The later checks
// show that giving up neither stops the installer nor undoes its files.
void tst_PackageRunner::slowInstallerPastTheTimeOut()
{
    QFETCH(bool, useBatch);
    QFETCH(bool, withDialog);
    QVERIFY(!writePackage("delayMs=3500\nfile=Lumeris.exe\n").isEmpty());
    HeadlessDialogHost host;
    host.script.push_back(Step(Action::Close, Control::RetryButton));
    ProgressDialog dialog = makeDialog(host);
    QElapsedTimer timer;
    timer.start();
    {
        PackageRunner runner(m_package.toStdWString(), installProperties(m_install), m_install.toStdWString(), dialog,
                             L"Lumeris.exe");
        runner.setTimeoutMilliseconds(1200);
        QVERIFY(runner.startInstall(useBatch, false));
        if (withDialog)
            dialog.show();
        else
            QCOMPARE(runner.waitForInstallerToComplete(), 259);
        QCOMPARE(runner.exitCode(), 259);
        QVERIFY(!runner.installationSucceeded());
        // Measured while the runner still exists: neither the wait nor the judgement may last
        // until the installer ends.
        QVERIFY(timer.elapsed() < 3500);
    }
    if (withDialog)
        QVERIFY(host.visible[Control::RetryButton]);
    // The installer goes on and finishes on its own.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_install + "/Lumeris.exe")
                                 && contentOf(m_install + "/Lumeris.exe").startsWith("installed"),
                             10000);
    // The options file started out an hour old, so an age below 60 seconds means that the
    // installer rewrote it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_install + "/instoptions.dat").lastModified().secsTo(QDateTime::currentDateTime()) < 60,
                             10000);
}

void tst_PackageRunner::escapeDuringTheRunWaitsForTheResult_data()
{
    QTest::addColumn<bool>("useBatch");
    QTest::newRow("direct") << false;
    QTest::newRow("batch") << true;
}

void tst_PackageRunner::escapeDuringTheRunWaitsForTheResult()
{
    QFETCH(bool, useBatch);
    QVERIFY(!writePackage("delayMs=1500\nfile=Lumeris.exe\n").isEmpty());
    HeadlessDialogHost host;
    // Escape while the bar is still moving.
    host.script.push_back(Step(Action::Close, Control::ProgressBar));
    ProgressDialog dialog = makeDialog(host);
    QElapsedTimer timer;
    // Started before the install, so the installer's 1500 ms lie fully within the measured time.
    timer.start();
    PackageRunner runner(m_package.toStdWString(), installProperties(m_install), m_install.toStdWString(), dialog,
                         L"Lumeris.exe");
    QVERIFY(runner.startInstall(useBatch, false));
    dialog.show();
    // Escape closes the dialog at once, before the installer can have ended.
    QVERIFY(timer.elapsed() < 1500);
    // The result is read only once the installer has ended and been judged.
    QVERIFY(runner.installationSucceeded());
    QVERIFY(timer.elapsed() >= 1500);
    QCOMPARE(runner.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_PackageRunner)
#include "tst_PackageRunner.moc"
