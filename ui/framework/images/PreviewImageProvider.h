#pragma once

// The "previews" image provider: pictures of the share pages that only the
// core produces. Ids are "sharepreview/<share id>/<preview number>" (the
// live preview of a running share), "appicons/<process id>/<anything>" (an
// application's icon), "windows/<id>" and "screens/<id>" (thumbnails) and
// "images/<id>" (the account's pictures by number). Both core objects are
// held guarded: one that went away answers null images.

#include <QPointer>
#include <QQuickImageProvider>

class PreviewImageProvider : public QQuickImageProvider
{
public:
    // previewSource: the core's preview object (share lookups); imageSource:
    // the core object answering pictures by number. Either may be null.
    PreviewImageProvider(QObject *previewSource, QObject *imageSource);
    ~PreviewImageProvider() override;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QPointer<QObject> m_previewSource;
    QPointer<QObject> m_imageSource;
};
