// The parties the core calls into a running call by number.

#include "commscore/session/CommunicationSession.h"

#include "commscore/session/calls/Call.h"
#include "platform/Log.h"

// Calls a further party into a call that is active or on hold at either end, refusing with false
// when the trimmed number is empty, the session has ended or the call is in another state, and
// otherwise recording the party and passing it to joinConferenceParty.
bool CommunicationSession::addParticipant(const QString &contactId, const QString &number)
{
    const QString dialled = number.trimmed();
    if (dialled.isEmpty() || m_state == Ended || !(call() && (call()->state() == Call::Active || call()->state() == Call::OnHold
                                    || call()->state() == Call::RemoteHold || call()->state() == Call::BothHold))) {
        LOG_CAT(3, "core") << "Session" << m_sessionId << "cannot call in a number of" << dialled.size()
                           << "characters";
        return false;
    }
    // A contact id of "0" counts as no contact, so the party then goes by its number: "0" with "
    // 123 " is recorded as "123".
    const bool named = !contactId.isEmpty() && contactId != QLatin1String("0");
    LOG_CAT(2, "core") << "Session" << m_sessionId << "calls in a party" << (named ? "with" : "without")
                       << "a contact, a number of" << dialled.size() << "characters";
    m_addedParticipants.append(named ? contactId : dialled);
    // joinConferenceParty counts merges; a party called in is none.
    const int merges = m_mergeCount;
    joinConferenceParty(named ? contactId : dialled);
    m_mergeCount = merges;
    return true;
}

