/*
 * Grabs a window into one stored image and hands out a numbered address for it. Requests ignore
 * the number and get the latest grab, so an older address shows the newer picture if it is loaded
 * again.
 */
#include "ui/framework/images/WindowGrabImageProvider.h"

#include <QPointer>
#include <QQuickWindow>

const char WindowGrabImageProvider::providerId[] = "windowgrab";

namespace {

// Only grows, also across providers: an address is never handed out twice.
int grabCounter = 0;

} // namespace

WindowGrabImageProvider::WindowGrabImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

WindowGrabImageProvider::~WindowGrabImageProvider() = default;

WindowGrabImageProvider *WindowGrabImageProvider::optionalImageProvider()
{
    // Guarded, so it turns null when the engine deletes the provider and the next call makes a new
    // one.
    static QPointer<WindowGrabImageProvider> current;
    if (!current)
        current = new WindowGrabImageProvider;
    return current;
}

QImage WindowGrabImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(id)
    QImage copy = m_image;
    if (requestedSize.width() >= 0 && requestedSize.height() >= 0)
        copy = copy.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (size)
        *size = copy.size();
    return copy;
}

QString WindowGrabImageProvider::grabWindowImage(QQuickWindow *window)
{
    // A null window keeps the previous grab but still gets a new address.
    if (window)
        m_image = window->grabWindow();
    // The first address ends in 0, the next in 1; Qt Quick caches by address, so a repeated one
    // could show the old picture.
    return QStringLiteral("image://") + QLatin1String(providerId) + QLatin1Char('/')
           + QString::number(grabCounter++);
}
