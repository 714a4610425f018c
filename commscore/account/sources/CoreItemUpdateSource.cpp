/*
 * Adds no behaviour beyond construction; the announcing methods are inline and merely emit.
 */
#include "commscore/account/sources/CoreItemUpdateSource.h"

CoreItemUpdateSource::CoreItemUpdateSource(QObject *parent)
    : QObject(parent)
{
}

CoreItemUpdateSource::~CoreItemUpdateSource() = default;
