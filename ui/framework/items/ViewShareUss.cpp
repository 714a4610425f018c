/*
 * Paints the latest frame of a share object over a background colour. setShare swaps the share and
 * connectShare wires the new one. Its frames arrive in updateFrame, which only stores them;
 * drawing waits for paint, which reads position, zoom and content size from the share each time.
 * Width and height changes travel the other way, from the item to the share.
 */
#include "ui/framework/items/ViewShareUss.h"

#include "commscore/session/ShareBase.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QPainter>
#include <QTimer>

ViewShareUss::ViewShareUss(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    LOG(0) << "Share view made";
}

ViewShareUss::~ViewShareUss()
{
    LOG(0) << "Share view going";
}

QObject *ViewShareUss::share() const
{
    return m_share.data();
}

void ViewShareUss::resizeViewShare(int width, int height)
{
    LOG(0) << "Share view resized to" << width << "x" << height;
    if (width > 0 && height > 0) {
        const double ratio = double(width) / double(height);
        // Sizes of equal proportion give the same quotient, so going from 1280x720 to 1920x1080
        // emits nothing.
        if (ratio != m_aspectRatio) {
            m_aspectRatio = ratio;
            emit aspectRatioChanged();
        }
    }
    update(QRect());
}

void ViewShareUss::updateFrame(const QImage &image)
{
    m_frameImage = image;
    if (!m_started) {
        m_started = true;
        emit shareStarted();
    }
    update(QRect());
}

void ViewShareUss::setShare(QObject *object)
{
    LOG(0) << "Share view given a share";
    auto *share = qobject_cast<ShareBase *>(object);
    if (share == m_share.data())
        return;
    if (m_share) {
        disconnect(m_share.data(), nullptr, this, nullptr);
        // Removes the size connections made in connectShare, whose receiver is the share.
        disconnect(this, nullptr, m_share.data(), nullptr);
    }
    m_share = share;
    if (share) {
        connectShare(share);
    } else {
        LOG(4) << "Share view without a share";
        LOG(4) << "Share view shows only its background until a share is set";
    }
    emit shareChanged();
}

void ViewShareUss::connectShare(ShareBase *share)
{
    CHECKED_CONNECT(share, &ShareBase::frameReceived, this, &ViewShareUss::updateFrame);
    CHECKED_CONNECT(share, &ShareBase::repaintRequested, this, QOverload<>::of(&QQuickItem::update));
    // A share that goes leaves the background.
    CHECKED_CONNECT(share, &QObject::destroyed, this, [this]() {
        // QPointer is already cleared when destroyed is emitted, so readers of the property get
        // null here.
        emit shareChanged();
        update();
    });
    // The share is the context object, so the lambda's raw pointer is not used after the share is
    // destroyed.
    CHECKED_CONNECT(this, &QQuickItem::widthChanged, share, [this, share]() { share->setViewWidth(width()); });
    CHECKED_CONNECT(this, &QQuickItem::heightChanged, share, [this, share]() { share->setViewHeight(height()); });

    // After the current event the share starts and then learns the size; a
    // share replaced or gone in between is left alone.
    const QPointer<ShareBase> guard(share);
    QTimer::singleShot(0, this, [this, guard]() {
        if (!guard || guard != m_share)
            return;
        guard->start();
        guard->setViewWidth(width());
        guard->setViewHeight(height());
    });
}

void ViewShareUss::setBackgroundColor(const QColor &color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    emit backgroundColorChanged();
    update();
}

void ViewShareUss::paint(QPainter *painter)
{
    painter->fillRect(QRect(0, 0, int(width()), int(height())), m_backgroundColor);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!m_share)
        return;
    const int x = int(m_share->translationX());
    const int y = int(m_share->translationY());
    const double zoom = m_share->zoomFactor();
    const QSizeF content = m_share->contentSize();
    // The frame is scaled to this rectangle whatever its own size: content of 1920x1080 at zoom
    // 0.5 is drawn as 960x540.
    const QRect target(QPoint(x, y), QSizeF(content.width() * zoom, content.height() * zoom).toSize());
    painter->drawImage(target, m_frameImage);
}
