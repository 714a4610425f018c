#pragma once

// The conversation behind a chat: its participants and messages as the core
// library keeps them. The chat message model reads participant names from
// it; the stand-in core holds no conversations yet.

#include <QObject>

class ChatConversation : public QObject
{
    Q_OBJECT

public:
    explicit ChatConversation(QObject *parent = nullptr);
    ~ChatConversation() override;
};
