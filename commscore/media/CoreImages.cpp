/*
 * Keeps three process-wide picture tables, one per image function, which setImage fills and the
 * three getters read by id. CoreImageSource has a separate table of its own and counts each
 * lookup, found or not.
 */
#include "commscore/media/CoreImages.h"

namespace {

QHash<quint64, QImage> &imagesOfFunction(int function)
{
    static QHash<quint64, QImage> tables[3];
    return tables[qBound(1, function, 3) - 1];
}

} // namespace

namespace CommsCore {

QImage applicationIcon(quint64 processId)
{
    return imagesOfFunction(1).value(processId);
}

QImage windowThumbnail(quint64 windowId)
{
    return imagesOfFunction(2).value(windowId);
}

QImage screenThumbnail(quint64 screenId)
{
    return imagesOfFunction(3).value(screenId);
}

void setImage(int function, quint64 id, const QImage &image)
{
    // Checked here because imagesOfFunction clamps its argument: function 0 would otherwise store
    // among the application icons and 7 among the screens.
    if (function < 1 || function > 3)
        return;
    imagesOfFunction(function).insert(id, image);
}

void clearImages()
{
    for (int function = 1; function <= 3; ++function)
        imagesOfFunction(function).clear();
}

} // namespace CommsCore

CoreImageSource::CoreImageSource(QObject *parent)
    : QObject(parent)
{
}

CoreImageSource::~CoreImageSource() = default;

QImage CoreImageSource::imageFor(quint64 id) const
{
    ++m_lookups;
    return m_images.value(id);
}
