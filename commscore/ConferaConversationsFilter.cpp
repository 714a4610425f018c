/*
 * Passes the filter's parent to QObject and holds no further logic.
 */
#include "ConferaConversationsFilter.h"

ConferaConversationsFilter::ConferaConversationsFilter(QObject *parent)
    : QObject(parent)
{
}

ConferaConversationsFilter::~ConferaConversationsFilter() = default;
