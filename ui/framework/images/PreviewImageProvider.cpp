/*
 * Answers preview ids by splitting them into a kind and a number and asking the matching core
 * function or object for the picture. The number is checked before the kind, so a malformed id
 * never reaches the core. Whatever comes back is scaled to the requested size; an unknown kind or
 * an absent source gives a null image.
 */
#include "ui/framework/images/PreviewImageProvider.h"

#include "commscore/media/CoreImages.h"
#include "commscore/media/CorePreviewSource.h"
#include "commscore/session/ShareBase.h"
#include "platform/Log.h"

#include <QUrl>

namespace {

const char sharePreviewKind[] = "sharepreview";
const char appIconsKind[] = "appicons";
const char windowsKind[] = "windows";
const char imagesKind[] = "images";
const char screensKind[] = "screens";

} // namespace

PreviewImageProvider::PreviewImageProvider(QObject *previewSource, QObject *imageSource)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_previewSource(previewSource)
    , m_imageSource(imageSource)
{
}

PreviewImageProvider::~PreviewImageProvider() = default;

QImage PreviewImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() < 2) {
        LOG(4) << "Preview id without a number part, length" << id.size();
        return QImage();
    }
    const QString kind = parts.at(0);
    // A share preview has its number in the third part: "sharepreview/a%2Fb/3" gives number 3 and
    // share id "a/b".
    const bool sharePreview = kind == QLatin1String(sharePreviewKind) && parts.size() > 2;
    bool parsed = false;
    // Parsed as 32 bits, so a negative number or one above 4294967295 is refused.
    const quint64 number = parts.at(sharePreview ? 2 : 1).toUInt(&parsed, 10);
    if (!parsed) {
        LOG(4) << "Preview id of kind" << kind << "with a number part that is no number";
        return QImage();
    }

    QImage image;
    if (kind == QLatin1String(appIconsKind)) {
        // Zero is refused for processes and windows, while screens and pictures accept it.
        if (number == 0) {
            LOG(4) << "Application icon asked for process id 0";
            return QImage();
        }
        image = CommsCore::applicationIcon(number);
    } else if (kind == QLatin1String(windowsKind)) {
        if (number == 0) {
            LOG(4) << "Window preview asked for id 0";
            return QImage();
        }
        image = CommsCore::windowThumbnail(number);
    } else if (kind == QLatin1String(imagesKind) && m_imageSource) {
        if (auto *source = qobject_cast<CoreImageSource *>(m_imageSource.data()))
            image = source->imageFor(number);
    } else if (kind == QLatin1String(screensKind)) {
        image = CommsCore::screenThumbnail(number);
    } else if (sharePreview) {
        // The share id may hold any character; the pages percent-encode it.
        const QString shareId = QUrl::fromPercentEncoding(parts.at(1).toUtf8());
        // The cast gives null for a source that is gone or of another class. The preview number
        // plays no part in finding the share or its picture.
        if (auto *source = qobject_cast<CorePreviewSource *>(m_previewSource.data())) {
            if (ShareBase *share = source->findShare(shareId))
                image = share->previewImage();
        }
    }

    // A default QSize is -1 by -1, so an unset size keeps the original one.
    if (requestedSize.width() >= 0 && requestedSize.height() >= 0 && !image.isNull())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (size)
        *size = image.size();
    return image;
}
