/*
 * Tests ProgressDialog on a host without a display, which records what the dialog shows and plays
 * scripted user actions. In most tests show() blocks the main thread while a second thread plays
 * the installer: it waits until the host runs, then sends progress, a state or a close. That
 * thread is joined before the records of the host and the list of opened targets are compared. The
 * settings file under XDG_DATA_HOME is shared by the tests, so it is removed before each one.
 */
#include "tests/updater/HeadlessDialogHost.h"
#include "tests/updater/TestPlatform.h"
#include "updater/ProgressDialog.h"
#include "updater/UpdaterLog.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <thread>

using Action = DialogHost::Action;
using Control = DialogHost::Control;

namespace {

std::wstring roaming()
{
    return qEnvironmentVariable("XDG_DATA_HOME").toStdWString();
}

std::wstring upgradePackage()
{
    // The path has backslashes while the folder expected for it in
    // downloadOpensOnlyTheUpgradeFolder_data() has slashes, so that row passes only if the path is
    // converted on the way.
    return roaming() + L"\\Kestrana\\Lumeris\\upgrade_packages\\Lumeris-2.0.msi";
}

QString settingsFile()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + "/Kestrana/Lumeris/application_setting.ini";
}

// A null array leaves no settings file at all, because the old one goes first; an empty array that
// is not null would write an empty file. A failed QVERIFY returns from this helper only, not from
// the test that called it.
void writeSettings(const QByteArray &content)
{
    QFile::remove(settingsFile());
    if (content.isNull())
        return;
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

struct Dialog
{
    // Members are built in the order of declaration and the dialog takes the host in its
    // constructor, so the host has to stay first. It is then also destroyed last.
    HeadlessDialogHost host;
    ProgressDialog dialog;

    explicit Dialog(const std::wstring &package = upgradePackage())
        : dialog(host, L"Updating", L"Installing...", L"Install successful.",
                 L"An error occurred, click <a href=\"LOGS\">here</a> for more details.", L"Try again later.",
                 L"Close", package, L"Update Installation Error", L"Go to Downloaded File", L"Retry")
    {
        // One monitor from (0, 0) to (1920, 1080). The last two numbers are the corner to which a
        // dialog with a stored position moves, as the rows of placement() show.
        host.monitors = {{0, 0, 1920, 1080, 0, 0}};
    }
};

} // namespace

class tst_ProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void successRunsToTheEnd();
    void failureOffersRetry();
    void escapeEndsWithoutRetry();
    void downloadOpensOnlyTheUpgradeFolder_data();
    void downloadOpensOnlyTheUpgradeFolder();
    void links_data();
    void links();
    void closeBeforeShowDoesNotBlock();
    void noDesktopNeverBlocks();
    void placement_data();
    void placement();
};

void tst_ProgressDialog::initTestCase()
{
    // links_data() derives the log folder from this log's path, and QtTest calls data functions
    // after initTestCase(), so the log has to be ready here.
    UpdaterLog::instance().initialize();
    QVERIFY(!UpdaterLog::instance().logFilePath().empty());
}

void tst_ProgressDialog::init()
{
    // QtTest runs init() before each data row as well, so a position written by one placement row
    // never reaches another test.
    writeSettings(QByteArray());
}

void tst_ProgressDialog::successRunsToTheEnd()
{
    Dialog d;
    std::thread watcher([&] {
        // Without this wait the calls could arrive before the dialog runs, which is the order
        // closeBeforeShowDoesNotBlock() covers.
        QVERIFY(d.host.waitUntilRunning());
        d.dialog.setState(ProgressDialog::InProgress);
        for (int value : {10, 5, 12, 130, 100, 140, -4, 100})
            d.dialog.setProgress(value);
        d.dialog.setState(ProgressDialog::Succeeded);
        d.dialog.close();
    });
    d.dialog.show();
    watcher.join();

    QVERIFY(!d.host.timedOut);
    // Values are clamped to 0..100 and passed on only when they change: 130 becomes 100, the 100
    // and 140 after it add nothing, -4 becomes 0, and the final 100 counts again. The leading 0 is
    // there before the first call, and the step back from 10 to 5 is kept.
    QCOMPARE(d.host.progressValues, (std::vector<int>{0, 10, 5, 12, 100, 0, 100}));
    QCOMPARE(d.dialog.progress(), 100);
    QVERIFY(d.host.caption == L"Updating");
    QVERIFY(d.host.texts[Control::StatusLine] == L"Install successful.");
    QVERIFY(d.host.visible[Control::CloseButton]);
    QVERIFY(d.host.visible[Control::ProgressBar]);
    QVERIFY(!d.host.visible[Control::RetryButton]);
    QVERIFY(!d.host.visible[Control::DownloadButton]);
    QVERIFY(!d.host.visible[Control::FailureLink]);
    QVERIFY(!d.dialog.isRetryRequested());
}

void tst_ProgressDialog::failureOffersRetry()
{
    // The platform is not handed to the dialog, yet its list receives what the dialog opens, so it
    // has to exist before show() is called.
    TestPlatform platform;
    Dialog d;
    d.host.script = {{Action::Retry, Control::RetryButton}};
    std::thread watcher([&] {
        QVERIFY(d.host.waitUntilRunning());
        d.dialog.setProgress(40);
        d.dialog.setState(ProgressDialog::Failed);
    });
    // The second thread never calls close() here, so show() has to return after the scripted
    // retry, before the host times out.
    d.dialog.show();
    watcher.join();

    QVERIFY(!d.host.timedOut);
    QVERIFY(d.dialog.isRetryRequested());
    QVERIFY(d.host.caption == L"Update Installation Error");
    QVERIFY(d.host.texts[Control::StatusLine].empty());
    // On failure the message moves from the status line to the link control: the failure text, an
    // empty line, then the detail text. The link markup arrives unchanged.
    QVERIFY(d.host.texts[Control::FailureLink]
            == L"An error occurred, click <a href=\"LOGS\">here</a> for more details.\n\nTry again later.");
    QVERIFY(d.host.texts[Control::RetryButton] == L"Retry");
    for (Control control : {Control::FailureLink, Control::RetryButton, Control::DownloadButton, Control::CloseButton})
        QVERIFY(d.host.visible[control]);
    QVERIFY(!d.host.visible[Control::ProgressBar]);
    QVERIFY(platform.opened.empty());
}

void tst_ProgressDialog::escapeEndsWithoutRetry()
{
    TestPlatform platform;
    Dialog d;
    d.dialog.setRetryRequested(false);
    d.host.script = {{Action::Close, Control::FailureLink}};
    std::thread watcher([&] {
        QVERIFY(d.host.waitUntilRunning());
        d.dialog.setState(ProgressDialog::Failed);
    });
    d.dialog.show();
    watcher.join();
    QVERIFY(!d.host.timedOut);
    QVERIFY(!d.dialog.isRetryRequested());
    QVERIFY(platform.opened.empty());
}

void tst_ProgressDialog::downloadOpensOnlyTheUpgradeFolder_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("opened"); // empty: nothing

    const QString upgrade = qEnvironmentVariable("XDG_DATA_HOME") + "/Kestrana/Lumeris/upgrade_packages";
    QTest::newRow("package in the upgrade folder") << QString::fromStdWString(upgradePackage()) << upgrade;
    QTest::newRow("package in a folder of it") << upgrade + "/2.0/p.msi" << upgrade + "/2.0";
    // The three steps up lead from upgrade_packages to the data folder itself, so the package lies
    // in its folder x. Comparing only the beginning of the unresolved path would accept it.
    QTest::newRow("way up out of it") << upgrade + "/../../../x/p.msi" << "";
    QTest::newRow("elsewhere") << "/usr/bin/p.msi" << "";
    // This folder starts with the same characters as the upgrade folder, so the comparison has to
    // end at a folder boundary.
    QTest::newRow("a neighbour with the same beginning") << upgrade + "_evil/p.msi" << "";
    QTest::newRow("no folder") << "p.msi" << "";
}

void tst_ProgressDialog::downloadOpensOnlyTheUpgradeFolder()
{
    QFETCH(QString, package);
    QFETCH(QString, opened);
    TestPlatform platform;
    Dialog d(package.toStdWString());
    d.host.script = {{Action::Download, Control::DownloadButton}};
    std::thread watcher([&] {
        QVERIFY(d.host.waitUntilRunning());
        d.dialog.setState(ProgressDialog::Failed);
    });
    d.dialog.show();
    watcher.join();

    QVERIFY(!d.host.timedOut);
    QVERIFY(!d.dialog.isRetryRequested());
    if (opened.isEmpty()) {
        QVERIFY(platform.opened.empty());
    } else {
        QCOMPARE(platform.opened.size(), std::size_t(1));
        // The target is the folder that holds the package, not the package, and it goes out with
        // the verb "explore", where links use "open".
        QVERIFY(platform.opened.front().first == L"explore");
        QCOMPARE(QString::fromStdWString(platform.opened.front().second), opened);
    }
}

void tst_ProgressDialog::links_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("linkIndex");
    QTest::addColumn<bool>("opened");

    const QString logFile = QString::fromStdWString(UpdaterLog::instance().logFilePath());
    const QString logFolder = logFile.left(logFile.lastIndexOf('/'));
    QTest::newRow("the log folder") << logFolder << 0 << true;
    QTest::newRow("the log folder, quoted") << "\"" + logFolder + "\"" << 0 << true;
    // As the installer writes it into the failure text.
    QTest::newRow("the log folder as a file address") << "file:///" + logFolder << 0 << true;
    QTest::newRow("the log folder as a file address, quoted") << "\"file:///" + logFolder + "\"" << 0 << true;
    // One more character after the log folder names another folder, so a match on the beginning is
    // not enough.
    QTest::newRow("beside the log folder as a file address") << "file:///" + logFolder + "2" << 0 << false;
    QTest::newRow("https") << "https://help.example.com/upgrade?x=1" << 0 << true;
    QTest::newRow("HTTP in capitals") << "HTTP://help.example.com" << 0 << true;
    // The address alone would pass, as the https row shows; it is the index 1 that has it refused.
    QTest::newRow("second link") << "https://help.example.com" << 1 << false;
    QTest::newRow("file") << "file:///etc/passwd" << 0 << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << 0 << false;
    QTest::newRow("a program") << "C:\\Windows\\System32\\cmd.exe" << 0 << false;
    QTest::newRow("a program here") << "/usr/bin/xterm" << 0 << false;
    // The text starts with the log folder but climbs out of it, so it must not count as that
    // folder.
    QTest::newRow("inside the log folder") << logFolder + "/../../evil" << 0 << false;
    QTest::newRow("web address with a blank") << "https://x.example/ -e sh" << 0 << false;
}

void tst_ProgressDialog::links()
{
    QFETCH(QString, address);
    QFETCH(int, linkIndex);
    QFETCH(bool, opened);
    TestPlatform platform;
    Dialog d;
    // The second entry ends the dialog, so that show() also returns in the rows where nothing is
    // opened.
    d.host.script = {{Action::LinkClicked, Control::FailureLink, linkIndex, address.toStdWString()},
                     {Action::Close, Control::CloseButton}};
    std::thread watcher([&] {
        QVERIFY(d.host.waitUntilRunning());
        d.dialog.setState(ProgressDialog::Failed);
    });
    d.dialog.show();
    watcher.join();

    QVERIFY(!d.host.timedOut);
    QCOMPARE(platform.opened.size(), std::size_t(opened ? 1 : 0));
    if (opened) {
        QVERIFY(platform.opened.front().first == L"open");
        // The address is opened exactly as it was clicked, including any quotes and file prefix,
        // even though the log folder is recognised without them.
        QCOMPARE(QString::fromStdWString(platform.opened.front().second), address);
    }
}

void tst_ProgressDialog::closeBeforeShowDoesNotBlock()
{
    // The installer can end before the dialog is up.
    Dialog d;
    d.dialog.setProgress(30);
    d.dialog.setState(ProgressDialog::Succeeded);
    d.dialog.close();
    // Everything runs in one thread here, so a close() forgotten by show() would leave nobody to
    // end the dialog.
    d.dialog.show();
    QVERIFY(!d.host.timedOut);
    // Success does not push the progress to 100; the last value set remains.
    QCOMPARE(d.dialog.progress(), 30);
}

void tst_ProgressDialog::noDesktopNeverBlocks()
{
    Dialog d;
    d.host.desktop = false;
    d.dialog.show();
    QVERIFY(!d.host.ran);
    // An empty caption shows that the dialog gave up before it passed any text to the host.
    QVERIFY(d.host.caption.empty());
}

void tst_ProgressDialog::placement_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    QTest::newRow("no position") << QByteArray() << false << 0 << 0;
    // Both coordinates are needed; with one missing the dialog stays where the host puts it, and
    // the zeros are only the host's untouched values.
    QTest::newRow("only x") << QByteArray("[loginWindow]\r\nx=100\r\n") << false << 0 << 0;
    // The stored point only selects the monitor: (100, 200) lies on the first one, so the dialog
    // goes to that monitor's corner (0, 40), not to the point.
    QTest::newRow("primary monitor") << QByteArray("[loginWindow]\r\nx=100\r\ny=200\r\n") << true << 0 << 40;
    // Section and key match in either case and the blank before 10 is accepted. The point (2000,
    // 10) lies on the second monitor, whose corner is (1920, 0).
    QTest::newRow("second monitor") << QByteArray("[LoginWindow]\r\nX=2000\r\nY= 10\r\n") << true << 1920 << 0;
    // A point on no monitor falls back to the first one in the list.
    QTest::newRow("outside every monitor") << QByteArray("[loginWindow]\r\nx=-5000\r\ny=-5000\r\n") << true << 0 << 40;
    QTest::newRow("no number") << QByteArray("[loginWindow]\r\nx=abc\r\ny=10\r\n") << false << 0 << 0;
    QTest::newRow("beyond 32 bits") << QByteArray("[loginWindow]\r\nx=99999999999\r\ny=10\r\n") << false << 0 << 0;
}

void tst_ProgressDialog::placement()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, moved);
    QFETCH(int, left);
    QFETCH(int, top);
    writeSettings(settings);

    Dialog d;
    d.host.monitors = {{0, 0, 1920, 1080, 0, 40}, {1920, 0, 3840, 1080, 1920, 0}};
    d.host.script = {{Action::Close, std::nullopt}};
    d.dialog.show();
    QCOMPARE(d.host.moved, moved);
    QCOMPARE(d.host.left, left);
    QCOMPARE(d.host.top, top);
    // The dialog is put on top exactly in the cases where it is also moved.
    QCOMPARE(d.host.topmost, moved);
}

// Starts without a GUI application object, which is enough because the host here creates no
// windows.
QTEST_GUILESS_MAIN(tst_ProgressDialog)
#include "tst_ProgressDialog.moc"
