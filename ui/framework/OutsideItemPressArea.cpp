/*
 * Passes the parent on to QQuickItem and adds nothing else.
 */
#include "OutsideItemPressArea.h"

OutsideItemPressArea::OutsideItemPressArea(QQuickItem *parent)
    : QQuickItem(parent)
{
}

OutsideItemPressArea::~OutsideItemPressArea() = default;
