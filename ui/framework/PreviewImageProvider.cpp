/*
 * Draws a rounded tile with the first letter of the name in the id. The two core objects just
 * decide whether there is an answer; no picture data is read from them.
 */
#include "PreviewImageProvider.h"

#include <QFont>
#include <QPainter>

PreviewImageProvider::PreviewImageProvider(QObject *shareSource, QObject *windowList)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_shareSource(shareSource)
    , m_windowList(windowList)
{
}

PreviewImageProvider::~PreviewImageProvider() = default;

QImage PreviewImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (!m_shareSource || !m_windowList) {
        if (size)
            *size = QSize();
        return QImage();
    }
    // "appicons/editor/0" gives a 48 x 48 tile with an "E" unless a size is requested. Empty
    // segments are dropped, and value() returns an empty string for a missing part.
    const QStringList parts = id.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const bool appIcon = parts.value(0) == QLatin1String("appicons");
    const int defaultWidth = appIcon ? 48 : DefaultWidth;
    const int defaultHeight = appIcon ? 48 : DefaultHeight;
    const QSize bounded(qBound(1, requestedSize.width() > 0 ? requestedSize.width() : defaultWidth, 2048),
                        qBound(1, requestedSize.height() > 0 ? requestedSize.height() : defaultHeight, 2048));

    QImage image(bounded, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(bounded));
    const qreal radius = qMin(area.width(), area.height()) * 0.12;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe4, 0xe8, 0xee));
    painter.drawRoundedRect(area, radius, radius);
    const QString name = parts.value(1);
    if (!name.isEmpty()) {
        QFont font(QStringLiteral("Roboto"));
        // A 48 x 48 tile gets 22 pixels (21.6 rounded). At 1 x 1 the product rounds to 0, which is
        // no valid pixel size, hence the minimum.
        font.setPixelSize(qMax(1, qRound(qMin(area.width(), area.height()) * 0.45)));
        painter.setFont(font);
        painter.setPen(QColor(0x42, 0x4b, 0x57));
        painter.drawText(area, Qt::AlignCenter, name.left(1).toUpper());
    }
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
