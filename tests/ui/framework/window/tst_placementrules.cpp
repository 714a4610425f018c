/*
 * Compares the answers of the PlacementRules functions, which work out window and submenu
 * positions and sizes from plain rectangles, with fixed numbers. Each rule has a table slot ending
 * in _data and a check slot; Qt Test runs the table first and then the check once per row, which
 * fetches its values by column name. No row or rule leaves anything behind for the next, so rows
 * can be added or reordered freely. Screens are handed in as rectangles, and no application object
 * or real window is involved. A failed comparison ends its own row but not the rows after it.
 */
#include "ui/framework/window/PlacementRules.h"

#include <QTest>

namespace {

// QRect counts its last pixel as inside, so right() is 799 and bottom() is 599 here. A frame 200
// wide at x 600 therefore still fits exactly.
const QRect screenArea(0, 0, 800, 600);

QList<QRect> areas(std::initializer_list<QRect> list)
{
    return QList<QRect>(list);
}

} // namespace

// A check and its table are paired by name alone, so both have to be renamed together. moc finds
// them because they are private slots.
class TestPlacementRules : public QObject
{
    Q_OBJECT

private slots:
    void centeredTopLeft_data();
    void centeredTopLeft();
    void cascadePosition_data();
    void cascadePosition();
    void clampedPosition_data();
    void clampedPosition();
    void restorePlan_data();
    void restorePlan();
    void fitPlan_data();
    void fitPlan();
    void onScreenFrame_data();
    void onScreenFrame();
    void submenuPosition_data();
    void submenuPosition();
};

// The corner is the centre of the area minus half the size, with the size first raised to the
// minimum in each direction separately. For the plain row that is 399 - 100 = 299 and 299 - 50 =
// 249.
void TestPlacementRules::centeredTopLeft_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("minimum");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<QSize>("expectedSize");

    // Centre of (0, 0, 800, 600) is (399, 299): right and bottom are
    // left + width - 1 and top + height - 1.
    QTest::newRow("plain") << screenArea << QSize(200, 100) << QRect() << QPoint(299, 249) << QSize(200, 100);
    // Half of 201 is taken as 100 and half of 101 as 50, so the corner is the same as for 200 x
    // 100 and the extra pixel goes to the right and bottom.
    QTest::newRow("odd size rounds toward zero")
        << screenArea << QSize(201, 101) << QRect() << QPoint(299, 249) << QSize(201, 101);
    // Only the width is below its minimum: 300 replaces 200 and gives 399 - 150 = 249, while the
    // height stays 100 because 50 is smaller.
    QTest::newRow("minimum enlarges") << screenArea << QSize(200, 100) << QRect(0, 0, 300, 50)
                                      << QPoint(249, 249) << QSize(300, 100);
    // The horizontal centre is (1920 + 3839) / 2 = 2879, and 2879 - 200 = 2679; vertically 539 -
    // 150 = 389.
    QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << QSize(400, 300) << QRect()
                                   << QPoint(2679, 389) << QSize(400, 300);
    // The edges -1920 and -1 add up to -1921, and integer division rounds the half toward zero to
    // -960. Less 200 that gives -1160; rounding down would give -1161.
    QTest::newRow("screen left of the primary")
        << QRect(-1920, 0, 1920, 1080) << QSize(400, 300) << QRect() << QPoint(-1160, 389) << QSize(400, 300);
}

void TestPlacementRules::centeredTopLeft()
{
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QFETCH(QRect, minimum);
    QFETCH(QPoint, expected);
    QFETCH(QSize, expectedSize);

    QSize used;
    QCOMPARE(PlacementRules::centeredTopLeft(&used, area, size, minimum), expected);
    QCOMPARE(used, expectedSize);
    // The size is an optional result: a null pointer must be accepted and must not change the
    // position.
    QCOMPARE(PlacementRules::centeredTopLeft(nullptr, area, size, minimum), expected);
}

// The taken points are corners as the rule itself returns them, one pixel left of and above the
// worked-out spot. While the candidate corner is taken, it moves 20 pixels right and 20 down.
void TestPlacementRules::cascadePosition_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QList<QPoint>>("taken");
    QTest::addColumn<QPoint>("expected");

    const QSize small(200, 100);
    const QSize wide(700, 100);
    const QSize tall(200, 500);

    // Centred at (299, 249); a window alone lands one pixel left of and above.
    QTest::newRow("alone") << screenArea << small << QList<QPoint>() << QPoint(298, 248);
    // Only a window exactly on the candidate corner pushes the new one on; one at (10, 10) does
    // not count, even though it is on the same screen.
    QTest::newRow("unrelated window elsewhere") << screenArea << small << QList<QPoint>{QPoint(10, 10)}
                                                << QPoint(298, 248);
    QTest::newRow("second of a kind") << screenArea << small << QList<QPoint>{QPoint(298, 248)}
                                      << QPoint(318, 268);
    // The taken corners are listed with the later one first, so a rule that walked the list only
    // once in its given order would stop at (318, 268), which is occupied.
    QTest::newRow("third of a kind, any order")
        << screenArea << small << QList<QPoint>{QPoint(318, 268), QPoint(298, 248)} << QPoint(338, 288);
    // Two windows on the same corner cause one step, not two: the rule looks for a free corner and
    // does not count windows.
    QTest::newRow("two windows on one spot")
        << screenArea << small << QList<QPoint>{QPoint(298, 248), QPoint(298, 248)} << QPoint(318, 268);
    QTest::newRow("second screen alone") << QRect(800, 0, 800, 600) << small << QList<QPoint>()
                                         << QPoint(1098, 248);

    // A 700-wide frame starts at x 49; its third step reaches the right edge
    // and the frame starts again at (20, 20).
    const QList<QPoint> toRightEdge{QPoint(48, 248), QPoint(68, 268), QPoint(88, 288)};
    QTest::newRow("right edge wraps to (20, 20)") << screenArea << wide << toRightEdge << QPoint(19, 19);
    // From (20, 20) the fourth step reaches the edge again: (20, 40).
    QList<QPoint> twoWraps = toRightEdge;
    // These corners fill the run that begins at (20, 20). The next step would be x 100, and 100 +
    // 700 = 800 only touches the edge, which already counts as reaching it.
    twoWraps << QPoint(19, 19) << QPoint(39, 39) << QPoint(59, 59) << QPoint(79, 79);
    QTest::newRow("next right-edge wrap goes 20 lower") << screenArea << wide << twoWraps << QPoint(19, 39);

    // A 500-high frame starts at y 49 and reaches the bottom on its third step.
    QTest::newRow("bottom edge wraps to (20, 20)")
        << screenArea << tall << QList<QPoint>{QPoint(298, 48), QPoint(318, 68), QPoint(338, 88)}
        << QPoint(19, 19);
    // The wrap is relative to the screen's own corner: 800 + 20 - 1 = 819. The start is 1199 - 350
    // - 1 = 848.
    QTest::newRow("wrap on an offset screen")
        << QRect(800, 0, 800, 600) << wide << QList<QPoint>{QPoint(848, 248), QPoint(868, 268), QPoint(888, 288)}
        << QPoint(819, 19);
}

void TestPlacementRules::cascadePosition()
{
    QFETCH(QRect, area);
    QFETCH(QSize, frameSize);
    QFETCH(QList<QPoint>, taken);
    QFETCH(QPoint, expected);

    QCOMPARE(PlacementRules::cascadePosition(area, frameSize, QSize(0, 0), taken), expected);
}

// The frame keeps its size and is moved only as far as needed. Past the right edge that gives 800
// - 200 = 600, past the bottom edge 600 - 100 = 500.
void TestPlacementRules::clampedPosition_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("inside") << QRect(100, 100, 200, 100) << screenArea << QPoint(100, 100);
    // The restorePlan rows read a stored corner of (0, 0) as no position at all; a result of (1,
    // 0) stays distinguishable from that.
    QTest::newRow("exactly at the top-left corner is never (0, 0)")
        << QRect(0, 0, 200, 100) << screenArea << QPoint(1, 0);
    QTest::newRow("left of the area") << QRect(-50, 100, 200, 100) << screenArea << QPoint(0, 100);
    QTest::newRow("above the area") << QRect(100, -20, 200, 100) << screenArea << QPoint(100, 0);
    QTest::newRow("past the right edge") << QRect(700, 100, 200, 100) << screenArea << QPoint(600, 100);
    QTest::newRow("past the bottom edge") << QRect(100, 550, 200, 100) << screenArea << QPoint(100, 500);
    // When the frame cannot fit, the left edge wins and the right part hangs over. The next row
    // shows that the (1, 0) rule still applies then.
    QTest::newRow("wider than the area") << QRect(0, 10, 1000, 100) << screenArea << QPoint(0, 10);
    QTest::newRow("wider than the area at its corner") << QRect(0, 0, 1000, 100) << screenArea << QPoint(1, 0);
    // A screen left of the primary one: the window stays on that screen.
    QTest::newRow("past the right edge of a screen with negative coordinates")
        << QRect(-100, 10, 300, 100) << QRect(-1920, 0, 1920, 1080) << QPoint(-300, 10);
    QTest::newRow("inside a screen with negative coordinates")
        << QRect(-1000, 10, 300, 100) << QRect(-1920, 0, 1920, 1080) << QPoint(-1000, 10);
}

void TestPlacementRules::clampedPosition()
{
    QFETCH(QRect, geometry);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(PlacementRules::clampedPosition(geometry, area), expected);
}

// The check passes a minimum of 300 x 200 and the heights 20 and 18. The 20 is the title-bar band;
// both together, 38, are the highest top edge for a window that has to be raised.
void TestPlacementRules::restorePlan_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("resize");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("showAndCentre");

    const QList<QRect> one = areas({screenArea});
    const QList<QRect> two = areas({screenArea, QRect(800, 0, 800, 600)});

    QTest::newRow("on the screen") << QRect(100, 100, 400, 300) << one << true << QPoint(100, 100) << true
                                   << QSize(400, 300) << false;
    QTest::newRow("on the second screen") << QRect(900, 100, 400, 300) << two << true << QPoint(900, 100)
                                          << true << QSize(400, 300) << false;
    // The title-bar band is 0 .. 19: the window moves below it and loses as
    // much height.
    QTest::newRow("top inside the title-bar band") << QRect(100, 5, 400, 300) << one << true << QPoint(100, 20)
                                                   << true << QSize(400, 285) << false;
    // A top edge of 0 with x 100 is still a real position. The bottom edge stays where it was: 0 +
    // 300 equals 20 + 280.
    QTest::newRow("top edge at 0") << QRect(100, 0, 400, 300) << one << true << QPoint(100, 20) << true
                                   << QSize(400, 280) << false;
    QTest::newRow("top just below the band") << QRect(100, 20, 400, 300) << one << true << QPoint(100, 20)
                                             << true << QSize(400, 300) << false;
    // A corner of exactly (0, 0) means that no position was stored, so the size alone is restored.
    // Compare the nothing-stored row, where the rectangle is empty and the window is centred.
    QTest::newRow("no stored position keeps the window where it is")
        << QRect(0, 0, 400, 300) << one << false << QPoint() << true << QSize(400, 300) << false;

    // Screens that no longer exist: centred on the primary screen, at least
    // as large as stored, below menu bar and title bar.
    QTest::newRow("screen gone, size fits") << QRect(2000, 100, 400, 300) << two << true << QPoint(199, 149)
                                            << true << QSize(400, 300) << false;
    // Leaving the screen in part is treated like a missing screen: 700 + 400 = 1100 passes the
    // edge at 800.
    QTest::newRow("partly off the only screen") << QRect(700, 100, 400, 300) << one << true << QPoint(199, 149)
                                                << true << QSize(400, 300) << false;
    // Centring 590 pixels gives a top edge of 299 - 295 = 4, which is raised to 38. From there the
    // window no longer fits, so it is shown and centred instead of resized.
    QTest::newRow("raised below menu bar and title bar")
        << QRect(2000, 0, 400, 590) << one << true << QPoint(199, 38) << false << QSize() << true;
    QTest::newRow("too large for the only screen: shown centred")
        << QRect(2000, 0, 1000, 700) << one << true << QPoint(-101, -51) << false << QSize() << true;
    // The same rectangle as in the row before, and the same position. Only the number of screens
    // decides whether the window is also shown and centred.
    QTest::newRow("too large with two screens: left where centred")
        << QRect(2000, 0, 1000, 700) << two << true << QPoint(-101, -51) << false << QSize() << false;
    // An empty rectangle falls back to the minimum size for the centring: 399 - 150 = 249 and 299
    // - 100 = 199.
    QTest::newRow("nothing stored") << QRect() << one << true << QPoint(249, 199) << false << QSize() << false;
}

void TestPlacementRules::restorePlan()
{
    QFETCH(QRect, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(bool, move);
    QFETCH(QPoint, position);
    QFETCH(bool, resize);
    QFETCH(QSize, size);
    QFETCH(bool, showAndCentre);

    const PlacementRules::RestorePlan plan =
        PlacementRules::restorePlan(stored, screens, screens.first(), QSize(300, 200), 20, 18);
    QCOMPARE(plan.move, move);
    // The position has a meaning only when the plan moves the window, so rows without a move carry
    // QPoint() and it is not compared. The size is handled the same way.
    if (move)
        QCOMPARE(plan.position, position);
    QCOMPARE(plan.resize, resize);
    if (resize)
        QCOMPARE(plan.size, size);
    QCOMPARE(plan.showAndCentre, showAndCentre);
}

// Width and height in the plan are those of the content, so the decoration is taken off the area
// first: 800 - 10 = 790 for the too wide row and 600 - 30 = 570 for the too high one.
void TestPlacementRules::fitPlan_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("decoration");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<bool>("changeWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("changeHeight");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("strictly inside") << QRect(100, 100, 200, 100) << QSize() << QSize(200, 100) << false << 0
                                     << false << 0 << false << QPoint();
    // Unlike clampedPosition, this rule accepts a frame at (0, 0) and plans no move.
    QTest::newRow("touching the edge is left alone")
        << QRect(0, 0, 200, 100) << QSize() << QSize(200, 100) << false << 0 << false << 0 << false << QPoint();
    QTest::newRow("too wide") << QRect(100, 100, 200, 100) << QSize(10, 30) << QSize(1000, 100) << true << 790
                              << false << 0 << true << QPoint(0, 100);
    QTest::newRow("too high") << QRect(100, 100, 200, 100) << QSize(0, 30) << QSize(200, 700) << false << 0
                              << true << 570 << true << QPoint(100, 0);
    QTest::newRow("left of the area") << QRect(-50, 100, 200, 100) << QSize(0, 0) << QSize(200, 100) << false
                                      << 0 << false << 0 << true << QPoint(0, 100);
    // With a decoration 8 wide the frame is brought in to x 8 rather than 0; the top edge was
    // inside already and stays at 100.
    QTest::newRow("left of the area with a frame")
        << QRect(-50, 100, 208, 130) << QSize(8, 30) << QSize(200, 100) << false << 0 << false << 0 << true
        << QPoint(8, 100);
    QTest::newRow("below the area") << QRect(100, 550, 200, 100) << QSize(0, 0) << QSize(200, 100) << false
                                    << 0 << false << 0 << true << QPoint(100, 500);
}

void TestPlacementRules::fitPlan()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, decoration);
    QFETCH(QSize, content);
    QFETCH(bool, changeWidth);
    QFETCH(int, width);
    QFETCH(bool, changeHeight);
    QFETCH(int, height);
    QFETCH(bool, move);
    QFETCH(QPoint, position);

    const PlacementRules::FitPlan plan = PlacementRules::fitPlan(frame, decoration, content, screenArea);
    QCOMPARE(plan.changeWidth, changeWidth);
    if (changeWidth)
        QCOMPARE(plan.width, width);
    QCOMPARE(plan.changeHeight, changeHeight);
    if (changeHeight)
        QCOMPARE(plan.height, height);
    QCOMPARE(plan.move, move);
    if (move)
        QCOMPARE(plan.framePosition, position);
}

// The submenu goes right of the menu with its top at the entry, else left of it, and is then
// pulled into the area. The first row gives 360 + 180 = 540.
void TestPlacementRules::submenuPosition_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("menu");
    QTest::addColumn<int>("entryTop");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    // A narrow window's menu: beside it on the screen, not inside the window.
    QTest::newRow("right of the menu") << screenArea << QRect(360, 150, 180, 120) << 154 << QSize(180, 100)
                                       << QPoint(540, 154);
    // 620 + 180 = 800 uses the last free pixel, which still counts as room.
    QTest::newRow("right side exactly full") << screenArea << QRect(440, 0, 180, 120) << 4 << QSize(180, 60)
                                             << QPoint(620, 4);
    QTest::newRow("left when the right has no room") << screenArea << QRect(600, 50, 180, 120) << 80
                                                     << QSize(180, 100) << QPoint(420, 80);
    // There are 80 pixels free on the right and 20 on the left, so the right side is taken and the
    // submenu pulled back to 800 - 200 = 600, over the menu.
    QTest::newRow("neither side, more room right") << screenArea << QRect(20, 0, 700, 100) << 10 << QSize(200, 50)
                                                   << QPoint(600, 10);
    QTest::newRow("neither side, more room left") << screenArea << QRect(80, 0, 700, 100) << 10 << QSize(200, 50)
                                                  << QPoint(0, 10);
    QTest::newRow("wider than the area") << screenArea << QRect(300, 0, 200, 100) << 10 << QSize(900, 50)
                                         << QPoint(0, 10);
    // 560 + 100 would end at 660, so the submenu moves up to 600 - 100 = 500 and no longer lines
    // up with its entry.
    QTest::newRow("up from the bottom edge") << screenArea << QRect(100, 400, 180, 190) << 560 << QSize(180, 100)
                                             << QPoint(280, 500);
    QTest::newRow("taller than the area") << screenArea << QRect(100, 100, 180, 190) << 120 << QSize(180, 700)
                                          << QPoint(280, 0);
    QTest::newRow("screen left of the primary") << QRect(-800, 0, 800, 600) << QRect(-200, 10, 180, 100) << 30
                                                << QSize(150, 60) << QPoint(-350, 30);
    QTest::newRow("screen below a top panel") << QRect(0, 32, 800, 568) << QRect(100, 0, 180, 100) << 10
                                              << QSize(150, 60) << QPoint(280, 32);
}

void TestPlacementRules::submenuPosition()
{
    QFETCH(QRect, area);
    QFETCH(QRect, menu);
    QFETCH(int, entryTop);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);

    const QPoint position = PlacementRules::submenuPosition(menu, entryTop, size, area);
    QCOMPARE(position, expected);
    // Never on top of the menu when a side has room, never off the area.
    const QRect placed(position, size);
    // A submenu larger than the area cannot lie inside it, so those rows are left out of this
    // check.
    if (size.width() <= area.width() && size.height() <= area.height())
        QVERIFY(area.contains(placed));
    // Both right edges are inclusive, so their difference is the exact free width: 799 - 619 = 180
    // in the row that is exactly full.
    if (area.right() - menu.right() >= size.width() || menu.left() - area.left() >= size.width())
        QVERIFY(!placed.intersects(menu));
}
void TestPlacementRules::onScreenFrame_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("decoration");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("expected");

    // A lower area than screenArea, so that the 633-high frame of the rows below cannot fit.
    const QRect wide(0, 0, 800, 500);
    QTest::newRow("inside stays") << wide << QRect(100, 50, 404, 300) << QSize(0, 28) << QSize(300, 200)
                                  << QRect(100, 50, 404, 300);
    // The main window at scale 2 on a 1600 x 1000 screen: centred, it stood
    // 86 pixels above the screen with its title bar.
    QTest::newRow("taller than the area, shrinks to it")
        << wide << QRect(198, -86, 404, 633) << QSize(0, 28) << QSize(300, 400) << QRect(198, 0, 404, 500);
    // The minimum is for the content: 605 + 28 = 633 forbids any shrinking. The frame then hangs
    // 133 pixels over the bottom so that its title bar stays in view.
    QTest::newRow("minimum taller than the area: title bar at the top")
        << wide << QRect(198, -86, 404, 633) << QSize(0, 28) << QSize(404, 605) << QRect(198, 0, 404, 633);
    QTest::newRow("wider than the area") << QRect(0, 0, 300, 500) << QRect(-20, 10, 404, 300) << QSize(0, 28)
                                         << QSize(200, 100) << QRect(0, 10, 300, 300);
    QTest::newRow("off the right and bottom") << wide << QRect(700, 450, 300, 200) << QSize(0, 28)
                                              << QSize(100, 100) << QRect(500, 300, 300, 200);
    QTest::newRow("area with an offset (a panel on top)")
        << QRect(0, 30, 800, 470) << QRect(10, 0, 300, 200) << QSize(0, 28) << QSize(100, 100)
        << QRect(10, 30, 300, 200);
    // QSize() is -1 by -1, not zero; as a minimum it leaves the frame's size alone. The area ends
    // at x 0, hence 0 - 300 = -300.
    QTest::newRow("screen left of and above the primary")
        << QRect(-1280, -1024, 1280, 994) << QRect(-100, -1100, 300, 200) << QSize(0, 28) << QSize()
        << QRect(-300, -1024, 300, 200);
    QTest::newRow("second screen") << QRect(800, 0, 800, 500) << QRect(1500, -40, 300, 200) << QSize()
                                   << QSize() << QRect(1300, 0, 300, 200);
}

void TestPlacementRules::onScreenFrame()
{
    QFETCH(QRect, area);
    QFETCH(QRect, frame);
    QFETCH(QSize, decoration);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);
    QCOMPARE(PlacementRules::onScreenFrame(frame, decoration, minimum, area), expected);
}

// This main() creates no application object, so a test that needs screens, fonts or windows cannot
// simply be added here.
QTEST_APPLESS_MAIN(TestPlacementRules)
#include "tst_placementrules.moc"
