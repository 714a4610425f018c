#pragma once

// Draws the screen that a remote participant shares, with the zoom and
// panning that the core library's share object controls. The share page
// sets the share object and the background colour; until the share sends
// its first frame the item shows nothing.

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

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
    QObject *share() const { return m_share; }
    QColor backgroundColor() const { return m_backgroundColor; }

    void paint(QPainter *painter) override;

public slots:
    void setShare(QObject *share);
    void setBackgroundColor(const QColor &color);

signals:
    void shareStarted();
    void shareChanged();
    void aspectRatioChanged();
    void backgroundColorChanged();

private:
    double m_aspectRatio = 1.0;
    QColor m_backgroundColor = QColor(Qt::green);
    QPointer<QObject> m_share;
};
