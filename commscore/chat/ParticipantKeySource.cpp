/*
 * Turns a participant id into a contact key for one session: an id that formats to the address of
 * the session's contact, in whatever letter case, gives that contact's identifier, any other the
 * formatted address.
 */
#include "commscore/chat/ParticipantKeySource.h"

#include "commscore/contacts/Contact.h"
#include "commscore/CoreAddressFormat.h"
#include "commscore/session/CommunicationSession.h"

#include <QPointer>

namespace {

bool sessionSwitch = true;

class SessionParticipantKeys : public ParticipantKeySource
{
public:
    explicit SessionParticipantKeys(CommunicationSession *session)
        : ParticipantKeySource(session)
        , m_session(session)
    {
        setObjectName(QStringLiteral("SessionParticipantKeys"));
    }

    QString participantKey(const QString &participantId) const override
    {
        const QString address = CommsCore::formatAddress(participantId, CommsCore::AddressAsGiven);
        const Contact *contact = m_session ? m_session->contact() : nullptr;
        // An id that formats to nothing must not match a contact whose own address is empty.
        if (contact && !address.isEmpty() && address.compare(contact->address(), Qt::CaseInsensitive) == 0)
            return contact->value(Contact::IdentifierValue).toString();
        return address;
    }

private:
    // Null once the session is gone; participantKey() then falls back to the address.
    QPointer<CommunicationSession> m_session;
};

} // namespace

ParticipantKeySource::~ParticipantKeySource() = default;

ParticipantKeySource *ParticipantKeySource::ofSession(CommunicationSession *session)
{
    if (!session)
        return nullptr;
    // The look-up goes by the object name set in the constructor. The two strings must stay equal,
    // or each call would add another child.
    if (auto *existing = session->findChild<ParticipantKeySource *>(QStringLiteral("SessionParticipantKeys"),
                                                                      Qt::FindDirectChildrenOnly))
        return existing;
    return new SessionParticipantKeys(session);
}

bool ParticipantKeySource::sessionNamesParticipants()
{
    return sessionSwitch;
}

void ParticipantKeySource::setSessionNamesParticipants(bool on)
{
    sessionSwitch = on;
}
