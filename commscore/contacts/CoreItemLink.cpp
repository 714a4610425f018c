/*
 * Passes kind and parent to CoreActionTarget and holds the item through a CoreItemRef.
 */
#include "commscore/contacts/CoreItemLink.h"

CoreItemLink::CoreItemLink(int kind, CoreItem *item, QObject *parent)
    : CoreActionTarget(kind, parent)
    , m_item(item)
{
}

CoreItemLink::~CoreItemLink() = default;
