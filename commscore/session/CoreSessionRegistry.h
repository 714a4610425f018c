#pragma once

// The account's registry of communication sessions: maps a core object (a
// call, a media stream) to the session it belongs to, and raises the count
// notice the client shows (countNotice: a count and a flag) and a list of
// texts for the user (listNotice). It also tells the user about its own
// work: sessions it could not restore (notice), a session whose call was
// reset (sessionReset) and a party that left (partyLeft: an object with a
// displayName).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class CommunicationSession;

class CoreSessionRegistry : public QObject
{
    Q_OBJECT

public:
    explicit CoreSessionRegistry(QObject *parent = nullptr);
    ~CoreSessionRegistry() override;

    // The session of the object, or null.
    CommunicationSession *sessionFor(const QObject *object) const;

    // Control API.
    void setSessionFor(const QObject *object, CommunicationSession *session);
    void raiseCountNotice(int count, bool flag);
    // The registry lists texts for the user (sessions it could not keep).
    void raiseListNotice(const QStringList &texts);
    void raiseNotice() { emit notice(); }
    void raiseSessionReset(CommunicationSession *session) { emit sessionReset(session); }
    void raisePartyLeft(QObject *party) { emit partyLeft(party); }

signals:
    void countNotice(int count, bool flag);
    void listNotice(const QStringList &texts);
    void notice();
    void sessionReset(CommunicationSession *session);
    void partyLeft(QObject *party);

private:
    QHash<const QObject *, QPointer<CommunicationSession>> m_sessions;
};
