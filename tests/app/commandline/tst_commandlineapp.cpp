// Commands, links and pending commands reaching the running standard client:
// from the real program started a second time (the hand-off between two
// processes), from messages before and after sign-in, and the exit codes of
// operation arguments of the real program.

#include "app/login/LoginWindowController.h"
#include "app/start/StandardApplication.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/CommandAction.h"
#include "app/wiring/PendingCommandProcessor.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CorePendingCommandTarget.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/presence/CoreStatusSource.h"
#include "commscore/settings/StoredSettingKey.h"
#include "menus/model/ActionRegistry.h"
#include "platform/SingleInstance.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedOutClient.h"

#include <QAction>
#include <QTest>
#include <QProcess>
#include <QSignalSpy>

#include <memory>

namespace {

// Runs the standard client inside the test process and sends it commands in two ways: by starting
// the real program a second time through runProgram(), or by calling the application's own entry
// points. What arrived is read from the signed-in account, mainly from its session control and its
// pending command target. One client serves all functions; each signs in when it needs an account,
// and cleanup() signs out again. The last test takes the other side and looks at the exit code of
// a process that must not hand over anything.
const QString program = QStringLiteral(LUMERIS_PROGRAM);
// Generous: the program is built with sanitizers and starts a web engine.
constexpr int processTimeoutMs = 60000;

} // namespace

// The client is started once and stays up between the functions, so each of them has to begin
// signed out. An account must be fetched anew after every sign-in, as primaryCoreObject() is null
// in between.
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
    void waitingCommandGoesWithItsAccount_data();
    void waitingCommandGoesWithItsAccount();
    void newCommandReplacesTheLast();
    void mainWindowCommandNeedsAReadyStatusSource();
    void operationArgumentsEndTheProcess_data();
    void operationArgumentsEndTheProcess();

private:
    // Starts the real program and waits for its end; its exit code, or -1.
    // operationMode: the simulated core's operation mode in that process.
    int runProgram(const QStringList &arguments, const QString &operationMode = QString());

    // Built together with the test object, before any application object exists; start() in
    // initTestCase() brings the client up.
    SignedOutClient<> m_client{QStringLiteral("cmd@lumeris.test"), QStringLiteral("Casey Command")};
};

void tst_CommandLineApp::initTestCase()
{
    QVERIFY(m_client.start());
}

void tst_CommandLineApp::cleanupTestCase()
{
    m_client.stop();
}

void tst_CommandLineApp::cleanup()
{
    // Checked after every function and data row, so a warning is reported with the test that
    // caused it.
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    closeMessageBoxes();
    // Some functions end signed out or never sign in, so the account is checked first.
    if (m_client.application()->primaryCoreObject())
        QVERIFY(m_client.signOut());
}

// Both a failed start, a time-out and a crash give -1, which no test expects, so they can't be
// taken for the program's own exit code 0 or 1.
int tst_CommandLineApp::runProgram(const QStringList &arguments, const QString &operationMode)
{
    QProcess process;
    if (!operationMode.isEmpty()) {
        // Starts from a copy of this process's environment, so the child differs from a normal
        // start in this one variable. An empty mode leaves the environment as inherited.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LUMERIS_CORE_OPERATION_MODE", operationMode);
        process.setProcessEnvironment(environment);
    }
    // The child's error output goes straight to that of the test, where messages of the sanitizers
    // can be read.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(processTimeoutMs))
        return -1;
    // This process is the running instance: it must keep serving its event
    // loop while the second start hands over.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; },
                         processTimeoutMs)) {
        process.kill();
        // The process object must not be destroyed while its child still runs, so the killed child
        // is waited for.
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void tst_CommandLineApp::secondStartHandsOverACommand()
{
    QVERIFY(m_client.signIn());
    CoreSessionControl *sessionControl =
        m_client.application()->primaryCoreObject()->sessionControl();
    const QString command = CommandAction::encode("call", "kim@lumeris.test", "video");
    // Exit code 0 belongs to the second start, which hands over and ends; the command itself runs
    // in this process.
    QCOMPARE(runProgram({"--opengl", "--exec:" + command}), 0);
    // Tried repeatedly, because the message may be handled only after the second process has
    // ended. The extra parentheses keep the commas of the list out of the macro's arguments.
    QTRY_COMPARE(sessionControl->executedCommands(),
                 (QList<QStringList>{{"call", "kim@lumeris.test", "video"}}));
    QVERIFY(m_client.application()->commandAction());
    // The action is still there after it ran, and holds the text without the --exec: prefix.
    QCOMPARE(m_client.application()->commandAction()->commandText(), command);
}

void tst_CommandLineApp::secondStartHandsOverAPendingCommand()
{
    QVERIFY(m_client.signIn());
    CorePendingCommandTarget *target =
        m_client.application()->primaryCoreObject()->pendingCommandTarget();
    // A telephone link with a separator inside stays one pending command.
    QCOMPARE(runProgram({"--tel:+49-30--555", "--no-fly"}), 0);
    // A pending command takes the rest of the joined message, so the following --no-fly stays part
    // of it. StartupArgumentHandler differs here: it treats each argument by itself.
    QTRY_COMPARE(target->executedCommands(), QStringList{"tel:+49-30--555 --no-fly"});
    QCOMPARE(m_client.application()->pendingCommands()->pendingCommandTarget(), target);
}

void tst_CommandLineApp::commandBeforeSignInRunsOnceAfterTheWiring()
{
    // Takes the form a second start sends, with the program path first, but without a second
    // process.
    m_client.application()->handleMessage(
        "/opt/lumeris/lumeris --exec:"
        + CommandAction::encode("chat", "robin@lumeris.test", QString()));
    // A guarded pointer, so that the deletion at sign-out can be seen below.
    QPointer<CommandAction> action = m_client.application()->commandAction();
    QVERIFY(action);
    QCOMPARE(action->stage(), CommandAction::Stage::Created);

    QVERIFY(m_client.signIn());
    // Compared without waiting: the command has run by the time signIn() returns, and exactly
    // once.
    QCOMPARE(
        m_client.application()->primaryCoreObject()->sessionControl()->executedCommands().size(),
        1);
    QCOMPARE(action->stage(), CommandAction::Stage::Executed);

    // The command went with the account it ran for: signed in again, it does
    // not run a second time.
    QVERIFY(m_client.signOut());
    QVERIFY(action.isNull());
    QCOMPARE(m_client.application()->commandAction(), nullptr);
    QVERIFY(m_client.signIn());
    QCOMPARE(m_client.application()->commandAction(), nullptr);
    // This is the session control of the new sign-in, so 0 means that nothing was run again for
    // it.
    QCOMPARE(
        m_client.application()->primaryCoreObject()->sessionControl()->executedCommands().size(),
        0);
}

void tst_CommandLineApp::pendingCommandBeforeSignInReachesTheAccount()
{
    m_client.application()->handleMessage("/opt/lumeris/lumeris --callto:+4930777");
    // Signed out, the processor keeps the command; signing in is what hands it to the account and
    // empties it.
    QCOMPARE(m_client.application()->pendingCommands()->pendingCommand(),
             QString("callto:+4930777"));
    QVERIFY(m_client.signIn());
    QVERIFY(m_client.application()->pendingCommands()->pendingCommand().isEmpty());
    QCOMPARE(
        m_client.application()->primaryCoreObject()->pendingCommandTarget()->executedCommands(),
        QStringList{"callto:+4930777"});
}

void tst_CommandLineApp::waitingCommandGoesWithItsAccount_data()
{
    QTest::addColumn<bool>("signInAgain");
    QTest::newRow("its time-out passes after sign-out") << false;
    QTest::newRow("the next account signs in") << true;
}

void tst_CommandLineApp::waitingCommandGoesWithItsAccount()
{
    QFETCH(bool, signInAgain);
    // Short enough to pass within the wait at the end, which lasts 4 * 50 = 200 ms.
    constexpr int shortTimeoutMs = 50;

    QVERIFY(m_client.signIn());
    // The account's status is not ready for the command: it waits.
    m_client.application()->primaryCoreObject()->statusSource()->setReady(false);
    m_client.application()->runCommandAction(
        CommandAction::encode("call", "waiting@lumeris.test", QString()));
    QPointer<CommandAction> action = m_client.application()->commandAction();
    QVERIFY(action);
    // The command is accepted although the status is not ready; it waits instead of being refused.
    QCOMPARE(action->stage(), CommandAction::Stage::WaitingForReadiness);
    // Only this row lets the time-out pass; the other is about the next account not inheriting the
    // command.
    if (!signInAgain)
        action->setTimeoutInterval(shortTimeoutMs);

    QVERIFY(m_client.signOut());
    // Signing out deletes the waiting action, and its time-out goes with it.
    QVERIFY(action.isNull());
    QCOMPARE(m_client.application()->commandAction(), nullptr);

    if (signInAgain) {
        QVERIFY(m_client.signIn());
        QCOMPARE(m_client.application()->primaryCoreObject()->sessionControl()->executedCommands(),
                 QList<QStringList>());
    }
    // Long past the time-out the command would have had: no notice about it.
    QTest::qWait(4 * shortTimeoutMs);
    // A time-out that was still running would show its notice as a message box.
    QCOMPARE(messageBoxes().size(), 0);
}

void tst_CommandLineApp::newCommandReplacesTheLast()
{
    m_client.application()->runCommandAction(
        CommandAction::encode("call", "a@lumeris.test", QString()));
    QPointer<CommandAction> first = m_client.application()->commandAction();
    m_client.application()->runCommandAction(
        CommandAction::encode("call", "b@lumeris.test", QString()));
    // The first action is gone as soon as the second command is accepted, so two commands never
    // wait side by side.
    QVERIFY(!first);
    QVERIFY(m_client.signIn());
    // Only the second command runs. Its empty third part is the QString() given to encode().
    QCOMPARE(m_client.application()->primaryCoreObject()->sessionControl()->executedCommands(),
             (QList<QStringList>{{"call", "b@lumeris.test", ""}}));
}

void tst_CommandLineApp::mainWindowCommandNeedsAReadyStatusSource()
{
    const QString command = CommandAction::encode("call", "c@lumeris.test", QString());
    // Used for comparison only: an unchanged pointer means the call made no new action.
    CommandAction *before = m_client.application()->commandAction();
    // Without an account runCommandWhenReady() ignores the command, whereas runCommandAction()
    // would keep it for the next sign-in.
    m_client.application()->runCommandWhenReady(command);
    QCOMPARE(m_client.application()->commandAction(), before);

    QVERIFY(m_client.signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    const int executed = account->sessionControl()->executedCommands().size();
    account->statusSource()->setReady(false);
    // Signed in but not ready is ignored as well. The command is not stored either: it has to be
    // given again once the status is ready.
    m_client.application()->runCommandWhenReady(command);
    QCOMPARE(m_client.application()->commandAction(), before);
    account->statusSource()->setReady(true);
    m_client.application()->runCommandWhenReady(command);
    QVERIFY(m_client.application()->commandAction() != before);
    QCOMPARE(m_client.application()->commandAction()->commandText(), command);
    // One more than before, so neither of the two ignored calls was made up for later.
    QCOMPARE(account->sessionControl()->executedCommands().size(), executed + 1);
}

void tst_CommandLineApp::operationArgumentsEndTheProcess_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("operationMode");
    QTest::addColumn<int>("exitCode");

    // The further argument --no-fly does not disturb the operation. The empty mode leaves the
    // simulated core at its default.
    QTest::newRow("core operation") << QStringList{"--core-operation:compact", "--no-fly"}
                                    << "" << 0;
    QTest::newRow("core operation fails") << QStringList{"--core-operation:compact"}
                                          << "failing" << 1;
    QTest::newRow("operation mode unavailable") << QStringList{"--core-operation:compact"}
                                                << "unavailable" << 1;
    // In blocked mode the provider option is handled without the core, so the failure comes from
    // the value "maybe".
    QTest::newRow("invalid provider option value")
        << QStringList{"--set-im-provider-status=maybe"} << "blocked" << 1;
}

void tst_CommandLineApp::operationArgumentsEndTheProcess()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, operationMode);
    QFETCH(int, exitCode);

    // The running instance hears nothing of a process that ran an operation.
    QSignalSpy messages(m_client.application()->singleInstance(), &SingleInstance::messageReceived);
    QCOMPARE(runProgram(arguments, operationMode), exitCode);
    // Holds for failed operations too: the process ends with its code and does not fall back to
    // handing its arguments over.
    QCOMPARE(messages.count(), 0);
}

// Makes no application object, as the client under test comes with its own.
QTEST_APPLESS_MAIN(tst_CommandLineApp)
#include "tst_commandlineapp.moc"
