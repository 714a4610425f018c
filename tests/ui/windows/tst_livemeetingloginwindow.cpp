// The meeting-guest client's login window with its real page over the
// stand-in core's live-meeting session: the window's properties and their
// signals, the guest name kept in local setting 38 and handed to the
// session only while it waits for it, the connections to a replaced
// session, and the page: the text of each close code, the meeting that has
// not started yet, the joining indicator, the guest area and the links.
// Any QML warning fails. With LUMERIS_SCREENSHOT_DIR set, the page is saved
// there in its main states.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/session/meetings/LiveMeeting.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/CheckedConnect.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignalInspector.h"
#include "tests/support/UrlRecorder.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/windows/LiveMeetingLoginWindow.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QSignalSpy>

#include <memory>

namespace {

using QuickItems::findItem;

// Number of the local setting that holds the guest name. The tests read and write it directly,
// beside the window, so they can tell what was really stored from what the window merely
// remembers.
constexpr int guestNameSetting = 38;

// Opens the global scope anew on each call and falls back to an invalid QVariant, whose toString()
// is empty. A test that compares the result with a name therefore fails when nothing is stored.
QVariant readGuestNameSetting()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(guestNameSetting), QVariant());
}

// Puts a value in place before a window is built, because the window picks the name up when it is
// constructed. An invalid QVariant stands for "no name stored", which is what init() writes.
bool writeGuestNameSetting(const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.write(scope.makeKey(guestNameSetting), value);
}

// Records the addresses handed to the system's URL opener.
// Lets the work that is already due on the event loop (zero timers) run.
void waitForPendingWork()
{
    // Needed where a test expects a state to stay as it is: QTRY_COMPARE would succeed on its
    // first look, before a pending join had any chance to change the state. Here the loop has to
    // turn at least once before the test goes on.
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    QTRY_VERIFY(reached);
}

// Types a text into the window's focused item (QTest::keyClicks takes
// widgets only).
void typeText(QWindow *window, const char *text)
{
    // The clicks go to the window, which passes them to the item with active focus, so the caller
    // has to make sure that the right field has focus first. The terminating null character ends
    // the loop, and an empty text sends nothing.
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// Counts the receivers of the window's guestNameChanged (QObject answers
// that only to the sender itself).
class ProbeWindow : public LiveMeetingLoginWindow
{
public:
    // The count covers all connections to the signal, a QSignalSpy included. A test that expects 0
    // or 1 here must not spy on guestNameChanged, which is why the tests using it watch
    // askForGuestName instead.
    int guestNameReceivers() const { return receivers(SIGNAL(guestNameChanged(QString))); }
};

// Counts the receivers of a session's state notification, QML bindings on
// its properties included.
class ProbeSession : public LiveMeetingSession
{
public:
    // Here too a spy on stateChanged would raise the count, and the check that nothing is left
    // after the session is replaced would not reach 0.
    int stateReceivers() const { return receivers(SIGNAL(stateChanged(LiveMeetingSession*))); }
};

// Besides the two web schemes the list holds those that must not open. With a recorder registered
// for them, a link let through by mistake shows up in m_urls instead of starting a program on the
// machine that runs the tests.
const char *const recordedSchemes[] = {"https", "http", "mailto", "file", "javascript", "lumeris"};

} // namespace

// Drives the login window from three sides: through its C++ interface, through the session it
// follows, and through the items of its page found by object name. The core, the QML engine and
// the URL recorder are set up once for the whole run; the window and the stored name are fresh for
// each test. Sessions are mostly locals of a test, so they are destroyed when it returns, before
// cleanup() deletes the window, and the window has to cope with that order.
class tst_LiveMeetingLoginWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name: the first two run once around the whole run, init() and
    // cleanup() around every test function and around every row of a data-driven one.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // The window.
    void startsEmptyWithItsMenuBar();
    void guestNameStartsFromTheStoredSetting();
    void guestNameIsStoredAndAnnouncedEveryTime();
    void closeCodeAndAnimationAnnounceOnlyChanges();
    void closingAsksTheApplication();
    // A slot ending in _data is not a test itself. Qt Test calls it to fill the table for the slot
    // of the same name without the suffix, which then runs once per row.
    void sessionInOtherStatesIsNotAskedForAName_data();
    void sessionInOtherStatesIsNotAskedForAName();
    void waitingSessionIsAskedAndConnectedOnce();
    void guestNameReachesTheWaitingSession();
    void sessionAlreadyWaitingIsAskedOnHandOver();
    void replacingTheSessionDropsItsConnections();
    void objectThatIsNoSessionCountsAsNone();
    void sessionMayGoFirst();
    void onlyWebLinksOpen_data();
    void onlyWebLinksOpen();

    // The session's own rules.
    void sessionJoinsOnlyWithANameWhileWaiting();
    void sessionRefusesUnknownValues();

    // The page.
    void pageShowsTheTextOfEachCloseCode_data();
    void pageShowsTheTextOfEachCloseCode();
    void pageShowsAMeetingThatHasNotStarted();
    void pageShowsJoiningWhileTheMeetingConnects();
    void pageAsksForTheGuestNameAndJoins();
    void pageHidesTheGuestAreaForANewSession();
    void pageLinksOpenTheTermsAndPrivacyPolicy();

private:
    LiveMeetingLoginWindow *shownWindow();
    void click(QQuickWindow *window, QQuickItem *item);

    // Declared first so that it is destroyed last, after the window pointer, the warning collector
    // and the owner object have gone.
    std::unique_ptr<CoreProcessGuard> m_core;
    // Owner handed to setUpPageEngine().
    QObject m_owner;
    // Built after the engine, since it collects from the shared engine, and reset in
    // cleanupTestCase() while the other members still exist.
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // A QPointer because the window can delete itself when it is closed. The pointer then becomes
    // null, and the delete in cleanup() does nothing instead of freeing the window twice.
    QPointer<LiveMeetingLoginWindow> m_window;
    // Receives every address that QDesktopServices would otherwise give to the system, for the
    // schemes in recordedSchemes. init() empties it, so the counts in a test start at 0.
    UrlRecorder m_urls;
};

// The order matters: the core guard exists before the application mode is set, the engine is set
// up before the collector asks for it, and the QML types are registered before the first window
// loads its page. A failed engine setup ends the function early, and Qt Test then runs none of the
// tests.
void tst_LiveMeetingLoginWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    m_core = std::make_unique<CoreProcessGuard>();
    // The meeting-guest client is the live-meeting variant.
    CoreControl::setApplicationMode(3);
    QVERIFY(setUpPageEngine(&m_owner));
    registerQmlTypes();
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    // QDesktopServices calls the named slot "open" with the URL instead of the platform's opener.
    // The name is looked up at run time, so renaming the slot in the recorder would not be noticed
    // by the compiler.
    for (const char *scheme : recordedSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
}

// The handlers are removed while m_urls is still alive, so QDesktopServices keeps no pointer to a
// destroyed recorder.
void tst_LiveMeetingLoginWindow::cleanupTestCase()
{
    for (const char *scheme : recordedSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    m_warnings.reset();
}

void tst_LiveMeetingLoginWindow::init()
{
    // Runs before each row as well, so a name stored by one test never becomes the starting name
    // of the next. The test that expects an empty guest name in a new window depends on this.
    QVERIFY(writeGuestNameSetting(QVariant()));
    m_urls.urls.clear();
}

void tst_LiveMeetingLoginWindow::cleanup()
{
    // The window goes before the warnings are read, so that warnings raised while the page is torn
    // down count as well. If the window is already gone, the pointer is null and the delete has no
    // effect.
    delete m_window.data();
    const QString warnings = m_warnings->text();
    // Cleared before the check, because QVERIFY2 leaves the function when it fails. Otherwise the
    // text would stay and make every later test fail with it.
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// Builds a window and waits until it is both exposed and active, since key clicks and active focus
// need an active window. It returns null when either wait times out, so each caller checks the
// result first. The window is stored in m_window before the waits, so cleanup() deletes it in that
// case too.
LiveMeetingLoginWindow *tst_LiveMeetingLoginWindow::shownWindow()
{
    m_window = new LiveMeetingLoginWindow();
    m_window->show();
    m_window->requestActivate();
    if (!QTest::qWaitForWindowExposed(m_window.data()) || !QTest::qWaitForWindowActive(m_window.data()))
        return nullptr;
    return m_window;
}

// Clicks the middle of an item, mapped from the item's own coordinates to those of the window. A
// null item marks the test as failed, but the return leaves only this helper, and the caller goes
// on.
void tst_LiveMeetingLoginWindow::click(QQuickWindow *window, QQuickItem *item)
{
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// --- The window ------------------------------------------------------------

void tst_LiveMeetingLoginWindow::startsEmptyWithItsMenuBar()
{
    // The window is not shown here: the page is loaded by the constructor, so its root object and
    // all starting values can be checked at once.
    m_window = new LiveMeetingLoginWindow();
    QVERIFY(m_window->rootObject());
    QCOMPARE(m_window->source(), QUrl(LiveMeetingLoginWindow::pageUrl()));
    // The literal address is compared as well as pageUrl(), so moving the page makes the test fail
    // even if the function moves along with it.
    QCOMPARE(m_window->source(), QUrl(QStringLiteral("qrc:/windows/LiveMeeting/LiveMeetingLoginWindow.qml")));
    QCOMPARE(m_window->title(), QStringLiteral("Lumeris"));
    QCOMPARE(m_window->size(), QSize(492, 380));
    QCOMPARE(m_window->lmSession(), nullptr);
    QCOMPARE(m_window->guestName(), QString());
    QCOMPARE(m_window->closeCode(), 0);
    // The animation flag starts out true although nothing connects yet. The page decides from the
    // session whether the indicator really appears; the flag can only take it away.
    QVERIFY(m_window->connectingAnimationVisibility());
    QVERIFY(!m_window->isAlwaysOnTop());

    // The page sees the window's own menu bar handler.
    QObject *handler = m_window->windowContext()->contextProperty(QStringLiteral("menuBarHandler")).value<QObject *>();
    QVERIFY(handler);
    QCOMPARE(handler, m_window->menuBarHandler());
    QCOMPARE(m_window->menuBarHandler()->windowContext(), int(MenuBarWindowType::ELiveMeetingLoginWindow));
    QCOMPARE(m_window->menuBarHandler()->definitions().menuSet(), 56);
    // Application, Edit, View and Help; a guest has no sign-in entries.
    QCOMPARE(m_window->menuBarHandler()->definitions().nodes().size(), 4);
    QVERIFY(!m_window->menuBarHandler()->getMenuItem(MenuBarActionId::ESignIn));
    QCOMPARE(m_window->menuBarHandler()->parent(), m_window.data());
    QVERIFY(m_window->textFieldActionsHandler());

    // Close code and animation are the window's to set, not the page's.
    const QMetaObject *meta = m_window->metaObject();
    QVERIFY(!meta->property(meta->indexOfProperty("closeCode")).isWritable());
    QVERIFY(!meta->property(meta->indexOfProperty("connectingAnimationVisibility")).isWritable());
    QVERIFY(!meta->property(meta->indexOfProperty("lmSession")).isWritable());
    QVERIFY(meta->property(meta->indexOfProperty("guestName")).isWritable());
}

void tst_LiveMeetingLoginWindow::guestNameStartsFromTheStoredSetting()
{
    // The setting has to be written before the window is built, because the constructor is what
    // reads it.
    QVERIFY(writeGuestNameSetting(QStringLiteral("Grace Guest")));
    m_window = new LiveMeetingLoginWindow();
    QCOMPARE(m_window->guestName(), QStringLiteral("Grace Guest"));
    QCOMPARE(m_window->property("guestName").toString(), QStringLiteral("Grace Guest"));
}

void tst_LiveMeetingLoginWindow::guestNameIsStoredAndAnnouncedEveryTime()
{
    m_window = new LiveMeetingLoginWindow();
    // The same name twice must give two signals, unlike the close code and the animation flag,
    // which stay silent on a repeat. The signal is what carries the name to a waiting session, so
    // a guest who is asked again and confirms an unchanged name could not join if repeats were
    // swallowed.
    QSignalSpy changes(m_window.data(), &LiveMeetingLoginWindow::guestNameChanged);

    m_window->setGuestName(QStringLiteral("Ada Guest"));
    m_window->setGuestName(QStringLiteral("Ada Guest"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).value(0).toString(), QStringLiteral("Ada Guest"));
    QCOMPARE(changes.at(1).value(0).toString(), QStringLiteral("Ada Guest"));
    QCOMPARE(readGuestNameSetting().toString(), QStringLiteral("Ada Guest"));

    // The next window (the next start) offers it again.
    delete m_window.data();
    m_window = new LiveMeetingLoginWindow();
    QCOMPARE(m_window->guestName(), QStringLiteral("Ada Guest"));

    // A name longer than the page allows is cut before it is stored.
    m_window->setGuestName(QString(250, QLatin1Char('x')));
    QCOMPARE(m_window->guestName().size(), 200);
    QCOMPARE(readGuestNameSetting().toString().size(), 200);
}

void tst_LiveMeetingLoginWindow::closeCodeAndAnimationAnnounceOnlyChanges()
{
    m_window = new LiveMeetingLoginWindow();
    QSignalSpy codes(m_window.data(), &LiveMeetingLoginWindow::closeCodeChanged);
    QSignalSpy animation(m_window.data(), &LiveMeetingLoginWindow::connectingAnimationVisibilityChanged);

    // Two equal writes give one signal, and going back to 0 gives the second. 0 is the "no close
    // code" value that a new window starts with.
    m_window->setCloseCode(LiveMeeting::Closed);
    m_window->setCloseCode(LiveMeeting::Closed);
    QCOMPARE(codes.count(), 1);
    QCOMPARE(codes.first().value(0).toInt(), int(LiveMeeting::Closed));
    QCOMPARE(m_window->closeCode(), int(LiveMeeting::Closed));
    m_window->setCloseCode(0);
    QCOMPARE(codes.count(), 2);

    // The flag is already true in a new window, so this write changes nothing and the count stays
    // at 0. Of the two writes of false that follow, only the first announces a change.
    m_window->setConnectingAnimationVisibility(true);
    QCOMPARE(animation.count(), 0);
    m_window->setConnectingAnimationVisibility(false);
    m_window->setConnectingAnimationVisibility(false);
    QCOMPARE(animation.count(), 1);
    QVERIFY(!m_window->connectingAnimationVisibility());
}

void tst_LiveMeetingLoginWindow::closingAsksTheApplication()
{
    LiveMeetingLoginWindow *window = shownWindow();
    QVERIFY(window);
    QSignalSpy closing(window, &LiveMeetingLoginWindow::windowClosing);
    window->close();
    // The signal comes during close() itself, exactly once, while the window disappears only later
    // from the event loop. Hence the plain comparison here and the waiting one on the next line.
    QCOMPARE(closing.count(), 1);
    QTRY_VERIFY(m_window.isNull());
}

void tst_LiveMeetingLoginWindow::sessionInOtherStatesIsNotAskedForAName_data()
{
    // All states but WaitingForGuestName, the only one in which the window asks for a name. A
    // state added to the session belongs here too if it must not lead to a question.
    QTest::addColumn<int>("state");
    QTest::newRow("idle") << int(LiveMeetingSession::Idle);
    QTest::newRow("connecting") << int(LiveMeetingSession::Connecting);
    QTest::newRow("joined") << int(LiveMeetingSession::Joined);
    QTest::newRow("ended") << int(LiveMeetingSession::Ended);
}

void tst_LiveMeetingLoginWindow::sessionInOtherStatesIsNotAskedForAName()
{
    QFETCH(int, state);
    m_window = new LiveMeetingLoginWindow();
    LiveMeetingSession session;
    QSignalSpy asked(m_window.data(), &LiveMeetingLoginWindow::askForGuestName);
    QSignalSpy sessionChanges(m_window.data(), &LiveMeetingLoginWindow::lmSessionChanged);

    // The session is handed over while idle and changes its state afterwards, so the row tests the
    // window's reaction to the notification. The idle row makes no change at all and covers the
    // hand-over alone.
    m_window->setSession(&session);
    QCOMPARE(sessionChanges.count(), 1);
    QCOMPARE(sessionChanges.first().value(0).value<QObject *>(), &session);
    QCOMPARE(m_window->lmSession(), &session);
    session.setState(state);
    QCOMPARE(int(session.state()), state);

    QCOMPARE(asked.count(), 0);
    // guestNameChanged is the wire between window and session, and it is connected only once the
    // session waits. This check needs the signal to be free of spies, as a spy would itself be a
    // connection.
    QVERIFY(!SignalInspector::isConnected(m_window.data(), "guestNameChanged(QString)"));
    QVERIFY(!m_window->rootObject()->property("guestAreaOpen").toBool());
    // A name written now stays with the window.
    m_window->setGuestName(QStringLiteral("Ada Guest"));
    QCOMPARE(session.guestName(), QString());
}

void tst_LiveMeetingLoginWindow::waitingSessionIsAskedAndConnectedOnce()
{
    auto *window = new ProbeWindow();
    m_window = window;
    LiveMeetingSession session;
    // A new session is idle, so there is no receiver yet. The count of 0 also shows that the page
    // does not listen to guestNameChanged, which makes the later count of 1 the session's
    // connection alone.
    window->setSession(&session);
    QSignalSpy asked(window, &LiveMeetingLoginWindow::askForGuestName);
    QCOMPARE(window->guestNameReceivers(), 0);

    session.setState(LiveMeetingSession::WaitingForGuestName);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(window->guestNameReceivers(), 1);
    // The state comes again (the core asks a second time): asked again,
    // connected still once.
    session.setState(LiveMeetingSession::Connecting);
    session.setState(LiveMeetingSession::WaitingForGuestName);
    window->onSessionStateChanged(&session);
    // The three questions are the first wait, the second wait after Connecting, and the direct
    // call with the state unchanged. The receiver count must not follow: with three connections a
    // single written name would reach the session three times.
    QCOMPARE(asked.count(), 3);
    QCOMPARE(window->guestNameReceivers(), 1);

    window->setGuestName(QStringLiteral("Ada Guest"));
    QCOMPARE(session.guestName(), QStringLiteral("Ada Guest"));
}

void tst_LiveMeetingLoginWindow::guestNameReachesTheWaitingSession()
{
    QVERIFY(writeGuestNameSetting(QStringLiteral("Stored Name")));
    m_window = new LiveMeetingLoginWindow();
    LiveMeetingSession session;
    m_window->setSession(&session);
    // Nothing reaches the session before it asks, not even the stored name.
    QCOMPARE(session.guestName(), QString());

    session.setState(LiveMeetingSession::WaitingForGuestName);
    // The spy starts after the session began to wait, so the one change it counts is the step from
    // waiting to connecting that the name sets off.
    QSignalSpy states(&session, &LiveMeetingSession::stateChanged);
    m_window->setGuestName(QStringLiteral("Ada Guest"));

    QCOMPARE(session.guestName(), QStringLiteral("Ada Guest"));
    QCOMPARE(session.ownParticipantName(), QStringLiteral("Ada Guest"));
    // The comparison has to come before anything turns the event loop: the session is still
    // connecting here because its join is only pending, and the waiting comparison below lets it
    // finish.
    QCOMPARE(session.state(), LiveMeetingSession::Connecting);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first().value(0).value<LiveMeetingSession *>(), &session);
    // Joined on the next turn of the event loop, not inside the write.
    QTRY_COMPARE(session.state(), LiveMeetingSession::Joined);
    QCOMPARE(readGuestNameSetting().toString(), QStringLiteral("Ada Guest"));
}

void tst_LiveMeetingLoginWindow::sessionAlreadyWaitingIsAskedOnHandOver()
{
    m_window = new LiveMeetingLoginWindow();
    LiveMeetingSession session;
    // The session waits before the window knows it, so no state notification will come.
    // setSession() has to look at the current state itself, or the guest would never be asked.
    session.setState(LiveMeetingSession::WaitingForGuestName);
    QSignalSpy asked(m_window.data(), &LiveMeetingLoginWindow::askForGuestName);

    m_window->setSession(&session);
    QCOMPARE(asked.count(), 1);
    QVERIFY(SignalInspector::isConnected(m_window.data(), "guestNameChanged(QString)"));
    // The same session again changes nothing.
    QSignalSpy sessionChanges(m_window.data(), &LiveMeetingLoginWindow::lmSessionChanged);
    m_window->setSession(&session);
    QCOMPARE(sessionChanges.count(), 0);
    QCOMPARE(asked.count(), 1);
}

void tst_LiveMeetingLoginWindow::replacingTheSessionDropsItsConnections()
{
    m_window = new LiveMeetingLoginWindow();
    ProbeSession first;
    // The starting count of 0 gives the later 0 its meaning. In between only "at least one" is
    // required, because the page's bindings add receivers whose number depends on the page.
    QCOMPARE(first.stateReceivers(), 0);
    m_window->setSession(&first);
    first.setState(LiveMeetingSession::WaitingForGuestName);
    QVERIFY(first.stateReceivers() >= 1);
    QVERIFY(SignalInspector::isConnected(m_window.data(), "guestNameChanged(QString)"));

    QSignalSpy sessionChanges(m_window.data(), &LiveMeetingLoginWindow::lmSessionChanged);
    QSignalSpy asked(m_window.data(), &LiveMeetingLoginWindow::askForGuestName);
    m_window->setSession(nullptr);
    QCOMPARE(sessionChanges.count(), 1);
    QCOMPARE(sessionChanges.first().value(0).value<QObject *>(), nullptr);
    QCOMPARE(m_window->lmSession(), nullptr);

    // No connection is left either way (the page's bindings let go of the
    // session as well).
    QCOMPARE(first.stateReceivers(), 0);
    QVERIFY(!SignalInspector::isConnected(m_window.data(), "guestNameChanged(QString)"));
    // The released session is brought back to waiting on purpose. In that state it would accept a
    // name and join, so an empty guestName() afterwards proves that the connection is gone and not
    // just that the session was not listening.
    first.setState(LiveMeetingSession::Connecting);
    first.setState(LiveMeetingSession::WaitingForGuestName);
    QCOMPARE(asked.count(), 0);
    m_window->setGuestName(QStringLiteral("Ada Guest"));
    QCOMPARE(first.guestName(), QString());

    // A second session is followed on its own.
    LiveMeetingSession second;
    m_window->setSession(&second);
    second.setState(LiveMeetingSession::WaitingForGuestName);
    // The spy has been running since before the first session was released, so the one question
    // counted here comes from the second session only.
    QCOMPARE(asked.count(), 1);
    m_window->setGuestName(QStringLiteral("Bea Guest"));
    QCOMPARE(second.guestName(), QStringLiteral("Bea Guest"));
    QCOMPARE(first.guestName(), QString());
}

void tst_LiveMeetingLoginWindow::objectThatIsNoSessionCountsAsNone()
{
    m_window = new LiveMeetingLoginWindow();
    LiveMeetingSession session;
    m_window->setSession(&session);
    QObject stranger;
    QSignalSpy sessionChanges(m_window.data(), &LiveMeetingLoginWindow::lmSessionChanged);
    QSignalSpy asked(m_window.data(), &LiveMeetingLoginWindow::askForGuestName);

    // setSession() takes any QObject. One of another type ends up as "no session", and because a
    // real session was shown before, that is a change and is announced once.
    m_window->setSession(&stranger);
    QCOMPARE(sessionChanges.count(), 1);
    QCOMPARE(m_window->lmSession(), nullptr);
    // A state report without a session is ignored.
    m_window->onSessionStateChanged(nullptr);
    m_window->onSessionStateChanged(&stranger);
    QCOMPARE(asked.count(), 0);
    // So is one of a session the window does not show.
    LiveMeetingSession other;
    // This session does wait, so the state alone would justify a question. It is ignored because
    // it is not the one handed to setSession().
    other.setState(LiveMeetingSession::WaitingForGuestName);
    m_window->onSessionStateChanged(&other);
    QCOMPARE(asked.count(), 0);
    QVERIFY(!SignalInspector::isConnected(m_window.data(), "guestNameChanged(QString)"));
}

void tst_LiveMeetingLoginWindow::sessionMayGoFirst()
{
    LiveMeetingLoginWindow *window = shownWindow();
    QVERIFY(window);
    // Created on the heap so that the test can destroy it while the window still shows it. The
    // window is a shown one with its guest area open, so the page's bindings lose the session too,
    // and a warning from them would fail the test in cleanup().
    auto *session = new LiveMeetingSession();
    window->setSession(session);
    session->setState(LiveMeetingSession::WaitingForGuestName);
    QTRY_VERIFY(window->rootObject()->property("guestAreaOpen").toBool());

    delete session;
    // The window is not told to let go; the pointer has to turn null by itself when the session is
    // destroyed.
    QCOMPARE(window->lmSession(), nullptr);
    // Writing the name without a session only stores it.
    window->setGuestName(QStringLiteral("Ada Guest"));
    QCOMPARE(readGuestNameSetting().toString(), QStringLiteral("Ada Guest"));
    // A new session after the old one went is followed as usual.
    LiveMeetingSession next;
    QSignalSpy sessionChanges(window, &LiveMeetingLoginWindow::lmSessionChanged);
    window->setSession(&next);
    // The spy is created after the deletion, so the one signal belongs to the new session.
    QCOMPARE(sessionChanges.count(), 1);
}

void tst_LiveMeetingLoginWindow::onlyWebLinksOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://www.kestrana.example/lumeris/privacy" << true;
    QTest::newRow("http") << "http://www.kestrana.example/lumeris/terms" << true;
    QTest::newRow("mail") << "mailto:legal@kestrana.example" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("own scheme") << "lumeris://meet.lumeris.test/m/1" << false;
    QTest::newRow("no host") << "https:///privacy" << false;
    QTest::newRow("relative") << "terms.html" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_LiveMeetingLoginWindow::onlyWebLinksOpen()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    m_window = new LiveMeetingLoginWindow();
    // Both the return value and the recorder are checked: a refused link must not only give false
    // but also leave the recorder empty, which init() has cleared before each row.
    QCOMPARE(m_window->openLink(link), opened);
    QCOMPARE(m_urls.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_urls.urls.first(), QUrl(link));
}

// --- The session -------------------------------------------------------------

void tst_LiveMeetingLoginWindow::sessionJoinsOnlyWithANameWhileWaiting()
{
    LiveMeetingSession session;
    QSignalSpy states(&session, &LiveMeetingSession::stateChanged);

    // Before the session waits, a name is only kept.
    session.setGuestName(QStringLiteral("Early Guest"));
    QCOMPARE(session.guestName(), QStringLiteral("Early Guest"));
    QCOMPARE(session.state(), LiveMeetingSession::Idle);
    QCOMPARE(states.count(), 0);

    session.setState(LiveMeetingSession::WaitingForGuestName);
    // A blank name does not join.
    session.setGuestName(QStringLiteral("   "));
    // The early name does not count either: once the session waits, it takes a new, non-blank name
    // to move on. The blank one leaves both the state and the participant name as they were.
    QCOMPARE(session.state(), LiveMeetingSession::WaitingForGuestName);
    QCOMPARE(session.ownParticipantName(), QString());

    // A meeting that has not started keeps the guest connecting.
    session.setErrorCode(LiveMeetingSession::NotStarted);
    session.setGuestName(QStringLiteral(" Ada Guest "));
    // The participant name is the trimmed one: " Ada Guest " becomes "Ada Guest".
    QCOMPARE(session.ownParticipantName(), QStringLiteral("Ada Guest"));
    QCOMPARE(session.state(), LiveMeetingSession::Connecting);
    waitForPendingWork();
    QCOMPARE(session.state(), LiveMeetingSession::Connecting);
    // The core takes the guest in when it starts.
    session.setErrorCode(LiveMeetingSession::NoError);
    session.setState(LiveMeetingSession::Joined);
    QCOMPARE(session.state(), LiveMeetingSession::Joined);

    // An end while joining is not overturned by the pending join.
    LiveMeetingSession ending;
    ending.setState(LiveMeetingSession::WaitingForGuestName);
    ending.setGuestName(QStringLiteral("Ada Guest"));
    // The name has already scheduled the join, and the end arrives before the event loop turns.
    // When the pending join then runs, it must find that the session is no longer connecting and
    // leave it ended.
    ending.setState(LiveMeetingSession::Ended);
    waitForPendingWork();
    QCOMPARE(ending.state(), LiveMeetingSession::Ended);
}

void tst_LiveMeetingLoginWindow::sessionRefusesUnknownValues()
{
    LiveMeetingSession session;
    QSignalSpy states(&session, &LiveMeetingSession::stateChanged);
    QSignalSpy errors(&session, &LiveMeetingSession::errorCodeChanged);
    QSignalSpy names(&session, &LiveMeetingSession::nameChanged);

    // The setters take plain numbers, so values outside the enumerations can arrive. 7 and -1 as
    // states and 9 as an error code are dropped without a signal, and the old values stay.
    session.setState(7);
    session.setState(-1);
    session.setErrorCode(9);
    QCOMPARE(session.state(), LiveMeetingSession::Idle);
    QCOMPARE(session.errorCode(), LiveMeetingSession::NoError);
    QCOMPARE(states.count(), 0);
    QCOMPARE(errors.count(), 0);

    // The same setters accept numbers that are known: 3 is Joined and 2 is NotStarted. Renumbering
    // either enumeration would break this check.
    session.setState(3);
    QCOMPARE(session.state(), LiveMeetingSession::Joined);
    session.setErrorCode(2);
    QCOMPARE(session.errorCode(), LiveMeetingSession::NotStarted);
    session.setName(QStringLiteral("Weekly review"));
    session.setName(QStringLiteral("Weekly review"));
    QCOMPARE(names.count(), 1);
    QCOMPARE(session.name(), QStringLiteral("Weekly review"));
}

// --- The page ----------------------------------------------------------------

void tst_LiveMeetingLoginWindow::pageShowsTheTextOfEachCloseCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The first and last rows have no text: 0 means no close code, and 99 is a code the page does
    // not know. Both must keep the box hidden instead of showing an empty one.
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("dismissed") << int(LiveMeeting::Dismissed)
                               << QStringLiteral("The owner has dismissed you from the meeting.");
    QTest::newRow("closed") << int(LiveMeeting::Closed) << QStringLiteral("The meeting was closed by the owner.");
    QTest::newRow("time limit") << int(LiveMeeting::TimeLimitReached)
                                << QStringLiteral("Meeting ended. The meeting time limit was reached.");
    QTest::newRow("not found") << int(LiveMeeting::NotFound)
                               << QStringLiteral("Meeting cannot be found. Contact meeting organizer.");
    QTest::newRow("not started") << int(LiveMeeting::NotStarted) << QStringLiteral("Meeting has not yet started.");
    QTest::newRow("network lost") << int(LiveMeeting::NetworkLost)
                                  << QStringLiteral("Cannot join meeting. Network connection problem.");
    QTest::newRow("unknown") << 99 << QString();
}

void tst_LiveMeetingLoginWindow::pageShowsTheTextOfEachCloseCode()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    LiveMeetingLoginWindow *window = shownWindow();
    QVERIFY(window);
    window->setCloseCode(code);

    QQuickItem *box = findItem(window->contentItem(), QStringLiteral("errorBox"));
    QQuickItem *label = findItem(window->contentItem(), QStringLiteral("errorText"));
    QVERIFY(box);
    QVERIFY(label);
    // Whether the box shows is derived from the text, so one comparison serves the rows with a
    // message and those without.
    QCOMPARE(box->isVisible(), !text.isEmpty());
    QCOMPARE(label->property("text").toString(), text);
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("errorDescription"))->isVisible());
    if (!text.isEmpty()) {
        // Guards the layout: even the longest message has to fit the box in at most two lines.
        QVERIFY(box->width() >= 340);
        QVERIFY(label->property("lineCount").toInt() <= 2);
        // An ended meeting shows no joining, even with a session.
        LiveMeetingSession session;
        // Connecting would normally show the indicator, so its absence here is due to the close
        // code alone.
        session.setState(LiveMeetingSession::Connecting);
        window->setSession(&session);
        QVERIFY(!findItem(window->contentItem(), QStringLiteral("joiningIndicator"))->isVisible());
        // Takes the session away from the window before the local object is destroyed at the end
        // of this block.
        window->setSession(nullptr);
    }
    if (code == LiveMeeting::Dismissed)
        QVERIFY(Screenshots::save(Screenshots::grabItem(window->contentItem()),
                                  QStringLiteral("livemeeting-login-closed.png")));
}

void tst_LiveMeetingLoginWindow::pageShowsAMeetingThatHasNotStarted()
{
    LiveMeetingLoginWindow *window = shownWindow();
    QVERIFY(window);
    LiveMeetingSession session;
    session.setState(LiveMeetingSession::Connecting);
    window->setSession(&session);
    QQuickItem *box = findItem(window->contentItem(), QStringLiteral("errorBox"));
    QQuickItem *description = findItem(window->contentItem(), QStringLiteral("errorDescription"));
    // Connecting without an error shows no box, so what appears next comes from the error code
    // alone. The page's bindings follow the signal directly, which is why no waiting is needed
    // between setting a value and checking it.
    QVERIFY(!box->isVisible());

    session.setErrorCode(LiveMeetingSession::NotStarted);
    QVERIFY(box->isVisible());
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("errorText"))->property("text").toString(),
             QStringLiteral("Meeting has not yet started."));
    QVERIFY(description->isVisible());
    QCOMPARE(description->property("text").toString(),
             QStringLiteral("You will be taken to the meeting when it starts."));
    // The session is still connecting, but while the meeting has not started the message replaces
    // the indicator.
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("joiningIndicator"))->isVisible());
    QVERIFY(Screenshots::save(Screenshots::grabItem(window->contentItem()),
                              QStringLiteral("livemeeting-login-notstarted.png")));

    // A close code takes precedence and has no description line.
    window->setCloseCode(LiveMeeting::NetworkLost);
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("errorText"))->property("text").toString(),
             QStringLiteral("Cannot join meeting. Network connection problem."));
    QVERIFY(!description->isVisible());
}

void tst_LiveMeetingLoginWindow::pageShowsJoiningWhileTheMeetingConnects()
{
    LiveMeetingLoginWindow *window = shownWindow();
    QVERIFY(window);
    QQuickItem *joining = findItem(window->contentItem(), QStringLiteral("joiningIndicator"));
    QVERIFY(joining);
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("joiningText"))->property("text").toString(),
             QStringLiteral("Joining Meeting..."));
    QVERIFY(findItem(window->contentItem(), QStringLiteral("meetingLogo"))->isVisible());
    // No session: nothing to join.
    QVERIFY(!joining->isVisible());

    LiveMeetingSession session;
    // The indicator is taken through its cases in turn: an idle session hides it, Connecting shows
    // it, and Joined without a participant name hides it again.
    window->setSession(&session);
    QVERIFY(!joining->isVisible());
    session.setState(LiveMeetingSession::Connecting);
    QVERIFY(joining->isVisible());
    QVERIFY(Screenshots::save(Screenshots::grabItem(window->contentItem()),
                              QStringLiteral("livemeeting-login-joining.png")));
    session.setState(LiveMeetingSession::Joined);
    QVERIFY(!joining->isVisible());
    // Joined under the guest's own name: still joining until the meeting's
    // window takes over.
    session.setOwnParticipantName(QStringLiteral("Ada Guest"));
    QVERIFY(joining->isVisible());
    // The application's switch: with the session unchanged and still joined under a name, the flag
    // alone takes the indicator away.
    window->setConnectingAnimationVisibility(false);
    QVERIFY(!joining->isVisible());
}

void tst_LiveMeetingLoginWindow::pageAsksForTheGuestNameAndJoins()
{
    // Stored before the window is built, so that the field can offer it when the guest is asked.
    QVERIFY(writeGuestNameSetting(QStringLiteral("Stored Name")));
    LiveMeetingLoginWindow *window = shownWindow();
    QVERIFY(window);
    QQuickItem *area = findItem(window->contentItem(), QStringLiteral("guestArea"));
    QQuickItem *field = findItem(window->contentItem(), QStringLiteral("guestNameField"));
    QQuickItem *button = findItem(window->contentItem(), QStringLiteral("joinButton"));
    QVERIFY(area);
    QVERIFY(field);
    QVERIFY(button);
    QVERIFY(!area->isVisible());

    LiveMeetingSession session;
    session.setName(QStringLiteral("Weekly review"));
    window->setSession(&session);
    session.setState(LiveMeetingSession::WaitingForGuestName);

    QVERIFY(area->isVisible());
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("guestHeading"))->property("text").toString(),
             QStringLiteral("Enter your name to join the meeting"));
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("meetingName"))->property("text").toString(),
             QStringLiteral("Weekly review"));
    QCOMPARE(field->property("placeholderText").toString(), QStringLiteral("First Name Last Name"));
    QCOMPARE(field->property("maximumLength").toInt(), 200);
    QCOMPARE(field->property("text").toString(), QStringLiteral("Stored Name"));
    QCOMPARE(button->property("text").toString(), QStringLiteral("Join Meeting"));
    QVERIFY(button->isEnabled());
    // The focus may arrive a little after the area opens. Waiting for it also matters for the key
    // clicks further down, which go to whatever item has focus.
    QTRY_VERIFY(field->hasActiveFocus());
    // The window's edit commands follow the field.
    QCOMPARE(window->textFieldActionsHandler()->target(), field);
    QVERIFY(Screenshots::save(Screenshots::grabItem(window->contentItem()),
                              QStringLiteral("livemeeting-login-guestname.png")));

    // An emptied field cannot join, not even with Return.
    QSignalSpy names(window, &LiveMeetingLoginWindow::guestNameChanged);
    field->setProperty("text", QString());
    QVERIFY(!button->isEnabled());
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(names.count(), 0);
    QVERIFY(area->isVisible());

    // Typed and confirmed with Return: the name goes to the window, the
    // setting and the session, and the area closes.
    typeText(window, "Ada Guest");
    QCOMPARE(field->property("text").toString(), QStringLiteral("Ada Guest"));
    QVERIFY(button->isEnabled());
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(names.count(), 1);
    QCOMPARE(window->guestName(), QStringLiteral("Ada Guest"));
    QCOMPARE(readGuestNameSetting().toString(), QStringLiteral("Ada Guest"));
    QCOMPARE(session.guestName(), QStringLiteral("Ada Guest"));
    QVERIFY(!area->isVisible());
    QTRY_COMPARE(session.state(), LiveMeetingSession::Joined);
    // The session is joined and has the guest's own name, and the animation flag is still true, so
    // the indicator stays until the application clears the flag.
    QVERIFY(findItem(window->contentItem(), QStringLiteral("joiningIndicator"))->isVisible());

    // Asked again: the button joins as well.
    session.setState(LiveMeetingSession::WaitingForGuestName);
    QVERIFY(area->isVisible());
    QCOMPARE(field->property("text").toString(), QStringLiteral("Ada Guest"));
    click(window, button);
    // The field still holds the same name, yet a second signal comes. That is what lets the
    // session be joined again without retyping.
    QCOMPARE(names.count(), 2);
    QVERIFY(!area->isVisible());
}

void tst_LiveMeetingLoginWindow::pageHidesTheGuestAreaForANewSession()
{
    LiveMeetingLoginWindow *window = shownWindow();
    QVERIFY(window);
    QQuickItem *area = findItem(window->contentItem(), QStringLiteral("guestArea"));
    LiveMeetingSession first;
    window->setSession(&first);
    first.setState(LiveMeetingSession::WaitingForGuestName);
    QVERIFY(area->isVisible());
    // Without a name of its own the meeting is named by the window title.
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("meetingName"))->property("text").toString(),
             QStringLiteral("Lumeris"));

    LiveMeetingSession second;
    window->setSession(&second);
    // The first session is still waiting, but the page now shows the second, which is idle. An
    // area left open would ask for a name on behalf of a meeting that does not want one.
    QVERIFY(!area->isVisible());
    second.setState(LiveMeetingSession::WaitingForGuestName);
    QVERIFY(area->isVisible());
    // With no session at all there is nobody to hand a name to, so the area closes although the
    // second session still waits.
    window->setSession(nullptr);
    QVERIFY(!area->isVisible());
}

void tst_LiveMeetingLoginWindow::pageLinksOpenTheTermsAndPrivacyPolicy()
{
    LiveMeetingLoginWindow *window = shownWindow();
    QVERIFY(window);
    QQuickItem *line = findItem(window->contentItem(), QStringLiteral("termsLine"));
    QVERIFY(line);
    QVERIFY(line->isVisible());
    const QString terms = QStringLiteral("https://www.kestrana.example/lumeris/meeting-terms");
    const QString privacy = QStringLiteral("https://www.kestrana.example/lumeris/privacy");
    const QString text = line->property("text").toString();
    // The line is checked in three overlapping pieces: the start up to the terms address, the
    // middle from there to the privacy address, and the end. The whole text is printed on failure.
    QVERIFY2(text.startsWith(QStringLiteral("By joining this meeting you agree to the <a href=\"") + terms),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\">Terms</a> and <a href=\"") + privacy), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("\">Privacy Policy</a>.")), qPrintable(text));

    // The page hands a clicked link to the window.
    QVERIFY(QMetaObject::invokeMethod(line, "linkActivated", Q_ARG(QString, privacy)));
    QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(privacy)});

    // Keyboard: Tab reaches the line at Terms, Tab again moves to the
    // Privacy Policy; Return opens the focused link.
    m_urls.urls.clear();
    // The reason is passed as a Tab move, the way keyboard focus really arrives, and the line then
    // starts at link 1, the terms.
    line->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(line->hasActiveFocus());
    QCOMPARE(line->property("focusedLink").toInt(), 1);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(terms)});
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(line->property("focusedLink").toInt(), 2);
    // The second Tab moves inside the line, from link 1 to link 2, so the line itself must keep
    // the focus.
    QVERIFY(line->hasActiveFocus());
    // Space opens the focused link just as Return does. The recorder was cleared before the
    // keyboard part, so the two entries are the terms and then the privacy policy.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(m_urls.urls.size(), 2);
    QCOMPARE(m_urls.urls.last(), QUrl(privacy));
}

// Provides main() with the application object and runs the private slots. The class is declared in
// a source file, so its generated moc code has to be included below it.
QTEST_MAIN(tst_LiveMeetingLoginWindow)
#include "tst_livemeetingloginwindow.moc"
