/*
 * Holds what stays fixed about a participant, with the name passed once through OutsideText::name,
 * and one mute flag that can change.
 */
#include "commscore/session/meetings/LiveMeetingParticipant.h"

#include "platform/OutsideText.h"

LiveMeetingParticipant::LiveMeetingParticipant(const QString &participantId, const QString &name,
                                               bool isOwner, QObject *parent)
    : QObject(parent)
    , m_participantId(participantId)
    // Guests type their names.
    , m_name(OutsideText::name(name))
    , m_owner(isOwner)
{
}

LiveMeetingParticipant::~LiveMeetingParticipant() = default;

void LiveMeetingParticipant::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    // Emitted after the store, because the list model's handler makes views read isMuted() again.
    emit isMutedChanged();
}
