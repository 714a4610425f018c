#pragma once

// Pictures of pages in tests. Tests save them only when the developer asks,
// by setting LUMERIS_SCREENSHOT_DIR to a folder.

#include <QImage>
#include <QString>

class QQuickItem;

namespace Screenshots {

// The item as rendered, or a null image when it cannot be grabbed in time.
QImage grabItem(QQuickItem *item, int timeoutMs = 10000);
// The folder named by LUMERIS_SCREENSHOT_DIR; empty when none is asked for.
QString folder();
// Saves the image under name in that folder; true when saved or not asked for.
bool save(const QImage &image, const QString &name);

} // namespace Screenshots
