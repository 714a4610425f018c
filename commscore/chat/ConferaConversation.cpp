/*
 * Only the QObject parentage is set up; no state is kept.
 */
#include "commscore/chat/ConferaConversation.h"

ConferaConversation::ConferaConversation(QObject *parent)
    : QObject(parent)
{
}

ConferaConversation::~ConferaConversation() = default;
