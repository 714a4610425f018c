#include "ui/framework/images/LogoImageProvider.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQmlFile>

#include <utility>

struct LogoImageProvider::Source
{
    void set(const QString &source)
    {
        QMutexLocker lock(&mutex);
        value = source;
        // A logo read ahead is the old one's.
        aheadPath.clear();
        ahead = QImage();
    }

    mutable QMutex mutex;
    QString value;
    // The logo read ahead of the first request, and the file it came from.
    QString aheadPath;
    QImage ahead;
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

void LogoImageProvider::readAhead()
{
    const QString path = QQmlFile::urlToLocalFileOrQrc(logoSource());
    if (path.isEmpty())
        return;
    const QImage image = ThemedIconLoader::readIconFile(path);
    QMutexLocker lock(&m_source->mutex);
    // The style may have named another logo meanwhile.
    if (QQmlFile::urlToLocalFileOrQrc(m_source->value) != path)
        return;
    m_source->aheadPath = path;
    m_source->ahead = image;
}

QImage LogoImageProvider::takeReadAhead(const QString &path)
{
    QMutexLocker lock(&m_source->mutex);
    if (m_source->aheadPath != path)
        return QImage();
    m_source->aheadPath.clear();
    return std::exchange(m_source->ahead, QImage());
}

QImage LogoImageProvider::requestImage(const QString &, QSize *size, const QSize &requestedSize)
{
    // ":/…" for the built-in logo, a local path for the synced one; empty for
    // any other kind of address.
    const QString path = QQmlFile::urlToLocalFileOrQrc(logoSource());
    // The first request may find the logo read already; every later one
    // reads the file again, which may have changed since.
    QImage image = path.isEmpty() ? QImage() : takeReadAhead(path);
    if (image.isNull() && !path.isEmpty())
        image = ThemedIconLoader::readIconFile(path);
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
