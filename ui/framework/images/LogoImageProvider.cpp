#include "ui/framework/images/LogoImageProvider.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQmlFile>
#include <QThreadPool>
#include <QWaitCondition>

#include <utility>

struct LogoImageProvider::Source
{
    void set(const QString &source)
    {
        QMutexLocker lock(&mutex);
        value = source;
        // A logo read ahead, or being read, is the old one's.
        dropReadAhead();
    }

    // Under the mutex.
    void dropReadAhead()
    {
        aheadPath.clear();
        ahead = QImage();
        readingAhead = false;
        ++aheadGeneration;
        aheadDone.wakeAll();
    }

    mutable QMutex mutex;
    QString value;
    // The logo read ahead of the first request, and the file it came from.
    QString aheadPath;
    QImage ahead;
    // A worker reads aheadPath now; its result counts only while the
    // generation it started in is the current one.
    bool readingAhead = false;
    quint64 aheadGeneration = 0;
    QWaitCondition aheadDone;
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
    QMutexLocker lock(&m_source->mutex);
    const QString path = QQmlFile::urlToLocalFileOrQrc(m_source->value);
    if (path.isEmpty())
        return;
    m_source->dropReadAhead();
    m_source->aheadPath = path;
    m_source->readingAhead = true;
    const quint64 generation = m_source->aheadGeneration;
    lock.unlock();
    // The image reader and the built-in format it is given are safe on any
    // thread; the source outlives the provider while the read runs.
    const std::shared_ptr<Source> source = m_source;
    const auto read = [source, path, generation] {
        const QImage image = ThemedIconLoader::readIconFile(path);
        QMutexLocker done(&source->mutex);
        // The style may have named another logo meanwhile.
        if (source->aheadGeneration != generation)
            return;
        source->ahead = image;
        source->readingAhead = false;
        source->aheadDone.wakeAll();
    };
    // A request waits for the read: it is never queued behind the pool's
    // other work (a large account's people read after a sign-out), but read
    // here when no worker is free.
    if (!QThreadPool::globalInstance()->tryStart(read))
        read();
}

bool LogoImageProvider::isReadingAhead() const
{
    QMutexLocker lock(&m_source->mutex);
    return m_source->readingAhead;
}

QImage LogoImageProvider::takeReadAhead(const QString &path)
{
    QMutexLocker lock(&m_source->mutex);
    while (m_source->readingAhead && m_source->aheadPath == path)
        m_source->aheadDone.wait(&m_source->mutex);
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
