#include "ViewShareUss.h"

ViewShareUss::ViewShareUss(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

ViewShareUss::~ViewShareUss() = default;

void ViewShareUss::setShare(QObject *share)
{
    if (share == m_share)
        return;
    m_share = share;
    emit shareChanged();
}

void ViewShareUss::setBackgroundColor(const QColor &color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    emit backgroundColorChanged();
    update();
}

void ViewShareUss::paint(QPainter *painter)
{
    // Frames arrive from the share object once it is connected to the item;
    // before the first frame there is nothing to draw.
    Q_UNUSED(painter)
}
