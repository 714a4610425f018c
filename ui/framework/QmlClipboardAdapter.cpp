/*
 * Passes the parent on to QObject and adds nothing else.
 */
#include "QmlClipboardAdapter.h"

QmlClipboardAdapter::QmlClipboardAdapter(QObject *parent)
    : QObject(parent)
{
}

QmlClipboardAdapter::~QmlClipboardAdapter() = default;
