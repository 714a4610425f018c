/*
 * Wraps Qt's QDrag so that one drag runs at a time: a request is checked, its bytes are packed as
 * MIME data, and a flag turns away requests that arrive from the drag's own event loop.
 */
#include "app/qmltypes/NativeDrag.h"

#include "platform/Log.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>

namespace {
bool dragInProgress = false;
} // namespace

bool NativeDrag::inProgress()
{
    return dragInProgress;
}

QMimeData *NativeDrag::makeMimeData(const QString &mimeType, const QByteArray &data)
{
    auto *mimeData = new QMimeData;
    mimeData->setData(mimeType, data);
    // The bytes a, b, zero, c give the text "ab", while the entry under the MIME type keeps all
    // four; without a zero byte, indexOf returns -1 and everything becomes text.
    const int end = data.indexOf('\0');
    mimeData->setText(QString::fromUtf8(end < 0 ? data : data.left(end)));
    return mimeData;
}

Qt::DropAction NativeDrag::start(QObject *source, const QString &mimeType, const QByteArray &data,
                                 const QPixmap &pixmap)
{
    LOG(0) << "Drag request: MIME type empty" << mimeType.isEmpty() << "data empty"
           << data.isEmpty() << "drag running" << dragInProgress;
    if (mimeType.isEmpty() || data.isEmpty() || dragInProgress)
        return Qt::IgnoreAction;

    dragInProgress = true;
    if (!source)
        LOG(4) << "No main window: the drag has no source";

    // The source may go away during the drag's own event loop, and the drag
    // (its child) with it.
    QPointer<QDrag> drag = new QDrag(source);
    drag->setMimeData(makeMimeData(mimeType, data));
    if (!pixmap.isNull())
        drag->setPixmap(pixmap);
    // The flag must be cleared on every path after exec, or later drags are refused.
    const Qt::DropAction action = drag->exec(Qt::MoveAction);
    if (drag)
        drag->deleteLater();
    dragInProgress = false;
    return action;
}
