#pragma once

// The "previews" image provider: small previews of what the core shares
// ("image://previews/appicons/<application>/<index>" and
// "image://previews/<kind>/<name>"). It holds two core objects (the share
// source and the window list) in guarded pointers; without either of them it
// answers an empty image. The previews are drawn tiles: the core offers no
// pixels of its own.

#include <QPointer>
#include <QQuickImageProvider>

class PreviewImageProvider : public QQuickImageProvider
{
public:
    static constexpr int DefaultWidth = 160;
    static constexpr int DefaultHeight = 90;

    PreviewImageProvider(QObject *shareSource, QObject *windowList);
    ~PreviewImageProvider() override;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QPointer<QObject> m_shareSource;
    QPointer<QObject> m_windowList;
};
