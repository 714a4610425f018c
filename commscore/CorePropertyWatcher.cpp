#include "commscore/CorePropertyWatcher.h"

CorePropertyWatcher::CorePropertyWatcher(QObject *parent)
    : QObject(parent)
{
}

CorePropertyWatcher::~CorePropertyWatcher() = default;
