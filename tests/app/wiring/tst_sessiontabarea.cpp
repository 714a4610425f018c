// The main window's tab area in the real standard client over the stand-in
// core: a wide window shows its calls as tabs beside the lists (newest
// first and active, each with its session page), a narrow one opens them in
// windows of their own and hands its tabs over to such windows when it
// narrows; the tab commands of the menu bar step through the tabs and close
// the active one (asking first while its call runs); a tab torn off gets a
// window of its own and comes back from it; the far end's hang-up takes the
// tab along; and signing out with tabs open leaves neither windows nor UI
// data behind, and the next main window starts without tabs. Any QML
// warning fails the test.
//
// With LUMERIS_SCREENSHOT_DIR set, the main window with its tabs is saved
// there (run under xvfb-run for real pixels).

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactSelection.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreMediaControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuModel.h"
#include "models/search/SearchManager.h"
#include "models/selection/ContactSelectionHandler.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedOutClient.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/MainWindowSettingIds.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/sessions/creation/CreationUiData.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsUIDefs.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace {

int communicationsWindowCount()
{
    int count = 0;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<CommunicationsWindow *>(window))
            ++count;
    }
    return count;
}

QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible())
        return found;
    if (root->objectName() == name)
        found.append(root);
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found += visibleItems(child, name);
    return found;
}

// Every item of a name, shown or not.
QList<QQuickItem *> allItems(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    if (root->objectName() == name)
        found.append(root);
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found += allItems(child, name);
    return found;
}

// The sessions whose tab pages are loaded.
QList<QObject *> loadedPages(QQuickItem *root)
{
    QList<QObject *> sessions;
    for (QQuickItem *loader : allItems(root, QStringLiteral("tabPageLoader"))) {
        if (loader->property("item").value<QObject *>())
            sessions.append(loader->property("tabData").value<QObject *>());
    }
    return sessions;
}

// The visible tabs of the strip, left to right.
QList<QQuickItem *> visibleTabs(QQuickItem *root)
{
    QList<QQuickItem *> tabs = visibleItems(root, QStringLiteral("sessionTab"));
    std::sort(tabs.begin(), tabs.end(), [](QQuickItem *left, QQuickItem *right) {
        return left->mapToScene(QPointF()).x() < right->mapToScene(QPointF()).x();
    });
    return tabs;
}

// The visible tabs' titles, left to right.
QStringList tabTitles(QQuickItem *root)
{
    QStringList titles;
    for (QQuickItem *tab : visibleTabs(root)) {
        const QList<QQuickItem *> texts = visibleItems(tab, QStringLiteral("tabTitle"));
        titles.append(texts.isEmpty() ? QString() : texts.first()->property("text").toString());
    }
    return titles;
}

// The UI data of the session page that shows in the tab area.
QObject *shownPageUiData(QQuickItem *root)
{
    const QList<QQuickItem *> pages = visibleItems(root, QStringLiteral("tabSessionPage"));
    return pages.size() == 1 ? pages.first()->property("uiData").value<QObject *>() : nullptr;
}

// A point of an item in its window, at fractions of its width and height.
// The window is drawn first: a layout changed in this turn places its items
// only when polished, and a point read before that would miss the item.
QPoint pointIn(QQuickItem *item, qreal x, qreal y)
{
    if (QQuickWindow *window = item->window())
        window->grabWindow();
    return item->mapToScene(QPointF(item->width() * x, item->height() * y)).toPoint();
}

// What another window's drag of a session delivers to a window: entering,
// moving to the point and dropping there. Answers whether the drop was taken.
bool dropTabDrag(QWindow *window, const QPoint &at)
{
    QMimeData mime;
    mime.setData(QStringLiteral("application/lmrs.tab"), QByteArrayLiteral("session"));
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted() && drop.dropAction() == Qt::MoveAction;
}

// A drag of contacts from a list (their keys) dropped at a point of a
// window. Answers whether the drop was taken.
bool dropContacts(QWindow *window, const QPoint &at, const QByteArray &keys)
{
    QMimeData mime;
    mime.setData(QStringLiteral("application/lmrs.contact"), keys);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

} // namespace

class tst_SessionTabArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wideWindowShowsCallsAsTabs();
    void narrowingHandsTheTabsToWindowsOfTheirOwn();
    void tabCommandsStepThroughAndClose();
    void tornOffTabComesBack();
    void tornOffTabDraggedBackLandsWhereDropped_data();
    void tornOffTabDraggedBackLandsWhereDropped();
    void tabDraggedSidewaysMoves_data();
    void tabDraggedSidewaysMoves();
    void tabBehindAnotherIsMarkedUntilActivated_data();
    void tabBehindAnotherIsMarkedUntilActivated();
    void fullStripOffersTheHiddenTabs();
    void onlyRecentlyActiveTabsKeepTheirPages();
    void returningToTheContactsShowsTheChosenContactsCall();
    void providerShowsTheChatOfATabBehindAnother();
    void homeViewRequestShowsTheServiceHomeHub();
    void activationOpensTheDialpadWhereTheCallShows_data();
    void activationOpensTheDialpadWhereTheCallShows();
    void providerMakesACallAGroupCall();
    void sessionPageReachesTheSettingsAndTheRoomMenu();
    void sessionsReachTheMainWindowsAlertState();
    void signingOutWithTabsLeavesNothingBehind();
    // Last: the mode stays in the account's settings.
    void singleClickModeShowsOneTabAtATime();
    void newContactOpensAsACreationTab();
    void newChatStartsAGroupChatFromItsPage();
    void contactsDroppedOnNewStartASpace();

private:
    // Signed in, with the main window shown at a width.
    bool signInWithWidth(int width);
    TabbedCommunicationsModel *tabs() const;
    CommsSessionUiData *uiDataOf(int sessionId) const;
    MenuBarItem *menuItem(int id) const;
    QQuickItem *page() const;
    // The session tabs of the strip, left to right, and their sessions.
    QList<QQuickItem *> shownTabs() const;
    QList<CommsSessionUiData *> tabOrder() const;
    // Calls from the front: the last in the list is the first tab.
    QList<CommsSessionUiData *> startCalls(int count, int firstNumber);
    // Types into the creation page's field of that name and presses Start:
    // the session's tab takes the creation tab's place. Null when it does
    // not.
    CommsSessionUiData *typeAndStart(const QString &field, const QString &text);

    SignedOutClient<> m_client{QStringLiteral("tabarea@lumeris.test"), QStringLiteral("Tab Area")};
    MainWindowController *m_mainWindow = nullptr;
    CommunicationsWindowManager *m_manager = nullptr;
    static constexpr int wide = MainWindowController::MaxWidthExcludingTabs
                                + MainWindowController::MinimumTabAreaWidth + 16;
};

void tst_SessionTabArea::initTestCase()
{
    QVERIFY(m_client.start());
}

void tst_SessionTabArea::cleanupTestCase()
{
    m_client.stop();
}

void tst_SessionTabArea::init()
{
    m_client.warnings()->clear();
}

void tst_SessionTabArea::cleanup()
{
    CoreNavigation::setSingleClickModeForced(false);
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    closeMessageBoxes();
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCall(id);
    QTRY_COMPARE(communicationsWindowCount(), 0);
    if (m_client.application() && m_client.application()->mainWindowController())
        QVERIFY(m_client.signOut());
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(38), QVariant());
    m_mainWindow = nullptr;
    m_manager = nullptr;
}

bool tst_SessionTabArea::signInWithWidth(int width)
{
    if (!m_client.signIn())
        return false;
    m_manager = m_client.application()->communicationsWindowManager();
    m_mainWindow = m_client.application()->mainWindowController();
    if (!m_manager || !m_mainWindow)
        return false;
    m_mainWindow->show();
    if (!QTest::qWaitForWindowExposed(m_mainWindow))
        return false;
    // The window reports its new width a turn after it reads it.
    QSignalSpy widthReported(m_mainWindow, &QWindow::widthChanged);
    m_mainWindow->resize(width, m_mainWindow->height());
    return QTest::qWaitFor([this, width, &widthReported] {
        return m_mainWindow->width() == width && !widthReported.isEmpty();
    }, 2000);
}

TabbedCommunicationsModel *tst_SessionTabArea::tabs() const
{
    return m_manager->tabbedCommunicationsModel();
}

CommsSessionUiData *tst_SessionTabArea::uiDataOf(int sessionId) const
{
    for (int row = 0; row < tabs()->rowCount(); ++row) {
        auto *uiData = qobject_cast<CommsSessionUiData *>(tabs()->tabAt(row));
        if (uiData && uiData->session() && uiData->session()->sessionId() == sessionId)
            return uiData;
    }
    return nullptr;
}

MenuBarItem *tst_SessionTabArea::menuItem(int id) const
{
    return qobject_cast<MenuBarItem *>(m_mainWindow->menuBarHandler()->getMenuItem(id));
}

QQuickItem *tst_SessionTabArea::page() const
{
    return m_mainWindow->rootObject();
}

CommsSessionUiData *tst_SessionTabArea::typeAndStart(const QString &field, const QString &text)
{
    QQuickItem *input = visibleItems(page(), field).value(0);
    if (!input)
        return nullptr;
    input->forceActiveFocus();
    for (const QChar c : text)
        QTest::keyClick(m_mainWindow, c.toLatin1());
    QQuickItem *start = visibleItems(page(), QStringLiteral("creationStart")).value(0);
    if (!start || !QTest::qWaitFor([start] { return start->isEnabled(); }))
        return nullptr;
    const int before = tabs()->count();
    QTest::mouseClick(m_mainWindow, Qt::LeftButton, Qt::NoModifier, pointIn(start, 0.5, 0.5));
    // One tab in place of another: the creation tab goes as the session's comes.
    if (!QTest::qWaitFor([this, before] {
            return tabs()->count() == before && qobject_cast<CommsSessionUiData *>(tabs()->tabAt(0));
        }))
        return nullptr;
    return qobject_cast<CommsSessionUiData *>(tabs()->tabAt(0));
}

QList<QQuickItem *> tst_SessionTabArea::shownTabs() const
{
    return visibleTabs(page());
}

QList<CommsSessionUiData *> tst_SessionTabArea::tabOrder() const
{
    QList<CommsSessionUiData *> order;
    for (int row = 0; row < tabs()->rowCount(); ++row)
        order.append(qobject_cast<CommsSessionUiData *>(tabs()->tabAt(row)));
    return order;
}

QList<CommsSessionUiData *> tst_SessionTabArea::startCalls(int count, int firstNumber)
{
    QList<CommsSessionUiData *> calls;
    for (int i = 0; i < count; ++i) {
        const int id = CoreControl::startCall(QStringLiteral("+49 30 %1").arg(firstNumber + i), false);
        if (id <= 0 || !QTest::qWaitFor([this, id] { return uiDataOf(id) != nullptr; }))
            return {};
        calls.append(uiDataOf(id));
    }
    return calls;
}

void tst_SessionTabArea::wideWindowShowsCallsAsTabs()
{
    QVERIFY(signInWithWidth(wide));
    QVERIFY(m_mainWindow->isTabAreaShown());
    QVERIFY(m_manager->isTabAreaShown());
    QVERIFY(!visibleItems(page(), QStringLiteral("tabAreaEmpty")).isEmpty());

    // The first call is the first tab, active, with its page below the strip.
    const int first = CoreControl::startCall(QStringLiteral("+49 30 901830"), false);
    QVERIFY(first > 0);
    QTRY_COMPARE(tabs()->count(), 1);
    QCOMPARE(communicationsWindowCount(), 0);
    CommsSessionUiData *firstUi = uiDataOf(first);
    QVERIFY(firstUi);
    QVERIFY(firstUi->isActiveTab());
    QCOMPARE(firstUi->type(), int(TabData::MainWindowTab));
    QTRY_COMPARE(tabTitles(page()), QStringList{QStringLiteral("+49 30 901830")});
    QTRY_COMPARE(shownPageUiData(page()), firstUi);

    // A second call opens in front and takes the page.
    const int second = CoreControl::startCall(QStringLiteral("+49 30 901831"), true);
    QVERIFY(second > 0);
    QTRY_COMPARE(tabs()->count(), 2);
    CommsSessionUiData *secondUi = uiDataOf(second);
    QCOMPARE(tabs()->tabAt(0), secondUi);
    QVERIFY(secondUi->isActiveTab());
    QVERIFY(!firstUi->isActiveTab());
    QTRY_COMPARE(tabTitles(page()), (QStringList{QStringLiteral("+49 30 901831"), QStringLiteral("+49 30 901830")}));
    QTRY_COMPARE(shownPageUiData(page()), secondUi);
    // The ringing call's page answers it, as its window would.
    QVERIFY(!visibleItems(page(), QStringLiteral("answerButton")).isEmpty());
    QVERIFY(secondUi->answerCall());
    QTRY_COMPARE(secondUi->sessionState(), int(CommunicationSession::Connected));
    if (!Screenshots::folder().isEmpty()) {
        QTest::qWait(300);
        QVERIFY(Screenshots::save(Screenshots::grabItem(page()), QStringLiteral("client-tab-area.png")));
    }

    // The far end hangs up: its tab goes, the other becomes active.
    QPointer<CommsSessionUiData> goneUi = secondUi;
    QVERIFY(CoreControl::endCall(second));
    QTRY_COMPARE(tabs()->count(), 1);
    QTRY_VERIFY(goneUi.isNull());
    QVERIFY(firstUi->isActiveTab());
    QTRY_COMPARE(shownPageUiData(page()), firstUi);
    QCOMPARE(communicationsWindowCount(), 0);
}

void tst_SessionTabArea::narrowingHandsTheTabsToWindowsOfTheirOwn()
{
    QVERIFY(signInWithWidth(wide));
    const int first = CoreControl::startCall(QStringLiteral("+49 30 901832"), false);
    const int second = CoreControl::startCall(QStringLiteral("+49 30 901833"), false);
    QTRY_COMPARE(tabs()->count(), 2);
    QPointer<CommsSessionUiData> firstUi = uiDataOf(first);
    QPointer<CommsSessionUiData> secondUi = uiDataOf(second);

    // Too narrow for tabs: each session gets its own window, the area goes.
    m_mainWindow->resize(MainWindowController::MaxWidthExcludingTabs, m_mainWindow->height());
    QTRY_VERIFY(!m_mainWindow->isTabAreaShown());
    QVERIFY(!m_manager->isTabAreaShown());
    QCOMPARE(tabs()->count(), 0);
    QCOMPARE(m_manager->detachedWindows().size(), 2);
    QCOMPARE(firstUi->type(), int(TabData::OwnWindow));
    QCOMPARE(secondUi->type(), int(TabData::OwnWindow));
    QTRY_VERIFY(visibleItems(page(), QStringLiteral("tabAreaSlot")).isEmpty());

    // A new call in the narrow window opens in a window of its own, whose
    // page is the same session page.
    const int third = CoreControl::startCall(QStringLiteral("+49 30 901834"), true);
    QVERIFY(third > 0);
    QTRY_COMPARE(m_manager->detachedWindows().size(), 3);
    QCOMPARE(tabs()->count(), 0);
    CommunicationsWindow *window = m_manager->detachedWindows().constLast();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Its page is made between the event loop's turns.
    QQuickItem *sessionPage = nullptr;
    QTRY_VERIFY((sessionPage = QuickItems::findItem(window->contentItem(), QStringLiteral("sessionPage"))));
    QCOMPARE(sessionPage->property("uiData").value<QObject *>(), window->sessionUiData());
    QVERIFY(QuickItems::findItem(window->contentItem(), QStringLiteral("answerButton")));
    // No tab bar to go back to.
    QVERIFY(visibleItems(window->contentItem(), QStringLiteral("returnToTabsButton")).isEmpty());
}

void tst_SessionTabArea::tabCommandsStepThroughAndClose()
{
    QVERIFY(signInWithWidth(wide));
    // The main window's close-tab entry is the compact-tabs command.
    MenuBarItem *close = menuItem(MenuBarActionId::ECompactTabs);
    MenuBarItem *next = menuItem(MenuBarActionId::ENextTab);
    MenuBarItem *previous = menuItem(MenuBarActionId::EPreviousTab);
    QVERIFY(close && next && previous);
    QCOMPARE(next->keySequence(true), QKeySequence(QStringLiteral("Ctrl+Tab")));
    QCOMPARE(previous->keySequence(true), QKeySequence(QStringLiteral("Ctrl+Shift+Tab")));
    QVERIFY(!close->isEnabled());
    QVERIFY(!next->isEnabled());

    // A session without a call, then two calls: C, B, A from the front.
    const int a = CoreControl::startCommunicationSession(CommunicationSession::Idle);
    QVERIFY(a > 0);
    QVERIFY(CoreControl::requestSessionShow(a, true));
    QTRY_COMPARE(tabs()->count(), 1);
    QVERIFY(close->isEnabled());
    QVERIFY(!next->isEnabled());
    const int b = CoreControl::startCall(QStringLiteral("+49 30 901835"), false);
    const int c = CoreControl::startCall(QStringLiteral("+49 30 901836"), false);
    QTRY_COMPARE(tabs()->count(), 3);
    QVERIFY(next->isEnabled() && previous->isEnabled());
    CommsSessionUiData *uiA = uiDataOf(a);
    CommsSessionUiData *uiB = uiDataOf(b);
    CommsSessionUiData *uiC = uiDataOf(c);
    QVERIFY(uiC->isActiveTab());

    // Next and previous step and wrap around at the ends; two tabs fit in
    // the strip, and a step onto the third opens the overflow menu instead.
    auto menuOpen = [this] {
        return !visibleItems(m_mainWindow->contentItem(), QStringLiteral("overflowTab")).isEmpty();
    };
    next->trigger();
    QTRY_VERIFY(uiB->isActiveTab());
    next->trigger();
    QTRY_VERIFY(menuOpen());
    QVERIFY(uiB->isActiveTab());
    QTest::keyClick(m_mainWindow, Qt::Key_Escape);
    QTRY_VERIFY(!menuOpen());
    previous->trigger();
    QTRY_VERIFY(uiC->isActiveTab());
    previous->trigger();
    QTRY_VERIFY(menuOpen());
    QVERIFY(uiC->isActiveTab());
    QTest::keyClick(m_mainWindow, Qt::Key_Escape);
    QTRY_VERIFY(!menuOpen());
    // A, made active, comes to the front: A, C, B.
    tabs()->setCurrentIndex(2);
    QTRY_COMPARE(tabs()->tabAt(0), uiA);
    QVERIFY(uiA->isActiveTab());
    next->trigger();
    QTRY_VERIFY(uiC->isActiveTab());
    previous->trigger();
    QTRY_VERIFY(uiA->isActiveTab());
    QTRY_COMPARE(shownPageUiData(page()), uiA);

    // The tab without a call closes at once. Ctrl+W closes the tab, not the
    // main window, while there is a tab to close.
    QPointer<CommsSessionUiData> goneA = uiA;
    QTest::keyClick(m_mainWindow, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(goneA.isNull());
    QTRY_COMPARE(tabs()->count(), 2);
    QVERIFY(!visibleMessageBox());
    QTest::qWait(50);
    QVERIFY(m_mainWindow->isVisible());

    // With a call running it asks first: cancelled, the tab stays.
    QVERIFY(uiC->isActiveTab());
    close->trigger();
    MessageBoxDialog *box = nullptr;
    QTRY_VERIFY((box = visibleMessageBox()));
    QCOMPARE(boxText(box), QStringLiteral("End the call and close this tab?"));
    auto *buttons = box->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    QVERIFY(cancel);
    cancel->click();
    QTest::qWait(50);
    QCOMPARE(tabs()->count(), 2);
    QVERIFY(uiC->isActiveTab());
    // Accepted, the call ends and its tab goes.
    QPointer<CommsSessionUiData> goneC = uiC;
    close->trigger();
    QTRY_VERIFY((box = visibleMessageBox()));
    QPushButton *end = buttonWithText(box, QStringLiteral("End call"));
    QVERIFY(end);
    end->click();
    QTRY_VERIFY(goneC.isNull());
    QTRY_COMPARE(tabs()->count(), 1);
    QVERIFY(uiB->isActiveTab());
    QVERIFY(!next->isEnabled());
}

void tst_SessionTabArea::tornOffTabComesBack()
{
    QVERIFY(signInWithWidth(wide));
    const int first = CoreControl::startCall(QStringLiteral("+49 30 901837"), false);
    const int second = CoreControl::startCall(QStringLiteral("+49 30 901838"), false);
    QTRY_COMPARE(tabs()->count(), 2);
    QPointer<CommsSessionUiData> firstUi = uiDataOf(first);

    // Torn off, the tab gets a window of its own, which offers the way back.
    emit firstUi->detachTab();
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(m_manager->detachedWindows().size(), 1);
    QPointer<CommunicationsWindow> window = m_manager->detachedWindows().constFirst();
    QCOMPARE(window->sessionUiData(), firstUi.data());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QList<QQuickItem *> buttons = visibleItems(window->contentItem(), QStringLiteral("returnToTabsButton"));
    QCOMPARE(buttons.size(), 1);

    // Back: the window goes and the session is the active tab in front.
    QVERIFY(QMetaObject::invokeMethod(buttons.first(), "clicked"));
    QTRY_VERIFY(window.isNull());
    QTRY_COMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->tabAt(0), firstUi.data());
    QVERIFY(firstUi->isActiveTab());
    QCOMPARE(firstUi->hostWindow(), m_mainWindow);
    QTRY_COMPARE(shownPageUiData(page()), firstUi.data());
    QVERIFY(uiDataOf(second));
}

void tst_SessionTabArea::tornOffTabDraggedBackLandsWhereDropped_data()
{
    QTest::addColumn<int>("onTab");
    QTest::addColumn<qreal>("across");
    QTest::addColumn<int>("expectedRow");

    // The tab left is A; B comes back.
    QTest::newRow("left half of the tab") << 0 << 0.25 << 0;
    QTest::newRow("right half of the tab") << 0 << 0.75 << 1;
    QTest::newRow("on the page below the strip") << -1 << 0.5 << 0;
}

void tst_SessionTabArea::tornOffTabDraggedBackLandsWhereDropped()
{
    QFETCH(int, onTab);
    QFETCH(qreal, across);
    QFETCH(int, expectedRow);

    QVERIFY(signInWithWidth(wide));
    const QList<CommsSessionUiData *> calls = startCalls(2, 901850);
    QCOMPARE(calls.size(), 2);
    QPointer<CommsSessionUiData> b = calls.at(1);
    emit b->detachTab();
    QPointer<CommunicationsWindow> window = m_manager->detachedWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(shownTabs().size(), 1);

    // The drop says where; the window, once its drag is over, hands the
    // session back.
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("tabSessionPage")).size(), 1);
    const QPoint at = onTab < 0 ? pointIn(visibleItems(page(), QStringLiteral("tabSessionPage")).first(), 0.5, 0.5)
                                : pointIn(shownTabs().at(onTab), across, 0.5);
    QVERIFY(dropTabDrag(m_mainWindow, at));
    QCOMPARE(tabs()->count(), 1);
    QVERIFY(QMetaObject::invokeMethod(window->rootObject(), "tabDragFinished",
                                      Q_ARG(QVariant, QVariant(int(Qt::MoveAction)))));
    QTRY_VERIFY(window.isNull());
    QTRY_COMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->tabAt(expectedRow), b.data());
    QVERIFY(b->isActiveTab());
    QCOMPARE(b->type(), int(TabData::MainWindowTab));
    QCOMPARE(b->hostWindow(), m_mainWindow);
    QTRY_COMPARE(shownPageUiData(page()), b.data());
    QTRY_COMPARE(shownTabs().size(), 2);
}

void tst_SessionTabArea::tabDraggedSidewaysMoves_data()
{
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("toTab");
    QTest::addColumn<qreal>("across");
    QTest::addColumn<QList<int>>("expectedOrder");

    // The calls in their starting order B, A (1, 0).
    QTest::newRow("first behind the last") << 0 << 1 << 0.75 << QList<int>{0, 1};
    QTest::newRow("last before the first") << 1 << 0 << 0.25 << QList<int>{0, 1};
    QTest::newRow("first just before the last stays") << 0 << 1 << 0.25 << QList<int>{1, 0};
    QTest::newRow("a short slip is a click") << 0 << 0 << 0.55 << QList<int>{1, 0};
}

void tst_SessionTabArea::tabDraggedSidewaysMoves()
{
    QFETCH(int, fromRow);
    QFETCH(int, toTab);
    QFETCH(qreal, across);
    QFETCH(QList<int>, expectedOrder);

    QVERIFY(signInWithWidth(wide));
    const QList<CommsSessionUiData *> calls = startCalls(2, 901860);
    QCOMPARE(calls.size(), 2);
    QTRY_COMPARE(shownTabs().size(), 2);
    CommsSessionUiData *moved = tabOrder().at(fromRow);

    const QPoint from = pointIn(shownTabs().at(fromRow), 0.5, 0.5);
    const QPoint to = pointIn(shownTabs().at(toTab), across, 0.5);
    QTest::mousePress(m_mainWindow, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(m_mainWindow, (from + to) / 2);
    QTest::mouseMove(m_mainWindow, to);
    QTest::mouseRelease(m_mainWindow, Qt::LeftButton, Qt::NoModifier, to);

    QList<CommsSessionUiData *> expected;
    for (int call : expectedOrder)
        expected.append(calls.at(call));
    QTRY_COMPARE(tabOrder(), expected);
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(communicationsWindowCount(), 0);
    QVERIFY(visibleItems(page(), QStringLiteral("tabDropMark")).isEmpty());
    // Moving changes the order only, not the active tab.
    QVERIFY(calls.at(1)->isActiveTab());
    QVERIFY(tabOrder().contains(moved));
}

void tst_SessionTabArea::tabBehindAnotherIsMarkedUntilActivated_data()
{
    QTest::addColumn<QString>("event");

    QTest::newRow("the session asks for attention") << QStringLiteral("attention");
    QTest::newRow("the other side starts sharing") << QStringLiteral("share");
}

void tst_SessionTabArea::tabBehindAnotherIsMarkedUntilActivated()
{
    QFETCH(QString, event);

    QVERIFY(signInWithWidth(wide));
    const int behindId = CoreControl::startCall(QStringLiteral("+49 30 901870"), true);
    QTRY_VERIFY(uiDataOf(behindId));
    CommsSessionUiData *behind = uiDataOf(behindId);
    QVERIFY(behind->answerCall());
    QTRY_COMPARE(behind->sessionState(), int(CommunicationSession::Connected));
    CommsSessionUiData *front = startCalls(1, 901871).value(0);
    QVERIFY(front && front->isActiveTab());
    QVERIFY(visibleItems(page(), QStringLiteral("tabAttentionMark")).isEmpty());

    auto happen = [&event](CommsSessionUiData *uiData) {
        if (event == QLatin1String("attention"))
            uiData->requestAttention(1);
        else
            QVERIFY(CoreMediaControl::startShare(uiData->session()->sessionId()));
    };
    // The active tab is looked at already: no mark.
    if (event == QLatin1String("attention")) {
        happen(front);
        QVERIFY(!front->needsAttention());
    }
    happen(behind);
    QTRY_VERIFY(behind->needsAttention());
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("tabAttentionMark")).size(), 1);
    QCOMPARE(visibleItems(shownTabs().at(1), QStringLiteral("tabAttentionMark")).size(), 1);
    QVERIFY(!front->needsAttention());

    // Made active, the mark goes, and stays gone once the tab is behind again.
    QTest::mouseClick(m_mainWindow, Qt::LeftButton, Qt::NoModifier, pointIn(shownTabs().at(1), 0.3, 0.5));
    QTRY_VERIFY(behind->isActiveTab());
    QVERIFY(!behind->needsAttention());
    QTRY_VERIFY(visibleItems(page(), QStringLiteral("tabAttentionMark")).isEmpty());
    tabs()->setCurrentIndex(tabOrder().indexOf(front));
    QVERIFY(front->isActiveTab());
    QVERIFY(!behind->needsAttention());
}

void tst_SessionTabArea::fullStripOffersTheHiddenTabs()
{
    QVERIFY(signInWithWidth(wide));
    const QList<CommsSessionUiData *> calls = startCalls(12, 901880);
    QCOMPARE(calls.size(), 12);
    QTRY_COMPARE(tabs()->count(), 12);

    // Only the tabs that fit show, each at least 136 wide; the rest are in
    // the overflow menu, titled as their tabs.
    QTRY_VERIFY(!visibleItems(page(), QStringLiteral("tabOverflowButton")).isEmpty());
    const QList<QQuickItem *> shown = shownTabs();
    QVERIFY(shown.size() >= 1 && shown.size() < 12);
    for (QQuickItem *tab : shown)
        QVERIFY(tab->width() >= 136);
    QQuickItem *area = QuickItems::findItem(page(), QStringLiteral("tabAreaSlot"));
    QVERIFY(area);
    QQuickItem *button = visibleItems(page(), QStringLiteral("tabOverflowButton")).first();
    QVERIFY(button->mapToItem(area, QPointF(button->width(), 0)).x() <= area->width());
    QVERIFY(button->mapToItem(area, QPointF()).x() >= shown.last()->mapToItem(area, QPointF(shown.last()->width(), 0)).x());
    QCOMPARE(calls.last()->isActiveTab(), true);

    QTest::mouseClick(m_mainWindow, Qt::LeftButton, Qt::NoModifier, pointIn(button, 0.5, 0.5));
    QTRY_VERIFY(!visibleItems(m_mainWindow->contentItem(), QStringLiteral("overflowTab")).isEmpty());
    QList<QQuickItem *> listed = visibleItems(m_mainWindow->contentItem(), QStringLiteral("overflowTab"));
    QCOMPARE(listed.size(), 12 - shown.size());
    QStringList listedTitles;
    for (QQuickItem *item : listed)
        listedTitles.append(QuickItems::findItem(item, QStringLiteral("overflowTabTitle"))->property("text").toString());
    QStringList hiddenTitles;
    for (int row = shown.size(); row < 12; ++row)
        hiddenTitles.append(tabs()->tabAt(row)->title());
    QCOMPARE(listedTitles, hiddenTitles);

    // Choosing the last one makes it active, in front.
    CommsSessionUiData *chosen = qobject_cast<CommsSessionUiData *>(tabs()->tabAt(11));
    QTest::mouseClick(m_mainWindow, Qt::LeftButton, Qt::NoModifier, pointIn(listed.last(), 0.5, 0.5));
    QTRY_VERIFY(chosen->isActiveTab());
    QCOMPARE(tabs()->tabAt(0), chosen);
    QTRY_VERIFY(visibleItems(m_mainWindow->contentItem(), QStringLiteral("overflowTab")).isEmpty());
    QTRY_COMPARE(shownPageUiData(page()), chosen);

    // A tab that does not fit, made active another way, comes to the front too.
    CommsSessionUiData *hidden = qobject_cast<CommsSessionUiData *>(tabs()->tabAt(7));
    tabs()->setCurrentIndex(7);
    QTRY_COMPARE(tabs()->tabAt(0), hidden);
    QVERIFY(hidden->isActiveTab());
    QTRY_COMPARE(shownTabs().size(), shown.size());

    // Stepping from the last tab that fits onto one that does not opens the
    // menu instead.
    tabs()->setCurrentIndex(shown.size() - 1);
    menuItem(MenuBarActionId::ENextTab)->trigger();
    QTRY_VERIFY(!visibleItems(m_mainWindow->contentItem(), QStringLiteral("overflowTab")).isEmpty());
    QCOMPARE(tabs()->tabAt(shown.size() - 1)->isActiveTab(), true);
    QTest::keyClick(m_mainWindow, Qt::Key_Escape);
    QTRY_VERIFY(visibleItems(m_mainWindow->contentItem(), QStringLiteral("overflowTab")).isEmpty());
}

void tst_SessionTabArea::onlyRecentlyActiveTabsKeepTheirPages()
{
    QVERIFY(signInWithWidth(wide));
    const QList<CommsSessionUiData *> calls = startCalls(17, 901960);
    QCOMPARE(calls.size(), 17);
    // Each new call was active once: the two oldest pages went.
    QTRY_COMPARE(loadedPages(page()).size(), 15);
    QVERIFY(!loadedPages(page()).contains(calls.at(0)));
    QVERIFY(!loadedPages(page()).contains(calls.at(1)));
    QVERIFY(loadedPages(page()).contains(calls.at(2)));

    // The oldest comes back when its tab is active; the least recent goes.
    tabs()->setCurrentTab(calls.at(0), true);
    QTRY_COMPARE(shownPageUiData(page()), calls.at(0));
    QTRY_COMPARE(loadedPages(page()).size(), 15);
    QVERIFY(!loadedPages(page()).contains(calls.at(2)));

    // A tab that goes leaves room for the next one activated.
    QPointer<CommsSessionUiData> gone = calls.at(16);
    QVERIFY(CoreControl::endCall(gone->session()->sessionId()));
    QTRY_VERIFY(gone.isNull());
    tabs()->setCurrentTab(calls.at(1), true);
    QTRY_COMPARE(shownPageUiData(page()), calls.at(1));
    QTRY_COMPARE(loadedPages(page()).size(), 15);
    QVERIFY(loadedPages(page()).contains(calls.at(3)));
}

void tst_SessionTabArea::signingOutWithTabsLeavesNothingBehind()
{
    QVERIFY(signInWithWidth(wide));
    CoreSessionControl *control = CoreSessionControl::signedIn();
    QVERIFY(control);
    CoreSettingsScope scope = CoreSettingsStore::open(
        CoreSettingsStore::ContextScope, qobject_cast<CoreAccount *>(control->parent())->userSettings());
    QVERIFY(scope.write(scope.makeKey(38), false));
    QVERIFY(CoreControl::startCall(QStringLiteral("+49 30 901839"), false) > 0);
    QVERIFY(CoreControl::startCall(QStringLiteral("+49 30 901840"), true) > 0);
    QTRY_COMPARE(tabs()->count(), 2);
    QList<QPointer<CommsSessionUiData>> uiData{qobject_cast<CommsSessionUiData *>(tabs()->tabAt(0)),
                                               qobject_cast<CommsSessionUiData *>(tabs()->tabAt(1))};

    QVERIFY(m_client.signOut());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(uiData.at(0).isNull() && uiData.at(1).isNull());
    QCOMPARE(communicationsWindowCount(), 0);
    if (CommunicationsWindowManager *manager = m_client.application()->communicationsWindowManager())
        QCOMPARE(manager->tabbedCommunicationsModel()->count(), 0);
    QVERIFY(scope.remove(scope.makeKey(38)));

    // The next main window starts narrow: its calls open in windows of their
    // own, whatever the last window's width was.
    QVERIFY(m_client.signIn());
    CommunicationsWindowManager *manager = m_client.application()->communicationsWindowManager();
    QVERIFY(manager);
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QVERIFY(mainWindow);
    QVERIFY(!mainWindow->isTabAreaShown());
    QVERIFY(!manager->isTabAreaShown());
    QVERIFY(CoreControl::startCall(QStringLiteral("+49 30 901841"), false) > 0);
    QCOMPARE(manager->tabbedCommunicationsModel()->count(), 0);
    QTRY_COMPARE(communicationsWindowCount(), 1);
}

void tst_SessionTabArea::singleClickModeShowsOneTabAtATime()
{
    CoreNavigation::setSingleClickModeForced(true);
    const bool signedIn = signInWithWidth(wide);
    CoreNavigation::setSingleClickModeForced(false);
    QVERIFY(signedIn);
    QVERIFY(m_mainWindow->singleClickMode());
    const QList<CommsSessionUiData *> calls = startCalls(3, 901910);
    QCOMPARE(calls.size(), 3);
    QTRY_COMPARE(shownTabs().size(), 1);
    QTRY_VERIFY(!visibleItems(page(), QStringLiteral("tabOverflowButton")).isEmpty());
    QCOMPARE(tabOrder(), (QList<CommsSessionUiData *>{calls.at(2), calls.at(1), calls.at(0)}));

    // Next turns the tabs round, keeping the active one first and shown.
    menuItem(MenuBarActionId::ENextTab)->trigger();
    QTRY_COMPARE(tabOrder(), (QList<CommsSessionUiData *>{calls.at(1), calls.at(0), calls.at(2)}));
    QVERIFY(calls.at(1)->isActiveTab());
    menuItem(MenuBarActionId::EPreviousTab)->trigger();
    menuItem(MenuBarActionId::EPreviousTab)->trigger();
    QTRY_COMPARE(tabOrder(), (QList<CommsSessionUiData *>{calls.at(0), calls.at(2), calls.at(1)}));
    QVERIFY(calls.at(0)->isActiveTab());
    QTRY_COMPARE(shownPageUiData(page()), calls.at(0));

    // A tab made active elsewhere moves to the first row.
    tabs()->setCurrentIndex(2);
    QTRY_COMPARE(tabs()->tabAt(0), calls.at(1));
    QVERIFY(calls.at(1)->isActiveTab());
    QCOMPARE(shownTabs().size(), 1);

    // Past 28 tabs, the one nearest the end without a call closes; calls stay.
    const int idle = CoreControl::startCommunicationSession(CommunicationSession::Idle);
    QVERIFY(idle > 0);
    QVERIFY(CoreControl::requestSessionShow(idle, true));
    QTRY_VERIFY(uiDataOf(idle));
    QPointer<CommsSessionUiData> spare = uiDataOf(idle);
    QCOMPARE(startCalls(24, 901920).size(), 24);
    QCOMPARE(tabs()->count(), 28);
    QVERIFY(spare);
    QCOMPARE(startCalls(1, 901950).size(), 1);
    QTRY_VERIFY(spare.isNull());
    QCOMPARE(tabs()->count(), 28);
    QCOMPARE(startCalls(1, 901951).size(), 1);
    QTest::qWait(50);
    QCOMPARE(tabs()->count(), 29);
}

void tst_SessionTabArea::returningToTheContactsShowsTheChosenContactsCall()
{
    const QJsonArray contacts{
        QJsonObject{{"id", "c-1"}, {"address", "ada@lumeris.test"}, {"displayName", "Ada Quill"}},
        QJsonObject{{"id", "c-2"}, {"address", "ben@lumeris.test"}, {"displayName", "Ben Rowe"}},
    };
    QVERIFY(m_client.provider()->changeAccount({{"contacts", contacts}}));
    const auto noContacts = qScopeGuard([this] { m_client.provider()->changeAccount({{"contacts", QJsonArray()}}); });
    QVERIFY(signInWithWidth(wide));
    const int adaCall = CoreControl::startCall(QStringLiteral("ada@lumeris.test"), true);
    QTRY_VERIFY(uiDataOf(adaCall));
    const int benCall = CoreControl::startCall(QStringLiteral("ben@lumeris.test"), true);
    QTRY_VERIFY(uiDataOf(benCall));
    QTRY_VERIFY(uiDataOf(benCall)->isActiveTab());
    QObject *ada = uiDataOf(adaCall)->session()->contact();
    QVERIFY(ada);

    // Ada chosen in the list, a look at the call history, and back.
    ContactSelectionHandler *selection = m_mainWindow->contactSelectionHandler();
    QTRY_VERIFY([&] {
        selection->selectByContact(QVariant::fromValue(ada));
        return selection->currentIndex() >= 0;
    }());
    m_mainWindow->showCallHistory();
    QVERIFY(uiDataOf(benCall)->isActiveTab());
    m_mainWindow->showContactsView();
    QTRY_VERIFY(uiDataOf(adaCall)->isActiveTab());
    QVERIFY(!uiDataOf(benCall)->isActiveTab());
}

void tst_SessionTabArea::providerShowsTheChatOfATabBehindAnother()
{
    // Calls with contacts: only they have a chat beside the call.
    const QJsonArray contacts{
        QJsonObject{{"id", "c-1"}, {"address", "ada@lumeris.test"}, {"displayName", "Ada Quill"}},
        QJsonObject{{"id", "c-2"}, {"address", "ben@lumeris.test"}, {"displayName", "Ben Rowe"}},
    };
    QVERIFY(m_client.provider()->changeAccount({{"contacts", contacts}}));
    const auto noContacts = qScopeGuard([this] { m_client.provider()->changeAccount({{"contacts", QJsonArray()}}); });
    QVERIFY(signInWithWidth(wide));
    const int adaCall = CoreControl::startCall(QStringLiteral("ada@lumeris.test"), true);
    QTRY_VERIFY(uiDataOf(adaCall));
    const int benCall = CoreControl::startCall(QStringLiteral("ben@lumeris.test"), true);
    QTRY_VERIFY(uiDataOf(benCall));
    CommsSessionUiData *behind = uiDataOf(adaCall);
    QTRY_COMPARE(shownPageUiData(page()), uiDataOf(benCall));
    const QString session = QString::number(behind->session()->sessionId());

    // Asked to hide the chat, the tab comes to the front without it; asked
    // to show it, the chat opens beside the call.
    QCOMPARE(ProviderCommands::run(QStringLiteral("chat-pane"), {session, QStringLiteral("off")}), QString());
    QTRY_COMPARE(shownPageUiData(page()), behind);
    QVERIFY(behind->isActiveTab());
    QTRY_VERIFY(visibleItems(page(), QStringLiteral("chatArea")).isEmpty());
    QCOMPARE(ProviderCommands::run(QStringLiteral("chat-pane"), {session, QStringLiteral("on")}), QString());
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("chatArea")).size(), 1);
    QVERIFY(behind->rightPaneChatVisible());
    QCOMPARE(communicationsWindowCount(), 0);
}

void tst_SessionTabArea::homeViewRequestShowsTheServiceHomeHub()
{
    QVERIFY(signInWithWidth(wide));
    m_mainWindow->showCallHistory();
    // The core's session manager asks for it.
    QCOMPARE(ProviderCommands::run(QStringLiteral("home-view"), {}), QString());
    QCOMPARE(m_mainWindow->leftpaneButtonsModel()->activeView(), 2);
    // The provider offers no page for it: the view says so.
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("serviceHomeHubNone")).size(), 1);
    QCOMPARE(visibleItems(page(), QStringLiteral("serviceHomeHubNone")).first()->property("text").toString(),
             QStringLiteral("Your provider offers no service home page."));
    QVERIFY(visibleItems(page(), QStringLiteral("serviceHomeHubView")).isEmpty());
    m_mainWindow->showContactsView();
    QCOMPARE(m_mainWindow->leftpaneButtonsModel()->activeView(), 1);

    // The provider names a page (off screen here: no web engine in tests);
    // only an http or https one counts.
    auto *hubView = page()->findChild<QQuickItem *>(QStringLiteral("serviceHomeHubView"));
    QVERIFY(hubView);
    QSignalSpy changed(m_mainWindow, &MainWindowController::serviceHomeHubAddressChanged);
    QCOMPARE(ProviderCommands::run(QStringLiteral("home-hub"), {QStringLiteral("file:///etc/passwd")}),
             QStringLiteral("the address is no http or https address"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(ProviderCommands::run(QStringLiteral("home-hub"), {QStringLiteral("https://home.lumeris.test/hub")}),
             QString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(hubView->property("address").toString(), QStringLiteral("https://home.lumeris.test/hub"));
    QCOMPARE(ProviderCommands::run(QStringLiteral("home-hub"), {QStringLiteral("off")}), QString());
    QCOMPARE(hubView->property("address").toString(), QString());
}

void tst_SessionTabArea::activationOpensTheDialpadWhereTheCallShows_data()
{
    // Whether the call's tab is torn off into a window of its own, and the
    // link kind of client configuration 120; whether the call's own dial
    // pad opens.
    QTest::addColumn<bool>("tornOff");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("dialpad");
    QTest::newRow("tab") << false << "open-in-tab" << true;
    QTest::newRow("own window") << true << "open-in-tab" << true;
    QTest::newRow("link not handled") << true << "elsewhere" << false;
}

void tst_SessionTabArea::activationOpensTheDialpadWhereTheCallShows()
{
    QFETCH(bool, tornOff);
    QFETCH(QString, link);
    QFETCH(bool, dialpad);
    CoreControl::setConfigurationValue(120, link);
    const auto restore = qScopeGuard([] { CoreControl::setConfigurationValue(120, QVariant()); });
    QVERIFY(signInWithWidth(wide));
    const QList<CommsSessionUiData *> calls = startCalls(1, 901990);
    QCOMPARE(calls.size(), 1);
    CommsSessionUiData *call = calls.first();
    if (tornOff) {
        emit call->detachTab();
        QTRY_COMPARE(communicationsWindowCount(), 1);
    }
    const int view = m_mainWindow->leftpaneButtonsModel()->activeView();
    QVERIFY(!call->dialpadVisible());

    // The provider asks for the user's attention to the call.
    QVERIFY(CoreControl::requestSessionActivation(call->session()->sessionId()));
    QCOMPARE(call->dialpadVisible(), dialpad);
    QCOMPARE(call->type(), int(tornOff ? TabData::OwnWindow : TabData::MainWindowTab));
    // The main window's own dial pad stays away.
    QCOMPARE(m_mainWindow->leftpaneButtonsModel()->activeView(), view);
}

void tst_SessionTabArea::providerMakesACallAGroupCall()
{
    QVERIFY(signInWithWidth(wide));
    const QList<CommsSessionUiData *> calls = startCalls(1, 901995);
    QCOMPARE(calls.size(), 1);
    CommsSessionUiData *call = calls.first();
    const QString session = QString::number(call->session()->sessionId());
    QCOMPARE(call->infoPaneView(), int(CommsUIDefs::None));
    // Others join: the call's information opens on the room.
    QCOMPARE(ProviderCommands::run(QStringLiteral("group-call"), {session}), QString());
    QVERIFY(call->session()->isGroup());
    QCOMPARE(call->infoPaneView(), int(CommsUIDefs::RoomInfo));
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("infoPane")).size(), 1);
    QCOMPARE(ProviderCommands::run(QStringLiteral("group-call"), {session}),
             QStringLiteral("the session is a group already"));
    // The pane shown is the choice kept for the next group call.
    const QObject *userSettings = m_client.application()->primaryCoreObject()->userSettings();
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings);
    QCOMPARE(scope.read(scope.makeKey(65), false).toBool(), true);
    QVERIFY(scope.write(scope.makeKey(65), QVariant()));
}

void tst_SessionTabArea::sessionPageReachesTheSettingsAndTheRoomMenu()
{
    // The account calls from the computer and has a room of its own: the
    // menu bar's Communications menu offers My Room.
    CoreControl::setConfigurationValue(124, true);
    CoreControl::setConfigurationValue(499, true);
    const auto restore = qScopeGuard([] {
        CoreControl::setConfigurationValue(124, QVariant());
        CoreControl::setConfigurationValue(499, QVariant());
    });
    QVERIFY(signInWithWidth(wide));
    const QList<CommsSessionUiData *> calls = startCalls(1, 901997);
    QCOMPARE(calls.size(), 1);
    CommsSessionUiData *call = calls.first();
    // The main window's room invitations are the session's.
    const MenuBarItem *myRoom = m_mainWindow->menuBarHandler()->findItemByKey(MenuBarMenuId::EMyRoom);
    QVERIFY(myRoom);
    QVERIFY(myRoom->menuModel());
    QCOMPARE(call->invitationMenuModel(), static_cast<QObject *>(myRoom->menuModel()));
    // A link of the session's page opens the settings at its page.
    emit call->openPreferences(SettingsPageType::Advanced);
    const SettingsPage *shown = m_client.application()->settingsModel()->activePage();
    QVERIFY(shown);
    QCOMPARE(shown->type(), int(SettingsPageType::Advanced));
}

void tst_SessionTabArea::sessionsReachTheMainWindowsAlertState()
{
    QVERIFY(signInWithWidth(wide));
    const QList<CommsSessionUiData *> calls = startCalls(1, 901970);
    QCOMPARE(calls.size(), 1);
    // A tab torn off ends what the window remembered of an alert.
    m_mainWindow->resetAlertMinimised(true);
    QVERIFY(m_mainWindow->wasMinimisedBeforeAlert());
    emit calls.first()->detachTab();
    QVERIFY(!m_mainWindow->wasMinimisedBeforeAlert());
    QTRY_COMPARE(communicationsWindowCount(), 1);

    // A session shown for its alert restores the window's state only for
    // the session it remembered.
    const QString id = QString::number(calls.first()->session()->sessionId());
    bool handled = false;
    m_mainWindow->showMinimized();
    QTRY_VERIFY(m_mainWindow->windowStates().testFlag(Qt::WindowMinimized));
    m_mainWindow->raiseForAlert(id, &handled);
    QVERIFY(m_mainWindow->wasMinimisedBeforeAlert());
    emit m_manager->alertedSessionShown(QStringLiteral("41"));
    QVERIFY(m_mainWindow->wasMinimisedBeforeAlert());
    emit m_manager->alertedSessionShown(id);
    QVERIFY(!m_mainWindow->wasMinimisedBeforeAlert());
    m_mainWindow->showNormal();
}

QTEST_APPLESS_MAIN(tst_SessionTabArea)
void tst_SessionTabArea::newContactOpensAsACreationTab()
{
    QVERIFY(signInWithWidth(wide));
    const int call = CoreControl::startCall(QStringLiteral("+49 30 901870"), false);
    QVERIFY(call > 0);
    QTRY_COMPARE(tabs()->count(), 1);
    CommsSessionUiData *callUi = uiDataOf(call);

    // The "new" popup's choice opens the tab in front of the call's.
    QVERIFY(QMetaObject::invokeMethod(m_mainWindow, "openCreationTabFromPopup",
                                      Q_ARG(int, int(CreationUiModes::NewContact))));
    QTRY_COMPARE(tabs()->count(), 2);
    QPointer<CreationUiData> creation = qobject_cast<CreationUiData *>(tabs()->tabAt(0));
    QVERIFY(creation);
    QVERIFY(creation->isActiveTab());
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("tabCreationPage")).size(), 1);
    QVERIFY(visibleItems(page(), QStringLiteral("tabSessionPage")).isEmpty());
    QCOMPARE(tabTitles(page()).first(), CreationUiModes::modeText(CreationUiModes::NewContact));
    const QList<QQuickItem *> cards = visibleItems(page(), QStringLiteral("creationContactCard"));
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards.first()->property("mode").toInt(), 2);

    // Something typed on the card: the tab's close button asks first.
    QVERIFY(cards.first()->setProperty("edits", QVariantMap{{QStringLiteral("1"), QStringLiteral("Nora")}}));
    QTRY_VERIFY(creation->hasInputData());
    const QList<QQuickItem *> closeButtons = visibleItems(visibleTabs(page()).first(), QStringLiteral("tabCloseButton"));
    QCOMPARE(closeButtons.size(), 1);
    QTest::mouseClick(m_mainWindow, Qt::LeftButton, Qt::NoModifier, pointIn(closeButtons.first(), 0.5, 0.5));
    QTRY_VERIFY(creation->discardQuestion());
    emit creation->discardQuestion()->finished(true, false);
    QTRY_VERIFY(creation.isNull());
    QTRY_COMPARE(tabs()->count(), 1);
    QTRY_COMPARE(shownPageUiData(page()), static_cast<QObject *>(callUi));
}

void tst_SessionTabArea::newChatStartsAGroupChatFromItsPage()
{
    QVERIFY(signInWithWidth(wide));
    auto *account = qobject_cast<CoreAccount *>(CoreSessionControl::signedIn()->parent());
    QVERIFY(account);
    AccountContext *context = account->contextHandle();
    QVERIFY(context->addContact(QStringLiteral("c-w-1"), QStringLiteral("lena.w@lumeris.test"),
                                QStringLiteral("Lena Fischer")));
    QVERIFY(context->addContact(QStringLiteral("c-w-2"), QStringLiteral("maria.w@lumeris.test"),
                                QStringLiteral("María López")));
    QVERIFY(QMetaObject::invokeMethod(m_mainWindow, "openCreationTabFromPopup",
                                      Q_ARG(int, int(CreationUiModes::NewChat))));
    QTRY_COMPARE(tabs()->count(), 1);
    QPointer<CreationUiData> creation = qobject_cast<CreationUiData *>(tabs()->tabAt(0));
    QVERIFY(creation && creation->searchManager());
    creation->searchManager()->setTypingDelay(0);
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("creationSearchField")).size(), 1);
    QQuickItem *search = visibleItems(page(), QStringLiteral("creationSearchField")).first();
    // The search takes the keys as the form opens.
    QTRY_VERIFY(search->hasActiveFocus());

    // Each name typed finds its person; a click chooses them.
    for (const QString &typed : {QStringLiteral("len"), QStringLiteral("mar")}) {
        search->forceActiveFocus();
        for (const QChar c : typed)
            QTest::keyClick(m_mainWindow, c.toLatin1());
        QTRY_COMPARE(visibleItems(page(), QStringLiteral("creationSearchResult")).size(), 1);
        QQuickItem *result = visibleItems(page(), QStringLiteral("creationSearchResult")).first();
        QTest::mouseClick(m_mainWindow, Qt::LeftButton, Qt::NoModifier, pointIn(result, 0.5, 0.5));
        QTRY_VERIFY(visibleItems(page(), QStringLiteral("creationSearchResult")).isEmpty());
    }
    QCOMPARE(creation->target()->selectedIds(), QStringList({QStringLiteral("c-w-1"), QStringLiteral("c-w-2")}));
    QTRY_VERIFY(creation->hasInputData());
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("creationChosenPerson")).size(), 2);

    // Enter with nobody found takes the text as an address: one that is
    // none is marked until its button takes it out again.
    search->forceActiveFocus();
    for (const QChar c : QStringLiteral("no one"))
        QTest::keyClick(m_mainWindow, c.toLatin1());
    QTest::keyClick(m_mainWindow, Qt::Key_Return);
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("creationChosenPerson")).size(), 3);
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("creationInvalidNames")).size(), 1);
    QQuickItem *invalid = visibleItems(page(), QStringLiteral("creationChosenPerson")).last();
    QTest::mouseClick(m_mainWindow, Qt::LeftButton, Qt::NoModifier, pointIn(invalid, 0.5, 0.5));
    QTRY_VERIFY(visibleItems(page(), QStringLiteral("creationInvalidNames")).isEmpty());
    QCOMPARE(creation->target()->rowCount(), 2);

    // The chat's tab takes the creation tab's place, with the message sent.
    CommsSessionUiData *chatUi = typeAndStart(QStringLiteral("creationMessageField"), QStringLiteral("Hi both"));
    QTRY_VERIFY(creation.isNull());
    QCOMPARE(tabs()->count(), 1);
    QVERIFY(chatUi && chatUi->session() && chatUi->session()->chat());
    CoreChatMessageModel *messages = chatUi->session()->chat()->chatModel();
    QCOMPARE(messages->index(messages->rowCount() - 1, 0).data(CoreChatMessageModel::MessageTextRole).toString(),
             QStringLiteral("Hi both"));
    QTRY_COMPARE(shownPageUiData(page()), static_cast<QObject *>(chatUi));
}

void tst_SessionTabArea::contactsDroppedOnNewStartASpace()
{
    QVERIFY(signInWithWidth(wide));
    CoreSessionControl *sessions = CoreSessionControl::signedIn();
    auto *account = qobject_cast<CoreAccount *>(sessions->parent());
    QVERIFY(account);
    AccountContext *context = account->contextHandle();
    Contact *lena = context->addContact(QStringLiteral("c-s-1"), QStringLiteral("lena.s@lumeris.test"),
                                        QStringLiteral("Lena Fischer"));
    Contact *maria = context->addContact(QStringLiteral("c-s-2"), QStringLiteral("maria.s@lumeris.test"),
                                         QStringLiteral("María López"));
    QVERIFY(lena && maria);
    const QByteArray keys = QByteArray::number(lena->contactKey()) + ',' + QByteArray::number(maria->contactKey());
    QTRY_COMPARE(visibleItems(page(), QStringLiteral("newButton")).size(), 1);
    const QPoint at = pointIn(visibleItems(page(), QStringLiteral("newButton")).first(), 0.5, 0.5);

    // A provider without spaces: the button takes no people.
    sessions->setSpacesOffered(false);
    QVERIFY(!dropContacts(m_mainWindow, at, keys));
    QCOMPARE(tabs()->count(), 0);

    sessions->setSpacesOffered(true);
    const auto noSpaces = qScopeGuard([sessions] { sessions->setSpacesOffered(false); });
    QVERIFY(dropContacts(m_mainWindow, at, keys));
    QTRY_COMPARE(tabs()->count(), 1);
    QPointer<CreationUiData> creation = qobject_cast<CreationUiData *>(tabs()->tabAt(0));
    QVERIFY(creation);
    QCOMPARE(creation->mode(), int(CreationUiModes::NewConferaSpace));
    QCOMPARE(creation->target()->selectedIds(), QStringList({QStringLiteral("c-s-1"), QStringLiteral("c-s-2")}));

    // The tab follows the main window's single-click mode.
    ConfigValueEntry singleClick(MainWindowIds::SingleClickModeSetting, false, account);
    const bool before = m_mainWindow->singleClickMode();
    QCOMPARE(creation->singleClickMode(), before);
    singleClick.setBoolValue(!before);
    QTRY_COMPARE(creation->singleClickMode(), !before);
    singleClick.setBoolValue(before);
    QTRY_COMPARE(creation->singleClickMode(), before);

    QTRY_COMPARE(visibleItems(page(), QStringLiteral("creationSpaceName")).size(), 1);
    // The space's tab takes the creation tab's place.
    CommsSessionUiData *spaceUi = typeAndStart(QStringLiteral("creationSpaceName"), QStringLiteral("Plans"));
    QTRY_VERIFY(creation.isNull());
    QCOMPARE(tabs()->count(), 1);
    QVERIFY(spaceUi && spaceUi->session() && spaceUi->session()->chat());
    QVERIFY(spaceUi->session()->chat()->isSpace());
    QCOMPARE(spaceUi->session()->chat()->firstName(), QStringLiteral("Plans"));
    QTRY_COMPARE(shownPageUiData(page()), static_cast<QObject *>(spaceUi));
}

#include "tst_sessiontabarea.moc"
