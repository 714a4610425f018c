/*
 * Draws the ring in layers: a faint full circle, the current value as text, then a thicker arc for
 * the progress. The setters only store a changed value and request a repaint, so several changes
 * in a row can share one paint. All checking of the values against each other is left to
 * isDrawable at paint time, which lets the properties be set in any order.
 */
#include "ui/framework/items/CircularProgressBar.h"

#include "platform/Log.h"
#include "ui/framework/style/UiStyle.h"

#include <QPainter>

namespace {

// Keeps the 2-pixel progress pen inside the item.
constexpr qreal RingInset = 2.0;
// QPainter counts angles in sixteenths of a degree, from three o'clock and counter-clockwise when
// positive.
constexpr int FullTurn = 360 * 16;
constexpr int TwelveOClock = 90 * 16;
constexpr int ValuePointSize = 14;

} // namespace

CircularProgressBar::CircularProgressBar(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

CircularProgressBar::~CircularProgressBar() = default;

void CircularProgressBar::setCurrentValue(int value)
{
    if (value == m_currentValue)
        return;
    m_currentValue = value;
    update();
}

void CircularProgressBar::setMinimumValue(int value)
{
    if (value == m_minimumValue)
        return;
    m_minimumValue = value;
    update();
}

void CircularProgressBar::setMaximumValue(int value)
{
    if (value == m_maximumValue)
        return;
    m_maximumValue = value;
    update();
}

void CircularProgressBar::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

// Minimum strictly below maximum also protects progressShare from dividing by zero. With the
// initial values, all 0 and no colour, nothing is drawn.
bool CircularProgressBar::isDrawable() const
{
    return m_minimumValue < m_maximumValue && m_minimumValue <= m_currentValue
           && m_currentValue <= m_maximumValue && m_color.isValid();
}

double CircularProgressBar::progressShare(int current, int minimum, int maximum)
{
    // Measured from the minimum: a range that does not start at 0 still runs
    // from an empty ring to a full one.
    return (double(current) - double(minimum)) / (double(maximum) - double(minimum));
}

int CircularProgressBar::progressSpan(int current, int minimum, int maximum)
{
    // For 15 in a range of 10 to 20 the share is 0.5 and the span -2880, half a turn clockwise.
    // The cast cuts off fractions of a sixteenth.
    return -int(progressShare(current, minimum, maximum) * FullTurn);
}

void CircularProgressBar::paint(QPainter *painter)
{
    if (!isDrawable()) {
        LOG(4) << "Progress ring not drawn: minimum" << m_minimumValue << "maximum" << m_maximumValue
               << "current" << m_currentValue << "colour valid" << m_color.isValid();
        return;
    }

    const QRectF ring = boundingRect().adjusted(RingInset, RingInset, -RingInset, -RingInset);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPen pen(m_color);
    painter->setPen(pen);
    QFont font = painter->font();
    // Without a style object the painter's own font family stays in use.
    if (const UiStyle *style = UiStyle::instance())
        font.setFamily(style->fontFamily());
    font.setPointSize(ValuePointSize);
    painter->setFont(font);

    painter->setOpacity(0.5);
    // The track is drawn with the pen's default width, at half opacity.
    painter->drawArc(ring, TwelveOClock, FullTurn);

    // Opacity applies to all later drawing, so it is restored before the text and the arc. The
    // text is the raw value, not a percentage.
    painter->setOpacity(1.0);
    painter->drawText(ring, Qt::AlignCenter, QString::number(m_currentValue));

    pen.setWidth(2);
    // The painter holds a copy of the pen, so the new width counts only once the pen is set again.
    painter->setPen(pen);
    // Clockwise from twelve o'clock, as a clock hand runs.
    painter->drawArc(ring, TwelveOClock, progressSpan(m_currentValue, m_minimumValue, m_maximumValue));
}
