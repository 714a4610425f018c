#include "ui/framework/style/ThemedIconLoader.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/IconColorSnapshot.h"
#include "ui/framework/style/UiStyle.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPointer>

namespace {

// Only touched on the GUI thread. Guarded: the engine that the loader is
// registered on deletes it.
QPointer<ThemedIconLoader> s_iconLoader;

const char iconFolder[] = ":/png_input_images/";
constexpr int generationCount = 10000;

} // namespace

ThemedIconLoader::ThemedIconLoader()
    : QObject(nullptr)
    , QQuickImageProvider(QQuickImageProvider::Image)
{
    UiStyle *style = UiStyle::instance();
    if (!style) {
        LOG(4) << "The icon loader has no style: icons are not recoloured";
        return;
    }
    m_snapshot = style->iconSnapshot();
    if (!CHECKED_CONNECT(style, &UiStyle::colorsChanged, this, &ThemedIconLoader::advanceGeneration))
        LOG(4) << "Icons will not follow colour changes";
}

ThemedIconLoader::~ThemedIconLoader() = default;

ThemedIconLoader *ThemedIconLoader::instance()
{
    if (!s_iconLoader)
        s_iconLoader = new ThemedIconLoader();
    return s_iconLoader.data();
}

QString ThemedIconLoader::providerId()
{
    // Twelve characters, as every page's image sources expect.
    return QStringLiteral("themed_icons");
}

QString ThemedIconLoader::pathPrefix() const
{
    return QStringLiteral("image://%1/%2/").arg(providerId()).arg(m_generation.load());
}

void ThemedIconLoader::advanceGeneration()
{
    m_generation.store((m_generation.load() + 1) % generationCount);
}

QImage ThemedIconLoader::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    return loadRecoloredImage(id, size, requestedSize);
}

QImage ThemedIconLoader::readIconFile(const QString &path)
{
    // The format comes from the file name. Left to guess, the image reader
    // would first load every image plugin and ask each of them, which the
    // first window's icons would wait for.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ThemedIconLoader::loadRecoloredImage(const QString &id, QSize *size,
                                            const QSize &requestedSize)
{
    // URLs built with an older prefix keep working: the generation is ignored.
    const int slash = id.indexOf(QLatin1Char('/'));
    const QString path = slash < 0 ? QString() : id.mid(slash + 1);

    const IconColorSnapshot::Icon icon =
        m_snapshot ? m_snapshot->icon(path) : IconColorSnapshot::Icon();
    if (!icon.found) {
        LOG(4) << "No icon colour group for" << path;
        return QImage();
    }

    const QString folder = QString::fromLatin1(iconFolder);
    QImage image = readIconFile(folder + icon.scaleFolder + icon.sourcePath);
    if (image.isNull())
        image = readIconFile(folder + icon.sourcePath);
    image = recolored(image, icon.color);
    if (image.isNull()) {
        LOG(4) << "Icon image cannot be loaded for" << path;
        return image;
    }

    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

QImage ThemedIconLoader::recolored(const QImage &image, const QColor &color)
{
    if (image.isNull())
        return image;
    // Straight (not premultiplied) alpha, so a pixel's colour and alpha are
    // independent and partly transparent edges keep their transparency.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb rgb = color.rgb() & 0x00ffffffu;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & 0x00ffffffu) == 0)
                line[x] = (line[x] & 0xff000000u) | rgb;
        }
    }
    return result;
}
