#include "CommunicationSession.h"

#include "CoreItem.h"

CommunicationSession::CommunicationSession(QObject *parent)
    : QObject(parent)
{
}

CommunicationSession::CommunicationSession(int sessionId, State state, QObject *parent)
    : QObject(parent)
    , m_sessionId(sessionId)
    , m_state(state)
{
}

CommunicationSession::~CommunicationSession() = default;

bool CommunicationSession::hasActiveCall() const
{
    return m_state == Ringing || m_state == Connected || m_state == Held;
}

void CommunicationSession::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

CoreItem *CommunicationSession::item() const
{
    return m_item.data();
}

void CommunicationSession::setItem(CoreItem *item)
{
    m_item = item;
}
