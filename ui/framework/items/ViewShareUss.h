#pragma once

// Draws the screen that a remote participant shares, with the zoom and
// panning that the core library's share object controls. The share page
// sets the share object and the background colour and reports its size
// through resizeViewShare; the item tells the share its size, draws each
// frame where the share places it and announces the first frame once.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

class ShareBase;

class ViewShareUss : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(QObject *share READ share WRITE setShare NOTIFY shareChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChanged)

public:
    explicit ViewShareUss(QQuickItem *parent = nullptr);
    ~ViewShareUss() override;

    double aspectRatio() const { return m_aspectRatio; }
    // Null once the share object has gone.
    QObject *share() const;
    QColor backgroundColor() const { return m_backgroundColor; }
    // The last frame received; it stays when the share goes.
    QImage frameImage() const { return m_frameImage; }

    // The page's size: its ratio becomes aspectRatio (a size without area
    // leaves the ratio as it is); the item repaints either way.
    Q_INVOKABLE void resizeViewShare(int width, int height);

    void paint(QPainter *painter) override;

public slots:
    void updateFrame(const QImage &image);
    // Anything but a core share object counts as none. The share held
    // before is cut off first: none of its signals reaches the item again.
    void setShare(QObject *share);
    // Used from the next repaint on.
    void setBackgroundColor(const QColor &color);

signals:
    // The first frame arrived; once in the item's life.
    void shareStarted();
    void shareChanged();
    void aspectRatioChanged();
    void backgroundColorChanged();

private:
    void connectShare(ShareBase *share);

    QImage m_frameImage;
    double m_aspectRatio = 1.0;
    bool m_started = false;
    QColor m_backgroundColor = QColor(Qt::green);
    QPointer<ShareBase> m_share;
};
