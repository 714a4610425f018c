#include "ui/framework/images/LogoImageProvider.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQmlFile>

struct LogoImageProvider::Source
{
    void set(const QString &source)
    {
        QMutexLocker lock(&mutex);
        value = source;
    }

    mutable QMutex mutex;
    QString value;
};

LogoImageProvider::LogoImageProvider(UiStyle *style)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_source(std::make_shared<Source>())
{
    if (!style) {
        LOG(4) << "Logo provider without a style: no logo is served";
        return;
    }
    m_source->set(style->logoSource());
    const std::shared_ptr<Source> source = m_source;
    CHECKED_CONNECT(style, &UiStyle::logoSourceChanged, style,
                    [style, source] { source->set(style->logoSource()); });
}

QString LogoImageProvider::providerId()
{
    return QStringLiteral("logo");
}

QString LogoImageProvider::logoSource() const
{
    QMutexLocker lock(&m_source->mutex);
    return m_source->value;
}

QImage LogoImageProvider::requestImage(const QString &, QSize *size, const QSize &requestedSize)
{
    // ":/…" for the built-in logo, a local path for the synced one; empty for
    // any other kind of address.
    const QString path = QQmlFile::urlToLocalFileOrQrc(logoSource());
    QImage image = path.isEmpty() ? QImage() : ThemedIconLoader::readIconFile(path);
    if (image.isNull()) {
        LOG(4) << "The logo cannot be read";
        return image;
    }
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

void addStyleImageProviders(QQmlEngine *engine, UiStyle *style)
{
    if (!engine)
        return;
    engine->addImageProvider(ThemedIconLoader::providerId(), ThemedIconLoader::instance());
    engine->addImageProvider(LogoImageProvider::providerId(), new LogoImageProvider(style));
}
