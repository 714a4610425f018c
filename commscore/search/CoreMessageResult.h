#pragma once

// A message found by a search of the chats: the message's text, where in
// the text the searched word was found (hitStart, hitLength, in UTF-16
// units), who took part and the conversation it belongs to. The type tells
// how the conversation is opened: a one-to-one chat (OneToOneMessage) with
// the contact, a group chat (GroupMessage) with its participants.

#include "commscore/search/CoreSearchResult.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class CoreMessageResult : public CoreSearchResult
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString conversationId READ conversationId CONSTANT)
    Q_PROPERTY(QString messageId READ messageId CONSTANT)
    Q_PROPERTY(QString senderId READ senderId CONSTANT)
    Q_PROPERTY(QDateTime time READ time CONSTANT)
    Q_PROPERTY(int hitStart READ hitStart CONSTANT)
    Q_PROPERTY(int hitLength READ hitLength CONSTANT)

public:
    enum Type { OneToOneMessage = 0, Space = 1, GroupMessage = 4, SharedFile = 5 };

    struct Data
    {
        int type = OneToOneMessage;
        QString text;
        QString conversationId;
        QString messageId;
        // Empty: the user's own message.
        QString senderId;
        QDateTime time;
        QStringList participantIds;
        // The one contact of a one-to-one chat.
        QString contactId;
        int hitStart = -1;
        int hitLength = 0;
    };

    explicit CoreMessageResult(const Data &data);
    ~CoreMessageResult() override;

    int type() const { return m_data.type; }
    QString text() const { return m_data.text; }
    QString conversationId() const { return m_data.conversationId; }
    QString messageId() const { return m_data.messageId; }
    QString senderId() const { return m_data.senderId; }
    QDateTime time() const { return m_data.time; }
    QStringList participantIds() const { return m_data.participantIds; }
    QString contactId() const { return m_data.contactId; }
    int hitStart() const { return m_data.hitStart; }
    int hitLength() const { return m_data.hitLength; }

private:
    const Data m_data;
};
