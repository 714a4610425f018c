#include "FutureImage.h"

FutureImage::FutureImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

FutureImage::~FutureImage() = default;

void FutureImage::paint(QPainter *painter)
{
    // No picture has been requested, so there is nothing to draw.
    Q_UNUSED(painter)
}
