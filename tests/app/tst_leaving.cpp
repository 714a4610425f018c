// Sign-out and exit of the standard client over the stand-in core: the user
// is asked only while a communication session objects (a call being set up
// or running, unless the user switched the question off, or the provider
// lets the account sign out without asking); an open question is raised
// again rather than asked twice; an exit tells the core once, whatever asks
// for it afterwards (the exit action that the quit step triggers, another
// click); and the client ends only once the core reports no active items.
//
// Built twice: leaving while signed in, and (LUMERIS_TEST_EXIT_SIGNED_OUT)
// exiting from the login window, since an exit ends the application object.

#include "ActionRegistry.h"
#include "AppCoreSession.h"
#include "CommsSessionUiData.h"
#include "CommunicationSession.h"
#include "CommunicationsWindowManager.h"
#include "CoreAccount.h"
#include "CoreControl.h"
#include "CoreProcessGuard.h"
#include "CoreServices.h"
#include "CoreSettingsStore.h"
#include "LoginHandler.h"
#include "LoginWindowController.h"
#include "MainWindowController.h"
#include "MessageBoxProbe.h"
#include "QmlEngineHolder.h"
#include "QmlWarningCollector.h"
#include "RecordingDesktopFunctions.h"
#include "StandardApplication.h"
#include "TestProvider.h"

#include <QAction>
#include <QtTest>

namespace {

// Global stored setting: ask before leaving while a call runs.
constexpr int askBeforeLeavingSetting = 38;

// An invalid QVariant is a legal value here and stands for no choice by the user: the test rows
// that write it for the leave question still expect to be asked.
void writeGlobalSetting(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(id), value));
}

#ifndef LUMERIS_TEST_EXIT_SIGNED_OUT
// Compares the whole label, so a shortcut ampersand would count as part of the text. The result is
// null when no button below the parent matches.
QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    const QList<QPushButton *> buttons = parent->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
#endif

} // namespace

// The tests share one application object, and cleanup() brings it back to the login window with
// default settings after each of them. The exit tests run the event loop themselves through exec()
// and place their steps in it with zero timers; the sign-out tests need only short waits. Counters
// of the login object run on from test to test, so tests that follow others compare them with a
// value taken at their start.
class tst_Leaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
#ifdef LUMERIS_TEST_EXIT_SIGNED_OUT
    void exitFromTheLoginWindowAsksNothingAndWaitsForTheCore();
#else
    void signOutWithoutSessionsAsksNothing();
    void signOutAsksOnlyWhileASessionObjects_data();
    void signOutAsksOnlyWhileASessionObjects();
    void openQuestionIsRaisedNotAskedAgain();
    // Has to stay the last slot: Qt Test runs them in the order of declaration, and the exit made
    // here cannot be taken back for the shared application object.
    void exitAsksOnceTellsTheCoreOnceAndWaitsForIt();
#endif

private:
    LoginHandler *login() const { return m_application->coreSession()->loginHandler(); }
    QAction *action(int id) const { return m_application->actionRegistry()->action(id); }
    void signIn();

    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    // Members because the application object refers to argc and argv as long as it lives.
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    StandardApplication *m_application = nullptr;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void tst_Leaving::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    // Setting 0 records the agreement as accepted; it is written before the application starts.
    writeGlobalSetting(0, true);
    m_provider = std::make_unique<TestProvider>(QStringLiteral("leaving@lumeris.test"),
                                                QStringLiteral("Lee Leaving"));
    QVERIFY(m_provider->install());
    m_application = new StandardApplication(m_argc, m_argv);
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    // Created before start(), so warnings from the first windows are collected as well.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    QVERIFY(m_application->start());
    QTRY_VERIFY(m_application->loginWindowController()
                && m_application->loginWindowController()->isVisible());
}

void tst_Leaving::cleanupTestCase()
{
    // Taken down in reverse order: the collector first, then the application, and the core guard
    // last.
    m_warnings.reset();
    delete m_application;
    m_application = nullptr;
    m_core.reset();
}

void tst_Leaving::cleanup()
{
    // Nothing here empties the collector, so a warning from the start or from any test so far
    // fails this check.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
    closeMessageBoxes();
    // The login object is called directly and not through the sign-out action, because a call left
    // running by the test would make the action ask first. Once an exit is under way there is no
    // sign-in to undo.
    if (m_application->primaryCoreObject() && !m_application->isExitUnderWay()) {
        login()->signOut();
        QTRY_COMPARE(m_application->primaryCoreObject(), nullptr);
        QTRY_VERIFY(login()->isReadyForSignIn());
    }
    // These values are not tied to an account and would carry over into the next test or data row.
    writeGlobalSetting(askBeforeLeavingSetting, QVariant());
    CoreControl::setSignOutWithoutConfirmation(false);
    CoreControl::setCoreItemCount(0);
}

void tst_Leaving::signIn()
{
    QTRY_VERIFY(login()->isReadyForSignIn());
    QVERIFY(login()->signIn(m_provider->userName(), m_provider->password()));
    // Waits for the main window and not just the account, since the tests go on to use the
    // signed-in windows.
    QTRY_VERIFY(m_application->mainWindowController());
}

#ifdef LUMERIS_TEST_EXIT_SIGNED_OUT

void tst_Leaving::exitFromTheLoginWindowAsksNothingAndWaitsForTheCore()
{
    QPointer<LoginWindowController> loginWindow = m_application->loginWindowController();
    QVERIFY(loginWindow);
    QVERIFY(!m_application->communicationsWindowManager());
    // With no account there is no communications window manager, and so no session that could
    // object.
    QVERIFY(m_application->canLeaveWithoutAsking());
    QSignalSpy exiting(m_application, &Application::exiting);
    QSignalSpy quitRequested(m_application->coreSession(), &CoreSession::quitRequested);
    // Two items, lowered in two steps below, so that the client has to wait for the last one and
    // not just for a change.
    CoreControl::setCoreItemCount(2);

    bool waitedForTheCore = false;
    // Starts at -1 so that the later compare with 0 also proves that the handler ran.
    int boxesSeen = -1;
    // The handler runs when the core is told to quit. Its zero timer fires only if the event loop
    // goes on afterwards, so waitedForTheCore stays false if the client ends at once.
    connect(m_application->coreSession(), &CoreSession::quitRequested, this, [&] {
        boxesSeen = messageBoxes().size();
        // Still running after the core asked to quit: its items keep it.
        QTimer::singleShot(0, this, [&] {
            waitedForTheCore = true;
            // A quit request of the update service or the core now only
            // triggers the exit action, which changes nothing.
            m_application->onQuitRequested();
            CoreControl::setCoreItemCount(1);
            // Zero comes one turn after one. A client that ended at one item would leave exec()
            // with the count still at 1, and the item check after it would fail.
            QTimer::singleShot(0, this, [] { CoreControl::setCoreItemCount(0); });
        });
    });
    // Queued so that the exit happens inside exec(), where there is an event loop to end.
    QTimer::singleShot(0, action(ActionRegistry::ActionExit), &QAction::trigger);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // A client that never ends would block exec() for good; after 20 seconds this makes it return
    // 99, and the compare with 0 fails instead.
    connect(&watchdog, &QTimer::timeout, m_application, [this] { m_application->exit(99); });
    watchdog.start(20000);

    QCOMPARE(m_application->exec(), 0);

    QVERIFY(waitedForTheCore);
    QCOMPARE(CoreServices::instance()->itemCount(), 0);
    QCOMPARE(boxesSeen, 0);
    QCOMPARE(quitRequested.count(), 1);
    QCOMPARE(exiting.count(), 1);
    // Still one, although onQuitRequested() triggered the exit action again during the wait.
    QCOMPARE(login()->exitCount(), 1);
    // The login window existed and is reused.
    QVERIFY(login()->exitHadLoginWindow());
    QCOMPARE(m_application->loginWindowController(), loginWindow.data());
}

#else

void tst_Leaving::signOutWithoutSessionsAsksNothing()
{
    signIn();
    QVERIFY(m_application->communicationsWindowManager()->allSessionUiData().isEmpty());
    QSignalSpy signedOut(m_application, &Application::signedOut);
    // Earlier sign-outs may have raised this counter, so only the difference is checked.
    const int returns = login()->returnToLoginCount();

    action(ActionRegistry::ActionSignOut)->trigger();

    QTRY_COMPARE(signedOut.count(), 1);
    QVERIFY(messageBoxes().isEmpty());
    // The window swap is complete when signedOut arrives, so it is compared without waiting; the
    // account may go later and is waited for at the end.
    QCOMPARE(m_application->mainWindowController(), nullptr);
    QVERIFY(m_application->loginWindowController());
    QCOMPARE(login()->returnToLoginCount(), returns + 1);
    QCOMPARE(login()->exitCount(), 0);
    QTRY_COMPARE(m_application->primaryCoreObject(), nullptr);
}

// The asks column follows from the other three: a session that is not idle asks, unless the stored
// setting is false or the provider skips the question. An unset setting counts as asking, as the
// first two rows show.
void tst_Leaving::signOutAsksOnlyWhileASessionObjects_data()
{
    QTest::addColumn<int>("sessionState");
    QTest::addColumn<QVariant>("askSetting");
    QTest::addColumn<bool>("providerSkips");
    QTest::addColumn<bool>("asks");

    QTest::newRow("call connected") << int(CommunicationSession::Connected) << QVariant() << false
                                    << true;
    QTest::newRow("call ringing") << int(CommunicationSession::Ringing) << QVariant() << false
                                  << true;
    QTest::newRow("call held") << int(CommunicationSession::Held) << QVariant(true) << false
                               << true;
    QTest::newRow("no call") << int(CommunicationSession::Idle) << QVariant() << false << false;
    QTest::newRow("question switched off")
        << int(CommunicationSession::Connected) << QVariant(false) << false << false;
    QTest::newRow("provider skips the question")
        << int(CommunicationSession::Connected) << QVariant() << true << false;
}

void tst_Leaving::signOutAsksOnlyWhileASessionObjects()
{
    QFETCH(int, sessionState);
    QFETCH(QVariant, askSetting);
    QFETCH(bool, providerSkips);
    QFETCH(bool, asks);

    writeGlobalSetting(askBeforeLeavingSetting, askSetting);
    CoreControl::setSignOutWithoutConfirmation(providerSkips);
    signIn();
    // An idle session comes first, so the application has to look past it to find the one that
    // objects.
    QVERIFY(CoreControl::startCommunicationSession(CommunicationSession::Idle) > 0);
    QVERIFY(CoreControl::startCommunicationSession(sessionState) > 0);
    // The provider's choice is not part of this answer. In the last row the call is connected and
    // the setting unset, so the result is false, yet the sign-out below asks nothing because the
    // provider skips the question.
    QCOMPARE(m_application->canLeaveWithoutAsking(),
             sessionState == CommunicationSession::Idle || askSetting == QVariant(false));
    QSignalSpy signedOut(m_application, &Application::signedOut);

    action(ActionRegistry::ActionSignOut)->trigger();

    if (!asks) {
        QTRY_COMPARE(signedOut.count(), 1);
        QVERIFY(messageBoxes().isEmpty());
        QTRY_COMPARE(m_application->primaryCoreObject(), nullptr);
        return;
    }
    QTRY_VERIFY(m_application->leaveConfirmationBox());
    MessageBoxDialog *box = m_application->leaveConfirmationBox();
    QCOMPARE(box->windowTitle(), StandardApplication::signOutTitle());
    QVERIFY(boxText(box).contains(QLatin1String("sign out")));
    QVERIFY(m_application->mainWindowController());
    // While the question is open nothing has been left yet: the main window stays and no signal
    // was sent.
    QCOMPARE(signedOut.count(), 0);

    // The accepting button bears the same text as the box title.
    QPushButton *accept = buttonWithText(box, StandardApplication::signOutTitle());
    QVERIFY(accept);
    accept->click();

    // No waiting here: the click itself carries out the sign-out and removes the main window
    // before it returns. The box and the account may need further turns of the event loop.
    QCOMPARE(signedOut.count(), 1);
    QCOMPARE(m_application->mainWindowController(), nullptr);
    QTRY_COMPARE(m_application->leaveConfirmationBox(), nullptr);
    QTRY_COMPARE(m_application->primaryCoreObject(), nullptr);
}

void tst_Leaving::openQuestionIsRaisedNotAskedAgain()
{
    signIn();
    QVERIFY(CoreControl::startCommunicationSession(CommunicationSession::Connected) > 0);
    QSignalSpy signedOut(m_application, &Application::signedOut);
    QSignalSpy exiting(m_application, &Application::exiting);

    action(ActionRegistry::ActionSignOut)->trigger();
    QTRY_VERIFY(m_application->leaveConfirmationBox());
    QPointer<MessageBoxDialog> box = m_application->leaveConfirmationBox();

    // An exit request meanwhile only raises the open sign-out question.
    action(ActionRegistry::ActionExit)->trigger();
    // Gives a second box that was only queued the time to appear before the boxes are counted.
    QTest::qWait(20);
    QCOMPARE(messageBoxes().size(), 1);
    QCOMPARE(m_application->leaveConfirmationBox(), box.data());
    // The exit request does not turn the open question into one about exiting.
    QCOMPARE(box->windowTitle(), StandardApplication::signOutTitle());
    QVERIFY(!m_application->isExitUnderWay());

    // Cancel changes nothing.
    QPushButton *cancel = buttonWithText(box, QStringLiteral("Cancel"));
    QVERIFY(cancel);
    cancel->click();
    // The pointer becomes null only when the box is deleted, so this waits for more than its
    // closing.
    QTRY_VERIFY(box.isNull());
    QVERIFY(m_application->mainWindowController());
    QVERIFY(m_application->primaryCoreObject());
    QCOMPARE(signedOut.count(), 0);
    QCOMPARE(exiting.count(), 0);
}

void tst_Leaving::exitAsksOnceTellsTheCoreOnceAndWaitsForIt()
{
    signIn();
    QVERIFY(CoreControl::startCommunicationSession(CommunicationSession::Connected) > 0);
    QSignalSpy exiting(m_application, &Application::exiting);
    QSignalSpy signedOut(m_application, &Application::signedOut);
    QSignalSpy quitRequested(m_application->coreSession(), &CoreSession::quitRequested);
    // The login object counts over the whole run, so the exit below is measured against this
    // value.
    const int exitsBefore = login()->exitCount();

    // Asked, and cancelled: nothing happens.
    action(ActionRegistry::ActionExit)->trigger();
    QTRY_VERIFY(m_application->leaveConfirmationBox());
    QPointer<MessageBoxDialog> box = m_application->leaveConfirmationBox();
    QCOMPARE(box->windowTitle(), StandardApplication::exitTitle());
    QVERIFY(boxText(box).contains(QLatin1String("exit")));
    QVERIFY(buttonWithText(box, StandardApplication::exitTitle()));
    buttonWithText(box, QStringLiteral("Cancel"))->click();
    QTRY_VERIFY(box.isNull());
    QCOMPARE(exiting.count(), 0);

    // Asked again and confirmed, while the core still has active items.
    action(ActionRegistry::ActionExit)->trigger();
    QTRY_VERIFY(m_application->leaveConfirmationBox());
    box = m_application->leaveConfirmationBox();
    // Set before the confirmation, so the exit cannot finish before the handler below has made its
    // further requests.
    CoreControl::setCoreItemCount(1);

    bool waitedForTheCore = false;
    int boxesAfterSecondRequests = -1;
    connect(m_application->coreSession(), &CoreSession::quitRequested, this, [&] {
        QTimer::singleShot(0, this, [&] {
            waitedForTheCore = true;
            // The quit step and another exit click: no second question, no
            // second exiting, no second notice to the login object.
            m_application->onQuitRequested();
            action(ActionRegistry::ActionExit)->trigger();
            // A sign-out is ignored as well once the exit is under way, which is why signedOut is
            // still 0 at the end.
            action(ActionRegistry::ActionSignOut)->trigger();
            // The boxes are counted one turn later, when a queued question would have appeared.
            // Only then does the last item go, which lets exec() return.
            QTimer::singleShot(0, this, [&] {
                boxesAfterSecondRequests = messageBoxes().size();
                CoreControl::setCoreItemCount(0);
            });
        });
    });
    // Queued so that the click falls inside exec(); with the box as context the call is dropped if
    // the box is gone by then.
    QTimer::singleShot(0, box.data(), [&] {
        buttonWithText(box, StandardApplication::exitTitle())->click();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Turns a hanging exit into the result 99, which fails the compare with 0.
    connect(&watchdog, &QTimer::timeout, m_application, [this] { m_application->exit(99); });
    watchdog.start(20000);

    QCOMPARE(m_application->exec(), 0);

    QVERIFY(waitedForTheCore);
    QCOMPARE(boxesAfterSecondRequests, 0);
    QCOMPARE(quitRequested.count(), 1);
    QCOMPARE(exiting.count(), 1);
    QCOMPARE(signedOut.count(), 0);
    QCOMPARE(login()->exitCount(), exitsBefore + 1);
    // The main window went; a new login window took its place.
    QVERIFY(!login()->exitHadLoginWindow());
    QCOMPARE(m_application->mainWindowController(), nullptr);
    QVERIFY(m_application->loginWindowController());
    // Compared without waiting, since the event loop has ended: the account has to be gone before
    // exec() returns.
    QCOMPARE(m_application->primaryCoreObject(), nullptr);
}

#endif

// No application object comes from this main; initTestCase() creates it.
QTEST_APPLESS_MAIN(tst_Leaving)
#include "tst_leaving.moc"
