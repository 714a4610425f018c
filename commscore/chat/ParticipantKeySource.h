#pragma once

// Turns the id a chat names a participant by into the key the contact
// look-up takes, for chats whose participants are not named by contact ids
// (a session's own participants). GUI thread.

#include <QObject>
#include <QString>

class CommunicationSession;

class ParticipantKeySource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ParticipantKeySource() override;

    virtual QString participantKey(const QString &participantId) const = 0;

    // The session's own source: its party's address names the party's
    // contact, other ids are addresses as given. Made when first asked
    // for, a child of the session; null without a session.
    static ParticipantKeySource *ofSession(CommunicationSession *session);

    // The core's switch that lets a session name the participants of its
    // chat message model; on unless the control API turns it off.
    static bool sessionNamesParticipants();
    static void setSessionNamesParticipants(bool on);
};
