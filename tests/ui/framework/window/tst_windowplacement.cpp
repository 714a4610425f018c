/*
 * Checks where windows are placed, restored, kept on the screen and brought to the front, and how
 * their placement is stored. Expected positions are computed from the primary screen's available
 * area, mostly through PlacementRules, so they do not depend on one screen size. Some tests
 * install WindowServices hooks that stand in for the main window or the desktop functions;
 * cleanup() removes them after each test. Tests that depend on visible windows or their frames
 * wait for exposure first.
 */
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "ui/framework/window/PlacementRules.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrlQuery>
#include <QWidget>
#include <QWindow>
#include <QTest>

#include <memory>

namespace {

// Windows of another kind than plain QWindow, for the cascade.
class OtherKindWindow : public QWindow
{
    Q_OBJECT
};

// The available area leaves out space reserved by panels, so its corner need not be (0, 0).
QRect primaryArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

int readGlobal(int id)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The default of -1 differs from every value the tests store, so a missing setting cannot pass
    // for a saved one.
    return scope.read(scope.makeKey(id), -1).toInt();
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void activeScreenIsThePrimaryWithoutMainWindow();
    void windowAloneLandsOnePixelOffCentre();
    void sameKindCascades();
    void otherKindAndMainWindowDoNotCount();
    void hiddenWindowsHoldNoPlace();
    void clampedPositionNeverGivesOrigin();
    void restoreOnTheScreen();
    void restoreTooLargeOnTheOnlyScreenShowsCentred();
    void ensureFitsLeavesMaximisedAlone();
    void ensureFitsNarrowsAWideWindow();
    void centreOnOwnScreen();
    void centreWidget();
    void shownWindowsOpenOnTheScreen_data();
    void shownWindowsOpenOnTheScreen();
    void windowsPlacedByOthersStayWhereTheyAre();
    void savePlacementWritesThreeSettingsAtOnce();
    void localUrlKeepsTheValueInOneItem_data();
    void localUrlKeepsTheValueInOneItem();
    void activationGoesThroughTheDesktopFunctions();
    void nullWindowsAreIgnored();
};

void TestWindowPlacement::cleanup()
{
    // The hooks capture local variables of the tests by reference, so they must be gone before the
    // next test asks for them.
    WindowServices::uninstall();
}

void TestWindowPlacement::activeScreenIsThePrimaryWithoutMainWindow()
{
    // The function returns the area and also reports the screen through the pointer.
    QScreen *screen = nullptr;
    QCOMPARE(activeScreenGeometry(&screen), primaryArea());
    QCOMPARE(screen, QGuiApplication::primaryScreen());
}

void TestWindowPlacement::windowAloneLandsOnePixelOffCentre()
{
    QWindow window;
    window.resize(200, 100);
    placeWindowOnScreen(&window);
    const QPoint centred = PlacementRules::centeredTopLeft(nullptr, primaryArea(), QSize(200, 100), QRect());
    // placeWindowOnScreen() ends one pixel up and left of the true centre: if the centred corner
    // is (860, 470), the window goes to (859, 469).
    QCOMPARE(window.position(), centred - QPoint(1, 1));
}

void TestWindowPlacement::sameKindCascades()
{
    QWindow first;
    first.resize(200, 100);
    placeWindowOnScreen(&first);
    // The first window has to be visible, because hidden windows are not counted in the cascade.
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));

    QWindow second;
    second.resize(200, 100);
    placeWindowOnScreen(&second);
    // One visible window of the same kind moves the next by 20 pixels on both axes.
    QCOMPARE(second.position(), first.position() + QPoint(20, 20));
}

void TestWindowPlacement::otherKindAndMainWindowDoNotCount()
{
    QWindow first;
    first.resize(200, 100);
    placeWindowOnScreen(&first);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));

    OtherKindWindow other;
    other.resize(200, 100);
    placeWindowOnScreen(&other);
    // No step of 20 pixels, although a visible window already stands at this very place: the
    // cascade counts windows of the same kind.
    QCOMPARE(other.position(), first.position());

    // The main window never takes a place in the cascade.
    WindowServices::Hooks hooks;
    // This window is the same plain QWindow that caused a cascade in the test above. Naming it as
    // the main window is what takes it out of the count.
    hooks.mainWindow = [&first]() { return &first; };
    WindowServices::install(hooks);
    QWindow second;
    second.resize(200, 100);
    placeWindowOnScreen(&second);
    QCOMPARE(second.position(), first.position());
}

void TestWindowPlacement::hiddenWindowsHoldNoPlace()
{
    QWindow first;
    first.resize(200, 100);
    placeWindowOnScreen(&first);
    // Never shown.
    QWindow second;
    second.resize(200, 100);
    placeWindowOnScreen(&second);
    // The same kind and size as the first, but without the step of 20 pixels, since the first is
    // not visible.
    QCOMPARE(second.position(), first.position());
}

void TestWindowPlacement::clampedPositionNeverGivesOrigin()
{
    QWindow window;
    window.setGeometry(QRect(primaryArea().topLeft(), QSize(200, 100)));
    // (0, 0) is also the answer for a null window, so a window that really stands at the origin is
    // reported as (1, 0). An area that starts elsewhere needs no such change.
    QCOMPARE(clampedWindowPosition(&window), primaryArea().topLeft() == QPoint(0, 0) ? QPoint(1, 0)
                                                                                     : primaryArea().topLeft());
    window.setGeometry(primaryArea().right() - 50, 100, 200, 100);
    // QRect::right() is the last column inside the rectangle, hence 199 for a width of 200. On an
    // area with columns 0 to 1919 the window starts at 1869 and is moved to 1720, where its last
    // column is 1719 + 200 = 1919.
    QCOMPARE(clampedWindowPosition(&window), QPoint(primaryArea().right() - 199, 100));
}

void TestWindowPlacement::restoreOnTheScreen()
{
    QWindow window;
    window.resize(100, 100);
    const QRect stored(primaryArea().topLeft() + QPoint(40, 60), QSize(300, 200));
    restoreWindowGeometry(&window, stored);
    QCOMPARE(window.geometry(), stored);
    // A stored rectangle that fits is applied without showing the window; the caller still has to
    // do that.
    QVERIFY(!window.isVisible());
}

void TestWindowPlacement::restoreTooLargeOnTheOnlyScreenShowsCentred()
{
    // With a second screen the stored rectangle might belong there, so the case needs exactly one.
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QWindow window;
    window.resize(100, 100);
    const QRect area = primaryArea();
    // Starts 500 pixels past the right edge and is larger than the area on both axes, so no move
    // could make it fit.
    restoreWindowGeometry(&window, QRect(area.right() + 500, 0, area.width() + 200, area.height() + 100));
    QVERIFY(window.isVisible());
    // Centred on its screen with its own (unchanged) size.
    QCOMPARE(window.size(), QSize(100, 100));
    QCOMPARE(window.position(),
             PlacementRules::centeredTopLeft(nullptr, area, window.frameGeometry().size(), QRect()));
}

void TestWindowPlacement::ensureFitsLeavesMaximisedAlone()
{
    QWindow window;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The state may arrive after the exposure, and the geometry read below has to be the maximised
    // one.
    QTRY_COMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowMaximized));
    const QRect before = window.geometry();
    ensureWindowFitsScreen(&window, primaryArea().width() * 2, primaryArea().height() * 2);
    QCOMPARE(window.geometry(), before);
}

void TestWindowPlacement::ensureFitsNarrowsAWideWindow()
{
    QWindow window;
    window.setGeometry(primaryArea().left() + 100, primaryArea().top() + 100, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The size functions work on the content, while the area has to hold the frame as well. With
    // an area 1920 wide and 8 pixels of frame, the request for 2220 ends at 1912.
    const int decorationWidth = window.frameGeometry().width() - window.width();
    ensureWindowFitsScreen(&window, primaryArea().width() + 300, 100);
    // The frame takes the whole width of the area, from its left edge.
    QTRY_COMPARE(window.width(), primaryArea().width() - decorationWidth);
    QTRY_COMPARE(window.frameGeometry().left(), primaryArea().left());

    // Hidden windows are left alone.
    window.hide();
    window.resize(200, 100);
    ensureWindowFitsScreen(&window, primaryArea().width() + 300, 100);
    QCOMPARE(window.width(), 200);
}

void TestWindowPlacement::centreOnOwnScreen()
{
    QWindow window;
    window.resize(300, 100);
    centerOnOwnScreen(&window);
    // Exactly the centred corner, without the one pixel that placeWindowOnScreen() takes off.
    QCOMPARE(window.position(), PlacementRules::centeredTopLeft(nullptr, primaryArea(), QSize(300, 100), QRect()));
}

void TestWindowPlacement::centreWidget()
{
    QWidget widget;
    widget.resize(240, 120);
    centerWidgetOnMainWindowScreen(&widget);
    QCOMPARE(widget.pos(), PlacementRules::centeredTopLeft(nullptr, primaryArea(), QSize(240, 120), QRect()));
}

void TestWindowPlacement::shownWindowsOpenOnTheScreen_data()
{
    // The window's rectangle as offsets from the available area's top-left
    // corner, with a size grown by the area's own where `grow` says so.
    QTest::addColumn<bool>("widget");
    QTest::addColumn<QRect>("placed");
    QTest::addColumn<QSize>("grow");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("minimumGrow");

    // A grow of 1 adds the area's own extent. On an area 1040 high this window is 172 + 1040 =
    // 1212 high and starts 86 above it, so it hangs over by 86 at both ends; its minimum of 200
    // lets it shrink.
    QTest::newRow("taller than the area, shrinks to it")
        << false << QRect(40, -86, 300, 172) << QSize(0, 1) << QSize(200, 200) << QSize(0, 0);
    QTest::newRow("wider than the area, shrinks to it")
        << false << QRect(-20, 10, 200, 100) << QSize(1, 0) << QSize(100, 100) << QSize(0, 0);
    // The minimum grows too: on an area 1040 high it is 50 + 1040 = 1090, so the window shrinks
    // from 1140 to 1090 and still cannot fit.
    QTest::newRow("minimum taller than the area: title bar on the screen")
        << false << QRect(40, -86, 300, 100) << QSize(0, 1) << QSize(200, 50) << QSize(0, 1);
    QTest::newRow("above and left of the area")
        << false << QRect(-150, -120, 300, 200) << QSize(0, 0) << QSize(0, 0) << QSize(0, 0);
    // The corner (-1, -1) is a marker that the test replaces, not an offset.
    QTest::newRow("widget dialog off the bottom right")
        << true << QRect(-1, -1, 300, 200) << QSize(0, 0) << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("widget dialog taller than the area")
        << true << QRect(30, -40, 300, 120) << QSize(0, 1) << QSize(100, 100) << QSize(0, 0);
}

// However a window was placed, it opens with its whole frame on the
// available area, as small as it must be and its minimum allows, and its
// title bar on the screen where even the minimum is too large.
void TestWindowPlacement::shownWindowsOpenOnTheScreen()
{
    QFETCH(bool, widget);
    QFETCH(QRect, placed);
    QFETCH(QSize, grow);
    QFETCH(QSize, minimum);
    QFETCH(QSize, minimumGrow);
    // The guard has to be in place before the window is shown, because it acts on windows as they
    // open.
    installOnScreenGuard();
    const QRect area = primaryArea();
    const auto scaled = [&area](const QSize &size, const QSize &factor) {
        return size + QSize(area.width() * factor.width(), area.height() * factor.height());
    };
    // (-1, -1) stands for "past the bottom-right corner by half the size".
    QPoint at = placed.topLeft();
    // On an area of 1920 x 1040 a 300 x 200 window gets the offset (1770, 940), so half of its
    // width and half of its height lie outside.
    if (at == QPoint(-1, -1))
        at = QPoint(area.width() - placed.width() / 2, area.height() - placed.height() / 2);
    const QRect geometry(area.topLeft() + at, scaled(placed.size(), grow));
    const QSize smallest = scaled(minimum, minimumGrow);

    std::unique_ptr<QWidget> dialog;
    QWindow plain;
    QWindow *window = &plain;
    if (widget) {
        dialog = std::make_unique<QWidget>(nullptr, Qt::Dialog);
        dialog->setMinimumSize(smallest);
        dialog->setGeometry(geometry);
        dialog->show();
        // A widget has no window handle until its native window exists, so this is read after
        // show().
        window = dialog->windowHandle();
    } else {
        plain.setMinimumSize(smallest);
        plain.setGeometry(geometry);
        plain.show();
    }
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The frame's extent is known once the window is on the screen, so it is measured here and not
    // assumed.
    const QSize decoration = window->frameGeometry().size() - window->size();
    // The order decides which limit wins: the size is first cut to the area and then raised to the
    // minimum. With an area 1040 high, no frame and a minimum of 1090, a height of 1140 becomes
    // 1040 and then 1090.
    const QSize expected = geometry.size().boundedTo(area.size() - decoration).expandedTo(smallest);
    QTRY_COMPARE(window->size(), expected);
    const QRect frame = window->frameGeometry();
    const QString where = QStringLiteral("frame (%1, %2) %3 x %4")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    // The bottom edge is left out, because a window with too tall a minimum may hang over there.
    // The top edge must hold even then, as it carries the title bar.
    QVERIFY2(frame.top() >= area.top() && frame.left() >= area.left() && frame.right() <= area.right(),
             qPrintable(where));
    if (expected.height() + decoration.height() <= area.height())
        QVERIFY2(area.contains(frame), qPrintable(where));
}

// A window that bypasses the window manager (the tray icon, which the tray
// host docks into its panel) is left where its owner put it, however far
// off the screen that seems.
void TestWindowPlacement::windowsPlacedByOthersStayWhereTheyAre()
{
    installOnScreenGuard();
    const QRect area = primaryArea();
    // Far enough to the right that the guard would have to move an ordinary window.
    const QRect geometry(area.right() + 500, area.top() + 4, 22, 30);
    QWidget icon(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    icon.setGeometry(geometry);
    icon.show();
    QVERIFY(QTest::qWaitForWindowExposed(&icon));
    // Gives a correction that was queued while showing the chance to run before the position is
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(icon.geometry(), geometry);
}

void TestWindowPlacement::savePlacementWritesThreeSettingsAtOnce()
{
    // All three values change: one write of the file.
    saveWindowPlacement(39, 40, QPoint(1, 2), 1);
    const QString file = CoreSettingsStore::filePath(CoreSettingsStore::GlobalScope);
    // Counted after the first save, which made sure that each of the three values differs from the
    // one about to be written.
    const int writesBefore = CoreControl::settingsFileWriteCount(file);
    saveWindowPlacement(39, 40, QPoint(123, 456), 2);
    QCOMPARE(CoreControl::settingsFileWriteCount(file) - writesBefore, 1);
    QCOMPARE(readGlobal(39), 123);
    QCOMPARE(readGlobal(40), 456);
    // The two ids passed in take x and y; the last argument goes to setting 47, which the caller
    // does not name.
    QCOMPARE(readGlobal(47), 2);
    QCOMPARE(storedLanguage(), QString());
}

void TestWindowPlacement::localUrlKeepsTheValueInOneItem_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QStringLiteral("mainwindow");
    // Left unescaped, the ampersand would start a second lang item and the hash would cut the rest
    // off as a fragment.
    QTest::newRow("delimiters") << QStringLiteral("a&lang=xx#frag=1");
    // The text %41 must come back as it is and not as the letter A, and the plus must not turn
    // into a space.
    QTest::newRow("spaces and plus") << QStringLiteral("one two+three %41");
}

void TestWindowPlacement::localUrlKeepsTheValueInOneItem()
{
    QFETCH(QString, value);
    // Without a path there is no URL at all, even though a value is given.
    QVERIFY(localUrlWithQuery(QString(), value).isEmpty());

    const QUrl url = localUrlWithQuery(QStringLiteral("/opt/lumeris/help/index.html"), value);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), QStringLiteral("/opt/lumeris/help/index.html"));
    QVERIFY(url.fragment().isEmpty());
    const QUrlQuery query(url);
    QCOMPARE(query.queryItems().size(), 2);
    QCOMPARE(query.queryItemValue(QStringLiteral("context"), QUrl::FullyDecoded), value);
    // The lang item is present but empty; xx from the delimiters row would mean that the value had
    // leaked into it.
    QCOMPARE(query.queryItemValue(QStringLiteral("lang"), QUrl::FullyDecoded), QString());
}

void TestWindowPlacement::activationGoesThroughTheDesktopFunctions()
{
    RecordingDesktopFunctions functions;
    WindowServices::Hooks hooks;
    hooks.desktopFunctions = [&functions]() { return &functions; };
    WindowServices::install(hooks);

    QWindow window;
    // No native window yet: nothing to bring to the front.
    bringWindowToFront(&window);
    QCOMPARE(functions.count(QStringLiteral("activateWindow")), 0);

    // Creates the native window without showing it, so the visibility checked below comes from
    // bringWindowToFront().
    window.create();
    bringWindowToFront(&window);
    QVERIFY(window.isVisible());
    QCOMPARE(functions.count(QStringLiteral("activateWindow")), 1);

    functions.setTopmostResult(false);
    // The result of the desktop functions is passed on to the caller, failure as well as success.
    QVERIFY(!setWindowTopmost(&window, true));
    functions.setTopmostResult(true);
    QVERIFY(setWindowTopmost(&window, true));
    QCOMPARE(functions.calls(QStringLiteral("setWindowTopmost")).last().arguments,
             (QVariantList{QVariant::fromValue<QObject *>(&window), true}));
}

void TestWindowPlacement::nullWindowsAreIgnored()
{
    // These calls return nothing to compare; the test proves that they come back without touching
    // the null pointer.
    placeWindowOnScreen(nullptr);
    restoreWindowGeometry(nullptr, QRect(1, 2, 3, 4));
    centerOnMainWindowScreen(nullptr);
    centerOnOwnScreen(nullptr);
    centerWidgetOnMainWindowScreen(nullptr);
    moveWindowToPoint(nullptr, QPoint(1, 1));
    moveToScreenAtPoint(nullptr, QPoint(1, 1));
    ensureWindowFitsScreen(nullptr, 10, 10);
    fitWindowIntoScreen(nullptr);
    keepWindowOnScreen(nullptr);
    bringWindowToFront(nullptr);
    requestActivateSafe(nullptr);
    QCOMPARE(clampedWindowPosition(nullptr), QPoint(0, 0));
    QVERIFY(!setWindowTopmost(nullptr, true));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
