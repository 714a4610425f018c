#pragma once

// A ring that shows the progress of a file transfer, with the current value
// written in its middle. The ring is drawn only while the values make sense
// (minimum below maximum, current value between them, a valid colour).

#include <QColor>
#include <QQuickPaintedItem>

class CircularProgressBar : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(int currentValue READ currentValue WRITE setCurrentValue)
    Q_PROPERTY(int minimumValue READ minimumValue WRITE setMinimumValue)
    Q_PROPERTY(int maximumValue READ maximumValue WRITE setMaximumValue)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit CircularProgressBar(QQuickItem *parent = nullptr);
    ~CircularProgressBar() override;

    int currentValue() const { return m_currentValue; }
    void setCurrentValue(int value);
    int minimumValue() const { return m_minimumValue; }
    void setMinimumValue(int value);
    int maximumValue() const { return m_maximumValue; }
    void setMaximumValue(int value);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

    // The part of a full turn the progress arc covers, and that arc's span
    // in sixteenths of a degree (negative: clockwise from twelve o'clock).
    static double progressShare(int current, int minimum, int maximum);
    static int progressSpan(int current, int minimum, int maximum);

private:
    // Whether the values describe a progress that can be drawn.
    bool isDrawable() const;

    int m_currentValue = 0;
    int m_minimumValue = 0;
    int m_maximumValue = 0;
    QColor m_color;
};
