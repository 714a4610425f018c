/*
 * Paints a filled triangle on a transparent pixmap whenever QML asks for a badge image. Each
 * request starts with an empty picture of the asked size, and the shape is added only if the id
 * matches and a style exists. The colour is fetched anew for each request, and nothing is cached
 * here.
 */
#include "ui/mainwindow/badges/BadgeImageProvider.h"

#include "platform/Log.h"
#include "ui/framework/style/UiStyle.h"

#include <QPainter>
#include <QPainterPath>

const char BadgeImageProvider::markerText[] = "infoBadge";
const char BadgeImageProvider::colorName[] = "WidgetOn";

namespace {

// The shape's first point: the middle of the top edge.
constexpr qreal badgeApexWidthDivisor = 2.0;
constexpr qreal badgeApexHeightFactor = 0.0;
constexpr qreal badgeOutlineWidth = 1.5;

} // namespace

BadgeImageProvider::BadgeImageProvider(QQmlImageProviderBase::ImageType type)
    : QQuickImageProvider(type)
{
}

BadgeImageProvider::~BadgeImageProvider() = default;

QPixmap BadgeImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    QPixmap pixmap(requestedSize);
    // A pixmap of an invalid size is null: nothing to paint on.
    if (!pixmap.isNull()) {
        pixmap.fill(Qt::transparent);
        const UiStyle *style = UiStyle::instance();
        // An unknown id or a missing style leaves the picture transparent but not null, as QML
        // reports a null pixmap as a failed image.
        if (!id.contains(QLatin1String(markerText))) {
            LOG(3) << "No badge picture for this id";
        } else if (!style) {
            LOG(4) << "No style to paint the badge in";
        } else {
            const QColor color = style->getColor(QLatin1String(colorName));
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing, true);
            const QRectF rect(QPointF(0, 0), QSizeF(requestedSize));
            const QPointF apex(rect.left() + rect.width() / badgeApexWidthDivisor,
                               rect.top() + rect.height() * badgeApexHeightFactor);
            // At 18 x 18 the corners are (9, 0), (18, 18) and (0, 18): QRectF, unlike QRect, puts
            // its bottom right at the full width and height.
            QPainterPath path(apex);
            path.lineTo(rect.bottomRight());
            path.lineTo(rect.bottomLeft());
            path.lineTo(apex);
            path.closeSubpath();
            painter.fillPath(path, QBrush(color));
            // The pen is centred on the path, so 0.75 of its 1.5 width lies outside the triangle
            // and is cut off at the pixmap's edge.
            painter.strokePath(path, QPen(QBrush(color), badgeOutlineWidth, Qt::SolidLine, Qt::SquareCap,
                                          Qt::BevelJoin));
        }
    }
    const QPixmap result = requestedSize.isValid()
                               ? pixmap.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation)
                               : pixmap;
    if (size)
        *size = result.size();
    return result;
}
