// The communications window manager and the session helper as the main
// window calls them: the call-menu actions of a session, the session events
// of the lists, creation and web tab requests, and the call-menu lookups.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommsSessionController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestCommunicationsWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void initializeWithoutAccountFails();
    void menuActionsOnlyForItsSessions();
    void sessionEventShowsTheSession();
    void creationRequestsAreKept();
    void webTabsOnlyForWebAddresses_data();
    void webTabsOnlyForWebAddresses();
    void callMenuLookups();
    void callSessionOpensItsWindow();

private:
    CommunicationSession *startSession(CommunicationsWindowManager *manager);

    SignedInCore m_core{QStringLiteral("sessions@lumeris.test"), QStringLiteral("Ada Berg")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    CoreSession *m_session = nullptr;
};

void TestCommunicationsWindowManager::initTestCase()
{
    QVERIFY(m_core.start());
    m_session = m_core.session();
    QVERIFY(setUpPageEngine(m_core.owner()));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

CommunicationSession *TestCommunicationsWindowManager::startSession(CommunicationsWindowManager *manager)
{
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Connected);
    if (!id)
        return nullptr;
    CommunicationSession *session = m_session->account()->sessionControl()->session(id);
    return manager->findSessionUiData(session) ? session : nullptr;
}

void TestCommunicationsWindowManager::initializeWithoutAccountFails()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QVERIFY(!manager.initialize(nullptr, nullptr));
    QVERIFY(manager.allSessionUiData().isEmpty());
}

void TestCommunicationsWindowManager::menuActionsOnlyForItsSessions()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QVERIFY(manager.initialize(m_session->account(), nullptr));
    CommunicationSession *session = startSession(&manager);
    QVERIFY(session);

    CommunicationsWindowMenuActions *actions = manager.menuActionsForSession(session);
    QVERIFY(actions);
    QCOMPARE(actions, manager.findSessionUiData(session)->menuActions());

    QObject notASession;
    CommunicationSession stranger(999, CommunicationSession::Connected);
    QVERIFY(!manager.menuActionsForSession(nullptr));
    QVERIFY(!manager.menuActionsForSession(&notASession));
    QVERIFY(!manager.menuActionsForSession(&stranger));
    CoreControl::endCommunicationSession(session->sessionId());
}

void TestCommunicationsWindowManager::sessionEventShowsTheSession()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QVERIFY(manager.initialize(m_session->account(), nullptr));
    CommunicationSession *session = startSession(&manager);
    QVERIFY(session);
    QSignalSpy shown(manager.findSessionUiData(session), &CommsSessionUiData::showRequested);

    QVERIFY(manager.sessionController());
    QObject notASession;
    manager.sessionController()->onSessionEvent(&notASession);
    manager.sessionController()->onSessionEvent(nullptr);
    QCOMPARE(shown.count(), 0);
    manager.sessionController()->onSessionEvent(session);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QVERIFY(manager.isSessionUiShown(session));
    CoreControl::endCommunicationSession(session->sessionId());
}

void TestCommunicationsWindowManager::creationRequestsAreKept()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    auto *contact = new QObject;
    manager.openCreationTab(1, {contact}, QStringLiteral("hello"));
    manager.openCreationTab(3, {}, QString());
    delete contact;

    const QList<CommunicationsWindowManager::CreationRequest> requests = manager.pendingCreationRequests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).mode, 1);
    QCOMPARE(requests.at(0).text, QStringLiteral("hello"));
    QCOMPARE(requests.at(0).objects.size(), 1);
    // The request does not keep a gone object alive or dangling.
    QVERIFY(!requests.at(0).objects.at(0));
    QCOMPARE(requests.at(1).mode, 3);
    QVERIFY(requests.at(1).objects.isEmpty());
}

void TestCommunicationsWindowManager::webTabsOnlyForWebAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://portal.lumeris.test/page?x=1" << true;
    QTest::newRow("http") << "http://portal.lumeris.test/" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "lumeris-command:exit" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCommunicationsWindowManager::webTabsOnlyForWebAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QSignalSpy reported(&manager, &CommunicationsWindowManager::tabReported);
    QSignalSpy webTabOpened(&manager, &CommunicationsWindowManager::webTabOpened);
    manager.openWebTab(url);
    QCOMPARE(manager.webTabIds().size(), opened ? 1 : 0);
    QCOMPARE(reported.count(), opened ? 1 : 0);
    QCOMPARE(webTabOpened.count(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(reported.at(0).at(2).toBool(), true);
        // The main window's own tab has no requester.
        QCOMPARE(webTabOpened.at(0).at(0).value<QObject *>(), nullptr);
        QCOMPARE(webTabOpened.at(0).at(1).toString(), manager.webTabIds().constFirst());
        QCOMPARE(webTabOpened.at(0).at(2).toUrl(), QUrl(url));
    }
}

void TestCommunicationsWindowManager::callMenuLookups()
{
    CommsSessionUiHelper helper(m_session->account(), nullptr, nullptr);
    CommunicationsWindowMenuActions actions;
    QAction hold(QStringLiteral("Hold"));
    hold.setProperty(CommunicationsWindowMenuActions::iconSourceProperty(), QStringLiteral("call/hold"));
    QAction record(QStringLiteral("Record"));
    QMenu targets;
    QAction *first = targets.addAction(QStringLiteral("First"));
    QAction *second = targets.addAction(QStringLiteral("Second"));
    record.setMenu(&targets);
    actions.setAction(CommunicationsWindowMenuActions::ActionHold, &hold);
    actions.setAction(CommunicationsWindowMenuActions::ActionCallRecordSubmenu, &record);

    QCOMPARE(helper.callMenuAction(&actions, CommunicationsWindowMenuActions::ActionHold), &hold);
    QCOMPARE(helper.callActionIcon(&actions, CommunicationsWindowMenuActions::ActionHold), QStringLiteral("call/hold"));
    QVERIFY(helper.callSubMenu(&actions, CommunicationsWindowMenuActions::ActionHold).isEmpty());
    QCOMPARE(helper.callSubMenu(&actions, CommunicationsWindowMenuActions::ActionCallRecordSubmenu),
             (QList<QObject *>{first, second}));

    // No actions, or an id the session has no action for.
    QVERIFY(!helper.callMenuAction(nullptr, CommunicationsWindowMenuActions::ActionHold));
    QVERIFY(helper.callActionIcon(nullptr, CommunicationsWindowMenuActions::ActionHold).isEmpty());
    QVERIFY(helper.callSubMenu(nullptr, CommunicationsWindowMenuActions::ActionCallRecordSubmenu).isEmpty());
    QVERIFY(!helper.callMenuAction(&actions, CommunicationsWindowMenuActions::ActionMute));
    QVERIFY(helper.callActionIcon(&actions, CommunicationsWindowMenuActions::ActionMute).isEmpty());
}

void TestCommunicationsWindowManager::callSessionOpensItsWindow()
{
    NotificationWindowTracker tracker;
    auto manager = std::make_unique<CommunicationsWindowManager>(&tracker, CoreHandle(), nullptr);
    CoreAccount *account = m_session->account();
    UiController controller(account, account->coreServiceRef(), manager.get(), nullptr);
    QVERIFY(manager->initialize(account, &controller));

    // A session without a call waits for the main window's tabs.
    const int chat = CoreControl::startCommunicationSession(CommunicationSession::Idle);
    QVERIFY(chat > 0);
    QVERIFY(manager->detachedWindows().isEmpty());

    // A call comes up in its own window, titled by the other party.
    const int call = CoreControl::startCall(QStringLiteral("+49 40 555 0101"), true);
    QVERIFY(call > 0);
    CommunicationSession *session = account->sessionControl()->session(call);
    QPointer<CommunicationsWindow> window = manager->detachedWindowFor(session);
    QVERIFY(window);
    QCOMPARE(manager->detachedWindows(), QList<CommunicationsWindow *>{window.data()});
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->rootObject());
    QCOMPARE(window->title(), QStringLiteral("+49 40 555 0101"));
    QCOMPARE(window->sessionUiData(), manager->findSessionUiData(session));
    QCOMPARE(window->property("tabbedCommunicationsModel").value<QObject *>(),
             static_cast<QObject *>(manager->tabbedCommunicationsModel()));
    QVERIFY(manager->isSessionUiShown(session));
    QVERIFY(!manager->anyWindowAlwaysOnTop());

    // Asked again, the same window comes forward.
    QCOMPARE(manager->openDetachedWindow(manager->findSessionUiData(session), nullptr, true), window.data());
    QVERIFY(!manager->openDetachedWindow(nullptr, nullptr, true));
    window->hide();
    manager->showSession(session, false);
    QTRY_VERIFY(window->isVisible());

    // The call's end takes the window along, before its UI data.
    QVERIFY(CoreControl::endCall(call));
    QVERIFY(!window->isVisible());
    QTRY_VERIFY(window.isNull());
    QVERIFY(manager->detachedWindows().isEmpty());
    QVERIFY(!manager->findSessionUiData(session));

    // A window the user closes leaves the list; the manager's end takes the
    // others along.
    const int second = CoreControl::startCall(QStringLiteral("+49 40 555 0102"), false);
    const int third = CoreControl::startCall(QStringLiteral("+49 40 555 0103"), false);
    QCOMPARE(manager->detachedWindows().size(), 2);
    QPointer<CommunicationsWindow> secondWindow =
        manager->detachedWindowFor(account->sessionControl()->session(second));
    QPointer<CommunicationsWindow> thirdWindow = manager->detachedWindowFor(account->sessionControl()->session(third));
    // The question of the running call is not asked while settings say so.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
    QVERIFY(scope.write(scope.makeKey(38), false));
    secondWindow->close();
    QTRY_VERIFY(secondWindow.isNull());
    QCOMPARE(manager->detachedWindows(), QList<CommunicationsWindow *>{thirdWindow.data()});
    // Closing the window ended its session.
    QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(second));
    QVERIFY(scope.write(scope.makeKey(38), QVariant()));
    manager.reset();
    QVERIFY(thirdWindow.isNull());
    CoreControl::endCall(third);
    CoreControl::endCommunicationSession(chat);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

QTEST_MAIN(TestCommunicationsWindowManager)
#include "tst_communicationswindowmanager.moc"
