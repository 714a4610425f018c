// The command line of the client's own start: operation arguments run one
// core operation (or the desktop integration steps) and stop the start with
// exit code 0 or 1; start-up arguments become commands, links and pending
// commands; pending commands wait for an account and reach its target once.

#include "app/commandline/CommandLineOperations.h"
#include "app/commandline/CommandLineTexts.h"
#include "app/commandline/StartupArgumentHandler.h"
#include "app/wiring/PendingCommandProcessor.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CorePendingCommandTarget.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CoreOperationMode.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/StoredSettingKey.h"

#include <QTest>
#include <QSignalSpy>

#include <memory>

// Feeds argument lists and pending commands straight to the classes that read them, in one process
// and without a window. CommandLineOperations is judged by its outcome, by the runs
// CoreOperationMode recorded and by the calls of two callbacks; StartupArgumentHandler by the
// signals it sends. PendingCommandProcessor is driven by hand with and without an account, so each
// state of a sign-in can be set up directly. CoreOperationMode is shared static state that init()
// resets before each function and data row, while m_core is held for the whole run.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void operations_data();
    void operations();
    void startupArguments_data();
    void startupArguments();
    void pendingCommandWaitsForTheAccount();
    void pendingCommandWithoutComingAccountIsDropped();
    void targetIsLinkedOnceForManyCommands();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
};

void tst_CommandLine::initTestCase()
{
    // Held by the test object, so the guard outlasts every test function and is released only when
    // the object is destroyed.
    m_core = std::make_unique<CoreProcessGuard>();
}

void tst_CommandLine::init()
{
    // QtTest calls init() before each data row too. Without the reset, the availability, the
    // blocking and the recorded runs of one row would reach the next, and operationRuns could not
    // be compared as an absolute number.
    CoreOperationMode::reset();
}

// Each row sets up the core and the callbacks with its first columns and states the outcome with
// the last four. "failed" is separate from "stop" because an operation that worked also ends the
// start.
void tst_CommandLine::operations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<bool>("failNext");
    QTest::addColumn<bool>("integrationChosen");
    QTest::addColumn<bool>("withIntegration");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("failed");
    // Counts the runs the core recorded, failed ones included: "operation fails" expects 1, while
    // a refused operation expects 0.
    QTest::addColumn<int>("operationRuns");
    // The callback calls in order, joined by commas; empty when neither callback was called.
    QTest::addColumn<QString>("integrationCalls");

    const QString b = "--core-operation:compact";
    const QString c = "--core-settings-repair-request=all";
    //                                      avail  block  failN  chosen integr stop   failed runs calls
    QTest::newRow("plain start") << QStringList{"--opengl", "notes.txt"}
                                 << true << false << false << false << true << false << false << 0 << "";
    QTest::newRow("operation runs") << QStringList{b}
                                    << true << false << false << false << true << true << false << 1 << "";
    QTest::newRow("operation fails") << QStringList{c}
                                     << true << false << true << false << true << true << true << 1 << "";
    // Two operation options lead to a single run, which receives the whole command line, so the
    // second option is not run again on its own.
    QTest::newRow("two operations run once") << QStringList{b, c}
                                             << true << false << false << false << true << true << false << 1 << "";
    // An operation that can't run still stops the start and counts as failed; the client must not
    // come up as if the option had not been given.
    QTest::newRow("operation mode unavailable") << QStringList{b}
                                                << false << false << false << false << true << true << true << 0 << "";
    QTest::newRow("operation mode blocked") << QStringList{b}
                                            << true << true << false << false << true << true << true << 0 << "";
    // Blocked: no core operation, but the provider option still runs.
    QTest::newRow("provider option while blocked")
        << QStringList{"--set-im-provider-status=apply"}
        << true << true << false << false << true << true << false << 0 << "configure:1";
    // The value is read without its blanks and without regard to case, so " REVOKE " gives
    // configure:0. The option name itself is matched exactly, as the case-sensitive row below
    // shows.
    QTest::newRow("provider option revoke while blocked")
        << QStringList{"--set-im-provider-status= REVOKE "}
        << true << true << false << false << true << true << false << 0 << "configure:0";
    // The value is checked before the callback is used: an unknown one fails with no configure
    // call, although the integration is set.
    QTest::newRow("provider option invalid value")
        << QStringList{"--set-im-provider-status=maybe"}
        << true << true << false << false << true << true << true << 0 << "";
    // The way past the core is open only when the mode is available but blocked. With no operation
    // mode at all the option fails, and the callback stays uncalled.
    QTest::newRow("provider option without operation mode")
        << QStringList{"--set-im-provider-status=apply"}
        << false << false << false << false << true << true << true << 0 << "";
    // With no callbacks set the option can't be carried out, and that is reported as a failure
    // rather than passed over.
    QTest::newRow("provider option without integration")
        << QStringList{"--set-im-provider-status=apply"}
        << true << true << false << false << false << true << true << 0 << "";
    // The same argument as in the blocked row, but here the core takes it: one recorded run and no
    // configure call. The callback is the substitute for a blocked core, not an addition to it.
    QTest::newRow("provider option is an operation when allowed")
        << QStringList{"--set-im-provider-status=apply"}
        << true << false << false << false << true << true << false << 1 << "";
    QTest::newRow("option text case-sensitive")
        << QStringList{"--SET-IM-PROVIDER-STATUS=apply", "--Core-operation:x"}
        << true << false << false << false << true << false << false << 0 << "";
    QTest::newRow("gateway refresh chosen")
        << QStringList{"--refresh-im-provider-gateway"}
        << true << false << false << true << true << true << false << 0 << "refresh";
    // The start still stops, and without failure: a refresh that was not chosen in the settings
    // has nothing to do.
    QTest::newRow("gateway refresh not chosen")
        << QStringList{"--refresh-im-provider-gateway"}
        << true << false << false << false << true << true << false << 0 << "";
    // Compare the row above: missing callbacks are a failure only once the setting asks for the
    // refresh.
    QTest::newRow("gateway refresh chosen without integration")
        << QStringList{"--refresh-im-provider-gateway"}
        << true << false << false << true << false << true << true << 0 << "";
}

void tst_CommandLine::operations()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, available);
    QFETCH(bool, blocked);
    QFETCH(bool, failNext);
    QFETCH(bool, integrationChosen);
    QFETCH(bool, withIntegration);
    QFETCH(bool, stop);
    QFETCH(bool, failed);
    QFETCH(int, operationRuns);
    QFETCH(QString, integrationCalls);

    CoreOperationMode::setAvailable(available);
    CoreOperationMode::setBlocked(blocked);
    if (failNext)
        CoreOperationMode::failNextOperation();
    {
        // Every row writes the setting, false included, because init() does not reset the store
        // and a true from an earlier row would remain. The block ends the scope object before the
        // operations run.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(scope.write(scope.makeKey(83), integrationChosen));
    }

    // Declared before the operations object, since both callbacks hold a reference to it.
    QStringList calls;
    CommandLineOperations operations;
    if (withIntegration) {
        // The bool is written as a number, so apply shows up as configure:1 and revoke as
        // configure:0.
        operations.setProviderIntegration(
            [&](bool enable) { calls << QStringLiteral("configure:%1").arg(enable); },
            [&] { calls << QStringLiteral("refresh"); });
    }
    const QString program = QCoreApplication::applicationFilePath();
    // The program path comes first, as in a real argument list; the row holds only what follows
    // it.
    const QStringList all = QStringList{program} + arguments;
    const CommandLineOperations::Outcome outcome = operations.run(all, program);

    QCOMPARE(outcome.stopRequested, stop);
    QCOMPARE(outcome.operationFailed, failed);
    const QList<CoreOperationMode::Run> runs = CoreOperationMode::runs();
    QCOMPARE(runs.size(), operationRuns);
    if (!runs.isEmpty()) {
        QCOMPARE(runs.first().programPath, program);
        // The core gets the complete line, program path included. For "two operations run once"
        // that is the path, --core-operation:compact and --core-settings-repair-request=all, with
        // a blank between each.
        QCOMPARE(runs.first().arguments, all.join(' '));
    }
    QCOMPARE(calls.join(','), integrationCalls);
}

void tst_CommandLine::startupArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // One text per signal, in the order sent, with the kind of signal before the colon.
    QTest::addColumn<QStringList>("events");

    QTest::newRow("nothing to do") << QStringList{"/opt/lumeris", "--opengl", "notes.txt"}
                                   << QStringList();
    // The blanks around the text after the prefix are dropped: "--exec: abc " becomes "abc".
    QTest::newRow("command trimmed") << QStringList{"/opt/lumeris", "--exec: abc "}
                                     << QStringList{"command:abc"};
    QTest::newRow("command prefix case-sensitive") << QStringList{"/opt/lumeris", "--EXEC:abc"}
                                                   << QStringList();
    QTest::newRow("link") << QStringList{"/opt/lumeris", "--lumr://meet/7"}
                          << QStringList{"open:lumr://meet/7"};
    // Each argument stands alone: a separator inside one changes nothing
    // (and a link with a blank is no address).
    QTest::newRow("link with a command inside")
        << QStringList{"/opt/lumeris", "--lumr://m?q=--exec:evil"}
        << QStringList{"open:lumr://m?q=--exec:evil"};
    QTest::newRow("link with a blank and a command inside")
        << QStringList{"/opt/lumeris", "--lumr://m --exec:evil"} << QStringList();
    // Markers are found without regard to case, unlike --exec, and the text is passed on as
    // written: LUMRC:3 keeps its capitals. Only the leading dashes go.
    QTest::newRow("pending markers")
        << QStringList{"/opt/lumeris", "--tel:+491", "--callto:2", "--LUMRC:3"}
        << QStringList{"pending:tel:+491", "pending:callto:2", "pending:LUMRC:3"};
    QTest::newRow("marker only at the start") << QStringList{"/opt/lumeris", "x--tel:1"}
                                              << QStringList();
}

void tst_CommandLine::startupArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, events);

    StartupArgumentHandler handler;
    QStringList seen;
    // These connections have no receiver object, so the lambdas run inside handleArguments() and
    // the list is complete when it returns.
    connect(&handler, &StartupArgumentHandler::commandRequested,
            [&](const QString &text) { seen << "command:" + text; });
    connect(&handler, &StartupArgumentHandler::fileUrlRequested,
            [&](const QUrl &url) { seen << "open:" + url.toString(QUrl::FullyEncoded); });
    connect(&handler, &StartupArgumentHandler::pendingCommandRequested,
            [&](const QString &text) { seen << "pending:" + text; });
    handler.handleArguments(arguments);
    QCOMPARE(seen, events);
}

void tst_CommandLine::pendingCommandWaitsForTheAccount()
{
    LoginHandler login;
    PendingCommandProcessor processor;
    processor.setPendingCommand("tel:+49 30 1234");

    // No account yet, but one may come: the command waits.
    QVERIFY(login.stateTest4());
    // With no account the login handler decides: while stateTest4() holds, the command is kept for
    // a later call.
    processor.process(nullptr, &login);
    QCOMPARE(processor.pendingCommand(), QString("tel:+49 30 1234"));

    CoreAccount account("p@lumeris.test", "Pat", {}, {});
    QSignalSpy numbers(&processor, &PendingCommandProcessor::numberRequested);
    QSignalSpy finished(&processor, &PendingCommandProcessor::commandFinished);
    processor.process(&account, &login);
    QVERIFY(processor.pendingCommand().isEmpty());
    QCOMPARE(processor.pendingCommandTarget(), account.pendingCommandTarget());
    QCOMPARE(account.pendingCommandTarget()->executedCommands(), QStringList{"tel:+49 30 1234"});
    QCOMPARE(numbers.count(), 1);
    // The number is requested without its scheme and blanks: "tel:+49 30 1234" gives "+49301234".
    QCOMPARE(numbers.first().value(0).toString(), QString("+49301234"));
    // A command with a number ends in numberRequested; commandFinished is for those without one,
    // as in the last test.
    QCOMPARE(finished.count(), 0);

    // Nothing pending: nothing reaches the target.
    processor.process(&account, &login);
    QCOMPARE(account.pendingCommandTarget()->executedCommands().size(), 1);
}

void tst_CommandLine::pendingCommandWithoutComingAccountIsDropped()
{
    PendingCommandProcessor processor;
    processor.setPendingCommand("tel:1");
    // Without a login handler there is nothing to wait for, so the command is dropped at once.
    processor.process(nullptr, nullptr);
    QVERIFY(processor.pendingCommand().isEmpty());

    // The client is exiting: no account will come.
    LoginHandler login;
    // Leaving turns stateTest4() false, and that alone changes the result from the waiting case
    // above: same missing account, but the command is dropped.
    login.onExit(false);
    QVERIFY(!login.stateTest4());
    processor.setPendingCommand("tel:2");
    processor.process(nullptr, &login);
    QVERIFY(processor.pendingCommand().isEmpty());
}

void tst_CommandLine::targetIsLinkedOnceForManyCommands()
{
    CoreAccount account("p@lumeris.test", "Pat", {}, {});
    PendingCommandProcessor processor;
    QSignalSpy finished(&processor, &PendingCommandProcessor::commandFinished);
    // The same account is passed each time. If each call linked its target again, the three
    // commands would be answered 1 + 2 + 3 = 6 times instead of 3.
    for (int i = 0; i < 3; ++i) {
        processor.setPendingCommand("lumrc:nobody");
        processor.process(&account, nullptr);
    }
    // Each command without a number ends once, and reaches the processor once.
    QCOMPARE(account.pendingCommandTarget()->executedCommands().size(), 3);
    QCOMPARE(finished.count(), 3);
}

// Makes a QCoreApplication only, which applicationFilePath() above needs.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
