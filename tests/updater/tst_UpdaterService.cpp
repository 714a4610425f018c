// The updater service in this process: its state sequence and status
// reports, a stop during its pause, sessions, and the trusted road from a
// user's request to the start of the updater beside it, with every refusal.
// The upgrade installer's last check on the service's road is here too.

#include "tests/updater/ServiceFixture.h"
#include "tests/updater/TestPlatform.h"
#include "updater/CommandLine.h"
#include "updater/QvInstaller.h"
#include "updater/UpdaterLog.h"
#include "updater/UpdaterService.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QtTest>

#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// One status report cut down to the four fields the tests compare. It stays a plain aggregate
// because setServiceStatus() and the constants below fill it by position, so a change in the order
// of the fields changes what they all mean.
struct Report
{
    std::uint32_t state, controls, exitCode, checkPoint;
    // Comparing two vectors of reports falls back on this operator, so a test checks the whole
    // sequence, its order and its length in one QCOMPARE.
    bool operator==(const Report &other) const
    {
        return state == other.state && controls == other.controls && exitCode == other.exitCode
            && checkPoint == other.checkPoint;
    }
};

// QCOMPARE finds this overload through Report's namespace and prints a failed sequence with it.
// The reports {2, 0, 0, 0} and {4, 1, 0, 0} come out as "2/0/0/0 4/1/0/0".
char *toString(const std::vector<Report> &reports)
{
    QStringList parts;
    for (const Report &r : reports)
        parts << QString("%1/%2/%3/%4").arg(r.state).arg(r.controls).arg(r.exitCode).arg(r.checkPoint);
    // Qt Test releases the text with delete[], which fits the new[] that qstrdup allocates with.
    return qstrdup(qPrintable(parts.join(' ')));
}

// The service control manager's and the process start's side recorded.
class ServicePlatform : public TestPlatform
{
public:
    // Tests set these switches before the service or the installer runs. They are plain fields
    // outside the mutex, so they must not change while the service's thread is running.
    bool registerFails = false;
    // Makes startProcess() fail without recording a start, unless startsForReal is set, which is
    // looked at first.
    bool startFails = false;
    // Passes starts on to TestPlatform. Such starts are not recorded, so starts() says nothing
    // about them.
    bool startsForReal = false;

    bool registerServiceControlHandler(const std::wstring &, const std::function<void(std::uint32_t)> &handler) override
    {
        // On this path no handler is kept, so a later control() has nobody to call.
        if (registerFails)
            return fail(WinError::InvalidParameter);
        // The service may register from its own thread while the test's thread calls control(), so
        // the handler is handed over under the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handler = handler;
        return true;
    }
    // Records each report in the order it arrives and accepts it. Fields of the status other than
    // these four are dropped and cannot be tested through reports().
    bool setServiceStatus(const ServiceStatus &status) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back({status.currentState, status.controlsAccepted, status.exitCode, status.checkPoint});
        return true;
    }
    // Runs right before a program starts as the user: what the user could
    // do in that moment.
    std::function<void(const QString &program)> beforeStartAsUser;

    // Runs the hook and then really starts the program through TestPlatform. The hook is therefore
    // the last moment at which a test can swap files before the start.
    bool startProcessAsUser(UserToken token, const std::wstring &file, const std::vector<std::wstring> &arguments,
                            const EnvironmentBlock &environment, ProcessHandle &process) override
    {
        // Backslashes become slashes so that a test can compare the program with the slash paths
        // it built itself, as perUserUpgradeRunsAsTheUser() does with the client's path.
        if (beforeStartAsUser)
            beforeStartAsUser(QString::fromStdWString(file).replace('\\', '/'));
        return TestPlatform::startProcessAsUser(token, file, arguments, environment, process);
    }
    // Has three outcomes, tried in this order: a real start, a simulated failure, or a recorded
    // start that reports success. In the recorded case no program runs and the process handle is
    // left as the caller passed it.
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

    // Plays the service control manager that sends a control code. The handler runs on the calling
    // thread, not on the service's.
    void control(std::uint32_t code)
    {
        // The handler is copied under the lock and called after the lock is released. A handler
        // that reports its state during the call enters setServiceStatus(), which takes the same
        // non-recursive mutex and would block for good if it were still held.
        std::function<void(std::uint32_t)> handler;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            handler = m_handler;
        }
        // The handler is empty before a registration and after a failed one, and calling an empty
        // std::function would throw.
        if (handler)
            handler(code);
    }
    // Returns a copy, so a test can poll it while the service's thread goes on adding reports.
    std::vector<Report> reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    // Each call copies the list, so a reference into the result lasts only as long as the
    // temporary. Copy the entry out when it is needed for longer, as acceptedRequest() does.
    std::vector<std::pair<std::wstring, std::wstring>> starts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_starts;
    }

private:
    // Guards the three members below, which the service's thread writes while the test's thread
    // reads them.
    std::mutex m_mutex;
    std::function<void(std::uint32_t)> m_handler;
    std::vector<Report> m_reports;
    std::vector<std::pair<std::wstring, std::wstring>> m_starts;
};

// The values stand in Report's order: state, accepted controls, exit code, checkpoint. The states
// are the Windows ones, where 2 is starting, 4 running, 3 stopping and 1 stopped.
const Report startPending{2, 0, 0, 0};
// The one state here that accepts a control: the 1 is the Windows flag for accepting a stop.
const Report running{4, 1, 0, 0};
// Expected only where a stop was sent. A service that ends by itself goes from running straight to
// stopped.
const Report stopPending{3, 0, 0, 4};
// The exit code stays 0 in every run that reports at all, a refused request and a failed
// enumeration included.
const Report stopped{1, 0, 0, 3};

} // namespace

// The tests take two roads. Some run the service with runService() and look at the starts, reports
// and files it leaves; others call the installer directly through parseAsTheService() on a copy
// that the test has signed. A slot whose name ends in _data feeds its rows to the slot of the same
// name without that ending.
class tst_UpdaterService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around every single data row, so each row gets a fresh
    // fixture and platform, and what one row breaks does not reach the next.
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
    void attack_data();
    void attack();
    void installFolderIsTheRegisteredOne_data();
    void installFolderIsTheRegisteredOne();
    void perUserInstallActsAsTheUser_data();
    void perUserInstallActsAsTheUser();
    void perUserUpgradeRunsAsTheUser_data();
    void perUserUpgradeRunsAsTheUser();
    void serviceTemporaryFolderOfAnotherAccount();
    void failedStartKeepsTheRequest();
    void noRequestStartsNothing();
    void installerChecksTheCopyAgain_data();
    void installerChecksTheCopyAgain();
    void installationRegistersItsVersion();

private:
    // The service object stays after it stopped, as the process does, so a
    // late control still finds it.
    void runService(std::uint32_t pauseMilliseconds = 1)
    {
        // A second call in the same test replaces the first service object, while the platform
        // keeps the reports and starts of both runs.
        m_service = std::make_unique<UpdaterService>();
        // The pause has to be set before serviceMain(), which holds the calling thread until the
        // service has stopped. The default of 1 ms keeps tests that do not look at the pause
        // short.
        m_service->setPollPauseMilliseconds(pauseMilliseconds);
        m_service->serviceMain();
    }

    // Replaces the fixture and the platform with new ones for the named user. init() calls it for
    // alice, and acceptedRequest() calls it again for a row with another user.
    void setUpMachine(const QString &userName);
    // The updater's arguments of the one start, split.
    QStringList startedArguments()
    {
        // The list stays empty unless there was exactly one start, so a caller that checks for
        // seven arguments also checks that the updater was started once.
        QStringList arguments;
        if (m_platform->starts().size() == 1) {
            for (const std::wstring &argument : CommandLine::split(m_platform->starts().front().second, false))
                arguments << QString::fromStdWString(argument);
        }
        return arguments;
    }

    // Where the service leaves its checked copy of the package.
    QString serviceCopy() const { return m_machine->path() + "/service-copy/Lumeris 2.0.msi"; }
    // The updater as the service starts it on that copy, for the session's
    // user, with its programs started for real.
    bool parseAsTheService(QvInstaller &installer, bool relaunch = false)
    {
        // The installer's result depends on its programs really running, so from here on
        // startProcess() no longer only records.
        m_platform->startsForReal = true;
        installer.setRelaunchPauseMilliseconds(0);
        // Keeps the order that acceptedRequest() expects of the service: package, folder, version,
        // other options, and the session last.
        std::vector<std::wstring> arguments{L"--installerPath=" + serviceCopy().toStdWString(),
                                            L"--D=" + m_machine->install.toStdWString(), L"--version=2.0.1",
                                            L"--donot-show-progress", L"--session=1"};
        // Inserting before the last element keeps the session at the end: --donot-show-progress,
        // --relaunch, --session=1.
        if (relaunch)
            arguments.insert(arguments.end() - 1, L"--relaunch");
        return installer.parseArguments(arguments);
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
    setUpMachine(QStringLiteral("alice"));
}

void tst_UpdaterService::setUpMachine(const QString &userName)
{
    // The fixture leaves the environment when it goes: the old one first.
    m_platform.reset();
    // The explicit reset matters. With the assignment below alone, the new fixture would be built
    // before the old one is destroyed, and the old one's clean-up would then undo the environment
    // the new one had just set.
    m_machine.reset();
    m_machine = std::make_unique<ServiceFixture>(userName);
    QVERIFY(m_machine->isValid());
    m_platform = std::make_unique<ServicePlatform>();
    // Places this process's module in serviceFolder, the folder from which acceptedRequest()
    // expects the updater to be started.
    m_platform->moduleFile = (m_machine->serviceFolder + "/Upkeeper.exe").toStdWString();
    m_platform->parentId = 4242;
    // A program at the updater's old place in the user's temporary folder.
    const QString userTemp = m_machine->profile + "/Temp/lumeris-" + QString::number(::geteuid());
    // The script leaves a trace if it ever runs: touch creates Upkeeper.exe.ran beside it.
    // refusedRequest() and attack() check that this file does not exist.
    QVERIFY(ServiceFixture::write(userTemp + "/Upkeeper.exe", "#!/bin/sh\ntouch \"$0.ran\"\n"));
    QVERIFY(QFile::setPermissions(userTemp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The program has to be executable, or the absence of its trace would prove nothing.
    QVERIFY(QFile::setPermissions(userTemp + "/Upkeeper.exe", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The updater beside the service is the real one: the batch route
    // starts it.
    QVERIFY(QFile::link(QStringLiteral(UPKEEPER_PROGRAM), m_machine->serviceFolder + "/Upkeeper.exe"));
}

void tst_UpdaterService::cleanup()
{
    // Applies to every test: each user profile that was loaded must have been unloaded again. A
    // failure here leaves cleanup() before the resets, which setUpMachine() then makes up for the
    // platform and the fixture.
    QCOMPARE(m_platform->loadedProfiles(), 0);
    // The platform goes before the service because it holds the control handler the service
    // registered. Once it is gone, no control can reach a destroyed service.
    m_platform.reset();
    m_service.reset();
    m_machine.reset();
}

// Runs the service on a second thread with its real pause and stops it from this one. A stop has
// to wake the pause rather than wait it out, and has to go through the stopping state.
void tst_UpdaterService::stopDuringThePause()
{
    // With its one session disconnected the service finds no active user, so it stays in its
    // polling loop instead of ending by itself.
    QVERIFY(m_machine->setSessions("1 disconnected alice user " + m_machine->profile.toUtf8() + "\n"));
    QElapsedTimer timer;
    timer.start();
    std::thread service([this] { runService(UpdaterService::defaultPollPauseMilliseconds); });
    // Waits until the running state is reported. A control sent before the registration would be
    // lost, because control() finds no handler then.
    QTRY_VERIFY(m_platform->reports().size() == 2);
    m_platform->control(4); // not a stop: ignored without a report
    m_platform->control(ServiceControl::Stop);
    // Only after the join is the final report sure to be in the list.
    service.join();
    QVERIFY2(timer.elapsed() < 3000, "the stop waited for the end of the pause");
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopPending, stopped}));

    m_platform->control(ServiceControl::Stop); // late: ignored
    // QCOMPARE wants the same type on both sides, hence size_t here and in the other size checks.
    QCOMPARE(m_platform->reports().size(), size_t(4));
    QVERIFY(m_platform->starts().empty());
}

// Without the session table the sessions cannot be listed. The service then ends by itself, so no
// stopping state is reported between running and stopped.
void tst_UpdaterService::failedEnumerationEndsTheService()
{
    QVERIFY(QFile::remove(m_machine->sessionTable));
    QVERIFY(m_machine->writeRequest(m_machine->request()));
    runService();
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopped}));
    QVERIFY(m_platform->starts().empty());
    // The request is still there because it was never read. A refused request would have been
    // removed, as refusedRequest() checks.
    QVERIFY(QFile::exists(m_machine->requestPath()));
}

// Without a registered handler the service has to return without reporting any state at all, not
// even that it is starting.
void tst_UpdaterService::failedRegistrationReportsNothing()
{
    m_platform->registerFails = true;
    runService();
    QVERIFY(m_platform->reports().empty());
}

void tst_UpdaterService::firstSessionQueryFails()
{
    // Session 7 comes first and its query fails, so the service must go on to session 3 instead of
    // giving up on the whole list.
    QVERIFY(m_machine->setSessions("7 unreadable bob user /nowhere\n3 active alice user " + m_machine->profile.toUtf8()
                                   + "\n"));
    QVERIFY(m_machine->writeRequest(m_machine->request()));
    runService();
    QCOMPARE(m_platform->starts().size(), size_t(1));
    // The number shows that the start belongs to alice's session 3 and not to the unreadable
    // session 7.
    QVERIFY(QString::fromStdWString(m_platform->starts().front().second).endsWith("--session=3"));
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopped}));
}

void tst_UpdaterService::acceptedRequest_data()
{
    QTest::addColumn<QString>("user");
    // Usually text written before the request, but the two values "otherVersion" and
    // "packageFirst" are markers. acceptedRequest() changes the request for them and then clears
    // the prefix, so the marker itself is never written.
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("suffix");
    QTest::newRow("options only") << "alice" << QByteArray() << QByteArray();
    QTest::newRow("program in the first place") << "alice" << QByteArray("C:\\Temp\\Upkeeper.exe ") << QByteArray();
    // The second line holds --startup, which refusedRequest() shows to be refused when it is part
    // of the request. A start in this row therefore proves that reading ends with the first line,
    // and that the CR does no harm.
    QTest::newRow("first line only, CR LF") << "alice" << QByteArray() << QByteArray("\r\n--startup\n");
    // The version the updater gets is the package's, and the installation
    // is older than it.
    QTest::newRow("request names another version") << "alice" << QByteArray("otherVersion") << QByteArray();
    // The package first: its quoted path holds a blank.
    QTest::newRow("package in the first place") << "alice" << QByteArray("packageFirst") << QByteArray();
    // The request names the package by the profile's UTF-8 path.
    QTest::newRow("profile not in ASCII") << QString::fromUtf8("Zo\xc3\xab_\xe6\x9d\x8e") << QByteArray() << QByteArray();
}

// Every row spells the request differently but must lead to the same single start, with the same
// seven arguments in the same order.
void tst_UpdaterService::acceptedRequest()
{
    QFETCH(QString, user);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, suffix);
    // init() has already built a machine for alice, so only a row with another user needs a new
    // one.
    if (user != "alice")
        setUpMachine(user);
    QByteArray request = m_machine->request();
    if (prefix == "packageFirst") {
        const QByteArray package = "--installerPath=\"" + m_machine->package.toUtf8() + "\"";
        // Takes the package option out of its place, together with the blank before it, and puts
        // it in front, so that the option still occurs exactly once.
        request = package + " " + request.replace(" " + package, "");
        prefix.clear();
    } else if (prefix == "otherVersion") {
        // The request claims 9.9.9, the package itself says 2.0.1 and the registry says 2.0. The
        // check on arguments[2] below still expects 2.0.1, so the claim in the request has no
        // effect.
        request.replace("--version=2.0.1", "--version=9.9.9");
        QVERIFY(Registry::setString(Registry::Root::LocalMachine, Registry::View::Bits64,
                                    "Software\\Kestrana\\Lumeris", "Version", "2.0"));
        prefix.clear();
    }
    QVERIFY(m_machine->writeRequest(prefix + request + suffix));
    runService();

    QCOMPARE(m_platform->starts().size(), size_t(1));
    const auto start = m_platform->starts().front();
    // The updater beside the service, never the user's copy.
    QCOMPARE(QString::fromStdWString(start.first), m_machine->serviceFolder + "/Upkeeper.exe");
    const std::vector<std::wstring> arguments = CommandLine::split(start.second, false);
    // Places 0 to 2 are the package, the folder and the version, and place 6 is the session. Those
    // four are checked here by position, so a new option that the service passes on shifts them.
    QCOMPARE(arguments.size(), size_t(7));
    const QString copy = QString::fromStdWString(arguments[0]).mid(QString("--installerPath=").size());
    QVERIFY(QString::fromStdWString(arguments[0]).startsWith("--installerPath="));
    // The copy has to lie outside the profile, where the user could exchange it between the
    // service's check and the installation.
    QVERIFY(!copy.startsWith(m_machine->profile));
    QCOMPARE(ServiceFixture::contentOf(copy), ServiceFixture::contentOf(m_machine->package));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(copy).path()).constData(), &info), 0);
    // The mask 077 covers all rights of the group and of others, so the folder that holds the copy
    // is closed to everyone but its owner.
    QCOMPARE(int(info.st_mode & 077), 0);
    QCOMPARE(::stat(QFile::encodeName(copy).constData(), &info), 0);
    // The mask 0222 covers the write bits of owner, group and others: the copy is read-only even
    // for the account that made it.
    QCOMPARE(int(info.st_mode & 0222), 0);
    QCOMPARE(QString::fromStdWString(arguments[1]), "--D=" + m_machine->install);
    // The signature has to travel with the copy, because the installer checks the package again;
    // see installerChecksTheCopyAgain().
    QVERIFY(!ServiceFixture::contentOf(copy + ".sig").isEmpty());
    QCOMPARE(QString::fromStdWString(arguments[2]), QString("--version=2.0.1"));
    QCOMPARE(QString::fromStdWString(arguments[6]), QString("--session=1"));
    // An accepted request is used up, so it does not start the updater a second time.
    QVERIFY(!QFile::exists(m_machine->requestPath()));
    QVERIFY(m_machine->userSetting("update/upgrade_refused").isEmpty());
    QVERIFY(QFile::exists(m_machine->package)); // the installer removes it after success
}

void tst_UpdaterService::refusedRequest_data()
{
    // Each row is refused for its own reason: everything else about the
    // request is as the accepted one has it.
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason");

    const QString unknownOption = "the request holds an option the service does not pass on";
    // Each option is appended to a request that is otherwise accepted, so the option alone
    // decides. --session=2 is among them because the session is for the service to name, not for
    // the user.
    for (const char *option : {"--run-update-via-bat", "--startup", "--handle_plugin_settings",
                               "--installationStatus=done", "--enable=1", "--batch-file=x.bat", "--session=2",
                               "--outlook"})
        QTest::newRow(option) << QByteArray(option) << QString() << unknownOption;
    QTest::newRow("mode option in the first place") << QByteArray() << "modeFirst" << unknownOption;
    QTest::newRow("no package") << QByteArray() << "noPackage"
                                << "the request names no package or no installation folder";
    const QString notRegistered = "the installation folder is not the registered one";
    QTest::newRow("folder elsewhere") << QByteArray() << "folderElsewhere" << notRegistered;
    QTest::newRow("folder by a way up") << QByteArray() << "folderWayUp" << notRegistered;
    const QString notInside = "the package is not inside the user's upgrade folder";
    QTest::newRow("package outside the upgrade folder") << QByteArray() << "outside" << notInside;
    QTest::newRow("package by a way up") << QByteArray() << "wayUp" << notInside;
    QTest::newRow("package is a link") << QByteArray() << "link" << "the package is not a plain file";
    QTest::newRow("package is no .msi") << QByteArray() << "exe" << "the package is not an installer package";
    const QString badSignature = "the package's signature is missing or wrong";
    QTest::newRow("unsigned package") << QByteArray() << "unsigned" << badSignature;
    QTest::newRow("signed by someone else") << QByteArray() << "otherKey" << badSignature;
    QTest::newRow("signature of other bytes") << QByteArray() << "changed" << badSignature;
    // The version is the signed package's own.
    QTest::newRow("package older than the installation") << QByteArray() << "older"
                                                         << "the package is older than the installed version";
    QTest::newRow("package names no version") << QByteArray() << "noVersion" << "the package names no version";
    // A bad installation must not read as a bad download.
    QTest::newRow("publisher's key writable by others")
        << QByteArray() << "openKey" << "the updater's set-up is at fault: its publisher key is missing or not protected";
}

// Changes one thing about an accepted request, runs the service and expects the same four things
// of every row: no start, the row's reason in the user's settings, the request removed, and a
// normal end of the service.
void tst_UpdaterService::refusedRequest()
{
    QFETCH(QByteArray, option);
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    ServiceFixture &machine = *m_machine;
    const QByteArray package = ServiceFixture::contentOf(machine.package);
    const QByteArray install = machine.install.toUtf8();
    QByteArray request = machine.request();
    if (!option.isEmpty())
        request += " " + option;
    // Stays empty in the rows that leave the package in its place. Otherwise it is the path that
    // the request is pointed to further down.
    QString other;
    if (setup == "modeFirst") {
        request = "--startup " + request;
    } else if (setup == "noPackage") {
        request = "Upkeeper.exe --D=\"" + install + "\"";
    } else if (setup == "folderElsewhere") {
        QVERIFY(ServiceFixture::write(machine.path() + "/Other/instoptions.dat", "[Features]\r\n"));
        request.replace(install, machine.path().toUtf8() + "/Other");
    } else if (setup == "folderWayUp") {
        // The path climbs out of the registered folder and down again. Such a spelling does not
        // count as the registered folder.
        request.replace(install, install + "/../Lumeris");
    } else if (setup == "outside") {
        other = machine.roaming + "/Kestrana/Lumeris/Lumeris 2.0.msi";
        QVERIFY(machine.writeSigned(other, package));
    } else if (setup == "wayUp") {
        // The path begins with the upgrade folder's own name but leads out of it, so comparing
        // only the beginnings of the two paths would let it through.
        other = machine.upgradeFolder + "/../Lumeris 2.0.msi";
        QVERIFY(machine.writeSigned(other, package));
    } else if (setup == "link") {
        other = machine.upgradeFolder + "/linked.msi";
        QVERIFY(QFile::link(machine.package, other));
        // The link gets a matching signature beside it, so that being a link is the one thing
        // wrong with it.
        QVERIFY(QFile::copy(machine.package + ".sig", other + ".sig"));
    } else if (setup == "exe") {
        other = machine.upgradeFolder + "/Lumeris 2.0.exe";
        // Same bytes and a valid signature; only the file's ending differs.
        QVERIFY(machine.writeSigned(other, package));
    } else if (setup == "unsigned") {
        QVERIFY(QFile::remove(machine.package + ".sig"));
    } else if (setup == "otherKey") {
        // A proper signature of exactly these bytes, but made with a key other than the
        // publisher's.
        QVERIFY(ServiceFixture::write(machine.package + ".sig", machine.otherPublisher.sign(package)));
    } else if (setup == "changed") {
        // Here the signature is the genuine one and the package has grown by a line after it was
        // signed.
        QVERIFY(ServiceFixture::write(machine.package, package + "file=extra.dll\n"));
    } else if (setup == "older") {
        // The installed 2.0.10 is later than the package's 2.0.1, since 10 is greater than 1 in
        // the third part.
        QVERIFY(Registry::setString(Registry::Root::LocalMachine, Registry::View::Bits64, "Software\\Kestrana\\Lumeris",
                                    "Version", "2.0.10"));
    } else if (setup == "noVersion") {
        // The package is signed again after its version line is taken out. Without a new signature
        // the row would be refused for the signature and never reach the version.
        QVERIFY(machine.writeSigned(machine.package, QByteArray(package).replace("version=2.0.1\n", "")));
    } else if (setup == "openKey") {
        // The key file itself is unchanged; the write right of the group is enough for the
        // refusal.
        QVERIFY(QFile::setPermissions(machine.serviceFolder + "/upgrade_publisher.pem",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup | QFile::ReadGroup));
    }
    if (!other.isEmpty())
        request.replace(machine.package.toUtf8(), other.toUtf8());
    QVERIFY(machine.writeRequest(request));
    runService();

    QVERIFY(m_platform->starts().empty());
    QCOMPARE(machine.userSetting("update/upgrade_refused"), reason);
    QVERIFY(!QFile::exists(machine.requestPath()));
    // A refusal is no failure of the service: the reports are the same as in a run without any
    // request.
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopped}));
    QVERIFY(!QFile::exists(machine.profile + "/Temp/lumeris-" + QString::number(::geteuid()) + "/Upkeeper.exe.ran"));
}

void tst_UpdaterService::attack_data()
{
    // A hostile user's ways to make the service act where the user may
    // not: the reason left for the user's client ("" when the service must
    // not even write it) and whether the request leads to a start.
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("starts");

    const QString notOwn = "the request is not on a path of the user's own";
    QTest::newRow("upgrade folder links to another user's") << "upgradeFolderLink" << notOwn << false;
    // An empty reason has two uses in this table. Here and in the next row the settings lie behind
    // a link, so attack() does not compare the reason; in the rows that start, the empty value is
    // compared and means that nothing was refused.
    QTest::newRow("product folder links into another profile") << "productFolderLink" << QString() << false;
    QTest::newRow("roaming folder links into another profile") << "roamingLink" << QString() << false;
    QTest::newRow("request file links to another user's") << "requestLink" << notOwn << false;
    QTest::newRow("upgrade folder of another account") << "upgradeFolderOwner" << notOwn << false;
    // The link gives way to a file of the user's that holds the reason; the
    // protected file stays as it is.
    QTest::newRow("settings file links to a protected file")
        << "settingsLink" << "the request holds an option the service does not pass on" << false;
    // The one link in this table that does not stop the upgrade. The service has to do its work
    // without writing through the user's temporary folder, which the snapshot of its target
    // confirms.
    QTest::newRow("temporary folder is a link") << "tempLink" << QString() << true;
    QTest::newRow("package folder of another account") << "packageFolderOwner"
                                                       << "the package is not a plain file" << false;
    QTest::newRow("signature links to a protected file") << "signatureLink"
                                                         << "the package or its signature cannot be read" << false;
    // 64 KiB are 65536 bytes, and attack() puts 70 * 1024 = 71680 blanks before the options, so
    // the limit is passed before the first option is reached.
    QTest::newRow("request line over 64 KiB") << "longRequest" << "the request is longer than the service reads"
                                              << false;
    QTest::newRow("package over the default limit") << "hugePackage"
                                                    << "the package is larger than the service accepts" << false;
    QTest::newRow("package over the set limit") << "limitedPackage"
                                                << "the package is larger than the service accepts" << false;
    QTest::newRow("package within the set limit") << "packageWithinLimit" << QString() << true;
}

// Sets up one hostile arrangement, takes a snapshot of everything that is not the user's, runs the
// service, and demands that the snapshot is unchanged, whether the request was refused or not.
void tst_UpdaterService::attack()
{
    QFETCH(QString, attack);
    QFETCH(QString, reason);
    QFETCH(bool, starts);
    ServiceFixture &machine = *m_machine;
    const QString base = machine.path();
    // Another user's profile with a request and settings of its own, and a
    // file only the service may read.
    const QString bob = base + "/users/bob/AppData/Roaming/Kestrana/Lumeris";
    // The other user's folder holds a complete request, so a service that followed a link there
    // would find something to act on.
    QVERIFY(ServiceFixture::write(bob + "/upgrade_packages/installation_info.txt", machine.request()));
    QVERIFY(ServiceFixture::write(bob + "/application_setting.ini", "[update]\nupgrade_version=1.0\n"));
    const QString secret = base + "/secret.ini";
    // Written as a valid settings file, so that a service which read or merged it through the link
    // would leave visible traces.
    QVERIFY(ServiceFixture::write(secret, "[update]\nkey=secret\n"));
    QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
    const QString elsewhere = base + "/elsewhere";
    QVERIFY(QDir().mkpath(elsewhere));
    // Yields false without the right to change owners. The rows that need it are then skipped
    // rather than failed.
    auto owned = [](const QString &path, uid_t owner) {
        return ::chown(QFile::encodeName(path).constData(), owner, owner) == 0;
    };
    const uid_t stranger = 4321;

    // Every row begins with a request that would be accepted, so the change made below is what
    // decides the outcome.
    QVERIFY(machine.writeRequest(machine.request()));
    const QString product = machine.roaming + "/Kestrana/Lumeris";
    if (attack == "upgradeFolderLink") {
        // QFile::link() does not replace something that exists, so the real folder has to go
        // before the link can take its name.
        QVERIFY(QDir(machine.upgradeFolder).removeRecursively());
        QVERIFY(QFile::link(bob + "/upgrade_packages", machine.upgradeFolder));
    } else if (attack == "productFolderLink") {
        QVERIFY(QDir(product).removeRecursively());
        QVERIFY(QFile::link(bob, product));
    } else if (attack == "roamingLink") {
        // Removes the whole AppData tree and makes its top folder again, so that only the roaming
        // folder below it becomes a link.
        QVERIFY(QDir(machine.profile + "/AppData").removeRecursively());
        QVERIFY(QDir().mkpath(machine.profile + "/AppData"));
        QVERIFY(QFile::link(base + "/users/bob/AppData/Roaming", machine.roaming));
    } else if (attack == "requestLink") {
        QVERIFY(QFile::remove(machine.requestPath()));
        QVERIFY(QFile::link(bob + "/upgrade_packages/installation_info.txt", machine.requestPath()));
    } else if (attack == "upgradeFolderOwner") {
        if (!owned(machine.upgradeFolder, stranger))
            QSKIP("changing a folder's owner needs the administrator's rights");
    } else if (attack == "settingsLink") {
        // The added option forces a refusal. Without one the service would have no reason to write
        // into the settings, and the link there would not be put to the test.
        QVERIFY(machine.writeRequest(machine.request() + " --startup"));
        QVERIFY(QFile::link(secret, machine.settingsPath()));
    } else if (attack == "tempLink") {
        QVERIFY(QDir(machine.profile + "/Temp").removeRecursively());
        QVERIFY(QFile::link(elsewhere, machine.profile + "/Temp"));
    } else if (attack == "packageFolderOwner") {
        const QString folder = machine.upgradeFolder + "/2.0";
        const QString package = folder + "/Lumeris 2.0.msi";
        QVERIFY(machine.writeSigned(package, ServiceFixture::contentOf(machine.package)));
        // The request is written before the folder changes hands, and the package and its
        // signature are genuine, so the folder's owner is the only thing wrong.
        QVERIFY(machine.writeRequest(machine.request().replace(machine.package.toUtf8(), package.toUtf8())));
        if (!owned(folder, stranger))
            QSKIP("changing a folder's owner needs the administrator's rights");
    } else if (attack == "signatureLink") {
        QVERIFY(QFile::remove(machine.package + ".sig"));
        QVERIFY(QFile::link(secret, machine.package + ".sig"));
    } else if (attack == "longRequest") {
        // The request itself at the end of a line too long to be read.
        QVERIFY(machine.writeRequest("C:\\Upkeeper.exe " + QByteArray(70 * 1024, ' ') + machine.request()));
    } else if (attack == "hugePackage") {
        // Sparse: no disk taken, but more than the service would copy.
        QFile package(machine.package);
        // 1 << 30 is 1073741824 bytes, 1 GiB. The resize also spoils the signature, yet the
        // expected reason is the size, so the size has to be judged before the signature.
        QVERIFY(package.open(QIODevice::ReadWrite) && package.resize(qint64(1) << 30));
    } else if (attack == "limitedPackage" || attack == "packageWithinLimit") {
        // Sets the limit to 1 MB, which lets both sides of it be tested with small files.
        QVERIFY(Registry::setString(Registry::Root::LocalMachine, Registry::View::Bits64, "Software\\Kestrana\\Upkeeper",
                                    "MaximumPackageMegabytes", "1"));
        // The package grows by 1024 * 1024 = 1048576 bytes, which together with its own content is
        // more than the limit. Both variants are signed afresh, so only the size can make a
        // difference.
        QByteArray content = ServiceFixture::contentOf(machine.package);
        if (attack == "limitedPackage")
            content += QByteArray(1024 * 1024, '#');
        QVERIFY(machine.writeSigned(machine.package, content));
    }
    // Describes each file and folder as its path, its permissions in hex and its content in hex,
    // so that a new file, a lost one, a changed right or a changed byte all show up in the
    // comparison.
    auto snapshot = [&] {
        QStringList state;
        for (const QString &root : {base + "/users/bob", secret, elsewhere}) {
            QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            auto entry = [](const QString &path) {
                return path + QString::number(QFileInfo(path).permissions(), 16) + "="
                    + ServiceFixture::contentOf(path).toHex();
            };
            // The iterator does not return its own root, and for the single file secret it returns
            // nothing at all, so the root's entry is added by hand.
            QStringList entries{entry(root)};
            while (it.hasNext())
                entries << entry(it.next());
            state << entries;
        }
        return state;
    };
    // Taken after the hostile arrangement is in place, so that only what the service does can make
    // a difference.
    const QStringList before = snapshot();
    runService();

    QCOMPARE(m_platform->starts().size(), size_t(starts ? 1 : 0));
    // Nothing outside the user's own folders changed, and nothing of
    // another's went into them.
    QCOMPARE(snapshot(), before);
    // Where one of these folders is a link, the settings path leads into bob's profile. The
    // comparison above has already shown that nothing was written there.
    if (!QFileInfo(product).isSymLink() && !QFileInfo(machine.roaming).isSymLink()) {
        QVERIFY(!QFileInfo(machine.settingsPath()).isSymLink());
        // An accepted request leaves this value empty. The mask 0x0077 further down is hexadecimal
        // because Qt's permission flags use one hex digit for each class: 0x0070 is the group and
        // 0x0007 are the others.
        QCOMPARE(machine.userSetting("update/upgrade_refused"), reason);
        // What the service writes for the user is the user's alone.
        if (QFile::exists(machine.settingsPath()))
            QCOMPARE(QFileInfo(machine.settingsPath()).permissions() & 0x0077, QFileDevice::Permissions());
    }
    QVERIFY(!QFile::exists(machine.profile + "/Temp/lumeris-" + QString::number(::geteuid()) + "/Upkeeper.exe.ran"));
}

void tst_UpdaterService::installFolderIsTheRegisteredOne_data()
{
    QTest::addColumn<QByteArray>("folder");
    // The C++ literal stands for two backslashes, which end up right before the closing quote. By
    // the Windows rules such a pair is read as one backslash and the quote still closes the
    // argument, so the folder arrives with one backslash at its end.
    QTest::newRow("trailing backslash") << QByteArray("\\\\");
    QTest::newRow("trailing slash") << QByteArray("/");
    QTest::newRow("doubled separators") << QByteArray("//");
    // Split as a backslash and a quote, which the request's reading drops.
    QTest::newRow("trailing backslash and quote") << QByteArray("\\\\\\\"");
}

void tst_UpdaterService::installFolderIsTheRegisteredOne()
{
    // The request's own spelling of the folder never reaches the installer.
    QFETCH(QByteArray, folder);
    const QByteArray install = m_machine->install.toUtf8();
    // Only the folder in the --D option is respelled. The search text includes the option's name
    // and both quotes, so no other part of the request can match it.
    QVERIFY(m_machine->writeRequest(
        QByteArray(m_machine->request()).replace("--D=\"" + install + "\"", "--D=\"" + install + folder + "\"")));
    runService();
    const QStringList arguments = startedArguments();
    QCOMPARE(arguments.size(), 7);
    // What arrives is the spelling of the registered folder, without the separators that the
    // request had added.
    QCOMPARE(arguments[1], "--D=" + m_machine->install);
}

void tst_UpdaterService::perUserInstallActsAsTheUser_data()
{
    QTest::addColumn<QString>("attack");
    QTest::newRow("own folder") << QString();
    QTest::newRow("installation folder is a link") << "folderLink";
    QTest::newRow("a folder above it is a link") << "programsLink";
    QTest::newRow("installation folder of another account") << "folderOwner";
}

// Calls the installer for a user without administrator's rights. It then installs into the user's
// own programs folder instead of the one named by --D, and refuses if that folder or one above it
// is not really the user's.
void tst_UpdaterService::perUserInstallActsAsTheUser()
{
    QFETCH(QString, attack);
    const QString folder = m_machine->roaming + "/Programs/Kestrana/Lumeris";
    const QString elsewhere = m_machine->path() + "/elsewhere";
    // The folders below elsewhere repeat the tail Kestrana/Lumeris. Both a link at the
    // installation folder itself and a link at Programs therefore lead to the same place, and one
    // check of keep.txt serves both rows.
    QVERIFY(ServiceFixture::write(elsewhere + "/Kestrana/Lumeris/keep.txt", "keep\n"));
    // Writing the old build also makes the folders, which the rows below then remove, replace by a
    // link or give to another account.
    QVERIFY(ServiceFixture::write(folder + "/Lumeris.exe", "old build\n"));
    if (attack == "folderLink") {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(elsewhere + "/Kestrana/Lumeris", folder));
    } else if (attack == "programsLink") {
        QVERIFY(QDir(m_machine->roaming + "/Programs").removeRecursively());
        QVERIFY(QFile::link(elsewhere, m_machine->roaming + "/Programs"));
    } else if (attack == "folderOwner") {
        if (::chown(QFile::encodeName(folder).constData(), 4321, 4321) != 0)
            QSKIP("changing a folder's owner needs the administrator's rights");
    }
    QVERIFY(m_machine->writeSigned(serviceCopy(), ServiceFixture::contentOf(m_machine->package)));

    QvInstaller installer;
    QVERIFY(parseAsTheService(installer));
    QCOMPARE(installer.install(), attack.isEmpty() ? 0 : -1);
    QVERIFY(installer.perUserInstallation);
    QCOMPARE(ServiceFixture::contentOf(elsewhere + "/Kestrana/Lumeris/keep.txt"), QByteArray("keep\n"));
    // The list shows that nothing was added beside keep.txt; its content alone would not reveal a
    // new file.
    QCOMPARE(QDir(elsewhere + "/Kestrana/Lumeris").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"keep.txt"});
    if (attack.isEmpty()) {
        // The user's rights are enough: the installer runs as the user,
        // directly, never through the service account's batch route.
        QCOMPARE(m_platform->startedAsUser, (std::vector<std::wstring>{
                                                (qEnvironmentVariable("UPKEEPER_SIMULATION_DIR")
                                                 + "/System32\\msiexec.exe").toStdWString()}));
        // No program was started with the service's own rights, so the start recorded above is the
        // only one.
        QCOMPARE(m_platform->startedProcesses, 0);
        QCOMPARE(ServiceFixture::contentOf(folder + "/core.dll"), QByteArray("installed from Lumeris 2.0.msi\n"));
        QVERIFY(m_machine->userSetting("update/upgrade_refused").isEmpty());
    } else {
        // The refusal comes before the installer is started, not after it has already written
        // something.
        QVERIFY(m_machine->installerRuns().isEmpty());
        QCOMPARE(m_machine->userSetting("update/upgrade_refused"),
                 QString("the per-user installation folder holds a link or a folder of another account"));
    }
}

void tst_UpdaterService::perUserUpgradeRunsAsTheUser_data()
{
    // With the service's rights (the test runs as root) and a second
    // account signed in: what that user does around a per-user upgrade.
    QTest::addColumn<QString>("attack");
    QTest::newRow("upgrade") << QString();
    QTest::newRow("program swapped before the relaunch") << "programSwapped";
    QTest::newRow("options file links to a protected file") << "optionsLink";
    QTest::newRow("folder swapped for a link as the installer starts") << "folderSwapped";
}

// The installer acts for a real second account while that user interferes through
// beforeStartAsUser. Whatever the user does, the service's own files must stay unchanged and
// unread, and what is installed must belong to the user.
void tst_UpdaterService::perUserUpgradeRunsAsTheUser()
{
    QFETCH(QString, attack);
    const QString base = m_machine->path();
    const QString folder = m_machine->roaming + "/Programs/Kestrana/Lumeris";
    const QString secret = base + "/secret.dat";
    // The word "secret" serves as a marker: further down, no file in the profile may contain it,
    // which would show that the service had read this file on the user's behalf.
    QVERIFY(ServiceFixture::write(secret, "[Features]\r\nsecret=1\r\n"));
    QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
    const QString rootOnly = base + "/root-only";
    QVERIFY(ServiceFixture::write(rootOnly + "/keep.txt", "keep\n"));
    // Only the owner, the account the test runs as, may enter this folder. An installer with the
    // user's rights cannot write into it through a link, while one with the service's rights
    // could.
    QVERIFY(QFile::setPermissions(rootOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    if (attack == "optionsLink") {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(secret, folder + "/instoptions.dat"));
    } else if (attack == "folderSwapped") {
        QVERIFY(ServiceFixture::write(folder + "/Lumeris.exe", "old build\n"));
    }
    if (!m_machine->makeUserSecondAccount())
        QSKIP("a second account's files can be made only with the administrator's rights");
    const uid_t uid = m_machine->secondUid;
    // The second account's group has the same number as the account, which the later checks of
    // owner and group rely on.
    const gid_t gid = uid;
    QVERIFY(m_machine->writeSigned(serviceCopy(), ServiceFixture::contentOf(m_machine->package)));

    const QString client = folder + "/Lumeris.exe";
    // Called right before each start as the user. The program's path tells whether it is the
    // installer's turn or that of the relaunched client.
    m_platform->beforeStartAsUser = [&](const QString &program) {
        if (attack == "programSwapped" && program == client) {
            // The user's own program in the place of the installed one.
            QFile::remove(client);
            // The replacement writes down its user, its group and the list of all its groups, so
            // the test can see with whose rights it ran.
            ServiceFixture::write(client, "#!/bin/sh\necho \"$(id -u) $(id -g) $(id -G)\" > \"$0.ids\"\n");
            QFile::setPermissions(client, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            m_machine->giveToSecondAccount(client);
        } else if (attack == "folderSwapped" && program.endsWith("msiexec.exe")) {
            // The folder becomes a link after the installer's checks and just before msiexec runs,
            // so only the rights msiexec runs with can still protect the target.
            QDir(folder).removeRecursively();
            QFile::link(rootOnly, folder);
        }
    };
    QvInstaller installer;
    // The relaunch is asked for because two rows look at the client that is started after the
    // installation.
    QVERIFY(parseAsTheService(installer, true));
    const std::int32_t result = installer.install();
    QVERIFY(installer.perUserInstallation);

    // Nothing of the service's changed or went to the user.
    QCOMPARE(ServiceFixture::contentOf(secret), QByteArray("[Features]\r\nsecret=1\r\n"));
    QCOMPARE(QDir(rootOnly).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"keep.txt"});
    QCOMPARE(ServiceFixture::contentOf(rootOnly + "/keep.txt"), QByteArray("keep\n"));
    QDirIterator all(m_machine->profile, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        QVERIFY2(!ServiceFixture::contentOf(path).contains("secret"), qPrintable(path));
    }
    // In this row the installation has to fail, so there is nothing installed whose owner could be
    // checked.
    if (attack == "folderSwapped") {
        QVERIFY(result != 0);
        return;
    }
    QCOMPARE(result, 0);
    // What the installer made is the user's, its folders up to the profile
    // included; the user's copy of the package went with the attempt.
    QDirIterator made(m_machine->roaming + "/Programs", QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    // The iterator leaves out its root, so Programs itself is added, since the installer may have
    // made that folder as well.
    QStringList entries{m_machine->roaming + "/Programs"};
    while (made.hasNext())
        entries << made.next();
    // Programs, Kestrana and Lumeris are already three entries, so more than four means at least
    // two more below them. Without this check the loop could pass on a nearly empty tree.
    QVERIFY(entries.size() > 4);
    for (const QString &entry : entries) {
        struct stat info;
        // lstat looks at a link itself and not at its target, so a link with the wrong owner would
        // be noticed too.
        QCOMPARE(::lstat(QFile::encodeName(entry).constData(), &info), 0);
        QVERIFY2(info.st_uid == uid && info.st_gid == gid, qPrintable(entry));
    }
    // The folder's name carries the second account's number, not that of the account the test runs
    // as, as in setUpMachine().
    const QString userTemp = m_machine->profile + "/Temp/lumeris-" + QString::number(uid);
    QCOMPARE(QDir(userTemp).entryList({"upkeeper-package-*"}, QDir::Dirs | QDir::Hidden), QStringList());
    if (attack == "programSwapped") {
        // The user's program ran as the user, with the user's group alone.
        const QString ids = QString::number(uid);
        // The program runs on by itself after install() has returned, so the test polls until its
        // file is there. The last number comes from id -G: a single group there means that no
        // further group of the service's was handed on.
        QTRY_COMPARE(QString::fromUtf8(ServiceFixture::contentOf(client + ".ids")).trimmed(),
                     ids + " " + ids + " " + ids);
    } else {
        // The relaunched client is the user's process: what it writes is
        // the user's.
        QTRY_VERIFY(QFile::exists(client + ".started"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(client + ".started").constData(), &info), 0);
        QCOMPARE(info.st_uid, uid);
    }
}

void tst_UpdaterService::serviceTemporaryFolderOfAnotherAccount()
{
    // A shared temporary folder where another account made the service's
    // folder first: the service refuses, says why, and leaves nothing.
    const QString shared = m_machine->path() + "/shared-tmp";
    // The service's own folder is named after the account it runs as, which here is the test's.
    // Anyone who may write to the shared folder can take that name first.
    const QString taken = shared + "/lumeris-" + QString::number(::geteuid());
    QVERIFY(QDir().mkpath(taken));
    if (::chown(QFile::encodeName(taken).constData(), 4321, 4321) != 0)
        QSKIP("changing a folder's owner needs the administrator's rights");
    const QByteArray previous = qgetenv("TMPDIR");
    // On Unix, Qt takes the temporary folder from TMPDIR, so this sends the service to the shared
    // folder.
    qputenv("TMPDIR", QFile::encodeName(shared));
    // A failed QVERIFY or QCOMPARE returns from the test at once, so the variable is restored by a
    // guard and not by a line at the end.
    auto restore = qScopeGuard([&] { qputenv("TMPDIR", previous); });
    // The current folder is compared with its earlier state, because it may already hold such
    // folders from elsewhere. It is looked at in case a temporary folder that could not be made in
    // its place ended up here.
    const QStringList leftBefore = QDir::current().entryList({"upkeeper-package-*"}, QDir::Dirs);
    QVERIFY(m_machine->writeRequest(m_machine->request()));
    runService();

    QVERIFY(m_platform->starts().empty());
    QCOMPARE(m_machine->userSetting("update/upgrade_refused"), QString("the service's temporary folder is not its own"));
    QVERIFY(!QFile::exists(m_machine->requestPath()));
    QCOMPARE(QDir::current().entryList({"upkeeper-package-*"}, QDir::Dirs), leftBefore);
    // The foreign folder stays empty too: the refusal comes before anything is placed in it.
    QCOMPARE(QDir(taken).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// A failed start is not a refusal. The request stays for another attempt, and no reason is written
// that would tell the user the package was at fault.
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
    // Compared before the second run, because the platform goes on adding to the same list.
    QCOMPARE(m_platform->reports(), (std::vector<Report>{startPending, running, stopped}));
    // The first line is empty, and the option in the second line is not read. This counts as no
    // request rather than a bad one, so no reason is left.
    QVERIFY(m_machine->writeRequest("\n--installerPath=x.msi\n"));
    runService();
    QVERIFY(m_platform->starts().empty());
    // Read once, like any other request.
    QVERIFY(!QFile::exists(m_machine->requestPath()));
    QVERIFY(m_machine->userSetting("update/upgrade_refused").isEmpty());
}

void tst_UpdaterService::installerChecksTheCopyAgain_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("unchanged copy installs") << false;
    QTest::newRow("copy changed after the check") << true;
}

// Alters the signed copy between the service's check and the installation. The installer must not
// rely on the earlier check: it returns -1, runs nothing and leaves a reason.
void tst_UpdaterService::installerChecksTheCopyAgain()
{
    QFETCH(bool, changed);
    // The service's copy as it leaves it, then perhaps changed.
    const QByteArray package = ServiceFixture::contentOf(m_machine->package);
    QVERIFY(m_machine->writeSigned(serviceCopy(), package));
    // Only the package is written again, so the signature beside it still belongs to the earlier
    // bytes.
    if (changed)
        QVERIFY(ServiceFixture::write(serviceCopy(), package + "file=extra.dll\n"));

    QvInstaller installer;
    QVERIFY(parseAsTheService(installer));
    QCOMPARE(installer.install(), changed ? -1 : 0);
    QCOMPARE(m_machine->installerRuns().isEmpty(), changed);
    QCOMPARE(m_machine->userSetting("update/upgrade_refused").isEmpty(), !changed);
    // The user may not write the registered folder: the user's own one.
    QCOMPARE(m_machine->userSetting("update/upgrade_installed_path"),
             changed ? QString() : m_machine->roaming + "/Programs/Kestrana/Lumeris");
}

void tst_UpdaterService::installationRegistersItsVersion()
{
    // An administrator's upgrade of the registered folder: the version the
    // service named from the package is the installation's afterwards.
    QVERIFY(m_machine->setSessions("1 active alice admin " + m_machine->profile.toUtf8() + "\n"));
    // Starts from 1.0, so that the 2.0.1 read back at the end can only have been written by the
    // installation.
    QVERIFY(Registry::setString(Registry::Root::LocalMachine, Registry::View::Bits64, "Software\\Kestrana\\Lumeris",
                                "Version", "1.0"));
    QVERIFY(m_machine->writeSigned(serviceCopy(), ServiceFixture::contentOf(m_machine->package)));
    QvInstaller installer;
    QVERIFY(parseAsTheService(installer));
    QCOMPARE(installer.install(), 0);
    // Confirms that the road through the registered folder was taken; a per-user installation
    // would make the version check below mean something else.
    QVERIFY(!installer.perUserInstallation);
    std::string version;
    QVERIFY(Registry::readString(Registry::Root::LocalMachine, Registry::View::Bits64, "Software\\Kestrana\\Lumeris",
                                 "Version", version));
    QCOMPARE(QString::fromStdString(version), QString("2.0.1"));
}

// Runs the tests with a QCoreApplication, so they need no display. The moc file has to be included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_UpdaterService)
#include "tst_UpdaterService.moc"
