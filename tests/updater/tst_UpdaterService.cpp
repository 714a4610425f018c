// The updater service in this process: its state sequence and status
// reports, a stop during its pause, sessions, and the trusted road from a
// user's request to the start of the updater beside it, with every refusal.
// The upgrade installer's last check on the service's road is here too.

#include "CommandLine.h"
#include "QvInstaller.h"
#include "ServiceFixture.h"
#include "TestPlatform.h"
#include "UpdaterLog.h"
#include "UpdaterService.h"

#include <QElapsedTimer>
#include <QtTest>

#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Report
{
    std::uint32_t state, controls, exitCode, checkPoint;
    bool operator==(const Report &other) const
    {
        return state == other.state && controls == other.controls && exitCode == other.exitCode
            && checkPoint == other.checkPoint;
    }
};

char *toString(const std::vector<Report> &reports)
{
    QStringList parts;
    for (const Report &r : reports)
        parts << QString("%1/%2/%3/%4").arg(r.state).arg(r.controls).arg(r.exitCode).arg(r.checkPoint);
    return qstrdup(qPrintable(parts.join(' ')));
}

// The service control manager's and the process start's side recorded.
class ServicePlatform : public TestPlatform
{
public:
    bool registerFails = false;
    bool startFails = false;
    bool startsForReal = false;

    bool registerServiceControlHandler(const std::wstring &, const std::function<void(std::uint32_t)> &handler) override
    {
        if (registerFails)
            return fail(WinError::InvalidParameter);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handler = handler;
        return true;
    }
    bool setServiceStatus(const ServiceStatus &status) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back({status.currentState, status.controlsAccepted, status.exitCode, status.checkPoint});
        return true;
    }
    bool startProcess(const std::wstring &verb, const std::wstring &file, const std::wstring &parameters, bool show,
                      ProcessHandle &process) override
    {
        if (startsForReal)
            return TestPlatform::startProcess(verb, file, parameters, show, process);
        if (startFails)
            return fail(WinError::FileNotFound);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_starts.emplace_back(file, parameters);
        return true;
    }

    void control(std::uint32_t code)
    {
        std::function<void(std::uint32_t)> handler;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            handler = m_handler;
        }
        if (handler)
            handler(code);
    }
    std::vector<Report> reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    std::vector<std::pair<std::wstring, std::wstring>> starts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_starts;
    }

private:
    std::mutex m_mutex;
    std::function<void(std::uint32_t)> m_handler;
    std::vector<Report> m_reports;
    std::vector<std::pair<std::wstring, std::wstring>> m_starts;
};

const Report startPending{2, 0, 0, 0};
const Report running{4, 1, 0, 0};
const Report stopPending{3, 0, 0, 4};
const Report stopped{1, 0, 0, 3};

} // namespace

class tst_UpdaterService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stopDuringThePause();
    void failedEnumerationEndsTheService();
    void failedRegistrationReportsNothing();
    void firstSessionQueryFails();
    void acceptedRequest_data();
    void acceptedRequest();
    void refusedRequest_data();
    void refusedRequest();
    void failedStartKeepsTheRequest();
    void noRequestStartsNothing();
    void installerChecksTheCopyAgain_data();
    void installerChecksTheCopyAgain();

private:
    // The service object stays after it stopped, as the process does, so a
    // late control still finds it.
    void runService(std::uint32_t pauseMilliseconds = 1)
    {
        m_service = std::make_unique<UpdaterService>();
        m_service->setPollPauseMilliseconds(pauseMilliseconds);
        m_service->serviceMain();
    }

    std::unique_ptr<UpdaterService> m_service;
    std::unique_ptr<ServiceFixture> m_machine;
    std::unique_ptr<ServicePlatform> m_platform;
};

void tst_UpdaterService::initTestCase()
{
    UpdaterLog::instance().initialize();
    // This process plays the service account.
    qputenv("UPKEEPER_SIMULATED_ACCOUNT", "LocalSystem");
}

void tst_UpdaterService::init()
{
    m_machine = std::make_unique<ServiceFixture>();
    QVERIFY(m_machine->isValid());
    m_platform = std::make_unique<ServicePlatform>();
    m_platform->moduleFile = (m_machine->serviceFolder + "/Upkeeper.exe").toStdWString();
    m_platform->parentId = 4242;
    // A program at the updater's old place in the user's temporary folder.
    const QString userTemp = m_machine->profile + "/Temp/lumeris-" + QString::number(::geteuid());
    QVERIFY(ServiceFixture::write(userTemp + "/Upkeeper.exe", "#!/bin/sh\ntouch \"$0.ran\"\n"));
    QVERIFY(QFile::setPermissions(userTemp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(userTemp + "/Upkeeper.exe", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The updater beside the service is the real one: the batch route
    // starts it.
    QVERIFY(QFile::link(QStringLiteral(UPKEEPER_PROGRAM), m_machine->serviceFolder + "/Upkeeper.exe"));
}

void tst_UpdaterService::cleanup()
{
    QCOMPARE(m_platform->loadedProfiles(), 0);
    m_platform.reset();
    m_service.reset();
    m_machine.reset();
}

void tst_UpdaterService::stopDuringThePause()
{
    QVERIFY(m_machine->setSessions("1 disconnected alice user " + m_machine->profile.toUtf8() + "\n"));
    QElapsedTimer timer;
    timer.start();
    std::thread service([this] { runService(UpdaterService::defaultPollPauseMilliseconds); });
    QTRY_VERIFY(m_platform->reports().size() == 2);
    m_platform->control(4); // not a stop: ignored without a report
    m_platform->control(ServiceControl::Stop);
    service.join();
    QVERIFY2(timer.elapsed() < 3000, "the stop waited for the end of the pause");
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopPending, stopped}));

    m_platform->control(ServiceControl::Stop); // late: ignored
    QCOMPARE(m_platform->reports().size(), size_t(4));
    QVERIFY(m_platform->starts().empty());
}

void tst_UpdaterService::failedEnumerationEndsTheService()
{
    QVERIFY(QFile::remove(m_machine->sessionTable));
    QVERIFY(m_machine->writeRequest(m_machine->request()));
    runService();
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopped}));
    QVERIFY(m_platform->starts().empty());
    QVERIFY(QFile::exists(m_machine->requestPath()));
}

void tst_UpdaterService::failedRegistrationReportsNothing()
{
    m_platform->registerFails = true;
    runService();
    QVERIFY(m_platform->reports().empty());
}

void tst_UpdaterService::firstSessionQueryFails()
{
    QVERIFY(m_machine->setSessions("7 unreadable bob user /nowhere\n3 active alice user " + m_machine->profile.toUtf8()
                                   + "\n"));
    QVERIFY(m_machine->writeRequest(m_machine->request()));
    runService();
    QCOMPARE(m_platform->starts().size(), size_t(1));
    QVERIFY(QString::fromStdWString(m_platform->starts().front().second).endsWith("--session=3"));
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopped}));
}

void tst_UpdaterService::acceptedRequest_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("suffix");
    QTest::newRow("options only") << QByteArray() << QByteArray();
    QTest::newRow("program in the first place") << QByteArray("C:\\Temp\\Upkeeper.exe ") << QByteArray();
    QTest::newRow("first line only, CR LF") << QByteArray() << QByteArray("\r\n--startup\n");
}

void tst_UpdaterService::acceptedRequest()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, suffix);
    QVERIFY(m_machine->writeRequest(prefix + m_machine->request() + suffix));
    runService();

    QCOMPARE(m_platform->starts().size(), size_t(1));
    const auto start = m_platform->starts().front();
    // The updater beside the service, never the user's copy.
    QCOMPARE(QString::fromStdWString(start.first), m_machine->serviceFolder + "/Upkeeper.exe");
    const std::vector<std::wstring> arguments = CommandLine::split(start.second, false);
    QCOMPARE(arguments.size(), size_t(7));
    const QString copy = QString::fromStdWString(arguments[0]).mid(QString("--installerPath=").size());
    QVERIFY(QString::fromStdWString(arguments[0]).startsWith("--installerPath="));
    QVERIFY(!copy.startsWith(m_machine->profile));
    QCOMPARE(ServiceFixture::contentOf(copy), ServiceFixture::contentOf(m_machine->package));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(copy).path()).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 077), 0);
    QCOMPARE(::stat(QFile::encodeName(copy).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0222), 0);
    QCOMPARE(QString::fromStdWString(arguments[1]), "--D=" + m_machine->install);
    QVERIFY(!ServiceFixture::contentOf(copy + ".sig").isEmpty());
    QCOMPARE(QString::fromStdWString(arguments[2]), QString("--version=2.0.1"));
    QCOMPARE(QString::fromStdWString(arguments[6]), QString("--session=1"));
    QVERIFY(!QFile::exists(m_machine->requestPath()));
    QVERIFY(m_machine->userSetting("update/upgrade_refused").isEmpty());
    QVERIFY(QFile::exists(m_machine->package)); // the installer removes it after success
}

void tst_UpdaterService::refusedRequest_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("setup");

    ServiceFixture machine; // for the default request's text
    const QByteArray base = machine.request();
    const QByteArray install = machine.install.toUtf8();
    for (const char *option : {"--run-update-via-bat", "--startup", "--handle_plugin_settings",
                               "--installationStatus=done", "--enable=1", "--batch-file=x.bat", "--session=2",
                               "--outlook"})
        QTest::newRow(option) << base + " " + option << QString();
    QTest::newRow("mode option in the first place") << "--startup " + base << QString();
    QTest::newRow("no package") << "--D=\"" + install + "\"" << QString();
    QTest::newRow("folder elsewhere") << QByteArray(base).replace(install, machine.path().toUtf8() + "/Other")
                                      << QString();
    QTest::newRow("folder by a way up")
        << QByteArray(base).replace(install, install + "/../Lumeris") << QString();
    QTest::newRow("package outside the upgrade folder") << base << "outside";
    QTest::newRow("package by a way up") << base << "wayUp";
    QTest::newRow("package is a link") << base << "link";
    QTest::newRow("package is no .msi") << base << "exe";
    QTest::newRow("unsigned package") << base << "unsigned";
    QTest::newRow("signed by someone else") << base << "otherKey";
    QTest::newRow("signature of other bytes") << base << "changed";
    QTest::newRow("publisher's key writable by others") << base << "openKey";
}

void tst_UpdaterService::refusedRequest()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, setup);
    ServiceFixture &machine = *m_machine;
    const QByteArray package = ServiceFixture::contentOf(machine.package);
    QString other;
    if (setup == "outside") {
        other = machine.roaming + "/Kestrana/Lumeris/Lumeris 2.0.msi";
        QVERIFY(machine.writeSigned(other, package));
    } else if (setup == "wayUp") {
        other = machine.upgradeFolder + "/../Lumeris 2.0.msi";
        QVERIFY(machine.writeSigned(other, package));
    } else if (setup == "link") {
        other = machine.upgradeFolder + "/linked.msi";
        QVERIFY(QFile::link(machine.package, other));
        QVERIFY(QFile::copy(machine.package + ".sig", other + ".sig"));
    } else if (setup == "exe") {
        other = machine.upgradeFolder + "/Lumeris 2.0.exe";
        QVERIFY(machine.writeSigned(other, package));
    } else if (setup == "unsigned") {
        QVERIFY(QFile::remove(machine.package + ".sig"));
    } else if (setup == "otherKey") {
        QVERIFY(ServiceFixture::write(machine.package + ".sig", machine.otherPublisher.sign(package)));
    } else if (setup == "changed") {
        QVERIFY(ServiceFixture::write(machine.package, package + "file=extra.dll\n"));
    } else if (setup == "openKey") {
        QVERIFY(QFile::setPermissions(machine.serviceFolder + "/upgrade_publisher.pem",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup | QFile::ReadGroup));
    }
    if (!other.isEmpty())
        request.replace(machine.package.toUtf8(), other.toUtf8());
    QVERIFY(machine.writeRequest(request));
    runService();

    QVERIFY(m_platform->starts().empty());
    QVERIFY(!machine.userSetting("update/upgrade_refused").isEmpty());
    QVERIFY(!QFile::exists(machine.requestPath()));
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopped}));
    QVERIFY(!QFile::exists(machine.profile + "/Temp/lumeris-" + QString::number(::geteuid()) + "/Upkeeper.exe.ran"));
}

void tst_UpdaterService::failedStartKeepsTheRequest()
{
    QVERIFY(m_machine->writeRequest(m_machine->request()));
    m_platform->startFails = true;
    runService();
    QVERIFY(QFile::exists(m_machine->requestPath()));
    QVERIFY(m_machine->userSetting("update/upgrade_refused").isEmpty());
}

void tst_UpdaterService::noRequestStartsNothing()
{
    runService();
    QVERIFY(m_platform->starts().empty());
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopped}));
    QVERIFY(m_machine->writeRequest("\n--installerPath=x.msi\n"));
    runService();
    QVERIFY(m_platform->starts().empty());
}

void tst_UpdaterService::installerChecksTheCopyAgain_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("unchanged copy installs") << false;
    QTest::newRow("copy changed after the check") << true;
}

void tst_UpdaterService::installerChecksTheCopyAgain()
{
    QFETCH(bool, changed);
    // The service's copy as it leaves it, then perhaps changed.
    const QString copy = m_machine->path() + "/service-copy/Lumeris 2.0.msi";
    const QByteArray package = ServiceFixture::contentOf(m_machine->package);
    QVERIFY(m_machine->writeSigned(copy, package));
    if (changed)
        QVERIFY(ServiceFixture::write(copy, package + "file=extra.dll\n"));

    m_platform->startsForReal = true;
    QvInstaller installer;
    installer.setRelaunchPauseMilliseconds(0);
    QVERIFY(installer.parseArguments({L"--installerPath=" + copy.toStdWString(),
                                      L"--D=" + m_machine->install.toStdWString(), L"--version=2.0.1",
                                      L"--donot-show-progress", L"--session=1"}));
    QCOMPARE(installer.install(), changed ? -1 : 0);
    QCOMPARE(m_machine->installerRuns().isEmpty(), changed);
    QCOMPARE(m_machine->userSetting("update/upgrade_refused").isEmpty(), !changed);
    // The user may not write the registered folder: the user's own one.
    QCOMPARE(m_machine->userSetting("update/upgrade_installed_path"),
             changed ? QString() : m_machine->roaming + "/Programs/Kestrana/Lumeris");
}

QTEST_GUILESS_MAIN(tst_UpdaterService)
#include "tst_UpdaterService.moc"
