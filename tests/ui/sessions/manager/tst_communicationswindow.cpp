// The communications window over a signed-in account and a call's session:
// where it opens and what it stores, the title held while attention is
// pending, maximising on activation and its withdrawal, the core's
// activation request, closing (the session's check, a tab dragged back, a
// creation tab that goes), the dark-mode setting, the debug shortcuts, the
// state text, and the page with its controls and drop rule (no QML
// warnings). With LUMERIS_SCREENSHOT_DIR set, the page is saved there in the
// light and the dark style.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CoreCallView.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/OwnShare.h"
#include "commscore/session/ShareBase.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarTextId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "platform/MemoryLogAppender.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSectionType.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/TestShare.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/creation/CreationUiData.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/sessions/uidata/ContactCardModes.h"

#include <QAction>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Runs what is queued, the window system's events and deferred deletions
// included: an activation the window asked for has come, and a window that
// is to go is gone, once this returns.
void runQueuedWork()
{
    // processEvents() delivers posted events and those of the window system, but it does not carry
    // out a deleteLater() that was posted at this same loop level. That is why a second call
    // follows for deferred deletions. Leave it out and a window that deletes itself on closing
    // would still exist afterwards.
    QCoreApplication::processEvents();
    // The null receiver means every object: whatever is waiting for its deferred deletion goes
    // here, not just the window under test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether no image below root is still loading.
bool imagesLoaded(QQuickItem *root)
{
    // Image.Loading of QtQuick's image types.
    constexpr int loading = 2;
    // The type is matched by its class name because QQuickImageBase belongs to Qt's private
    // headers. The status is read as a property for the same reason. An image without a source,
    // one that is ready and one that failed all count as done, so a wait on this function ends
    // even if an icon cannot be loaded.
    if (root->inherits("QQuickImageBase") && root->property("status").toInt() == loading)
        return false;
    const QList<QQuickItem *> children = root->childItems();
    // The function passes itself as the predicate, so it walks the whole tree of visual children.
    // An item without children ends the walk, because all_of is true for an empty list.
    return std::all_of(children.cbegin(), children.cend(), imagesLoaded);
}

using QuickItems::findItem;

// Writes the rectangle as four separate integers under the window's own setting ids in the global
// scope, which is where readGeometry() looks. Call it before makeWindow(): the size is taken when
// the window is constructed.
void storeGeometry(const QRect &rect)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(CommunicationsWindow::SettingX), rect.x());
    scope.write(scope.makeKey(CommunicationsWindow::SettingY), rect.y());
    scope.write(scope.makeKey(CommunicationsWindow::SettingWidth), rect.width());
    scope.write(scope.makeKey(CommunicationsWindow::SettingHeight), rect.height());
}

// Overwrites the four values with an invalid QVariant. init() needs this because a window stores
// its rectangle as it goes, so the deletion in cleanup() leaves one behind, and the next test
// would otherwise start from it.
void clearGeometry()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    for (int id : {CommunicationsWindow::SettingX, CommunicationsWindow::SettingY,
                   CommunicationsWindow::SettingWidth, CommunicationsWindow::SettingHeight})
        scope.write(scope.makeKey(id), QVariant());
}

// A value that is not stored reads as -1. The result then differs from every rectangle the tests
// compare with, since all of those have positive coordinates and sizes.
QRect readGeometry()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return QRect(scope.read(scope.makeKey(CommunicationsWindow::SettingX), -1).toInt(),
                 scope.read(scope.makeKey(CommunicationsWindow::SettingY), -1).toInt(),
                 scope.read(scope.makeKey(CommunicationsWindow::SettingWidth), -1).toInt(),
                 scope.read(scope.makeKey(CommunicationsWindow::SettingHeight), -1).toInt());
}

} // namespace

// Each test works on a fresh outgoing call and its UI data, both made by init(). It builds its
// window with makeWindow() or showIncomingCall(), and cleanup() takes everything down again. The
// signed-in core, the UI controller and the warning collector are shared by all tests, so a test
// that changes account settings, configuration values or the style has to leave them as it found
// them, or cleanup() has to do it.
class tst_CommunicationsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name: the first and the last run once for the whole class, the
    // middle two around each test function and, where there is a data table, around each of its
    // rows.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // A slot ending in _data is not run as a test of its own; it fills the table for the slot of
    // the same name. The three rows of geometry_data() therefore mean three runs of geometry(),
    // each with its own init() and cleanup().
    void geometry_data();
    void geometry();
    void maximisedWindowStoresNormalGeometry();
    void titleHeldWhileAttentionPending();
    void alertDocksAnInactiveWindow_data();
    void alertDocksAnInactiveWindow();
    void undockingPutsTheWindowBack();
    void maximiseOnActivation_data();
    void maximiseOnActivation();
    void sessionActivation_data();
    void sessionActivation();
    void closeAsksTheSessionUnlessDraggedBack();
    void creationWindowFollowsItsTab();
    void darkModeFollowsAccountSetting_data();
    void darkModeFollowsAccountSetting();
    void debugShortcuts_data();
    void debugShortcuts();
    void fullScreenShortcutShowsTheCallFullScreen_data();
    void fullScreenShortcutShowsTheCallFullScreen();
    void shareRaisesItsWindow();
    void presentingEndedTakesTheWindowOffTheTop();
    void warningAreaShowsErrorsAndTheMeetingMethod();
    void stageLeavesTheOwnShareToItsPanel();
    void stageNamesTheSharer();
    void stateText_data();
    void stateText();
    void stateTextFollowsTheSession();
    void sessionStateText_data();
    void sessionStateText();
    void incomingCallStopsRinging_data();
    void incomingCallStopsRinging();
    void answeredCallHoldsResumesAndEnds();
    void recordingIsShownWhileTheCallIsRecorded();
    void pageControlsFollowTheSession();
    void pageDropRule();
    void pageShowsTheWindowsOwnMenuBar_data();
    void menuBarComesWithTheMadePage_data();
    void menuBarComesWithTheMadePage();
    void pageShowsTheWindowsOwnMenuBar();
    void sessionEntriesFollowTheCall_data();
    void sessionEntriesFollowTheCall();
    void holdFollowsTheProviderAndTheSession_data();
    void holdFollowsTheProviderAndTheSession();

private:
    // A call's session with its UI data, and a window over it (page not
    // loaded).
    CommunicationsWindow *makeWindow(TabbedCommunicationsModel *model = nullptr);
    // A plain window that takes the activation away from the one under test.
    void activateOther();
    // The window over a new incoming call of the signed-in account, its page
    // loaded and shown.
    CommunicationsWindow *showIncomingCall(bool withholdsHold = false);
    // The entry of the window's session menu that stands for the session's
    // action of the text id, or null.
    static MenuBarItem *sessionMenuEntry(CommunicationsWindow *window, int textId);
    QString pageStateText() const;

    // Declared first and so destroyed last, after the members that work on its account and its
    // calls.
    SignedInCore m_core{QStringLiteral("window@lumeris.test"), QStringLiteral("Wanda Lind")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // Borrowed from m_core and valid from initTestCase() on; nothing here deletes it.
    CoreSession *m_session = nullptr;
    std::unique_ptr<UiController> m_uiController;
    // A guarded pointer because the core removes a session once its call has ended, which can
    // happen in the middle of a test. Code that runs after an ending tests it for null or uses a
    // session id it saved earlier.
    QPointer<CommunicationSession> m_call;
    std::unique_ptr<CommsSessionUiData> m_uiData;
    // Guarded because a window that closes deletes itself. The pointer is then null, and the
    // delete in cleanup() does nothing.
    QPointer<CommunicationsWindow> m_window;
    // Made by the first activateOther() of a test and kept for the later calls of the same test;
    // cleanup() drops it.
    std::unique_ptr<QWindow> m_other;
};

void tst_CommunicationsWindow::initTestCase()
{
    // A check that fails here makes Qt Test skip all test functions, so the tests can rely on the
    // core, the session and the page engine being there.
    QVERIFY(m_core.start());
    m_session = m_core.session();
    QVERIFY(setUpPageEngine(m_core.owner()));
    // The share area of the stage names the client's own item types.
    registerQmlTypes();
    // Attached to the one engine all pages are loaded with, before the first window exists, so
    // that cleanup() sees the warnings of every page.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    CoreAccount *account = m_session->account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
}

void tst_CommunicationsWindow::init()
{
    // The mode is global to the core, and several tests switch it on without switching it back. It
    // is reset before the UI data are made, because the session's menu bar depends on the mode in
    // force when its UI data come.
    CoreControl::setGlobalMode(false);
    clearGeometry();
    // An outgoing call; tests of a ringing one replace it through showIncomingCall(). The number
    // matters, since titleHeldWhileAttentionPending() expects it as the window's title.
    m_call = m_core.startCall(QStringLiteral("+49 30 1234567"));
    QVERIFY(m_call);
    m_uiData = std::make_unique<CommsSessionUiData>(m_call);
}

void tst_CommunicationsWindow::cleanup()
{
    // The order runs from user to used: the window works on the UI data, and the UI data work on
    // the session's call. A test may already have removed either one; deleting through a null
    // pointer and resetting an empty one are both harmless.
    delete m_window.data();
    m_other.reset();
    m_uiData.reset();
    // The ids are copied before the loop, because ending a call changes the set of sessions. All
    // of them are ended, not just m_call, since a test may have started a second call, as the
    // "second call" step of sessionEntriesFollowTheCall() does.
    const QList<int> ids = CoreControl::communicationSessionIds();
    for (int id : ids)
        CoreControl::endCall(id);
    // A session leaves on a later turn of the event loop, so this waits. Without the wait the next
    // test could start while the old session is still listed.
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    // These are the ids that the hold and menu tests set to make the provider offer calls. An
    // invalid value takes the setting back, so the next test does not inherit an offered Hold.
    for (int id : {124, 131, 412})
        CoreControl::setConfigurationValue(id, QVariant());
    // Checked at the very end so that QML warnings raised while the window, the UI data and the
    // sessions go away also count against the test.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void tst_CommunicationsWindow::cleanupTestCase()
{
    // The controller was built on the signed-in account, so it goes here, while m_core is still
    // up, rather than with the test object.
    m_uiController.reset();
    m_warnings.reset();
}

CommunicationsWindow *tst_CommunicationsWindow::makeWindow(TabbedCommunicationsModel *model)
{
    // Titled by the other party, as the manager's UI data are.
    m_uiData->setTitleSource(m_uiController->commsSessionUiHelper());
    // The null third argument is the place for creation data; creationWindowFollowsItsTab() fills
    // that one and leaves the session's UI data null instead. m_window takes the new window
    // without deleting the one it held, so a test that wants a second window deletes the first
    // before calling this again.
    m_window = new CommunicationsWindow(m_session->account(), m_uiData.get(), nullptr, m_uiController.get(), false,
                                        m_uiController->commsSessionUiHelper(), model);
    return m_window.data();
}

void tst_CommunicationsWindow::activateOther()
{
    // The window is created once per test and shown again on later calls, so a test can move the
    // activation back and forth as often as it needs.
    if (!m_other) {
        m_other = std::make_unique<QWindow>();
        m_other->resize(100, 100);
    }
    m_other->show();
    m_other->requestActivate();
    // Activation is granted by the window system and arrives as an event, hence the wait. Inside a
    // helper a failed check returns from the helper only: the test is marked as failed, but its
    // own function runs on.
    QTRY_VERIFY(m_other->isActive());
}

CommunicationsWindow *tst_CommunicationsWindow::showIncomingCall(bool withholdsHold)
{
    // The UI data go before the call they were made for is ended. The outgoing call from init() is
    // ended too, so the incoming one is the sole session when the window opens.
    m_uiData.reset();
    CoreControl::endCall(m_call->sessionId());
    m_call = m_core.startCall(QStringLiteral("+49 30 7654321"), true);
    if (!m_call)
        return nullptr;
    // Set before the UI data are made, so the session's actions are built with the core's answer
    // already in place.
    m_call->setWithholdsHold(withholdsHold);
    // With the account, as the manager makes them: the call actions follow
    // the account's client configuration.
    m_uiData = std::make_unique<CommsSessionUiData>(m_call, nullptr, m_session->account(), nullptr);
    CommunicationsWindow *window = makeWindow();
    // QVERIFY cannot be used here because it expands to a plain return, which a function with a
    // result does not allow. Failures are reported as null instead, and each caller checks the
    // result with QVERIFY(window).
    if (!window->loadPage())
        return nullptr;
    window->showWindow();
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

MenuBarItem *tst_CommunicationsWindow::sessionMenuEntry(CommunicationsWindow *window, int textId)
{
    // The menu bar is reached through the context property the page itself uses, so a null result
    // can also mean that no menu bar has been published to the page. Every step down to the menu's
    // model tolerates null.
    auto *handler = qobject_cast<MenuBarHandler *>(
        window->windowContext()->contextProperty(QStringLiteral("menuBarHandler")).value<QObject *>());
    auto *sessionMenu = handler ? qobject_cast<MenuBarItem *>(handler->getMenuItem(MenuBarMenuId::ESession)) : nullptr;
    if (!sessionMenu || !sessionMenu->menuModel())
        return nullptr;
    // The first match wins. The order matters because entries further down the menu carry ids of
    // another kind, and one of these can have the same number as a text id.
    for (MenuBarItem *item : sessionMenu->menuModel()->itemList()) {
        if (!item->isSeparator() && item->userData().toInt() == textId)
            return item;
    }
    return nullptr;
}

QString tst_CommunicationsWindow::pageStateText() const
{
    // Reads the text from the page's own item, not from the window's sessionStateText(), so a
    // comparison also proves that the page's binding has followed. If the item is not there the
    // result is a null string, which matches none of the expected texts.
    QQuickItem *text = findItem(m_window->contentItem(), QStringLiteral("sessionStateText"));
    return text ? text->property("text").toString() : QString();
}

void tst_CommunicationsWindow::geometry_data()
{
    // The position (-1, -1) is a marker for rows where no exact place is expected; geometry() then
    // checks only that the window lies on the screen. An invalid rectangle in the second column
    // means that nothing is stored beforehand.
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<QPoint>("expectedPosition");

    const QSize defaults = CommunicationsWindow::defaultSize();
    // Without the global mode the stored rectangle is not read back.
    QTest::newRow("flag clear, stored") << false << QRect(100, 80, 500, 400) << defaults << QPoint(-1, -1);
    QTest::newRow("flag set, stored") << true << QRect(100, 80, 500, 400) << QSize(500, 400) << QPoint(100, 80);
    QTest::newRow("flag set, nothing stored") << true << QRect() << defaults << QPoint(-1, -1);
}

void tst_CommunicationsWindow::geometry()
{
    QFETCH(bool, globalMode);
    QFETCH(QRect, stored);
    QFETCH(QSize, expectedSize);
    QFETCH(QPoint, expectedPosition);

    // The default QRect of the third row has width 0 and is not valid, so the settings stay as
    // init() cleared them.
    if (stored.isValid())
        storeGeometry(stored);
    // The mode has to be set before the window is made, since the size is already compared right
    // after construction, before any page is loaded.
    CoreControl::setGlobalMode(globalMode);
    CommunicationsWindow *window = makeWindow();
    QCOMPARE(window->size(), expectedSize);
    QVERIFY(window->loadPage());
    // The same comparison again, because loading the page must not resize the window to the page's
    // own size.
    QCOMPARE(window->size(), expectedSize);
    if (expectedPosition != QPoint(-1, -1))
        QCOMPARE(window->position(), expectedPosition);
    // Whatever was placed lies on the screen.
    const QRect available = window->screen()->availableGeometry();
    // Only the top left corner has to lie in the available area, so the check also holds on a
    // small screen where the default size does not fit.
    QVERIFY2(available.contains(window->geometry().topLeft()), qPrintable(QStringLiteral("%1,%2").arg(window->x()).arg(window->y())));

    // Going, the window stores where it was, whatever the mode.
    window->setGeometry(QRect(60, 50, 520, 410));
    // Deleting the window directly is enough to make it store its rectangle; it need not be closed
    // or even shown. This also runs in the row without global mode, so storing does not depend on
    // the mode although reading back does. m_window becomes null, and cleanup() finds nothing to
    // delete.
    delete window;
    QCOMPARE(readGeometry(), QRect(60, 50, 520, 410));
}

void tst_CommunicationsWindow::maximisedWindowStoresNormalGeometry()
{
    CoreControl::setGlobalMode(true);
    storeGeometry(QRect(90, 70, 480, 360));
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->geometry(), QRect(90, 70, 480, 360));
    window->showMaximized();
    // The window system confirms the state in an event. Deleting the window earlier could test a
    // window that is not maximised yet.
    QTRY_VERIFY(window->windowStates() & Qt::WindowMaximized);
    delete window;
    // The rectangle stored must be the normal one from before. If the maximised size were written,
    // the next window would open screen-filling without being in the maximised state, and its
    // normal size would be lost.
    QCOMPARE(readGeometry(), QRect(90, 70, 480, 360));

    // The next window comes back at the normal rectangle.
    window = makeWindow();
    QVERIFY(window->loadPage());
    QCOMPARE(window->geometry(), QRect(90, 70, 480, 360));
}

void tst_CommunicationsWindow::titleHeldWhileAttentionPending()
{
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    // The tab's title names the other party.
    QCOMPARE(m_uiData->title(), QStringLiteral("+49 30 1234567"));
    QCOMPARE(window->title(), QStringLiteral("+49 30 1234567"));

    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    activateOther();
    // Attention is taken up only by a window that is not active, so the other window had to get
    // the activation first. The request travels from the UI data to the window, and its effect is
    // there when the call returns.
    m_uiData->requestAttention(1);
    QVERIFY(window->isAttentionPending());
    // Two titles arrive while attention is pending. title() keeps what the window system shows,
    // while windowTitleText() already gives the newest: after "First" and "Second" the two read
    // "+49 30 1234567" and "Second". "First" is never shown, since only the latest held title is
    // kept.
    window->setSessionTitle(QStringLiteral("First"));
    window->setSessionTitle(QStringLiteral("Second"));
    QCOMPARE(window->title(), QStringLiteral("+49 30 1234567"));
    QCOMPARE(window->windowTitleText(), QStringLiteral("Second"));

    // Focusing the window shows the newest held title.
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    // The held title is put in place when the window handles its activation, which can come after
    // isActive() turns true, so this comparison waits as well.
    QTRY_COMPARE(window->title(), QStringLiteral("Second"));
    QVERIFY(!window->isAttentionPending());
    QCOMPARE(window->windowTitleText(), QStringLiteral("Second"));

    // An active window asks for no attention: titles show at once.
    m_uiData->requestAttention(1);
    QVERIFY(!window->isAttentionPending());
    window->setSessionTitle(QStringLiteral("Third"));
    QCOMPARE(window->title(), QStringLiteral("Third"));

    // The manager's pass clears the attention the same way.
    activateOther();
    m_uiData->requestAttention(2);
    window->setSessionTitle(QStringLiteral("Fourth"));
    QCOMPARE(window->title(), QStringLiteral("Third"));
    // Clearing the flag by hand releases the held title at once, without an activation: the window
    // still is not the active one when "Fourth" appears.
    window->setAttentionPending(false);
    QCOMPARE(window->title(), QStringLiteral("Fourth"));
}

void tst_CommunicationsWindow::alertDocksAnInactiveWindow_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("docked");
    // The window docks in just one of these combinations, an alert that is raised while the window
    // is inactive. An alert that is withdrawn, or one that reaches an active window, leaves it
    // undocked.
    QTest::newRow("inactive, alert") << false << true << true;
    QTest::newRow("inactive, alert withdrawn") << false << false << false;
    QTest::newRow("active, alert") << true << true << false;
}

void tst_CommunicationsWindow::alertDocksAnInactiveWindow()
{
    QFETCH(bool, active);
    QFETCH(bool, alert);
    QFETCH(bool, docked);

    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (active) {
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    } else {
        activateOther();
    }
    // The signal is emitted on the UI data directly, in place of the event that would cause it.
    // The window handles it within the emit, so the checks need no waiting. Docking and pending
    // attention go together, which is why both are compared with the same column.
    emit m_uiData->alertRequested(alert);
    QCOMPARE(window->isDocked(), docked);
    QCOMPARE(window->isAttentionPending(), docked);
}

void tst_CommunicationsWindow::undockingPutsTheWindowBack()
{
    // Global mode with a stored rectangle gives the window a known place to start from, so the
    // place it returns to after undocking can be compared exactly.
    CoreControl::setGlobalMode(true);
    storeGeometry(QRect(110, 90, 470, 350));
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    activateOther();
    emit m_uiData->alertRequested(true);
    QVERIFY(window->isDocked());

    // Docked, the window stays where it was moved to.
    window->setGeometry(QRect(200, 150, 430, 330));
    QTRY_COMPARE(window->geometry(), QRect(200, 150, 430, 330));
    // Docking a docked window again must change nothing. If it took the present rectangle as the
    // one to return to, the undocking below would end at (200, 150) instead of (110, 90).
    window->setDocked(true);
    QCOMPARE(window->geometry(), QRect(200, 150, 430, 330));

    // Undocked, it is back at the stored rectangle; undocking again moves
    // nothing.
    window->setDocked(false);
    QVERIFY(!window->isDocked());
    QTRY_COMPARE(window->geometry(), QRect(110, 90, 470, 350));
    // Moved once more, now undocked, so that the repeated setDocked(false) would be noticed if it
    // put the window back a second time.
    window->setGeometry(QRect(200, 150, 430, 330));
    QTRY_COMPARE(window->geometry(), QRect(200, 150, 430, 330));
    window->setDocked(false);
    QCOMPARE(window->geometry(), QRect(200, 150, 430, 330));
}

void tst_CommunicationsWindow::maximiseOnActivation_data()
{
    QTest::addColumn<bool>("withdrawn");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("kept") << false << true;
    QTest::newRow("withdrawn") << true << false;
}

void tst_CommunicationsWindow::maximiseOnActivation()
{
    QFETCH(bool, withdrawn);
    QFETCH(bool, maximised);
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    activateOther();

    // The core asks through the session.
    m_call->requestMaximize();
    // The whole set of flags is compared, not a single bit, so the request must not bring other
    // flags along. Repeating it through the UI data leaves the same value.
    QCOMPARE(window->pendingAttentionFlags(), int(CommunicationsWindow::MaximizeOnActivation));
    QVERIFY(window->isAttentionPending());
    // Keeping the request changes nothing.
    m_uiData->setMaximizeOnActivation(true);
    QCOMPARE(window->pendingAttentionFlags(), int(CommunicationsWindow::MaximizeOnActivation));
    if (withdrawn)
        m_uiData->setMaximizeOnActivation(false);

    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    QTRY_VERIFY(!window->isAttentionPending());
    // The activation that took the request maximised the window, or not.
    QTRY_COMPARE(bool(window->windowStates() & Qt::WindowMaximized), maximised);
    // The activation uses up the request in both rows; were the flag to stay, each later focus
    // would maximise the window again, which the next steps rule out.
    QCOMPARE(window->pendingAttentionFlags(), 0);

    // Once: the next activation leaves the window as it is.
    window->showNormal();
    QTRY_VERIFY(!(window->windowStates() & Qt::WindowMaximized));
    activateOther();
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    // Active, the window has handled its activation.
    QVERIFY(!(window->windowStates() & Qt::WindowMaximized));

    // An active window takes no request.
    m_call->requestMaximize();
    QCOMPARE(window->pendingAttentionFlags(), 0);
}

void tst_CommunicationsWindow::sessionActivation_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("activated");
    // Taken together the rows give this rule: the window is activated when the third value is not
    // zero, is at least as large as the second, and the flag is clear. So 5 and 6 activate, 6 and
    // 5 do not, and 0 and 0 do not although they are equal.
    QTest::newRow("third equals second") << 5 << 5 << false << true;
    QTest::newRow("third above second") << 5 << 6 << false << true;
    QTest::newRow("third below second") << 6 << 5 << false << false;
    QTest::newRow("flag set") << 5 << 5 << true << false;
    QTest::newRow("third zero") << 0 << 0 << false << false;
    // Compared unsigned: -1 is the largest value.
    QTest::newRow("second -1") << -1 << 5 << false << false;
    // As an unsigned 32-bit number -1 is 4294967295. As the third value it is above 5 and
    // activates; as the second, in the row before, no 5 can reach it.
    QTest::newRow("third -1") << 5 << -1 << false << true;
}

void tst_CommunicationsWindow::sessionActivation()
{
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(bool, flag);
    QFETCH(bool, activated);
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    activateOther();

    // The first value and the second flag play no part.
    m_call->requestActivation(7, second, third, flag, true);
    if (activated) {
        QTRY_VERIFY(window->isActive());
    } else {
        // There is no event to wait for when nothing should happen, so all queued work is run
        // first. The check on m_other then shows that the activation really stayed where it was,
        // and did not just leave the window under test.
        runQueuedWork();
        QVERIFY(!window->isActive());
        QVERIFY(m_other->isActive());
    }
}

void tst_CommunicationsWindow::closeAsksTheSessionUnlessDraggedBack()
{
    // A running call: the session asks before its window closes.
    TabbedCommunicationsModel model;
    // Guarded, since a window that closes deletes itself; whether the pointer is null is how the
    // steps below tell a closed window from one that stayed open.
    QPointer<CommunicationsWindow> window = makeWindow(&model);
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A precondition for what follows: the question belongs to a running call, so the test makes
    // sure there is one before it closes the window.
    QVERIFY(m_call->hasActiveCall());

    window->close();
    QTRY_VERIFY(m_uiData->endQuestion());
    runQueuedWork();
    QVERIFY(window);
    QPointer<MessageBoxDialog> question = m_uiData->endQuestion();
    // Declining keeps both.
    emit question->finished(false, false);
    runQueuedWork();
    QVERIFY(window);
    QVERIFY(CoreControl::communicationSessionIds().contains(m_call->sessionId()));
    // The answered dialog is removed so that endQuestion() is null again; otherwise the wait after
    // the next close() could be satisfied by this old question.
    delete question.data();

    // Another tab being dragged changes nothing.
    QObject otherTab;
    // Any object that is not this window's own tab will do. The window must compare the dragged
    // tab with its own data, not merely check that some drag is under way.
    model.setDraggedTabData(&otherTab);
    window->close();
    QTRY_VERIFY(m_uiData->endQuestion());
    runQueuedWork();
    QVERIFY(window);
    delete m_uiData->endQuestion();

    // Its own tab dragged back into the main window: it closes without the
    // question, and the call goes on in the tab.
    model.setDraggedTabData(m_uiData.get());
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(!m_uiData->endQuestion());
    QVERIFY(CoreControl::communicationSessionIds().contains(m_call->sessionId()));
}

void tst_CommunicationsWindow::creationWindowFollowsItsTab()
{
    auto *creation = new CreationUiData(m_uiController.get(), m_session->account(), CreationUiModes::NewContact);
    QPointer<CommunicationsWindow> window = new CommunicationsWindow(
        m_session->account(), nullptr, creation, m_uiController.get(), false, nullptr, nullptr);
    // makeWindow() is not used here, so the window is entered by hand; cleanup() then removes it
    // if a check fails on the way.
    m_window = window.data();
    QVERIFY(window->isCreationWindow());
    QVERIFY(!window->coreSession());
    QCOMPARE(window->title(), creation->modeName());
    QVERIFY(!window->title().isEmpty());
    // Window and tab know each other: the page sees the creation data as tabData, and the creation
    // data name the window as their host. That link is what lets a close on one side reach the
    // other in the steps below.
    QCOMPARE(window->windowContext()->contextProperty(QStringLiteral("tabData")).value<QObject *>(), creation);
    QCOMPARE(window->textFieldActionsHandler(), creation->textFieldActionsHandler());
    QCOMPARE(creation->hostWindow(), window.data());
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("callControls"))->isVisible());
    QVERIFY(window->stateText().isEmpty());

    // With input the user is asked first; without, the tab goes and takes
    // its window along.
    creation->setHasInputData(true);
    window->close();
    QTRY_VERIFY(creation->discardQuestion());
    runQueuedWork();
    QVERIFY(window);
    // Declining to discard leaves the tab and its window in place, the same way declining the end
    // question does for a call.
    emit creation->discardQuestion()->finished(false, false);
    runQueuedWork();
    QVERIFY(window);

    creation->setHasInputData(false);
    // Without input no question comes up, and the creation data remove themselves together with
    // the window. The test therefore does not delete them before it gives the pointer a new
    // object.
    window->close();
    QTRY_VERIFY(window.isNull());

    // Deleting the tab closes a window that was not asked to close.
    creation = new CreationUiData(m_uiController.get(), m_session->account(), CreationUiModes::NewContactGroup);
    window = new CommunicationsWindow(m_session->account(), nullptr, creation, m_uiController.get(), false, nullptr,
                                      nullptr);
    m_window = window.data();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The reverse direction: nobody calls close(), yet the window must not stay open over data
    // that no longer exist. Its removal may take another turn of the event loop, hence the wait.
    delete creation;
    QTRY_VERIFY(window.isNull());
}

void tst_CommunicationsWindow::darkModeFollowsAccountSetting_data()
{
    QTest::addColumn<bool>("storedFirst");
    QTest::newRow("stored off") << false;
    QTest::newRow("stored on") << true;
}

void tst_CommunicationsWindow::darkModeFollowsAccountSetting()
{
    QFETCH(bool, storedFirst);
    // The test writes through the same account setting the window takes its dark mode from. It is
    // stored before the window is made, so the first comparison covers the value read at
    // construction and the rest covers later changes.
    ConfigValueEntry setting(43, false, m_session->account());
    QVERIFY(setting.setValue(storedFirst));
    CommunicationsWindow *window = makeWindow();
    QCOMPARE(window->isDarkModeEnabled(), storedFirst);
    QSignalSpy changed(window, &CommunicationsWindow::isDarkModeEnabledChanged);

    setting.setBoolValue(!storedFirst);
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), !storedFirst);
    QCOMPARE(window->isDarkModeEnabled(), !storedFirst);

    // The same value again reports nothing.
    window->setDarkModeEnabled(!storedFirst);
    // The count stays at 1, so the setter compares before it reports. Bindings on the page are not
    // evaluated again for a value they already have.
    QCOMPARE(changed.count(), 1);
    // The account is shared by all tests, so the setting goes back to off for those that follow.
    QVERIFY(setting.setValue(false));
}

void tst_CommunicationsWindow::debugShortcuts_data()
{
    QTest::addColumn<int>("shortcutId");
    QTest::addColumn<int>("debugWindows");
    QTest::addColumn<int>("threads");
    // The row names are the shortcuts' ids. The first two ask for the debug window and the third
    // opens the thread. Each row states both counts, so a shortcut that sets off the other signal
    // as well fails too.
    QTest::newRow("76") << int(KeyboardShortcuts::CtrlAltShiftQuestion) << 1 << 0;
    QTest::newRow("77") << int(KeyboardShortcuts::CtrlAltShiftEqual) << 1 << 0;
    QTest::newRow("78") << int(KeyboardShortcuts::CtrlAltShiftAmpersand) << 0 << 1;
}

void tst_CommunicationsWindow::debugShortcuts()
{
    QFETCH(int, shortcutId);
    QFETCH(int, debugWindows);
    QFETCH(int, threads);
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->requestActivate();
    // Shortcuts are matched for the active window, so the keys are sent only once the activation
    // has arrived.
    QTRY_VERIFY(window->isActive());
    QSignalSpy debug(window, &CommunicationsWindow::showLMSessionDebugWindow);
    QSignalSpy thread(window, &CommunicationsWindow::openThread);

    const QKeySequence sequence = KeyboardShortcuts::keySequenceFor(shortcutId);
    QVERIFY(!sequence.isEmpty());
    QTest::keySequence(window, sequence);
    runQueuedWork();
    QCOMPARE(debug.count(), debugWindows);
    QCOMPARE(thread.count(), threads);
}

void tst_CommunicationsWindow::fullScreenShortcutShowsTheCallFullScreen_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("requests");
    QTest::newRow("full screen") << true << 1;
    QTest::newRow("normal") << false << 0;
}

void tst_CommunicationsWindow::fullScreenShortcutShowsTheCallFullScreen()
{
    QFETCH(bool, fullScreen);
    QFETCH(int, requests);
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    if (fullScreen) {
        window->setFullscreen(true);
        QTRY_VERIFY(window->isFullscreen());
    }
    CoreCallView *view = m_session->account()->callView();
    // The view belongs to the account and outlives the test, so its counter may already stand
    // above zero. Only the difference is compared: with 3 requests before, the "full screen" row
    // expects 4 afterwards.
    const int before = view->fullScreenRequestCount();

    const QKeySequence sequence = KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlSpace);
    QVERIFY(!sequence.isEmpty());
    QTest::keySequence(window, sequence);
    runQueuedWork();
    QCOMPARE(view->fullScreenRequestCount() - before, requests);
}

void tst_CommunicationsWindow::shareRaisesItsWindow()
{
    // The share the session has when the window comes, and one that
    // replaces it later; a share that went asks for nothing any more.
    TestShare first;
    // The share is attached before the window exists, so the window has to connect to it when it
    // is made, without any change signal from the session.
    TestShare::attach(m_call, &first);
    CommunicationsWindow *window = makeWindow();
    MemoryLogAppender log;
    const QString raised = QStringLiteral("The session's share asks for its window");
    // The request is observed through the log, where the window leaves one entry each time. The
    // appender is made after the window, so it counts from zero here.
    first.requestRaise();
    QCOMPARE(log.entriesContaining(raised).size(), 1);

    TestShare second;
    TestShare::attach(m_call, &second);
    // Of these two requests one counts: the first share has been replaced and its request is
    // ignored, while the second one's is logged, which takes the total from 1 to 2.
    first.requestRaise();
    second.requestRaise();
    QCOMPARE(log.entriesContaining(raised).size(), 2);
    // Detaching also has to come before the end of the function, because both shares live on its
    // stack while the session lives on.
    TestShare::attach(m_call, nullptr);
    second.requestRaise();
    QCOMPARE(log.entriesContaining(raised).size(), 2);
    QVERIFY(window);
}

// The window stays above the others no longer than its session's own share
// presents.
void tst_CommunicationsWindow::presentingEndedTakesTheWindowOffTheTop()
{
    auto *share = new ShareBase;
    m_call->setShare(share);
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->setAlwaysOnTop(true));
    // The window leaves the top when the own share stops running. It is that step out of the
    // running state which counts, not the idle state as such: further down the share goes from
    // selection to idle, and the window stays on top.
    share->setState(ShareBase::OwnShareRunningState);
    QVERIFY(window->isAlwaysOnTop());
    share->setState(ShareBase::IdleState);
    QVERIFY(!window->isAlwaysOnTop());
    // A window the user keeps on top again stays there while nothing
    // presents.
    QVERIFY(window->setAlwaysOnTop(true));
    share->setState(ShareBase::SelectionState);
    share->setState(ShareBase::IdleState);
    QVERIFY(window->isAlwaysOnTop());
    m_uiData->closeShareControlPanel();
    m_call->setShare(nullptr);
}

// The page's warning area shows the session's error until the user closes
// it, and how the user takes part in a meeting, with its link into the
// settings of the room's dial-in number.
void tst_CommunicationsWindow::warningAreaShowsErrorsAndTheMeetingMethod()
{
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QQuickItem *root = window->contentItem();
    QQuickItem *area = findItem(root, QStringLiteral("sessionWarnings"));
    QQuickItem *errorLine = findItem(root, QStringLiteral("sessionErrorLine"));
    QQuickItem *methodLine = findItem(root, QStringLiteral("meetingMethodLine"));
    QVERIFY(area && errorLine && methodLine);
    QVERIFY(!area->isVisible());

    // The expected text comes from the same function that gives users their error texts, so the
    // test does not depend on its wording.
    const QString error = trErrorCodeText(500);
    m_uiData->setErrorText(error);
    QTRY_VERIFY(errorLine->isVisible());
    QVERIFY(!methodLine->isVisible());
    QCOMPARE(findItem(errorLine, QStringLiteral("sessionErrorLineText"))->property("text").toString(), error);
    // Invoking the button's signal runs its handler without mouse coordinates, so the result does
    // not depend on layout or window size. It also does not depend on whether the button is
    // visible or enabled, which is why the tests check those separately. The other tests press the
    // page's buttons the same way.
    QVERIFY(QMetaObject::invokeMethod(findItem(errorLine, QStringLiteral("sessionErrorClose")), "clicked"));
    // Closing the line clears the error in the session's UI data, not just on the page; the area
    // then hides because it has nothing left to show.
    QVERIFY(m_uiData->ussError().isEmpty());
    QTRY_VERIFY(!area->isVisible());

    // The link does not open the settings itself: it asks for them with page, section and item, in
    // that order, and the three comparisons below follow it.
    QSignalSpy preferences(m_uiData.get(), &CommsSessionUiData::openPreferences);
    m_uiData->setTextChoice(CommsSessionUiData::MeetingDialIn);
    QTRY_VERIFY(methodLine->isVisible());
    QCOMPARE(findItem(methodLine, QStringLiteral("meetingMethodLineText"))->property("text").toString(),
             m_uiData->myroomMeetingMethod());
    QVERIFY(QMetaObject::invokeMethod(findItem(methodLine, QStringLiteral("dialInSettingsLink")), "clicked"));
    QCOMPARE(preferences.count(), 1);
    QCOMPARE(preferences.at(0).at(0).toInt(), int(SettingsPageType::Advanced));
    QCOMPARE(preferences.at(0).at(1).toInt(), int(SettingsSectionType::Credentials));
    QCOMPARE(preferences.at(0).at(2).toInt(), int(SettingsItemTextId::MyRoomDialInNumber));
    // A choice outside the methods takes the line away.
    m_uiData->setTextChoice(7);
    QTRY_VERIFY(!area->isVisible());
}

// The stage shows what others share; the user's own running share shows in
// its panel only.
void tst_CommunicationsWindow::stageLeavesTheOwnShareToItsPanel()
{
    CommunicationsWindow *window = showIncomingCall();
    QVERIFY(window);
    QVERIFY(window->answerCall());
    // The core connects an answered call on a later turn, so the test waits for the active state
    // before it gives the session a share.
    QTRY_COMPARE(m_call->call()->state(), Call::Active);
    auto *share = new ShareBase;
    m_call->setShare(share);
    QTRY_VERIFY(findItem(window->contentItem(), QStringLiteral("shareArea")));
    share->setState(ShareBase::OwnShareRunningState);
    QTRY_VERIFY(!findItem(window->contentItem(), QStringLiteral("shareArea")));
    // Picking its next target, the own share still shows in its panel only.
    share->enterSelectionMode();
    QCOMPARE(share->state(), int(ShareBase::TargetSwitchState));
    // The area is already hidden, and it should stay so. Waiting for that would succeed at once,
    // so the pending events are run first to give a wrong update the chance to appear.
    QCoreApplication::processEvents();
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("shareArea")));
    share->setState(ShareBase::IdleState);
    QTRY_VERIFY(findItem(window->contentItem(), QStringLiteral("shareArea")));
    m_uiData->closeShareControlPanel();
    // An own share still waiting for its first target shows nowhere yet.
    m_call->setShare(new OwnShare);
    QTRY_VERIFY(!findItem(window->contentItem(), QStringLiteral("shareArea")));
    m_call->setShare(nullptr);
}

// Whose screen the share shows is named over it, as plain text, and goes
// with the share.
void tst_CommunicationsWindow::stageNamesTheSharer()
{
    CommunicationsWindow *window = showIncomingCall();
    QVERIFY(window);
    QVERIFY(window->answerCall());
    QTRY_COMPARE(m_call->call()->state(), Call::Active);
    auto *share = new ShareBase;
    m_call->setShare(share);
    QTRY_VERIFY(findItem(window->contentItem(), QStringLiteral("shareArea")));
    QQuickItem *banner = findItem(window->contentItem(), QStringLiteral("sharerBanner"));
    QVERIFY(banner);
    QVERIFY(!banner->isVisible());
    // An empty id names nobody.
    share->reportSharer(nullptr, QString());
    QVERIFY(!banner->isVisible());
    // The id contains markup on purpose. The banner must show the tags as characters, and the
    // check on textFormat makes sure of it, since a text in automatic format would turn them into
    // bold type.
    share->reportSharer(nullptr, QStringLiteral("<b>guest-7</b>"));
    QTRY_VERIFY(banner->isVisible());
    QQuickItem *text = findItem(banner, QStringLiteral("sharerText"));
    QCOMPARE(text->property("text").toString(), QStringLiteral("<b>guest-7</b> is sharing"));
    QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
    m_call->setShare(nullptr);
    QTRY_VERIFY(!findItem(window->contentItem(), QStringLiteral("shareArea")));
    // The name is cleared in the UI data as well, so the next share does not start with the
    // previous sharer's name over it.
    QVERIFY(m_uiData->currentSharerName().isEmpty());
}

void tst_CommunicationsWindow::stateText_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("ringing");
    QTest::addColumn<int>("cardState");
    QTest::addColumn<QString>("expected");

    const QString base = QStringLiteral("Communication window");
    QTest::newRow("nothing") << 0 << false << 0 << base;
    // With all flags set the parts come in a fixed order: video, sharing, recording, on hold. The
    // order is part of the expected text, so adding or moving a part changes this row.
    QTest::newRow("all flags")
        << int(CommunicationSession::VideoFlag | CommunicationSession::SharingFlag | CommunicationSession::RecordingFlag
               | CommunicationSession::HoldFlag)
        << false << 0 << base + QStringLiteral(", video, sharing, recording, on hold");
    // A ringing call is not held, whatever the flags say.
    QTest::newRow("hold while ringing") << int(CommunicationSession::HoldFlag) << true << 0
                                        << base + QStringLiteral(", incoming call");
    QTest::newRow("card added") << 0 << false << int(ContactCardModes::AddMode)
                                << base + QStringLiteral(", editing a contact card");
    QTest::newRow("card edited") << 0 << false << int(ContactCardModes::EditMode)
                                 << base + QStringLiteral(", editing a contact card");
    QTest::newRow("card viewed") << int(CommunicationSession::VideoFlag) << false << int(ContactCardModes::ViewMode)
                                 << base + QStringLiteral(", video, showing a contact card");
}

void tst_CommunicationsWindow::stateText()
{
    QFETCH(int, flags);
    QFETCH(bool, ringing);
    QFETCH(int, cardState);
    QFETCH(QString, expected);
    CommunicationsWindow *window = makeWindow();
    m_call->setStateFlags(flags);
    m_call->call()->setState(ringing ? Call::Ringing : Call::Active);
    m_uiData->setContactCardUiState(cardState);
    QCOMPARE(window->stateText(), expected);

    // Without its core session the window has no state to tell.
    m_uiData.reset();
    QVERIFY(window->stateText().isEmpty());
}

void tst_CommunicationsWindow::stateTextFollowsTheSession()
{
    // What the session's call and share do shows without any flag set.
    CommunicationsWindow *window = makeWindow();
    const QString base = QStringLiteral("Communication window");
    // No flags are set in this test, so "on hold" has to come from the call's own state. In the
    // same way the call type gives "video" and the running share gives "sharing".
    m_call->call()->setState(Call::OnHold);
    QCOMPARE(window->stateText(), base + QStringLiteral(", on hold"));
    m_call->call()->setState(Call::Active);
    m_call->call()->setCallType(2);
    QCOMPARE(window->stateText(), base + QStringLiteral(", video"));
    TestShare share(ShareBase::OwnShareRunningState);
    TestShare::attach(m_call, &share);
    QCOMPARE(window->stateText(), base + QStringLiteral(", video, sharing"));
    TestShare::attach(m_call, nullptr);
}

void tst_CommunicationsWindow::sessionStateText_data()
{
    QTest::addColumn<int>("callState");
    QTest::addColumn<int>("callType");
    QTest::addColumn<int>("sessionState");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("endReason");

    const int ringing = CommunicationSession::Ringing;
    QTest::newRow("incoming call") << int(Call::Ringing) << 1 << ringing << QStringLiteral("Incoming call") << 0;
    QTest::newRow("incoming video call") << int(Call::Ringing) << 2 << ringing
                                         << QStringLiteral("Incoming video call") << 0;
    // A second video type beside 2, so that the text is not tied to that single value. The
    // "proceeding" row shows the other side: for an outgoing call the type makes no difference to
    // the text.
    QTest::newRow("other video type") << int(Call::Ringing) << 5 << ringing << QStringLiteral("Incoming video call")
                                      << 0;
    QTest::newRow("dialling") << int(Call::Dialing) << 1 << ringing << QStringLiteral("Calling…") << 0;
    QTest::newRow("proceeding") << int(Call::Proceeding) << 2 << ringing << QStringLiteral("Calling…") << 0;
    QTest::newRow("far end rings") << int(Call::RemoteRinging) << 1 << ringing << QStringLiteral("Ringing…") << 0;
    QTest::newRow("answering") << int(Call::Answering) << 1 << ringing << QStringLiteral("Connecting…") << 0;
    QTest::newRow("connected") << int(Call::Active) << 1 << int(CommunicationSession::Connected)
                               << QStringLiteral("In a call") << 0;
    QTest::newRow("held") << int(Call::OnHold) << 1 << int(CommunicationSession::Held) << QStringLiteral("On hold")
                          << 0;
    QTest::newRow("no call") << int(Call::Idle) << 1 << int(CommunicationSession::Idle)
                             << QStringLiteral("No call in progress") << 0;
    // A call the far end refused says why until the user closes it.
    const int idle = CommunicationSession::Idle;
    QTest::newRow("busy") << int(Call::Ended) << 1 << idle << QStringLiteral("The other party is busy")
                          << int(Call::FarEndBusy);
    QTest::newRow("declined") << int(Call::Ended) << 1 << idle << QStringLiteral("The other party declined the call")
                              << int(Call::FarEndDeclined);
    QTest::newRow("no answer") << int(Call::Ended) << 1 << idle << QStringLiteral("The other party did not answer")
                               << int(Call::FarEndNoAnswer);
}

void tst_CommunicationsWindow::sessionStateText()
{
    QFETCH(int, callState);
    QFETCH(int, callType);
    QFETCH(int, sessionState);
    QFETCH(QString, expected);
    QFETCH(int, endReason);
    CommunicationsWindow *window = makeWindow();
    QSignalSpy changed(window, &CommunicationsWindow::sessionStateChanged);
    m_call->call()->setCallType(callType);
    // Type and reason are set before the state, so they are in place when the change of state is
    // reported and the text is read. For the "busy" row the order is FarEndBusy first, then Ended.
    m_call->call()->setEndReason(static_cast<Call::EndReason>(endReason));
    m_call->call()->setState(static_cast<Call::State>(callState));
    QVERIFY(CoreControl::setCommunicationSessionState(m_call->sessionId(), sessionState));
    QCOMPARE(window->sessionStateText(), expected);
    // The call's own steps reach the page even when the session's state
    // stays the same (a new call dials already).
    if (callState != Call::Dialing)
        QVERIFY(changed.count() >= 1);
    QCOMPARE(window->canAnswer(), callState == Call::Ringing);
    // A call can be held or resumed once it is connected, so the page's Hold button works for
    // Active and OnHold alike. In the "held" row canHold() and isCallHeld() are both true, while
    // in "connected" only the first is.
    QCOMPARE(window->canHold(), callState == Call::Active || callState == Call::OnHold);
    QCOMPARE(window->isCallHeld(), callState == Call::OnHold);
}

void tst_CommunicationsWindow::incomingCallStopsRinging_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stillRuns");
    QTest::addColumn<QString>("expected");

    QTest::newRow("answered") << QStringLiteral("answer") << true << QStringLiteral("In a call");
    QTest::newRow("answered with the keyboard") << QStringLiteral("return") << true << QStringLiteral("In a call");
    QTest::newRow("declined") << QStringLiteral("decline") << false
                              << QStringLiteral("This communication has ended");
    QTest::newRow("far end hangs up") << QStringLiteral("far end") << false
                                      << QStringLiteral("This communication has ended");
}

void tst_CommunicationsWindow::incomingCallStopsRinging()
{
    QFETCH(QString, how);
    QFETCH(bool, stillRuns);
    QFETCH(QString, expected);
    CommunicationsWindow *window = showIncomingCall();
    QVERIFY(window);
    QCOMPARE(pageStateText(), QStringLiteral("Incoming call"));
    QQuickItem *answer = findItem(window->contentItem(), QStringLiteral("answerButton"));
    QQuickItem *decline = findItem(window->contentItem(), QStringLiteral("declineButton"));
    QVERIFY(answer && decline);
    QVERIFY(answer->isVisible() && answer->isEnabled() && decline->isVisible() && decline->isEnabled());
    // While it rings, answer and decline stand in for the other controls.
    for (const char *name : {"muteButton", "holdButton", "endButton"})
        QVERIFY2(!findItem(window->contentItem(), QLatin1String(name))->isVisible(), name);
    // Answering is where the keyboard starts.
    QVERIFY(answer->hasActiveFocus());

    // The id and the call are taken now because m_call may be null a moment later: after a decline
    // or a hang-up the session removes itself.
    const int id = m_call->sessionId();
    QPointer<Call> call = m_call->call();
    if (how == QLatin1String("answer"))
        QVERIFY(QMetaObject::invokeMethod(answer, "clicked"));
    else if (how == QLatin1String("return"))
        QTest::keyClick(window, Qt::Key_Return);
    else if (how == QLatin1String("decline"))
        QVERIFY(QMetaObject::invokeMethod(decline, "clicked"));
    else
        QVERIFY(CoreControl::endCall(id));
    // Nothing is offered twice.
    QVERIFY(!window->canAnswer());
    QVERIFY(!window->answerCall());
    QVERIFY(!window->declineCall());
    QVERIFY(!answer->isVisible() && !decline->isVisible());

    QTRY_COMPARE(CoreControl::communicationSessionIds().contains(id), stillRuns);
    QTRY_COMPARE(pageStateText(), expected);
    if (stillRuns) {
        QCOMPARE(call->state(), Call::Active);
        QVERIFY(findItem(window->contentItem(), QStringLiteral("endButton"))->isVisible());
    }
}

void tst_CommunicationsWindow::answeredCallHoldsResumesAndEnds()
{
    // Set before showIncomingCall() makes the UI data. Without any kind of call offered by the
    // provider the session has no Hold action, and the button would stay hidden.
    CoreControl::setConfigurationValue(124, true);
    CommunicationsWindow *window = showIncomingCall();
    QVERIFY(window);
    QQuickItem *hold = findItem(window->contentItem(), QStringLiteral("holdButton"));
    // A ringing call cannot be held, so the request is refused while the call still waits for its
    // answer.
    QVERIFY(!window->setCallHeld(true));
    QVERIFY(window->answerCall());
    QTRY_VERIFY(hold->isVisible() && hold->isEnabled());
    QCOMPARE(hold->property("text").toString(), QStringLiteral("Hold"));
    QCOMPARE(hold->property("iconName").toString(), QStringLiteral("hold"));

    QVERIFY(QMetaObject::invokeMethod(hold, "clicked"));
    // The command changes the call at once, so its state is compared directly. The page's text
    // follows through bindings, and that is waited for.
    QCOMPARE(m_call->call()->state(), Call::OnHold);
    QTRY_COMPARE(pageStateText(), QStringLiteral("On hold"));
    QCOMPARE(hold->property("text").toString(), QStringLiteral("Resume"));
    QVERIFY(hold->property("active").toBool());
    // Resume shows play, not the pause of Hold.
    QCOMPARE(hold->property("iconName").toString(), QStringLiteral("resume"));
    QVERIFY(QMetaObject::invokeMethod(hold, "clicked"));
    QCOMPARE(m_call->call()->state(), Call::Active);
    QTRY_COMPARE(pageStateText(), QStringLiteral("In a call"));
    QCOMPARE(hold->property("text").toString(), QStringLiteral("Hold"));

    // Held from elsewhere (the core), the page follows.
    QVERIFY(CoreSessionControl::signedIn()->holdCall(m_call->sessionId(), true));
    QTRY_COMPARE(hold->property("text").toString(), QStringLiteral("Resume"));

    const int id = m_call->sessionId();
    QVERIFY(QMetaObject::invokeMethod(findItem(window->contentItem(), QStringLiteral("endButton")), "clicked"));
    QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(id));
    QTRY_VERIFY(!hold->isEnabled());
}

void tst_CommunicationsWindow::recordingIsShownWhileTheCallIsRecorded()
{
    CommunicationsWindow *window = showIncomingCall();
    QVERIFY(window);
    QVERIFY(window->answerCall());
    QTRY_COMPARE(m_call->call()->state(), Call::Active);
    QQuickItem *indicator = findItem(window->contentItem(), QStringLiteral("recordingIndicator"));
    QQuickItem *text = findItem(window->contentItem(), QStringLiteral("recordingText"));
    QVERIFY(indicator && text);
    QVERIFY(!indicator->isVisible());

    // The provider records the call (the control command's path).
    m_call->call()->setRecordingState(Call::Recording);
    QTRY_VERIFY(indicator->isVisible());
    QCOMPARE(text->property("text").toString(), QStringLiteral("Recording"));
    // The user's Record command pauses it and starts it again.
    m_call->startRecording();
    QTRY_COMPARE(text->property("text").toString(), QStringLiteral("Recording paused"));
    QVERIFY(indicator->isVisible());
    m_call->startRecording();
    QTRY_COMPARE(text->property("text").toString(), QStringLiteral("Recording"));
    m_call->stopRecording();
    QTRY_VERIFY(!indicator->isVisible());
    // Started by the user.
    m_call->startRecording();
    QTRY_VERIFY(indicator->isVisible());
    QCOMPARE(text->property("text").toString(), QStringLiteral("Recording"));

    // A call of the session that follows is followed instead.
    const QPointer<Call> first = m_call->call();
    auto *next = new Call(m_call);
    // Made active before the session takes it over, so that the window meets a connected call that
    // is not being recorded, and the indicator goes out for that reason alone.
    next->setState(Call::Active);
    m_call->setCall(next);
    QTRY_VERIFY(!indicator->isVisible());
    QVERIFY(first);
    first->setRecordingState(Call::Recording);
    runQueuedWork();
    QVERIFY(!indicator->isVisible());
    next->setRecordingState(Call::Recording);
    QTRY_VERIFY(indicator->isVisible());
}

void tst_CommunicationsWindow::pageControlsFollowTheSession()
{
    CommunicationsWindow *window = makeWindow();
    // A call the far end has not picked up yet: its steps leave a proceeding
    // call alone.
    m_call->call()->setState(Call::Proceeding);
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(findItem(window->contentItem(), QStringLiteral("mediaArea")));
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("sessionStateText"))->property("text").toString(),
             QStringLiteral("Calling…"));
    QQuickItem *mute = findItem(window->contentItem(), QStringLiteral("muteButton"));
    QQuickItem *hold = findItem(window->contentItem(), QStringLiteral("holdButton"));
    QQuickItem *end = findItem(window->contentItem(), QStringLiteral("endButton"));
    QVERIFY(mute && hold && end);
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("leaveButton"))->isVisible());
    // The session offers no mute yet, and a call not yet connected cannot
    // be held: shown, but off.
    QVERIFY(mute->isVisible());
    QVERIFY(!mute->isEnabled());
    QVERIFY(!hold->isEnabled());
    QVERIFY(end->isEnabled());

    QVERIFY(Screenshots::save(Screenshots::grabItem(window->rootObject()),
                              QStringLiteral("communicationswindow-call.png")));
    QQuickItem *header = findItem(window->contentItem(), QStringLiteral("sessionHeader"));
    const QColor lightHeader = header->property("color").value<QColor>();
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(true);
    // Waiting for the header to change its colour shows that the page follows the style while it
    // is open; the light colour saved above is used again to check the way back.
    QTRY_VERIFY(header->property("color").value<QColor>() != lightHeader);
    // The icons drawn for the dark colours.
    QTRY_VERIFY(imagesLoaded(window->contentItem()));
    QVERIFY(Screenshots::save(Screenshots::grabItem(window->rootObject()),
                              QStringLiteral("communicationswindow-call-dark.png")));
    // The style is a single object shared by all windows and tests, so it is put back to light
    // before the test goes on.
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(false);
    QTRY_COMPARE(header->property("color").value<QColor>(), lightHeader);

    // A session action the page binds to when the window is made.
    QAction muteAction;
    muteAction.setCheckable(true);
    QSignalSpy triggered(&muteAction, &QAction::triggered);
    m_uiData->menuActions()->setAction(CommunicationsWindowMenuActions::ActionMute, &muteAction);
    // The page binds to the action the session has when the window is made, so the first window is
    // deleted and a new one built over the same UI data.
    delete m_window.data();
    window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    mute = findItem(window->contentItem(), QStringLiteral("muteButton"));
    QVERIFY(mute->isEnabled());
    QCOMPARE(mute->property("text").toString(), QStringLiteral("Mute"));
    QVERIFY(QMetaObject::invokeMethod(mute, "clicked"));
    QCOMPARE(triggered.count(), 1);
    // Since the action is checkable, triggering it also checks it, and the button turns from
    // "Mute" to "Unmute" by reading that state.
    QTRY_COMPARE(mute->property("text").toString(), QStringLiteral("Unmute"));
    muteAction.setEnabled(false);
    QTRY_VERIFY(!mute->isEnabled());
    m_uiData->menuActions()->setAction(CommunicationsWindowMenuActions::ActionMute, nullptr);

    // Ending: the session goes on the next turn; the page shows it over.
    end = findItem(window->contentItem(), QStringLiteral("endButton"));
    const int id = m_call->sessionId();
    QVERIFY(QMetaObject::invokeMethod(end, "clicked"));
    // The button is off as soon as it has been clicked, before the session is gone, and a second
    // endSession() reports false. One session is thus ended once, however fast the user clicks.
    QVERIFY(!end->isEnabled());
    QVERIFY(!window->endSession());
    QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(id));
    QTRY_COMPARE(findItem(window->contentItem(), QStringLiteral("sessionStateText"))->property("text").toString(),
                 QStringLiteral("This communication has ended"));
}

void tst_CommunicationsWindow::pageDropRule()
{
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    // The session page holds the rule, the same in a tab as in a window.
    QQuickItem *page = findItem(window->contentItem(), QStringLiteral("sessionPage"));
    QVERIFY(page);
    // Functions of a QML page take and return QVariant, so both the argument and the result are
    // wrapped in one. If the call could not be made the result would stay invalid and read as
    // false, so the rows that expect true are the ones proving that the function is there.
    auto allowed = [page](const QVariantMap &data) {
        QVariant result;
        QMetaObject::invokeMethod(page, "dropAllowed", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, data));
        return result.toBool();
    };
    const QString contact = QStringLiteral("application/lmrs.contact");
    // Nothing in the two formats, and a session that takes nobody.
    QVERIFY(!allowed({}));
    QVERIFY(!allowed({{QStringLiteral("text/plain"), QStringLiteral("1")}}));
    m_call->setCanAddParticipants(false);
    QVERIFY(!allowed({{contact, QStringLiteral("1")}}));
    // A video call takes people only in the own room or with group video.
    m_call->setCanAddParticipants(true);
    // Adding people is allowed at this point, so the refusal has to come from the call type. Going
    // back to type 1 below leaves the malformed key as the reason for the next refusal.
    m_call->call()->setCallType(2);
    QVERIFY(!allowed({{contact, QStringLiteral("1")}}));
    // A payload the handler refuses.
    m_call->call()->setCallType(1);
    QVERIFY(!allowed({{contact, QStringLiteral("not a key")}}));

    // A conference takes a contact who is not offline, and the drop invites
    // them.
    Contact *ann = m_session->account()->contextHandle()->addContact(
        QStringLiteral("id-Ann"), QStringLiteral("ann@lumeris.test"), QStringLiteral("Ann"));
    ann->setPresenceState(PresenceState::Available);
    m_call->setConference(true);
    // A contact travels as its key in decimal text, under the contact format. The same data serve
    // for the question and for the drop itself, which returns true and leaves exactly one added
    // participant.
    const QVariantMap annData{{contact, QString::number(ann->contactKey())}};
    QVERIFY(allowed(annData));
    QVariant dropped;
    QVERIFY(QMetaObject::invokeMethod(page, "drop", Q_RETURN_ARG(QVariant, dropped), Q_ARG(QVariant, annData)));
    QVERIFY(dropped.toBool());
    QCOMPARE(m_call->addedParticipants().size(), 1);
    // Once the session is over nothing drops.
    m_uiData.reset();
    QVERIFY(!allowed(annData));
    // The session's menu bar went with it; the page no longer holds it.
    QVERIFY(!window->windowContext()->contextProperty(QStringLiteral("menuBarHandler")).value<QObject *>());
    QQuickItem *bar = findItem(window->contentItem(), QStringLiteral("menuBar"));
    QVERIFY(bar);
    QCOMPARE(bar->property("count").toInt(), 0);
}

// Supplies main() with a Qt application and runs the class. It may stand ahead of the remaining
// definitions, because the class is already fully declared above.
QTEST_MAIN(tst_CommunicationsWindow)
void tst_CommunicationsWindow::pageShowsTheWindowsOwnMenuBar_data()
{
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<int>("windowType");
    QTest::addColumn<int>("sessionMenu");
    // The mode decides two things together: which kind of window the menus are built for, and
    // which top-level menu holds the session's entries.
    QTest::newRow("normal") << false << int(MenuBarWindowType::ECommunicationsWindow)
                            << int(MenuBarMenuId::ESession);
    QTest::newRow("global mode") << true << int(MenuBarWindowType::EGlobalCommunicationsWindow)
                                 << int(MenuBarMenuId::EMeetingCall);
}

void tst_CommunicationsWindow::pageShowsTheWindowsOwnMenuBar()
{
    QFETCH(bool, globalMode);
    QFETCH(int, windowType);
    QFETCH(int, sessionMenu);
    CoreControl::setGlobalMode(globalMode);
    // The menu bar is the session's, made with it in the mode of the moment.
    m_uiData = std::make_unique<CommsSessionUiData>(m_call);
    CommunicationsWindow *window = makeWindow();
    QVERIFY(window->loadPage());
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *handler = qobject_cast<MenuBarHandler *>(
        window->windowContext()->contextProperty(QStringLiteral("menuBarHandler")).value<QObject *>());
    QVERIFY(handler);
    QCOMPARE(handler->windowContext(), windowType);
    QVERIFY(handler->getMenuItem(sessionMenu));
    QQuickItem *bar = findItem(window->contentItem(), QStringLiteral("menuBar"));
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    // The number of menus on the page is compared with the handler's model, not with a fixed
    // figure, so adding a menu does not break the test.
    QCOMPARE(bar->property("count").toInt(), handler->menuModel()->count());
    QCOMPARE(window->rootObject()->property("windowContext").toInt(), windowType);
}

void tst_CommunicationsWindow::menuBarComesWithTheMadePage_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("published");
    QTest::addColumn<QString>("holdText");
    QTest::newRow("ringing") << QString() << true << QStringLiteral("Hold");
    QTest::newRow("held before the menus") << QStringLiteral("held") << true << QStringLiteral("Resume");
    QTest::newRow("session gone before the page") << QStringLiteral("gone") << false << QString();
}

void tst_CommunicationsWindow::menuBarComesWithTheMadePage()
{
    QFETCH(QString, before);
    QFETCH(bool, published);
    QFETCH(QString, holdText);

    CoreControl::setConfigurationValue(124, true);
    // The same replacement of the call as in showIncomingCall(), done by hand because that helper
    // loads the page in one go. Here the page has to load asynchronously, to leave room for
    // changes to the session in between.
    m_uiData.reset();
    CoreControl::endCall(m_call->sessionId());
    m_call = m_core.startCall(QStringLiteral("+49 30 7654321"), true);
    QVERIFY(m_call);
    m_uiData = std::make_unique<CommsSessionUiData>(m_call, nullptr, m_session->account(), nullptr);
    CommunicationsWindow *window = makeWindow();
    // Looks the property up anew on each call, since the same question is asked before and after
    // the page has been loaded.
    const auto publishedMenus = [window] {
        return qobject_cast<MenuBarHandler *>(
            window->windowContext()->contextProperty(QStringLiteral("menuBarHandler")).value<QObject *>());
    };
    // Neither the session nor its window builds menus in the turn they come.
    QSignalSpy loaded(window, &QmlWindow::pageLoaded);
    QVERIFY(window->loadPageAsynchronously());
    QVERIFY(!m_uiData->hasMenuBar());
    QVERIFY(!publishedMenus());
    if (before == QLatin1String("held")) {
        CoreSessionControl *control = CoreSessionControl::signedIn();
        QVERIFY(control->answerCall(m_call->sessionId()));
        QTRY_COMPARE(int(m_call->call()->state()), int(Call::Active));
        QVERIFY(control->holdCall(m_call->sessionId(), true));
        QTRY_COMPARE(int(m_call->call()->state()), int(Call::OnHold));
    } else if (before == QLatin1String("gone")) {
        // The session's data go while the page is still on its way. Loading must still finish with
        // success, only without menus: no handler is published, and the bar counts 0.
        m_uiData.reset();
    }
    QTRY_COMPARE(loaded.count(), 1);
    QVERIFY(loaded.first().first().toBool());
    QQuickItem *bar = findItem(window->contentItem(), QStringLiteral("menuBar"));
    QVERIFY(bar);
    MenuBarHandler *handler = publishedMenus();
    QCOMPARE(bool(handler), published);
    if (!handler) {
        QCOMPARE(bar->property("count").toInt(), 0);
        return;
    }
    // The page shows the session's menus whole, as the session is now.
    QCOMPARE(handler, m_uiData->menuBarHandler());
    QCOMPARE(bar->property("count").toInt(), handler->menuModel()->count());
    auto *sessionMenu = qobject_cast<MenuBarItem *>(handler->getMenuItem(MenuBarMenuId::ESession));
    QVERIFY(sessionMenu && sessionMenu->menuModel());
    MenuBarItem *holdEntry = nullptr;
    for (MenuBarItem *item : sessionMenu->menuModel()->itemList()) {
        if (!holdEntry && !item->isSeparator() && item->userData().toInt() == MenuBarTextId::EHold)
            holdEntry = item;
    }
    QVERIFY(holdEntry);
    // In the "held before the menus" row the call was put on hold before any menu existed. The
    // entry reads "Resume" from the start, so the menus are built from the call's present state
    // and do not depend on seeing it change.
    QCOMPARE(holdEntry->text(), holdText);
}

void tst_CommunicationsWindow::sessionEntriesFollowTheCall_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("holdEnabled");
    QTest::addColumn<QString>("holdText");
    QTest::addColumn<bool>("endEnabled");
    QTest::addColumn<int>("callState");

    const QString hold = QStringLiteral("Hold");
    const QString resume = QStringLiteral("Resume");
    // The last column is the call's own state, and declining or ending does not rewrite it: a
    // declined call still reads Ringing and an ended one Active. The test compares it only while
    // the session and its call are still there.
    QTest::newRow("ringing") << QStringList() << false << hold << true << int(Call::Ringing);
    QTest::newRow("answered") << QStringList{"answer"} << true << hold << true << int(Call::Active);
    QTest::newRow("held from the menu") << QStringList{"answer", "hold entry"} << true << resume << true
                                        << int(Call::OnHold);
    QTest::newRow("resumed from the menu") << QStringList{"answer", "hold entry", "hold entry"} << true << hold
                                           << true << int(Call::Active);
    QTest::newRow("held by the core") << QStringList{"answer", "core holds"} << true << resume << true
                                      << int(Call::OnHold);
    // The first call is not held by any command of its own here; answering another call puts it on
    // hold, and the menu has to show that as well.
    QTest::newRow("held for a second call answered") << QStringList{"answer", "second call"} << true << resume
                                                     << true << int(Call::OnHold);
    QTest::newRow("declined") << QStringList{"decline"} << false << hold << false << int(Call::Ringing);
    QTest::newRow("ended from the menu") << QStringList{"answer", "end action"} << false << hold << false
                                         << int(Call::Active);
}

void tst_CommunicationsWindow::sessionEntriesFollowTheCall()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, holdEnabled);
    QFETCH(QString, holdText);
    QFETCH(bool, endEnabled);
    QFETCH(int, callState);

    // A provider that offers audio calls (and with them Hold).
    CoreControl::setConfigurationValue(124, true);
    CommunicationsWindow *window = showIncomingCall();
    QVERIFY(window);
    auto *handler = qobject_cast<MenuBarHandler *>(
        window->windowContext()->contextProperty(QStringLiteral("menuBarHandler")).value<QObject *>());
    QVERIFY(handler);
    // The session menu's Hold entry follows the session's action of that id.
    auto *sessionMenu = qobject_cast<MenuBarItem *>(handler->getMenuItem(MenuBarMenuId::ESession));
    QVERIFY(sessionMenu && sessionMenu->menuModel());
    MenuBarItem *holdEntry = nullptr;
    // The first of that id: the call entries further down carry core
    // action ids, one of which is the same number.
    for (MenuBarItem *item : sessionMenu->menuModel()->itemList()) {
        if (!holdEntry && !item->isSeparator() && item->userData().toInt() == MenuBarTextId::EHold)
            holdEntry = item;
    }
    QVERIFY(holdEntry);
    QVERIFY(holdEntry->isVisible());
    // The call entry further down shows the call the window holds.
    MenuBarItem *callEntry = handler->findItemByKey(CoreAction::Call);
    QVERIFY(callEntry && callEntry->isVisible() && callEntry->isEnabled());
    QCOMPARE(callEntry->text(), QStringLiteral("Show Call"));
    auto *end = qobject_cast<QAction *>(window->callAction(CommunicationsWindowMenuActions::ActionEndCommunication));
    QVERIFY(end);

    for (const QString &step : steps) {
        if (step == QLatin1String("answer")) {
            QVERIFY(window->answerCall());
            QTRY_COMPARE(int(m_call->call()->state()), int(Call::Active));
        } else if (step == QLatin1String("hold entry")) {
            // The entry triggers on a later turn, so the state before is noted and the wait is for
            // any change from it. That makes the step usable in both directions: "hold entry"
            // twice takes the call from Active to OnHold and back to Active.
            const Call::State before = m_call->call()->state();
            holdEntry->deferredTrigger();
            QTRY_VERIFY(m_call->call()->state() != before);
        } else if (step == QLatin1String("core holds")) {
            QVERIFY(CoreSessionControl::signedIn()->holdCall(m_call->sessionId(), true));
        } else if (step == QLatin1String("second call")) {
            CoreSessionControl *control = CoreSessionControl::signedIn();
            // This second session has no window here. It is ended by cleanup(), which goes through
            // all sessions of the core.
            const int second = control->startCall(nullptr, QStringLiteral("+1 555 0198"), true);
            QVERIFY(control->answerCall(second));
        } else if (step == QLatin1String("decline")) {
            QVERIFY(window->declineCall());
        } else if (step == QLatin1String("end action")) {
            end->trigger();
        }
    }
    // The session may already be on its way out after declining or ending.
    if (m_call && m_call->call())
        QCOMPARE(int(m_call->call()->state()), callState);
    // The enabled state is waited for because the menu follows the action by signals. Once it is
    // right the text is compared without waiting.
    QTRY_COMPARE(holdEntry->isEnabled(), holdEnabled);
    QCOMPARE(holdEntry->text(), holdText);
    // A held call says so in its window.
    if (callState == Call::OnHold) {
        QCOMPARE(window->sessionStateText(), QStringLiteral("On hold"));
        QVERIFY(window->isCallHeld());
    }
    QCOMPARE(end->isEnabled(), endEnabled);

    // The window's Always on Top is among the session's actions while the
    // window shows the session (a call ended from the menu may already
    // have closed it).
    if (!steps.contains(QLatin1String("end action"))) {
        auto *onTop =
            qobject_cast<QAction *>(window->callAction(CommunicationsWindowMenuActions::ActionAlwaysOnTop));
        QVERIFY(onTop && onTop->isCheckable());
        QCOMPARE(onTop->isChecked(), window->isAlwaysOnTop());
    }
    // The session's actions outlive the window, and Always on Top is an action of the window. It
    // has to leave the set as the window goes, or the session would offer an entry for a window
    // that no longer exists.
    delete m_window.data();
    QVERIFY(!m_uiData->menuActions()->action(CommunicationsWindowMenuActions::ActionAlwaysOnTop));
}

void tst_CommunicationsWindow::holdFollowsTheProviderAndTheSession_data()
{
    QTest::addColumn<bool>("audioCalls");
    QTest::addColumn<bool>("videoCalls");
    QTest::addColumn<bool>("outgoingService");
    QTest::addColumn<bool>("withholdsHold");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("enabled");

    // Hold is offered when the provider has at least one of the three kinds of call and the core
    // does not withhold it; it is enabled once the call is answered as well. In the last row all
    // three are on and the call is answered, yet the core's refusal outweighs them.
    QTest::newRow("audio calls, ringing") << true << false << false << false << false << true << false;
    QTest::newRow("audio calls, answered") << true << false << false << false << true << true << true;
    QTest::newRow("video calls only") << false << true << false << false << true << true << true;
    QTest::newRow("outgoing service only") << false << false << true << false << true << true << true;
    QTest::newRow("no calls offered") << false << false << false << false << true << false << false;
    QTest::newRow("withheld by the core") << true << true << true << true << true << false << false;
}

void tst_CommunicationsWindow::holdFollowsTheProviderAndTheSession()
{
    QFETCH(bool, audioCalls);
    QFETCH(bool, videoCalls);
    QFETCH(bool, outgoingService);
    QFETCH(bool, withholdsHold);
    QFETCH(bool, answer);
    QFETCH(bool, offered);
    QFETCH(bool, enabled);

    // The configuration has to be in place before showIncomingCall(), since the UI data made there
    // decide which actions the session gets.
    CoreControl::setConfigurationValue(124, audioCalls);
    CoreControl::setConfigurationValue(131, videoCalls);
    CoreControl::setConfigurationValue(412, outgoingService);
    CommunicationsWindow *window = showIncomingCall(withholdsHold);
    QVERIFY(window);
    if (answer) {
        QVERIFY(window->answerCall());
        QTRY_COMPARE(int(m_call->call()->state()), int(Call::Active));
    }

    // Without Hold the session has no such action: the window's menu, the
    // pages' call menus and the context menus all find none.
    auto *hold = qobject_cast<QAction *>(window->callAction(CommunicationsWindowMenuActions::ActionHold));
    QCOMPARE(hold != nullptr, offered);
    // The helper that the call menus use must find the very same action object as the window. In
    // the rows without Hold both sides are null, so the comparison covers those too.
    QCOMPARE(m_uiController->commsSessionUiHelper()->callMenuAction(m_uiData->menuActions(),
                                                                     CommunicationsWindowMenuActions::ActionHold),
             static_cast<QObject *>(hold));
    MenuBarItem *holdEntry = sessionMenuEntry(window, MenuBarTextId::EHold);
    // The menu entry exists in every row, even when Hold is not offered; it is hidden then, not
    // removed. That is why the entry is checked for visibility and the action for existence.
    QVERIFY(holdEntry);
    QCOMPARE(holdEntry->isVisible(), offered);
    if (offered) {
        QTRY_COMPARE(holdEntry->isEnabled(), enabled);
        QCOMPARE(holdEntry->text(), QStringLiteral("Hold"));
    }
    // The page's own Hold button follows the same offer.
    if (answer) {
        QQuickItem *holdButton = findItem(window->contentItem(), QStringLiteral("holdButton"));
        QVERIFY(holdButton);
        QCOMPARE(holdButton->isVisible(), offered);
    }
    // End is there whatever the provider offers.
    QVERIFY(window->callAction(CommunicationsWindowMenuActions::ActionEndCommunication));
}

#include "tst_communicationswindow.moc"
