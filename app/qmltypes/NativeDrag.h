#pragma once

// Starts a drag of the operating system from a QML item (the drag request of
// FutureImage): the bytes under their MIME type and again as plain text,
// with an optional picture. One drag runs at a time; a request while one runs
// does nothing.

#include <QByteArray>
#include <QString>
#include <Qt>

class QMimeData;
class QObject;
class QPixmap;

class NativeDrag
{
public:
    // Runs the drag (a nested event loop) and returns the drop action; a
    // request with an empty MIME type or no data, or while a drag runs,
    // returns Qt::IgnoreAction. `source` may be null (logged).
    static Qt::DropAction start(QObject *source, const QString &mimeType, const QByteArray &data,
                                const QPixmap &pixmap);

    static bool inProgress();

    // The drag's data: `data` under `mimeType` and as plain text (UTF-8, up
    // to the first zero byte). The caller owns the result.
    static QMimeData *makeMimeData(const QString &mimeType, const QByteArray &data);
};
