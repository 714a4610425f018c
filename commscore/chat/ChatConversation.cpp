#include "commscore/chat/ChatConversation.h"

ChatConversation::ChatConversation(QObject *parent)
    : QObject(parent)
{
}

ChatConversation::~ChatConversation() = default;
