#pragma once

// One communication session of the signed-in user (a call, a chat, a meeting
// or several of these with one party). The client gives each session its
// UI data object and shows it as a tab or a window; pages act on the session
// through that object. The account's session control makes and ends them
// (CoreControl::startCommunicationSession drives it in tests and the demo).

#include "CoreTrackable.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

class Call;
class Contact;
class CoreItem;

class CommunicationSession : public CoreTrackable
{
    Q_OBJECT
    Q_PROPERTY(int sessionId READ sessionId CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)

public:
    enum State {
        Idle = 0,       // nothing runs: a chat without a call, a finished call
        Ringing = 1,    // an incoming or outgoing call is being set up
        Connected = 2,  // a call runs
        Held = 3,       // a call is on hold
        Ended = 4       // the session is over and about to go
    };
    Q_ENUM(State)

    explicit CommunicationSession(QObject *parent = nullptr);
    CommunicationSession(int sessionId, State state, QObject *parent = nullptr);
    ~CommunicationSession() override;

    int sessionId() const { return m_sessionId; }
    int state() const { return m_state; }
    // Whether a call of the session is being set up or runs: leaving then
    // ends it, which the user is asked about first.
    bool hasActiveCall() const;
    // The core item of the session's other party, or null.
    CoreItem *item() const;
    // Control API.
    void setItem(CoreItem *item);
    // The contact of the session's other party, or null.
    Contact *contact() const;
    // The session's call, or null while it has none.
    Call *call() const;
    // Control API; the session does not own either.
    void setContact(Contact *contact);
    void setCall(Call *call);
    // The other party as a text (a name, or the number or address called
    // when no contact belongs to it); empty when unknown.
    QString remoteParty() const { return m_remoteParty; }
    // Control API.
    void setRemoteParty(const QString &party) { m_remoteParty = party; }
    // The time of the session's chat (its latest activity); invalid while
    // the session has no chat.
    QDateTime chatTime() const { return m_chatTime; }
    // Control API.
    void setChatTime(const QDateTime &time) { m_chatTime = time; }

signals:
    void stateChanged(int state);

private:
    friend class CoreSessionControl;
    void setState(State state);

    int m_sessionId = 0;
    State m_state = Idle;
    QPointer<CoreItem> m_item;
    QPointer<Contact> m_contact;
    QPointer<Call> m_call;
    QString m_remoteParty;
    QDateTime m_chatTime;
};
