#include "PresenceWatcherContext.h"

PresenceWatcherContext::PresenceWatcherContext(QQuickItem *parent)
    : QQuickItem(parent)
{
}

PresenceWatcherContext::~PresenceWatcherContext() = default;
