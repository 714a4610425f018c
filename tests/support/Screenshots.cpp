/*
 * Renders an item to an image and writes images into a folder named by the environment.
 */
#include "tests/support/Screenshots.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSignalSpy>

namespace Screenshots {

QImage grabItem(QQuickItem *item, int timeoutMs)
{
    if (!item)
        return QImage();
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
    if (!result)
        return QImage();
    // The grab finishes asynchronously, so the spy is attached first and wait() runs the events
    // that deliver ready.
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(timeoutMs))
        return QImage();
    return result->image();
}

QString folder()
{
    return qEnvironmentVariable("LUMERIS_SCREENSHOT_DIR");
}

bool save(const QImage &image, const QString &name)
{
    const QString target = folder();
    if (target.isEmpty())
        return true;
    // The folder must exist already, as save() does not create it; the suffix of name selects the
    // image format.
    return image.save(QDir(target).filePath(name));
}

} // namespace Screenshots
