/*
 * Keeps one live provider behind a file-local pointer and answers image requests with
 * single-colour tiles. The accessor creates the instance on demand.
 */
#include "OptionalImageProvider.h"

#include <QColor>

const char OptionalImageProvider::providerId[] = "renderer";

namespace {
// Cleared by the provider's destructor (the engine deletes the providers it
// holds; image providers are no QObjects in this framework version).
OptionalImageProvider *liveProvider = nullptr;
}

OptionalImageProvider::OptionalImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

OptionalImageProvider::~OptionalImageProvider()
{
    // Another instance may be destroyed while the shared one lives; that must not clear the
    // pointer.
    if (liveProvider == this)
        liveProvider = nullptr;
}

QImage OptionalImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // A dimension of zero or less becomes 16 and a large one stops at 2048: 0 x 5000 gives 16 x
    // 2048.
    const QSize bounded(qBound(1, requestedSize.width() > 0 ? requestedSize.width() : 16, 2048),
                        qBound(1, requestedSize.height() > 0 ? requestedSize.height() : 16, 2048));
    QImage image(bounded, QImage::Format_ARGB32_Premultiplied);
    // Just the part before the first slash is the colour: "ff0000/3" becomes "#ff0000".
    const QColor colour(QLatin1Char('#') + id.section(QLatin1Char('/'), 0, 0));
    image.fill(colour.isValid() ? colour : QColor(Qt::transparent));
    if (size)
        *size = image.size();
    return image;
}

OptionalImageProvider *optionalImageProvider()
{
    if (!liveProvider)
        liveProvider = new OptionalImageProvider;
    return liveProvider;
}
