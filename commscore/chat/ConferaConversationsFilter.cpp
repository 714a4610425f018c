/*
 * Passes the parent to QObject, which owns the object; nothing more.
 */
#include "commscore/chat/ConferaConversationsFilter.h"

ConferaConversationsFilter::ConferaConversationsFilter(QObject *parent)
    : QObject(parent)
{
}

ConferaConversationsFilter::~ConferaConversationsFilter() = default;
