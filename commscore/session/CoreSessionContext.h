#pragma once

// The core's command context of one communication session: the commands of
// the core actions that act on the session as a whole (Chat 3, Call 4,
// Desk phone call 5, Video call 6), each available while the session can
// run it. When the session's call comes or goes the context makes new
// command objects for the call actions (the old ones are deleted later)
// and says so with commandsChanged(); a holder binds to command() again.
//
// A child of its session, made on first use (of()).

#include <QHash>
#include <QObject>
#include <QPointer>

class CommunicationSession;
class CoreSessionCommand;
class CoreSessionService;

class CoreSessionContext : public QObject
{
    Q_OBJECT

public:
    // The session's context, made on first use; null without a session.
    static CoreSessionContext *of(CommunicationSession *session);
    ~CoreSessionContext() override;

    CommunicationSession *session() const { return m_session; }
    // The command of a core action id, or null when the context offers
    // none for it.
    CoreSessionCommand *command(int coreActionId) const;
    // The session's service of a number, made on first use (a child of the
    // context), or null when the context offers none of that number. The
    // meeting window service (MeetingWindowService) is available while the
    // session is a live meeting.
    enum ServiceId { MeetingWindowService = 11 };
    CoreSessionService *service(int id);

signals:
    void commandsChanged();

private:
    explicit CoreSessionContext(CommunicationSession *session);
    void makeCallCommands();
    void updateAvailability();
    void placeCall(bool video);

    QPointer<CommunicationSession> m_session;
    QHash<int, QPointer<CoreSessionCommand>> m_commands;
    QPointer<CoreSessionService> m_meetingWindowService;
};
