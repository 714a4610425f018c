/*
 * The constructor passes its parent to QObject and does nothing more.
 */
#include "commscore/account/CorePropertySource.h"

CorePropertySource::CorePropertySource(QObject *parent)
    : QObject(parent)
{
}

CorePropertySource::~CorePropertySource() = default;
