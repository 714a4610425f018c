#include "commscore/session/Call.h"

Call::Call(QObject *parent)
    : QObject(parent)
{
}

Call::~Call() = default;

void Call::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void Call::setPickupLine(const QString &target)
{
    m_pickupLine = target;
    m_pickupPrepared = m_remoteParty.isEmpty();
}

void Call::setRemoteParty(const QString &target)
{
    const QString previous = m_remoteParty;
    m_remoteParty = target;
    if (!previous.isEmpty() && previous != target)
        emit remotePartyChanged(previous, target);
}

void Call::setRecordingState(RecordingState recordingState)
{
    if (recordingState == m_recordingState)
        return;
    m_recordingState = recordingState;
    emit recordingStateChanged(recordingState);
}
