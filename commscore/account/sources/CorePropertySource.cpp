/*
 * Adds no behaviour beyond construction; requests pass straight through as signals.
 */
#include "commscore/account/sources/CorePropertySource.h"

CorePropertySource::CorePropertySource(QObject *parent)
    : QObject(parent)
{
}

CorePropertySource::~CorePropertySource() = default;
