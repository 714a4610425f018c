/*
 * Adds the host's controls to ShareBase: a permission flag that signals real changes, and a resume
 * that clears both pause flags, with pausedChanged following at most once.
 */
#include "commscore/session/MeetingShare.h"

MeetingShare::MeetingShare(QObject *parent)
    : ShareBase(parent)
{
}

MeetingShare::~MeetingShare() = default;

void MeetingShare::allowParticipantShare(bool allow)
{
    if (allow == m_participantsMayShare)
        return;
    m_participantsMayShare = allow;
    emit participantsMayShareChanged(allow);
}

void MeetingShare::resumeForEveryone()
{
    setPausedBySharer(false);
    resume();
}
