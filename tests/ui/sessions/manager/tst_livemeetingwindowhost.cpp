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
#include "commscore/control/CoreErrorControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/CommsCore.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuModel.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/calls/Call.h"
#include "models/chat/ChatMessageModel.h"
#include "ui/mainwindow/selection/ClipboardHelper.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "menus/model/ActionRegistry.h"
#include "commscore/session/calls/Call.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/LiveMeetingWindowHost.h"
#include "ui/sessions/participants/ParticipantActions.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAbstractItemModel>
#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSignalBlocker>

#include <memory>

namespace {

using QuickItems::findItem;

// Hidden windows and windows still waiting for their deferred deletion count as well, because Qt's
// list holds them until they are destroyed. That lets cleanup() wait for a real zero; dialogs and
// menus are left out by the cast.
int openCommunicationsWindows()
{
    int count = 0;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<CommunicationsWindow *>(window))
            ++count;
    }
    return count;
}

// A page without the item gives an empty string, so a comparison with the expected text fails with
// a readable message instead of crashing on a null item.
QString stateTextOf(CommunicationsWindow *window)
{
    QQuickItem *text = findItem(window->contentItem(), QStringLiteral("sessionStateText"));
    return text ? text->property("text").toString() : QString();
}

} // namespace

// Each test gets a fresh core session, meeting account and UI controller from init(), but builds
// its own host, because the host has to be connected before joinedSession() lets the event loop
// run. The process guard, the page engine and the warning collector serve the whole run. Members
// are declared so that their reverse destruction matches cleanup(): host, then controller, then
// session.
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
    void windowShowsBannerAndReportsItsView();
    void capabilitiesChanged_data();
    void capabilitiesChanged();
    void sessionStateValue_data();
    void sessionStateValue();
    void callStates_data();
    void callStates();
    void closingTellsTheAccount();
    void copiesTheMeetingsDetails();
    void ownEntryCopiesTheMeetingsDetails();
    void meetingWindowHasTheMeetingMenus_data();
    void meetingWindowHasTheMeetingMenus();
    void guestMeetingListsTheFilesParticipants_data();
    void guestMeetingListsTheFilesParticipants();

private:
    // The host stays owned by m_host; the returned pointer is only borrowed and dangles once
    // m_host is reset. Call it before joinedSession(), or the request for the meeting's window
    // goes by unheard.
    LiveMeetingWindowHost *makeHost(CoreAccount *account, UiController *controller);
    // Waits until the meeting is joined; its communication session then runs.
    CommunicationSession *joinedSession();

    std::unique_ptr<CoreProcessGuard> m_core;
    // Handed to setUpPageEngine() and declared ahead of m_warnings, so it is destroyed after the
    // collector.
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // One folder for the whole run: settings and cache carry over from test to test, and the
    // provider files are written here too, which is why they are opened with Truncate.
    QTemporaryDir m_folder;
    std::unique_ptr<CoreSession> m_session;
    // The account goes with m_session, so this is a guarded pointer that turns null by itself when
    // the session is reset.
    QPointer<MeetingAccount> m_meeting;
    std::unique_ptr<UiController> m_uiController;
    std::unique_ptr<LiveMeetingWindowHost> m_host;
};

void tst_LiveMeetingWindowHost::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    QVERIFY(m_folder.isValid());
    // The guard comes before the page engine and before the CoreSession objects that init() makes,
    // and as an earlier member it is also destroyed after them.
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    // The collector watches the shared engine, so it can only be made once setUpPageEngine() has
    // succeeded; a failed QVERIFY returns before this line.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void tst_LiveMeetingWindowHost::init()
{
    // The meeting is joined without asking for the guest's name.
    CoreControl::setMeetingAsksGuestName(false);
    m_session = std::make_unique<CoreSession>();
    // The session must be started before it can join. All tests share these two paths inside
    // m_folder.
    QVERIFY(m_session->start(m_folder.filePath(QStringLiteral("settings")),
                             m_folder.filePath(QStringLiteral("cache"))));
    // This only begins the joining. The account becomes ready on a later turn of the event loop,
    // which leaves a test time to build its host and its spies before it calls joinedSession().
    QVERIFY(m_session->joinMeeting(QUrl(QStringLiteral("https://meet.example.test/m/4711"))));
    m_meeting = qobject_cast<MeetingAccount *>(m_session->account());
    QVERIFY(m_meeting);
    QVERIFY(m_meeting->sessionControl());
    // Made after the account checks, since it takes both the account and the account's core
    // service.
    m_uiController = std::make_unique<UiController>(m_meeting, m_meeting->coreServiceRef(), nullptr, nullptr);
}

void tst_LiveMeetingWindowHost::cleanup()
{
    // The host goes first because it works with the controller and the account, and the session
    // goes last because it takes the account along. A test that has already reset one of these
    // does no harm: resetting an empty pointer does nothing.
    m_host.reset();
    m_uiController.reset();
    m_session.reset();
    // Deferred deletions of windows, UI data and the account.
    QTRY_COMPARE(openCommunicationsWindows(), 0);
    // The collector lives on through all tests and is not emptied here, so a warning from one test
    // can also show up as a failure in the tests after it. Look at the first failing test for the
    // cause.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void tst_LiveMeetingWindowHost::cleanupTestCase()
{
    m_warnings.reset();
}

// Returns null when the account isn't ready within five seconds or when there isn't exactly one
// session, so callers check the result. Works once per test: the spy is made here, and a ready
// signal that has already fired would be missed and the wait would time out. By the time it
// returns, a connected host has already opened its window.
CommunicationSession *tst_LiveMeetingWindowHost::joinedSession()
{
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);
    if (!ready.wait(5000))
        return nullptr;
    // With more than one session it would be unclear which is the meeting's, so that case counts
    // as a failure as well.
    const QList<CommunicationSession *> sessions = m_meeting->sessionControl()->sessions();
    return sessions.size() == 1 ? sessions.first() : nullptr;
}

// Connects the host to the account's session control by hand. With a null account, or one without
// a session control, no connection is made and the test has to call openSessionWindow() itself.
LiveMeetingWindowHost *tst_LiveMeetingWindowHost::makeHost(CoreAccount *account, UiController *controller)
{
    m_host = std::make_unique<LiveMeetingWindowHost>(account, controller);
    if (account && account->sessionControl()) {
        // The host is the receiver, so the connection ends with it and a request after
        // m_host.reset() reaches nobody.
        connect(account->sessionControl(), &CoreSessionControl::sessionWindowRequested, m_host.get(),
                &LiveMeetingWindowHost::openSessionWindow);
    }
    return m_host.get();
}

void tst_LiveMeetingWindowHost::windowRequestFollowsEachStartedSession()
{
    CoreSessionControl *control = m_meeting->sessionControl();
    // Both signals write into one list, because the order between them is what counts; two
    // separate spies would show only how often each one fired.
    QStringList order;
    connect(control, &CoreSessionControl::sessionStarted, this,
            [&](CommunicationSession *session) { order << QStringLiteral("started %1").arg(session->sessionId()); });
    connect(control, &CoreSessionControl::sessionWindowRequested, this,
            [&](CommunicationSession *session, bool activate, int reason) {
                // For a session with id 7 the list reads "started 7", then "window 7 1 0": the
                // activate flag prints as 1 and the reason as 0.
                order << QStringLiteral("window %1 %2 %3").arg(session->sessionId()).arg(activate).arg(reason);
            });
    // The meeting's own session, then one the provider starts.
    CommunicationSession *meetingSession = joinedSession();
    QVERIFY(meetingSession);
    const int first = meetingSession->sessionId();
    // Both signals have been delivered by the time this returns, since the list is compared below
    // without another turn of the event loop.
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Ringing);
    QVERIFY(id > 0);
    QCOMPARE(order, QStringList({QStringLiteral("started %1").arg(first), QStringLiteral("window %1 1 0").arg(first),
                                 QStringLiteral("started %1").arg(id), QStringLiteral("window %1 1 0").arg(id)}));

    // A session that ends while it is being announced asks for no window.
    order.clear();
    // Slots run in the order they were connected, so the recorder above notes the start first and
    // this one then ends the session within the same emission. The window request, which would
    // come next, must then not be sent. The handle is kept because a lambda can't be disconnected
    // by name.
    QMetaObject::Connection ender = connect(control, &CoreSessionControl::sessionStarted, this,
                                            [](CommunicationSession *session) {
                                                CoreControl::endCommunicationSession(session->sessionId());
                                            });
    const int second = CoreControl::startCommunicationSession(CommunicationSession::Idle);
    QVERIFY(second > 0);
    // Without this, each session started later on this control would be ended at once as well.
    disconnect(ender);
    QCOMPARE(order, QStringList({QStringLiteral("started %1").arg(second)}));
    // An ended session can no longer be found by its id.
    QVERIFY(!control->session(second));
}

void tst_LiveMeetingWindowHost::sessionOpensWindowWithItsPage()
{
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    // The host makes its window and its UI data on demand; before the meeting is joined it has
    // neither.
    QVERIFY(!host->window());
    QVERIFY(!host->sessionUiData());

    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    const int id = session->sessionId();
    CommunicationsWindow *window = host->window();
    QVERIFY(window);
    // Visibility alone isn't enough: the focus check and the screenshot below need a window that
    // is really on screen.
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
    // The page finds its data under this context name, so it has to be the host's own object and
    // not a second one.
    QCOMPARE(window->windowContext()->contextProperty(QStringLiteral("commsSessionUiData")).value<QObject *>(),
             host->sessionUiData());
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("sessionTitle"))->property("text").toString(),
             QStringLiteral("Meeting"));
    QCOMPARE(stateTextOf(window), QStringLiteral("In a call"));
    QQuickItem *stateLine = findItem(window->contentItem(), QStringLiteral("sessionState"));
    QVERIFY(stateLine);
    // The state line can be reached with the Tab key, although the focus starts on the leave
    // button.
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
    // Checked without waiting: the new name reaches the title within the setName() call.
    QCOMPARE(window->title(), QStringLiteral("Quarterly planning"));
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("sessionTitle"))->property("text").toString(),
             QStringLiteral("Quarterly planning"));

    // The page follows the session.
    QSignalSpy stateChanged(window, &CommunicationsWindow::sessionStateChanged);
    // The spy was made after the window opened, so the count of 1 below covers this change alone.
    // State, signal and text are all up to date when the call returns.
    QVERIFY(CoreControl::setCommunicationSessionState(id, CommunicationSession::Held));
    QCOMPARE(stateChanged.count(), 1);
    QCOMPARE(window->sessionState(), int(CommunicationSession::Held));
    QCOMPARE(stateTextOf(window), QStringLiteral("On hold"));

    // The UI data's show requests reach the window.
    window->hide();
    // Hidden first, so that the show request below has something to change. The signal is then
    // emitted by hand in place of the UI data.
    QTRY_VERIFY(!window->isVisible());
    emit host->sessionUiData()->showRequested(false);
    QTRY_VERIFY(window->isVisible());
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void tst_LiveMeetingWindowHost::sessionGoingClosesWindow_data()
{
    // The number picks the branch of the switch in the test: 0 ends the session alone, 1 ends the
    // whole meeting, and 2 falls to the default branch, which destroys the core session.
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
    // Guarded pointers, because the window is deleted during the test and turning null is the
    // proof of it.
    QPointer<CommunicationsWindow> window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPointer<CommsSessionUiData> uiData = host->sessionUiData();

    // Made only now, so the log checked at the end holds the entries of the closing and none from
    // joining or opening. An entry of level 4 or above fails the test.
    MemoryLogAppender log;
    switch (how) {
    case 0:
        QVERIFY(CoreControl::endCommunicationSession(session->sessionId()));
        break;
    case 1:
        // The session isn't ended by its id here; it goes because the meeting it belongs to does.
        QVERIFY(m_session->endMeeting(0));
        break;
    default:
        // The sessions go without ending first.
        m_session.reset();
        // The account went with the core session. The plain session pointer from above must not be
        // used from here on either.
        QVERIFY(!m_meeting);
        break;
    }
    // No longer the host's at once; deleted on a later turn.
    QVERIFY(!host->window());
    // The deletion is deferred, so it takes turns of the event loop; a plain check here would find
    // the window still there.
    QTRY_VERIFY(window.isNull());
    // The UI data stays with the host, no longer shown.
    QVERIFY(uiData);
    // Closing keeps the UI data, whereas a replacing session drops it, as
    // secondSessionReplacesFirst() shows.
    QCOMPARE(host->sessionUiData(), uiData.data());
    QVERIFY(!uiData->uiShown());

    // However the session went, closing is no fault: an account that is
    // gone has nobody to tell.
    for (const LogEntry &entry : log.entries())
        QVERIFY2(entry.level < 4, qPrintable(entry.message));

    // A second close finds nothing to close.
    host->closeSessionWindow();
    // Also a check that closing twice is harmless, with the window long deleted.
    QVERIFY(!host->window());
}

void tst_LiveMeetingWindowHost::leaveEndsTheMeeting()
{
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    // A video call is left without a question.
    auto *call = new Call(session);
    // The call type decides between leaving at once and asking: leaveAsksOnceThenQuits() leaves
    // out this call and gets the question.
    call->setCallType(2);
    session->setCall(call);
    QPointer<CommunicationsWindow> window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->canLeave());
    // Made before the key press, so the release can't slip by while the test still checks the
    // window.
    QSignalSpy released(m_session.get(), &CoreSession::accountReleased);

    QQuickItem *leave = findItem(window->contentItem(), QStringLiteral("leaveButton"));
    QVERIFY(leave);
    // The key click goes to the window, which passes it to the item with the active focus. Without
    // this the Space key might press nothing.
    leave->forceActiveFocus();
    QVERIFY(leave->hasActiveFocus());
    QTest::keyClick(window.data(), Qt::Key_Space);
    // Asked once: the control goes while the core ends the meeting.
    QVERIFY(!window->canLeave());
    // A second request is refused while the first is under way, so the account is released exactly
    // once, which the count of 1 below confirms.
    QVERIFY(!window->leave());
    QTRY_COMPARE(released.count(), 1);
    QTRY_VERIFY(window.isNull());
    QVERIFY(!host->window());
}

void tst_LiveMeetingWindowHost::leaveAsksOnceThenQuits_data()
{
    // The value is passed on as the first argument of the box's finished signal, in place of a
    // click on one of its buttons.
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

    // Declared before the scope guard and therefore destroyed after it: the hooks are uninstalled
    // first, and only then does the registry they return go away.
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    QAction *exit = registry->action(ActionRegistry::ActionExit);
    QVERIFY(exit);
    // As the guest client wires its exit.
    connect(exit, &QAction::triggered, m_session.get(), &CoreSession::onExiting);
    WindowServices::Hooks hooks;
    // The registry is captured as a plain pointer, so the hook is valid only as long as the owner
    // above.
    hooks.actionRegistry = [registry] { return registry; };
    WindowServices::install(std::move(hooks));
    // Set up right after the install, because a failing QVERIFY leaves the function early. The
    // hooks would otherwise outlive the registry and give later tests a dangling pointer.
    const auto uninstall = qScopeGuard([] { WindowServices::uninstall(); });
    QSignalSpy exits(exit, &QAction::triggered);
    QSignalSpy quits(m_session.get(), &CoreSession::quitRequested);

    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    // The question depends on this: the joined meeting already counts as having an active call,
    // without the test setting one.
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
    // The question is open as soon as the key has been handled. It is held by a guarded pointer
    // because the box deletes itself after the answer.
    QPointer<MessageBoxDialog> box = uiData->endQuestion();
    QVERIFY(box);
    QVERIFY(box->userData().toBool());
    // The guest's session is the meeting: it is left as a meeting.
    QCOMPARE(session->liveMeetingSession(), m_meeting->session());
    // The button is picked by its role, not by its position, which depends on the style. Comparing
    // the whole list also makes sure there is exactly one accepting button.
    QStringList acceptTexts;
    for (QAbstractButton *button : box->buttonBox()->buttons()) {
        if (box->buttonBox()->buttonRole(button) == QDialogButtonBox::AcceptRole)
            acceptTexts << button->text();
    }
    QCOMPARE(acceptTexts, QStringList{QStringLiteral("Leave meeting")});
    // While the question is open, leave() still returns true but brings back the same box instead
    // of a second one. In leaveEndsTheMeeting() the second call returns false, because there the
    // leaving has already begun.
    QVERIFY(window->leave());
    QCOMPARE(uiData->endQuestion(), box.data());
    QVERIFY(window->canLeave());

    // Stands for the user's answer; the box then goes on a later turn, hence the wait.
    emit box->finished(accepted, false);
    QTRY_VERIFY(!box);
    if (accepted) {
        QTRY_COMPARE(quits.count(), 1);
        // Accepting goes through the exit action once, and the connection made above turns that
        // into the quit request.
        QCOMPARE(exits.count(), 1);
    } else {
        // Still in the meeting: the guest may ask again.
        QVERIFY(window);
        QVERIFY(window->canLeave());
        QVERIFY(quits.isEmpty());
        // A new box opens after the cancelled one. It is closed again so that no question is left
        // open when cleanup() takes the host down.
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
    // The id is noted now, since the first session is ended by it only after the host has moved
    // on.
    const int first = firstSession->sessionId();
    QPointer<CommunicationsWindow> firstWindow = host->window();
    QPointer<CommsSessionUiData> firstUiData = host->sessionUiData();
    QVERIFY(firstWindow);
    QVERIFY(firstUiData);

    // The first session is still running at this point, so the host has to let go of a live
    // session, not of one that has ended.
    const int second = CoreControl::startCommunicationSession(CommunicationSession::Ringing);
    QVERIFY(second > 0);
    // The exchange happens within the start call; only the deletion of the old window and its UI
    // data waits for the event loop.
    CommunicationsWindow *secondWindow = host->window();
    QVERIFY(secondWindow);
    // Both windows exist at the same time for a moment, so comparing the pointers is meaningful:
    // the new one can't have taken the old one's address.
    QVERIFY(secondWindow != firstWindow.data());
    QCOMPARE(secondWindow->coreSession(), m_meeting->sessionControl()->session(second));
    QVERIFY(host->sessionUiData() != firstUiData.data());
    QTRY_VERIFY(firstWindow.isNull());
    QTRY_VERIFY(firstUiData.isNull());
    QCOMPARE(openCommunicationsWindows(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(secondWindow));
    // A ringing session shows as connecting, where the meeting's own session read "In a call".
    QCOMPARE(stateTextOf(secondWindow), QStringLiteral("Connecting…"));

    // The replaced session no longer reaches the host.
    QVERIFY(CoreControl::endCommunicationSession(first));
    // If the host were still listening to the first session, its end would have closed the second
    // session's window.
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
    // The controller goes after the host was built with it, so the host has to notice that it is
    // gone instead of using the pointer it was given.
    m_uiController.reset();

    // A null session is ignored: neither a window nor UI data is made for it.
    host->openSessionWindow(nullptr, true, 0);
    QVERIFY(!host->window());
    QVERIFY(!host->sessionUiData());

    // The meeting is still joined through the account from init(); only the host knows nothing of
    // it.
    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    const int id = session->sessionId();
    // Nothing opened by itself, because makeHost() had no session control to connect to.
    QVERIFY(!host->window());
    host->openSessionWindow(session, true, 0);
    CommunicationsWindow *window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->rootObject());
    // With no account there is no meeting to take a title from, so the id is used: session 7 would
    // read "Communication 7".
    QCOMPARE(window->title(), QStringLiteral("Communication %1").arg(id));
    QCOMPARE(stateTextOf(window), QStringLiteral("In a call"));
    // Without the meeting's account there is nothing to leave.
    QVERIFY(!window->canLeave());
    // The button is still part of the page and can be found; it is merely hidden.
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("leaveButton"))->isVisible());

    // The host closes its window although it isn't connected to the session control, so it must be
    // following the session itself.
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
    // Closing by the user also deletes the window, not just hides it, so a later session needs a
    // new one.
    QTRY_VERIFY(window.isNull());
    QVERIFY(!host->window());

    // The host still works after its window was closed by hand: a new session gets a new window.
    CoreControl::startCommunicationSession(CommunicationSession::Connected);
    window = host->window();
    QPointer<CommsSessionUiData> uiData = host->sessionUiData();
    QVERIFY(window);
    m_host.reset();
    // No waiting here: destroying the host deletes its window and UI data at once, while
    // closeSessionWindow() leaves the deletion to a later turn.
    QVERIFY(window.isNull());
    QVERIFY(uiData.isNull());
}

void tst_LiveMeetingWindowHost::windowShowsBannerAndReportsItsView()
{
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    // The counter is shared by the whole process and other tests raise it too, so only the
    // difference is compared.
    const int reports = CoreNavigation::viewReportCount();
    QVERIFY(joinedSession());
    CommunicationsWindow *window = host->window();
    QVERIFY(window);
    QCOMPARE(CoreNavigation::viewInFront(), QLatin1String(LiveMeetingWindowHost::viewName));
    // Opening the window reports the view exactly once. A second report would be as wrong as none.
    QCOMPARE(CoreNavigation::viewReportCount(), reports + 1);
    QVERIFY(host->errorInfoModel());
    QCOMPARE(window->windowContext()->contextProperty(QStringLiteral("errorInfoModel")).value<QObject *>(),
             host->errorInfoModel());
    QQuickItem *banner = findItem(window->contentItem(), QStringLiteral("errorBanner"));
    QVERIFY(banner);
    // The banner exists from the start but stays hidden as long as the account has no problems.
    QVERIFY(!banner->isVisible());
    // The account's problems show as the banner's rows, and go with them.
    QVERIFY(CoreErrorControl::setUndeliveredMessages(true, 2) > 0);
    // The problem reaches the banner through the model and the page's bindings, which may take a
    // few turns.
    QTRY_VERIFY(banner->isVisible());
    QQuickItem *line = findItem(banner, QStringLiteral("errorLine"));
    QVERIFY(line);
    // The number in the text is the count of 2 passed to setUndeliveredMessages().
    QCOMPARE(line->property("lineText").toString(), QStringLiteral("Messages not delivered: 2"));
    QVERIFY(CoreErrorControl::setUndeliveredMessages(false, 0) > 0);
    QTRY_VERIFY(!banner->isVisible());
    // The window of a session without a meeting shows no banner.
    CommunicationsWindow other(m_meeting, host->sessionUiData(), nullptr, m_uiController.get(), false, nullptr,
                               nullptr);
    // The cast gives null both for a property that was never set and for one that holds null, so
    // either way of leaving out the model passes.
    QVERIFY(!other.windowContext()->contextProperty(QStringLiteral("errorInfoModel")).value<QObject *>());
}

// The flags are bits, and what counts is a bit that is new. A chat bit going from off to on gives
// a new message model; a call bit going from off to on turns the own video off, since the call's
// own video is stopped. From 0 to chat and call together, both happen; from call to call, neither
// does.
void tst_LiveMeetingWindowHost::capabilitiesChanged_data()
{
    QTest::addColumn<int>("oldFlags");
    QTest::addColumn<int>("newFlags");
    QTest::addColumn<bool>("newModel");
    QTest::addColumn<bool>("ownVideoShown");

    const int chat = CommunicationSession::ChatContent;
    const int call = CommunicationSession::CallContent;
    QTest::newRow("a chat comes") << 0 << chat << true << true;
    QTest::newRow("the chat stays") << chat << chat << false << true;
    QTest::newRow("a call comes") << 0 << call << false << false;
    QTest::newRow("the call stays") << call << call << false << true;
    QTest::newRow("both come") << 0 << (chat | call) << true << false;
}

void tst_LiveMeetingWindowHost::capabilitiesChanged()
{
    QFETCH(int, oldFlags);
    QFETCH(int, newFlags);
    QFETCH(bool, newModel);
    QFETCH(bool, ownVideoShown);

    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session && host->sessionUiData());
    CommsSessionUiData *uiData = host->sessionUiData();
    // What the session holds when the core reports the change: a chat and a
    // call whose own video is stopped.
    auto *chat = new ChatConversation(QStringLiteral("meeting-chat"), ChatConversation::Group, {}, session);
    session->setChat(chat);
    auto *call = new Call(session);
    call->setOwnVideoStopped(true);
    {
        // The host hears of the change below, with the flags of the row.
        const QSignalBlocker quiet(session);
        session->setCall(call);
    }
    // Made after the chat was set, so a model change caused by setChat() isn't counted for the
    // row.
    QSignalSpy models(uiData, &CommsSessionUiData::messageModelChanged);
    // Switched on last, so that finding it off afterwards can only come from the reported change.
    uiData->setShowOwnVideo(true);
    // The list may already hold entries from opening the window, so the test looks for growth and
    // not for a fixed size.
    const int taken = m_meeting->callControl()->takenSessions().size();
    // The slot is called directly, which lets a row claim any pair of flags whatever the session
    // really holds.
    host->onSessionCapabilitiesChanged(session, oldFlags, newFlags, false, false);
    // A new model is expected exactly when the chat is new, so the signal must also stay away in
    // the other rows.
    QCOMPARE(models.isEmpty(), !newModel);
    if (newModel)
        QCOMPARE(uiData->chatMessageStore()->conversation(), chat);
    QCOMPARE(uiData->showOwnVideo(), ownVideoShown);
    // The session is taken in each row, even when the flags don't change at all.
    QVERIFY(m_meeting->callControl()->takenSessions().size() > taken);
    QCOMPARE(m_meeting->callControl()->takenSessions().last(), session);
}

// State 5 ends the tone and state 4 leaves it playing. The second row also shows that the null
// state object reported before doesn't stop the tone.
void tst_LiveMeetingWindowHost::sessionStateValue_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("stillPlaying");

    QTest::newRow("waiting over") << 5 << false;
    QTest::newRow("another state") << 4 << true;
}

void tst_LiveMeetingWindowHost::sessionStateValue()
{
    QFETCH(int, state);
    QFETCH(bool, stillPlaying);

    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    // The handle is already set to the tone when the window opens; only the playing starts later.
    QCOMPARE(host->resourceHandle()->path(), QLatin1String(LiveMeetingWindowHost::waitingToneName));
    // The meeting calls the guest in: the tone plays.
    session->requestBringToFront();
    QVERIFY(host->resourceHandle()->isPlaying());
    // A null object has to be ignored, not read.
    session->reportStateObject(nullptr);
    QObject object;
    // Set as a dynamic property on a plain object, which is enough because the host gets the value
    // by the property's name.
    object.setProperty("state", state);
    session->reportStateObject(&object);
    QCOMPARE(host->resourceHandle()->isPlaying(), stillPlaying);
}

// Ringing and connected calls bring the window forward and switch off the own video; dialing and
// held calls do neither. One column can therefore stand for both results.
void tst_LiveMeetingWindowHost::callStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("forward");

    QTest::newRow("rings") << int(Call::Ringing) << true;
    QTest::newRow("dials") << int(Call::Dialing) << false;
    QTest::newRow("connected") << int(Call::Active) << true;
    QTest::newRow("held") << int(Call::OnHold) << false;
}

void tst_LiveMeetingWindowHost::callStates()
{
    QFETCH(int, state);
    QFETCH(bool, forward);

    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session && host->sessionUiData());
    CommsSessionUiData *uiData = host->sessionUiData();
    auto *call = new Call(session);
    // The own video is switched off only for a call whose own video is stopped, so this has to
    // hold for the check below to mean anything.
    call->setOwnVideoStopped(true);
    session->setCall(call);
    // Comes after setCall(), since the arrival of such a call can itself switch the own video off.
    // The spy, too, starts only now, so that just the state change is counted.
    uiData->setShowOwnVideo(true);
    QSignalSpy forwarded(uiData, &CommsSessionUiData::showAndActivateWindow);
    call->setState(Call::State(state));
    QCOMPARE(forwarded.count(), forward ? 1 : 0);
    // The opposite of the forwarding: a call that brings the window forward also turns off the own
    // video that was switched on above.
    QCOMPARE(uiData->showOwnVideo(), !forward);
    // A call of another session is none of the host's business.
    CommunicationSession other;
    auto *foreign = new Call(&other);
    other.setCall(foreign);
    foreign->setState(Call::Ringing);
    // Called directly, because the host isn't connected to this call. Ringing would normally bring
    // the window forward, so an unchanged count shows that the slot checks which session the call
    // belongs to.
    host->onCallStateChanged(foreign);
    QCOMPARE(forwarded.count(), forward ? 1 : 0);
}

void tst_LiveMeetingWindowHost::closingTellsTheAccount()
{
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    QVERIFY(joinedSession());
    // Guarded, to show at the end that the model is really deleted and not just dropped by the
    // host.
    QPointer<QObject> model = host->errorInfoModel();
    QVERIFY(model);
    // Taken as a starting value so that only the closings of this test are counted.
    const int closures = m_meeting->meetingWindowClosures();
    host->closeSessionWindow();
    QVERIFY(!host->window());
    QVERIFY(!host->errorInfoModel());
    // Queued: the account hears of it on a later turn, and again for a
    // second close that finds nothing to close.
    QCOMPARE(m_meeting->meetingWindowClosures(), closures);
    host->closeSessionWindow();
    // Starting from 0, the count is still 0 right after the first close and becomes 2 once both
    // queued calls have arrived.
    QTRY_COMPARE(m_meeting->meetingWindowClosures(), closures + 2);
    QTRY_VERIFY(!model);
}

void tst_LiveMeetingWindowHost::copiesTheMeetingsDetails()
{
    // No host is needed here: the helper works from the account alone, but the meeting has to be
    // joined first.
    QVERIFY(joinedSession());
    // The id is the last part of the address joined in init().
    QCOMPARE(m_meeting->liveMeetingId(), QStringLiteral("4711"));
    QVERIFY(m_meeting->liveMeetingById(QStringLiteral("4711")));
    QVERIFY(!m_meeting->liveMeetingById(QStringLiteral("4712")));
    // A marker text, so that a copy that does nothing can't pass because of what the clipboard
    // held before.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ClipboardHelper helper(m_meeting);
    QVERIFY(helper.copyLiveMeetingDetails());
    const QString text = QGuiApplication::clipboard()->text();
    // The lines end with a carriage return and a line feed on each platform, so the text is
    // compared with both.
    QVERIFY2(text.startsWith(QStringLiteral("Meeting details\r\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("https://meet.lumeris.test/m/4711")));
}

// The guest's own entry in the meeting's participants offers to copy the
// meeting's details; the entry reaches them through the UI controller, and
// copies nothing once the controller is gone.
void tst_LiveMeetingWindowHost::ownEntryCopiesTheMeetingsDetails()
{
    // The host is needed here because the participant actions come from its UI data.
    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    QVERIFY(host->sessionUiData());
    ParticipantActions *actions = host->sessionUiData()->participantActions();
    QVERIFY(actions);

    QMenu menu;
    actions->buildOwnParticipantMenu(&menu, session, true);
    // The menu owns its entries, so they can be found below it by object name, whatever their
    // position or text.
    auto *entry = menu.findChild<QAction *>(QStringLiteral("copyMeetingDetailsEntry"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Copy meeting details"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Runs the entry's action without the menu ever being shown.
    entry->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.startsWith(QStringLiteral("Meeting details\r\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("https://meet.lumeris.test/m/4711")));

    // A session that is no meeting offers no such entry.
    CommunicationSession call;
    QMenu other;
    actions->buildOwnParticipantMenu(&other, &call, true);
    QVERIFY(!other.findChild<QAction *>(QStringLiteral("copyMeetingDetailsEntry")));

    // Without a UI controller nothing is copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ParticipantActions bare(m_meeting, nullptr, nullptr, nullptr);
    // The missing controller is reported by the return value; there is no crash and no empty copy.
    QVERIFY(!bare.copyMeetingDetails());
    // The marker is still there, so the clipboard wasn't cleared either.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void tst_LiveMeetingWindowHost::meetingWindowHasTheMeetingMenus_data()
{
    QTest::addColumn<QByteArray>("provider");
    QTest::addColumn<int>("override");
    QTest::addColumn<bool>("meetingMenus");

    // -1: the application mode decides.
    QTest::newRow("meeting guest") << QByteArray(R"({"applicationMode": 3})") << -1 << true;
    QTest::newRow("standard client") << QByteArray(R"({"applicationMode": 0})") << -1 << false;
    // Loading the provider alone would give the meeting menus, as in the first row. The override
    // of 0 then calls setGlobalMode(false) and wins over it.
    QTest::newRow("meeting guest, turned off") << QByteArray(R"({"applicationMode": 3})") << 0 << false;
}

// The meeting-guest client's core runs in its meeting variant: the meeting
// window's menu bar has the meeting's menus, whose Meeting menu holds the
// call's entries, instead of a call window's Call and Communications menus.
void tst_LiveMeetingWindowHost::meetingWindowHasTheMeetingMenus()
{
    QFETCH(QByteArray, provider);
    QFETCH(int, override);
    QFETCH(bool, meetingMenus);

    QFile file(m_folder.filePath(QStringLiteral("mode-provider.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(provider);
    // Closed before loading, so that all of the text has been written to disk when the core reads
    // the file.
    file.close();
    QVERIFY(CoreControl::loadProviderFile(file.fileName()));
    // Has to come after the provider is loaded, since the application mode from the file also sets
    // this mode. At -1 the call is skipped.
    if (override >= 0)
        CoreControl::setGlobalMode(override != 0);
    // Both settings belong to the whole process and not to this test's session, so they are put
    // back even when a check fails and leaves the function early.
    const auto restore = qScopeGuard([] {
        CoreControl::loadProviderFile(QString());
        CoreControl::setGlobalMode(false);
    });
    // Checked before the host exists, so a wrong mode isn't mistaken for a fault in the menus.
    QCOMPARE(CommsCore::isGlobalMode(), meetingMenus);

    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    QVERIFY(joinedSession());
    QVERIFY(host->sessionUiData());
    MenuBarHandler *menus = host->sessionUiData()->menuBarHandler();
    QVERIFY(menus);
    QStringList titles;
    QList<int> ids;
    // Titles and ids are gathered in step, so the same index in both lists means the same menu.
    for (int row = 0; row < menus->menuModel()->count(); ++row) {
        titles << menus->menuModel()->itemAt(row)->text();
        ids << menus->menuModel()->itemAt(row)->itemId();
    }
    QCOMPARE(ids.contains(int(MenuBarMenuId::EMeetingCall)), meetingMenus);
    QCOMPARE(ids.contains(int(MenuBarMenuId::ESession)), !meetingMenus);
    QCOMPARE(titles.contains(QStringLiteral("&Meeting")), meetingMenus);
    // Every menu of the bar has a title of its own.
    QStringList distinct = titles;
    // Removing duplicates shortens the list if a title occurs twice, and the comparison then fails
    // while showing both lists.
    distinct.removeDuplicates();
    QCOMPARE(distinct, titles);

    // The page answers the meeting menu's entries.
    auto *show = qobject_cast<MenuBarItem *>(menus->getMenuItem(MenuBarActionId::EShowVideoPreview));
    auto *hide = qobject_cast<MenuBarItem *>(menus->getMenuItem(MenuBarActionId::EHideVideoPreview));
    auto *end = qobject_cast<MenuBarItem *>(menus->getMenuItem(MenuBarActionId::EEndMeeting));
    // In a call window these entries don't exist at all; they aren't just hidden or disabled.
    QCOMPARE(show != nullptr, meetingMenus);
    QCOMPARE(end != nullptr, meetingMenus);
    // The remaining steps use the meeting entries, which would be null in the other rows.
    if (!meetingMenus)
        return;
    CommunicationsWindow *window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    CommsSessionUiData *uiData = host->sessionUiData();
    QVERIFY(show->isEnabled() && hide->isEnabled() && end->isEnabled());
    QVERIFY(!uiData->previewing());
    // Each preview entry shows by the preview's state.
    QVERIFY(show->isVisible() && !hide->isVisible());
    // Emitted by hand in place of a click. The page's answer comes within the call, so no waiting
    // is needed for the preview.
    emit show->triggered();
    QVERIFY(uiData->previewing());
    QVERIFY(!show->isVisible() && hide->isVisible());
    emit hide->triggered();
    QVERIFY(!uiData->previewing());
    QVERIFY(show->isVisible() && !hide->isVisible());
    // The full-screen entries act on the window and show by its state.
    auto *enter = qobject_cast<MenuBarItem *>(menus->getMenuItem(MenuBarActionId::EEnterFullScreen));
    auto *exit = qobject_cast<MenuBarItem *>(menus->getMenuItem(MenuBarActionId::EExitFullScreen));
    QVERIFY(enter && exit);
    QVERIFY(enter->isEnabled() && exit->isEnabled());
    QVERIFY(enter->isVisible() && !exit->isVisible());
    emit enter->triggered();
    // The window system carries out the change of state, so unlike the preview it needs waiting,
    // and so do the two entries that follow it.
    QTRY_VERIFY(window->isFullscreen());
    QTRY_VERIFY(!enter->isVisible() && exit->isVisible());
    emit exit->triggered();
    QTRY_VERIFY(!window->isFullscreen());
    QTRY_VERIFY(enter->isVisible() && !exit->isVisible());
    // The guest is in the meeting's audio call: ending asks first, as the
    // page's Leave meeting does.
    QVERIFY(!uiData->endQuestion());
    emit end->triggered();
    QTRY_VERIFY(uiData->endQuestion());
    // Closed without an answer, so the meeting goes on; the audio steps below depend on that.
    uiData->endQuestion()->closeBox();
    QTRY_VERIFY(!uiData->endQuestion());

    // Toggle Audio Call places the meeting's call while there is none, and
    // ends it while it runs.
    auto *audio = qobject_cast<MenuBarItem *>(menus->getMenuItem(MenuBarActionId::EToggleAudioCall));
    QVERIFY(audio);
    CommunicationSession *session = uiData->session();
    // The session has no call object of its own yet, which is the state in which the entry places
    // one.
    QVERIFY(session && !session->call());
    QVERIFY(audio->isVisible() && audio->isEnabled());
    emit audio->triggered();
    QTRY_VERIFY(session->call() && session->call()->state() != Call::Ended);
    QVERIFY(audio->isEnabled());
    emit audio->triggered();
    // The call may either be taken off the session or stay there in its ended state; both count as
    // hung up.
    QTRY_VERIFY(!session->call() || session->call()->state() == Call::Ended);
    // The entry becomes usable again, so the audio call could be placed once more.
    QTRY_VERIFY(audio->isEnabled());
    // The meeting goes on without its audio, in its window.
    QVERIFY(session->state() != CommunicationSession::Ended);
    QCOMPARE(host->window(), window);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// In the names an empty string stands for the guest's own entry, which comes first in each row. In
// the markup row the file has four entries; the blank name, the entry without a name and the bare
// number are dropped, which leaves the guest and one other, two in all.
void tst_LiveMeetingWindowHost::guestMeetingListsTheFilesParticipants_data()
{
    QTest::addColumn<QByteArray>("participants");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("roles");

    const int attendee = CommsSessionParticipant::Attendee;
    const int organiser = CommsSessionParticipant::Organiser;
    QTest::newRow("the file's people") << QByteArray(R"([{"name": "Morgan Lee", "organiser": true}, {"name": "Sam Patel"}])")
                                       << QStringList{QString(), "Morgan Lee", "Sam Patel"}
                                       << QList<int>{attendee, organiser, attendee};
    // Markup is a name like any other; nameless entries and a list that is
    // no list give nobody.
    QTest::newRow("markup and a nameless entry")
        << QByteArray(R"([{"name": "<b>Ann</b>"}, {"name": "  "}, {"organiser": true}, 7])")
        << QStringList{QString(), "<b>Ann</b>"} << QList<int>{attendee, attendee};
    // Here the value is valid JSON but a string instead of an array, so only the guest is listed.
    QTest::newRow("no list") << QByteArray(R"("Morgan Lee")") << QStringList{QString()} << QList<int>{attendee};
    QTest::newRow("none") << QByteArray() << QStringList{QString()} << QList<int>{attendee};
}

void tst_LiveMeetingWindowHost::guestMeetingListsTheFilesParticipants()
{
    QFETCH(QByteArray, participants);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, roles);

    QFile file(m_folder.filePath(QStringLiteral("guest-provider.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An empty value leaves the key out of the file altogether. Otherwise the row's text is set in
    // as it stands, so it has to be valid JSON by itself for the file to be readable.
    file.write(participants.isEmpty() ? QByteArray(R"({"applicationMode": 3})")
                                      : QByteArray(R"({"applicationMode": 3, "meetingParticipants": )") + participants
                                            + "}");
    file.close();
    // Joining was already begun in init(), but the event loop hasn't run since, so the list is in
    // place before the meeting is joined.
    QVERIFY(CoreControl::loadProviderFile(file.fileName()));
    // The provider settings outlast this test, so they are unloaded on each way out.
    const auto restore = qScopeGuard([] { CoreControl::loadProviderFile(QString()); });

    LiveMeetingWindowHost *host = makeHost(m_meeting, m_uiController.get());
    CommunicationSession *session = joinedSession();
    QVERIFY(session);
    CoreParticipantsSource *source = session->participantsSource();
    QVERIFY(source);
    // The guest only sees the participants: there is no control object, and the session doesn't
    // claim to control them.
    QVERIFY(!source->controlObject());
    QVERIFY(!session->controlsParticipants());
    QStringList listed;
    QList<int> listedRoles;
    for (const CommsSessionParticipant *participant : source->participants()) {
        // The own entry is recorded as an empty string, so the test doesn't depend on the name the
        // guest was given.
        listed.append(participant->isOwn() ? QString() : participant->name());
        listedRoles.append(participant->role());
    }
    // Order counts as well: the guest first, then the others as they stand in the file.
    QCOMPARE(listed, names);
    QCOMPARE(listedRoles, roles);
    QVERIFY(source->participants().constFirst()->isOwn());

    // The meeting's page offers its participants and lists them.
    CommunicationsWindow *window = host->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem *toggle = findItem(window->contentItem(), QStringLiteral("participantsPaneToggle"));
    QVERIFY(toggle);
    QTRY_VERIFY(toggle->isVisible());
    // The UI data hands the list out as a plain object; the cast gives null if it isn't an item
    // model.
    auto *grouped = qobject_cast<QAbstractItemModel *>(host->sessionUiData()->participantsObject());
    QVERIFY(grouped);
    // The page's model counts the guest too, so the first row expects three rows for two people in
    // the file.
    QCOMPARE(grouped->rowCount(), names.size());
}

// The message box and the menus are widgets, so the test needs the QApplication this macro creates
// when widgets are linked. The include below is needed because the class with Q_OBJECT is declared
// in a source file and not in a header.
QTEST_MAIN(tst_LiveMeetingWindowHost)
#include "tst_livemeetingwindowhost.moc"
