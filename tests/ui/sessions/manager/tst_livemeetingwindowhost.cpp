// The meeting-guest client's session window: a host over a meeting account
// whose session control starts the meeting's session once joined. The window
// opens with its page (no QML warnings) and follows the session's state; the
// session's end, the meeting's end, the account going or the guest leaving
// closes it; a second session replaces the first without leaving its window
// or UI data behind; a host without an account or whose UI controller went
// still works.
// With LUMERIS_SCREENSHOT_DIR set, the page is saved there.

#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "menus/model/ActionRegistry.h"
#include "commscore/session/calls/Call.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/LiveMeetingWindowHost.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QSignalSpy>

#include <memory>

namespace {

using QuickItems::findItem;

int openCommunicationsWindows()
{
    int count = 0;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<CommunicationsWindow *>(window))
            ++count;
    }
    return count;
}

QString stateTextOf(CommunicationsWindow *window)
{
    QQuickItem *text = findItem(window->contentItem(), QStringLiteral("sessionStateText"));
    return text ? text->property("text").toString() : QString();
}

} // namespace

class tst_LiveMeetingWindowHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowRequestFollowsEachStartedSession();
    void sessionOpensWindowWithItsPage();
    void sessionGoingClosesWindow_data();
    void sessionGoingClosesWindow();
    void leaveEndsTheMeeting();
    void leaveAsksOnceThenQuits_data();
    void leaveAsksOnceThenQuits();
    void secondSessionReplacesFirst();
    void missingAccountOrUiControllerAndNullSession();
    void hostTakesItsWindowAlong();

private:
    LiveMeetingWindowHost *makeHost(CoreAccount *account, UiController *controller);
    // Waits until the meeting is joined; its communication session then runs.
    CommunicationSession *joinedSession();

    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    QTemporaryDir m_folder;
    std::unique_ptr<CoreSession> m_session;
    QPointer<MeetingAccount> m_meeting;
    std::unique_ptr<UiController> m_uiController;
    std::unique_ptr<LiveMeetingWindowHost> m_host;
};

void tst_LiveMeetingWindowHost::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    QVERIFY(m_folder.isValid());
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void tst_LiveMeetingWindowHost::init()
{
    // The meeting is joined without asking for the guest's name.
    CoreControl::setMeetingAsksGuestName(false);
    m_session = std::make_unique<CoreSession>();
    QVERIFY(m_session->start(m_folder.filePath(QStringLiteral("settings")),
                             m_folder.filePath(QStringLiteral("cache"))));
    QVERIFY(m_session->joinMeeting(QUrl(QStringLiteral("https://meet.example.test/m/4711"))));
    m_meeting = qobject_cast<MeetingAccount *>(m_session->account());
    QVERIFY(m_meeting);
    QVERIFY(m_meeting->sessionControl());
    m_uiController = std::make_unique<UiController>(m_meeting, m_meeting->coreServiceRef(), nullptr, nullptr);
}

void tst_LiveMeetingWindowHost::cleanup()
{
    m_host.reset();
    m_uiController.reset();
    m_session.reset();
    // Deferred deletions of windows, UI data and the account.
    QTRY_COMPARE(openCommunicationsWindows(), 0);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void tst_LiveMeetingWindowHost::cleanupTestCase()
{
    m_warnings.reset();
}

CommunicationSession *tst_LiveMeetingWindowHost::joinedSession()
{
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);
    if (!ready.wait(5000))
        return nullptr;
    const QList<CommunicationSession *> sessions = m_meeting->sessionControl()->sessions();
    return sessions.size() == 1 ? sessions.first() : nullptr;
}

LiveMeetingWindowHost *tst_LiveMeetingWindowHost::makeHost(CoreAccount *account, UiController *controller)
{
    m_host = std::make_unique<LiveMeetingWindowHost>(account, controller);
    if (account && account->sessionControl()) {
        connect(account->sessionControl(), &CoreSessionControl::sessionWindowRequested, m_host.get(),
                &LiveMeetingWindowHost::openSessionWindow);
    }
    return m_host.get();
}

void tst_LiveMeetingWindowHost::windowRequestFollowsEachStartedSession()
{
    CoreSessionControl *control = m_meeting->sessionControl();
    QStringList order;
    connect(control, &CoreSessionControl::sessionStarted, this,
            [&](CommunicationSession *session) { order << QStringLiteral("started %1").arg(session->sessionId()); });
    connect(control, &CoreSessionControl::sessionWindowRequested, this,
            [&](CommunicationSession *session, bool activate, int reason) {
                order << QStringLiteral("window %1 %2 %3").arg(session->sessionId()).arg(activate).arg(reason);
            });
    // The meeting's own session, then one the provider starts.
    CommunicationSession *meetingSession = joinedSession();
    QVERIFY(meetingSession);
    const int first = meetingSession->sessionId();
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Ringing);
    QVERIFY(id > 0);
    QCOMPARE(order, QStringList({QStringLiteral("started %1").arg(first), QStringLiteral("window %1 1 0").arg(first),
                                 QStringLiteral("started %1").arg(id), QStringLiteral("window %1 1 0").arg(id)}));

    // A session that ends while it is being announced asks for no window.
    order.clear();
    QMetaObject::Connection ender = connect(control, &CoreSessionControl::sessionStarted, this,
                                            [](CommunicationSession *session) {
                                                CoreControl::endCommunicationSession(session->sessionId());
                                            });
    const int second = CoreControl::startCommunicationSession(CommunicationSession::Idle);
    QVERIFY(second > 0);
    disconnect(ender);
    QCOMPARE(order, QStringList({QStringLiteral("started %1").arg(second)}));
    QVERIFY(!control->session(second));
}

void tst_LiveMeetingWindowHost::sessionOpensWindowWithItsPage()
{
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    QVERIFY(!host->window());
    QVERIFY(!host->sessionUiData());

    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    const int id = session->sessionId();
    CommunicationsWindow *window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isVisible());
    QCOMPARE(window->source(), QUrl(CommunicationsWindow::pageUrl()));
    QVERIFY(window->rootObject());
    QCOMPARE(window->size(), CommunicationsWindow::defaultSize());
    QCOMPARE(window->title(), QStringLiteral("Meeting"));
    QCOMPARE(window->coreSession(), session);
    QCOMPARE(window->sessionUiData(), host->sessionUiData());
    QCOMPARE(host->sessionUiData()->session(), session);
    QVERIFY(host->sessionUiData()->uiShown());
    QCOMPARE(window->windowContext()->contextProperty(QStringLiteral("commsSessionUiData")).value<QObject *>(),
             host->sessionUiData());
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("sessionTitle"))->property("text").toString(),
             QStringLiteral("Meeting"));
    QCOMPARE(stateTextOf(window), QStringLiteral("In a call"));
    QQuickItem *stateLine = findItem(window->contentItem(), QStringLiteral("sessionState"));
    QVERIFY(stateLine);
    QVERIFY(stateLine->activeFocusOnTab());
    QQuickItem *leave = findItem(window->contentItem(), QStringLiteral("leaveButton"));
    QVERIFY(leave);
    QVERIFY(leave->isVisible());
    QCOMPARE(leave->property("text").toString(), QStringLiteral("Leave meeting"));
    // The keyboard starts at the one control of the page.
    QTRY_VERIFY(leave->hasActiveFocus());

    QVERIFY(Screenshots::save(Screenshots::grabItem(window->rootObject()),
                              QStringLiteral("communicationswindow.png")));

    // A meeting with a name is titled by it.
    QVERIFY(m_meeting->session());
    m_meeting->session()->setName(QStringLiteral("Quarterly planning"));
    QCOMPARE(window->title(), QStringLiteral("Quarterly planning"));
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("sessionTitle"))->property("text").toString(),
             QStringLiteral("Quarterly planning"));

    // The page follows the session.
    QSignalSpy stateChanged(window, &CommunicationsWindow::sessionStateChanged);
    QVERIFY(CoreControl::setCommunicationSessionState(id, CommunicationSession::Held));
    QCOMPARE(stateChanged.count(), 1);
    QCOMPARE(window->sessionState(), int(CommunicationSession::Held));
    QCOMPARE(stateTextOf(window), QStringLiteral("On hold"));

    // The UI data's show requests reach the window.
    window->hide();
    QTRY_VERIFY(!window->isVisible());
    emit host->sessionUiData()->showRequested(false);
    QTRY_VERIFY(window->isVisible());
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void tst_LiveMeetingWindowHost::sessionGoingClosesWindow_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("session ends") << 0;
    QTest::newRow("meeting ends") << 1;
    QTest::newRow("core session and account go") << 2;
}

void tst_LiveMeetingWindowHost::sessionGoingClosesWindow()
{
    QFETCH(int, how);
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    QPointer<CommunicationsWindow> window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPointer<CommsSessionUiData> uiData = host->sessionUiData();

    switch (how) {
    case 0:
        QVERIFY(CoreControl::endCommunicationSession(session->sessionId()));
        break;
    case 1:
        QVERIFY(m_session->endMeeting(0));
        break;
    default:
        // The sessions go without ending first.
        m_session.reset();
        QVERIFY(!m_meeting);
        break;
    }
    // No longer the host's at once; deleted on a later turn.
    QVERIFY(!host->window());
    QTRY_VERIFY(window.isNull());
    // The UI data stays with the host, no longer shown.
    QVERIFY(uiData);
    QCOMPARE(host->sessionUiData(), uiData.data());
    QVERIFY(!uiData->uiShown());

    // A second close finds nothing to close.
    host->closeSessionWindow();
    QVERIFY(!host->window());
}

void tst_LiveMeetingWindowHost::leaveEndsTheMeeting()
{
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    // A video call is left without a question.
    auto *call = new Call(session);
    call->setCallType(2);
    session->setCall(call);
    QPointer<CommunicationsWindow> window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->canLeave());
    QSignalSpy released(m_session.get(), &CoreSession::accountReleased);

    QQuickItem *leave = findItem(window->contentItem(), QStringLiteral("leaveButton"));
    QVERIFY(leave);
    leave->forceActiveFocus();
    QVERIFY(leave->hasActiveFocus());
    QTest::keyClick(window.data(), Qt::Key_Space);
    // Asked once: the control goes while the core ends the meeting.
    QVERIFY(!window->canLeave());
    QVERIFY(!window->leave());
    QTRY_COMPARE(released.count(), 1);
    QTRY_VERIFY(window.isNull());
    QVERIFY(!host->window());
}

void tst_LiveMeetingWindowHost::leaveAsksOnceThenQuits_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// Leaving a meeting the guest takes part in by an audio call asks first,
// once however often it is asked for; accepted, the client ends (the core
// leaves the meeting on the way out).
void tst_LiveMeetingWindowHost::leaveAsksOnceThenQuits()
{
    QFETCH(bool, accepted);

    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    QAction *exit = registry->action(ActionRegistry::ActionExit);
    QVERIFY(exit);
    // As the guest client wires its exit.
    connect(exit, &QAction::triggered, m_session.get(), &CoreSession::onExiting);
    WindowServices::Hooks hooks;
    hooks.actionRegistry = [registry] { return registry; };
    WindowServices::install(std::move(hooks));
    const auto uninstall = qScopeGuard([] { WindowServices::uninstall(); });
    QSignalSpy exits(exit, &QAction::triggered);
    QSignalSpy quits(m_session.get(), &CoreSession::quitRequested);

    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    QVERIFY(session->hasActiveCall());
    QPointer<CommunicationsWindow> window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPointer<CommsSessionUiData> uiData = host->sessionUiData();
    QVERIFY(uiData);

    QQuickItem *leave = findItem(window->contentItem(), QStringLiteral("leaveButton"));
    QVERIFY(leave);
    leave->forceActiveFocus();
    QTest::keyClick(window.data(), Qt::Key_Space);
    QPointer<MessageBoxDialog> box = uiData->endQuestion();
    QVERIFY(box);
    QVERIFY(box->userData().toBool());
    QVERIFY(window->leave());
    QCOMPARE(uiData->endQuestion(), box.data());
    QVERIFY(window->canLeave());

    emit box->finished(accepted, false);
    QTRY_VERIFY(!box);
    if (accepted) {
        QTRY_COMPARE(quits.count(), 1);
        QCOMPARE(exits.count(), 1);
    } else {
        // Still in the meeting: the guest may ask again.
        QVERIFY(window);
        QVERIFY(window->canLeave());
        QVERIFY(quits.isEmpty());
        QVERIFY(window->leave());
        QVERIFY(uiData->endQuestion());
        uiData->endQuestion()->closeBox();
        QTRY_VERIFY(!uiData->endQuestion());
    }
}

void tst_LiveMeetingWindowHost::secondSessionReplacesFirst()
{
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *firstSession = joinedSession();
    QVERIFY(firstSession);
    const int first = firstSession->sessionId();
    QPointer<CommunicationsWindow> firstWindow = host->window();
    QPointer<CommsSessionUiData> firstUiData = host->sessionUiData();
    QVERIFY(firstWindow);
    QVERIFY(firstUiData);

    const int second = CoreControl::startCommunicationSession(CommunicationSession::Ringing);
    QVERIFY(second > 0);
    CommunicationsWindow *secondWindow = host->window();
    QVERIFY(secondWindow);
    QVERIFY(secondWindow != firstWindow.data());
    QCOMPARE(secondWindow->coreSession(), m_meeting->sessionControl()->session(second));
    QVERIFY(host->sessionUiData() != firstUiData.data());
    QTRY_VERIFY(firstWindow.isNull());
    QTRY_VERIFY(firstUiData.isNull());
    QCOMPARE(openCommunicationsWindows(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(secondWindow));
    QCOMPARE(stateTextOf(secondWindow), QStringLiteral("Connecting…"));

    // The replaced session no longer reaches the host.
    QVERIFY(CoreControl::endCommunicationSession(first));
    QCOMPARE(host->window(), secondWindow);

    // The core asking again for the held session shows the same window.
    host->openSessionWindow(m_meeting->sessionControl()->session(second), true, 0);
    QCOMPARE(host->window(), secondWindow);
    QCOMPARE(openCommunicationsWindows(), 1);
}

void tst_LiveMeetingWindowHost::missingAccountOrUiControllerAndNullSession()
{
    // No account for the host: it is not connected to the session control
    // either, and is handed the session directly.
    LiveMeetingWindowHost *host = makeHost(nullptr, m_uiController.get());
    m_uiController.reset();

    host->openSessionWindow(nullptr, true, 0);
    QVERIFY(!host->window());
    QVERIFY(!host->sessionUiData());

    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    const int id = session->sessionId();
    QVERIFY(!host->window());
    host->openSessionWindow(session, true, 0);
    CommunicationsWindow *window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->rootObject());
    QCOMPARE(window->title(), QStringLiteral("Communication %1").arg(id));
    QCOMPARE(stateTextOf(window), QStringLiteral("In a call"));
    // Without the meeting's account there is nothing to leave.
    QVERIFY(!window->canLeave());
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("leaveButton"))->isVisible());

    QVERIFY(CoreControl::endCommunicationSession(id));
    QVERIFY(!host->window());
    // An ended session gets no window.
    host->openSessionWindow(session, true, 0);
    QVERIFY(!host->window());
}

void tst_LiveMeetingWindowHost::hostTakesItsWindowAlong()
{
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    QVERIFY(joinedSession());
    QPointer<CommunicationsWindow> window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The user closes the window: the host lets go of it.
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(!host->window());

    CoreControl::startCommunicationSession(CommunicationSession::Connected);
    window = host->window();
    QPointer<CommsSessionUiData> uiData = host->sessionUiData();
    QVERIFY(window);
    m_host.reset();
    QVERIFY(window.isNull());
    QVERIFY(uiData.isNull());
}

QTEST_MAIN(tst_LiveMeetingWindowHost)
#include "tst_livemeetingwindowhost.moc"
