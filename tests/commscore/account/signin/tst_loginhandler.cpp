/*
 * Runs sign-ins and sign-outs through a CoreSession and its LoginHandler against the simulated
 * provider, checking the order of states and signals, the refused calls and the lifetime of the
 * account. Each test gets a freshly started session from init(). An accepted signIn() returns at
 * once, and the attempt goes on in the event loop until the session emits accountReady or the
 * handler emits signInFailed. Signal spies are therefore set up before the call they observe.
 * CoreControl steers the simulated core for the whole process, so init() resets it before each
 * test.
 */
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/AccountContext.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessState.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/MemoryLogAppender.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

namespace {

// Has to name the first account in the provider file, in the provider's own spelling:
// demoPassword() takes the password at index 0, and tests compare account names with this text
// exactly.
const QString DemoUser = QStringLiteral("demo@lumeris.test");
// The demo password is data of the simulated provider; tests read it from the
// built-in provider file instead of repeating it.
QString demoPassword()
{
    // The resource path can be opened only after CoreControl::reset() has registered the core's
    // resources. A failure gives an empty string, which initTestCase() turns into a failed run.
    QFile file(QStringLiteral(":/commscore/provider.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Qt's JSON classes answer a missing key, a wrong type or an index out of range with an empty
    // value, so a changed file layout ends in an empty password and not in a crash.
    const QJsonArray accounts = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("accounts")).toArray();
    return accounts.at(0).toObject().value(QStringLiteral("password")).toString();
}

QList<int> states(const QSignalSpy &spy)
{
    // Keeps the states in the order they were emitted, so a single list comparison checks order,
    // number and repeats together.
    QList<int> result;
    for (const QList<QVariant> &arguments : spy)
        result.append(arguments.at(0).toInt());
    return result;
}

// The states of a complete attempt in order. Success ends at SigningIn, which is also where a
// signed-in handler stays; a failure adds SignedOut. The cancel test uses leading parts of this
// list, so the order matters there too.
const QList<int> SignInStates = {LoginHandler::Initializing, LoginHandler::DetectingProxy,
                                 LoginHandler::FetchingPreLoginInfo,
                                 LoginHandler::FetchingIntraLoginInfo, LoginHandler::SigningIn};

} // namespace

// The session is new for each function and each data row, while the folder and the password are
// kept for the whole run.
class TestLoginHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void demoSignInRunsThroughTheStates();
    void failedSignInEndsSignedOut_data();
    void failedSignInEndsSignedOut();
    void forcedFailureAppliesOnce();
    void signInWhileSignedInIsRefused();
    void signInAndOutStrictlyAlternate();
    void signInGoesOnWhenThePeopleAreRead_data();
    void signInGoesOnWhenThePeopleAreRead();
    void cancelDuringSignIn_data();
    void cancelDuringSignIn();
    void cancelWithoutAttemptIsRefused();
    void exitingSignsOutThenQuits();
    void exitingWhileSignedOutQuitsAtOnce();
    void signedOutFromTheClientCancelsAnAttempt();
    void startFailsForAnUnusableFolder();
    void sessionErrorsNameTheirSource();
    void errorControlReachesOnlyStartedSessions();
    void accountCarriesAnUpdateService();

private:
    bool signInDemo();

    // Each init() starts its session on the same two paths below this folder, so files written by
    // one test are still there for the next. Declared before m_session, and so destroyed after it.
    QTemporaryDir m_dir;
    std::unique_ptr<CoreSession> m_session;
    // Read once from the provider file; it serves for signing in and for checking that the log
    // does not contain it.
    QString m_password;
};

void TestLoginHandler::initTestCase()
{
    CoreControl::reset(); // registers the core's resources
    m_password = demoPassword();
    QVERIFY(!m_password.isEmpty());
}

void TestLoginHandler::init()
{
    CoreControl::reset();
    // Set after reset(), which could otherwise undo it. With 0 the steps follow without delay but
    // still need the event loop, so signIn() returns before the attempt is through.
    CoreControl::setStepInterval(0);
    m_session = std::make_unique<CoreSession>();
    QSignalSpy started(m_session.get(), &CoreSession::started);
    QVERIFY(m_session->start(m_dir.filePath(QStringLiteral("settings")), m_dir.filePath(QStringLiteral("cache"))));
    QVERIFY(m_session->loginHandler());
    QCOMPARE(m_session->loginHandler()->state(), LoginHandler::SignedOut);
    QCOMPARE(started.count(), 0); // only on the next event-loop turn
    // wait() reports only signals that arrive while it waits. The count of 0 just before shows
    // that none came earlier and was missed.
    QVERIFY(started.wait(5000));
}

void TestLoginHandler::cleanup()
{
    // Destroys the session before the next init() resets the core below it.
    m_session.reset();
}

bool TestLoginHandler::signInDemo()
{
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);
    // A refused call emits no accountReady, so waiting for one would only run into the timeout.
    if (!m_session->loginHandler()->signIn(DemoUser, m_password))
        return false;
    // The count also rejects an account that was announced twice by the time the wait ends.
    return ready.wait(5000) && ready.count() == 1;
}

void TestLoginHandler::demoSignInRunsThroughTheStates()
{
    MemoryLogAppender log;
    LoginHandler *handler = m_session->loginHandler();
    QSignalSpy stateSpy(handler, &LoginHandler::stateChanged);
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);
    QSignalSpy committed(handler, &LoginHandler::loginOptionCommitted);
    QSignalSpy failed(handler, &LoginHandler::signInFailed);

    // User names compare without letter case; the provider's spelling wins.
    QVERIFY(handler->signIn(QStringLiteral("  DEMO@Lumeris.test "), m_password));
    // Only the first state has been reached when signIn() returns; the others follow in the event
    // loop.
    QCOMPARE(handler->state(), LoginHandler::Initializing);
    QVERIFY(ready.wait(5000));

    QCOMPARE(states(stateSpy), SignInStates);
    // There is no separate state for being signed in: the handler stays at SigningIn until the
    // sign-out begins.
    QCOMPARE(handler->state(), LoginHandler::SigningIn);
    QCOMPARE(ready.count(), 1);
    auto *account = ready.at(0).at(0).value<CoreAccount *>();
    QVERIFY(account);
    QCOMPARE(m_session->account(), account);
    // The name was typed in capitals with blanks around it; account and handler both give the
    // provider's lower-case form.
    QCOMPARE(account->userName(), DemoUser);
    QCOMPARE(handler->userName(), DemoUser);
    QCOMPARE(account->displayName(), QStringLiteral("Alex Morgan"));
    // Compares pointers: once signed in, the session hands out the account's own configuration
    // object, not a copy.
    QCOMPARE(m_session->configuration(), account->configuration());
    QCOMPARE(account->configuration()->intValue(31), 3);
    QCOMPARE(account->configuration()->stringValue(32), QStringLiteral("Lumeris Demo Telecom"));
    QVERIFY(account->contextHandle());
    QVERIFY(handler->failureReason().isEmpty());
    QCOMPARE(committed.count(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(handler->stateTest5());

    // One more pass through the event loop, so that a second accountReady queued behind the first
    // would be counted.
    QTest::qWait(0);
    QCOMPARE(ready.count(), 1);
    QVERIFY(!log.contains(m_password));
}

void TestLoginHandler::failedSignInEndsSignedOut_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");
    // True where signIn() itself refuses the input: it returns false, and signInFailed has been
    // emitted by then. False where the attempt starts, runs through its states and fails at the
    // end.
    QTest::addColumn<bool>("atOnce");

    // Shared by the wrong password and the unknown user, so the message does not tell which of the
    // two was wrong.
    const QString incorrect = QStringLiteral("The user name or password is incorrect.");
    QTest::newRow("wrong password") << DemoUser << QStringLiteral("Wr0ng-Secret-9931") << incorrect << false;
    // Passwords are compared with letter case, unlike user names.
    QTest::newRow("demo password with another case") << DemoUser << QStringLiteral("lumeris-DEMO-2026") << incorrect << false;
    QTest::newRow("unknown user") << QStringLiteral("nobody@lumeris.test") << QStringLiteral("Wr0ng-Secret-9931")
                                  << incorrect << false;
    QTest::newRow("empty user") << QString() << QStringLiteral("Wr0ng-Secret-9931")
                                << QStringLiteral("Enter your user name.") << true;
    // Blanks around the name are dropped before the check, so three blanks count as no name.
    QTest::newRow("blank user") << QStringLiteral("   ") << QStringLiteral("Wr0ng-Secret-9931")
                                << QStringLiteral("Enter your user name.") << true;
    QTest::newRow("empty password") << DemoUser << QString() << QStringLiteral("Enter your password.") << true;
}

void TestLoginHandler::failedSignInEndsSignedOut()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    QFETCH(bool, atOnce);

    MemoryLogAppender log;
    LoginHandler *handler = m_session->loginHandler();
    QSignalSpy stateSpy(handler, &LoginHandler::stateChanged);
    QSignalSpy failed(handler, &LoginHandler::signInFailed);
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);

    // signIn() returns whether an attempt has started, hence the opposite of atOnce.
    QCOMPARE(handler->signIn(user, password), !atOnce);
    // For input refused at once the signal has already been emitted; waiting for another would
    // only time out.
    if (!atOnce)
        QVERIFY(failed.wait(5000));

    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), reason);
    QCOMPARE(handler->failureReason(), reason);
    QCOMPARE(handler->state(), LoginHandler::SignedOut);
    // A wrong password gives the five attempt states and then SignedOut, six in all. An empty user
    // name gives none, as the handler did not leave SignedOut.
    QCOMPARE(states(stateSpy), atOnce ? QList<int>() : SignInStates + QList<int>{LoginHandler::SignedOut});
    QCOMPARE(ready.count(), 0);
    QVERIFY(!m_session->account());
    QVERIFY(handler->isReadyForSignIn());
    // An empty text is found in any string, so the row without a password has to skip this check.
    if (!password.isEmpty())
        QVERIFY(!log.contains(password));
    QVERIFY(!log.contains(m_password));

    // A new attempt clears the reason while it runs.
    QVERIFY(handler->signIn(DemoUser, m_password));
    // The test ends with this attempt still running, so cleanup() also destroys a session in the
    // middle of a sign-in.
    QVERIFY(handler->failureReason().isEmpty());
}

void TestLoginHandler::forcedFailureAppliesOnce()
{
    LoginHandler *handler = m_session->loginHandler();
    QSignalSpy failed(handler, &LoginHandler::signInFailed);
    const QString reason = QStringLiteral("The service is not reachable.");
    // The credentials used below are correct, so the failure can come only from this call.
    CoreControl::failNextSignIn(reason);

    QVERIFY(handler->signIn(DemoUser, m_password));
    QVERIFY(failed.wait(5000));
    QCOMPARE(handler->failureReason(), reason);
    QCOMPARE(handler->state(), LoginHandler::SignedOut);

    // The same credentials succeed now, which shows that the forced failure was used up by one
    // attempt.
    QVERIFY(signInDemo());
}

void TestLoginHandler::signInWhileSignedInIsRefused()
{
    QVERIFY(signInDemo());
    LoginHandler *handler = m_session->loginHandler();
    // The spies are made after the sign-in, so they see only what the refused calls below cause.
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);
    QSignalSpy stateSpy(handler, &LoginHandler::stateChanged);

    QVERIFY(!handler->signIn(DemoUser, m_password));
    // The state reads SigningIn, as in the last step of an attempt, but the attempt is over and
    // there is nothing left to cancel.
    QVERIFY(!handler->cancelSignIn());
    QTest::qWait(0);
    QCOMPARE(ready.count(), 0);
    QCOMPARE(stateSpy.count(), 0);
    QCOMPARE(handler->state(), LoginHandler::SigningIn);
    QVERIFY(!handler->isReadyForSignIn());
}

void TestLoginHandler::signInAndOutStrictlyAlternate()
{
    LoginHandler *handler = m_session->loginHandler();
    // Context object of the two connections. When it goes, Qt disconnects the lambdas, so they
    // cannot touch these locals when cleanup() destroys the session later.
    QObject receiver;
    QStringList events;
    QList<CoreAccount *> handedOver;
    connect(m_session.get(), &CoreSession::accountReady, &receiver, [&](CoreAccount *account) {
        events << QStringLiteral("ready");
        handedOver << account;
    });
    connect(m_session.get(), &CoreSession::accountReleased, &receiver, [&](CoreAccount *account) {
        events << QStringLiteral("released");
        // The account is still usable while the release is announced.
        QCOMPARE(account->userName(), DemoUser);
        // The released object must be the one most recently handed over, not just an account with
        // the same name.
        QCOMPARE(account, handedOver.last());
    });
    // With nobody signed in the call is refused and adds nothing to the events.
    QVERIFY(!handler->signOut());

    for (int round = 0; round < 3; ++round) {
        QVERIFY(signInDemo());
        QPointer<CoreAccount> account = m_session->account();
        // Made anew in each round after the sign-in, so it holds just the two states of the
        // sign-out.
        QSignalSpy stateSpy(handler, &LoginHandler::stateChanged);
        QSignalSpy released(m_session.get(), &CoreSession::accountReleased);

        QVERIFY(handler->signOut());
        // The release is announced within signOut(), so no waiting is needed here, and the session
        // has already let go of the account.
        QCOMPARE(released.count(), 1);
        QVERIFY(!m_session->account());
        QVERIFY(!handler->signOut());
        // The step from SigningOut to SignedOut comes later through the event loop, unlike the
        // release above.
        QTRY_COMPARE(handler->state(), LoginHandler::SignedOut);
        QCOMPARE(states(stateSpy), (QList<int>{LoginHandler::SigningOut, LoginHandler::SignedOut}));
        // The account object may outlive signOut() for a while; it has to be gone in the end, or
        // each round would leave one behind.
        QTRY_VERIFY(account.isNull());
        QVERIFY(handler->isReadyForSignIn());
    }
    QCOMPARE(events, (QStringList{QStringLiteral("ready"), QStringLiteral("released"),
                                  QStringLiteral("ready"), QStringLiteral("released"),
                                  QStringLiteral("ready"), QStringLiteral("released")}));
}

void TestLoginHandler::signInGoesOnWhenThePeopleAreRead_data()
{
    QTest::addColumn<bool>("signOutFirst");
    // The flag decides whether the user signs out while the sign-in is held up waiting for the
    // people.
    QTest::newRow("read, then signed in") << false;
    QTest::newRow("signed out before the read ends") << true;
}

// A sign-in that comes while the account's people are read on a worker
// neither reads them a second time nor holds this thread: it goes on when
// the worker is through, unless the user signed out meanwhile.
void TestLoginHandler::signInGoesOnWhenThePeopleAreRead()
{
    QFETCH(bool, signOutFirst);
    LoginHandler *handler = m_session->loginHandler();
    // As at start: the people stay in the file until read.
    QVERIFY(CoreProcessState::instance()->loadProvider(QString(), ProviderDirectory::PeopleCheck::WhenRead));
    // The test gets the reading as a function and so decides itself when it runs. Until then the
    // people count as unread.
    std::function<void()> reader = CoreProcessState::instance()->provider().readerOfPeople();
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);
    QSignalSpy committed(handler, &LoginHandler::loginOptionCommitted);

    QVERIFY(handler->signIn(DemoUser, m_password));
    // The sign-in gets as far as committing its login option; only the hand-over of the account is
    // held back.
    QVERIFY(committed.wait(5000));
    // Gives an accountReady sent too early the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(ready.count(), 0);
    QVERIFY(!m_session->account());
    if (signOutFirst) {
        // Accepted although the session has no account yet, because a held-up sign-in can still be
        // ended.
        QVERIFY(handler->signOut());
        QTRY_COMPARE(handler->state(), LoginHandler::SignedOut);
    }

    // Joining at once keeps the order fixed: the read is complete, and what it sets off in this
    // thread can still wait for the event loop.
    std::thread worker(reader);
    worker.join();
    if (signOutFirst) {
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 0);
        QVERIFY(!m_session->account());
        // The reading finished although the first sign-in was given up, so a new one goes through
        // without being held.
        QVERIFY(signInDemo());
    } else {
        // wait() sees only signals emitted from here on, so this also shows that the account is
        // handed over from the event loop and not while the worker ran.
        QVERIFY(ready.wait(5000));
    }
    QVERIFY(!m_session->account()->contextHandle()->contacts().isEmpty());
}

void TestLoginHandler::cancelDuringSignIn_data()
{
    QTest::addColumn<int>("cancelIn");
    // The row names are keys of the first enum registered in LoginHandler, so the state enum has
    // to stay at index 0.
    for (int state : SignInStates)
        QTest::newRow(LoginHandler::staticMetaObject.enumerator(0).valueToKey(state)) << state;
}

void TestLoginHandler::cancelDuringSignIn()
{
    QFETCH(int, cancelIn);

    LoginHandler *handler = m_session->loginHandler();
    // Connected before the cancelling lambda on purpose of order: slots run in the order of
    // connection, so the spy records a state before the cancel can cause the next one.
    QSignalSpy stateSpy(handler, &LoginHandler::stateChanged);
    QSignalSpy failed(handler, &LoginHandler::signInFailed);
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);
    QObject receiver;
    // Cancels from within the signal, while the handler is still announcing the state. The later
    // SignedOut does not match cancelIn, so the lambda cancels once.
    connect(handler, &LoginHandler::stateChanged, &receiver, [&](int state) {
        if (state == cancelIn)
            QVERIFY(handler->cancelSignIn());
    });

    QVERIFY(handler->signIn(DemoUser, m_password));
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(handler->failureReason(), QStringLiteral("Sign-in was cancelled."));
    QCOMPARE(handler->state(), LoginHandler::SignedOut);

    // Nothing goes on after the cancel.
    QTest::qWait(50);
    QCOMPARE(ready.count(), 0);
    // Cancelling in FetchingPreLoginInfo, at index 2, keeps the first 3 states; with SignedOut
    // added the list has 4. Cancelling in SigningIn keeps all 5.
    QList<int> expected = SignInStates.mid(0, SignInStates.indexOf(cancelIn) + 1);
    expected << LoginHandler::SignedOut;
    QCOMPARE(states(stateSpy), expected);
}

void TestLoginHandler::cancelWithoutAttemptIsRefused()
{
    LoginHandler *handler = m_session->loginHandler();
    QSignalSpy failed(handler, &LoginHandler::signInFailed);
    QVERIFY(!handler->cancelSignIn());
    // A refused cancel is told only by the return value; signInFailed stays reserved for attempts
    // that had begun.
    QCOMPARE(failed.count(), 0);
    QCOMPARE(handler->state(), LoginHandler::SignedOut);
}

void TestLoginHandler::exitingSignsOutThenQuits()
{
    QVERIFY(signInDemo());
    QObject receiver;
    QStringList events;
    connect(m_session.get(), &CoreSession::accountReleased, &receiver, [&] { events << QStringLiteral("released"); });
    connect(m_session.get(), &CoreSession::quitRequested, &receiver, [&] {
        events << QStringLiteral("quit");
        // The quit request has to wait until the sign-out is complete, not merely started.
        QCOMPARE(m_session->loginHandler()->state(), LoginHandler::SignedOut);
    });

    // Queued, so that the exit begins in the event loop and not inside this call. As it goes by
    // name, onExiting must stay known to the meta-object.
    QMetaObject::invokeMethod(m_session.get(), "onExiting", Qt::QueuedConnection);
    QTRY_COMPARE(events.size(), 2);
    QCOMPARE(events, (QStringList{QStringLiteral("released"), QStringLiteral("quit")}));
    // A further turn of the event loop would bring out a quit requested twice.
    QTest::qWait(0);
    QCOMPARE(events.size(), 2);
}

void TestLoginHandler::exitingWhileSignedOutQuitsAtOnce()
{
    QSignalSpy quit(m_session.get(), &CoreSession::quitRequested);
    QSignalSpy released(m_session.get(), &CoreSession::accountReleased);
    m_session->onExiting();
    // Nothing has to be signed out first, so the request is emitted before onExiting() returns.
    QCOMPARE(quit.count(), 1);
    QCOMPARE(released.count(), 0);
}

void TestLoginHandler::signedOutFromTheClientCancelsAnAttempt()
{
    // A long interval holds the attempt in an early step, so the sign-out below surely meets it
    // halfway. The next init() sets the interval back to 0.
    CoreControl::setStepInterval(10000);
    LoginHandler *handler = m_session->loginHandler();
    QSignalSpy failed(handler, &LoginHandler::signInFailed);
    QVERIFY(handler->signIn(DemoUser, m_password));
    QVERIFY(handler->stateTest1());

    m_session->onSignedOut();
    // The attempt ends within the call and is reported as a failure, as no account existed that
    // could be released.
    QCOMPARE(handler->state(), LoginHandler::SignedOut);
    QCOMPARE(failed.count(), 1);
    QVERIFY(!handler->stateTest1());
}

void TestLoginHandler::startFailsForAnUnusableFolder()
{
    // A path below a plain file cannot become a folder, whoever runs the test.
    const QString blocker = m_dir.filePath(QStringLiteral("plain-file"));
    // Opening for writing creates the file, whose mere existence makes the paths below it
    // unusable.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // A session of its own, because m_session has already been started by init().
    CoreSession session;
    QSignalSpy started(&session, &CoreSession::started);
    QVERIFY(!session.start(blocker + QStringLiteral("/settings"), m_dir.filePath(QStringLiteral("cache"))));
    QVERIFY(!session.loginHandler());
    // Here only the cache folder is unusable. The same object is tried again, so a failed start
    // must leave no login handler from the folder that did work.
    QVERIFY(!session.start(m_dir.filePath(QStringLiteral("settings")), blocker + QStringLiteral("/cache")));
    QVERIFY(!session.loginHandler());
    QVERIFY(!session.start(QString(), QString()));
    // started is emitted on a later turn of the event loop, so the zero count means something only
    // after this.
    QTest::qWait(0);
    QCOMPARE(started.count(), 0);

    // Starting twice is refused.
    QVERIFY(!m_session->start(m_dir.filePath(QStringLiteral("settings")), m_dir.filePath(QStringLiteral("cache"))));
}

void TestLoginHandler::sessionErrorsNameTheirSource()
{
    QSignalSpy errors(m_session.get(), &CoreSession::errorOccurred);
    QSignalSpy cleared(m_session.get(), &CoreSession::errorCleared);

    // Nobody signed in: the login object reports.
    QCOMPARE(CoreControl::raiseSessionError(2, 5), 1);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.last().at(0).value<QObject *>(), m_session->loginHandler());
    // The signal carries the two numbers the other way round from the control call:
    // raiseSessionError(2, 5) arrives with 5 at index 1 and 2 at index 2.
    QCOMPARE(errors.last().at(1).toInt(), 5);
    QCOMPARE(errors.last().at(2).toInt(), 2);

    QVERIFY(signInDemo());
    QCOMPARE(CoreControl::raiseSessionError(8, 1), 1);
    QCOMPARE(errors.last().at(0).value<QObject *>(), m_session->account());
    // With the third argument set, the error names the login object even though an account is
    // signed in.
    QCOMPARE(CoreControl::raiseSessionError(3, 0, true), 1);
    QCOMPARE(errors.last().at(0).value<QObject *>(), m_session->loginHandler());
    QCOMPARE(errors.count(), 3);

    QCOMPARE(CoreControl::clearSessionError(), 1);
    QCOMPARE(cleared.count(), 1);
}

void TestLoginHandler::errorControlReachesOnlyStartedSessions()
{
    // Left unstarted for the whole test; it must be neither counted nor told.
    CoreSession unstarted;
    QSignalSpy unstartedErrors(&unstarted, &CoreSession::errorOccurred);
    QSignalSpy errors(m_session.get(), &CoreSession::errorOccurred);
    {
        // A session that has gone is no longer told.
        CoreSession shortLived;
        QVERIFY(shortLived.start(m_dir.filePath(QStringLiteral("settings2")),
                                 m_dir.filePath(QStringLiteral("cache2"))));
        // Reaches two sessions, the one from init() and shortLived. The return value is the number
        // of sessions told.
        QCOMPARE(CoreControl::raiseSessionError(10, 0), 2);
    }
    // Back to 1, as shortLived was destroyed at the end of its block.
    QCOMPARE(CoreControl::raiseSessionError(10, 0), 1);
    QCOMPARE(CoreControl::clearSessionError(), 1);
    // The session from init() saw both raised errors; clearing has its own signal and does not
    // count here.
    QCOMPARE(errors.count(), 2);
    QCOMPARE(unstartedErrors.count(), 0);
}

void TestLoginHandler::accountCarriesAnUpdateService()
{
    QVERIFY(signInDemo());
    QPointer<CoreAccount> account = m_session->account();
    QPointer<CoreUpdateService> service = account->updateService();
    QVERIFY(service);
    // Being a child of the account, the service is deleted with it and needs no owner of its own.
    QCOMPARE(service->parent(), account.data());
    QSignalSpy noted(service.data(), &CoreUpdateService::updateNoteChanged);

    service->setUpdateNote(QStringLiteral("from the menu"));
    QCOMPARE(service->updateNote(), QStringLiteral("from the menu"));
    service->setUpdateNote(QString());
    service->setUpdateNote(QString());
    QCOMPARE(service->updateNote(), QString());
    // Every hand-over is reported, also a repeated one.
    QCOMPARE(noted.count(), 3);

    QVERIFY(m_session->loginHandler()->signOut());
    QTRY_VERIFY(account.isNull());
    // No waiting is needed, because the account's destructor deletes its children and the account
    // is already gone.
    QVERIFY(service.isNull());
}

// Creates a QCoreApplication, which provides the event loop the attempts need without requiring a
// display.
QTEST_GUILESS_MAIN(TestLoginHandler)
#include "tst_loginhandler.moc"
