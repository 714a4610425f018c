/*
 * Carries out mute and drop requests for single participants on a later turn of the event loop.
 * Each method captures the id and hands a function to answerLater(), which runs it unless a
 * refusal is pending and then emits answered().
 */
#include "commscore/session/CoreParticipantController.h"

#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "platform/Log.h"

#include <QTimer>

CoreParticipantController::CoreParticipantController(CoreParticipantsSource *source, QObject *parent)
    : QObject(parent)
    , m_source(source)
{
}

CoreParticipantController::~CoreParticipantController() = default;

void CoreParticipantController::mute(const QString &participantId, bool mute)
{
    answerLater(Mute, [this, participantId, mute] {
        // Looked up when the answer runs, since a pointer taken at request time could be stale by
        // then.
        CommsSessionParticipant *participant = m_source ? m_source->participant(participantId) : nullptr;
        // The user's own audio is the call's mute.
        if (!participant || participant->isOwn())
            return false;
        participant->setMuted(mute);
        return true;
    });
}

void CoreParticipantController::drop(const QString &participantId)
{
    answerLater(Drop, [this, participantId] {
        const CommsSessionParticipant *participant = m_source ? m_source->participant(participantId) : nullptr;
        // The user's own entry can't be dropped; such a request is answered as refused.
        return participant && !participant->isOwn() && m_source->removeParticipant(participantId);
    });
}

void CoreParticipantController::answerLater(Operation operation, const std::function<bool()> &apply)
{
    ++m_requests;
    // Uses up one pending refusal of this operation now, so it applies to this request even if
    // others are queued before the answer.
    const bool refused = m_refused.removeOne(operation);
    // The context object cancels the call if the controller is destroyed first.
    QTimer::singleShot(0, this, [this, operation, apply, refused] {
        const bool accepted = !refused && apply();
        LOG_CAT(2, "core") << "Participant request" << operation << (accepted ? "done" : "refused");
        emit answered(operation, accepted);
    });
}
