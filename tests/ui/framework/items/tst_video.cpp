// The video item over the core's renderer: a change of the renderer kind
// makes one new renderer and announces it once, the aspect ratio follows the
// renderer, and the item draws the latest frame: nothing before the first
// frame, the last picture again when an empty frame comes. Frames announced
// from another thread reach the item through the GUI thread's event loop.

#include "commscore/media/CoreVideoRenderer.h"
#include "tests/support/Screenshots.h"
#include "ui/framework/items/Video.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

QImage solidFrame(const QColor &color)
{
    QImage frame(32, 18, QImage::Format_RGB32);
    frame.fill(color);
    return frame;
}

// The colour at the middle of the item as drawn.
QColor drawnCentre(Video *video)
{
    const QImage image = Screenshots::grabItem(video);
    if (image.isNull())
        return QColor();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestVideo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rendererKindChange_data();
    void rendererKindChange();
    void aspectRatioFollowsTheRenderer();
    void drawsTheLatestFrame();
    void anEmptyFrameKeepsThePicture();
    void framesFromAnotherThreadRepaintHere();

private:
    std::unique_ptr<QQuickWindow> m_window;
    Video *m_video = nullptr;
};

void TestVideo::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(160, 90);
    m_video = new Video(m_window->contentItem());
    m_video->setSize(QSizeF(160, 90));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestVideo::cleanup()
{
    m_window.reset();
    m_video = nullptr;
}

void TestVideo::rendererKindChange_data()
{
    QTest::addColumn<QList<bool>>("settings");
    QTest::addColumn<int>("expectedChanges");

    QTest::newRow("false to true") << QList<bool>{true} << 1;
    QTest::newRow("the same false again") << QList<bool>{false} << 0;
    QTest::newRow("true twice") << QList<bool>{true, true} << 1;
    QTest::newRow("true and back") << QList<bool>{true, false} << 2;
}

void TestVideo::rendererKindChange()
{
    QFETCH(QList<bool>, settings);
    QFETCH(int, expectedChanges);

    QVERIFY(m_video->renderer());
    QCOMPARE(m_video->renderer()->usesConferaRenderer(), false);
    QPointer<CoreVideoRenderer> first = m_video->renderer();
    QSignalSpy changed(m_video, &Video::rendererChanged);
    QSignalSpy flagChanged(m_video, &Video::useConferaRendererChanged);

    for (bool setting : settings)
        m_video->setUseConferaRenderer(setting);

    QCOMPARE(changed.count(), expectedChanges);
    QCOMPARE(flagChanged.count(), 0);
    QVERIFY(m_video->renderer());
    QCOMPARE(m_video->renderer()->usesConferaRenderer(), settings.last());
    if (expectedChanges > 0) {
        QVERIFY(first.isNull());
        QCOMPARE(changed.last().at(0).value<QObject *>(), static_cast<QObject *>(m_video->renderer()));
        QCOMPARE(m_video->property("renderer").value<QObject *>(), static_cast<QObject *>(m_video->renderer()));
    } else {
        QCOMPARE(m_video->renderer(), first.data());
    }
}

void TestVideo::aspectRatioFollowsTheRenderer()
{
    QSignalSpy ratioChanged(m_video, &Video::videoAspectRatioChanged);
    m_video->renderer()->setAspectRatio(4.0f / 3.0f);
    QCOMPARE(ratioChanged.count(), 1);
    QCOMPARE(ratioChanged.last().at(0).toFloat(), 4.0f / 3.0f);
    QCOMPARE(m_video->videoAspectRatio(), 4.0f / 3.0f);

    // The new renderer's ratio is read and announced; the old one is gone.
    m_video->setUseConferaRenderer(true);
    QCOMPARE(m_video->videoAspectRatio(), 16.0f / 9.0f);
    m_video->renderer()->setAspectRatio(1.0f);
    QCOMPARE(ratioChanged.count(), 2);
    QCOMPARE(ratioChanged.last().at(0).toFloat(), 1.0f);
}

void TestVideo::drawsTheLatestFrame()
{
    // Before the first frame the item draws nothing and does not fail.
    const QColor before = drawnCentre(m_video);
    QVERIFY(before.isValid());
    QCOMPARE(before.alpha(), 0);

    m_video->renderer()->deliverFrame(solidFrame(Qt::red));
    QCOMPARE(drawnCentre(m_video), QColor(Qt::red));
    m_video->renderer()->deliverFrame(solidFrame(Qt::blue));
    QCOMPARE(drawnCentre(m_video), QColor(Qt::blue));
    QTRY_VERIFY(m_video->renderer()->isFirstFrameRendered());
}

void TestVideo::anEmptyFrameKeepsThePicture()
{
    m_video->renderer()->deliverFrame(QImage());
    QCOMPARE(drawnCentre(m_video).alpha(), 0);

    m_video->renderer()->deliverFrame(solidFrame(Qt::green));
    QCOMPARE(drawnCentre(m_video), QColor(Qt::green));
    m_video->renderer()->deliverFrame(QImage());
    QCOMPARE(drawnCentre(m_video), QColor(Qt::green));
}

void TestVideo::framesFromAnotherThreadRepaintHere()
{
    CoreVideoRenderer *renderer = m_video->renderer();
    QCOMPARE(drawnCentre(m_video).alpha(), 0);
    QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
    QTest::qWait(50);
    swapped.clear();

    std::unique_ptr<QThread> sender(QThread::create([renderer]() {
        for (int i = 0; i < 40; ++i)
            renderer->deliverFrame(solidFrame(i % 2 ? Qt::cyan : Qt::magenta));
        renderer->deliverFrame(solidFrame(Qt::yellow));
    }));
    sender->start();
    QVERIFY(sender->wait(10000));

    // Nothing but the queued repaint asks the window to draw again.
    QTRY_VERIFY(swapped.count() > 0);
    QTRY_VERIFY(renderer->isFirstFrameRendered());
    QCOMPARE(drawnCentre(m_video), QColor(Qt::yellow));
}

QTEST_MAIN(TestVideo)
#include "tst_video.moc"
