#pragma once

#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QSharedPointer>

#include <atomic>

class IconColorSnapshot;

// Serves the client's single-colour icons in the colours of the current
// style. The icons are stored once, black on transparent, under
// ":/png_input_images/" (copies for high pixel ratios under "retina/"); the
// loader paints every black pixel in the colour that the icon's colour group
// names for the requested state. Pages build sources as
// `brandedImgs.pathPrefix() + "components/inputs/close_normal.png"`; the
// prefix carries a generation that changes with every colour change, so
// bound sources change and Qt Quick asks for the icons again.
//
// The application registers the instance on the shared engine under
// providerId(); the engine then owns it, and instance() makes a new one after
// the engine has deleted it. requestImage may run on Qt Quick's loader
// thread: it reads only the style's icon snapshot, never the style itself.
class ThemedIconLoader : public QObject, public QQuickImageProvider
{
    Q_OBJECT

public:
    ~ThemedIconLoader() override;

    // The loader, made on first use (GUI thread).
    static ThemedIconLoader *instance();

    // The id under which the application registers the loader.
    static QString providerId();

    // id: the generation, a slash and the icon path. A null image (logged at
    // level 4) for a path without a colour group or an image that cannot be
    // loaded; a requested size with width and height above 0 scales the
    // image to exactly that size. Thread-safe.
    QImage loadRecoloredImage(const QString &id, QSize *size, const QSize &requestedSize);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Paints every pixel whose red, green and blue are all 0 in color, with
    // the pixel's own alpha; all other pixels stay as they are.
    static QImage recolored(const QImage &image, const QColor &color);
    // Reads an icon file in the format its name gives (PNG for every icon);
    // a null image when it cannot be read.
    static QImage readIconFile(const QString &path);

    int generation() const { return m_generation.load(); }

public slots:
    // Called on every colour change of the style: 0 to 9999, then 0 again.
    void advanceGeneration();

public:
    // "image://" + providerId() + "/" + generation + "/".
    Q_INVOKABLE QString pathPrefix() const;

private:
    ThemedIconLoader();

    std::atomic<int> m_generation{0};
    QSharedPointer<const IconColorSnapshot> m_snapshot;
};
