/*
 * Queues each organiser request and carries it out on a later turn of the event loop. Public
 * methods capture plain values (ids, addresses, flags) in a function that returns whether the
 * request succeeded, and answerLater() runs it and emits answered(). Participants are looked up
 * through the source only when that function runs, so the list as it stands then decides the
 * result. The user's own entry is never changed from here.
 */
#include "commscore/session/CoreConferenceControl.h"

#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "platform/Log.h"

#include <QTimer>

namespace {
// Skips null entries, so the result can be shorter than the list passed in.
QStringList idsOf(const QList<CommsSessionParticipant *> &participants)
{
    QStringList ids;
    for (const CommsSessionParticipant *participant : participants) {
        if (participant)
            ids.append(participant->participantId());
    }
    return ids;
}
} // namespace

CoreConferenceControl::CoreConferenceControl(CoreParticipantsSource *source, QObject *parent)
    : QObject(parent)
    , m_source(source)
{
}

CoreConferenceControl::~CoreConferenceControl() = default;

void CoreConferenceControl::setLocked(bool locked)
{
    // Locking a locked conference is accepted without lockedChanged; otherwise lockedChanged comes
    // before answered().
    answerLater(locked ? Lock : Unlock, [this, locked] {
        if (m_locked != locked) {
            m_locked = locked;
            emit lockedChanged(locked);
        }
        return true;
    });
}

void CoreConferenceControl::setAudio(const QList<CommsSessionParticipant *> &participants, bool on)
{
    // By id: a participant may leave before the answer comes.
    const QStringList ids = idsOf(participants);
    answerLater(SetAudio, [this, ids, on] {
        const QList<CommsSessionParticipant *> present = m_source ? m_source->participantsOf(ids) : QList<CommsSessionParticipant *>();
        // The user's own audio is the call's mute, not the conference's.
        for (CommsSessionParticipant *participant : present) {
            if (!participant->isOwn())
                participant->setMuted(!on);
        }
        // One participant still present is enough for acceptance. An empty request is accepted as
        // well, but one whose ids have all left is refused.
        return !present.isEmpty() || ids.isEmpty();
    });
}

void CoreConferenceControl::remove(const QList<CommsSessionParticipant *> &participants)
{
    const QStringList ids = idsOf(participants);
    answerLater(Remove, [this, ids] {
        int removed = 0;
        for (const QString &id : ids) {
            const CommsSessionParticipant *participant = m_source ? m_source->participant(id) : nullptr;
            if (participant && !participant->isOwn() && m_source->removeParticipant(id))
                ++removed;
        }
        // Accepted when at least one went: of three ids, one the user's own and one already gone,
        // removing the third is enough. An empty request is refused, unlike in setAudio().
        return removed > 0;
    });
}

void CoreConferenceControl::grantRole(const QString &conferenceId, const QString &address)
{
    answerLater(GrantRole, [this, conferenceId, address] {
        return setRoleOfAddress(conferenceId, address, CommsSessionParticipant::Presenter);
    });
}

void CoreConferenceControl::revokeRole(const QString &conferenceId, const QString &address)
{
    answerLater(RevokeRole, [this, conferenceId, address] {
        return setRoleOfAddress(conferenceId, address, CommsSessionParticipant::Attendee);
    });
}

bool CoreConferenceControl::setRoleOfAddress(const QString &conferenceId, const QString &address, int role)
{
    // A request for another conference, or with an empty address, which could match a participant
    // that has none, is refused.
    if (!m_source || m_source->conferenceId() != conferenceId || address.isEmpty())
        return false;
    // Stops at the first match in list order, so one request changes one participant.
    for (CommsSessionParticipant *participant : m_source->participants()) {
        if (participant->address() == address && !participant->isOwn()) {
            participant->setRole(role);
            return true;
        }
    }
    return false;
}

void CoreConferenceControl::answerLater(Operation operation, const std::function<bool()> &apply)
{
    ++m_requests;
    // Taken out at request time and one at a time: after refuseNext(Lock) twice, the next two lock
    // requests are refused and the third is carried out.
    const bool refused = m_refused.removeOne(operation);
    // With this object as context, a pending request is dropped without an answer if the control
    // is destroyed first.
    QTimer::singleShot(0, this, [this, operation, apply, refused] {
        const bool accepted = !refused && apply();
        LOG_CAT(2, "core") << "Conference request" << operation << (accepted ? "done" : "refused");
        emit answered(operation, accepted);
    });
}
