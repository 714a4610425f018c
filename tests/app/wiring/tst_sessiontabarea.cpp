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

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedOutClient.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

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

// The visible tabs' titles, left to right.
QStringList tabTitles(QQuickItem *root)
{
    QStringList titles;
    for (QQuickItem *tab : visibleItems(root, QStringLiteral("sessionTab"))) {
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
    void signingOutWithTabsLeavesNothingBehind();

private:
    // Signed in, with the main window shown at a width.
    bool signInWithWidth(int width);
    TabbedCommunicationsModel *tabs() const;
    CommsSessionUiData *uiDataOf(int sessionId) const;
    MenuBarItem *menuItem(int id) const;
    QQuickItem *page() const;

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
    QQuickItem *sessionPage = QuickItems::findItem(window->contentItem(), QStringLiteral("sessionPage"));
    QVERIFY(sessionPage);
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

    // Next and previous wrap around at the ends.
    next->trigger();
    QTRY_VERIFY(uiB->isActiveTab());
    next->trigger();
    QTRY_VERIFY(uiA->isActiveTab());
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

QTEST_APPLESS_MAIN(tst_SessionTabArea)
#include "tst_sessiontabarea.moc"
