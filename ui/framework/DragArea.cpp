/*
 * Hands the parent to QQuickItem and sets up nothing more.
 */
#include "DragArea.h"

DragArea::DragArea(QQuickItem *parent)
    : QQuickItem(parent)
{
}

DragArea::~DragArea() = default;
