#pragma once

// A painted item that shows a picture which arrives later: a thumbnail of
// an application window or a display that the capture library produces for
// the share selector. It asks the library once (or again after every ready
// picture while a refresh interval is set), paints the picture scaled into
// the item, centred and with rounded corners, and shows only its fill colour
// until a picture has arrived.

#include "commscore/capture/CaptureImageResult.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

// What the item asks the capture library for: kind 0 nothing, 1 an
// application, 2 a display, 3 a source of the library (each by its
// identifier in `argument`), 4 a source object (`source`; the item does not
// own it, and one that went away is not asked for).
struct FutureImageRequest
{
    int kind = 0;
    qint64 argument = -1;
    QPointer<QObject> source;
};
Q_DECLARE_METATYPE(FutureImageRequest)

class FutureImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(bool imageLoaded READ imageLoaded NOTIFY imageLoadedChanged)
    Q_PROPERTY(int refreshInterval READ refreshInterval WRITE setRefreshInterval NOTIFY refreshIntervalChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit FutureImage(QQuickItem *parent = nullptr);
    ~FutureImage() override;

    QColor fillColor() const { return m_fillColor; }
    bool imageLoaded() const;
    int refreshInterval() const { return m_refreshTimer.interval(); }
    int radius() const { return m_radius; }
    FutureImageRequest request() const { return m_request; }
    CaptureImageResult::Handle result() const { return m_result; }
    bool refreshTimerActive() const { return m_refreshTimer.isActive(); }

    // Where the picture is drawn: its size fitted into the item, centred;
    // empty for an empty picture or item.
    static QRect targetRect(const QSize &imageSize, const QSizeF &itemSize);

    void paint(QPainter *painter) override;

public slots:
    void setFillColor(const QColor &color);
    void adoptResult(const CaptureImageResult::Handle &result);
    void setRefreshInterval(int interval);
    void setRadius(int radius);
    void reload();
    void clear();
    void load(const FutureImageRequest &request);
    void loadApplicationImage(qint64 processId);
    void loadDisplayImage(qint64 displayIndex);
    void loadSourceImage(qint64 sourceId);
    void loadObjectImage(QObject *source);
    virtual void refresh();

signals:
    void imageFailed();
    void imageAvailable();
    void imageLoadedChanged();
    void refreshIntervalChanged();
    void radiusChanged();

private:
    void loadKind(int kind, qint64 argument);

    CaptureImageResult::Handle m_result;
    FutureImageRequest m_request;
    QColor m_fillColor = Qt::transparent;
    QTimer m_refreshTimer;
    int m_radius = 0;
};
