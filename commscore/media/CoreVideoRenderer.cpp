/*
 * Holds a stream's latest frame and aspect ratio under a mutex and signals when they change.
 * Frames enter through deliverFrame, either from outside or from the timer, which draws successive
 * test pattern steps. The first frame that is not null also sets a lasting flag, on the thread the
 * renderer belongs to.
 */
#include "commscore/media/CoreVideoRenderer.h"

#include "platform/Log.h"

#include <QMutexLocker>
#include <QPainter>
#include <QThread>

CoreVideoRenderer::CoreVideoRenderer(bool useConferaRenderer, QObject *parent)
    : QObject(parent)
    , m_useConferaRenderer(useConferaRenderer)
{
    m_patternTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_patternTimer, &QTimer::timeout, this, [this]() {
        deliverFrame(testPatternFrame(m_patternStep++, QSize(320, 180)));
    });
}

CoreVideoRenderer::~CoreVideoRenderer() = default;

float CoreVideoRenderer::aspectRatio() const
{
    QMutexLocker lock(&m_mutex);
    return m_aspectRatio;
}

QImage CoreVideoRenderer::currentFrame() const
{
    QMutexLocker lock(&m_mutex);
    return m_frame;
}

void CoreVideoRenderer::setPreviewing(bool on)
{
    if (on == m_previewing)
        return;
    m_previewing = on;
    emit previewingChanged();
}

void CoreVideoRenderer::deliverFrame(const QImage &frame)
{
    {
        // The lock ends with this block, before frameReady: the mutex is not recursive, so a
        // directly connected receiver that calls currentFrame would otherwise deadlock.
        QMutexLocker lock(&m_mutex);
        m_frame = frame;
    }
    if (!frame.isNull()) {
        // The flag belongs to the GUI thread; a frame from elsewhere sets it
        // there.
        QMetaObject::invokeMethod(this, [this]() { noteFirstFrame(); }, Qt::AutoConnection);
    }
    emit frameReady();
}

void CoreVideoRenderer::setAspectRatio(float ratio)
{
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with zero and negative values.
    if (!(ratio > 0.0f)) {
        LOG(3) << "Video aspect ratio" << ratio << "refused";
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        if (qFuzzyCompare(ratio, m_aspectRatio))
            return;
        m_aspectRatio = ratio;
    }
    emit aspectRatioChanged(ratio);
}

void CoreVideoRenderer::startTestPattern(int intervalMs)
{
    // The floor of 1 ms keeps a zero interval from firing on every pass of the event loop, and a
    // negative one from reaching the timer.
    m_patternTimer.start(qMax(1, intervalMs));
}

void CoreVideoRenderer::stopTestPattern()
{
    // m_patternStep is kept, so a restarted pattern goes on from where it stopped.
    m_patternTimer.stop();
}

QImage CoreVideoRenderer::testPatternFrame(int step, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    // An empty size gives a null image, which a painter cannot draw on.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    QLinearGradient background(0, 0, size.width(), size.height());
    background.setColorAt(0, QColor(0x1d, 0x2b, 0x3a));
    background.setColorAt(1, QColor(0x33, 0x4d, 0x66));
    painter.fillRect(image.rect(), background);

    // A bright disc that travels to and fro, with a bar sweeping below it,
    // so that every frame differs from the one before.
    const int travel = qMax(1, size.width() - size.height() / 2);
    // The phase runs over a full trip there and back, and its second half is mirrored. At 320 by
    // 180 the travel is 230: step 50 gives phase 200 and x 200, step 60 gives phase 240 and x 220
    // on the way back.
    const int phase = (step * 4) % (2 * travel);
    const int x = phase < travel ? phase : 2 * travel - phase;
    const int diameter = size.height() / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf2, 0xa9, 0x3b));
    painter.drawEllipse(QRect(x, size.height() / 4, diameter, diameter));
    painter.setBrush(QColor(0x5c, 0xc8, 0xa8));
    const int barWidth = size.width() / 6;
    // Unlike the disc, the bar does not turn round: at width 320 it starts again from the left at
    // step 80.
    painter.drawRect(QRect((step * 4) % qMax(1, size.width()), size.height() - size.height() / 10,
                           barWidth, size.height() / 14));
    return image;
}

void CoreVideoRenderer::noteFirstFrame()
{
    // Later frames stop here, so the change signal is emitted once in the renderer's life.
    if (m_firstFrameRendered)
        return;
    m_firstFrameRendered = true;
    emit firstFrameRenderedChanged();
}

CoreVideoRenderer *createVideoRenderer(bool useConferaRenderer, QObject *item)
{
    Q_UNUSED(item)
    return new CoreVideoRenderer(useConferaRenderer);
}
