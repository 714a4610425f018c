// The application's side of the core session over the stand-in core: the
// provider's error reports and their boxes, the sign-in options a failed
// sign-in switches off, the hand-over of an accepted update, and quitting
// once the core is idle.
//
// The boxes are the application's real message boxes: the tests read their
// titles and texts and close them between cases.

#include "app/start/StandardApplication.h"
#include "app/wiring/AppCoreSession.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/services/CoreServices.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/TestProvider.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The boxes that exist now (each case starts without any).
QList<MessageBoxDialog *> openBoxes()
{
    return messageBoxes();
}

// Opens a fresh scope for each read. An invalid QVariant converts to false, so a false result
// proves a change only where true was written beforehand.
bool readGlobalSetting(int id)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(id), QVariant()).toBool();
}

// A failing QVERIFY leaves only this helper: the failure is recorded, but the calling case runs
// on.
void writeGlobalSetting(int id, bool value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(id), value));
}

// The expected texts are spelled out here in full rather than taken from the application, so a
// change of wording there has to be repeated here.
const QString signedOutTitle = QStringLiteral("Signed Out");
const QString signInFailedTitle = QStringLiteral("Sign-in Failed");
const QString attemptText = QStringLiteral(
    "Signing in did not succeed. Check your user name and password, then try again.");
const QString lockedText = QStringLiteral(
    "Your account is locked. Contact your service provider to unlock it.");
const QString proxyText = QStringLiteral(
    "The proxy server refused the connection. Check your proxy settings, then sign in again.");
const QString credentialsText = QStringLiteral(
    "You were signed out because your credentials are no longer accepted. Sign in again.");
const QString plainSignedOutText = QStringLiteral("You were signed out. Sign in again.");

} // namespace

// One application, one core and one provider serve all cases, so whatever a case leaves behind
// reaches the next one unless cleanup() undoes it. A user name once entered is such a leftover,
// which makes the order of the cases and of their data rows matter.
class tst_ApplicationSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    // Qt Test runs the slots in the order of declaration. This case has to stay first: its opening
    // row needs a login handler that has not been given a user name yet, and every case that signs
    // in enters one.
    void signInErrorsChooseTheirText_data();
    void signInErrorsChooseTheirText();
    void lockedAccountSwitchesAutomaticSignInOff();
    void errorCodesOpenTheirBox_data();
    void errorCodesOpenTheirBox();
    void reportsAboutOtherObjectsAreDropped();
    void acceptedUpdateClearsTheUpdateNoteFirst();
    void acceptedUpdateWithoutAccount();
    void acceptedUpdateWritesTheUpdaterTexts();
    void idleWatchIsMadeOnce();
    void quitWhenIdleWithoutItemsQuitsAtOnce();

private:
    void signIn();
    void signOut();
    // Looked up at each call; usable only between the start in initTestCase() and the deletion in
    // cleanupTestCase().
    LoginHandler *login() const { return m_application->coreSession()->loginHandler(); }

    // Held by pointer so that its lifetime can enclose the application's: made before it and
    // released after it.
    std::unique_ptr<CoreProcessGuard> m_core;
    // Members rather than locals of initTestCase(), because a Qt application refers to argc and
    // argv for as long as it exists.
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    StandardApplication *m_application = nullptr;
    TestProvider m_provider{QStringLiteral("session@lumeris.test"), QStringLiteral("Session Tester")};
};

// The order counts: the core guard exists first, the provider is installed before anything can
// sign in, and the recording desktop functions are in place before start() runs. The closing check
// on login() guards the other cases, which use the handler without testing it for null.
void tst_ApplicationSession::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();

    QVERIFY(m_provider.install());

    m_application = new StandardApplication(m_argc, m_argv);
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    QVERIFY(m_application->start());
    QVERIFY(login());
}

void tst_ApplicationSession::cleanupTestCase()
{
    // The application goes while the core guard still stands, the reverse of the order in
    // initTestCase().
    delete m_application;
    m_application = nullptr;
    m_core.reset();
}

// Runs after every case and every data row, also after a failed one, and returns the shared
// application to a state without boxes, a running attempt or an account.
void tst_ApplicationSession::cleanup()
{
    closeMessageBoxes();
    // signInErrorsChooseTheirText() may have left the interval at 60000. It is set back before the
    // attempt is cancelled or the account signed out, so that neither these steps nor the next
    // case run with it.
    CoreControl::setStepInterval(0);
    if (login()->stateTest1())
        login()->cancelSignIn();
    if (m_application->primaryCoreObject())
        signOut();
}

// A true result from the handler means only that the attempt began. The account turns up later,
// while QTRY_VERIFY runs the event loop, so callers may use primaryCoreObject() once this has
// succeeded.
void tst_ApplicationSession::signIn()
{
    QVERIFY(login()->signIn(m_provider.userName(), m_provider.password()));
    QTRY_VERIFY(m_application->primaryCoreObject());
}

// Waits for two things in turn, the account being given back and the handler reaching SignedOut,
// so that the next sign-in does not start from a state in between.
void tst_ApplicationSession::signOut()
{
    QVERIFY(login()->signOut());
    QTRY_COMPARE(m_application->primaryCoreObject(), nullptr);
    QTRY_COMPARE(login()->state(), LoginHandler::SignedOut);
}

// Three things choose the text: the code, whether a user name is known, and whether an attempt is
// running. Code 2, for example, gives the plain text without a name, the credentials text with
// one, and the attempt text under the other title during an attempt. The name outlasts its row, so
// the rows that need none come first; the final "locked" row has an empty column but runs with a
// name already known.
void tst_ApplicationSession::signInErrorsChooseTheirText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("userName"); // entered before the report; empty: none
    QTest::addColumn<bool>("attemptRuns");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // The rows before the first user name run while none was ever entered.
    QTest::newRow("credentials, no user name") << 2 << QString() << false << signedOutTitle
                                               << plainSignedOutText;
    QTest::newRow("proxy") << 3 << QString() << false << signedOutTitle << proxyText;
    QTest::newRow("credentials, user name entered")
        << 2 << QStringLiteral("someone@lumeris.test") << false << signedOutTitle
        << credentialsText;
    QTest::newRow("proxy, user name entered") << 3 << QStringLiteral("someone@lumeris.test")
                                              << false << signedOutTitle << proxyText;
    QTest::newRow("credentials while signing in") << 2 << QString() << true << signInFailedTitle
                                                  << attemptText;
    QTest::newRow("locked while signing in") << 7 << QString() << true << signInFailedTitle
                                             << attemptText;
    QTest::newRow("locked") << 7 << QString() << false << signedOutTitle << lockedText;
}

void tst_ApplicationSession::signInErrorsChooseTheirText()
{
    QFETCH(int, code);
    QFETCH(QString, userName);
    QFETCH(bool, attemptRuns);
    QFETCH(QString, title);
    QFETCH(QString, text);

    if (!userName.isEmpty()) {
        // Without a password the attempt ends at once, but the name is kept.
        QVERIFY(!login()->signIn(userName, QString()));
        QVERIFY(login()->stateTest2());
    } else if (QTest::currentDataTag() == QLatin1String("credentials, no user name")) {
        // Checked for this row alone, since later rows with an empty column still find the name an
        // earlier row entered.
        QVERIFY(!login()->stateTest2());
    }
    if (attemptRuns) {
        // The long interval keeps the attempt under way while the error is raised; with a short
        // one it could be over before the report arrives.
        CoreControl::setStepInterval(60000);
        QVERIFY(login()->signIn(m_provider.userName(), m_provider.password()));
        QVERIFY(login()->stateTest1());
    }

    QCOMPARE(CoreControl::raiseSessionError(code, CommsCore::DetailNotAuthorised), 1);

    const QList<MessageBoxDialog *> boxes = openBoxes();
    // No event loop has run since the report, so the box must have been created during the call
    // itself, and exactly one of them.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->windowTitle(), title);
    QCOMPARE(boxText(boxes.first()), text);
    QCOMPARE(boxes.first()->buttonBox()->standardButtons(),
             QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    // Not modal: the box shows on the next turn and nothing waits for it.
    QTRY_VERIFY(boxes.first()->isVisible());
}

void tst_ApplicationSession::lockedAccountSwitchesAutomaticSignInOff()
{
    // Both options start out true; otherwise the false values read at the end could have been
    // there all along.
    writeGlobalSetting(26, true);
    writeGlobalSetting(28, true);
    login()->setAuxText(QStringLiteral("Connecting through the proxy"));
    // With an attempt running, code 7 would lead to the attempt text instead of the locked one.
    QVERIFY(!login()->stateTest1());

    QCOMPARE(CoreControl::raiseSessionError(7, CommsCore::DetailNotAuthorised), 1);

    QCOMPARE(login()->auxText(), QString());
    // Written through to the settings files, as a restart would read them.
    CoreControl::discardSettingsCache();
    QCOMPARE(readGlobalSetting(26), false);
    QCOMPARE(readGlobalSetting(28), false);
    const QList<MessageBoxDialog *> boxes = openBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxText(boxes.first()), lockedText);
}

// Codes 2, 3 and 7 share the signed-out title, and 4 and 5 the unreachable one. The connection
// title covers 8 to 10 and is also the fallback, which the rows with 4711 and 0 pin down.
void tst_ApplicationSession::errorCodesOpenTheirBox_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("detail");
    QTest::addColumn<QString>("title");

    const QString network = QStringLiteral("Network Unavailable");
    const QString unreachable = QStringLiteral("Server Unreachable");
    const QString licence = QStringLiteral("Service Not Available");
    const QString connection = QStringLiteral("Connection Problem");
    QTest::newRow("1") << 1 << 1 << network;
    QTest::newRow("2") << 2 << 5 << signedOutTitle;
    QTest::newRow("3") << 3 << 2 << signedOutTitle;
    QTest::newRow("4") << 4 << 3 << unreachable;
    QTest::newRow("5") << 5 << 4 << unreachable;
    QTest::newRow("6") << 6 << 0 << licence;
    QTest::newRow("7") << 7 << 5 << signedOutTitle;
    QTest::newRow("8") << 8 << 0 << connection;
    QTest::newRow("9") << 9 << 0 << connection;
    QTest::newRow("10") << 10 << 1 << connection;
    QTest::newRow("unknown code") << 4711 << 99 << connection;
    QTest::newRow("zero") << 0 << 0 << connection;
}

void tst_ApplicationSession::errorCodesOpenTheirBox()
{
    QFETCH(int, code);
    QFETCH(int, detail);
    QFETCH(QString, title);
    // Has to exist before the error is raised in order to record the report.
    MemoryLogAppender log;

    QCOMPARE(CoreControl::raiseSessionError(code, detail), 1);

    // The report itself, at level 4, in the core's own words.
    bool reported = false;
    for (const LogEntry &entry : log.entries()) {
        // Both texts must stand in the same level 4 entry; finding them spread over two entries
        // does not count.
        reported = reported
            || (entry.level == 4 && entry.message.contains(CommsCore::errorCodeText(code))
                && entry.message.contains(CommsCore::errorDetailText(detail)));
    }
    QVERIFY(reported);
    const QList<MessageBoxDialog *> boxes = openBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->windowTitle(), title);
    // The guarded pointer turns null when the box is destroyed, so the wait below proves that the
    // box was deleted and not merely hidden.
    QPointer<MessageBoxDialog> box = boxes.first();
    QTRY_VERIFY(box->isVisible());

    // The error going away closes what is open and opens nothing.
    QCOMPARE(CoreControl::clearSessionError(), 1);
    QTRY_VERIFY(box.isNull());
    QCOMPARE(openBoxes().size(), 0);
}

// The third argument of raiseSessionError() makes the report concern the login object instead of
// the signed-in account. Such reports are ignored while an account exists and handled once it is
// gone.
void tst_ApplicationSession::reportsAboutOtherObjectsAreDropped()
{
    signIn();
    MemoryLogAppender log;

    QCOMPARE(CoreControl::raiseSessionError(3, 0, true), 1);
    QCOMPARE(CoreControl::raiseSessionError(10, 0, true), 1);
    QCOMPARE(log.entriesContaining("Core error").size(), 0);
    QCOMPARE(openBoxes().size(), 0);

    // The signed-in account's own report is handled.
    QCOMPARE(CoreControl::raiseSessionError(10, 0), 1);
    QCOMPARE(log.entriesContaining("Core error").size(), 1);
    QCOMPARE(openBoxes().size(), 1);
    QCOMPARE(openBoxes().first()->windowTitle(), QStringLiteral("Connection Problem"));

    // Once the account is given back, the login object's reports count again.
    signOut();
    // The box from the account's own report is removed first, so the single box counted at the end
    // can only come from the last report.
    closeMessageBoxes();
    QCOMPARE(CoreControl::raiseSessionError(10, 0, true), 1);
    QCOMPARE(openBoxes().size(), 1);
}

void tst_ApplicationSession::acceptedUpdateClearsTheUpdateNoteFirst()
{
    signIn();
    CoreUpdateService *service = m_application->primaryCoreObject()->updateService();
    QVERIFY(service);
    // Set before the spy is attached, so the spy counts only the change made by the acceptance.
    service->setUpdateNote(QStringLiteral("earlier note"));
    QSignalSpy noted(service, &CoreUpdateService::updateNoteChanged);
    QStringList noteWhenAccepted;
    // Being the context object, it ends the connection when the case returns. The application
    // lives on, and the lambda refers to locals of this function.
    QObject receiver;
    connect(m_application, &Application::updateAccepted, &receiver,
            [&] { noteWhenAccepted << service->updateNote(); });

    m_application->onUpdateAccepted();

    QCOMPARE(noted.count(), 1);
    // A list with one empty string says two things: the signal came once, and the note was already
    // empty when it did.
    QCOMPARE(noteWhenAccepted, QStringList{QString()});
}

// Relies on cleanup() having signed out the account of the case before. The acceptance must still
// be announced although there is no update service to clear.
void tst_ApplicationSession::acceptedUpdateWithoutAccount()
{
    QCOMPARE(m_application->primaryCoreObject(), nullptr);
    QSignalSpy accepted(m_application, &Application::updateAccepted);
    MemoryLogAppender log;

    m_application->onUpdateAccepted();

    QCOMPARE(accepted.count(), 1);
    QVERIFY(log.contains("No account: the update service gets no note"));
}

void tst_ApplicationSession::acceptedUpdateWritesTheUpdaterTexts()
{
    // Where the updater looks: the user's private temporary folder, which
    // nothing has made yet on a fresh system.
    const QString folder = qEnvironmentVariable("TMPDIR") + QStringLiteral("/lumeris-%1").arg(::geteuid());
    // With the folder gone, the mode checked further down is the one the application gave it, not
    // that of an earlier run.
    QVERIFY(QDir(folder).removeRecursively());
    const QString path = folder + QStringLiteral("/UpkeeperArgument.ini");

    signIn();
    const QUrl meeting(QStringLiteral("https://meet.lumeris.test/m/42?code=a b"));
    m_application->setMeetingUrl(meeting);
    m_application->onUpdateAccepted();
    // The application is shared, so the address is taken back; the file has been written by then
    // and keeps it.
    m_application->setMeetingUrl(QUrl());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray texts = file.readAll();
    // The leading line break ties each key to the start of a line, so a longer key with the same
    // ending does not match.
    QVERIFY(texts.contains("\nexeName="));
    QVERIFY(texts.contains("\nclosetext="));
    struct stat info;
    // lstat() does not follow links: a symbolic link in the folder's place would be examined
    // itself, not its target.
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask drops the file type bits; 0700 leaves access to the owner alone.
    QCOMPARE(int(info.st_mode & 0777), 0700);

    // The real updater takes them: it installs an upgrade and starts the
    // client again with the meeting address, which it has from the file
    // alone. It waits for its parent (the client) to end first: a shell that
    // ends soon after starting it plays that part.
    QTemporaryDir upgrade;
    QVERIFY(upgrade.isValid());
    const QString package = upgrade.filePath(QStringLiteral("Lumeris 2.0.msi"));
    const QString install = upgrade.filePath(QStringLiteral("Program Files/Lumeris"));
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(QDir().mkpath(install));
    {
        // The block closes both files, and so flushes them, before the updater is started.
        QFile manifest(package);
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        // The client's own program, under the name the client wrote for the
        // updater (this platform's, without ".exe").
        manifest.write("program=" + QFile::encodeName(program) + "\nfile=core.dll\n");
        QFile options(install + QStringLiteral("/instoptions.dat"));
        QVERIFY(options.open(QIODevice::WriteOnly));
        options.write("[Features]\r\nAllUsers=0\r\n");
    }
    QProcess parent;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("UPKEEPER_SIMULATION_DIR"), QStringLiteral(UPKEEPER_SIMULATION));
    parent.setProcessEnvironment(environment);
    // The shell takes the updater's path as $0 and the options as $@. The quotes keep the blanks
    // in "Lumeris 2.0.msi" and "Program Files" inside one argument. The updater runs in the
    // background while sleep keeps its parent alive for two seconds.
    parent.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$@\" & sleep 2"), QStringLiteral(UPKEEPER_PROGRAM),
                  QStringLiteral("--installerPath=") + package, QStringLiteral("--D=") + install,
                  QStringLiteral("--relaunch"), QStringLiteral("--donot-show-progress")});
    // This is the end of the shell only, after about two seconds; the updater works on, which is
    // why the marker file is awaited separately.
    QVERIFY(parent.waitForFinished(30000));
    const QString started = install + QLatin1Char('/') + program + QStringLiteral(".started");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 60000);
    QFile relaunched(started);
    QVERIFY(relaunched.open(QIODevice::ReadOnly));
    const QByteArray line = relaunched.readAll().trimmed();
    // The address is expected as the last argument, prefixed with two dashes; the whole line is
    // printed if it differs.
    QVERIFY2(line.endsWith("|--" + meeting.toString().toUtf8()), line.constData());
    QFile log(folder + QStringLiteral("/lmrs_install_logs/upkeeper.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Upkeeper arguments file exists"));

    // A write that fails is an error in the log.
    QVERIFY(QFile::remove(path));
    // A folder under the file's name makes opening it for writing fail, whatever rights the user
    // has.
    QVERIFY(QDir().mkpath(path));
    // A new appender, made after the successful write, so that only the failing call is counted.
    MemoryLogAppender log2;
    m_application->onUpdateAccepted();
    int errors = 0;
    for (const LogEntry &entry : log2.entries())
        errors += entry.level == 4;
    QCOMPARE(errors, 1);
    QVERIFY(QDir(folder).removeRecursively());
}

// Each call checks the count once, hence two entries for two calls. The change from 2 to 1 must
// add a single entry, making three; a second watch would make it four. At 0 the idle message comes
// once and no further waiting entry is added.
void tst_ApplicationSession::idleWatchIsMadeOnce()
{
    MemoryLogAppender log;
    CoreControl::setCoreItemCount(2);
    m_application->quitWhenIdle();
    m_application->quitWhenIdle();
    QCOMPARE(log.entriesContaining("Waiting for").size(), 2);

    // One watch: one check per change.
    CoreControl::setCoreItemCount(1);
    QCOMPARE(log.entriesContaining("Waiting for").size(), 3);
    QVERIFY(!log.contains("The core is idle"));
    CoreControl::setCoreItemCount(0);
    QCOMPARE(log.entriesContaining("The core is idle").size(), 1);
    QCOMPARE(log.entriesContaining("Waiting for").size(), 3);
}

void tst_ApplicationSession::quitWhenIdleWithoutItemsQuitsAtOnce()
{
    // The case depends on no items being left over from idleWatchIsMadeOnce(), which ends with a
    // count of 0.
    QCOMPARE(CoreServices::instance()->itemCount(), 0);
    MemoryLogAppender log;
    // Queued so that it runs inside exec(); a quit requested before the event loop runs would have
    // no effect on it.
    QTimer::singleShot(0, m_application, &Application::quitWhenIdle);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the quit does not come, the loop ends after 20 seconds with 99, so the comparison with 0
    // fails instead of the test hanging.
    QObject::connect(&watchdog, &QTimer::timeout, m_application, [this] { m_application->exit(99); });
    watchdog.start(20000);

    QCOMPARE(m_application->exec(), 0);

    QVERIFY(log.contains("The core is idle"));
    QVERIFY(!log.contains("Waiting for"));
}

// This main creates no application object, leaving room for the one made in initTestCase(); Qt
// permits only one at a time.
QTEST_APPLESS_MAIN(tst_ApplicationSession)
#include "tst_appsession.moc"
