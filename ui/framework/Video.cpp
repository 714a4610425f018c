/*
 * Creating the item only hands its parent on to QQuickItem.
 */
#include "Video.h"

Video::Video(QQuickItem *parent)
    : QQuickItem(parent)
{
}

Video::~Video() = default;
