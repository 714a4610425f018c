#pragma once

// Turns the id a chat names a participant by into the key the contact
// look-up takes, for chats whose participants are not named by contact ids
// (a session's own participants). GUI thread.

#include <QObject>
#include <QString>

class ParticipantKeySource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ParticipantKeySource() override;

    virtual QString participantKey(const QString &participantId) const = 0;
};
