/*
 * Paints the shade in two steps: an opaque mask made of a rounded rectangle and a square-cornered
 * rectangle, then a translucent fill kept to that mask. The setters do not request a repaint
 * themselves; they emit their change signal, and the constructor ties those signals to repaint. A
 * new property that affects the picture needs the same connection.
 */
#include "ui/framework/items/CornerShade.h"

#include "platform/CheckedConnect.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Out of 255, so about half opaque.
constexpr int ShadeAlpha = 127;

} // namespace

CornerShade::CornerShade(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    CHECKED_CONNECT(this, &CornerShade::squareLeftChanged, this, &CornerShade::repaint);
    CHECKED_CONNECT(this, &CornerShade::squareBottomChanged, this, &CornerShade::repaint);
    CHECKED_CONNECT(this, &CornerShade::squareFullHeightChanged, this, &CornerShade::repaint);
    CHECKED_CONNECT(this, &CornerShade::extraFlagChanged, this, &CornerShade::repaint);
    CHECKED_CONNECT(this, &CornerShade::radiusChanged, this, &CornerShade::repaint);
}

CornerShade::~CornerShade() = default;

void CornerShade::repaint()
{
    update();
}

void CornerShade::setSquareLeft(bool value)
{
    if (value == m_squareLeft)
        return;
    m_squareLeft = value;
    emit squareLeftChanged();
}

void CornerShade::setSquareBottom(bool value)
{
    if (value == m_squareBottom)
        return;
    m_squareBottom = value;
    emit squareBottomChanged();
}

void CornerShade::setSquareFullHeight(bool value)
{
    if (value == m_squareFullHeight)
        return;
    m_squareFullHeight = value;
    emit squareFullHeightChanged();
}

void CornerShade::setExtraFlag(bool value)
{
    if (value == m_extraFlag)
        return;
    m_extraFlag = value;
    emit extraFlagChanged();
}

void CornerShade::setRadius(int radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit radiusChanged();
}

void CornerShade::paint(QPainter *painter)
{
    const qreal w = width();
    const qreal h = height();
    // For a 200 by 100 item with the initial flags this ends as the 100 by 50 rectangle at (0,
    // 50), the bottom left quadrant. squareBottom is tested first, so squareFullHeight counts only
    // when it is false.
    QRectF square(m_squareLeft ? 0 : w * 0.5, 0, w * 0.5, h * 0.5);
    if (m_squareBottom)
        square.moveTop(h * 0.5);
    else if (m_squareFullHeight)
        square.setHeight(h);

    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setOpacity(1.0);
    // The mask must be fully opaque: SourceIn multiplies the shade by the alpha already there, so
    // overlapping parts come out no darker than the rest.
    painter->setBrush(QColor(0, 0, 0, 255));
    painter->drawRoundedRect(QRectF(0, 0, w, h), m_radius, m_radius, Qt::AbsoluteSize);
    // Covers the rounded corner inside the chosen quadrant, or both corners of the chosen half
    // column, and so makes them square.
    painter->drawRect(square);

    // Only the shape drawn above keeps the half-transparent shade.
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    QPixmap shade(static_cast<int>(w), static_cast<int>(h));
    shade.fill(QColor(0, 0, 0, ShadeAlpha));
    painter->drawPixmap(0, 0, shade);
}
