/*
 * Shows a captured picture that may arrive after it was asked for. The load slots store a request,
 * reload() passes it to the capture library, and adoptResult() takes the returned handle and waits
 * for its signals if it is still pending. refresh() then schedules a repaint and, while a request
 * and a positive interval are set, starts the timer that leads back to reload(). paint() draws
 * from the current handle, so no second copy of the state is kept.
 */
#include "ui/framework/images/FutureImage.h"

#include "commscore/capture/Capture.h"
#include "commscore/capture/CaptureSource.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QPainter>
#include <QPainterPath>

FutureImage::FutureImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // Single shot, so the next request waits until refresh() starts the timer again; interval 0
    // means no repetition.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    // Either outcome also notifies the imageLoaded property, so the places that emit them need
    // not.
    CHECKED_CONNECT(this, &FutureImage::imageFailed, this, &FutureImage::imageLoadedChanged);
    CHECKED_CONNECT(this, &FutureImage::imageAvailable, this, &FutureImage::imageLoadedChanged);
    CHECKED_CONNECT(&m_refreshTimer, &QTimer::timeout, this, &FutureImage::reload);
}

FutureImage::~FutureImage() = default;

bool FutureImage::imageLoaded() const
{
    return m_result && m_result->state() == CaptureImageResult::Ready;
}

void FutureImage::setFillColor(const QColor &color)
{
    m_fillColor = color;
    refresh();
}

void FutureImage::setRefreshInterval(int interval)
{
    if (interval == m_refreshTimer.interval())
        return;
    // A running timer restarts with the new interval; an idle one stays idle until the next
    // refresh().
    m_refreshTimer.setInterval(interval);
    emit refreshIntervalChanged();
}

void FutureImage::setRadius(int radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit radiusChanged();
}

// The kind must be one that reload() handles; the source pointer stays null for these requests.
void FutureImage::loadKind(int kind, qint64 argument)
{
    FutureImageRequest request;
    request.kind = kind;
    request.argument = argument;
    load(request);
}

void FutureImage::loadApplicationImage(qint64 processId)
{
    loadKind(1, processId);
}

void FutureImage::loadDisplayImage(qint64 displayIndex)
{
    loadKind(2, displayIndex);
}

void FutureImage::loadSourceImage(qint64 sourceId)
{
    loadKind(3, sourceId);
}

void FutureImage::loadObjectImage(QObject *source)
{
    FutureImageRequest request;
    request.kind = 4;
    // Kept as a number only; reload() reaches the object through the guarded pointer.
    request.argument = qint64(reinterpret_cast<quintptr>(source));
    request.source = source;
    load(request);
}

void FutureImage::load(const FutureImageRequest &request)
{
    // Stored because the timer calls reload() without arguments.
    m_request = request;
    reload();
}

void FutureImage::reload()
{
    CaptureImageResult::Handle result;
    switch (m_request.kind) {
    case 1:
        result = Capture::requestApplicationImage(m_request.argument);
        break;
    case 2:
        result = Capture::requestDisplayImage(m_request.argument);
        break;
    case 3:
        result = Capture::requestSourceImage(m_request.argument);
        break;
    case 4: {
        // The guarded pointer is null once the source went away, so a
        // refresh never reaches a deleted object.
        auto *source = qobject_cast<CaptureSource *>(m_request.source.data());
        if (!source) {
            // Returning before adoptResult() keeps the old picture and leaves the timer stopped
            // after a timeout.
            LOG(4) << "Picture source is gone or of the wrong class; the picture stays";
            return;
        }
        result = Capture::requestObjectImage(source);
        break;
    }
    default:
        LOG(4) << "No picture requested; nothing to reload";
        return;
    }
    adoptResult(result);
}

void FutureImage::adoptResult(const CaptureImageResult::Handle &result)
{
    // A late signal of the replaced result must not be reported as the new picture.
    if (m_result)
        m_result->disconnect(this);
    m_result = result;

    if (m_result) {
        switch (m_result->state()) {
        case CaptureImageResult::Ready:
            refresh();
            emit imageAvailable();
            if (m_refreshTimer.interval() > 0)
                m_refreshTimer.start();
            break;
        case CaptureImageResult::Failed:
            // No refresh() here, so a failure does not start the timer for another try.
            emit imageFailed();
            break;
        default:
            // Connected before imageAvailable so that the order matches the ready case: refresh
            // first, then the announcement.
            CHECKED_CONNECT(m_result.data(), &CaptureImageResult::ready, this, &FutureImage::refresh);
            CHECKED_CONNECT(m_result.data(), &CaptureImageResult::ready, this, &FutureImage::imageAvailable);
            CHECKED_CONNECT(m_result.data(), &CaptureImageResult::failed, this, &FutureImage::imageFailed);
            break;
        }
    }
    // Needed for a pending or null result too, since replacing a ready one turns imageLoaded
    // false.
    emit imageLoadedChanged();
}

void FutureImage::clear()
{
    // Reset first, so that the refresh() below sees kind 0 and stops the timer.
    m_request = FutureImageRequest();
    adoptResult(CaptureImageResult::Handle());
    refresh();
}

void FutureImage::refresh()
{
    update();
    if (m_request.kind != 0 && m_refreshTimer.interval() > 0)
        m_refreshTimer.start();
    else
        m_refreshTimer.stop();
}

QRect FutureImage::targetRect(const QSize &imageSize, const QSizeF &itemSize)
{
    // Fractions are cut off, so an item less than one pixel wide or high gives an empty rectangle.
    const QSize bounds(int(itemSize.width()), int(itemSize.height()));
    if (imageSize.isEmpty() || bounds.isEmpty())
        return QRect();
    const QSize fitted = imageSize.scaled(bounds, Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    // A 200x100 picture in a 100x100 item is fitted to 100x50 and lands at (0, 25).
    target.moveCenter(QRect(QPoint(0, 0), bounds).center());
    return target;
}

void FutureImage::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->fillRect(QRectF(0, 0, width(), height()), m_fillColor);
    if (!imageLoaded())
        return;

    const QImage image = m_result->image();
    const QRect target = targetRect(image.size(), size());
    if (target.isEmpty())
        return;
    if (m_radius > 0) {
        QPainterPath corners;
        corners.addRoundedRect(target, m_radius, m_radius);
        // Set after the fill, so the fill colour still covers the cut corners; the rounding
        // follows the picture, not the item.
        painter->setClipPath(corners, Qt::ReplaceClip);
    }
    painter->drawImage(target, image);
}
