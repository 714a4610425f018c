#pragma once

// The "badge" image provider: the picture behind a badge that the page
// draws from an image ("image://badge/infoBadge"), a small three-cornered
// shape filled and outlined in the style's colour, with room for a centred
// "-" label. It is drawn at the size asked for, so it stays sharp at 18 x 18
// and at a badge's own size, and in the colour the style reports at the time
// of the request (the dark style has its own).
//
// The QML engine owns a provider once it is registered; BadgeHandler makes
// one for each registration.

#include <QQuickImageProvider>

class BadgeImageProvider : public QQuickImageProvider
{
public:
    // Ids that contain this text get the badge picture; others an empty
    // (transparent) picture of the asked size.
    static const char markerText[];
    // The style colour the shape is painted in.
    static const char colorName[];

    explicit BadgeImageProvider(QQmlImageProviderBase::ImageType type = QQmlImageProviderBase::Pixmap);
    ~BadgeImageProvider() override;

    // A request without a valid size (a negative dimension) gives a null
    // pixmap.
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
