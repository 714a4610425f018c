// The painted shapes of the pages, checked pixel by pixel: the corner shade
// (which corner stays square, radius 0, the flag that changes nothing) and
// the progress ring (its solid arc covers the share of the range from the
// minimum, and nothing is drawn for values out of range).

#include "ui/framework/items/CircularProgressBar.h"
#include "ui/framework/items/CornerShade.h"

#include <QPainter>
#include <QtMath>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// Calls paint() directly, so no window or scene is needed. The target starts fully transparent, so
// a pixel the item leaves alone reads as alpha 0. Fractions of the item's size are cut off, and
// the size has to be set first.
QImage render(QQuickPaintedItem &item)
{
    QImage target(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    item.paint(&painter);
    return target;
}

// Black at half strength. The tolerance of 2 accepts an alpha from 125 to 129; the colour channels
// must be exactly 0.
bool shaded(const QImage &image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return qAbs(qAlpha(pixel) - 127) <= 2 && qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// The strongest alpha near the ring's centre line at the angle (degrees,
// clockwise from twelve o'clock), on a 40 x 40 ring of radius 18.
int ringAlpha(const QImage &image, qreal degrees)
{
    // Image y grows downwards, so the cosine is subtracted to put 0 degrees at the top. At 45
    // degrees both offsets are 12.7, which gives pixel (32, 7).
    const qreal radians = qDegreesToRadians(degrees);
    const int x = int(20 + 18 * std::sin(radians));
    const int y = int(20 - 18 * std::cos(radians));
    int strongest = 0;
    // Looking at the 3 x 3 block forgives the truncation above and the soft edges of the stroke.
    // The centre lies between 2 and 38, so the block stays inside the 40 x 40 image.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            strongest = qMax(strongest, qAlpha(image.pixel(x + dx, y + dy)));
    }
    return strongest;
}

} // namespace

class TestPaintedShapes : public QObject
{
    Q_OBJECT

private slots:
    void cornerShadeCorners_data();
    void cornerShadeCorners();
    void cornerShadeFlagChangesNothing();
    void progressArcCoversTheShare_data();
    void progressArcCoversTheShare();
    void progressOutOfRangeDrawsNothing_data();
    void progressOutOfRangeDrawsNothing();
};

void TestPaintedShapes::cornerShadeCorners_data()
{
    // The left and bottom flags pick the single corner that stays square; the full height flag
    // squares both corners of the picked side.
    QTest::addColumn<bool>("squareLeft");
    QTest::addColumn<bool>("squareBottom");
    QTest::addColumn<bool>("squareFullHeight");
    QTest::addColumn<int>("radius");
    // Top-left, top-right, bottom-right, bottom-left corner pixels.
    QTest::addColumn<QList<bool>>("cornersShaded");

    QTest::newRow("defaults: bottom left square") << true << true << false << 10 << QList<bool>{false, false, false, true};
    // The bottom flag is off here, yet the bottom right corner is square too, because the full
    // height flag covers the whole right side.
    QTest::newRow("right half square") << false << false << true << 10 << QList<bool>{false, true, true, false};
    QTest::newRow("top left square") << true << false << false << 10 << QList<bool>{true, false, false, false};
    QTest::newRow("bottom right square") << false << true << false << 10 << QList<bool>{false, false, true, false};
    QTest::newRow("radius 0: plain rectangle") << true << true << false << 0 << QList<bool>{true, true, true, true};
}

void TestPaintedShapes::cornerShadeCorners()
{
    QFETCH(bool, squareLeft);
    QFETCH(bool, squareBottom);
    QFETCH(bool, squareFullHeight);
    QFETCH(int, radius);
    QFETCH(QList<bool>, cornersShaded);

    CornerShade shade;
    shade.setSize(QSizeF(100, 60));
    shade.setSquareLeft(squareLeft);
    shade.setSquareBottom(squareBottom);
    shade.setSquareFullHeight(squareFullHeight);
    shade.setRadius(radius);
    const QImage image = render(shade);

    // Same order as the expected list. A 100 x 60 image ends at pixel (99, 59).
    const QList<QPoint> corners = {{0, 0}, {99, 0}, {99, 59}, {0, 59}};
    for (int i = 0; i < corners.size(); ++i) {
        const QPoint corner = corners.at(i);
        QVERIFY2(shaded(image, corner.x(), corner.y()) == cornersShaded.at(i), qPrintable(QString::number(i)));
        // Not being shaded would also hold for a half-covered pixel, so a rounded corner must be
        // fully empty. With radius 10 the pixel's nearest point is about 12.7 from the arc's
        // centre, well outside.
        if (!cornersShaded.at(i))
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }
    // The middle and the edges between the corners are shaded.
    QVERIFY(shaded(image, 50, 30));
    QVERIFY(shaded(image, 50, 0));
    QVERIFY(shaded(image, 0, 30));
}

void TestPaintedShapes::cornerShadeFlagChangesNothing()
{
    CornerShade shade;
    shade.setSize(QSizeF(100, 60));
    shade.setRadius(10);
    const QImage before = render(shade);
    // The spy starts before the first set, so one signal for two calls means that the flag was off
    // at first and that repeating a value is silent.
    QSignalSpy flagChanged(&shade, &CornerShade::extraFlagChanged);
    shade.setExtraFlag(true);
    shade.setExtraFlag(true);
    QCOMPARE(flagChanged.count(), 1);
    QCOMPARE(render(shade), before);
}

void TestPaintedShapes::progressArcCoversTheShare_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("current");
    // Angles clockwise from twelve o'clock where the solid arc is, and where
    // only the faint ring is.
    QTest::addColumn<QList<qreal>>("solidAt");
    QTest::addColumn<QList<qreal>>("faintAt");

    // The share is (current - minimum) / (maximum - minimum): 25 / 100 makes an arc of 90 degrees.
    // The angles keep 10 degrees, about 3 pixels, from its ends, so the block read by ringAlpha()
    // does not reach across.
    QTest::newRow("quarter of 0..100") << 0 << 100 << 25 << QList<qreal>{10, 45, 80} << QList<qreal>{135, 225, 315};
    // 75 in 50..150 is again a quarter. Measured from zero it would be half, and 135 degrees would
    // be solid.
    QTest::newRow("quarter of 50..150") << 50 << 150 << 75 << QList<qreal>{10, 45, 80} << QList<qreal>{135, 225, 315};
    // 150 of 200 is three quarters, an arc of 270 degrees.
    QTest::newRow("three quarters of -100..100")
        << -100 << 100 << 50 << QList<qreal>{45, 135, 225} << QList<qreal>{300, 315, 340};
    // At the minimum the arc is empty but the faint ring is still drawn, unlike below the minimum.
    QTest::newRow("at the minimum") << 20 << 40 << 20 << QList<qreal>{} << QList<qreal>{45, 135, 225, 315};
    QTest::newRow("at the maximum") << 20 << 40 << 40 << QList<qreal>{45, 135, 225, 315} << QList<qreal>{};
}

void TestPaintedShapes::progressArcCoversTheShare()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, current);
    QFETCH(QList<qreal>, solidAt);
    QFETCH(QList<qreal>, faintAt);

    CircularProgressBar ring;
    ring.setSize(QSizeF(40, 40));
    ring.setColor(Qt::blue);
    // The minimum goes in before the maximum here and after it in
    // progressOutOfRangeDrawsNothing(), so both orders are used.
    ring.setMinimumValue(minimum);
    ring.setMaximumValue(maximum);
    ring.setCurrentValue(current);
    const QImage image = render(ring);

    for (qreal angle : solidAt)
        QVERIFY2(ringAlpha(image, angle) > 200, qPrintable(QStringLiteral("%1: %2").arg(angle).arg(ringAlpha(image, angle))));
    for (qreal angle : faintAt) {
        const int alpha = ringAlpha(image, angle);
        // The lower bound proves that the faint ring is there at all. Values from 160 to 200 pass
        // neither check, which keeps faint and solid clearly apart.
        QVERIFY2(alpha > 40 && alpha < 160, qPrintable(QStringLiteral("%1: %2").arg(angle).arg(alpha)));
    }
}

void TestPaintedShapes::progressOutOfRangeDrawsNothing_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("current");
    QTest::addColumn<QColor>("color");

    QTest::newRow("above the maximum") << 0 << 100 << 101 << QColor(Qt::blue);
    QTest::newRow("below the minimum") << 10 << 100 << 5 << QColor(Qt::blue);
    // 50 lies within 50..50, so comparing it with the limits is not enough: a range of length 0
    // has no share to draw.
    QTest::newRow("empty range") << 50 << 50 << 50 << QColor(Qt::blue);
    // The value is a valid half, so the invalid default QColor is the only reason to draw nothing.
    QTest::newRow("no colour") << 0 << 100 << 50 << QColor();
}

void TestPaintedShapes::progressOutOfRangeDrawsNothing()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, current);
    QFETCH(QColor, color);

    CircularProgressBar ring;
    ring.setSize(QSizeF(40, 40));
    ring.setColor(color);
    ring.setMaximumValue(maximum);
    ring.setMinimumValue(minimum);
    ring.setCurrentValue(current);
    // QImage's comparison also looks at size and format, so both match what render() makes. A
    // single faint pixel fails the test.
    QImage empty(40, 40, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QCOMPARE(render(ring), empty);
}

QTEST_MAIN(TestPaintedShapes)
#include "tst_paintedshapes.moc"
