/*
 * Construction only hands the parent to QObject; no state is set up here.
 */
#include "commscore/account/CoreItemUpdateSource.h"

CoreItemUpdateSource::CoreItemUpdateSource(QObject *parent)
    : QObject(parent)
{
}

CoreItemUpdateSource::~CoreItemUpdateSource() = default;
