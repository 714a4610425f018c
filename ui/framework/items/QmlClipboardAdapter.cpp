/*
 * Supplies only construction and destruction, with the parent passed to QObject.
 */
#include "ui/framework/items/QmlClipboardAdapter.h"

QmlClipboardAdapter::QmlClipboardAdapter(QObject *parent)
    : QObject(parent)
{
}

QmlClipboardAdapter::~QmlClipboardAdapter() = default;
