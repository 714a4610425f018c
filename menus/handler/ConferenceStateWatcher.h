#pragma once

// Tells when what a session's participant commands depend on may have
// changed: the session gets or loses its participants, a participant joins,
// leaves or changes, the conference gets its control, is locked or
// unlocked, or the session becomes a meeting. The commands then ask again
// whether they are offered. It follows the participants and the control
// that the session has at each moment; a session that goes ends it all
// with one last change, at once. Other changes are told once per pass of
// the event loop: a conference whose participants change by the hundred
// (everyone muted) has its commands ask once, not once per participant.

#include <QObject>
#include <QPointer>

class CommunicationSession;
class CoreConferenceControl;
class CoreParticipantsSource;

class ConferenceStateWatcher : public QObject
{
    Q_OBJECT

public:
    ConferenceStateWatcher(CommunicationSession *session, QObject *parent);
    ~ConferenceStateWatcher() override;

    // Null once the session is gone.
    CommunicationSession *session() const;

signals:
    void changed();

private:
    // Tells of a change once the current burst of them is over.
    void scheduleChange();
    void followSource();
    void followControl();

    QPointer<CommunicationSession> m_session;
    QPointer<CoreParticipantsSource> m_source;
    QPointer<CoreConferenceControl> m_control;
    bool m_changePending = false;
};
