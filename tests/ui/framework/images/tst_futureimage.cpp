// The picture that arrives later: ready and pending results, failures, the
// periodic refresh on and off, clear, a source object that goes away, and
// the picture fitted into the item, centred, with rounded corners.

#include "commscore/capture/Capture.h"
#include "commscore/capture/CaptureSource.h"
#include "ui/framework/images/FutureImage.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestFutureImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readyResultIsAdoptedAtOnce();
    void pendingResultIsAdoptedWhenReady();
    void failedRequestKeepsNoPicture();
    void refreshRepeatsOnlyWithAnInterval();
    void clearStopsAndEmpties();
    void goneSourceIsNotAskedAgain();
    void pictureIsFittedAndCentred_data();
    void pictureIsFittedAndCentred();
};

namespace {

// Calls paint() directly, without a window or scene. The target starts transparent, so alpha 0
// means that the item drew nothing there.
QImage render(FutureImage &item)
{
    QImage target(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    item.paint(&painter);
    return target;
}

// The result is ready before the item sees it, unlike the pending one, which gets its picture
// after adoptResult().
CaptureImageResult::Handle readyResult(const QImage &image)
{
    CaptureImageResult::Handle result(new CaptureImageResult);
    result->setReady(image);
    return result;
}

} // namespace

void TestFutureImage::init()
{
    // The counter is shared by all items, and the tests compare it with absolute numbers.
    Capture::resetRequestCount();
}

void TestFutureImage::readyResultIsAdoptedAtOnce()
{
    FutureImage item;
    QSignalSpy available(&item, &FutureImage::imageAvailable);
    QSignalSpy loadedChanged(&item, &FutureImage::imageLoadedChanged);

    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    item.adoptResult(readyResult(red));
    // The event loop does not run in between, so the signal has to come from within adoptResult().
    QCOMPARE(available.count(), 1);
    QVERIFY(loadedChanged.count() >= 1);
    QVERIFY(item.imageLoaded());
}

void TestFutureImage::pendingResultIsAdoptedWhenReady()
{
    FutureImage item;
    QSignalSpy available(&item, &FutureImage::imageAvailable);
    QSignalSpy loadedChanged(&item, &FutureImage::imageLoadedChanged);

    CaptureImageResult::Handle pending(new CaptureImageResult);
    item.adoptResult(pending);
    QCOMPARE(available.count(), 0);
    // Adopting a pending result already reports a change once, although imageLoaded() stays false.
    // The second report comes with the picture.
    QCOMPARE(loadedChanged.count(), 1);
    QVERIFY(!item.imageLoaded());

    pending->setReady(QImage(4, 4, QImage::Format_ARGB32));
    QCOMPARE(available.count(), 1);
    QCOMPARE(loadedChanged.count(), 2);
    QVERIFY(item.imageLoaded());

    // A result replaced by another no longer reaches the item.
    CaptureImageResult::Handle first(new CaptureImageResult);
    item.adoptResult(first);
    // The second pending result replaces the first. When the first becomes ready below, the count
    // has to stay at 1.
    item.adoptResult(CaptureImageResult::Handle(new CaptureImageResult));
    first->setReady(QImage(4, 4, QImage::Format_ARGB32));
    QCOMPARE(available.count(), 1);
}

void TestFutureImage::failedRequestKeepsNoPicture()
{
    FutureImage item;
    QSignalSpy failed(&item, &FutureImage::imageFailed);
    // The request for id 0 fails, and the failure arrives through the event loop, hence the wait.
    item.loadApplicationImage(0);
    QVERIFY(failed.wait());
    QVERIFY(!item.imageLoaded());

    // A request with nothing stored asks for nothing.
    FutureImage empty;
    empty.reload();
    // The one request is the failed load above, which counts too; reload() on the empty item added
    // none.
    QCOMPARE(Capture::requestCount(), 1);
}

void TestFutureImage::refreshRepeatsOnlyWithAnInterval()
{
    FutureImage once;
    QSignalSpy onceAvailable(&once, &FutureImage::imageAvailable);
    once.loadApplicationImage(77);
    QVERIFY(onceAvailable.wait());
    QVERIFY(once.imageLoaded());
    // No interval was set, so the picture is asked for once and no timer runs on.
    QVERIFY(!once.refreshTimerActive());
    QCOMPARE(Capture::requestCount(), 1);

    Capture::resetRequestCount();
    FutureImage repeated;
    QSignalSpy intervalChanged(&repeated, &FutureImage::refreshIntervalChanged);
    repeated.setRefreshInterval(20);
    // Setting the same interval again must not emit the change signal, so the count stays at 1.
    repeated.setRefreshInterval(20);
    QCOMPARE(intervalChanged.count(), 1);
    QSignalSpy available(&repeated, &FutureImage::imageAvailable);
    repeated.loadDisplayImage(0);
    // Lower bounds, because the timer may fire more often than three times before the check runs.
    QTRY_VERIFY(available.count() >= 3);
    QVERIFY(Capture::requestCount() >= 3);

    // Back to 0: the picture in hand is the last one.
    repeated.setRefreshInterval(0);
    repeated.refresh();
    // With an interval of 0, even an explicit refresh() must not start the timer again.
    QVERIFY(!repeated.refreshTimerActive());
}

void TestFutureImage::clearStopsAndEmpties()
{
    FutureImage item;
    // Long enough that the timer is still running when clear() is called, so its stop can be seen.
    item.setRefreshInterval(1000);
    QSignalSpy available(&item, &FutureImage::imageAvailable);
    item.loadApplicationImage(5);
    QVERIFY(available.wait());
    QVERIFY(item.refreshTimerActive());

    // Created after the picture arrived, so it counts just the change made by clear().
    QSignalSpy loadedChanged(&item, &FutureImage::imageLoadedChanged);
    item.clear();
    QVERIFY(!item.refreshTimerActive());
    QVERIFY(!item.imageLoaded());
    QVERIFY(!item.result());
    QCOMPARE(item.request().kind, 0);
    QCOMPARE(loadedChanged.count(), 1);
}

void TestFutureImage::goneSourceIsNotAskedAgain()
{
    FutureImage item;
    // Held by a unique_ptr, so the test can destroy the source while the item still refers to it.
    auto source = std::make_unique<CaptureSource>();
    QImage blue(8, 8, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    source->setPicture(blue);
    QSignalSpy available(&item, &FutureImage::imageAvailable);
    item.loadObjectImage(source.get());
    QVERIFY(available.wait());
    // Proves that the picture came from this source before the source is taken away.
    QCOMPARE(item.result()->image().pixelColor(0, 0), QColor(Qt::blue));

    // Reloading after the source went away asks for nothing and keeps the
    // picture in hand.
    source.reset();
    item.reload();
    // Still the one request of the first load.
    QCOMPARE(Capture::requestCount(), 1);
    QVERIFY(item.imageLoaded());

    // An object of another class is not a source.
    QObject other;
    item.loadObjectImage(&other);
    // A plain QObject is turned down before a request is made, so the counter does not move.
    QCOMPARE(Capture::requestCount(), 1);
}

void TestFutureImage::pictureIsFittedAndCentred_data()
{
    QTest::addColumn<int>("radius");
    QTest::newRow("square corners") << 0;
    QTest::newRow("radius 4") << 4;
}

void TestFutureImage::pictureIsFittedAndCentred()
{
    QFETCH(int, radius);

    FutureImage item;
    item.setSize(QSizeF(160, 90));
    item.setRadius(radius);
    item.setFillColor(Qt::transparent);
    QImage picture(320, 240, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The scale is the smaller of 160 / 320 = 0.5 and 90 / 240 = 0.375. The 40 pixels of width
    // left over are split evenly, 20 on each side.
    item.adoptResult(readyResult(picture));

    // 320 x 240 fitted into 160 x 90 is 120 x 90, from x = 20 to x = 139.
    const QImage drawn = render(item);
    QCOMPARE(qAlpha(drawn.pixel(19, 45)), 0);
    QCOMPARE(drawn.pixelColor(20, 45), QColor(Qt::red));
    QCOMPARE(drawn.pixelColor(139, 45), QColor(Qt::red));
    QCOMPARE(qAlpha(drawn.pixel(140, 45)), 0);
    // The height is filled completely, so the first and the last row both show the picture.
    QCOMPARE(drawn.pixelColor(80, 0), QColor(Qt::red));
    QCOMPARE(drawn.pixelColor(80, 89), QColor(Qt::red));
    // The corner pixels are cut off only with a radius.
    QCOMPARE(qAlpha(drawn.pixel(20, 0)) == 0, radius > 0);
    // The rounding applies to the corners of the fitted picture, not to those of the 160 x 90
    // item.
    QCOMPARE(qAlpha(drawn.pixel(139, 89)) == 0, radius > 0);
    // Four pixels in from the picture's corner both ways, which is inside the arc of radius 4 and
    // so red in both cases.
    QCOMPARE(drawn.pixelColor(24, 4), QColor(Qt::red));

    // The fill colour shows where the picture does not.
    item.setFillColor(Qt::green);
    // x = 5 lies in the empty band from 0 to 19 to the left of the picture.
    QCOMPARE(render(item).pixelColor(5, 45), QColor(Qt::green));
}

QTEST_MAIN(TestFutureImage)
#include "tst_futureimage.moc"
