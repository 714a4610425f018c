#include "CommunicationSession.h"

#include "Call.h"
#include "Contact.h"
#include "CoreItem.h"

CommunicationSession::CommunicationSession(QObject *parent)
    : CoreTrackable(parent)
{
}

CommunicationSession::CommunicationSession(int sessionId, State state, QObject *parent)
    : CoreTrackable(parent)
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

Contact *CommunicationSession::contact() const
{
    return m_contact.data();
}

Call *CommunicationSession::call() const
{
    return m_call.data();
}

void CommunicationSession::setContact(Contact *contact)
{
    m_contact = contact;
}

void CommunicationSession::setCall(Call *call)
{
    m_call = call;
}
