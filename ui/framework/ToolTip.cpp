/*
 * Creating the item only hands its parent on to QQuickItem.
 */
#include "ToolTip.h"

ToolTip::ToolTip(QQuickItem *parent)
    : QQuickItem(parent)
{
}

ToolTip::~ToolTip() = default;
