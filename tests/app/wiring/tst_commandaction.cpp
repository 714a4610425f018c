// Command actions: the command text format, waiting for the parts of the
// account the command needs (line, directory, status source, the target's
// address from the directory), the time-out with its notice, and that an
// action executes at most once and drops every link once done, also when a
// new account (a reconnect) runs it again.

#include "app/wiring/CommandAction.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreLineState.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/directory/CoreDirectoryLookup.h"
#include "commscore/directory/CoreDirectoryState.h"
#include "commscore/presence/CoreStatusSource.h"
#include "tests/support/MessageBoxProbe.h"

#include <QTest>
#include <QSignalSpy>

#include <memory>

namespace {

// Gives a test an account of its own, so part states, contacts and the list of executed commands
// don't carry over from another test. Its parts count as ready unless a test changes them:
// readyAccountExecutesAtOnce() sets no state and still sees its command executed.
std::unique_ptr<CoreAccount> makeAccount()
{
    return std::make_unique<CoreAccount>("me@lumeris.test", "Me", QHash<int, QVariant>(),
                                         QHash<int, QVariant>());
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() before and
// cleanup() after each test function, and also around each data row of commandText().
class tst_CommandAction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandText_data();
    void commandText();
    void readyAccountExecutesAtOnce();
    void withoutActionTheLineIsNotAwaited();
    void waitsForTheLineThenExecutesOnce();
    void waitsForTheStatusSource();
    void targetFromTheAccountsContacts();
    void targetFromTheDirectoryOnceItIsReady();
    void lookupResultForAnotherIdentifierIsIgnored();
    void unresolvedTargetWaitsWithoutTimeOut();
    void withoutSessionControlNothingRuns();
    void timeOutShowsItsNoticeAndEndsTheAction();
    void doneActionDoesNotRunAgainAfterReconnect();
    void replacedActionGetsNoLateResult();

private:
    // Created before the first test function and held until the test object is destroyed, so the
    // accounts, which are locals of the test functions, live and die within its lifetime.
    std::unique_ptr<CoreProcessGuard> m_core;
};

void tst_CommandAction::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void tst_CommandAction::init()
{
    // The lookup service is reached through static functions, so its state outlasts a single test.
    // Entries have to be dropped and the service started again here, because one test calls stop()
    // and several compare lookupCount() with fixed numbers.
    CoreDirectoryLookup::clearEntries();
    CoreDirectoryLookup::start();
}

void tst_CommandAction::cleanup()
{
    // This also runs when a failed check has left a test early. A box left open would otherwise be
    // counted by the next test that looks at messageBoxes().
    closeMessageBoxes();
}

// Each row holds the decoded text and the values expected for verb, parameter and peer. An absent
// attribute and one without its closing quote both read as an empty string.
void tst_CommandAction::commandText_data()
{
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("target");

    QTest::newRow("all") << R"(verb="call" parameter="video" peer="sip:kim@lumeris.test")"
                         << "call" << "video" << "sip:kim@lumeris.test";
    QTest::newRow("missing names") << R"(peer="kim@x")" << "" << "" << "kim@x";
    QTest::newRow("missing closer") << R"(verb="call" peer="x)" << "call" << "" << "";
    // The value of verb starts after its opening quote and ends at the next one, which here is the
    // quote that opens peer's value, giving "call peer=". Each name is searched for in the whole
    // text, so peer is still found and gives "x".
    QTest::newRow("value runs to the next quote") << R"(verb="call peer="x")" << "call peer="
                                                  << "" << "x";
    QTest::newRow("names are case-sensitive") << R"(VERB="call" peer="x")" << "" << "" << "x";
    QTest::newRow("first occurrence") << R"(verb="a" verb="b")" << "a" << "" << "";
    QTest::newRow("non-ASCII") << QString::fromUtf8(u8R"(peer="jürgen@lumeris.test")") << ""
                               << "" << QString::fromUtf8(u8"jürgen@lumeris.test");
}

void tst_CommandAction::commandText()
{
    QFETCH(QString, decoded);
    QFETCH(QString, action);
    QFETCH(QString, detail);
    QFETCH(QString, target);

    // The command text is the Base64 form of the UTF-8 bytes. Base64 is pure ASCII, so
    // fromLatin1() loses nothing, even for the row with the umlaut.
    const QString text = QString::fromLatin1(decoded.toUtf8().toBase64());
    QCOMPARE(CommandAction::decode(text), decoded);
    QCOMPARE(CommandAction::attributeValue(decoded, "verb"), action);
    QCOMPARE(CommandAction::attributeValue(decoded, "parameter"), detail);
    QCOMPARE(CommandAction::attributeValue(decoded, "peer"), target);

    // The text ends at its first zero byte.
    const QByteArray withZero = decoded.toUtf8() + QByteArray("\0tail", 5);
    // The length 5 given above covers the zero byte and the four letters after it. Without it the
    // array would stop at the zero byte and be empty, and the check would only repeat the earlier
    // one.
    QCOMPARE(CommandAction::decode(QString::fromLatin1(withZero.toBase64())), decoded);
}

void tst_CommandAction::readyAccountExecutesAtOnce()
{
    auto account = makeAccount();
    // The arguments of encode() are action, target and parameter, with an optional identifier as
    // the fourth. An executed command is recorded in the same order: action, target, parameter.
    CommandAction action(CommandAction::encode("call", "kim@lumeris.test", "video"));
    // The spy has to exist before run(), because a ready account executes within that call and the
    // signal would be missed.
    QSignalSpy executed(&action, &CommandAction::execute);
    action.run(account.get());
    QCOMPARE(executed.count(), 1);
    QCOMPARE(action.stage(), CommandAction::Stage::Executed);
    QVERIFY(!action.isTimerRunning());
    QCOMPARE(account->sessionControl()->executedCommands(),
             (QList<QStringList>{{"call", "kim@lumeris.test", "video"}}));
}

void tst_CommandAction::withoutActionTheLineIsNotAwaited()
{
    auto account = makeAccount();
    account->firstStatePart()->setState(CoreStatePart::Starting);
    // The first state part is the line, and it is still starting. With "call" as the action the
    // same state makes run() wait, so the empty action alone is what lets this one through.
    CommandAction action(CommandAction::encode(QString(), "kim@lumeris.test", QString()));
    action.run(account.get());
    QCOMPARE(action.stage(), CommandAction::Stage::Executed);
    QCOMPARE(account->sessionControl()->executedCommands().size(), 1);
}

void tst_CommandAction::waitsForTheLineThenExecutesOnce()
{
    auto account = makeAccount();
    account->firstStatePart()->setState(CoreStatePart::Starting);
    CommandAction action(CommandAction::encode("call", "kim@lumeris.test", QString()));
    action.run(account.get());
    QCOMPARE(action.stage(), CommandAction::Stage::WaitingForReadiness);
    QVERIFY(action.isTimerRunning());
    QCOMPARE(account->sessionControl()->executedCommands().size(), 0);

    // A change of the directory part, which is awaited as well, only checks
    // again.
    account->secondStatePart()->setState(CoreStatePart::Degraded);
    account->secondStatePart()->setState(CoreStatePart::Ready);
    // Both changes of the second part reach the action while the line is still starting, so
    // neither may execute anything.
    QCOMPARE(account->sessionControl()->executedCommands().size(), 0);

    // The last missing part becomes ready, and the command executes inside this setState() call,
    // without a turn of the event loop.
    account->firstStatePart()->setState(CoreStatePart::Ready);
    QCOMPARE(account->sessionControl()->executedCommands().size(), 1);
    QVERIFY(!action.isTimerRunning());

    // Done: later changes and runs do nothing.
    account->firstStatePart()->setState(CoreStatePart::Starting);
    account->firstStatePart()->setState(CoreStatePart::Ready);
    // The two ways back in are both tried: a state change of the line and a direct run(). The
    // count has to stay at 1 after both.
    action.run(account.get());
    QCOMPARE(account->sessionControl()->executedCommands().size(), 1);
}

void tst_CommandAction::waitsForTheStatusSource()
{
    auto account = makeAccount();
    account->statusSource()->setReady(false);
    // The empty action keeps the line out of the conditions, so only the status source can hold
    // this command back.
    CommandAction action(CommandAction::encode(QString(), "tel:+49 30 1234", QString()));
    action.run(account.get());
    QCOMPARE(action.stage(), CommandAction::Stage::WaitingForReadiness);
    account->statusSource()->setReady(true);
    QCOMPARE(action.stage(), CommandAction::Stage::Executed);

    // A target the status source does not follow is not awaited there.
    account->statusSource()->setReady(false);
    // The source is not ready again, yet this command executes at once, because its target is not
    // one the source follows.
    CommandAction other(CommandAction::encode(QString(), "meeting room 4", QString()));
    other.run(account.get());
    QCOMPARE(other.stage(), CommandAction::Stage::Executed);
}

void tst_CommandAction::targetFromTheAccountsContacts()
{
    auto account = makeAccount();
    account->contextHandle()->addContact("c-17", "sip:robin@lumeris.test", "Robin");
    // The target is empty and only the identifier is given, so the address has to come from the
    // contact added above. No directory entry exists for "c-17".
    CommandAction action(CommandAction::encode("call", QString(), QString(), "c-17"));
    action.run(account.get());
    QCOMPARE(action.target(), QString("sip:robin@lumeris.test"));
    QCOMPARE(account->sessionControl()->executedCommands(),
             (QList<QStringList>{{"call", "sip:robin@lumeris.test", ""}}));
}

void tst_CommandAction::targetFromTheDirectoryOnceItIsReady()
{
    auto account = makeAccount();
    CoreDirectoryLookup::addEntry("d-5", "sip:sasha@lumeris.test", "Sasha");
    account->secondStatePart()->setState(CoreStatePart::Starting);
    CoreDirectoryLookup::stop();

    CommandAction action(CommandAction::encode("call", QString(), QString(), "d-5"));
    action.run(account.get());
    // No target yet, so no time-out runs.
    QCOMPARE(action.stage(), CommandAction::Stage::WaitingForTarget);
    QVERIFY(!action.isTimerRunning());
    // While the directory is not ready no lookup is sent, rather than one being sent and left
    // unanswered.
    QCOMPARE(CoreDirectoryLookup::lookupCount(), 0);

    // The directory comes up: the lookup starts and its answer arrives later.
    account->secondStatePart()->setState(CoreStatePart::Ready);
    QCOMPARE(CoreDirectoryLookup::lookupCount(), 1);
    // The answer is delivered through the event loop, so the stage is polled here instead of being
    // compared at once.
    QTRY_COMPARE(action.stage(), CommandAction::Stage::Executed);
    QCOMPARE(account->sessionControl()->executedCommands(),
             (QList<QStringList>{{"call", "sip:sasha@lumeris.test", ""}}));

    // No link is left: the directory coming up again looks nothing up.
    account->secondStatePart()->setState(CoreStatePart::Starting);
    account->secondStatePart()->setState(CoreStatePart::Ready);
    // A connection left over from the wait would react to this second change to Ready and raise
    // the count to 2.
    QCOMPARE(CoreDirectoryLookup::lookupCount(), 1);
}

void tst_CommandAction::lookupResultForAnotherIdentifierIsIgnored()
{
    auto account = makeAccount();
    CoreDirectoryLookup::addEntry("d-6", "sip:lee@lumeris.test", "Lee");
    CommandAction action(CommandAction::encode("call", QString(), QString(), "d-6"));
    CoreDirectoryLookup *service = CoreDirectoryLookup::instance();
    QVERIFY(service);
    // The answer to another client's lookup arrives first.
    emit service->lookupFinished(CoreDirectoryRecord{"d-7", QString::fromLatin1(QByteArray("sip:x@y").toBase64()), "X"}, "d-7");
    action.run(account.get());
    // This foreign answer arrives while the action waits for "d-6", as its own answer needs the
    // event loop, which has not run yet. If the identifier were not compared, the target would
    // become "sip:x@y".
    emit service->lookupFinished(CoreDirectoryRecord{"d-7", QString::fromLatin1(QByteArray("sip:x@y").toBase64()), "X"}, "d-7");
    QTRY_COMPARE(action.stage(), CommandAction::Stage::Executed);
    QCOMPARE(action.target(), QString("sip:lee@lumeris.test"));
}

void tst_CommandAction::unresolvedTargetWaitsWithoutTimeOut()
{
    auto account = makeAccount();
    CommandAction action(CommandAction::encode("call", QString(), QString(), "nobody"));
    // The interval of 20 ms is far below the 100 ms wait further down, so a timer started by
    // mistake would fire in time to be seen.
    action.setTimeoutInterval(20);
    QSignalSpy timedOut(&action, &CommandAction::timedOut);
    action.run(account.get());
    QCOMPARE(action.stage(), CommandAction::Stage::WaitingForTarget);
    QVERIFY(!action.isTimerRunning());
    QTest::qWait(100);
    QCOMPARE(timedOut.count(), 0);
    QVERIFY(messageBoxes().isEmpty());
}

void tst_CommandAction::withoutSessionControlNothingRuns()
{
    CommandAction action(CommandAction::encode("call", "kim@lumeris.test", QString()));
    QSignalSpy executed(&action, &CommandAction::execute);
    action.run(nullptr);
    // Running without an account leaves the stage at Created, so the same action can still be run
    // with a real account below.
    QCOMPARE(action.stage(), CommandAction::Stage::Created);

    {
        // An account without a session control: parsed, never executed, no
        // time-out.
        CoreControl::setAccountsWithoutSessionControl(true);
        auto account = makeAccount();
        // The switch is static and would affect accounts of later tests, so it is reset right
        // after the creation, before a check can leave the function early.
        CoreControl::setAccountsWithoutSessionControl(false);
        QVERIFY(!account->sessionControl());
        action.setTimeoutInterval(20);
        action.run(account.get());
        QCOMPARE(action.target(), QString("kim@lumeris.test"));
        QVERIFY(!action.isTimerRunning());
        QCOMPARE(executed.count(), 0);
    }
}

void tst_CommandAction::timeOutShowsItsNoticeAndEndsTheAction()
{
    auto account = makeAccount();
    // The display name comes from outside: it must show as plain text.
    account->contextHandle()->addContact("c-1", "sip:Eve@Lumeris.test", "<b>Eve</b>");
    account->firstStatePart()->setState(CoreStatePart::Starting);
    CommandAction action(CommandAction::encode("call", "sip:eve@lumeris.test", QString()));
    action.setTimeoutInterval(50);
    QSignalSpy timedOut(&action, &CommandAction::timedOut);
    QSignalSpy executed(&action, &CommandAction::execute);
    action.run(account.get());
    // The 5000 ms are only an upper limit for slow machines, and wait() returns as soon as the 50
    // ms time-out has fired.
    QVERIFY(timedOut.wait(5000));
    QCOMPARE(timedOut.first().value(0).toString(), QString("<b>Eve</b>"));
    QCOMPARE(action.stage(), CommandAction::Stage::TimedOut);

    QTRY_COMPARE(messageBoxes().size(), 1);
    MessageBoxDialog *box = messageBoxes().first();
    QVERIFY(boxText(box).contains("<b>Eve</b>"));
    // With plain text the label shows the characters of "<b>Eve</b>" themselves. With rich text
    // detection the name would be rendered in bold and could bring other markup into the notice.
    QCOMPARE(box->textLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(box->windowModality(), Qt::NonModal);

    // Abandoned: the line coming up executes nothing, and no second box opens.
    account->firstStatePart()->setState(CoreStatePart::Ready);
    action.run(account.get());
    // More than two intervals of 50 ms pass here, enough for a restarted timer to fire and open a
    // second box.
    QTest::qWait(120);
    QCOMPARE(executed.count(), 0);
    QCOMPARE(account->sessionControl()->executedCommands().size(), 0);
    QCOMPARE(messageBoxes().size(), 1);
}

void tst_CommandAction::doneActionDoesNotRunAgainAfterReconnect()
{
    auto first = makeAccount();
    first->firstStatePart()->setState(CoreStatePart::Starting);
    CommandAction action(CommandAction::encode("call", "kim@lumeris.test", QString()));
    QSignalSpy executed(&action, &CommandAction::execute);
    action.run(first.get());
    QCOMPARE(executed.count(), 0);

    // The account goes and a new one comes (sign-in again): the action now
    // waits for the new account's parts only.
    auto second = makeAccount();
    second->firstStatePart()->setState(CoreStatePart::Starting);
    action.run(second.get());
    // The first account is kept alive on purpose, so its line can still report Ready. Had the
    // second run() kept the old connection, the command could execute here although the second
    // account's line is still starting.
    first->firstStatePart()->setState(CoreStatePart::Ready);
    QCOMPARE(executed.count(), 0);
    second->firstStatePart()->setState(CoreStatePart::Ready);
    QCOMPARE(executed.count(), 1);
    QCOMPARE(second->sessionControl()->executedCommands().size(), 1);
    QCOMPARE(first->sessionControl()->executedCommands().size(), 0);

    // Another reconnect: the executed command does not run again.
    auto third = makeAccount();
    // The third account is ready from the start, so an action that was not finished would execute
    // within this call.
    action.run(third.get());
    QCOMPARE(executed.count(), 1);
    QCOMPARE(third->sessionControl()->executedCommands().size(), 0);
}

void tst_CommandAction::replacedActionGetsNoLateResult()
{
    auto account = makeAccount();
    CoreDirectoryLookup::addEntry("d-8", "sip:noor@lumeris.test", "Noor");
    // Held by pointer so that it can be destroyed in the middle of the test, while its lookup is
    // still under way.
    auto first = std::make_unique<CommandAction>(CommandAction::encode("call", QString(), QString(), "d-8"));
    first->run(account.get());
    QCOMPARE(CoreDirectoryLookup::lookupCount(), 1);
    // Replaced before the directory answered.
    first.reset();
    CommandAction second(CommandAction::encode("chat", "kim@lumeris.test", QString()));
    second.run(account.get());
    // Runs the event loop so that the answer for "d-8" can be delivered, now that the action which
    // asked for it is gone.
    QTest::qWait(50);
    // The whole list is compared, so a late "call" to the looked-up address would show as an extra
    // entry beside the "chat".
    QCOMPARE(account->sessionControl()->executedCommands(),
             (QList<QStringList>{{"chat", "kim@lumeris.test", ""}}));
}

// The notices are widgets and need a QApplication, which this macro creates when the widgets
// module is in use. The moc file has to be included after the class, because a Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(tst_CommandAction)
#include "tst_commandaction.moc"
