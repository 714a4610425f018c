/*
 * Supplies the listener base's construction and destruction; derived classes implement
 * accountEvent.
 */
#include "commscore/account/CoreAccountListener.h"

CoreAccountListener::CoreAccountListener(QObject *addinParent)
    : QObject(addinParent)
{
}

CoreAccountListener::~CoreAccountListener() = default;
