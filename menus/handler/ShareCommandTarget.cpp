/*
 * Follows the current share of a session and turns the changes of both into the one signal
 * changed(). The constructor connects to the session and calls followShare, which runs again at
 * each shareChanged and moves the connections from the old share to the new one. share() asks the
 * session afresh, while m_share only remembers which share the connections are on.
 */
#include "menus/handler/ShareCommandTarget.h"

#include "commscore/session/CommunicationSession.h"
#include "commscore/session/MeetingShare.h"
#include "commscore/session/ShareBase.h"
#include "platform/CheckedConnect.h"

ShareCommandTarget::ShareCommandTarget(CommunicationSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    if (!session)
        return;
    CHECKED_CONNECT(session, &CommunicationSession::shareChanged, this, &ShareCommandTarget::followShare);
    CHECKED_CONNECT(session, &CommunicationSession::stateChanged, this, &ShareCommandTarget::changed);
    CHECKED_CONNECT(session, &QObject::destroyed, this, &ShareCommandTarget::changed);
    followShare();
}

ShareCommandTarget::~ShareCommandTarget() = default;

CommunicationSession *ShareCommandTarget::session() const
{
    return m_session.data();
}

ShareBase *ShareCommandTarget::share() const
{
    return m_session ? m_session->share() : nullptr;
}

void ShareCommandTarget::followShare()
{
    // The share before (when it still lives) no longer speaks for the
    // session.
    if (m_share)
        disconnect(m_share.data(), nullptr, this, nullptr);
    m_share = share();
    if (ShareBase *current = m_share.data()) {
        CHECKED_CONNECT(current, &ShareBase::stateChanged, this, &ShareCommandTarget::changed);
        CHECKED_CONNECT(current, &ShareBase::pausedChanged, this, &ShareCommandTarget::changed);
        CHECKED_CONNECT(current, &ShareBase::showsApplicationChanged, this, &ShareCommandTarget::changed);
        // Only a MeetingShare has this permission signal; for another kind of share the cast gives
        // null and the three connections above are all.
        if (auto *meeting = qobject_cast<MeetingShare *>(current))
            CHECKED_CONNECT(meeting, &MeetingShare::participantsMayShareChanged, this,
                            &ShareCommandTarget::changed);
    }
    emit changed();
}
