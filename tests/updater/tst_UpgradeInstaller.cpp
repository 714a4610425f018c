// The upgrade installer's road: its options, where it installs and with
// which properties, the record for the client, the relaunch, the retry and
// the wait for its parent. The installer is the stand-in of the simulation.

#include "tests/updater/HeadlessDialogHost.h"
#include "tests/updater/TestPlatform.h"
#include "updater/CommandLine.h"
#include "updater/PackageRunner.h"
#include "updater/QvInstaller.h"
#include "updater/UpdaterLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Makes the missing parent folders first, so a test can name a file in a folder that is not there
// yet. An existing file is replaced whole, and a short write counts as failure just as a failed
// open does.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A missing or unreadable file gives the same empty result as an empty one. Callers can therefore
// poll for a file another process has yet to write, but must ask QFile::exists() when the
// difference matters.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::wstring> wide(const QStringList &list)
{
    std::vector<std::wstring> out;
    for (const QString &item : list)
        out.push_back(item.toStdWString());
    return out;
}

QStringList qt(const std::vector<std::wstring> &list)
{
    QStringList out;
    for (const std::wstring &item : list)
        out << QString::fromStdWString(item);
    return out;
}

} // namespace

// Each test changes the fields of m_platform, builds a QvInstaller, feeds it arguments() and calls
// install() or one of its steps. The outcome is then read from the installer's fields and from the
// files left behind: the run record, the settings, the package and the client's start mark. init()
// must have run first, as it sets up the folder, package and platform the helpers refer to.
class tst_UpgradeInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void options_data();
    void options();
    void statusTextInstallsNothing();
    void msiPackage_data();
    void msiPackage();
    void road_data();
    void road();
    void installRootKeepsItsValue_data();
    void installRootKeepsItsValue();
    void noLocalFolderInstallsNothing();
    void perUserSuccess_data();
    void perUserSuccess();
    void administratorSuccessLeavesTheSettingsAlone();
    void retryRunsAnotherAttempt();
    void parentWait_data();
    void parentWait();

private:
    // The folder comes from the environment and not from m_dir, so the file outlives a test unless
    // init() removes it.
    QString settingsPath() const
    {
        return qEnvironmentVariable("XDG_DATA_HOME") + "/Kestrana/Lumeris/application_setting.ini";
    }
    // Joined without a separator, so m_temp has to end with one for the file to lie inside that
    // folder.
    QString argumentsPath() const { return m_temp + "UpkeeperArgument.ini"; }
    // One entry for each non-empty line of the record, read anew at each call. No record file
    // gives an empty list, which is how tests show that no installer was started.
    QStringList installerRuns() const
    {
        const QByteArray record = contentOf(m_record);
        return record.isEmpty() ? QStringList() : QString::fromUtf8(record).split('\n', Qt::SkipEmptyParts);
    }
    // The paths hold spaces but need no quotes, because each list item is already one whole
    // argument. The program's name comes first, as in a real argument list.
    std::vector<std::wstring> arguments(const QStringList &more) const
    {
        return wide(QStringList{"Upkeeper.exe", "--installerPath=" + m_package, "--D=" + m_install} + more);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestPlatform> m_platform;
    QString m_temp;
    QString m_install;
    QString m_package;
    QString m_record;
};

// Runs once, before the first init(), so the temporary folder is asked for before this class has
// made a TestPlatform. The answer then holds for all tests.
void tst_UpgradeInstaller::initTestCase()
{
    UpdaterLog::instance().initialize();
    m_temp = QString::fromStdWString(Platform::current().tempFolder());
    QVERIFY(!m_temp.isEmpty());
}

// Qt Test calls this before each data row too, so a row starts with its own installation, package
// and empty record, whatever the row before it did.
void tst_UpgradeInstaller::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_install = m_dir->path() + "/Program Files/Lumeris";
    QVERIFY(writeFile(m_install + "/Lumeris.exe", "old build\n"));
    // The starting point is an installation for one user; road() overwrites this file with the
    // features of its row.
    QVERIFY(writeFile(m_install + "/instoptions.dat", "[Features]\r\nAllUsers=0\r\n"));
    m_package = m_dir->path() + "/upgrade/Lumeris 2.0.msi";
    QVERIFY(writeFile(m_package, "program=Lumeris.exe\nfile=core.dll\n"));
    m_record = m_dir->path() + "/msiexec.record";
    // Passed through the environment because the installer runs as a process of its own and
    // inherits it.
    qputenv("UPKEEPER_MSIEXEC_RECORD", QFile::encodeName(m_record));
    // This file and the next lie outside m_dir and do not go with it. A leftover settings file
    // would fail the check that a failed upgrade records nothing.
    QFile::remove(settingsPath());
    QFile::remove(argumentsPath());
    m_platform = std::make_unique<TestPlatform>();
    m_platform->moduleFile = QStringLiteral(UPKEEPER_PROGRAM).toStdWString();
    m_platform->parentId = 4242; // gone at the first look
}

void tst_UpgradeInstaller::cleanup()
{
    // Taken down in the reverse order of init(), so the platform goes while the folder still
    // exists.
    m_platform.reset();
    m_dir.reset();
}

void tst_UpgradeInstaller::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected"); // path, folder, version, status, flags

    QTest::newRow("none") << QStringList{"Upkeeper.exe"} << QStringList{"", "", "", "", "show"};
    // Quotes go wherever they stand, not just at the ends: "C:\Lu"meris becomes C:\Lumeris. The
    // first item is an option here and is still read, so parseArguments() does not skip it as a
    // program name.
    QTest::newRow("quotes removed")
        << QStringList{"--installerPath=\"C:\\u p\\a.msi\"", "--D=\"C:\\Lu\"meris", "--version=\"2.0\""}
        << QStringList{"C:\\u p\\a.msi", "C:\\Lumeris", "2.0", "", "show"};
    // Progress is shown by default, so the third option shows up as the missing "show".
    QTest::newRow("flags") << QStringList{"--relaunch", "--delete-installer-after-success", "--donot-show-progress"}
                           << QStringList{"", "", "", "", "relaunch delete"};
    // Names must match exactly, with their case, both dashes and no value on a plain flag. What
    // does not match is passed over and does not make parsing fail.
    QTest::newRow("near misses ignored") << QStringList{"--relaunch=1", "--Relaunch", "--installerpath=x", "-D=y"}
                                         << QStringList{"", "", "", "", "show"};
    QTest::newRow("later wins") << QStringList{"--version=1", "--version=2"} << QStringList{"", "", "2", "", "show"};
    // Unlike the path, folder and version, the status keeps its quotes.
    QTest::newRow("status kept as it is") << QStringList{"--installationStatus=\"done\""}
                                          << QStringList{"", "", "", "\"done\"", "show"};
    QTest::newRow("empty status") << QStringList{"--installationStatus="} << QStringList{"", "", "", "", "show"};
}

void tst_UpgradeInstaller::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QvInstaller installer;
    QVERIFY(installer.parseArguments(wide(arguments)));
    QCOMPARE(QString::fromStdWString(installer.installerPath), expected[0]);
    QCOMPARE(QString::fromStdWString(installer.installDirectory), expected[1]);
    QCOMPARE(QString::fromStdWString(installer.version), expected[2]);
    QCOMPARE(QString::fromStdWString(installer.installationStatus), expected[3]);
    // The three flags are joined in a fixed order, so a single comparison covers those set and
    // those not set.
    QStringList flags;
    if (installer.showProgress)
        flags << "show";
    if (installer.relaunch)
        flags << "relaunch";
    if (installer.deleteInstallerAfterSuccess)
        flags << "delete";
    QCOMPARE(flags.join(' '), expected[4]);

    // A list without even a program name is the one input refused here; unknown options are not.
    QvInstaller empty;
    QVERIFY(!empty.parseArguments({}));
}

void tst_UpgradeInstaller::statusTextInstallsNothing()
{
    // A parent that never ends. Zero looks at it then prove that install() returned before the
    // wait, not after running into its limit.
    m_platform->parentLooksRunning = -1;
    QvInstaller installer;
    QVERIFY(installer.parseArguments(arguments({"--installationStatus=x"})));
    QCOMPARE(installer.install(), -1);
    QCOMPARE(m_platform->parentLooks, 0);
    QVERIFY(installerRuns().isEmpty());
}

void tst_UpgradeInstaller::msiPackage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("msi");
    QTest::newRow("lower") << "C:\\a.msi" << true;
    QTest::newRow("capitals") << "C:\\A.MSI" << true;
    // The ending alone is no package name: ".msi" is refused, while "a.msi", with one character
    // before it, is accepted.
    QTest::newRow("only the ending") << ".msi" << false;
    QTest::newRow("one more") << "a.msi" << true;
    QTest::newRow("program") << "C:\\setup.exe" << false;
}

void tst_UpgradeInstaller::msiPackage()
{
    QFETCH(QString, path);
    QFETCH(bool, msi);
    QvInstaller installer;
    // The path is set directly and no such file is made, so the name alone decides.
    installer.installerPath = path.toStdWString();
    QCOMPARE(installer.isMsiPackage(), msi);
}

void tst_UpgradeInstaller::road_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QByteArray>("features");
    QTest::addColumn<bool>("perUser");
    QTest::addColumn<QStringList>("properties"); // after INSTALL_ROOT

    const QStringList inPlace{"AUTO_UPGRADE=1"};
    const QStringList perUser{"NON_ADMIN_PATH_INSTALLATION=1"};
    // Administrator rights outweigh both the missing write access and the all-users mark: the
    // upgrade stays in place.
    QTest::newRow("administrator, all users, no rights") << true << false << QByteArray("AllUsers=1") << false << inPlace;
    QTest::newRow("user with rights") << false << true << QByteArray("AllUsers=0") << false << inPlace;
    QTest::newRow("user without rights") << false << false << QByteArray("AllUsers=0") << true << perUser;
    // Write access is not enough when the installation is for all users; the user then gets a
    // separate copy.
    QTest::newRow("user, all-users installation") << false << true << QByteArray("AllUsers=1") << true << perUser;
    // Just "1" marks an all-users installation here. "True" does not, although the feature
    // switches below accept it.
    QTest::newRow("user, all users as True") << false << true << QByteArray("AllUsers=True") << false << inPlace;
    // "true" and "1" switch a feature on, in any case of letters; "0" and "yes" do not. So Lync=0
    // and LyncChecked=yes leave no property, while Lync_Dialpad=1 counts without Lync.
    QTest::newRow("features carried over")
        << false << false << QByteArray("OutlookAddin=true\r\nLync_Dialpad=1\r\nLync=0\r\nLyncChecked=yes")
        << true
        << QStringList{"NON_ADMIN_PATH_INSTALLATION=1", "ENABLE_OUTLOOK_PRESENCE=1", "ENABLE_S4BADDIN_WITH_DIALPAD=1"};
    QTest::newRow("every feature")
        << false << false
        << QByteArray("OutlookAddin=1\r\nOutlookAddinChecked=TRUE\r\nLync=1\r\nLyncChecked=1\r\nLync_Dialpad=True")
        << true
        << QStringList{"NON_ADMIN_PATH_INSTALLATION=1", "ENABLE_OUTLOOK_PRESENCE=1", "OUTLOOK_CHECKED=1",
                       "ENABLE_S4BADDIN=1", "S4B_CHECKED=1", "ENABLE_S4BADDIN_WITH_DIALPAD=1"};
}

void tst_UpgradeInstaller::road()
{
    QFETCH(bool, admin);
    QFETCH(bool, writable);
    QFETCH(QByteArray, features);
    QFETCH(bool, perUser);
    QFETCH(QStringList, properties);
    QVERIFY(writeFile(m_install + "/instoptions.dat", "[Features]\r\n" + features + "\r\n"));
    m_platform->admin = admin;
    m_platform->writeAccess = writable;

    QvInstaller installer;
    QVERIFY(installer.parseArguments(arguments({})));
    installer.installerPath += L".gone"; // the decision only: the attempt finds no package
    // The -1 comes from the missing package, after the folder and the kind of installation were
    // chosen, so the fields below hold the finished decision.
    QCOMPARE(installer.install(), -1);
    QCOMPARE(installer.perUserInstallation, perUser);
    // The per-user folder is joined with backslashes in the property, while perUserSuccess() finds
    // the same folder on disk and in the settings with slashes.
    const QString expectedFolder =
        perUser ? qEnvironmentVariable("XDG_DATA_HOME") + "\\Programs\\Kestrana\\Lumeris" : m_install;
    QCOMPARE(QString::fromStdWString(installer.installDirectory), expectedFolder);
    // The folder asked for is kept only when the per-user folder took its place; otherwise this
    // stays empty.
    QCOMPARE(QString::fromStdWString(installer.requestedInstallDirectory), perUser ? m_install : QString());
    // Compared as a whole list, so an extra property or another order fails as well.
    QCOMPARE(qt(installer.propertyList()), QStringList{"INSTALL_ROOT=\"" + expectedFolder + "\""} + properties);
    QVERIFY(installerRuns().isEmpty());
}

void tst_UpgradeInstaller::installRootKeepsItsValue_data()
{
    QTest::addColumn<QString>("folder");
    // A backslash right before the closing quote would escape it under the Windows quoting rules,
    // and the value would run on into the next property.
    QTest::newRow("trailing backslash") << "C:\\Program Files\\Kestrana\\Lumeris\\";
    QTest::newRow("two trailing backslashes") << "C:\\Lumeris\\\\";
    QTest::newRow("quote in the name") << "/opt/the \"new\" Lumeris";
    // The value is /opt/a\"b: both the backslash and the quote after it have to come back as plain
    // characters.
    QTest::newRow("backslash before a quote") << "/opt/a\\\"b";
    QTest::newRow("plain") << "/opt/Lumeris";
}

void tst_UpgradeInstaller::installRootKeepsItsValue()
{
    // However the folder is spelled, the installer reads it back whole and
    // takes no option from it.
    QFETCH(QString, folder);
    QvInstaller installer;
    installer.installDirectory = folder.toStdWString();
    // Builds the command line and splits it again, so quoting and parsing are checked against each
    // other. install() is not called, hence the in-place property AUTO_UPGRADE=1.
    const std::vector<std::wstring> arguments =
        CommandLine::split(PackageRunner::installerArguments(L"p.msi", installer.propertyList()), false);
    // Exactly five arguments: a quote closed too early or too late would change their number or
    // their text. The outer parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(qt(arguments), (QStringList{"/i", "p.msi", "INSTALL_ROOT=" + folder, "AUTO_UPGRADE=1", "/quiet"}));
}

void tst_UpgradeInstaller::noLocalFolderInstallsNothing()
{
    m_platform->admin = false;
    m_platform->writeAccess = false;
    // Without rights the upgrade needs the per-user folder, and here that folder cannot be found.
    // install() gives up before any installer runs and leaves perUserInstallation unset.
    m_platform->folderPathFails = true;
    QvInstaller installer;
    QVERIFY(installer.parseArguments(arguments({})));
    QCOMPARE(installer.install(), -1);
    QVERIFY(!installer.perUserInstallation);
    QVERIFY(installerRuns().isEmpty());
}

void tst_UpgradeInstaller::perUserSuccess_data()
{
    QTest::addColumn<QByteArray>("meetingUrl");
    QTest::addColumn<QString>("clientArguments");
    QTest::newRow("no meeting link") << QByteArray() << QString();
    // The link holds a space, quotes and further equals signs. It must arrive as one argument, so
    // a split at the space or a cut at a later "=" would not match.
    QTest::newRow("meeting link as one argument")
        << QByteArray("https://m.example/j/1?a=\"b c\"&d=e f") << QString("|--https://m.example/j/1?a=\"b c\"&d=e f");
}

void tst_UpgradeInstaller::perUserSuccess()
{
    QFETCH(QByteArray, meetingUrl);
    QFETCH(QString, clientArguments);
    QVERIFY(writeFile(argumentsPath(), meetingUrl.isEmpty() ? QByteArray() : "lmmeetUrl=" + meetingUrl + "\n"));
    // A setting of another section, there to show that recording the upgrade keeps what the file
    // already held.
    QVERIFY(writeFile(settingsPath(), "[loginWindow]\r\nx=10\r\n"));
    m_platform->admin = false;
    m_platform->writeAccess = false;

    QvInstaller installer;
    // No pause before the relaunch, so the test does not sit through it.
    installer.setRelaunchPauseMilliseconds(0);
    QVERIFY(installer.parseArguments(
        arguments({"--version=2.0.1", "--relaunch", "--delete-installer-after-success", "--donot-show-progress"})));
    QCOMPARE(installer.install(), 0);

    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + "/Programs/Kestrana/Lumeris";
    // Opened only after install() returned, so it reads the finished record.
    QSettings settings(settingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("update/upgrade_version").toString(), QString("2.0.1"));
    QCOMPARE(settings.value("update/upgrade_installed_path").toString(), folder);
    QCOMPARE(settings.value("loginWindow/x").toString(), QString("10"));
    QCOMPARE(installerRuns().size(), 1);
    QVERIFY(installerRuns().first().contains("NON_ADMIN_PATH_INSTALLATION=1"));
    QVERIFY(!installerRuns().first().contains("AUTO_UPGRADE"));
    // The package goes because of --delete-installer-after-success; the administrator's test
    // leaves that option out and keeps it.
    QVERIFY(!QFile::exists(m_package));
    // The client ran with the home it was given and exactly the arguments.
    const QString started = folder + "/Lumeris.exe.started";
    // The client is a separate process that may still be starting when install() returns. The mark
    // is waited for first, then its content, since a file can exist before its text is written.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(contentOf(started)),
                              qEnvironmentVariable("HOME") + clientArguments + "\n", 10000);
}

void tst_UpgradeInstaller::administratorSuccessLeavesTheSettingsAlone()
{
    // Holds another version than the one installed, and is compared byte by byte below, so even a
    // rewrite with equal values but other formatting would show.
    const QByteArray before = "[update]\r\nupgrade_version=1.0\r\n";
    QVERIFY(writeFile(settingsPath(), before));
    m_platform->admin = true;

    QvInstaller installer;
    QVERIFY(installer.parseArguments(arguments({"--version=2.0", "--donot-show-progress"})));
    QCOMPARE(installer.install(), 0);
    QVERIFY(!installer.perUserInstallation);
    QCOMPARE(contentOf(settingsPath()), before);
    // The batch route: the package is advertised first, then installed.
    QCOMPARE(installerRuns().size(), 2);
    QVERIFY(installerRuns().last().contains("AUTO_UPGRADE=1"));
    QVERIFY(QFile::exists(m_package)); // kept without the option
}

void tst_UpgradeInstaller::retryRunsAnotherAttempt()
{
    QVERIFY(writeFile(m_package, "exitCode=1603\n"));
    m_platform->admin = false;
    m_platform->writeAccess = true;
    HeadlessDialogHost host;
    // One scripted answer, Retry, for the first failure. The two runs counted below are the first
    // attempt and this one repeat.
    host.script = {{DialogHost::Action::Retry, DialogHost::Control::RetryButton}};
    m_platform->host = &host;

    QvInstaller installer;
    QVERIFY(installer.parseArguments(arguments({})));
    // The installer's own exit code is handed on, unlike the -1 given when no installer was
    // started.
    QCOMPARE(installer.install(), 1603);
    QCOMPARE(installerRuns().size(), 2);
    // The second attempt still links the log folder.
    const QString link = "\"file:///" + m_temp + "lmrs_install_logs\"";
    QVERIFY(QString::fromStdWString(installer.failureText).contains(link));
    // A "%1" still in the text would mean the placeholder for the link was not filled on the
    // second attempt.
    QVERIFY(!QString::fromStdWString(installer.failureText).contains("%1"));
    // The dialog must show the same link as the installer's own text, so both are checked.
    QVERIFY(QString::fromStdWString(host.texts[DialogHost::Control::FailureLink]).contains(link));
    QVERIFY(!QFile::exists(settingsPath()));
}

void tst_UpgradeInstaller::parentWait_data()
{
    QTest::addColumn<int>("looksRunning");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<int>("minLooks");
    QTest::addColumn<int>("maxLooks");
    QTest::newRow("gone at once") << 0 << 1000 << 1 << 1;
    // Five looks find the parent running and the sixth finds it gone, so the wait must end at
    // exactly six.
    QTest::newRow("ends after five looks") << 5 << 1000 << 6 << 6;
    // Eleven looks fit one at the start and one for each tenth of the 100 ms limit; the twelfth
    // leaves room for timing.
    QTest::newRow("never ends: the limit") << -1 << 100 << 11 << 12;
}

void tst_UpgradeInstaller::parentWait()
{
    QFETCH(int, looksRunning);
    QFETCH(int, limitMs);
    QFETCH(int, minLooks);
    QFETCH(int, maxLooks);
    m_platform->parentLooksRunning = looksRunning;
    QvInstaller installer;
    // The limit is set before the wait begins; without a short one, the row whose parent never
    // ends would run for the default time.
    installer.setParentWaitMilliseconds(std::uint32_t(limitMs));
    installer.waitForParentProcess();
    QVERIFY2(m_platform->parentLooks >= minLooks && m_platform->parentLooks <= maxLooks,
             qPrintable(QString::number(m_platform->parentLooks)));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_UpgradeInstaller)
#include "tst_UpgradeInstaller.moc"
