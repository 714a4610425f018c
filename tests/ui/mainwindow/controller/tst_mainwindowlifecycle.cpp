// The main window controller's life over the stand-in core: what it
// publishes to its page, what it builds without a signed-in account, where
// it opens and what it stores when it goes, and the sizes it answers with
// and without a screen.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/window/FocusHelper.h"
#include "ui/framework/window/NormalGeometryKeeper.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/mainwindow/badges/BadgeHandler.h"
#include "ui/mainwindow/controller/MainWindowController.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds main window controllers over one signed-in core that lasts the whole run, and compares
// what they publish, answer and store with fixed expectations. initTestCase() starts the core and
// registers the QML types before the warning collector is attached to the shared engine; after
// each test, cleanup() fails it if that collector holds a warning. Most tests get their window
// from makeController() and may destroy it midway, because the destructor is what writes the
// window's settings. Those settings live in the core under numbers and outlast a window, so a test
// that depends on them sets or clears them first.
const QStringList contextPropertyNames = {
    "activeModel", "activeSelectionHandler", "mainWindowBaseModel", "contactSelectionHandler",
    "mainWindowSearchManager", "actionsProvider", "timelineSelectionHandler",
    "conversationSelectionHandler", "timelineModel", "proxyTimelineModel", "badgeHandler",
    "errorInfoModel", "menuHandler", "menuBarHandler", "profilePictureHelper", "mediaAudioHelper", "guestHelper",
    "conferaConversationModel", "conferaModelMentions", "conferaModelFlagged",
    "conferaConversationsFilter", "commsDragDropHandler", "presenceHelper", "focusHelper"};

// The records of level 4 (errors) that came from the controller's sources.
int controllerErrors(const MemoryLogAppender &log)
{
    // Counts by level and source file name together, so errors that other sources log while a
    // controller is being built do not count.
    int count = 0;
    for (const LogEntry &entry : log.entries()) {
        if (entry.level == 4 && entry.file.contains(QLatin1String("MainWindowController")))
            ++count;
    }
    return count;
}

} // namespace

class TestMainWindowLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void pageSeesTheContextProperties();
    void fixedValues();
    void buildsWithoutAnAccount_data();
    void buildsWithoutAnAccount();
    void maximisedWindowStoresItsNormalGeometry_data();
    void maximisedWindowStoresItsNormalGeometry();
    void placement_data();
    void placement();
    void sizesWithoutAScreen();

private:
    // The caller owns the window and can destroy it in the middle of a test with reset(), which
    // the storing test relies on.
    std::unique_ptr<MainWindowController> makeController();

    // Shared by the tests, so global settings that one window stores are still there for the next
    // test.
    SignedInCore m_core;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void TestMainWindowLifecycle::initTestCase()
{
    // When this fails, QtTest skips the test functions, so none of them runs against a core that
    // did not start.
    QVERIFY(m_core.start(setUpPageEngine));
    // The page names the client's own QML types.
    registerQmlTypes();
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestMainWindowLifecycle::cleanupTestCase()
{
    // cleanup() uses the collector without a null check, so it may be released here, after the
    // last test, but no earlier.
    m_warnings.reset();
}

void TestMainWindowLifecycle::cleanup()
{
    // Runs after each data row as well, and puts the collected warnings into the failure message.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

std::unique_ptr<MainWindowController> TestMainWindowLifecycle::makeController()
{
    // The session is the one collaborator passed. The UI controller, the action registry and the
    // window manager stay null, so what these tests call has to work without them.
    return std::make_unique<MainWindowController>(m_core.session(), nullptr, nullptr, nullptr, nullptr, false);
}

void TestMainWindowLifecycle::pageSeesTheContextProperties()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    // The spy has to exist before the call below, since the signal is emitted while the properties
    // are being published.
    QSignalSpy singleClick(controller.get(), &MainWindowController::singleClickModeChanged);
    QVERIFY(controller->publishContextProperties());
    // The page hears the mode once, even though it never changed.
    QCOMPARE(singleClick.count(), 1);

    QQmlContext *context = controller->windowContext();
    for (const QString &name : contextPropertyNames) {
        // An unknown name gives an invalid variant, while a name published with a null object
        // still gives a valid one. That is why this loop can include the four names that the next
        // loop expects to be null.
        QVariant value = context->contextProperty(name);
        QVERIFY2(value.isValid(), qPrintable(name + " is not published"));
    }
    // The service's conversation lists exist as names, with null values.
    for (const char *name : {"conferaConversationModel", "conferaModelMentions", "conferaModelFlagged",
                             "conferaConversationsFilter"}) {
        // An invalid variant would also convert to nullptr here, so this check proves something
        // only because the loop above has found the names.
        QCOMPARE(context->contextProperty(QString::fromLatin1(name)).value<QObject *>(), nullptr);
    }
    QCOMPARE(context->contextProperty("timelineModel").value<QObject *>(),
             static_cast<QObject *>(controller->timelineModel()));
    QCOMPARE(context->contextProperty("mainWindowBaseModel").value<QObject *>(),
             static_cast<QObject *>(controller->mainWindowBaseModel()));
    auto *focus = context->contextProperty("focusHelper").value<QObject *>();
    QVERIFY(qobject_cast<FocusHelper *>(focus));

    // Published again, the page keeps the objects it has.
    QVERIFY(controller->publishContextProperties());
    QCOMPARE(context->contextProperty("focusHelper").value<QObject *>(), focus);
}

void TestMainWindowLifecycle::fixedValues()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    // The first pass reads the values of a new window, the second reads them after showDialpad()
    // and setTimelineFilter(2) have run once.
    for (int pass = 0; pass < 2; ++pass) {
        // Read by name through the meta-object, as a page does. A missing property would convert
        // to 0 and fail against 404 or 28.
        QCOMPARE(controller->property("maxWidthExcludingTabs").toInt(), 404);
        QCOMPARE(controller->property("executiveSelectorHeight").toInt(), 28);
        QCOMPARE(controller->property("formCommunicationTitleChangeProperty").toString(), QString());
        QCOMPARE(controller->property("enableMessagingPreview").toBool(), false);
        // The second pass after a view change and a filter change.
        controller->showDialpad();
        controller->setTimelineFilter(2);
    }
    QCOMPARE(controller->badgeHandler()->mode(), 1);
    // The fourth web page has index 3, so 4 lies just past it and -1 just before the first; both
    // have to answer null.
    QCOMPARE(controller->getWebButtonHandler(4), nullptr);
    QCOMPARE(controller->getWebButtonHandler(-1), nullptr);
    QSignalSpy text(controller.get(), &MainWindowController::textRequested);
    controller->requestEmptyText();
    QCOMPARE(text.count(), 1);
    QCOMPARE(text.first().value(0).toString(), QString());
}

void TestMainWindowLifecycle::buildsWithoutAnAccount_data()
{
    // The two rows lack the account at different depths: a null session pointer, and a session
    // whose account is missing. Code that checks just the pointer would pass the first row and
    // fail the second.
    QTest::addColumn<bool>("withSession");
    QTest::newRow("no core session") << false;
    QTest::newRow("core session without an account") << true;
}

void TestMainWindowLifecycle::buildsWithoutAnAccount()
{
    QFETCH(bool, withSession);
    // Declared outside the inner block so that the session outlives the controller that points to
    // it.
    CoreSession signedOut;
    // Has to exist before the controller, because the errors counted below are logged during
    // construction.
    MemoryLogAppender log;
    {
        MainWindowController controller(withSession ? &signedOut : nullptr, nullptr, nullptr, nullptr, nullptr,
                                        false);
        // Each step that needed the account said so.
        QVERIFY(controllerErrors(log) > 0);
        QCOMPARE(controller.ownDisplayName(), QString());
        QVERIFY(controller.timelineModel());
        QCOMPARE(controller.timelinefilterflag(), 0);
        // These calls have no result to compare; the row passes if they return without an account
        // to work on.
        controller.showCallHistory();
        controller.setTimelineFilter(2);
        controller.showDirectoryView();
        controller.checkVoiceMails();
        controller.deleteVoiceMails();
        QVERIFY(controller.publishContextProperties());
    }
}

void TestMainWindowLifecycle::maximisedWindowStoresItsNormalGeometry_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<bool>("geometryFirst");
    // The offscreen platform changes the state before the geometry; a window
    // manager may first move and resize the window and then report the state.
    QTest::newRow("normal") << Qt::WindowNoState << false;
    QTest::newRow("maximised, state first") << Qt::WindowMaximized << false;
    QTest::newRow("maximised, geometry first") << Qt::WindowMaximized << true;
    QTest::newRow("full screen, geometry first") << Qt::WindowFullScreen << true;
}

void TestMainWindowLifecycle::maximisedWindowStoresItsNormalGeometry()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(bool, geometryFirst);
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(controller.get()));
    // The keeper is found as a child object of the window.
    auto *keeper = controller->findChild<NormalGeometryKeeper *>();
    QVERIFY(keeper);
    const QRect area = controller->screen()->availableGeometry();
    // The offset keeps the position away from the area's corner: with an area starting at (0, 0)
    // the window stands at (30, 20). A stored (0, 0) would mean no position.
    const QRect normal(area.topLeft() + QPoint(30, 20), QSize(404, controller->getMinimumHeight()));
    controller->setGeometry(normal);
    QTRY_COMPARE(controller->geometry(), normal);
    // Waits until the keeper has taken this rectangle as the normal one, before the geometry
    // changes again.
    QTRY_VERIFY(!keeper->settling());
    // Taken while the window still has its normal geometry; after maximising it would describe the
    // wrong position.
    const QPoint expected = clampedWindowPosition(controller.get());
    // 420 and 500 differ from the defaults 404 and 672, so finding them in the settings proves
    // that they were written.
    controller->setLeftAreaWidth(420);
    controller->setCommunicationAreaWidth(500);

    if (geometryFirst) {
        controller->setGeometry(area);
        // The state has to change while the keeper is still settling. Once settled, the large area
        // would count as the normal geometry, and its height would end up in setting 42.
        QTRY_VERIFY(keeper->settling());
    }
    controller->setWindowStates(state);
    QTRY_COMPARE(controller->windowStates(), Qt::WindowStates(state));
    // Destroying the window stores the settings, so the comparisons below have to come after it.
    controller.reset();

    QCOMPARE(SignedInCore::globalSetting(39).toInt(), expected.x());
    QCOMPARE(SignedInCore::globalSetting(40).toInt(), expected.y());
    QCOMPARE(SignedInCore::globalSetting(41).toInt(), 420);
    QCOMPARE(SignedInCore::globalSetting(42).toInt(), normal.height());
    QCOMPARE(SignedInCore::globalSetting(43).toInt(), 500);
    QCOMPARE(SignedInCore::globalSetting(44).toBool(), state != Qt::WindowNoState);
    QCOMPARE(SignedInCore::globalSetting(47).toInt(), 2);

    // The next window opens maximised when this one was.
    controller = makeController();
    QVERIFY(controller->publishContextProperties());
    controller->showInStoredState();
    QVERIFY(QTest::qWaitForWindowExposed(controller.get()));
    // Setting 44 holds a plain yes or no, so the full screen row also comes back maximised.
    QTRY_COMPARE(bool(controller->windowStates() & Qt::WindowMaximized), state != Qt::WindowNoState);
    controller.reset();
    // Cleared after the reset, because the closing window writes the setting again and would undo
    // an earlier clearing.
    SignedInCore::setGlobalSetting(44, QVariant());
}

void TestMainWindowLifecycle::placement_data()
{
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("y");
    QTest::addColumn<QVariant>("height");
    QTest::newRow("first start") << QVariant() << QVariant() << QVariant();
    // (0, 0) means "no position": centred, not put at the origin.
    QTest::newRow("stored at the origin") << QVariant(0) << QVariant(0) << QVariant(600);
}

void TestMainWindowLifecycle::placement()
{
    QFETCH(QVariant, x);
    QFETCH(QVariant, y);
    QFETCH(QVariant, height);
    // Earlier windows may have left values such as 420 in setting 41; the checks below expect the
    // defaults 404 and 672.
    for (int id : {41, 43, 47})
        SignedInCore::setGlobalSetting(id, QVariant());
    SignedInCore::setGlobalSetting(39, x);
    SignedInCore::setGlobalSetting(40, y);
    SignedInCore::setGlobalSetting(42, height);

    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    QCOMPARE(controller->width(), 404);
    // The stored height or the page's, as far as the screen has room for it.
    const int wanted = height.isValid() ? height.toInt() : controller->getMinimumHeight();
    // The minimum is applied last and wins. A wanted 600 with a maximum of 560 gives 560, and a
    // minimum of 580 would raise that to 580.
    QCOMPARE(controller->height(), std::max(std::min(wanted, controller->maximumSize().height()),
                                            controller->minimumSize().height()));
    QCOMPARE(controller->leftAreaWidth(), 404);
    QCOMPARE(controller->communicationAreaWidth(), 672);
    const QRect area = controller->screen()->availableGeometry();
    const QPoint centre = controller->frameGeometry().center();
    // Two pixels of tolerance allow for halves lost in integer division and for the frame.
    QVERIFY2(qAbs(centre.x() - area.center().x()) <= 2, qPrintable(QString::number(centre.x())));
}

void TestMainWindowLifecycle::sizesWithoutAScreen()
{
    // 0xffffff is 16777215 in each direction, so a missing screen sets no practical limit on a
    // window.
    const QSize none(0xffffff, 0xffffff);
    QCOMPARE(MainWindowController::screenSizeOf(nullptr), none);
    QCOMPARE(MainWindowController::usableScreenSizeOf(nullptr), none);

    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(MainWindowController::screenSizeOf(screen), screen->size());
    const QSize usable = MainWindowController::usableScreenSizeOf(screen);
    QVERIFY(usable.width() < screen->size().width() && usable.width() > 0);
    QVERIFY(usable.height() < screen->size().height() && usable.height() > 0);

    std::unique_ptr<MainWindowController> controller = makeController();
    QCOMPARE(controller->getScreenSize(), controller->screen()->size());
    QVERIFY(controller->getCurrentScreen() != 0);
}

QTEST_MAIN(TestMainWindowLifecycle)
#include "tst_mainwindowlifecycle.moc"
