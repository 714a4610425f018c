// The session control's call park.

#include "commscore/control/CoreSessionControl.h"

#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"

#include <QRegularExpression>

namespace {

// The slots the provider hands out when the user names none.
constexpr int FirstParkSlot = 701;
// Bounds only the automatic choice, which has 99 slots (701 to 799); a slot the user names may lie
// outside this range.
constexpr int LastParkSlot = 799;

// Calls that still dial or ring, or that have ended, don't qualify. A null call is answered with
// false, which parkCall relies on for an unknown session.
bool runsConnectedOrHeld(const Call *call)
{
    if (!call)
        return false;
    const Call::State state = call->state();
    return state == Call::Active || state == Call::OnHold || state == Call::RemoteHold || state == Call::BothHold;
}

} // namespace

QString CoreSessionControl::parkCall(int sessionId, const QString &slot)
{
    CommunicationSession *parking = session(sessionId);
    Call *call = parking ? parking->call() : nullptr;
    // Slots are compared as text, not as numbers, so "0701" and "701" are two different slots.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString wanted = slot.trimmed();
    // The call test must stay first: it fails when there is no session, which keeps parking from
    // being dereferenced while null. All refusals happen before the call or the session is
    // touched.
    if (!runsConnectedOrHeld(call) || !parking->parkedSlot().isEmpty()
        || (!wanted.isEmpty() && (!digits.match(wanted).hasMatch() || parkedSession(wanted)))) {
        LOG_CAT(3, "core") << "Session" << sessionId << "cannot park its call (a slot of" << wanted.size()
                           << "characters)";
        return QString();
    }
    QString chosen = wanted;
    // Runs only when no slot was named and stops at the first free one: with 701 and 702 taken,
    // chosen becomes "703".
    for (int number = FirstParkSlot; chosen.isEmpty() && number <= LastParkSlot; ++number) {
        if (!parkedSession(QString::number(number)))
            chosen = QString::number(number);
    }
    if (chosen.isEmpty()) {
        LOG_CAT(3, "core") << "No free park slot for session" << sessionId;
        return QString();
    }
    // The parked call waits held; the user's side of it is the session.
    if (call->state() == Call::Active)
        call->setState(Call::OnHold);
    // Stored before parkedChanged is emitted, so that a receiver reacting at once finds the slot
    // in place.
    parking->m_parkedSlot = chosen;
    LOG_CAT(2, "core") << "Session" << sessionId << "parked its call";
    emit parking->parkedChanged();
    return chosen;
}

CommunicationSession *CoreSessionControl::parkedSession(const QString &slot) const
{
    // Sessions that aren't parked have an empty slot, so without this test an empty text would
    // match the first of them.
    if (slot.isEmpty())
        return nullptr;
    for (CommunicationSession *candidate : m_sessions) {
        if (candidate && candidate->parkedSlot() == slot)
            return candidate;
    }
    return nullptr;
}

bool CoreSessionControl::pickUpParkedCall(const QString &slot)
{
    // Trimmed because parkCall stores the trimmed slot.
    CommunicationSession *parked = parkedSession(slot.trimmed());
    if (!parked) {
        LOG_CAT(3, "core") << "No parked call in the slot";
        return false;
    }
    LOG_CAT(2, "core") << "The parked call of session" << parked->sessionId() << "was picked up";
    // The slot needs no release of its own: parkedSession searches only m_sessions, which an ended
    // session has left.
    return endSession(parked->sessionId());
}
