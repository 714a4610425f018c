#pragma once

// One message of a chat as the core keeps it: who sent it (a participant id;
// the signed-in user's own messages are outgoing), when (UTC), its text, how
// far it got and the message it answers.

#include <QDateTime>
#include <QString>

struct CoreChatMessage
{
    enum Direction { Outgoing = 0, Incoming = 1 };
    enum DeliveryState { Sending = 0, Sent = 1, Delivered = 2, Read = 3, Failed = 4 };

    QString id;
    QString senderId;
    QDateTime time;
    QString text;
    Direction direction = Incoming;
    DeliveryState state = Sent;
    // The id of the message this one answers; empty when it answers none.
    QString parentId;
    // The sender took the message back: the core keeps no text of it.
    bool withdrawn = false;
    // The sender passed on someone else's message; the chat shows it under
    // a header of its own.
    bool forwarded = false;
    // The sender marked the message urgent; the chat shows it apart.
    bool urgent = false;

    bool isReply() const { return !parentId.isEmpty(); }
};
