// Sign-out and exit of the standard client over the stand-in core: the user
// is asked only while a communication session objects (a call being set up
// or running, unless the user switched the question off, or the provider
// lets the account sign out without asking); an open question is raised
// again rather than asked twice; an exit tells the core once, whatever asks
// for it afterwards (the exit action that the quit step triggers, another
// click); and the client ends only once the core reports no active items.
//
// Built three times, since an exit ends the application object: leaving
// while signed in, exiting from the login window
// (LUMERIS_TEST_EXIT_SIGNED_OUT), and exiting while the provider's notice is
// open (LUMERIS_TEST_EXIT_WITH_NOTICE), whose box must close while the
// application still exists.

#include "app/login/LoginWindowController.h"
#include "app/start/StandardApplication.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/CorePromptAdapter.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CorePromptControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/services/CoreServices.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedOutClient.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QTest>
#include <QSignalSpy>

namespace {

// Account setting: ask before leaving while a call runs.
constexpr int askBeforeLeavingSetting = 38;

// Writes a setting of the signed-in account; nothing while nobody is.
void writeAccountSetting(int id, const QVariant &value)
{
    CoreSessionControl *control = CoreSessionControl::signedIn();
    auto *account = control ? qobject_cast<CoreAccount *>(control->parent()) : nullptr;
    if (!account)
        return;
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
    QVERIFY(scope.write(scope.makeKey(id), value));
}

} // namespace

class tst_Leaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
#if defined(LUMERIS_TEST_EXIT_SIGNED_OUT)
    void exitFromTheLoginWindowAsksNothingAndWaitsForTheCore();
#elif defined(LUMERIS_TEST_EXIT_WITH_NOTICE)
    void exitWithTheProvidersNoticeOpenEndsCleanly();
#else
    void signOutWithoutSessionsAsksNothing();
    void signOutAsksOnlyWhileASessionObjects_data();
    void signOutAsksOnlyWhileASessionObjects();
    void openQuestionIsRaisedNotAskedAgain();
    void exitAsksOnceTellsTheCoreOnceAndWaitsForIt();
#endif

private:
    QAction *action(int id) const { return m_client.application()->actionRegistry()->action(id); }

    SignedOutClient<> m_client{QStringLiteral("leaving@lumeris.test"),
                               QStringLiteral("Lee Leaving")};
};

void tst_Leaving::initTestCase()
{
    QVERIFY(m_client.start());
}

void tst_Leaving::cleanupTestCase()
{
    m_client.stop();
}

void tst_Leaving::cleanup()
{
    // A case that ended the application has checked what it left.
    if (!m_client.application())
        return;
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    closeMessageBoxes();
    writeAccountSetting(askBeforeLeavingSetting, QVariant());
    if (m_client.application()->primaryCoreObject() && !m_client.application()->isExitUnderWay()) {
        m_client.login()->signOut();
        QTRY_COMPARE(m_client.application()->primaryCoreObject(), nullptr);
        QTRY_VERIFY(m_client.login()->isReadyForSignIn());
    }
    CoreControl::setSignOutWithoutConfirmation(false);
    CoreControl::setCoreItemCount(0);
}

#if defined(LUMERIS_TEST_EXIT_WITH_NOTICE)

void tst_Leaving::exitWithTheProvidersNoticeOpenEndsCleanly()
{
    QVERIFY(m_client.signIn());
    QCOMPARE(CorePromptControl::requestAccountPrompt(false), 1);
    QTRY_VERIFY(m_client.application()->corePromptAdapter()->sessionNoticeBox());
    QPointer<MessageBoxDialog> notice = m_client.application()->corePromptAdapter()->sessionNoticeBox();

    QTimer::singleShot(0, action(ActionRegistry::ActionExit), &QAction::trigger);
    QCOMPARE(m_client.exec(), 0);

    // The application ends with the notice still open: the box goes with
    // it, while it still exists (not after it, which crashed).
    QVERIFY(notice);
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    m_client.stop();
    QVERIFY(!notice || !notice->isVisible());
}

#elif defined(LUMERIS_TEST_EXIT_SIGNED_OUT)

void tst_Leaving::exitFromTheLoginWindowAsksNothingAndWaitsForTheCore()
{
    QPointer<LoginWindowController> loginWindow = m_client.application()->loginWindowController();
    QVERIFY(loginWindow);
    QVERIFY(!m_client.application()->communicationsWindowManager());
    QVERIFY(m_client.application()->canLeaveWithoutAsking());
    QSignalSpy exiting(m_client.application(), &Application::exiting);
    QSignalSpy quitRequested(m_client.application()->coreSession(), &CoreSession::quitRequested);
    CoreControl::setCoreItemCount(2);

    bool waitedForTheCore = false;
    int boxesSeen = -1;
    connect(m_client.application()->coreSession(), &CoreSession::quitRequested, this, [&] {
        boxesSeen = messageBoxes().size();
        // Still running after the core asked to quit: its items keep it.
        QTimer::singleShot(0, this, [&] {
            waitedForTheCore = true;
            // A quit request of the update service or the core now only
            // triggers the exit action, which changes nothing.
            m_client.application()->onQuitRequested();
            CoreControl::setCoreItemCount(1);
            QTimer::singleShot(0, this, [] { CoreControl::setCoreItemCount(0); });
        });
    });
    QTimer::singleShot(0, action(ActionRegistry::ActionExit), &QAction::trigger);

    QCOMPARE(m_client.exec(), 0);

    QVERIFY(waitedForTheCore);
    QCOMPARE(CoreServices::instance()->itemCount(), 0);
    QCOMPARE(boxesSeen, 0);
    QCOMPARE(quitRequested.count(), 1);
    QCOMPARE(exiting.count(), 1);
    QCOMPARE(m_client.login()->exitCount(), 1);
    // The login window existed and is reused.
    QVERIFY(m_client.login()->exitHadLoginWindow());
    QCOMPARE(m_client.application()->loginWindowController(), loginWindow.data());
}

#else

void tst_Leaving::signOutWithoutSessionsAsksNothing()
{
    QVERIFY(m_client.signIn());
    QVERIFY(m_client.application()->communicationsWindowManager()->allSessionUiData().isEmpty());
    QSignalSpy signedOut(m_client.application(), &Application::signedOut);
    const int returns = m_client.login()->returnToLoginCount();

    action(ActionRegistry::ActionSignOut)->trigger();

    QTRY_COMPARE(signedOut.count(), 1);
    QVERIFY(messageBoxes().isEmpty());
    QCOMPARE(m_client.application()->mainWindowController(), nullptr);
    QVERIFY(m_client.application()->loginWindowController());
    QCOMPARE(m_client.login()->returnToLoginCount(), returns + 1);
    QCOMPARE(m_client.login()->exitCount(), 0);
    QTRY_COMPARE(m_client.application()->primaryCoreObject(), nullptr);
}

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

    CoreControl::setSignOutWithoutConfirmation(providerSkips);
    QVERIFY(m_client.signIn());
    writeAccountSetting(askBeforeLeavingSetting, askSetting);
    QVERIFY(CoreControl::startCommunicationSession(CommunicationSession::Idle) > 0);
    QVERIFY(CoreControl::startCommunicationSession(sessionState) > 0);
    QCOMPARE(m_client.application()->canLeaveWithoutAsking(),
             sessionState == CommunicationSession::Idle || askSetting == QVariant(false));
    QSignalSpy signedOut(m_client.application(), &Application::signedOut);

    action(ActionRegistry::ActionSignOut)->trigger();

    if (!asks) {
        QTRY_COMPARE(signedOut.count(), 1);
        QVERIFY(messageBoxes().isEmpty());
        QTRY_COMPARE(m_client.application()->primaryCoreObject(), nullptr);
        return;
    }
    QTRY_VERIFY(m_client.application()->leaveConfirmationBox());
    MessageBoxDialog *box = m_client.application()->leaveConfirmationBox();
    QCOMPARE(box->windowTitle(), StandardApplication::signOutTitle());
    QVERIFY(boxText(box).contains(QLatin1String("sign out")));
    QVERIFY(m_client.application()->mainWindowController());
    QCOMPARE(signedOut.count(), 0);

    QPushButton *accept = buttonWithText(box, StandardApplication::signOutTitle());
    QVERIFY(accept);
    accept->click();

    QCOMPARE(signedOut.count(), 1);
    QCOMPARE(m_client.application()->mainWindowController(), nullptr);
    QTRY_COMPARE(m_client.application()->leaveConfirmationBox(), nullptr);
    QTRY_COMPARE(m_client.application()->primaryCoreObject(), nullptr);
}

void tst_Leaving::openQuestionIsRaisedNotAskedAgain()
{
    QVERIFY(m_client.signIn());
    QVERIFY(CoreControl::startCommunicationSession(CommunicationSession::Connected) > 0);
    QSignalSpy signedOut(m_client.application(), &Application::signedOut);
    QSignalSpy exiting(m_client.application(), &Application::exiting);

    action(ActionRegistry::ActionSignOut)->trigger();
    QTRY_VERIFY(m_client.application()->leaveConfirmationBox());
    QPointer<MessageBoxDialog> box = m_client.application()->leaveConfirmationBox();

    // An exit request meanwhile only raises the open sign-out question.
    action(ActionRegistry::ActionExit)->trigger();
    QTest::qWait(20);
    QCOMPARE(messageBoxes().size(), 1);
    QCOMPARE(m_client.application()->leaveConfirmationBox(), box.data());
    QCOMPARE(box->windowTitle(), StandardApplication::signOutTitle());
    QVERIFY(!m_client.application()->isExitUnderWay());

    // Cancel changes nothing.
    QPushButton *cancel = buttonWithText(box, QStringLiteral("Cancel"));
    QVERIFY(cancel);
    cancel->click();
    QTRY_VERIFY(box.isNull());
    QVERIFY(m_client.application()->mainWindowController());
    QVERIFY(m_client.application()->primaryCoreObject());
    QCOMPARE(signedOut.count(), 0);
    QCOMPARE(exiting.count(), 0);
}

void tst_Leaving::exitAsksOnceTellsTheCoreOnceAndWaitsForIt()
{
    QVERIFY(m_client.signIn());
    QVERIFY(CoreControl::startCommunicationSession(CommunicationSession::Connected) > 0);
    QSignalSpy exiting(m_client.application(), &Application::exiting);
    QSignalSpy signedOut(m_client.application(), &Application::signedOut);
    QSignalSpy quitRequested(m_client.application()->coreSession(), &CoreSession::quitRequested);
    const int exitsBefore = m_client.login()->exitCount();

    // Asked, and cancelled: nothing happens.
    action(ActionRegistry::ActionExit)->trigger();
    QTRY_VERIFY(m_client.application()->leaveConfirmationBox());
    QPointer<MessageBoxDialog> box = m_client.application()->leaveConfirmationBox();
    QCOMPARE(box->windowTitle(), StandardApplication::exitTitle());
    QVERIFY(boxText(box).contains(QLatin1String("exit")));
    QVERIFY(buttonWithText(box, StandardApplication::exitTitle()));
    buttonWithText(box, QStringLiteral("Cancel"))->click();
    QTRY_VERIFY(box.isNull());
    QCOMPARE(exiting.count(), 0);

    // Asked again and confirmed, while the core still has active items.
    action(ActionRegistry::ActionExit)->trigger();
    QTRY_VERIFY(m_client.application()->leaveConfirmationBox());
    box = m_client.application()->leaveConfirmationBox();
    CoreControl::setCoreItemCount(1);

    bool waitedForTheCore = false;
    int boxesAfterSecondRequests = -1;
    connect(m_client.application()->coreSession(), &CoreSession::quitRequested, this, [&] {
        QTimer::singleShot(0, this, [&] {
            waitedForTheCore = true;
            // The quit step and another exit click: no second question, no
            // second exiting, no second notice to the login object.
            m_client.application()->onQuitRequested();
            action(ActionRegistry::ActionExit)->trigger();
            action(ActionRegistry::ActionSignOut)->trigger();
            QTimer::singleShot(0, this, [&] {
                boxesAfterSecondRequests = messageBoxes().size();
                CoreControl::setCoreItemCount(0);
            });
        });
    });
    QTimer::singleShot(0, box.data(), [&] {
        buttonWithText(box, StandardApplication::exitTitle())->click();
    });

    QCOMPARE(m_client.exec(), 0);

    QVERIFY(waitedForTheCore);
    QCOMPARE(boxesAfterSecondRequests, 0);
    QCOMPARE(quitRequested.count(), 1);
    QCOMPARE(exiting.count(), 1);
    QCOMPARE(signedOut.count(), 0);
    QCOMPARE(m_client.login()->exitCount(), exitsBefore + 1);
    // The main window went; a new login window took its place.
    QVERIFY(!m_client.login()->exitHadLoginWindow());
    QCOMPARE(m_client.application()->mainWindowController(), nullptr);
    QVERIFY(m_client.application()->loginWindowController());
    QCOMPARE(m_client.application()->primaryCoreObject(), nullptr);
}

#endif

QTEST_APPLESS_MAIN(tst_Leaving)
#include "tst_leaving.moc"
