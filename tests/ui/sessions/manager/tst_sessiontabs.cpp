// The communications window manager's session table and where it shows the
// sessions: tabs of a main window that shows its tab area, windows of their
// own otherwise; tearing a tab off and dragging it back; the notification
// gate; the application's questions by call id; the taskbar alert that
// waits for the account's attention state; content changes; guests asking
// to join; the core's request to show a session's chat; and signing out
// with sessions in tabs and windows.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreNotifier.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreAttentionState.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommsSessionListModel.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/manager/WindowOperations.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsUIDefs.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QScreen>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Records what the manager asks of windows instead of depending on which
// window really has the focus.
class RecordingWindowOperations : public WindowOperations
{
public:
    void showAndActivate(QWindow *window, bool force) override
    {
        shown << window;
        WindowOperations::showAndActivate(window, force);
    }
    void show(QWindow *window) override { shown << window; }
    bool isActive(const QWindow *window) const override { return active.contains(window); }
    void alert(QWindow *window) override { alerted << window; }
    void showMinimized(QWindow *window) override { minimized << window; }
    QPoint cursorPosition() const override { return cursor; }

    QList<QWindow *> shown;
    QList<QWindow *> alerted;
    QList<QWindow *> minimized;
    QList<const QWindow *> active;
    QPoint cursor;
};

// A main window that fits on the test screen, so that a torn-off window
// that takes its size keeps that size as it is.
constexpr QSize fittingMainWindowSize(520, 380);

} // namespace

class TestSessionTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tableThroughCreationReplacementAndRemoval();
    void sessionThatGoesWithItsAccountLeavesTheTable();
    void callsBecomeTabsOfAWideMainWindow();
    void narrowMainWindowOpensWindows();
    void tearOffAndReattach_data();
    void tearOffAndReattach();
    void tearingOffAndBackLogsNoFault();
    void gateHoldsAnnouncements_data();
    void gateHoldsAnnouncements();
    void callIdQueries();
    void alertWaitsForTheAttentionState();
    void aWindowSeenDropsItsHeldAlert();
    void callStartingNeedsAttention_data();
    void callStartingNeedsAttention();
    void contentChanges_data();
    void contentChanges();
    void guestRequests_data();
    void guestRequests();
    void guestRequestWhileFullScreen_data();
    void guestRequestWhileFullScreen();
    void chatRequestShowsTheChatBesideTheCall_data();
    void chatRequestShowsTheChatBesideTheCall();
    void sessionAskingToComeForwardIsShown();
    void callEndingFollowsTheMainWindowsStateBeforeTheAlert_data();
    void callEndingFollowsTheMainWindowsStateBeforeTheAlert();
    // Last: the account goes.
    void signOutWithSessionsInTabsAndWindows();

private:
    CommunicationsWindowManager *manager() const { return m_manager.get(); }
    bool createManager();
    void destroyManager();
    // The main window has a stored place on the current screen.
    void placeMainWindowOnScreen();
    // A session that the manager does not show by itself.
    CommunicationSession *addHiddenSession(int id);

    SignedInCore m_core{QStringLiteral("tabs@lumeris.test"), QStringLiteral("Ada Berg")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<NotificationWindowTracker> m_tracker;
    std::unique_ptr<CommunicationsWindowManager> m_manager;
    std::unique_ptr<UiController> m_controller;
    std::unique_ptr<QWindow> m_mainWindow;
    std::unique_ptr<QAbstractItemModelTester> m_tabsTester;
    std::unique_ptr<QAbstractItemModelTester> m_listTester;
    RecordingWindowOperations *m_operations = nullptr;
};

void TestSessionTabs::initTestCase()
{
    QVERIFY(m_core.start());
    QVERIFY(setUpPageEngine(m_core.owner()));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestSessionTabs::init()
{
    m_mainWindow = std::make_unique<QWindow>();
    m_mainWindow->resize(900, 600);
    QVERIFY(createManager());
}

bool TestSessionTabs::createManager()
{
    CoreAccount *account = m_core.account();
    m_tracker = std::make_unique<NotificationWindowTracker>();
    m_manager = std::make_unique<CommunicationsWindowManager>(m_tracker.get(), CoreHandle(), nullptr,
                                                              m_core.session()->notifier());
    auto operations = std::make_unique<RecordingWindowOperations>();
    m_operations = operations.get();
    m_manager->setWindowOperations(std::move(operations));
    m_controller = std::make_unique<UiController>(account, account->coreServiceRef(), m_manager.get(), nullptr);
    m_tracker->setUiController(m_controller.get());
    if (!m_manager->initialize(account, m_controller.get()))
        return false;
    m_tabsTester = std::make_unique<QAbstractItemModelTester>(
        m_manager->tabbedCommunicationsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_listTester = std::make_unique<QAbstractItemModelTester>(
        m_manager->auxiliaryTabModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_manager->setMainWindow(m_mainWindow.get());
    m_manager->setTabAreaShown(true);
    return true;
}

void TestSessionTabs::destroyManager()
{
    m_tabsTester.reset();
    m_listTester.reset();
    m_manager.reset();
    m_controller.reset();
    m_tracker.reset();
    m_operations = nullptr;
}

void TestSessionTabs::cleanup()
{
    WindowServices::uninstall();
    // After signing out there is no account to end sessions in.
    if (m_core.account()) {
        for (int id : CoreControl::communicationSessionIds())
            CoreControl::endCommunicationSession(id);
    }
    m_core.session()->notifier()->setNotificationsAllowed(true);
    destroyManager();
    m_mainWindow.reset();
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(15), QVariant());
    scope.write(scope.makeKey(16), QVariant());
    for (int id : {39, 40, 41, 42})
        scope.write(scope.makeKey(id), QVariant());
    if (m_core.account())
        m_core.account()->attentionState()->setHoldsAlerts(false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestSessionTabs::tableThroughCreationReplacementAndRemoval()
{
    CommunicationSession *first = m_core.startChat();
    CommunicationSession *second = m_core.startChat();
    QVERIFY(first && second);
    QPointer<CommsSessionUiData> firstData = manager()->findSessionUiData(first);
    QVERIFY(firstData);
    QCOMPARE(manager()->allSessionUiData(),
             (QList<CommsSessionUiData *>{firstData, manager()->findSessionUiData(second)}));
    QCOMPARE(manager()->auxiliaryTabModel()->rowCount(), 2);

    // Reported again, the session keeps its one UI data and row.
    manager()->onSessionAdded(first, false, 0);
    QCOMPARE(manager()->findSessionUiData(first), firstData.data());
    QCOMPARE(manager()->allSessionUiData().size(), 2);
    QCOMPARE(manager()->auxiliaryTabModel()->rowCount(), 2);

    // Shown as a tab, then ended: rows go at once, the UI data once the
    // models have let go.
    manager()->showSession(first, true);
    QCOMPARE(manager()->tabbedCommunicationsModel()->count(), 1);
    QVERIFY(CoreControl::endCommunicationSession(first->sessionId()));
    QVERIFY(firstData);
    QCOMPARE(manager()->tabbedCommunicationsModel()->count(), 0);
    QCOMPARE(manager()->auxiliaryTabModel()->rowCount(), 1);
    QVERIFY(!manager()->findSessionUiData(first));
    QTRY_VERIFY(firstData.isNull());

    // A session in its own window: the window leaves the screen at once and
    // goes before or with its UI data.
    m_manager->setTabAreaShown(false);
    manager()->showSession(second, true);
    QPointer<CommunicationsWindow> window = manager()->detachedWindowFor(second);
    QVERIFY(window);
    QPointer<CommsSessionUiData> secondData = manager()->findSessionUiData(second);
    QVERIFY(CoreControl::endCommunicationSession(second->sessionId()));
    QVERIFY(window.isNull() || !window->isVisible());
    QVERIFY(manager()->detachedWindows().isEmpty());
    QTRY_VERIFY(window.isNull() && secondData.isNull());
    QCOMPARE(manager()->auxiliaryTabModel()->rowCount(), 0);
}

void TestSessionTabs::sessionThatGoesWithItsAccountLeavesTheTable()
{
    // A session deleted without an end report, as when its account goes.
    auto *session = new CommunicationSession(9001, CommunicationSession::Connected);
    manager()->onSessionAdded(session, false, 0);
    manager()->showSession(session, true);
    QPointer<CommsSessionUiData> uiData = manager()->findSessionUiData(session);
    QVERIFY(uiData);
    QCOMPARE(manager()->tabbedCommunicationsModel()->count(), 1);
    delete session;
    QVERIFY(manager()->allSessionUiData().isEmpty());
    QCOMPARE(manager()->tabbedCommunicationsModel()->count(), 0);
    QCOMPARE(manager()->auxiliaryTabModel()->rowCount(), 0);
    QTRY_VERIFY(uiData.isNull());
}

void TestSessionTabs::callsBecomeTabsOfAWideMainWindow()
{
    TabbedCommunicationsModel *tabs = manager()->tabbedCommunicationsModel();
    CommunicationSession *first = m_core.startCall(QStringLiteral("Lena Hart"));
    QVERIFY(first);
    CommsSessionUiData *firstData = manager()->findSessionUiData(first);
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabAt(0), firstData);
    QVERIFY(firstData->isActiveTab());
    QCOMPARE(firstData->title(), QStringLiteral("Lena Hart"));
    QCOMPARE(firstData->type(), int(TabData::MainWindowTab));
    QCOMPARE(firstData->hostWindow(), m_mainWindow.get());
    QVERIFY(manager()->detachedWindows().isEmpty());
    QVERIFY(m_operations->shown.contains(m_mainWindow.get()));
    QCOMPARE(CoreNavigation::viewInFront(), QStringLiteral("communicationsTab"));

    // A call that comes in the same turn becomes a tab in a turn of its own.
    CommunicationSession *second = m_core.startCall(QStringLiteral("Omar Reyes"));
    CommsSessionUiData *secondData = manager()->findSessionUiData(second);
    QTRY_COMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabAt(0), secondData);
    QCOMPARE(tabs->activeTab(), secondData);
    QVERIFY(!firstData->isActiveTab());

    // Shown again, a tab is only made current.
    manager()->showSession(first, true);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->activeTab(), firstData);
    QVERIFY(manager()->activateTabbedSession(second));
    QCOMPARE(tabs->activeTab(), secondData);

    // The far end hangs up: the tab goes, the other becomes active.
    QVERIFY(CoreControl::endCall(second->sessionId()));
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->activeTab(), firstData);
}

void TestSessionTabs::narrowMainWindowOpensWindows()
{
    m_manager->setTabAreaShown(false);
    CommunicationSession *call = m_core.startCall(QStringLiteral("Lena Hart"));
    QVERIFY(call);
    QVERIFY(manager()->detachedWindowFor(call));
    QCOMPARE(manager()->findSessionUiData(call)->type(), int(TabData::OwnWindow));
    QCOMPARE(manager()->tabbedCommunicationsModel()->count(), 0);
    QVERIFY(!manager()->activateTabbedSession(call));

    // Without any main window the same holds.
    m_manager->setTabAreaShown(true);
    m_mainWindow.reset();
    CommunicationSession *other = m_core.startCall(QStringLiteral("Omar Reyes"));
    QTRY_VERIFY(manager()->detachedWindowFor(other));
    QCOMPARE(manager()->detachedWindows().size(), 2);
}

void TestSessionTabs::tearOffAndReattach_data()
{
    // Stored width and height; an invalid value is none stored.
    QTest::addColumn<QVariant>("storedWidth");
    QTest::addColumn<QVariant>("storedHeight");
    QTest::addColumn<QSize>("expected");
    // The width the main window keeps for its communication area; 0: none.
    QTest::addColumn<int>("areaWidth");
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    const QSize main = fittingMainWindowSize;
    QTest::newRow("stored size") << QVariant(480) << QVariant(400) << QSize(480, 400) << 0;
    QTest::newRow("stored size, with a communication area") << QVariant(480) << QVariant(400) << QSize(480, 400)
                                                             << 450;
    // Only kept on the screen: no size is expected.
    QTest::newRow("larger than the screen") << QVariant(screen.width() * 3) << QVariant(screen.height() * 2)
                                            << QSize() << 0;
    // A size that is missing or makes no sense gives way to the main window's.
    QTest::newRow("zero") << QVariant(0) << QVariant(0) << main << 0;
    QTest::newRow("negative") << QVariant(-480) << QVariant(-1) << main << 0;
    QTest::newRow("missing") << QVariant() << QVariant() << main << 0;
    QTest::newRow("zero height only") << QVariant(480) << QVariant(0) << QSize(480, main.height()) << 0;
    // The main window's communication area gives the width in their place.
    QTest::newRow("missing, with a communication area") << QVariant() << QVariant() << QSize(450, main.height())
                                                        << 450;
    QTest::newRow("zero, with a communication area") << QVariant(0) << QVariant(0) << QSize(450, main.height())
                                                     << 450;
}

void TestSessionTabs::tearOffAndReattach()
{
    QFETCH(QVariant, storedWidth);
    QFETCH(QVariant, storedHeight);
    QFETCH(QSize, expected);
    QFETCH(int, areaWidth);
    if (areaWidth > 0) {
        CommunicationsWindowManager::MainWindowQueries queries;
        queries.communicationAreaWidth = [areaWidth] { return areaWidth; };
        manager()->setMainWindowQueries(std::move(queries));
    }
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(15), storedWidth));
    QVERIFY(scope.write(scope.makeKey(16), storedHeight));
    m_mainWindow->resize(fittingMainWindowSize);
    const QRect area = activeScreenGeometry();
    m_operations->cursor = area.center();

    TabbedCommunicationsModel *tabs = manager()->tabbedCommunicationsModel();
    CommunicationSession *kept = m_core.startCall(QStringLiteral("Omar Reyes"));
    CommunicationSession *call = m_core.startCall(QStringLiteral("Lena Hart"));
    CommsSessionUiData *uiData = manager()->findSessionUiData(call);
    QTRY_COMPARE(tabs->tabAt(0), uiData);

    emit uiData->detachTab();
    QPointer<CommunicationsWindow> window = manager()->detachedWindowFor(call);
    QVERIFY(window);
    // Placed where the tab was let go once its page is made.
    QTRY_VERIFY(window->rootObject());
    QCOMPARE(uiData->type(), int(TabData::OwnWindow));
    QVERIFY(!uiData->isActiveTab());
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(uiData->hostWindow(), window.data());
    if (expected.isValid())
        QCOMPARE(window->size(), expected);
    QVERIFY2(area.contains(window->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height()).arg(area.width()).arg(area.height())));

    // Dragged back onto the tab bar, after the tab that stayed.
    tabs->setDraggedTabData(uiData);
    tabs->setDropTarget(manager()->findSessionUiData(kept), false);
    tabs->finalizeDragAsync();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(uiData->type(), int(TabData::MainWindowTab));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabAt(1), uiData);
    QCOMPARE(uiData->hostWindow(), m_mainWindow.get());
    QVERIFY(manager()->detachedWindows().isEmpty());
    // The drag ended the window, not the call.
    QVERIFY(CoreControl::communicationSessionIds().contains(call->sessionId()));
}

void TestSessionTabs::tearingOffAndBackLogsNoFault()
{
    // Each move shows the session again and wires its Close anew: nothing
    // there is a fault, so nothing may log an error, but for what the test's
    // plain main window (no QML window) brings.
    m_mainWindow->resize(fittingMainWindowSize);
    m_operations->cursor = activeScreenGeometry().center();
    TabbedCommunicationsModel *tabs = manager()->tabbedCommunicationsModel();
    CommunicationSession *kept = m_core.startCall(QStringLiteral("Omar Reyes"));
    CommunicationSession *call = m_core.startCall(QStringLiteral("Lena Hart"));
    CommsSessionUiData *uiData = manager()->findSessionUiData(call);
    QVERIFY(uiData);
    // The menus come in the turns after the sessions, before any drag.
    QTRY_VERIFY(uiData->hasMenuBar() && manager()->findSessionUiData(kept)->hasMenuBar());

    MemoryLogAppender log;
    for (int round = 0; round < 2; ++round) {
        emit uiData->detachTab();
        QPointer<CommunicationsWindow> window = manager()->detachedWindowFor(call);
        QVERIFY(window);
        tabs->setDraggedTabData(uiData);
        tabs->setDropTarget(manager()->findSessionUiData(kept), false);
        tabs->finalizeDragAsync();
        QTRY_VERIFY(window.isNull());
    }
    emit uiData->detachTab();
    QVERIFY(manager()->detachedWindowFor(call));
    QStringList faults;
    for (const LogEntry &record : log.entries()) {
        if (record.level >= 4 && !record.message.contains(QLatin1String("is no QML window")))
            faults << QStringLiteral("%1:%2 %3").arg(record.file).arg(record.line).arg(record.message);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestSessionTabs::gateHoldsAnnouncements_data()
{
    QTest::addColumn<bool>("closedBeforeManager");
    QTest::newRow("closed while the manager runs") << false;
    // The manager starts from the notifier's state, which reports no change.
    QTest::newRow("closed before the manager is made") << true;
}

void TestSessionTabs::gateHoldsAnnouncements()
{
    QFETCH(bool, closedBeforeManager);
    CoreNotifier *notifier = m_core.session()->notifier();
    if (closedBeforeManager) {
        destroyManager();
        notifier->setNotificationsAllowed(false);
        QVERIFY(createManager());
    }
    QSignalSpy announced(manager()->notificationController(), &CommsNotificationController::sessionAnnounced);
    notifier->setNotificationsAllowed(false);
    CommunicationSession *ringing = m_core.startCall(QStringLiteral("Lena Hart"), true);
    CommunicationSession *ended = m_core.startCall(QStringLiteral("Omar Reyes"), true);
    QVERIFY(ringing && ended);
    QCOMPARE(announced.size(), 0);
    // A call that ends while held back is never announced.
    QVERIFY(CoreControl::endCall(ended->sessionId()));

    notifier->setNotificationsAllowed(true);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(0).value<CommunicationSession *>(), ringing);
    QCOMPARE(announced.at(0).at(1).toInt(), int(CommunicationSession::CallContent));
    // Without a stored main-window place the main window flashes at once.
    QCOMPARE(m_operations->alerted, QList<QWindow *>{m_mainWindow.get()});

    // Closing and opening again announces nothing twice.
    notifier->setNotificationsAllowed(false);
    notifier->setNotificationsAllowed(true);
    QCOMPARE(announced.size(), 1);

    // With the gate open, an incoming call is announced in its turn.
    m_core.startCall(QStringLiteral("Kai Moreno"), true);
    QTRY_COMPARE(announced.size(), 2);
}

void TestSessionTabs::callIdQueries()
{
    QVERIFY(!manager()->isSessionUiShown(4711));
    QVERIFY(!manager()->showSessionUi(4711, true));
    QVERIFY(!manager()->showDialpadForCall(4711));

    // An incoming call is announced first; a chat has no call id.
    CommunicationSession *chat = m_core.startChat();
    CommunicationSession *incoming = m_core.startCall(QStringLiteral("Lena Hart"), true);
    QVERIFY(chat && incoming);
    const int callId = incoming->call()->callId();
    QVERIFY(callId != 0);
    CommsSessionUiData *uiData = manager()->findSessionUiDataByCallId(callId);
    QCOMPARE(uiData, manager()->findSessionUiData(incoming));

    // The core asked to show it; before that it counts as not shown.
    QVERIFY(manager()->isSessionUiShown(callId));
    QVERIFY(manager()->showSessionUi(callId, false));
    QVERIFY(manager()->showDialpadForCall(callId));
    QVERIFY(uiData->dialpadVisible());

    CommunicationSession *hidden = new CommunicationSession(9002, CommunicationSession::Ringing);
    auto *call = new Call(hidden);
    call->setCallId(9002);
    hidden->setCall(call);
    manager()->onSessionAdded(hidden, false, 0);
    QVERIFY(!manager()->isSessionUiShown(9002));
    QVERIFY(!manager()->showSessionUi(9002, false));
    // It must be announced first: the application shows its main window.
    QVERIFY(!manager()->showSessionUi(9002, true));
    QVERIFY(!manager()->showDialpadForCall(9002));
    hidden->setAnnouncesFirst(false);
    QVERIFY(manager()->showSessionUi(9002, true));
    delete hidden;
    QVERIFY(!manager()->findSessionUiDataByCallId(9002));
}

void TestSessionTabs::placeMainWindowOnScreen()
{
    WindowServices::Hooks hooks;
    CoreAccount *account = m_core.account();
    hooks.primaryCoreObject = [account] { return account; };
    WindowServices::install(std::move(hooks));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const QList<QPair<int, int>> place{{39, area.x() + 10}, {40, area.y() + 10}, {41, 404}, {42, 300}};
    for (const auto &value : place)
        scope.write(scope.makeKey(value.first), value.second);
    QCOMPARE(mainWindowOnScreenState(), 2);
}

CommunicationSession *TestSessionTabs::addHiddenSession(int id)
{
    auto *session = new CommunicationSession(id, CommunicationSession::Connected, m_core.owner());
    manager()->onSessionAdded(session, false, 0);
    return session;
}

void TestSessionTabs::alertWaitsForTheAttentionState()
{
    placeMainWindowOnScreen();
    CoreAttentionState *attention = m_core.account()->attentionState();
    // Not held: the notification window shows and nothing flashes.
    m_core.startCall(QStringLiteral("Lena Hart"), true);
    QVERIFY(m_operations->alerted.isEmpty());

    attention->setHoldsAlerts(true);
    m_core.startCall(QStringLiteral("Omar Reyes"), true);
    QTRY_COMPARE(manager()->sessionsWaitingTheirTurn(), 0);
    QVERIFY(m_operations->alerted.isEmpty());
    QCOMPARE(manager()->windowAwaitingAlert(), m_mainWindow.get());
    attention->setHoldsAlerts(false);
    QCOMPARE(m_operations->alerted, QList<QWindow *>{m_mainWindow.get()});
    QVERIFY(!manager()->windowAwaitingAlert());
    // Given once: holding and clearing again flashes nothing more.
    attention->setHoldsAlerts(true);
    attention->setHoldsAlerts(false);
    QCOMPARE(m_operations->alerted.size(), 1);
}

void TestSessionTabs::aWindowSeenDropsItsHeldAlert()
{
    placeMainWindowOnScreen();
    CoreAttentionState *attention = m_core.account()->attentionState();
    attention->setHoldsAlerts(true);
    m_core.startCall(QStringLiteral("Lena Hart"), true);
    QCOMPARE(manager()->windowAwaitingAlert(), m_mainWindow.get());
    // The user activates the main window: the alert has been seen.
    m_operations->active << m_mainWindow.get();
    emit m_mainWindow->activeChanged();
    QVERIFY(!manager()->windowAwaitingAlert());
    m_operations->active.clear();

    // A call starts in a session of its own window: the watch is armed
    // again, and when the attention state clears nothing old flashes.
    m_manager->setTabAreaShown(false);
    CommunicationSession *chat = m_core.startChat();
    manager()->showSession(chat, true);
    QVERIFY(manager()->detachedWindowFor(chat));
    QSignalSpy shown(manager(), &CommunicationsWindowManager::alertedSessionShown);
    auto *call = new Call(chat);
    chat->setCall(call);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toInt(), chat->sessionId());
    attention->setHoldsAlerts(false);
    QVERIFY(m_operations->alerted.isEmpty());
}

void TestSessionTabs::callStartingNeedsAttention_data()
{
    QTest::addColumn<bool>("mainWindowActive");
    QTest::addColumn<bool>("activeTab");
    QTest::addColumn<bool>("announced");
    QTest::newRow("active tab of the active main window") << true << true << false;
    QTest::newRow("tab behind another") << true << false << true;
    QTest::newRow("main window not active") << false << true << true;
}

void TestSessionTabs::callStartingNeedsAttention()
{
    QFETCH(bool, mainWindowActive);
    QFETCH(bool, activeTab);
    QFETCH(bool, announced);
    CommunicationSession *chat = m_core.startChat();
    CommunicationSession *other = m_core.startChat();
    manager()->showSession(chat, true);
    manager()->showSession(other, true);
    CommsSessionUiData *uiData = manager()->findSessionUiData(chat);
    QCOMPARE(uiData->type(), int(TabData::MainWindowTab));
    if (activeTab)
        manager()->showSession(chat, true);
    QCOMPARE(uiData->isActiveTab(), activeTab);
    if (mainWindowActive)
        m_operations->active << m_mainWindow.get();
    QCOMPARE(manager()->isInFront(uiData), mainWindowActive && activeTab);

    // The other side calls in the chat.
    auto *call = new Call(chat);
    {
        const QSignalBlocker quiet(chat);
        chat->setCall(call);
    }
    QSignalSpy spy(manager()->notificationController(), &CommsNotificationController::sessionAnnounced);
    manager()->onSessionContentChanged(chat, CommunicationSession::ChatContent,
                                       CommunicationSession::ChatContent | CommunicationSession::CallContent, true,
                                       false);
    QCOMPARE(spy.size(), announced ? 1 : 0);
    if (announced)
        QCOMPARE(spy.at(0).at(1).toInt(), int(CommunicationSession::CallContent));
}

void TestSessionTabs::contentChanges_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<int>("oldFlags");
    QTest::addColumn<int>("newFlags");
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("passive");
    QTest::addColumn<bool>("broughtForward");
    QTest::addColumn<int>("announcedFlags");
    const int chat = CommunicationSession::ChatContent;
    const int call = CommunicationSession::CallContent;
    const int share = CommunicationSession::ShareContent;
    QTest::newRow("chat starts in a shown call") << true << call << (call | chat) << false << false << true << 0;
    QTest::newRow("a share alone") << true << call << (call | share) << false << false << false << 0;
    QTest::newRow("a call ends") << true << (call | chat) << chat << false << false << false << 0;
    QTest::newRow("passive") << true << 0 << chat << false << true << false << 0;
    QTest::newRow("chat goes") << true << (chat | share) << share << false << false << false << 0;
    QTest::newRow("chat from the other side, never shown") << false << 0 << chat << true << false << false << chat;
    QTest::newRow("chat the user started, never shown") << false << 0 << chat << false << false << true << 0;
}

void TestSessionTabs::contentChanges()
{
    QFETCH(bool, shownBefore);
    QFETCH(int, oldFlags);
    QFETCH(int, newFlags);
    QFETCH(bool, alert);
    QFETCH(bool, passive);
    QFETCH(bool, broughtForward);
    QFETCH(int, announcedFlags);
    CommunicationSession *session = addHiddenSession(9201);
    CommsSessionUiData *uiData = manager()->findSessionUiData(session);
    QCOMPARE(uiData->type(), int(TabData::NotShown));
    if (shownBefore)
        manager()->showSession(session, true);
    const int shows = m_operations->shown.size();
    QSignalSpy announced(manager()->notificationController(), &CommsNotificationController::sessionAnnounced);

    manager()->onSessionContentChanged(session, oldFlags, newFlags, alert, passive);
    QCOMPARE(m_operations->shown.size() > shows, broughtForward);
    QCOMPARE(announced.size(), announcedFlags ? 1 : 0);
    if (announcedFlags)
        QCOMPARE(announced.at(0).at(1).toInt(), announcedFlags);
    QCOMPARE(uiData->type(), int(shownBefore || broughtForward ? TabData::MainWindowTab : TabData::NotShown));
    delete session;
}

void TestSessionTabs::guestRequests_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("admitted");
    QTest::addColumn<int>("refused");
    QTest::addColumn<bool>("stillWaiting");
    QTest::newRow("admitted") << "admit" << 1 << 0 << false;
    QTest::newRow("refused") << "refuse" << 0 << 1 << false;
    QTest::newRow("window closed unanswered") << "close" << 0 << 0 << true;
    QTest::newRow("the guest gives up") << "withdraw" << 0 << 0 << false;
    QTest::newRow("the session ends") << "end" << 0 << 0 << false;
    QTest::newRow("the session goes with its account") << "delete" << 0 << 0 << false;
}

void TestSessionTabs::guestRequests()
{
    QFETCH(QString, answer);
    QFETCH(int, admitted);
    QFETCH(int, refused);
    QFETCH(bool, stillWaiting);
    // A session the test holds can go without an end report, as when its
    // account goes.
    QPointer<CommunicationSession> session =
        answer == QLatin1String("delete") ? addHiddenSession(9301) : m_core.startChat();
    manager()->showSession(session, true);
    // A session that takes no guests hears of none.
    QVERIFY(!session->requestGuest(false).isValid());
    QCOMPARE(m_tracker->windowCount(), 0);
    session->setAcceptsGuests(true);
    const CoreKey key = session->requestGuest(false);
    QVERIFY(key.isValid());
    // The guest asks in a notification window of its own, no box.
    QCOMPARE(m_tracker->windowCount(), 1);
    QPointer<CommsNotification> window = m_tracker->windows().constFirst();
    QCOMPARE(window->type(), int(CommsNotification::GuestNotification));
    QCOMPARE(window->sourceIdentity().number, key.number);
    QVERIFY(!manager()->notificationController()->guestQuestion(key));
    // Asked once per request.
    manager()->onGuestRequest(session, key, false);
    QCOMPARE(m_tracker->windowCount(), 1);

    QTRY_VERIFY(window->rootObject());
    QQuickItem *page = window->rootObject();
    if (answer == QLatin1String("admit"))
        QMetaObject::invokeMethod(QuickItems::findItem(page, QStringLiteral("admitButton")), "clicked");
    else if (answer == QLatin1String("refuse"))
        QMetaObject::invokeMethod(QuickItems::findItem(page, QStringLiteral("refuseButton")), "clicked");
    else if (answer == QLatin1String("close"))
        window->close();
    else if (answer == QLatin1String("withdraw"))
        QVERIFY(session->withdrawGuest(key));
    else if (answer == QLatin1String("end"))
        QVERIFY(CoreControl::endCommunicationSession(session->sessionId()));
    else
        delete session.data();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(m_tracker->windowCount(), 0);
    if (answer == QLatin1String("end") || answer == QLatin1String("delete")) {
        // The answer can reach no gone session: nothing is left to answer.
        QTRY_VERIFY(session.isNull());
        QVERIFY(manager()->allSessionUiData().isEmpty());
        return;
    }
    QCOMPARE(session->admittedGuests(), admitted);
    QCOMPARE(session->refusedGuests(), refused);
    QCOMPARE(session->openGuestRequests().contains(key), stillWaiting);
}

void TestSessionTabs::guestRequestWhileFullScreen_data()
{
    QTest::addColumn<bool>("tabArea");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("guestSessionInFront");
    QTest::newRow("own window, full screen") << false << true << true;
    QTest::newRow("own window, not full screen") << false << false << true;
    QTest::newRow("active tab of a full-screen main window") << true << true << true;
    QTest::newRow("tab behind another in a full-screen main window") << true << true << false;
    QTest::newRow("tab, main window not full screen") << true << false << true;
}

void TestSessionTabs::guestRequestWhileFullScreen()
{
    QFETCH(bool, tabArea);
    QFETCH(bool, fullScreen);
    QFETCH(bool, guestSessionInFront);
    // The main window is a real window of the framework, as in the client.
    m_mainWindow.reset();
    auto main = std::make_unique<QmlWindow>();
    main->resize(fittingMainWindowSize);
    m_manager->setMainWindow(main.get());
    m_manager->setTabAreaShown(tabArea);
    CommunicationSession *guestSession = m_core.startChat();
    CommunicationSession *other = m_core.startChat();
    manager()->showSession(guestSession, true);
    if (!guestSessionInFront)
        manager()->showSession(other, true);
    CommsSessionUiData *uiData = manager()->findSessionUiData(guestSession);
    CommsSessionUiData *otherData = manager()->findSessionUiData(other);
    QWindow *window = tabArea ? static_cast<QWindow *>(main.get()) : manager()->detachedWindowFor(guestSession);
    QVERIFY(window);
    QVERIFY(!manager()->fullScreenSessionUiData());
    if (fullScreen) {
        window->showFullScreen();
        QTRY_VERIFY(static_cast<QmlWindow *>(window)->isFullscreen());
    }
    CommsSessionUiData *expected = fullScreen ? (guestSessionInFront ? uiData : otherData) : nullptr;
    QCOMPARE(manager()->fullScreenSessionUiData(), expected);

    QSignalSpy fullScreenNotice(uiData, &CommsSessionUiData::showGuestNotificationInFullScreen);
    QSignalSpy otherNotice(otherData, &CommsSessionUiData::showGuestNotificationInFullScreen);
    guestSession->setAcceptsGuests(true);
    const CoreKey key = guestSession->requestGuest(false);
    QVERIFY(key.isValid());
    // The session shown full screen hears of it, whichever session the guest
    // waits in; the user is asked all the same.
    QCOMPARE(fullScreenNotice.size(), expected == uiData ? 1 : 0);
    QCOMPARE(otherNotice.size(), expected == otherData ? 1 : 0);
    QCOMPARE(m_tracker->windowCount(), 1);
    QCOMPARE(m_tracker->windows().constFirst()->type(), int(CommsNotification::GuestNotification));
    window->showNormal();
}

void TestSessionTabs::chatRequestShowsTheChatBesideTheCall_data()
{
    QTest::addColumn<bool>("tabArea");
    QTest::addColumn<bool>("visible");
    QTest::newRow("tab, chat shown") << true << true;
    QTest::newRow("tab, chat hidden") << true << false;
    QTest::newRow("own window, chat shown") << false << true;
    QTest::newRow("own window, chat hidden") << false << false;
}

void TestSessionTabs::chatRequestShowsTheChatBesideTheCall()
{
    QFETCH(bool, tabArea);
    QFETCH(bool, visible);
    m_manager->setTabAreaShown(tabArea);
    CommunicationSession *call = m_core.startCall(QStringLiteral("Lena Hart"));
    CommunicationSession *front = m_core.startCall(QStringLiteral("Omar Reyes"));
    QVERIFY(call && front);
    QTRY_COMPARE(manager()->sessionsWaitingTheirTurn(), 0);
    CommsSessionUiData *uiData = manager()->findSessionUiData(call);
    uiData->setRightPaneChatVisible(!visible, false);
    // The information is open: the chat takes the pane's place.
    if (visible)
        uiData->setInfoPaneView(CommsUIDefs::RoomInfo, false);
    if (tabArea)
        QCOMPARE(manager()->tabbedCommunicationsModel()->activeTab(), manager()->findSessionUiData(front));
    m_operations->shown.clear();

    QVERIFY(CoreControl::requestSessionChat(call->sessionId(), visible));
    QCOMPARE(uiData->rightPaneChatVisible(), visible);
    QVERIFY(!uiData->infoPaneVisible());
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    QCOMPARE(scope.read(scope.makeKey(66), !visible).toBool(), visible);
    // Brought forward either way, where it is.
    if (tabArea) {
        QCOMPARE(manager()->tabbedCommunicationsModel()->activeTab(), uiData);
        QVERIFY(m_operations->shown.contains(m_mainWindow.get()));
        QVERIFY(!manager()->detachedWindowFor(call));
    } else {
        // The window shows once its page is made.
        QTRY_VERIFY(m_operations->shown.contains(manager()->detachedWindowFor(call)));
        QCOMPARE(manager()->detachedWindows().size(), 2);
    }
    // A session the manager does not know changes nothing.
    CommunicationSession stranger(9401, CommunicationSession::Connected);
    manager()->showSessionChat(&stranger, visible);
    QVERIFY(!manager()->findSessionUiData(&stranger));
}

void TestSessionTabs::sessionAskingToComeForwardIsShown()
{
    CommunicationSession *hidden = addHiddenSession(9501);
    CommsSessionUiData *uiData = manager()->findSessionUiData(hidden);
    QCOMPARE(uiData->type(), int(TabData::NotShown));
    // The session's page or menu asks for its window (a call park, a
    // transfer target that became available).
    emit uiData->showAndActivateWindow(false);
    QCOMPARE(uiData->type(), int(TabData::MainWindowTab));
    QCOMPARE(manager()->tabbedCommunicationsModel()->activeTab(), uiData);
    QVERIFY(uiData->uiShown());
    // From anything that is no session, nothing.
    QSignalSpy typeChanges(uiData, &TabData::typeChanged);
    QMetaObject::invokeMethod(manager(), "onShowRequested", Q_ARG(bool, true));
    QCOMPARE(typeChanges.size(), 0);
    delete hidden;
}

void TestSessionTabs::callEndingFollowsTheMainWindowsStateBeforeTheAlert_data()
{
    QTest::addColumn<bool>("minimisedBefore");
    QTest::addColumn<bool>("mainWindowAlive");
    QTest::newRow("minimised before the alert") << true << true;
    QTest::newRow("not minimised before the alert") << false << true;
    QTest::newRow("main window gone") << true << false;
}

void TestSessionTabs::callEndingFollowsTheMainWindowsStateBeforeTheAlert()
{
    QFETCH(bool, minimisedBefore);
    QFETCH(bool, mainWindowAlive);
    m_manager->setTabAreaShown(false);
    CommunicationsWindowManager::MainWindowQueries queries;
    queries.minimisedBeforeAlert = [minimisedBefore] { return minimisedBefore; };
    manager()->setMainWindowQueries(std::move(queries));
    CommunicationSession *chat = m_core.startChat();
    manager()->showSession(chat, true);
    QWindow *window = manager()->detachedWindowFor(chat);
    QVERIFY(window);
    auto *call = new Call(chat);
    {
        const QSignalBlocker quiet(chat);
        chat->setCall(call);
    }
    manager()->onSessionContentChanged(chat, CommunicationSession::ChatContent,
                                       CommunicationSession::ChatContent | CommunicationSession::CallContent, false,
                                       false);
    QVERIFY(m_operations->minimized.isEmpty());
    if (!mainWindowAlive)
        m_mainWindow.reset();
    // The call ends: the window goes back where the main window was.
    manager()->onSessionContentChanged(chat, CommunicationSession::ChatContent | CommunicationSession::CallContent,
                                       CommunicationSession::ChatContent, false, false);
    QCOMPARE(m_operations->minimized, minimisedBefore && mainWindowAlive ? QList<QWindow *>{window}
                                                                          : QList<QWindow *>{});
}

void TestSessionTabs::signOutWithSessionsInTabsAndWindows()
{
    // A narrow window gives the first chat a window of its own; once the
    // window is wide, the other sessions are tabs.
    m_manager->setTabAreaShown(false);
    CommunicationSession *windowed = m_core.startChat();
    manager()->showSession(windowed, true);
    m_manager->setTabAreaShown(true);
    CommunicationSession *tab = m_core.startChat();
    CommunicationSession *ringing = m_core.startCall(QStringLiteral("Lena Hart"), true);
    manager()->showSession(tab, true);
    windowed->setAcceptsGuests(true);
    QVERIFY(windowed->requestGuest(false).isValid());
    QPointer<CommsNotification> question;
    for (CommsNotification *window : m_tracker->windows()) {
        if (window->type() == CommsNotification::GuestNotification)
            question = window;
    }
    QVERIFY(tab && ringing && windowed && question);
    // The ringing call and the chat are tabs, the other chat has a window.
    QCOMPARE(manager()->tabbedCommunicationsModel()->count(), 2);
    QCOMPARE(manager()->detachedWindows().size(), 1);
    QList<QPointer<QObject>> left;
    for (CommsSessionUiData *uiData : manager()->allSessionUiData())
        left << uiData;
    for (CommunicationsWindow *window : manager()->detachedWindows())
        left << window;

    QVERIFY(m_core.session()->loginHandler()->signOut());
    QTRY_VERIFY(!m_core.account());
    // The sessions go with the account, which goes a turn later.
    QTRY_VERIFY(manager()->allSessionUiData().isEmpty());
    QCOMPARE(manager()->tabbedCommunicationsModel()->count(), 0);
    QCOMPARE(manager()->auxiliaryTabModel()->rowCount(), 0);
    QVERIFY(manager()->detachedWindows().isEmpty());
    for (const QPointer<QObject> &object : qAsConst(left))
        QTRY_VERIFY(object.isNull());
    QTRY_VERIFY(question.isNull());
}

QTEST_MAIN(TestSessionTabs)
#include "tst_sessiontabs.moc"
