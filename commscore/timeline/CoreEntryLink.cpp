/*
 * Hands the kind to the base and keeps the item as a reference.
 */
#include "commscore/timeline/CoreEntryLink.h"

CoreEntryLink::CoreEntryLink(int kind, CoreItem *item, QObject *parent)
    : CoreActionTarget(kind, parent)
    , m_item(item)
{
}

CoreEntryLink::~CoreEntryLink() = default;
