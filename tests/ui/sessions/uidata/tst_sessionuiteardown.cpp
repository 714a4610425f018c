// A session's UI data going while its end-call question and windows are
// open: the tab is torn off while the question waits (the answer then acts
// on the session of the window, or on nothing once the session went), and
// the account signs out with one session in a tab and one in a window of
// its own. Nothing is left behind and no QML warning comes.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/windows/SmileySelectorWindow.h"

#include <QPointer>
#include <QTest>
#include <QWindow>

#include <memory>

// Runs calls through a real window manager and checks which UI objects survive when a session's
// tab, window or account goes. One signed-in core serves the whole run, while init() builds a
// fresh main window, tracker, manager and controller for each data row and cleanup() ends what is
// left and drops them. The tests start from callAskingToEnd(), which leaves a tabbed call with its
// question open, then detach the tab and answer, hang up or sign out. QPointers kept from before
// those steps show by turning null that an object was deleted. The sign-out test has to be
// declared last, because init() needs an account.
class TestSessionUiTeardown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tearOffWhileTheCloseQuestionWaits_data();
    void tearOffWhileTheCloseQuestionWaits();
    // Last: the account goes.
    void signOutWithATabAndAWindow();

private:
    CommunicationsWindowManager *manager() const { return m_manager.get(); }
    // A call shown as a tab of the main window whose end question is open.
    CommsSessionUiData *callAskingToEnd(const QString &number);

    SignedInCore m_core{QStringLiteral("teardown@lumeris.test"), QStringLiteral("Tove Lindqvist")};
    // Created once in initTestCase(), unlike the four members below, which init() makes anew.
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<NotificationWindowTracker> m_tracker;
    std::unique_ptr<CommunicationsWindowManager> m_manager;
    std::unique_ptr<UiController> m_controller;
    std::unique_ptr<QWindow> m_mainWindow;
};

void TestSessionUiTeardown::initTestCase()
{
    QVERIFY(m_core.start());
    QVERIFY(setUpPageEngine(m_core.owner()));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestSessionUiTeardown::init()
{
    CoreAccount *account = m_core.account();
    QVERIFY(account);
    m_mainWindow = std::make_unique<QWindow>();
    m_mainWindow->resize(900, 600);
    m_tracker = std::make_unique<NotificationWindowTracker>();
    // The manager and the controller need each other: the controller takes the manager in its
    // constructor, so the manager is built first and receives the controller through initialize().
    m_manager = std::make_unique<CommunicationsWindowManager>(m_tracker.get(), CoreHandle(), nullptr,
                                                              m_core.session()->notifier());
    m_controller = std::make_unique<UiController>(account, account->coreServiceRef(), m_manager.get(), nullptr);
    QVERIFY(m_manager->initialize(account, m_controller.get()));
    m_manager->setMainWindow(m_mainWindow.get());
    m_manager->setTabAreaShown(true);
}

void TestSessionUiTeardown::cleanup()
{
    WindowServices::uninstall();
    // After the sign-out test there is no account left, and that test has already waited for the
    // UI data to go.
    if (m_core.account()) {
        // The "keep" row returns with its call still running, so it is ended here. The UI data
        // follows through the event loop, which is why the manager must stay alive during the
        // wait.
        for (int id : CoreControl::communicationSessionIds())
            CoreControl::endCommunicationSession(id);
        QTRY_VERIFY(m_manager->allSessionUiData().isEmpty());
    }
    // The manager goes first, while the controller, tracker and main window it was given still
    // exist.
    m_manager.reset();
    m_controller.reset();
    m_tracker.reset();
    m_mainWindow.reset();
    // Checked after the resets, so that warnings raised while the objects are destroyed count too.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

CommsSessionUiData *TestSessionUiTeardown::callAskingToEnd(const QString &number)
{
    CommunicationSession *call = m_core.startCall(number);
    // A QPointer, because the wait below runs the event loop and the UI data may be deleted in it;
    // hence the second null check.
    QPointer<CommsSessionUiData> uiData = call ? manager()->findSessionUiData(call) : nullptr;
    // Calls that start in one turn are shown in turns that follow.
    if (!uiData || !QTest::qWaitFor([this] { return manager()->sessionsWaitingTheirTurn() == 0; }))
        return nullptr;
    // The order matters: closeUi() is what raises the question, so the type is checked before it.
    // A true result means the UI closed without asking, which counts as failure here.
    if (!uiData || uiData->type() != TabData::MainWindowTab || uiData->closeUi())
        return nullptr;
    return uiData->endQuestion() ? uiData : nullptr;
}

void TestSessionUiTeardown::tearOffWhileTheCloseQuestionWaits_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("the call is ended") << "end";
    QTest::newRow("the call is kept") << "keep";
    // This value matches neither comparison in the test and so takes its final else branch.
    QTest::newRow("the far end hangs up") << "far end";
}

void TestSessionUiTeardown::tearOffWhileTheCloseQuestionWaits()
{
    QFETCH(QString, then);

    QPointer<CommsSessionUiData> uiData = callAskingToEnd(QStringLiteral("+49 30 5550190"));
    QVERIFY(uiData);
    QPointer<CommunicationSession> session = uiData->session();
    QPointer<MessageBoxDialog> question = uiData->endQuestion();
    QCOMPARE(boxText(question), QStringLiteral("End the call and close this tab?"));

    // The window is looked up right after the signal without a wait, so the move has to be
    // complete when emit returns.
    emit uiData->detachTab();
    QPointer<CommunicationsWindow> window = manager()->detachedWindowFor(session.data());
    QVERIFY(window);
    QCOMPARE(uiData->type(), int(TabData::OwnWindow));
    QCOMPARE(uiData->hostWindow(), window.data());
    // The question outlives the move and still belongs to the session.
    QCOMPARE(uiData->endQuestion(), question.data());

    if (then == QLatin1String("end")) {
        // The first argument carries the answer: true ends the call, and session and UI data both
        // go; the "keep" row sends false.
        emit question->finished(true, false);
        QTRY_VERIFY(session.isNull());
        QTRY_VERIFY(uiData.isNull());
    } else if (then == QLatin1String("keep")) {
        emit question->finished(false, false);
        QTRY_VERIFY(question.isNull());
        // The wait above stops as soon as the question is gone. These extra 20 ms let the event
        // loop run on, so that a call ended late by mistake would still be noticed.
        QTest::qWait(20);
        QVERIFY(session);
        QCOMPARE(uiData->hostWindow(), window.data());
        // Closing the window now asks afresh, in the window's words.
        QVERIFY(!uiData->closeUi());
        QVERIFY(uiData->endQuestion());
        QCOMPARE(boxText(uiData->endQuestion()), QStringLiteral("End the call and close this window?"));
        // The window and its new question are still open, so the checks at the end, which expect
        // both to be gone, must be skipped.
        return;
    } else {
        // The call ends in the core while the question is still unanswered, so the UI data has to
        // go without any answer.
        CoreControl::endCall(session->sessionId());
        QTRY_VERIFY(uiData.isNull());
        // An answer that still comes reaches nothing.
        if (question)
            emit question->finished(true, false);
    }
    QTRY_VERIFY(window.isNull());
    QTRY_VERIFY(question.isNull());
    QVERIFY(manager()->detachedWindows().isEmpty());
}

void TestSessionUiTeardown::signOutWithATabAndAWindow()
{
    QPointer<CommsSessionUiData> torn = callAskingToEnd(QStringLiteral("+49 30 5550191"));
    QVERIFY(torn);
    emit torn->detachTab();
    QPointer<CommunicationsWindow> window = manager()->detachedWindowFor(torn->session());
    QVERIFY(window);
    torn->showSmileySelector();
    QPointer<SmileySelectorWindow> smileys = torn->smileySelector();
    QVERIFY(smileys);
    // Started after the first call has moved to its own window, so the tab model counts 1 and not
    // 2.
    QPointer<CommsSessionUiData> tab = callAskingToEnd(QStringLiteral("+49 30 5550192"));
    QVERIFY(tab);
    QCOMPARE(manager()->tabbedCommunicationsModel()->count(), 1);
    // Collected while the objects still exist, since after the sign-out there is no UI data left
    // to ask for them.
    const QList<QPointer<QObject>> left{torn.data(), tab.data(), window.data(), smileys.data(),
                                        torn->endQuestion(), tab->endQuestion()};

    QVERIFY(m_core.session()->loginHandler()->signOut());
    // The account goes through the event loop after signOut() has returned, so it is waited for.
    // The tab count and window list are then read without waiting, so both must be empty by the
    // time the last UI data is gone.
    QTRY_VERIFY(!m_core.account());
    QTRY_VERIFY(manager()->allSessionUiData().isEmpty());
    QCOMPARE(manager()->tabbedCommunicationsModel()->count(), 0);
    QVERIFY(manager()->detachedWindows().isEmpty());
    // Each object gets its own wait, because it may be deleted later than it leaves the manager's
    // lists.
    for (const QPointer<QObject> &object : left)
        QTRY_VERIFY(object.isNull());
}

QTEST_MAIN(TestSessionUiTeardown)
#include "tst_sessionuiteardown.moc"
