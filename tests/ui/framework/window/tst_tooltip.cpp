// The tooltip item and its shared window: timing and placement as pure
// functions, the show/hide states with their timers, the account's switch
// (stored setting 40), and the page rendered without QML warnings.
// With LUMERIS_SCREENSHOT_DIR set, the shown tooltip is saved there.

#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/Screenshots.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/ToolTip.h"
#include "ui/framework/window/ToolTipSwitch.h"
#include "ui/framework/window/ToolTipWindow.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTest>
#include <QElapsedTimer>

#include <memory>

// Qt Test calls the private slots in the order they are declared, and calls cleanup() after each
// test and after each data row. The tests share one tooltip window, one signed-in account and one
// QML engine, so state left in them reaches the next test unless it is reset.
class tst_ToolTip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void displayTime_data();
    void displayTime();
    void placement_data();
    void placement();

    void emptyTextHidesAtOnce();
    void showsAfterItsDelayForItsDisplayTime();
    void secondTextWhileShownAppearsAtOnce();
    void explicitDurationHidesInTime();
    void accountSettingSwitchesTooltipsOff();
    void itemMadeBeforeSignInIgnoresTheSetting();
    void widgetToolTipsFollowTheSetting();
    void windowIsSharedAndRemadeAfterDestruction();
    void pageFromQmlShowsTheText();

private:
    // As the first member it is destroyed last, after the warning collector and the owner object.
    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void tst_ToolTip::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    qmlRegisterType<ToolTip>("Quorvane", 2, 0, "ToolTip");
    // The collector takes the shared engine, so it is made after setUpPageEngine() has succeeded.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void tst_ToolTip::cleanupTestCase()
{
    // The shared window is destroyed explicitly while the application, the engine's owner and the
    // core guard still exist, instead of being left to the end of the process.
    destroyToolTipWindow();
    m_warnings.reset();
}

void tst_ToolTip::cleanup()
{
    // A test whose own checks all hold still fails here if a QML warning was collected.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
    ToolTip::setSignedInAccount(nullptr);
    // existingInstance() gives null when there is no window, as when a pure-function test is run
    // alone. Hiding matters for the next test: a request made while the window is visible gets a
    // delay of 0, so a leftover tooltip would break the checks for 500 ms.
    if (ToolTipWindow *window = ToolTipWindow::existingInstance()) {
        window->hide();
        window->setText(QString());
    }
}

void tst_ToolTip::displayTime_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("expected");

    // Up to 100 characters the time is 10000 ms, and each further character adds 40 ms: 101 gives
    // 10040, and 150 gives 10000 + 50 * 40 = 12000. A positive duration replaces the computed
    // time, while zero or a negative one asks for it.
    QTest::newRow("short text") << 5 << 0 << 10000;
    QTest::newRow("100 characters") << 100 << 0 << 10000;
    QTest::newRow("101 characters") << 101 << 0 << 10040;
    QTest::newRow("150 characters") << 150 << 0 << 12000;
    QTest::newRow("given 3 s") << 150 << 3000 << 3000;
    QTest::newRow("negative duration computes") << 100 << -1 << 10000;
}

void tst_ToolTip::displayTime()
{
    QFETCH(int, length);
    QFETCH(int, duration);
    QFETCH(int, expected);
    QCOMPARE(ToolTip::displayTime(length, duration), expected);
}

void tst_ToolTip::placement_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1920, 1040);
    const QSize tip(120, 30);
    // The tooltip's corner lies 2 pixels right of the cursor and 21 below it. An axis flips on its
    // own when the tooltip would cross that edge: 1850 + 2 + 120 = 1972 is past 1920, so x becomes
    // 1850 - 2 - 120 = 1728; 1000 + 21 + 30 = 1051 is past 1040, so y becomes 1000 - 21 - 30 =
    // 949.
    QTest::newRow("right of and below the cursor") << QPoint(500, 400) << screen << tip << QPoint(502, 421);
    QTest::newRow("near the right edge: left of it") << QPoint(1850, 400) << screen << tip << QPoint(1728, 421);
    QTest::newRow("near the bottom edge: above it") << QPoint(500, 1000) << screen << tip << QPoint(502, 949);
    QTest::newRow("bottom right corner: both flip") << QPoint(1900, 1030) << screen << tip << QPoint(1778, 979);
    // The limit itself still fits: 1798 + 2 + 120 = 1920. From 1799 the tooltip would end at 1921,
    // so it flips to 1799 - 122 = 1677.
    QTest::newRow("exactly fits to the right") << QPoint(1798, 400) << screen << tip << QPoint(1800, 421);
    QTest::newRow("one pixel too wide") << QPoint(1799, 400) << screen << tip << QPoint(1677, 421);
    // A second screen to the right: the edges are the area's own.
    const QRect second(1920, 0, 1280, 1000);
    QTest::newRow("second screen, middle") << QPoint(2500, 300) << second << tip << QPoint(2502, 321);
    // The edge is at 1920 + 1280 = 3200. 3150 + 122 = 3272 passes it, so x becomes 3150 - 122 =
    // 3028.
    QTest::newRow("second screen, right edge") << QPoint(3150, 300) << second << tip << QPoint(3028, 321);
}

void tst_ToolTip::placement()
{
    QFETCH(QPoint, cursor);
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(ToolTip::placement(cursor, area, size), expected);
}

void tst_ToolTip::emptyTextHidesAtOnce()
{
    ToolTip item;
    item.showToolTip(QStringLiteral("Visible"), 0);
    // Polling runs the event loop, so the check holds even if a delay of 0 shows the window on a
    // later turn.
    QTRY_VERIFY(ToolTipWindow::existingInstance() && ToolTipWindow::existingInstance()->isVisible());

    item.showToolTip(QString());
    ToolTipWindow *window = ToolTipWindow::existingInstance();
    // Checked without a turn of the event loop: an empty text must hide the window within the call
    // itself.
    QVERIFY(!window->isVisible());
    QVERIFY(window->text().isEmpty());
    QVERIFY(!item.isWaitingToShow());
}

void tst_ToolTip::showsAfterItsDelayForItsDisplayTime()
{
    ToolTip item;
    QElapsedTimer clock;
    // Started before the request, so the measured time covers the whole delay.
    clock.start();
    item.showToolTip(QStringLiteral("Call back"));
    ToolTipWindow *window = ToolTipWindow::existingInstance();
    QVERIFY(window);
    // The window exists and carries the text from the moment of the request; only its appearance
    // waits for the delay.
    QCOMPARE(window->text(), QStringLiteral("Call back"));
    QVERIFY(item.isWaitingToShow());
    QCOMPARE(item.showDelay(), 500);
    QVERIFY(!window->isVisible());

    QTRY_VERIFY(window->isVisible());
    // The 50 ms below the nominal 500 leave room for a timer that fires slightly early, which Qt's
    // coarse timers may do.
    QVERIFY(clock.elapsed() >= 450);
    QVERIFY(item.isShowing());
    QCOMPARE(item.displayInterval(), 10000);
    // Placed at the cursor, sized to the text.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // screenAt() returns null when the point lies on no screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint expected = ToolTip::placement(QCursor::pos(), screen->availableGeometry(), window->size());
    QCOMPARE(window->position(), expected);
    QVERIFY(window->width() > 20);
    QVERIFY(window->flags() & Qt::ToolTip);
    QVERIFY(window->flags() & Qt::WindowDoesNotAcceptFocus);

    const QString longText(150, QLatin1Char('x'));
    item.showToolTip(longText);
    // The interval is part of the condition because the previous text was already showing with
    // 10000; 12000 can only belong to the 150 characters.
    QTRY_VERIFY(item.isShowing() && item.displayInterval() == 12000);

    item.hideToolTip();
    QVERIFY(!window->isVisible());
    QVERIFY(window->text().isEmpty());
    QVERIFY(!item.isShowing());
}

void tst_ToolTip::secondTextWhileShownAppearsAtOnce()
{
    ToolTip first;
    ToolTip second;
    first.showToolTip(QStringLiteral("First"), 0);
    ToolTipWindow *window = ToolTipWindow::existingInstance();
    QTRY_VERIFY(window->isVisible());

    second.showToolTip(QStringLiteral("Second text"));
    // No delay was passed, yet it is 0 and not 500, because another item's tooltip is already on
    // the screen.
    QCOMPARE(second.showDelay(), 0);
    QTRY_VERIFY(second.isShowing());
    QCOMPARE(window->text(), QStringLiteral("Second text"));
    QVERIFY(window->isVisible());
}

void tst_ToolTip::explicitDurationHidesInTime()
{
    ToolTip item;
    // The third argument is the display time in milliseconds. Without it, five characters would
    // stay for 10000.
    item.showToolTip(QStringLiteral("Brief"), 0, 3000);
    ToolTipWindow *window = ToolTipWindow::existingInstance();
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(item.displayInterval(), 3000);
    QCOMPARE(item.duration(), 3000);

    // A short display time runs out by itself.
    item.showToolTip(QStringLiteral("Briefer"), 0, 50);
    QCOMPARE(item.duration(), 50);
    QTRY_VERIFY(!window->isVisible());
    // The interval keeps its last value after the tooltip has gone, so it can still be read here.
    QCOMPARE(item.displayInterval(), 50);
    QVERIFY(window->text().isEmpty());
}

void tst_ToolTip::accountSettingSwitchesTooltipsOff()
{
    QObject account;
    account.setObjectName(QStringLiteral("tooltip-account"));
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, &account);
    QVERIFY(scope.write(scope.makeKey(40), false));
    // The account has to be set before the item is constructed, since an item made earlier does
    // not follow the setting. The account object is also declared before the item, so it outlives
    // it.
    ToolTip::setSignedInAccount(&account);

    ToolTip switchedOff;
    QVERIFY(switchedOff.followsAccountSetting());
    QVERIFY(!switchedOff.tooltipsEnabled());

    // Another item shows a tooltip; the switched-off item cannot show, but
    // still hides it.
    ToolTip::setSignedInAccount(nullptr);
    ToolTip other;
    other.showToolTip(QStringLiteral("Shown by the other"), 0);
    ToolTipWindow *window = ToolTipWindow::existingInstance();
    QTRY_VERIFY(window->isVisible());

    // Nobody is signed in by now, yet the request is still refused: the item keeps to the account
    // it was made under. The refusal must leave the other item's text in the shared window
    // untouched.
    switchedOff.showToolTip(QStringLiteral("Never shown"), 0);
    QVERIFY(!switchedOff.isWaitingToShow());
    QCOMPARE(window->text(), QStringLiteral("Shown by the other"));

    switchedOff.hideToolTip();
    QVERIFY(!window->isVisible());

    // The switch is read at each request.
    QVERIFY(scope.write(scope.makeKey(40), true));
    // The same item changes its answer after the write, without being made again and without a new
    // sign-in.
    QVERIFY(switchedOff.tooltipsEnabled());
    switchedOff.showToolTip(QStringLiteral("Now shown"), 0);
    QTRY_VERIFY(window->isVisible());
}

void tst_ToolTip::itemMadeBeforeSignInIgnoresTheSetting()
{
    // cleanup() has signed out after the previous test, so this item is constructed without an
    // account, and setting one later does not bind it.
    ToolTip early;
    QObject account;
    account.setObjectName(QStringLiteral("tooltip-late-account"));
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, &account);
    QVERIFY(scope.write(scope.makeKey(40), false));
    ToolTip::setSignedInAccount(&account);
    QVERIFY(!early.followsAccountSetting());
    QVERIFY(early.tooltipsEnabled());
}

// A widget's tooltip shows only while the signed-in account's setting is on.
void tst_ToolTip::widgetToolTipsFollowTheSetting()
{
    ToolTipSwitch toolTipSwitch(qApp);
    QObject account;
    account.setObjectName(QStringLiteral("tooltip-widget-account"));
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, &account);
    QVERIFY(scope.write(scope.makeKey(40), false));
    ToolTip::setSignedInAccount(&account);

    QWidget widget;
    widget.setToolTip(QStringLiteral("Widget tip"));
    widget.resize(100, 40);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Sends the help event directly, so the test needs neither a real pointer nor Qt's wait before
    // a tooltip. sendEvent() returns after delivery, so the result can be checked straight away.
    const auto hover = [&widget]() {
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), widget.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&widget, &help);
    };
    hover();
    QVERIFY(!QToolTip::isVisible());

    QVERIFY(scope.write(scope.makeKey(40), true));
    hover();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Widget tip"));
    // This is Qt's own tooltip and not the shared ToolTipWindow, so cleanup() would not hide it.
    QToolTip::hideText();
}

void tst_ToolTip::windowIsSharedAndRemadeAfterDestruction()
{
    ToolTip item;
    item.showToolTip(QStringLiteral("One"), 0);
    // The guarded pointer turns null when the window is deleted, which lets the test see the
    // destruction without touching freed memory.
    QPointer<ToolTipWindow> window = ToolTipWindow::existingInstance();
    QVERIFY(window);
    QCOMPARE(ToolTipWindow::instance(), window.data());
    QTRY_VERIFY(window->isVisible());

    destroyToolTipWindow();
    // Null right after the call, so the window is deleted at once and not on a later turn of the
    // event loop.
    QVERIFY(window.isNull());
    QCOMPARE(ToolTipWindow::existingInstance(), nullptr);
    // Timers of the item find no window; nothing breaks.
    item.hideToolTip();

    item.showToolTip(QStringLiteral("Two"), 0);
    QVERIFY(ToolTipWindow::existingInstance());
    QTRY_VERIFY(ToolTipWindow::existingInstance()->isVisible());
}

void tst_ToolTip::pageFromQmlShowsTheText()
{
    QQmlComponent component(sharedQmlEngine());
    // The import has to match the name and version registered in initTestCase().
    component.setData("import QtQuick 2.15\nimport Quorvane 2.0\nItem { ToolTip { objectName: \"tip\" } }",
                      QUrl(QStringLiteral("qrc:/tst_tooltip/Host.qml")));
    std::unique_ptr<QObject> host(component.create());
    QVERIFY2(host, qPrintable(component.errorString()));
    auto *item = host->findChild<ToolTip *>(QStringLiteral("tip"));
    QVERIFY(item);
    const QString text = QStringLiteral("Start a video call with Jordan Avery");
    // Called by name with the text alone, so the method must be invokable through the meta-object
    // with its other arguments left at their defaults.
    QVERIFY(QMetaObject::invokeMethod(item, "showToolTip", Q_ARG(QString, text)));
    ToolTipWindow *window = ToolTipWindow::existingInstance();
    QVERIFY(window);
    QCOMPARE(item->showDelay(), 500);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(window->rootObject());
    QCOMPARE(window->source(), QUrl(ToolTipWindow::pageUrl()));
    auto *label = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("toolTipText"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), text);
    // The window takes its size from the page, which may settle after the window is first visible.
    QTRY_COMPARE(window->size(), window->pageSize());
    QVERIFY(window->height() < 60);

    const QImage image = Screenshots::grabItem(window->rootObject());
    QVERIFY(!image.isNull());
    QVERIFY(Screenshots::save(image, QStringLiteral("tooltip.png")));

    // Shown while the dark style comes: in its colours at once.
    UiStyle *style = UiStyle::instance();
    QVERIFY(style);
    // Read before the style changes, as the reference for both the switch to dark and the way
    // back.
    const QColor lightBackground = style->getColor(QStringLiteral("TooltipBackground"));
    style->setDefaults(2, false);
    style->setDarkMode(true);
    QVERIFY(style->getColor(QStringLiteral("TooltipBackground")) != lightBackground);
    // Compared without waiting: the page must have taken the new colour by the time setDarkMode()
    // returns.
    QCOMPARE(window->rootObject()->property("color").value<QColor>(),
             style->getColor(QStringLiteral("TooltipBackground")));
    QCOMPARE(label->property("color").value<QColor>(), style->getColor(QStringLiteral("TooltipText")));
    // The style object is shared, so the light defaults are put back for whatever runs next. This
    // also proves that the open page follows the change in both directions.
    style->setDefaults(2, false);
    style->setDarkMode(false);
    QCOMPARE(window->rootObject()->property("color").value<QColor>(), lightBackground);
}

QTEST_MAIN(tst_ToolTip)
#include "tst_tooltip.moc"
