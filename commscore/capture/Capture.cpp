/*
 * Serves picture requests with simulated or stored images. Each request builds its picture at
 * once, or a null image when it cannot be served, and hands it to deliverLater(), which returns a
 * pending result and ends it from the event loop. The caller therefore has time to connect to the
 * result's signals, and must keep the handle to get an answer.
 */
#include "commscore/capture/Capture.h"

#include "commscore/capture/CaptureSource.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

int captureRequests = 0;

// Finishes a result on the next turn of the event loop, unless every holder
// let go of it by then.
CaptureImageResult::Handle deliverLater(const QImage &picture)
{
    // Requests that end failed are counted too.
    ++captureRequests;
    // The last handle may be dropped in a slot of the result's own signal, so deletion waits for
    // the event loop.
    CaptureImageResult::Handle result(new CaptureImageResult, &QObject::deleteLater);
    // A strong handle in the timer would keep an abandoned result alive until delivery.
    QWeakPointer<CaptureImageResult> weak = result;
    QTimer::singleShot(0, QCoreApplication::instance(), [weak, picture] {
        const CaptureImageResult::Handle held = weak.toStrongRef();
        if (!held)
            return;
        if (picture.isNull())
            held->setFailed();
        else
            held->setReady(picture);
    });
    return result;
}

// A simulated window: a title bar and a body in colours taken from the id.
QImage simulatedPicture(qint64 id, const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // The hue stays within 0 to 359 and is stable for an id: 10 gives 470 % 360 = 110.
    const QColor body = QColor::fromHsv(int((id * 47) % 360), 60, 235);
    picture.fill(body);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, size.width(), size.height() / 8), body.darker(160));
    painter.fillRect(QRect(size.width() / 10, size.height() / 4, size.width() * 4 / 5, size.height() / 2),
                     body.lighter(115));
    return picture;
}

} // namespace

namespace Capture {

CaptureImageResult::Handle requestApplicationImage(qint64 processId)
{
    return deliverLater(processId > 0 ? simulatedPicture(processId, QSize(320, 240)) : QImage());
}

CaptureImageResult::Handle requestDisplayImage(qint64 displayIndex)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // The range is checked on the 64-bit value, before it is narrowed to int.
    if (displayIndex < 0 || displayIndex >= screens.size())
        return deliverLater(QImage());
    // A 1920x1080 screen gives 320x180, an upright 1080x1920 one 135x240.
    const QSize size = screens.at(int(displayIndex))->size().scaled(320, 240, Qt::KeepAspectRatio);
    return deliverLater(simulatedPicture(displayIndex + 1, size.isEmpty() ? QSize(320, 180) : size));
}

CaptureImageResult::Handle requestSourceImage(qint64 sourceId)
{
    return deliverLater(sourceId > 0 ? simulatedPicture(sourceId, QSize(320, 180)) : QImage());
}

CaptureImageResult::Handle requestObjectImage(CaptureSource *source)
{
    return deliverLater(source ? source->picture() : QImage());
}

qreal screenScale(const QScreen *screen)
{
    return screen ? screen->devicePixelRatio() : 1.0;
}

int requestCount()
{
    return captureRequests;
}

void resetRequestCount()
{
    captureRequests = 0;
}

} // namespace Capture
