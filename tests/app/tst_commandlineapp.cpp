// Commands, links and pending commands reaching the running standard client:
// from the real program started a second time (the hand-off between two
// processes), from messages before and after sign-in, and the exit codes of
// operation arguments of the real program.

#include "ActionRegistry.h"
#include "AppCoreSession.h"
#include "CommandAction.h"
#include "CoreAccount.h"
#include "CorePendingCommandTarget.h"
#include "CoreProcessGuard.h"
#include "CoreSessionControl.h"
#include "CoreSettingsScope.h"
#include "CoreSettingsStore.h"
#include "CoreStatusSource.h"
#include "LoginHandler.h"
#include "LoginWindowController.h"
#include "MessageBoxProbe.h"
#include "PendingCommandProcessor.h"
#include "RecordingDesktopFunctions.h"
#include "SingleInstance.h"
#include "StandardApplication.h"
#include "StoredSettingKey.h"
#include "TestProvider.h"

#include <QAction>
#include <QtTest>

#include <memory>

namespace {

const QString program = QStringLiteral(LUMERIS_PROGRAM);
// Generous: the program is built with sanitizers and starts a web engine.
constexpr int processTimeoutMs = 60000;

} // namespace

// One application object serves all tests: initTestCase() leaves it at the login window, a test
// signs in when it needs an account, and cleanup() signs out if one is still there. Tests with a
// second start go through runProgram() and a real process; the others call the application's
// message and command methods directly. The last command action outlives a sign-out, so a test may
// find one left behind by the test before it.
class tst_CommandLineApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void secondStartHandsOverACommand();
    void secondStartHandsOverAPendingCommand();
    void commandBeforeSignInRunsOnceAfterTheWiring();
    void pendingCommandBeforeSignInReachesTheAccount();
    void newCommandReplacesTheLast();
    void mainWindowCommandNeedsAReadyStatusSource();
    void operationArgumentsEndTheProcess_data();
    void operationArgumentsEndTheProcess();

private:
    LoginHandler *login() const { return m_application->coreSession()->loginHandler(); }
    void signIn();
    void signOut();
    // Starts the real program and waits for its end; its exit code, or -1.
    // operationMode: the simulated core's operation mode in that process.
    int runProgram(const QStringList &arguments, const QString &operationMode = QString());

    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    // A Qt application object refers to argc and argv for its whole life, so they are members and
    // not locals of initTestCase().
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    StandardApplication *m_application = nullptr;
};

void tst_CommandLineApp::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    {
        // The agreement was accepted at an earlier start.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(scope.write(scope.makeKey(0), true));
    }
    m_provider = std::make_unique<TestProvider>(QStringLiteral("cmd@lumeris.test"),
                                                QStringLiteral("Casey Command"));
    QVERIFY(m_provider->install());

    m_application = new StandardApplication(m_argc, m_argv);
    // Set before start(), so the recording functions are in place for whatever the start itself
    // does.
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    QVERIFY(m_application->start());
    QTRY_VERIFY(m_application->loginWindowController()
                && m_application->loginWindowController()->isVisible());
}

void tst_CommandLineApp::cleanupTestCase()
{
    // Reverse order of initTestCase(): the application is destroyed while the core guard still
    // exists.
    delete m_application;
    m_application = nullptr;
    m_core.reset();
}

void tst_CommandLineApp::cleanup()
{
    closeMessageBoxes();
    // Qt Test calls cleanup() after failed tests too. Tests that end without an account skip the
    // sign-out, and the rest return to the login window for the next test.
    if (m_application->primaryCoreObject())
        signOut();
}

void tst_CommandLineApp::signIn()
{
    QTRY_VERIFY(login()->isReadyForSignIn());
    QVERIFY(login()->signIn(m_provider->userName(), m_provider->password()));
    // The account object may appear only after some turns of the event loop. Waiting here lets
    // callers use primaryCoreObject() without checking it.
    QTRY_VERIFY(m_application->primaryCoreObject());
}

void tst_CommandLineApp::signOut()
{
    m_application->actionRegistry()->action(ActionRegistry::ActionSignOut)->trigger();
    // All three waits are needed before the next signIn(): the account is gone, the login state is
    // back to signed out, and the login window exists again.
    QTRY_COMPARE(m_application->primaryCoreObject(), nullptr);
    QTRY_COMPARE(login()->state(), LoginHandler::SignedOut);
    QTRY_VERIFY(m_application->loginWindowController());
}

int tst_CommandLineApp::runProgram(const QStringList &arguments, const QString &operationMode)
{
    QProcess process;
    if (!operationMode.isEmpty()) {
        // setProcessEnvironment() replaces the whole environment, so the variable is added to a
        // copy of the inherited one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LUMERIS_CORE_OPERATION_MODE", operationMode);
        process.setProcessEnvironment(environment);
    }
    // The child's error output goes straight to this test's own, where its messages help to
    // explain an unexpected exit code.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(processTimeoutMs))
        return -1;
    // This process is the running instance: it must keep serving its event
    // loop while the second start hands over.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; },
                         processTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    // A crash gives -1 as a timeout does, so it cannot be mistaken for the expected codes 0 and 1.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void tst_CommandLineApp::secondStartHandsOverACommand()
{
    signIn();
    CoreSessionControl *sessionControl = m_application->primaryCoreObject()->sessionControl();
    const QString command = CommandAction::encode("call", "kim@lumeris.test", "video");
    // The command is not the first argument, so it has to be found behind another option.
    QCOMPARE(runProgram({"--opengl", "--exec:" + command}), 0);
    // The exit code tells of the other process only; the command runs in this one and may come a
    // little later, hence the waiting compare.
    QTRY_COMPARE(sessionControl->executedCommands(),
                 (QList<QStringList>{{"call", "kim@lumeris.test", "video"}}));
    QVERIFY(m_application->commandAction());
    QCOMPARE(m_application->commandAction()->commandText(), command);
}

void tst_CommandLineApp::secondStartHandsOverAPendingCommand()
{
    signIn();
    CorePendingCommandTarget *target = m_application->primaryCoreObject()->pendingCommandTarget();
    // A telephone link with a separator inside stays one pending command.
    QCOMPARE(runProgram({"--tel:+49-30--555", "--no-fly"}), 0);
    // Only the dashes in front of the first argument are dropped: "--tel:+49-30--555" and
    // "--no-fly" become "tel:+49-30--555 --no-fly", with the inner "--" and the second option kept
    // as text.
    QTRY_COMPARE(target->executedCommands(), QStringList{"tel:+49-30--555 --no-fly"});
    QCOMPARE(m_application->pendingCommands()->pendingCommandTarget(), target);
}

void tst_CommandLineApp::commandBeforeSignInRunsOnceAfterTheWiring()
{
    // The message has the form of a handed-over command line: the program path first, then the
    // arguments.
    m_application->handleMessage("/opt/lumeris/lumeris --exec:"
                                 + CommandAction::encode("chat", "robin@lumeris.test", QString()));
    QPointer<CommandAction> action = m_application->commandAction();
    QVERIFY(action);
    // Without an account there is nothing to run the command on, so it is kept in its first stage.
    QCOMPARE(action->stage(), CommandAction::Stage::Created);

    signIn();
    // A plain compare without waiting: the command must have run by the time signIn() sees the
    // account.
    QCOMPARE(m_application->primaryCoreObject()->sessionControl()->executedCommands().size(), 1);
    QCOMPARE(action->stage(), CommandAction::Stage::Executed);

    // Signed in again, the command that ran does not run a second time.
    signOut();
    signIn();
    QCOMPARE(m_application->commandAction(), action.data());
    // The second sign-in brings a record of its own, so 0 means that nothing was run on the new
    // account.
    QCOMPARE(m_application->primaryCoreObject()->sessionControl()->executedCommands().size(), 0);
}

void tst_CommandLineApp::pendingCommandBeforeSignInReachesTheAccount()
{
    m_application->handleMessage("/opt/lumeris/lumeris --callto:+4930777");
    QCOMPARE(m_application->pendingCommands()->pendingCommand(), QString("callto:+4930777"));
    signIn();
    // Handing the command to the account also empties the store, so a later sign-in has nothing
    // left to deliver.
    QVERIFY(m_application->pendingCommands()->pendingCommand().isEmpty());
    QCOMPARE(m_application->primaryCoreObject()->pendingCommandTarget()->executedCommands(),
             QStringList{"callto:+4930777"});
}

void tst_CommandLineApp::newCommandReplacesTheLast()
{
    m_application->runCommandAction(CommandAction::encode("call", "a@lumeris.test", QString()));
    QPointer<CommandAction> first = m_application->commandAction();
    m_application->runCommandAction(CommandAction::encode("call", "b@lumeris.test", QString()));
    // Checked without a turn of the event loop: the earlier action has to be deleted during the
    // second call.
    QVERIFY(!first);
    signIn();
    QCOMPARE(m_application->primaryCoreObject()->sessionControl()->executedCommands(),
             (QList<QStringList>{{"call", "b@lumeris.test", ""}}));
}

void tst_CommandLineApp::mainWindowCommandNeedsAReadyStatusSource()
{
    const QString command = CommandAction::encode("call", "c@lumeris.test", QString());
    // May be an action from an earlier test or null, so the checks below compare with this pointer
    // and not with null.
    CommandAction *before = m_application->commandAction();
    m_application->runCommandWhenReady(command);
    // With nobody signed in the command is dropped, not kept for later as runCommandAction() does.
    QCOMPARE(m_application->commandAction(), before);

    signIn();
    CoreAccount *account = m_application->primaryCoreObject();
    // Signing in can itself run a waiting command, so the count is taken afterwards and the last
    // check expects exactly one more.
    const int executed = account->sessionControl()->executedCommands().size();
    account->statusSource()->setReady(false);
    m_application->runCommandWhenReady(command);
    QCOMPARE(m_application->commandAction(), before);
    account->statusSource()->setReady(true);
    m_application->runCommandWhenReady(command);
    QVERIFY(m_application->commandAction() != before);
    QCOMPARE(m_application->commandAction()->commandText(), command);
    QCOMPARE(account->sessionControl()->executedCommands().size(), executed + 1);
}

void tst_CommandLineApp::operationArgumentsEndTheProcess_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("operationMode");
    QTest::addColumn<int>("exitCode");

    // An empty mode makes runProgram() leave the environment as it is.
    QTest::newRow("core operation") << QStringList{"--core-operation:compact", "--no-fly"}
                                    << "" << 0;
    QTest::newRow("core operation fails") << QStringList{"--core-operation:compact"}
                                          << "failing" << 1;
    QTest::newRow("operation mode unavailable") << QStringList{"--core-operation:compact"}
                                                << "unavailable" << 1;
    QTest::newRow("invalid provider option value")
        << QStringList{"--set-im-provider-status=maybe"} << "blocked" << 1;
}

void tst_CommandLineApp::operationArgumentsEndTheProcess()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, operationMode);
    QFETCH(int, exitCode);

    // The running instance hears nothing of a process that ran an operation.
    QSignalSpy messages(m_application->singleInstance(), &SingleInstance::messageReceived);
    // runProgram() keeps this process's event loop turning while it waits, so a message from the
    // child would be received and counted.
    QCOMPARE(runProgram(arguments, operationMode), exitCode);
    QCOMPARE(messages.count(), 0);
}

// The appless main creates no application object; initTestCase() makes the only one that Qt
// permits in a process.
QTEST_APPLESS_MAIN(tst_CommandLineApp)
#include "tst_commandlineapp.moc"
