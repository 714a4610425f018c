/*
 * Passes the item to CoreHandle, from which item() reads it back.
 */
#include "commscore/CoreItemRef.h"

CoreItemRef::CoreItemRef(CoreItem *item)
    : CoreHandle(item)
{
}
