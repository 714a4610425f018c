#pragma once

// Opens the user's own room: the provider sets the room's meeting up
// (starting) and then runs it as a live meeting session of the account with
// the user as its owner (in use) until that session ends. Owned by the
// account (CoreAccount::roomService), whose two room state signals follow
// startingChanged and inUseChanged.

#include <QObject>
#include <QPointer>

class CoreAccount;
class CommunicationSession;

class CoreRoomService : public QObject
{
    Q_OBJECT

public:
    explicit CoreRoomService(CoreAccount *account);
    ~CoreRoomService() override;

    // The provider is setting the room's meeting up.
    bool isStarting() const { return m_starting; }
    // The room's meeting runs.
    bool isInUse() const { return m_inUse; }
    // The session of the room's meeting while it runs, else 0.
    int sessionId() const;

    // Control API: the provider reports the room as being set up or in use
    // (someone else opened it, say), or as free again.
    void setStarting(bool starting);
    void setInUse(bool inUse);

public slots:
    // Opens the own room's meeting, or brings it forward while it runs;
    // false (logged) while it is being set up, or when the account has no
    // own room or no way to run sessions.
    bool open();

signals:
    void startingChanged(bool starting);
    void inUseChanged(bool inUse);

private:
    void startMeeting();
    void onSessionEnded(CommunicationSession *session);

    QPointer<CoreAccount> m_account;
    QPointer<CommunicationSession> m_session;
    bool m_starting = false;
    bool m_inUse = false;
    bool m_followsSessions = false;
};
