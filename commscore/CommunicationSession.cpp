/*
 * Keeps one session's state, its links to other core objects and a record of the requests made on
 * it. Of the setters only setState announces a change; the others store silently. Requests such as
 * merge() and transfer() start nothing here: they raise a counter or append to a list.
 */
#include "CommunicationSession.h"

#include "Call.h"
#include "Contact.h"
#include "CoreItem.h"
#include "LiveMeetingSession.h"
#include "Log.h"

namespace {
// One switch for the whole process, not one for each session.
bool g_sessionEscalationEnabled = false;
}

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
    // A held call still exists, so it counts as active; only Idle and Ended answer false.
    return m_state == Ringing || m_state == Connected || m_state == Held;
}

void CommunicationSession::setState(State state)
{
    // A repeated state emits nothing, so listeners hear of real changes only.
    if (state == m_state)
        return;
    // Stored before the signal, so a slot that reads state() already sees the new value.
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

void CommunicationSession::endChat()
{
    // Ends the chat alone: the state and the call stay as they are.
    m_chatActive = false;
    ++m_endChatCount;
}

void CommunicationSession::addParticipants(const QString &contactKeys, const QString &text)
{
    LOG_CAT(2, "core") << "Session" << m_sessionId << "adds participants (" << contactKeys.size()
                       << "characters of keys, a text of" << text.size() << ")";
    // The string is kept whole, so several keys passed at once make one entry; of the text only
    // the length is logged.
    m_addedParticipants.append(contactKeys);
}

void CommunicationSession::merge()
{
    ++m_mergeCount;
}

bool CommunicationSession::escalationEnabled()
{
    return g_sessionEscalationEnabled;
}

void CommunicationSession::setEscalationEnabled(bool on)
{
    g_sessionEscalationEnabled = on;
}

void CommunicationSession::setTransferPartner(CommunicationSession *partner, bool transferred)
{
    m_transferPartner = partner;
    m_transferredSide = transferred;
}

void CommunicationSession::transfer(const QString &number)
{
    // The number is personal data: the log gets its length only.
    LOG_CAT(2, "core") << "Session" << m_sessionId << "transfers its call (a number of" << number.size()
                       << "characters)";
    m_transfers.append(number);
}

bool CommunicationSession::hasVideoCall() const
{
    // The pointer turns null when the call is deleted, so it is tested before callType() is read.
    return m_call && Call::isVideoType(m_call->callType());
}

LiveMeetingSession *CommunicationSession::liveMeetingSession() const
{
    return m_liveMeetingSession.data();
}

void CommunicationSession::setLiveMeetingSession(LiveMeetingSession *meeting)
{
    m_liveMeetingSession = meeting;
}
