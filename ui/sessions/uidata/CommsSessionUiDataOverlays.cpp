// The call overlays of a session's page: blind transfer to a typed number,
// a typed number added to the call, the call park, and the dial pad's tones.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QRegularExpression>

namespace {

// Longer than any dialable number, short enough to refuse pasted text.
constexpr int MaximumNumberLength = 32;

// The contact's own identifier, the party the core calls in.
QString partyIdOf(const Contact *contact)
{
    return contact ? contact->value(Contact::IdentifierValue).toString() : QString();
}

} // namespace

QString CommsSessionUiData::dialableNumber(const QString &text, OverlayResult *result)
{
    // What people type between the digits of a number.
    static const QRegularExpression separators(QStringLiteral("[\\s\\-.()/]"));
    static const QRegularExpression dialable(QStringLiteral("^\\+?[0-9*#]+$"));
    QString number = text;
    number.remove(separators);
    OverlayResult verdict = OverlayDone;
    if (number.isEmpty())
        verdict = OverlayEmpty;
    else if (number.size() > MaximumNumberLength || !dialable.match(number).hasMatch())
        verdict = OverlayNotANumber;
    if (result)
        *result = verdict;
    return verdict == OverlayDone ? number : QString();
}

int CommsSessionUiData::transferCallToNumber(const QString &text)
{
    OverlayResult result = OverlayDone;
    const QString number = dialableNumber(text, &result);
    if (result != OverlayDone)
        return result;
    CoreSessionControl *control = m_sessionControl.data();
    if (!m_session || !control || !control->transferToNumber(m_session->sessionId(), number)) {
        LOG(3) << "The call could not be transferred to the typed number";
        return OverlayRefused;
    }
    LOG(2) << "The call of session" << m_session->sessionId() << "was transferred to a number of" << number.size()
           << "characters";
    setCallTransferVisible(false);
    return OverlayDone;
}

int CommsSessionUiData::addParticipantNumber(const QString &text)
{
    OverlayResult result = OverlayDone;
    const QString number = dialableNumber(text, &result);
    if (result != OverlayDone)
        return result;
    if (!addParticipant(number, -1))
        return OverlayRefused;
    setAddParticipantsVisible(false);
    return OverlayDone;
}

bool CommsSessionUiData::addParticipant(const QString &number, int selectedContactId)
{
    CommunicationSession *session = m_session.data();
    if (!session) {
        LOG(4) << "A participant added without a session";
        return false;
    }
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    QString partyId;
    if (selectedContactId == -1) {
        // The directory's contact of the number, unless it is the party the
        // session already talks to: that one is called in as a new party.
        const Contact *contact = directory ? directory->findContact(number) : nullptr;
        if (!contact && directory)
            contact = directory->findContactByNumber(number);
        if (contact && contact != session->contact())
            partyId = partyIdOf(contact);
    } else if (directory) {
        partyId = partyIdOf(directory->contactByKey(selectedContactId));
    }
    LOG(2) << "Session" << session->sessionId() << "adds a participant" << (partyId.isEmpty() ? "without" : "with")
           << "a contact";
    return session->addParticipant(partyId, number);
}

int CommsSessionUiData::parkCall(const QString &slot)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    const QString wanted = slot.trimmed();
    if (!digits.match(wanted).hasMatch())
        return OverlayNotANumber;
    CoreSessionControl *control = m_sessionControl.data();
    if (!m_session || !control || control->parkCall(m_session->sessionId(), wanted).isEmpty()) {
        LOG(3) << "The call could not be parked";
        return OverlayRefused;
    }
    return OverlayDone;
}

QString CommsSessionUiData::parkedSlot() const
{
    return m_session ? m_session->parkedSlot() : QString();
}

bool CommsSessionUiData::sendDialpadTone(const QString &key)
{
    Call *call = m_session ? m_session->call() : nullptr;
    if (!call || !call->sendTones(key)) {
        LOG(2) << "The dial pad's key was not sent: the call takes no tones now";
        return false;
    }
    return true;
}
