#pragma once

// A half-transparent black shade over whatever lies below it, shaped as a
// rounded rectangle of the item's size in which one quadrant (or one half
// column) keeps a square corner, so that the shade meets a neighbouring
// panel flush on that side.

#include <QQuickPaintedItem>

class CornerShade : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(bool squareLeft READ squareLeft WRITE setSquareLeft NOTIFY squareLeftChanged)
    Q_PROPERTY(bool squareBottom READ squareBottom WRITE setSquareBottom NOTIFY squareBottomChanged)
    Q_PROPERTY(bool squareFullHeight READ squareFullHeight WRITE setSquareFullHeight NOTIFY squareFullHeightChanged)
    Q_PROPERTY(bool extraFlag READ extraFlag WRITE setExtraFlag NOTIFY extraFlagChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit CornerShade(QQuickItem *parent = nullptr);
    ~CornerShade() override;

    // The square part lies in the left half (false: the right half).
    bool squareLeft() const { return m_squareLeft; }
    void setSquareLeft(bool value);
    // The square part is the bottom quadrant (false: it starts at the top).
    bool squareBottom() const { return m_squareBottom; }
    void setSquareBottom(bool value);
    // With squareBottom false: the square part spans the whole height.
    bool squareFullHeight() const { return m_squareFullHeight; }
    void setSquareFullHeight(bool value);
    // Kept and announced only; the picture does not depend on it.
    bool extraFlag() const { return m_extraFlag; }
    void setExtraFlag(bool value);
    int radius() const { return m_radius; }
    void setRadius(int radius);

    void paint(QPainter *painter) override;

signals:
    void squareLeftChanged();
    void squareBottomChanged();
    void squareFullHeightChanged();
    void extraFlagChanged();
    void radiusChanged();

private:
    void repaint();

    bool m_squareLeft = true;
    bool m_squareBottom = true;
    bool m_squareFullHeight = false;
    bool m_extraFlag = false;
    int m_radius = 0;
};
