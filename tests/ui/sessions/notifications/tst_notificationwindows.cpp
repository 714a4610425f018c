// The session notification windows over the stand-in core, with the real
// communications window manager, UI controller and pages: where the tracker
// puts them on one screen and on a second one, the fourth that waits, one
// window per session and type, closing when the session ends or is answered
// elsewhere, sign-out with windows shown, the keyboard focus, the incoming
// call's ring and page, the chat's first line, the account's quiet mode,
// and the guest and room pages. Any QML warning fails.

#include "app/qmltypes/ImageProviderFunctions.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreMediaControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/media/CoreSound.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/WarningRecorder.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedInCore.h"
#include "translations/LumerisTranslations.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommsSessionController.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The area the tests place the windows in: the first screen, or a second
// one to its right.
const QRect firstScreen(0, 0, 1920, 1040);
// Starts at x 1920, where firstScreen ends, so a position that ignored the area's left edge would
// show in the results. QRect's right and bottom are inclusive: 1920 + 1280 - 1 = 3199 and 983.
const QRect secondScreen(1920, 0, 1280, 984);

} // namespace

// The signed-in core and the shared QML engine last for the whole run, while the tracker, window
// manager, UI controller and main window are made anew for each test. A test acts on the core or
// on a page and then waits for the tracker, because windows, their pages, their arrangement and
// their deletion can take further turns of the event loop.
class TestNotificationWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each data row as well as before each plain test, so every row starts without
    // windows and with the default area.
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void tallerWindowMovesThoseAbove();
    void stackKeepsClearOfCommunicationsWindows_data();
    void stackKeepsClearOfCommunicationsWindows();
    void callNotificationLeavesTheCallWindowsControlsFree();
    void fourthWaitsUntilOneCloses_data();
    void fourthWaitsUntilOneCloses();
    void callsOfOneTurnShowInTheirTurns();
    void oneWindowPerSessionAndType();
    void closesWhenTheSessionEnds_data();
    void closesWhenTheSessionEnds();
    void keyboardFocusStaysWhereItWas();

    void incomingCallRingsAndAnswers();
    void declineStopsTheRing();
    void chatShowsItsFirstLine();
    void recordClosingTheSessionClosesItsNotification_data();
    void recordClosingTheSessionClosesItsNotification();
    void shareInAChatAnnouncesItself();
    void quietModeSilencesNotifications();
    void pagesLoad_data();
    void pagesLoad();
    void ownTextsShowWhole_data();
    void ownTextsShowWhole();
    void guestIsAdmittedFromItsWindow();
    void roomInvitationJoins();
    void pagesFollowTheStyle();
    // Last: the account is gone afterwards.
    void signOutWithNotificationsShown();

private:
    // Plain pointers into the members below, valid from init() until cleanup() resets them.
    NotificationWindowTracker *tracker() const { return m_tracker.get(); }
    CommunicationsWindowManager *manager() const { return m_manager.get(); }
    // An incoming call of a new number; its UI data.
    CommsSessionUiData *incomingCall(int number);
    // Starts the call and returns its window, or null when the call has no UI data or no window
    // came in time. It runs the event loop meanwhile, so calls made through it arrive in separate
    // turns.
    CommsNotification *callWindow(int number);
    // Every window's page is made, and the windows were arranged since.
    bool settled() const
    {
        // Covers the windows that exist now. A call whose window is still to come is not seen
        // here, so a test that starts several calls in one turn waits for the window count first.
        const QList<CommsNotification *> windows = tracker()->windows();
        for (const CommsNotification *window : windows) {
            // A window of an unknown type has no root object but must not count as loading either,
            // or pagesLoad would wait in vain for its last row.
            if (window->isPageLoading())
                return false;
        }
        return !tracker()->isArrangementPending();
    }
    // Needs a page that is made: until then the window has no root object to search. The tests
    // therefore wait for settled() before they look for an item.
    QQuickItem *item(CommsNotification *window, const QString &name) const
    {
        return QuickItems::findItem(window->rootObject(), name);
    }
    // Emits the button's signal directly, without a mouse event. The handlers connected in this
    // thread run before it returns, which is why tests check the ring or the call's state on the
    // next line without waiting.
    static void click(QQuickItem *button) { QMetaObject::invokeMethod(button, "clicked"); }

    // Declared first and so destroyed last: the members below are built on its account and
    // session.
    SignedInCore m_core{QStringLiteral("popups@lumeris.test"), QStringLiteral("Ida Falk")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // Comes before the manager because the manager is given a plain pointer to it; cleanup() takes
    // them down in the opposite order.
    std::unique_ptr<NotificationWindowTracker> m_tracker;
    std::unique_ptr<CommunicationsWindowManager> m_manager;
    std::unique_ptr<UiController> m_controller;
    std::unique_ptr<QWindow> m_mainWindow;
    // Read by the function given to setScreenArea, not copied, so a test can change it after
    // init() as long as it does so before its windows are arranged.
    QRect m_area = firstScreen;
};

void TestNotificationWindows::initTestCase()
{
    // The tests look these two up by id, c-ada and c-bo, and compare window titles with the
    // display names. Neither has a phone number, so the calls of incomingCall() belong to no
    // contact.
    const QJsonArray contacts{
        QJsonObject{{"id", "c-ada"}, {"address", "ada@lumeris.test"}, {"displayName", "Ada Quill"}},
        QJsonObject{{"id", "c-bo"}, {"address", "bo@lumeris.test"}, {"displayName", "Bo Lind"}}};
    // The page engine is set up first, and the contacts are added only if that worked. The list is
    // captured by value, so the function holds its own copy.
    QVERIFY(m_core.start([this, contacts](QObject *owner) {
        return setUpPageEngine(owner) && m_core.provider()->changeAccount({{"contacts", contacts}});
    }));
    // One collector serves the whole run; cleanup() reads it after each test.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestNotificationWindows::init()
{
    // Everything below is built for this account, so a test cannot start without one.
    CoreAccount *account = m_core.account();
    QVERIFY(account);
    // Undoes the mode that quietModeSilencesNotifications sets; left in place, it would keep the
    // windows of the following tests from opening.
    CoreControl::setConfigurationValue(CommsNotificationController::NotificationModeConfiguration, QString());
    m_area = firstScreen;
    m_mainWindow = std::make_unique<QWindow>();
    m_mainWindow->resize(900, 600);
    m_tracker = std::make_unique<NotificationWindowTracker>();
    // Replaces the real screen with m_area, so the expected positions do not depend on the machine
    // the tests run on. No screen is named to go with the area.
    m_tracker->setScreenArea([this](QScreen **screen) {
        *screen = nullptr;
        return m_area;
    });
    // The three objects need each other, so the order is fixed: the manager takes the tracker, the
    // controller takes the manager, and the tracker gets the controller afterwards. Until that
    // last step the tracker makes no window, as oneWindowPerSessionAndType shows with a bare one.
    m_manager = std::make_unique<CommunicationsWindowManager>(m_tracker.get(), CoreHandle(), nullptr,
                                                              m_core.session()->notifier());
    m_controller = std::make_unique<UiController>(account, account->coreServiceRef(), m_manager.get(), nullptr);
    m_tracker->setUiController(m_controller.get());
    // The pictures of the parties, as the client serves them.
    registerImageProviders(m_controller.get());
    // Comes after the image providers are registered, so that pages made from here on find the
    // pictures they ask for.
    QVERIFY(m_manager->initialize(account, m_controller.get()));
    m_manager->setMainWindow(m_mainWindow.get());
    m_manager->setTabAreaShown(true);
}

void TestNotificationWindows::cleanup()
{
    // There is no account any more after signOutWithNotificationsShown, and then no session is
    // left to end here. The window count below is checked in both cases.
    if (m_core.account()) {
        for (int id : CoreControl::communicationSessionIds())
            CoreControl::endCommunicationSession(id);
        // The UI data go some turns after their sessions end, so this waits for them before the
        // manager is destroyed.
        QTRY_VERIFY(m_manager->allSessionUiData().isEmpty());
    }
    QTRY_COMPARE(m_tracker->windowCount(), 0);
    // The reverse of the order in init(): the manager holds a plain pointer to the tracker and the
    // controller one to the manager. The image providers are taken out while the controller they
    // were registered with still exists.
    m_manager.reset();
    unregisterImageProviders(m_controller.get());
    m_controller.reset();
    m_tracker.reset();
    m_mainWindow.reset();
    // Checked last, so that warnings raised while windows and objects are taken down fail the test
    // too.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// Returns without running the event loop itself, so several calls made through it arrive in one
// turn. The result is null if the call could not be started.
CommsSessionUiData *TestNotificationWindows::incomingCall(int number)
{
    // The number is padded to four digits: 60 gives +49 30 5550060, the title
    // incomingCallRingsAndAnswers expects. Calls that exist side by side need different values.
    CommunicationSession *call = m_core.startCall(QStringLiteral("+49 30 555%1").arg(number, 4, 10, QLatin1Char('0')), true);
    return call ? manager()->findSessionUiData(call) : nullptr;
}

CommsNotification *TestNotificationWindows::callWindow(int number)
{
    CommsSessionUiData *uiData = incomingCall(number);
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    // A call that rings in the turn of another is announced in a turn of
    // its own.
    const auto window = [this, session] {
        // Looks the window up anew each time, so the wait below notices it in whichever turn it is
        // made.
        return session ? tracker()->findWindow(session, CommsNotification::CallNotification) : nullptr;
    };
    // The result of the wait is not used: after the timeout the lookup below returns null, and the
    // caller's check fails.
    QTest::qWaitFor([&window] { return window() != nullptr; });
    return window();
}

// --- placement ---------------------------------------------------------------------

void TestNotificationWindows::placement_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("singleClick");
    QTest::addColumn<QList<QPoint>>("positions");
    // Windows of 350 by 72; 5 px from the area's right and bottom edges
    // (inclusive) and between windows; row 0 lowest.
    QTest::newRow("one") << firstScreen << false << QList<QPoint>{{1564, 957}};
    // The x is 1919 - 5 - 350 = 1564. A row takes the window's height and the gap, 72 + 5 = 77, so
    // row 0 is at 1039 - 5 - 77 = 957 and row 1 at 957 - 77 = 880.
    QTest::newRow("two stack") << firstScreen << false << QList<QPoint>{{1564, 957}, {1564, 880}};
    // With three windows the stack gives way to a cascade: each further window is 5 px left of and
    // 5 px above the one before, so they overlap instead of taking three rows.
    QTest::newRow("three cascade") << firstScreen << false
                                   << QList<QPoint>{{1564, 957}, {1559, 952}, {1554, 947}};
    // Single-click mode keeps full rows for three windows as well, so that none covers another:
    // 957, 880 and 803, 77 apart.
    QTest::newRow("three stack in single-click mode")
        << firstScreen << true << QList<QPoint>{{1564, 957}, {1564, 880}, {1564, 803}};
    // The same sums with this area's edges: 3199 - 5 - 350 = 2844 and 983 - 5 - 77 = 901.
    QTest::newRow("one, second screen") << secondScreen << false << QList<QPoint>{{2844, 901}};
    QTest::newRow("two, second screen") << secondScreen << true << QList<QPoint>{{2844, 901}, {2844, 824}};
}

// The calls all look alike to this test: it compares positions by row, with windows() listing the
// lowest first, and leaves the question of which call is in which row to
// callsOfOneTurnShowInTheirTurns.
void TestNotificationWindows::placement()
{
    QFETCH(QRect, area);
    QFETCH(bool, singleClick);
    QFETCH(QList<QPoint>, positions);
    // Must be set before the first call, whose window would otherwise be arranged in the first
    // screen.
    m_area = area;
    tracker()->setSingleClickMode(singleClick);
    for (int i = 0; i < positions.size(); ++i)
        QVERIFY(callWindow(i));
    QTRY_VERIFY(settled());
    const QList<CommsNotification *> windows = tracker()->windows();
    QCOMPARE(windows.size(), positions.size());
    for (int i = 0; i < windows.size(); ++i) {
        // The expected positions hold for this size only, so a page of another size fails here,
        // before the less telling comparison of positions.
        QCOMPARE(windows.at(i)->size(), QSize(350, 72));
        QCOMPARE(windows.at(i)->position(), positions.at(i));
        QVERIFY(windows.at(i)->isVisible());
    }
}

void TestNotificationWindows::tallerWindowMovesThoseAbove()
{
    // Three windows would cascade in the other mode, 5 px apart whatever their heights; only full
    // rows show a change of height.
    tracker()->setSingleClickMode(true);
    QVERIFY(callWindow(1));
    QVERIFY(callWindow(2));
    QVERIFY(callWindow(3));
    QTRY_VERIFY(settled());
    const QList<CommsNotification *> windows = tracker()->windows();
    // The lowest window's page grows: each window above sits on the sum of
    // the heights below it.
    windows.at(0)->rootObject()->setHeight(120);
    // The window takes its size from its page, so setting the root item's height is enough to
    // resize it.
    QTRY_COMPARE(windows.at(0)->height(), 120);
    // The arrangement follows the resize a turn later or more on a loaded
    // machine: wait for the stack itself, not for a moment it looks settled.
    QTRY_COMPARE(windows.at(0)->position(), QPoint(1564, 909));
    // The lowest row now takes 120 + 5 = 125, which gives 1034 - 125 = 909. The windows above keep
    // their 77 each: 909 - 77 = 832 and 832 - 77 = 755.
    QTRY_VERIFY(settled());
    QCOMPARE(windows.at(1)->position(), QPoint(1564, 832));
    QCOMPARE(windows.at(2)->position(), QPoint(1564, 755));
    // A page that widens (a language change) keeps the right edge.
    const int right = windows.at(1)->geometry().right();
    // From 350 to 430 wide, the window has to start 80 px further left, at 1484 instead of 1564,
    // for its right edge to stay at 1913.
    const int wider = windows.at(1)->width() + 80;
    windows.at(1)->rootObject()->setWidth(wider);
    QTRY_COMPARE(windows.at(1)->width(), wider);
    // Waited for separately from the width, because the tracker moves the window in answer to its
    // resize and may do so a turn later.
    QTRY_COMPARE(windows.at(1)->geometry().right(), right);
    QTRY_VERIFY(settled());
}

void TestNotificationWindows::stackKeepsClearOfCommunicationsWindows_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QList<QRect>>("avoided");
    QTest::addColumn<bool>("atTop");

    // A screen of 1600 by 1000 pixels at scale 2, less a panel.
    const QRect scaled(0, 0, 800, 470);
    QTest::newRow("nothing to keep clear of") << firstScreen << QList<QRect>{} << false;
    QTest::newRow("window away from the corner") << firstScreen << QList<QRect>{{100, 100, 800, 600}} << false;
    // A window at (444, 387) would lie wholly within this frame's rows, 10 to 459. One at (444, 5)
    // is covered from row 10 to 76 and has five rows free, so the top is the better end although
    // neither is clear.
    QTest::newRow("call window over the whole height") << scaled << QList<QRect>{{150, 10, 500, 450}} << true;
    QTest::newRow("window in the bottom corner only") << scaled << QList<QRect>{{300, 300, 500, 170}} << true;
    // Only the top corner is covered here, so the stack stays at the bottom, which is also where
    // it goes when nothing is in the way.
    QTest::newRow("window in the top corner only") << scaled << QList<QRect>{{400, 0, 400, 100}} << false;
    // This frame ends at row 399. It would cover the whole of a window at y 5 but just rows 387 to
    // 399 of one at y 387, so the bottom wins.
    QTest::newRow("top covers more") << scaled << QList<QRect>{{300, 0, 500, 400}} << false;
    // Both ends are partly covered: rows 5 to 29 of a window at the top, 25 of its 72, against the
    // whole of one at the bottom. The end with less cover is taken.
    QTest::newRow("one at each end, less at the top")
        << scaled << QList<QRect>{{400, 0, 400, 30}, {400, 380, 400, 90}} << true;
}

// The choice of the end is a static function of the area, the window size, the margin and the
// frames, so these cases need no windows and no call.
void TestNotificationWindows::stackKeepsClearOfCommunicationsWindows()
{
    QFETCH(QRect, area);
    QFETCH(QList<QRect>, avoided);
    QFETCH(bool, atTop);
    QCOMPARE(NotificationWindowTracker::stackAtTop(area, QSize(350, 72), NotificationWindowTracker::Margin, avoided),
             atTop);
}

// At scale 2 the call window fills most of the screen's height: the
// notification of its call goes to the top, clear of Answer and Decline.
void TestNotificationWindows::callNotificationLeavesTheCallWindowsControlsFree()
{
    m_area = QRect(0, 0, 800, 470);
    const QRect callFrame(150, 10, 500, 450);
    // The tracker is given a function, not a list, so it can ask for the frames as they are when
    // it arranges.
    tracker()->setAvoidedFrames([callFrame] { return QList<QRect>{callFrame}; });
    tracker()->setSingleClickMode(true);
    QVERIFY(callWindow(1));
    QVERIFY(callWindow(2));
    QTRY_VERIFY(settled());
    const QList<CommsNotification *> windows = tracker()->windows();
    // At the top the rows run downwards and row 0 is still the one nearest the edge: y 5, then 5 +
    // 77 = 82. The x stays 799 - 5 - 350 = 444.
    QCOMPARE(windows.at(0)->position(), QPoint(444, 5));
    QCOMPARE(windows.at(1)->position(), QPoint(444, 82));
    // The controls' band at the window's bottom stays free.
    const QRect controls(callFrame.left(), callFrame.bottom() - 100, callFrame.width(), 100);
    // The lower notification ends at row 82 + 72 - 1 = 153, while the band starts at 459 - 100 =
    // 359.
    for (const CommsNotification *window : windows)
        QVERIFY(!window->geometry().intersects(controls));

    // Without it the corner is the bottom one again.
    tracker()->setAvoidedFrames([] { return QList<QRect>{}; });
    // Replacing the function alone is not relied on to move anything. This arranges at once, so
    // the position can be compared without waiting: 469 - 5 - 77 = 387.
    tracker()->arrangeWindows();
    QCOMPARE(windows.at(0)->position(), QPoint(444, 387));
}

// Both modes show at most three windows here; they differ in how the three are placed, not in how
// many there are.
void TestNotificationWindows::fourthWaitsUntilOneCloses_data()
{
    QTest::addColumn<bool>("singleClick");
    QTest::newRow("cascade") << false;
    QTest::newRow("single-click mode") << true;
}

void TestNotificationWindows::fourthWaitsUntilOneCloses()
{
    QFETCH(bool, singleClick);
    tracker()->setSingleClickMode(singleClick);
    // Guarded pointers, because windows are deleted once closed and one of them is closed during
    // the test.
    QList<QPointer<CommsNotification>> windows;
    for (int i = 0; i < 4; ++i)
        windows.append(callWindow(10 + i));
    // The one that waits is a window like the others and counts, although it is not visible.
    QCOMPARE(tracker()->windowCount(), 4);
    QTRY_VERIFY(settled());
    // The newest call is the lowest; the oldest waits.
    QList<CommsNotification *> sorted = tracker()->windows();
    QCOMPARE(sorted.size(), 4);
    QCOMPARE(sorted.at(0), windows.at(3).data());
    QVERIFY(sorted.at(0)->isVisible() && sorted.at(1)->isVisible() && sorted.at(2)->isVisible());
    QPointer<CommsNotification> waiting = sorted.at(3);
    QVERIFY(!waiting->isVisible());

    // Closes a shown window from the middle of the list. Of the entries 0, 1, 2 and 3, entry 1
    // goes and the waiting one moves from 3 to 2, the last of the three places that are shown.
    sorted.at(1)->close();
    QTRY_COMPARE(tracker()->windowCount(), 3);
    QTRY_VERIFY(settled());
    QVERIFY(waiting->isVisible());
    QCOMPARE(tracker()->windows().at(2), waiting.data());
}

// Calls that arrive in one turn of the event loop: the first one's window
// opens at once, the others' one a turn after it, each page made in the
// turns after its window; they end up arranged as calls that came one
// after another.
void TestNotificationWindows::callsOfOneTurnShowInTheirTurns()
{
    // Set up before the first call, so that an arrangement made while the calls start would be
    // counted.
    QSignalSpy arranged(tracker(), &NotificationWindowTracker::windowsArranged);
    QList<CommunicationSession *> calls;
    for (int i = 0; i < 3; ++i) {
        // Uses incomingCall() rather than callWindow(), whose wait would run the event loop and
        // put the calls in different turns.
        CommsSessionUiData *uiData = incomingCall(100 + i);
        QVERIFY(uiData);
        calls.append(uiData->session());
    }
    // The sessions of all three calls exist by now, but the windows of the second and third are
    // still to come.
    QCOMPARE(tracker()->windowCount(), 1);
    QCOMPARE(arranged.count(), 0);
    const CommsNotification *first = tracker()->findWindow(calls.at(0), CommsNotification::CallNotification);
    QVERIFY(first);
    // The window exists before its page. It stays hidden and is left out of any arrangement until
    // the page has given it content and a size.
    QVERIFY(first->isPageLoading());
    QVERIFY(!first->rootObject());
    QVERIFY(!first->isVisible());

    // The count comes first: settled() could already be true with the first window alone, before
    // the others are made.
    QTRY_COMPARE(tracker()->windowCount(), 3);
    QTRY_VERIFY(settled());
    // The latest call lowest.
    const QList<QPoint> cascade{{1564, 957}, {1559, 952}, {1554, 947}};
    const QList<CommsNotification *> windows = tracker()->windows();
    for (int i = 0; i < windows.size(); ++i) {
        // Calls are listed oldest first and windows lowest first, so row i belongs to call 2 - i:
        // row 0 to the third call, row 2 to the first.
        QCOMPARE(windows.at(i), tracker()->findWindow(calls.at(2 - i), CommsNotification::CallNotification));
        QVERIFY(windows.at(i)->isVisible());
        QCOMPARE(windows.at(i)->position(), cascade.at(i));
    }
}

void TestNotificationWindows::oneWindowPerSessionAndType()
{
    CommsSessionUiData *uiData = incomingCall(20);
    QVERIFY(uiData);
    QCOMPARE(tracker()->windowCount(), 1);
    // The call opened this window itself. Asking for the same session and type again returns null
    // and leaves the existing window as it is.
    QVERIFY(!tracker()->showWindowFor(uiData, CommsNotification::CallNotification));
    QVERIFY(tracker()->showWindowFor(uiData, CommsNotification::ChatNotification));
    QVERIFY(!tracker()->showWindowFor(uiData, CommsNotification::ChatNotification));
    // Every guest gets a window of its own.
    QVERIFY(tracker()->showWindowFor(uiData, CommsNotification::GuestNotification));
    QVERIFY(tracker()->showWindowFor(uiData, CommsNotification::GuestNotification));
    // One call, one chat and two guests; the two refused requests left nothing behind.
    QCOMPARE(tracker()->windowCount(), 4);

    // Without a UI controller no window is made.
    NotificationWindowTracker bare;
    // Null also when the session has no window of this type in this tracker, so it is the missing
    // controller that decides.
    QVERIFY(!bare.showWindowFor(uiData, CommsNotification::ChatNotification));
    QCOMPARE(bare.windowCount(), 0);
}

// The value selects the action in the test's chain of comparisons. The last row has no comparison
// of its own and falls to the final branch.
void TestNotificationWindows::closesWhenTheSessionEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the far end hangs up") << "end";
    QTest::newRow("answered elsewhere") << "answer";
    QTest::newRow("chat answered on its page") << "chat accepted";
    QTest::newRow("chat ignored on its page") << "chat ignored";
}

void TestNotificationWindows::closesWhenTheSessionEnds()
{
    QFETCH(QString, how);
    CommsSessionUiData *uiData = incomingCall(30);
    QVERIFY(uiData);
    // No waiting is needed: the only call of a turn gets its window at once.
    QPointer<CommsNotification> call = tracker()->findWindow(uiData->session(), CommsNotification::CallNotification);
    // A second window on the same session, opened by hand, since a call does not bring one. The
    // test can then show that an action meant for one window closes both.
    QPointer<CommsNotification> chat = tracker()->showWindowFor(uiData, CommsNotification::ChatNotification);
    QVERIFY(call && chat);
    // Read while the session surely exists; ending the call goes by this id.
    const int id = uiData->session()->sessionId();
    if (how == QLatin1String("end"))
        QVERIFY(CoreControl::endCall(id));
    else if (how == QLatin1String("answer"))
        QVERIFY(uiData->answerCall());
    else if (how == QLatin1String("chat accepted"))
        emit uiData->chatNotificationAccepted();
    else
        emit uiData->chatNotificationIgnored();
    // Any answer of the session closes all of its windows.
    QTRY_VERIFY(call.isNull());
    // Windows are deleted in a later turn than they are closed, so both pointers are waited for
    // before the count.
    QTRY_VERIFY(chat.isNull());
    QTRY_COMPARE(tracker()->windowCount(), 0);
}

// Four windows, so that the hidden one that waits has to go at sign-out along with the three that
// are shown.
void TestNotificationWindows::signOutWithNotificationsShown()
{
    // As the application wires it.
    CHECKED_CONNECT(m_core.session(), &CoreSession::accountReleased, tracker(),
                    &NotificationWindowTracker::closeAllWindows);
    QList<QPointer<CommsNotification>> windows;
    for (int i = 0; i < 4; ++i)
        windows.append(callWindow(40 + i));
    QCOMPARE(tracker()->windowCount(), 4);
    // The rows go at once, before anything else hears of the sign-out.
    int countWhenReleased = -1;
    // Connected after the tracker's slot, and Qt calls slots in the order they were connected, so
    // this reads the count the tracker left behind. The initial -1 would remain if the signal did
    // not come.
    connect(m_core.session(), &CoreSession::accountReleased, this, [&] {
        countWhenReleased = tracker()->windowCount();
    });

    QVERIFY(m_core.session()->loginHandler()->signOut());
    QTRY_VERIFY(!m_core.account());
    // The tracker drops its rows while the signal is being sent, but the window objects live a
    // little longer; that is why the pointers below are waited for and the count is not.
    QCOMPARE(countWhenReleased, 0);
    for (const QPointer<CommsNotification> &window : windows)
        QTRY_VERIFY(window.isNull());
    // Nothing is left to close, and closing again is harmless.
    QCOMPARE(tracker()->closeAllWindows(), 0);
}

void TestNotificationWindows::keyboardFocusStaysWhereItWas()
{
    // Stands for the window the user is working in. The test means something only if it really has
    // the focus before the chats arrive, hence the wait for it to become active.
    QWindow typing;
    typing.resize(300, 200);
    typing.show();
    typing.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&typing));
    // Chats from two people: nothing but their notifications shows, and
    // no window that takes no focus is asked to take it.
    // (The offscreen platform's own limits are no fault of the client.)
    WarningRecorder warnings([](const QMessageLogContext &, const QString &message) {
        return !message.startsWith(QLatin1String("This plugin does not support"));
    });
    CoreAccount *account = m_core.account();
    for (const char *id : {"c-ada", "c-bo"})
        QVERIFY(account->sessionControl()->receiveChat(account->contextHandle()->findContact(QLatin1String(id)),
                                                       QStringLiteral("Hello")));
    // Compared without waiting: unlike further calls of one turn, the chats of both contacts have
    // their windows at once.
    QCOMPARE(tracker()->windowCount(), 2);
    QTRY_VERIFY(settled());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));
    QTRY_COMPARE(QGuiApplication::focusWindow(), &typing);
    // It stays there.
    QTest::qWait(100);
    // Compared without a retry, so a focus that had moved to a notification in the meantime would
    // fail the test.
    QCOMPARE(QGuiApplication::focusWindow(), &typing);
}

// --- the windows' reasons ------------------------------------------------------------

void TestNotificationWindows::incomingCallRingsAndAnswers()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account());
    // Written before the call starts, so that the ring finds it. The path compared below is this
    // one, which shows that the sound comes from the account's setting.
    QVERIFY(scope.write(scope.makeKey(70), QStringLiteral(":/commscore/sounds/ring_soft.wav")));
    QPointer<CommsNotification> window = callWindow(60);
    QVERIFY(window);
    QTRY_VERIFY(settled());
    CoreResourceHandleRingTone *ring = manager()->sessionController()->ringSound();
    QVERIFY(ring && !ring->isInactive());
    QCOMPARE(ring->path(), QStringLiteral(":/commscore/sounds/ring_soft.wav"));
    // The ring has to go on until the call is answered or declined, so its sound must be set to
    // repeat.
    QVERIFY(ring->coreObject()->isRepeating());
    // No contact has this number, so the number itself serves as the title.
    QCOMPARE(item(window, QStringLiteral("notificationTitle"))->property("text").toString(),
             QStringLiteral("+49 30 5550060"));
    QCOMPARE(item(window, QStringLiteral("notificationSubtitle"))->property("text").toString(),
             QStringLiteral("Incoming call"));

    // Fetched while the window still exists. The UI data outlive the notification and are used
    // after it has closed.
    CommsSessionUiData *uiData = manager()->findSessionUiData(window->session());
    QSignalSpy shown(uiData, &CommsSessionUiData::showRequested);
    click(item(window, QStringLiteral("answerButton")));
    // The call's state and the ring change within the click, so they are compared at once; only
    // the window's deletion has to be waited for.
    QCOMPARE(uiData->session()->call()->state(), Call::Active);
    QVERIFY(ring->isInactive());
    QTRY_VERIFY(window.isNull());
    // The answered call's tab comes forward.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(int(uiData->type()), int(TabData::MainWindowTab));
    QVERIFY(uiData->isActiveTab());
}

void TestNotificationWindows::declineStopsTheRing()
{
    QPointer<CommsNotification> window = callWindow(61);
    QVERIFY(window);
    QTRY_VERIFY(settled());
    // Guarded, since declining ends the session and it may be deleted soon after. The last check
    // accepts either: already gone, or still there and ended.
    QPointer<CommunicationSession> session = window->session();
    CoreResourceHandleRingTone *ring = manager()->sessionController()->ringSound();
    QVERIFY(!ring->isInactive());
    click(item(window, QStringLiteral("declineButton")));
    QVERIFY(ring->isInactive());
    QTRY_VERIFY(window.isNull());
    QTRY_VERIFY(session.isNull() || session->state() == CommunicationSession::Ended);
}

// The message has two lines and the window shows the first. One window then serves both messages,
// so the test follows it from the first message to the click that opens the chat.
void TestNotificationWindows::chatShowsItsFirstLine()
{
    CoreAccount *account = m_core.account();
    Contact *ada = account->contextHandle()->findContact(QStringLiteral("c-ada"));
    QVERIFY(ada);
    const int id = account->sessionControl()->receiveChat(ada, QStringLiteral("Lunch at 12?\nThe usual place"));
    QVERIFY(id);
    CommunicationSession *session = m_core.session(id);
    QPointer<CommsNotification> window = tracker()->findWindow(session, CommsNotification::ChatNotification);
    QVERIFY(window);
    QTRY_VERIFY(settled());
    QCOMPARE(item(window, QStringLiteral("notificationTitle"))->property("text").toString(),
             QStringLiteral("Ada Quill"));
    QCOMPARE(item(window, QStringLiteral("notificationSubtitle"))->property("text").toString(),
             QStringLiteral("Lunch at 12?"));
    CoreResourceHandleAlert *alert = manager()->notificationController()->alertSound();
    QVERIFY(!alert->isInactive());
    // The count is kept as a baseline rather than compared with a fixed number; what matters is
    // that the second message does not raise it.
    const int plays = alert->coreObject()->playCount();

    // The next message takes the same window, without a second sound.
    QCOMPARE(account->sessionControl()->receiveChat(ada, QStringLiteral("<b>Or 1?</b>")), id);
    QCOMPARE(tracker()->windowCount(), 1);
    QCOMPARE(item(window, QStringLiteral("notificationSubtitle"))->property("text").toString(),
             QStringLiteral("<b>Or 1?</b>"));
    // The text comes from the other party, so it has to be shown as plain text: the tags of <b>Or
    // 1?</b> appear as typed instead of making it bold.
    QCOMPARE(item(window, QStringLiteral("notificationSubtitle"))->property("textFormat").toInt(),
             int(Qt::PlainText));
    QCOMPARE(alert->coreObject()->playCount(), plays);

    // A click opens the chat.
    QSignalSpy opened(manager()->notificationController(), &CommsNotificationController::showSessionRequested);
    // Invokes the page's own signal on the root item, as the chat card is accepted as a whole and
    // not through a button.
    QMetaObject::invokeMethod(window->rootObject(), "accepted");
    QTRY_VERIFY(window.isNull());
    QCOMPARE(opened.size(), 1);
    // The session counts the accepted notification once. Two messages in one window make one
    // acceptance, not two.
    QCOMPARE(session->notificationsAccepted(), 1);
}

void TestNotificationWindows::recordClosingTheSessionClosesItsNotification_data()
{
    // A record that titles the session leaves its close to the
    // notification side alone; one that does not also closes the UI data.
    QTest::addColumn<bool>("titleSource");
    QTest::newRow("record titles the session") << true;
    QTest::newRow("record leaves the title") << false;
}

void TestNotificationWindows::recordClosingTheSessionClosesItsNotification()
{
    QFETCH(bool, titleSource);
    CoreAccount *account = m_core.account();
    Contact *ada = account->contextHandle()->findContact(QStringLiteral("c-ada"));
    QVERIFY(ada);
    // The record comes with the session, before the client hears of it.
    CoreSessionControl *control = account->sessionControl();
    QPointer<CoreSessionRecord> record;
    // Runs inside receiveChat, as the check of the record right after it shows. It writes to a
    // local variable by reference, so it is disconnected as soon as the session is there and
    // cannot run for a later one.
    const QMetaObject::Connection withRecord = QObject::connect(
        control, &CoreSessionControl::sessionStarted, control, [&record, titleSource](CommunicationSession *session) {
            record = new CoreSessionRecord;
            record->setTests(false, false, titleSource, false);
            session->setRecord(record);
        });
    const int id = control->receiveChat(ada, QStringLiteral("Still there?"));
    QObject::disconnect(withRecord);
    QVERIFY(id);
    QVERIFY(record);
    CommunicationSession *session = m_core.session(id);
    QPointer<CommsNotification> window = tracker()->findWindow(session, CommsNotification::ChatNotification);
    QVERIFY(window);

    // The record asks for the close, not the user and not the far end. The window has to go for
    // both values of titleSource.
    record->requestClose();
    QTRY_VERIFY(window.isNull());
    QVERIFY(tracker()->hasNoWindowFor(session, CommsNotification::ChatNotification));
    // A close that came from the record must not be counted as the user accepting the
    // notification, unlike the click in chatShowsItsFirstLine.
    QCOMPARE(session->notificationsAccepted(), 0);
}

void TestNotificationWindows::shareInAChatAnnouncesItself()
{
    CoreAccount *account = m_core.account();
    Contact *bo = account->contextHandle()->findContact(QStringLiteral("c-bo"));
    const int id = account->sessionControl()->receiveChat(bo, QStringLiteral("Look at this"));
    QVERIFY(id);
    CommunicationSession *session = m_core.session(id);
    QPointer<CommsNotification> chat = tracker()->findWindow(session, CommsNotification::ChatNotification);
    QVERIFY(chat);
    // The chat's own window is closed first, so that the single window counted at the end can only
    // be the one for the share.
    chat->close();
    QTRY_VERIFY(chat.isNull());

    // Bo starts sharing a screen in the chat.
    QVERIFY(CoreMediaControl::startShare(id));
    CommsNotification *share = nullptr;
    // The assignment is part of the condition, so the lookup is repeated until the window exists
    // and its pointer is then ready for the checks below.
    QTRY_VERIFY((share = tracker()->findWindow(session, CommsNotification::ShareNotification)));
    QTRY_VERIFY(settled());
    QCOMPARE(item(share, QStringLiteral("notificationTitle"))->property("text").toString(), QStringLiteral("Bo Lind"));
    QCOMPARE(item(share, QStringLiteral("notificationSubtitle"))->property("text").toString(),
             QStringLiteral("Shares a screen with you"));
    QCOMPARE(tracker()->windowCount(), 1);
}

// The mode is set before the chat and the call arrive. It keeps windows and the alert sound away
// but leaves the ring alone, so a call can still be noticed.
void TestNotificationWindows::quietModeSilencesNotifications()
{
    CoreControl::setConfigurationValue(CommsNotificationController::NotificationModeConfiguration,
                                       QStringLiteral("dnd"));
    CoreAccount *account = m_core.account();
    Contact *bo = account->contextHandle()->findContact(QStringLiteral("c-bo"));
    const int chat = account->sessionControl()->receiveChat(bo, QStringLiteral("Ping"));
    QVERIFY(chat);
    // Not callWindow(), which would wait its full time for a window that must not come.
    CommsSessionUiData *call = incomingCall(70);
    QVERIFY(call);
    // Meaningful without a wait, since a chat and the first call of a turn otherwise have their
    // windows at once.
    QCOMPARE(tracker()->windowCount(), 0);
    QVERIFY(manager()->notificationController()->alertSound()->isInactive());
    // The call still rings.
    QVERIFY(!manager()->sessionController()->ringSound()->isInactive());
}

// The chat, file and share types use the same page and differ in its second line. The chat's line
// is empty here because the session is a call in which no message has arrived.
void TestNotificationWindows::pagesLoad_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("call") << 0 << "callNotification" << "Incoming call";
    QTest::newRow("chat") << 1 << "chatNotification" << "";
    QTest::newRow("file") << 2 << "chatNotification" << "Offers you a file";
    QTest::newRow("guest") << 3 << "guestNotification" << "Asks to join your room";
    QTest::newRow("room") << 4 << "roomNotification" << "Invites you to a room";
    QTest::newRow("share") << 5 << "chatNotification" << "Shares a screen with you";
    QTest::newRow("unknown type: empty") << 6 << "" << "";
}

void TestNotificationWindows::pagesLoad()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(QString, subtitle);
    CommsSessionUiData *uiData = incomingCall(80);
    QVERIFY(uiData);
    // The call has already opened its window, and asking for a second one would return null, so
    // that type is looked up and the others are opened.
    QPointer<CommsNotification> window = type == CommsNotification::CallNotification
        ? tracker()->findWindow(uiData->session(), type)
        : tracker()->showWindowFor(uiData, type);
    QVERIFY(window);
    QTRY_VERIFY(settled());
    // An unknown type still gets a window, but one without a page. It has nothing to compare, so
    // it is closed and the row ends here.
    if (page.isEmpty()) {
        QVERIFY(!window->rootObject());
        window->close();
        return;
    }
    QVERIFY(window->rootObject());
    QCOMPARE(window->rootObject()->objectName(), page);
    QCOMPARE(item(window, QStringLiteral("notificationSubtitle"))->property("text").toString(), subtitle);
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

// Six languages by five types make 30 rows. Type 1, the chat, is left out because its second line
// is the sender's message and may be cut short.
void TestNotificationWindows::ownTextsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("type");
    for (const char *language : {"en", "de", "fr", "es", "it", "pl"}) {
        QTest::addRow("%s call", language) << QString::fromLatin1(language) << 0;
        QTest::addRow("%s file", language) << QString::fromLatin1(language) << 2;
        QTest::addRow("%s guest", language) << QString::fromLatin1(language) << 3;
        QTest::addRow("%s room", language) << QString::fromLatin1(language) << 4;
        QTest::addRow("%s share", language) << QString::fromLatin1(language) << 5;
    }
}

void TestNotificationWindows::ownTextsShowWhole()
{
    // The line below the name and the buttons are the client's own texts:
    // they show whole in every language, the card growing for them.
    QFETCH(QString, language);
    QFETCH(int, type);
    initialiseLumerisTranslations();
    QTranslator translator;
    // The language code completes the resource name: de gives :/translations/lumeris_qml_de.qm.
    QVERIFY(translator.load(QStringLiteral(":/translations/lumeris_qml_") + language + QStringLiteral(".qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Has the engine evaluate its translated texts again with the new translator, before the
    // window's page is made.
    sharedQmlEngine()->retranslate();
    // Takes the translator out on every way out of the test, including the early return of a
    // failed check; otherwise later tests would compare English texts with another language. It is
    // declared after the translator and so destroyed before it.
    struct Uninstall {
        QTranslator &translator;
        ~Uninstall()
        {
            QCoreApplication::removeTranslator(&translator);
            sharedQmlEngine()->retranslate();
        }
    } uninstall{translator};

    CommsSessionUiData *uiData = incomingCall(85);
    QVERIFY(uiData);
    QPointer<CommsNotification> window = type == CommsNotification::CallNotification
        ? tracker()->findWindow(uiData->session(), type)
        : tracker()->showWindowFor(uiData, type);
    QVERIFY(window);
    QTRY_VERIFY(settled());
    QVERIFY(window->rootObject());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem *subtitle = item(window, QStringLiteral("notificationSubtitle"));
    QVERIFY(!subtitle->property("text").toString().isEmpty());
    // Retried, because the card may still be growing when the window is first exposed; the message
    // shows the text that did not fit.
    QTRY_VERIFY2(!subtitle->property("truncated").toBool(), qPrintable(subtitle->property("text").toString()));
    // The card may grow for a long text but not without limit: 350 is its usual width, 560 the
    // most it may reach.
    QVERIFY(window->width() >= 350);
    QVERIFY(window->width() <= 560);
    // The buttons stay inside the card.
    QList<QQuickItem *> buttons;
    QList<QQuickItem *> pending{window->rootObject()};
    // Walks the item tree level by level from the root and picks the buttons by the end of their
    // names, so the test need not know which buttons each page has.
    while (!pending.isEmpty()) {
        QQuickItem *next = pending.takeFirst();
        if (next->objectName().endsWith(QLatin1String("Button")) && next->isVisible())
            buttons.append(next);
        pending.append(next->childItems());
    }
    QVERIFY(!buttons.isEmpty());
    for (QQuickItem *button : qAsConst(buttons)) {
        // The button's own rectangle is turned into scene coordinates, which start at the window's
        // left edge, so it can be compared with the window's width however deeply the button is
        // nested.
        const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        QVERIFY2(box.left() >= 0 && box.right() <= window->width(), qPrintable(button->objectName()));
    }
}

// The guest asks to join a session that is itself an incoming call, so two windows are open and
// the guest's has to be told apart from the caller's.
void TestNotificationWindows::guestIsAdmittedFromItsWindow()
{
    CommsSessionUiData *uiData = incomingCall(90);
    QVERIFY(uiData);
    CommunicationSession *session = uiData->session();
    // Comes before the request; the key checked below tells whether the session took it.
    session->setAcceptsGuests(true);
    const CoreKey key = session->requestGuest(false);
    QVERIFY(key.isValid());
    CommsNotificationController *controller = manager()->notificationController();
    controller->showGuestNotification(uiData, nullptr, key, true, false);
    QTRY_VERIFY(settled());
    // The call's own window is listed too. The type and the request's number confirm that this is
    // the guest's.
    CommsNotification *window = tracker()->windows().constLast();
    QCOMPARE(window->type(), int(CommsNotification::GuestNotification));
    QCOMPARE(window->sourceIdentity().number, key.number);
    // The guest is not the caller of the session it asks to join.
    QCOMPARE(item(window, QStringLiteral("notificationTitle"))->property("text").toString(),
             QStringLiteral("A guest"));
    // The caller's picture must not stand beside a guest who is someone else.
    QVERIFY(window->avatarKey().isEmpty());
    QPointer<CommsNotification> guarded = window;
    click(item(window, QStringLiteral("admitButton")));
    // The request is answered within the click; the window follows in a later turn, which the
    // guarded pointer waits for.
    QVERIFY(session->openGuestRequests().isEmpty());
    QTRY_VERIFY(guarded.isNull());
    // The request is already answered and its window gone, so this exercises a close that finds
    // nothing left to do.
    controller->closeGuestRequest(session, key);
}

void TestNotificationWindows::roomInvitationJoins()
{
    CoreAccount *account = m_core.account();
    Contact *bo = account->contextHandle()->findContact(QStringLiteral("c-bo"));
    account->userRequests()->inviteToRoom(bo);
    QCOMPARE(tracker()->windowCount(), 1);
    QTRY_VERIFY(settled());
    QPointer<CommsNotification> window = tracker()->windows().constFirst();
    QCOMPARE(window->type(), int(CommsNotification::MyRoomNotification));
    QCOMPARE(item(window, QStringLiteral("notificationTitle"))->property("text").toString(),
             QStringLiteral("Bo Lind"));
    // The same invitation again opens nothing more.
    account->userRequests()->inviteToRoom(bo);
    QCOMPARE(tracker()->windowCount(), 1);
    // The account lives through the whole run and so does its counter, so the test looks for an
    // increase of one rather than a fixed value.
    const int before = account->userRequests()->roomInvitationsAccepted();
    click(item(window, QStringLiteral("joinButton")));
    QCOMPARE(account->userRequests()->roomInvitationsAccepted(), before + 1);
    QTRY_VERIFY(window.isNull());
}

void TestNotificationWindows::pagesFollowTheStyle()
{
    // A call and a chat, light and dark; saved with LUMERIS_SCREENSHOT_DIR.
    CommsSessionUiData *uiData = incomingCall(95);
    QVERIFY(uiData);
    CoreAccount *account = m_core.account();
    QVERIFY(account->sessionControl()->receiveChat(account->contextHandle()->findContact(QStringLiteral("c-ada")),
                                                   QStringLiteral("Are you free at 3?")));
    QTRY_VERIFY(settled());
    const QList<CommsNotification *> windows = tracker()->windows();
    QCOMPARE(windows.size(), 2);
    UiStyle *style = UiStyle::instance();
    // Every window is photographed in both modes without being made again, so the difference
    // between the pictures comes from the page following the style while it is shown.
    for (CommsNotification *window : windows) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString name = window->type() == CommsNotification::CallNotification ? QStringLiteral("call")
                                                                                   : QStringLiteral("chat");
        const QImage light = Screenshots::grabItem(window->rootObject());
        style->setDarkMode(true);
        const QImage dark = Screenshots::grabItem(window->rootObject());
        // Set back before the checks: a failed one returns at once, and the following tests would
        // otherwise run in dark mode.
        style->setDarkMode(false);
        QVERIFY(!light.isNull() && !dark.isNull());
        QVERIFY(light != dark);
        // The files are named by window type and mode, for example notification-call-light.png.
        QVERIFY(Screenshots::save(light, QStringLiteral("notification-%1-light.png").arg(name)));
        QVERIFY(Screenshots::save(dark, QStringLiteral("notification-%1-dark.png").arg(name)));
    }
}

// Makes the main function with a GUI application, which the windows need. The class is declared in
// this source file, so its moc output has to be included below.
QTEST_MAIN(TestNotificationWindows)
#include "tst_notificationwindows.moc"
