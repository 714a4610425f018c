#pragma once

// The "avatars" image provider: pictures of people for
// "image://avatars/<id>/". The provider draws a round picture from the
// initials of the id's first part (a generic silhouette for "default"), in
// a colour that stays the same for a person. It keeps the core's picture
// source (held guarded) for the pictures the provider will publish.

#include <QPointer>
#include <QQuickImageProvider>

class AvatarImageProvider : public QQuickImageProvider
{
public:
    static constexpr int DefaultSize = 64;

    explicit AvatarImageProvider(QObject *pictureSource = nullptr);
    ~AvatarImageProvider() override;

    // The provider made last while it lives (null when none): windows
    // publish it to their pages. The engine that holds a provider deletes it.
    static AvatarImageProvider *instance();

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The picture for an id at a size, without the engine.
    static QImage drawAvatar(const QString &id, const QSize &size);

private:
    QPointer<QObject> m_pictureSource;
};
