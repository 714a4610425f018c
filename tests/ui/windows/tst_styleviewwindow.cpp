// The style view (one window at a time, its page, the font row toggled by
// Ctrl+Alt+Shift+F, Escape), the browser window's profile choice and where
// the core's main-window rectangle lies against the application's screen.

#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/windows/BrowserWindow.h"
#include "ui/windows/StyleViewWindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class tst_StyleViewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void pageLoadsWithTheStyle();
    void oneInstanceAtATime();
    void toggleFontSelector();
    void shortcutTogglesTheFontRow();
    void escapeEndsTheWindow();
    void styleChangeReachesThePage();
    void browserProfile_data();
    void browserProfile();
    void mainWindowOnScreenState_data();
    void mainWindowOnScreenState();

private:
    StyleViewWindow *shownWindow();

    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void tst_StyleViewWindow::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void tst_StyleViewWindow::cleanupTestCase()
{
    m_warnings.reset();
    m_core.reset();
}

void tst_StyleViewWindow::cleanup()
{
    delete StyleViewWindow::instance();
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
    m_warnings->clear();
}

StyleViewWindow *tst_StyleViewWindow::shownWindow()
{
    auto *window = new StyleViewWindow();
    if (!window->loadPage())
        return nullptr;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void tst_StyleViewWindow::pageLoadsWithTheStyle()
{
    StyleViewWindow *window = shownWindow();
    QVERIFY(window);
    QCOMPARE(window->title(), QStringLiteral("Style View"));
    QQuickItem *list = QuickItems::findItem(window->contentItem(), QStringLiteral("colourList"));
    QVERIFY(list);
    QTRY_VERIFY(list->property("count").toInt() > 0);
    for (const char *name : {"randomizeButton", "invertButton", "defaultsButton", "importButton", "exportButton"})
        QVERIFY2(QuickItems::findItem(window->contentItem(), QLatin1String(name)), name);
}

void tst_StyleViewWindow::oneInstanceAtATime()
{
    QVERIFY(!StyleViewWindow::instance());
    auto *window = new StyleViewWindow();
    QCOMPARE(StyleViewWindow::instance(), window);
    delete window;
    QVERIFY(!StyleViewWindow::instance());
}

void tst_StyleViewWindow::toggleFontSelector()
{
    StyleViewWindow window;
    QSignalSpy changed(&window, &StyleViewWindow::fontSelectorVisibleChanged);
    QVERIFY(!window.fontSelectorVisible());
    window.toggleFontSelector();
    window.toggleFontSelector();
    QVERIFY(!window.fontSelectorVisible());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).first().toBool(), true);
    QCOMPARE(changed.at(1).first().toBool(), false);
}

void tst_StyleViewWindow::shortcutTogglesTheFontRow()
{
    StyleViewWindow *window = shownWindow();
    QVERIFY(window);
    QQuickItem *fontRow = QuickItems::findItem(window->contentItem(), QStringLiteral("fontRow"));
    QVERIFY(fontRow);
    QVERIFY(!fontRow->isVisible());

    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTRY_VERIFY(window->fontSelectorVisible());
    QTRY_VERIFY(fontRow->isVisible());

    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!window->fontSelectorVisible());
    QTRY_VERIFY(!fontRow->isVisible());

    // F alone is no shortcut.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QVERIFY(!window->fontSelectorVisible());
}

void tst_StyleViewWindow::escapeEndsTheWindow()
{
    QPointer<StyleViewWindow> window = shownWindow();
    QVERIFY(window);
    // The press alone: the window may be gone before a release could reach it.
    QTest::keyPress(window.data(), Qt::Key_Escape);
    QTRY_VERIFY(!window);
    QVERIFY(!StyleViewWindow::instance());

    // The next opening makes a new window.
    QPointer<StyleViewWindow> next = shownWindow();
    QVERIFY(next);
    QCOMPARE(StyleViewWindow::instance(), next.data());
}

void tst_StyleViewWindow::styleChangeReachesThePage()
{
    StyleViewWindow *window = shownWindow();
    QVERIFY(window);
    QQuickItem *root = window->rootObject();
    QVERIFY(root);
    const int before = QQmlProperty::read(root, QStringLiteral("revision")).toInt();
    UiStyle::instance()->invertAll(2);
    QTRY_VERIFY(QQmlProperty::read(root, QStringLiteral("revision")).toInt() > before);
    UiStyle::instance()->setDefaults(2);
}

void tst_StyleViewWindow::browserProfile_data()
{
    QTest::addColumn<QString>("storagePath");
    QTest::addColumn<bool>("offTheRecord");

    QTest::newRow("no storage path") << "" << true;
    QTest::newRow("storage path") << "/tmp/lumeris-store" << false;
}

void tst_StyleViewWindow::browserProfile()
{
    QFETCH(QString, storagePath);
    QFETCH(bool, offTheRecord);

    // No web engine in unit tests: the window is built without its page.
    BrowserWindow::setLoadOnConstruction(false);
    const QUrl url(QStringLiteral("https://portal.lumeris.test/start"));
    BrowserWindow window(storagePath, url);
    BrowserWindow::setLoadOnConstruction(true);
    QCOMPARE(window.url(), url);
    QCOMPARE(window.webCachePath().isEmpty(), offTheRecord);
    QCOMPARE(window.property("webCachePath").toString(), window.webCachePath());
    if (!offTheRecord)
        QVERIFY(window.webCachePath().startsWith(storagePath + QLatin1Char('/')));
}

void tst_StyleViewWindow::mainWindowOnScreenState_data()
{
    QTest::addColumn<bool>("primary");
    QTest::addColumn<QRect>("relative"); // to the screen's available area; null: none stored
    QTest::addColumn<int>("state");

    QTest::newRow("no primary core object") << false << QRect(10, 10, 400, 300) << 0;
    QTest::newRow("no rectangle") << true << QRect() << 0;
    QTest::newRow("inside") << true << QRect(10, 10, 400, 300) << 2;
    QTest::newRow("partly outside") << true << QRect(-200, -50, 400, 300) << 2;
    QTest::newRow("another monitor to the right") << true << QRect(5000, 0, 400, 300) << 1;
    QTest::newRow("left edge on the last column") << true << QRect(-1, 10, 400, 300) << 1;
    QTest::newRow("right edge on the first column") << true << QRect(-1, 10, 2, 300) << 1;
}

void tst_StyleViewWindow::mainWindowOnScreenState()
{
    QFETCH(bool, primary);
    QFETCH(QRect, relative);
    QFETCH(int, state);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect stored;
    if (!relative.isNull()) {
        stored = relative.translated(area.topLeft());
        if (QTest::currentDataTag() == QByteArray("left edge on the last column"))
            stored.moveLeft(area.right());
        if (QTest::currentDataTag() == QByteArray("right edge on the first column"))
            stored.moveRight(area.left());
    }
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const int values[4] = {stored.x(), stored.y(), stored.width(), stored.height()};
    for (int i = 0; i < 4; ++i)
        QVERIFY(scope.write(scope.makeKey(39 + i), stored.isNull() ? QVariant() : QVariant(values[i])));

    QObject account;
    WindowServices::Hooks hooks;
    if (primary)
        hooks.primaryCoreObject = [&account] { return &account; };
    WindowServices::install(hooks);
    QCOMPARE(::mainWindowOnScreenState(), state);
    WindowServices::uninstall();
    for (int i = 0; i < 4; ++i)
        scope.write(scope.makeKey(39 + i), QVariant());
}

QTEST_MAIN(tst_StyleViewWindow)
#include "tst_styleviewwindow.moc"
