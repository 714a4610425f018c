#pragma once

// Pictures that only the core can produce, by numeric id: the icon of an
// application by its process id, the thumbnail of a window and of a screen
// (the three image functions), and the image source object that answers the
// shared pictures of an account. The stand-in answers what the control side
// stored and a null image for anything else.

#include <QHash>
#include <QImage>
#include <QObject>

namespace CommsCore {

QImage applicationIcon(quint64 processId);
QImage windowThumbnail(quint64 windowId);
QImage screenThumbnail(quint64 screenId);

// Control side: what the three functions answer. function is 1 (application
// icons), 2 (windows) or 3 (screens); clearImages forgets them all.
void setImage(int function, quint64 id, const QImage &image);
void clearImages();

} // namespace CommsCore

class CoreImageSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreImageSource(QObject *parent = nullptr);
    ~CoreImageSource() override;

    QImage imageFor(quint64 id) const;
    // How many lookups were made.
    int lookupCount() const { return m_lookups; }

    // Control side.
    void setImage(quint64 id, const QImage &image) { m_images.insert(id, image); }

private:
    QHash<quint64, QImage> m_images;
    mutable int m_lookups = 0;
};
