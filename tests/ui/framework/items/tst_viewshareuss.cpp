// The share view: its ratio and repaint on resizeViewShare, shareStarted on
// the first frame only (even across shares), a second share cutting the
// first off completely, the item's size reaching the share after attaching
// and at every resize, and painting: the background alone without a share,
// the frame where the share places it with one.

#include "commscore/session/ShareBase.h"
#include "ui/framework/items/ViewShareUss.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

QImage solidFrame(const QColor &color, const QSize &size = QSize(40, 20))
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(color);
    return frame;
}

QImage render(ViewShareUss &item)
{
    QImage target(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    item.paint(&painter);
    return target;
}

// A share that records what the view asks of it.
class RecordingShare : public ShareBase
{
public:
    void setViewWidth(double width) override
    {
        widths.append(width);
        ShareBase::setViewWidth(width);
    }
    void setViewHeight(double height) override
    {
        heights.append(height);
        ShareBase::setViewHeight(height);
    }
    QList<double> widths;
    QList<double> heights;
};

} // namespace

class TestViewShareUss : public QObject
{
    Q_OBJECT

private slots:
    void resizeSetsTheRatio_data();
    void resizeSetsTheRatio();
    void shareStartedOnTheFirstFrameOnly();
    void aSecondShareCutsTheFirstOff();
    void theShareLearnsTheSize();
    void notAShareCountsAsNone();
    void paintsOnlyTheBackgroundWithoutAShare();
    void paintsTheFrameWhereTheSharePlacesIt();
};

void TestViewShareUss::resizeSetsTheRatio_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("ratioChanges");

    QTest::newRow("16:9, then the same") << QSize(1600, 900) << QSize(1600, 900) << 1600.0 / 900.0 << 1;
    QTest::newRow("16:9, then another size of that ratio") << QSize(1600, 900) << QSize(800, 450) << 1600.0 / 900.0 << 1;
    QTest::newRow("square keeps the first ratio") << QSize(300, 300) << QSize(50, 50) << 1.0 << 0;
    QTest::newRow("then 4:3") << QSize(1600, 900) << QSize(400, 300) << 400.0 / 300.0 << 2;
    // A page without area yet keeps the ratio it had, never infinity.
    QTest::newRow("no height") << QSize(1600, 900) << QSize(1600, 0) << 1600.0 / 900.0 << 1;
    QTest::newRow("no size at all") << QSize(0, 0) << QSize(0, 0) << 1.0 << 0;
}

void TestViewShareUss::resizeSetsTheRatio()
{
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    QFETCH(double, ratio);
    QFETCH(int, ratioChanges);

    ViewShareUss item;
    QSignalSpy changed(&item, &ViewShareUss::aspectRatioChanged);
    item.resizeViewShare(first.width(), first.height());
    item.resizeViewShare(second.width(), second.height());
    QCOMPARE(item.aspectRatio(), ratio);
    QCOMPARE(changed.count(), ratioChanges);
}

void TestViewShareUss::shareStartedOnTheFirstFrameOnly()
{
    ViewShareUss item;
    ShareBase first;
    ShareBase second;
    QSignalSpy started(&item, &ViewShareUss::shareStarted);

    item.setShare(&first);
    first.deliverFrame(solidFrame(Qt::red));
    first.deliverFrame(solidFrame(Qt::blue));
    QCOMPARE(started.count(), 1);
    QCOMPARE(item.frameImage().pixelColor(0, 0), QColor(Qt::blue));

    // Once in the item's life, also with another share.
    item.setShare(&second);
    second.deliverFrame(solidFrame(Qt::green));
    QCOMPARE(started.count(), 1);
    QCOMPARE(item.frameImage().pixelColor(0, 0), QColor(Qt::green));
}

void TestViewShareUss::aSecondShareCutsTheFirstOff()
{
    ViewShareUss item;
    item.setSize(QSizeF(200, 100));
    RecordingShare first;
    RecordingShare second;
    QSignalSpy shareChanged(&item, &ViewShareUss::shareChanged);

    item.setShare(&first);
    item.setShare(&second);
    QCOMPARE(shareChanged.count(), 2);
    QCOMPARE(item.share(), &second);
    QTRY_COMPARE(second.startCount(), 1);

    // Nothing of the first share reaches the item, and it learns nothing
    // of the item any more, not even what was scheduled before the switch.
    first.deliverFrame(solidFrame(Qt::red));
    QVERIFY(item.frameImage().isNull());
    item.setSize(QSizeF(300, 150));
    QCOMPARE(first.startCount(), 0);
    QVERIFY(first.widths.isEmpty());
    QVERIFY(first.heights.isEmpty());
    QCOMPARE(second.startCount(), 1);
    QCOMPARE(second.widths.last(), 300.0);
    QCOMPARE(second.heights.last(), 150.0);
}

void TestViewShareUss::theShareLearnsTheSize()
{
    ViewShareUss item;
    item.setSize(QSizeF(320, 180));
    RecordingShare share;

    item.setShare(&share);
    // Only after the current event: start first, then width and height.
    QCOMPARE(share.startCount(), 0);
    QVERIFY(share.widths.isEmpty());
    QTRY_COMPARE(share.startCount(), 1);
    QCOMPARE(share.widths, QList<double>{320.0});
    QCOMPARE(share.heights, QList<double>{180.0});

    item.setWidth(640);
    QCOMPARE(share.widths, (QList<double>{320.0, 640.0}));
    item.setHeight(360);
    QCOMPARE(share.heights, (QList<double>{180.0, 360.0}));
    QCOMPARE(share.startCount(), 1);

    // The same share again changes nothing.
    item.setShare(&share);
    QCoreApplication::processEvents();
    QCOMPARE(share.startCount(), 1);
}

void TestViewShareUss::notAShareCountsAsNone()
{
    ViewShareUss item;
    ShareBase share;
    QObject other;
    item.setShare(&share);
    QSignalSpy shareChanged(&item, &ViewShareUss::shareChanged);

    item.setShare(&other);
    QCOMPARE(item.share(), nullptr);
    QCOMPARE(shareChanged.count(), 1);
    share.deliverFrame(solidFrame(Qt::red));
    QVERIFY(item.frameImage().isNull());

    // A share that goes reads as none.
    auto *gone = new ShareBase;
    item.setShare(gone);
    shareChanged.clear();
    delete gone;
    QCOMPARE(item.share(), nullptr);
    QCOMPARE(shareChanged.count(), 1);
}

void TestViewShareUss::paintsOnlyTheBackgroundWithoutAShare()
{
    ViewShareUss item;
    item.setSize(QSizeF(60.7, 30.2));
    item.setBackgroundColor(QColor(10, 20, 30));
    // A frame from an earlier share stays, but without a share it is not drawn.
    ShareBase share;
    item.setShare(&share);
    share.deliverFrame(solidFrame(Qt::red, QSize(60, 30)));
    item.setShare(nullptr);

    const QImage drawn = render(item);
    for (const QPoint &point : {QPoint(0, 0), QPoint(30, 15), QPoint(59, 29)})
        QCOMPARE(drawn.pixelColor(point), QColor(10, 20, 30));
}

void TestViewShareUss::paintsTheFrameWhereTheSharePlacesIt()
{
    ViewShareUss item;
    item.setSize(QSizeF(100, 100));
    item.setBackgroundColor(Qt::black);
    ShareBase share;
    item.setShare(&share);
    share.deliverFrame(solidFrame(Qt::red, QSize(20, 10)));
    share.setTranslation(10.9, 20.4);
    share.setZoomFactor(2.0);

    // Translation truncated, the content size scaled by the zoom.
    const QImage drawn = render(item);
    QCOMPARE(drawn.pixelColor(10, 20), QColor(Qt::red));
    QCOMPARE(drawn.pixelColor(49, 39), QColor(Qt::red));
    QCOMPARE(drawn.pixelColor(9, 20), QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(50, 39), QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(49, 40), QColor(Qt::black));
}

QTEST_MAIN(TestViewShareUss)
#include "tst_viewshareuss.moc"
