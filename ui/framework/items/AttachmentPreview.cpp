/*
 * Constructs and destroys a plain QQuickItem and adds no behaviour of its own.
 */
#include "ui/framework/items/AttachmentPreview.h"

AttachmentPreview::AttachmentPreview(QQuickItem *parent)
    : QQuickItem(parent)
{
}

AttachmentPreview::~AttachmentPreview() = default;
