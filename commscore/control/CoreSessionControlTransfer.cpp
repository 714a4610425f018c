// The session control's transfers and merges over two running sessions, and
// the slot behind the client's transfer and conference sub-menu entries.

#include "commscore/control/CoreSessionControl.h"

#include "commscore/contacts/Contact.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace {

// The entry's description: session ids, so that an entry that outlives a
// session can never reach it.
const char SessionProperty[] = "lumerisCoreActionSession";
// These names become dynamic properties on the entry. The session property is shared by both kinds
// of entry, while the target and icon kind belong to session actions and the address to executive
// transfers.
const char TargetProperty[] = "lumerisCoreActionTarget";
const char IconKindProperty[] = "lumerisCoreActionIconKind";
const char AddressProperty[] = "lumerisCoreActionAddress";

constexpr int ConferenceIconKind = 33;
constexpr int PendingMemberIconKind = 42;

// The party a merged session brings: its contact's id, else its number.
QString partyOf(const CommunicationSession *session)
{
    // A contact without an identifier falls through to the remote party, so the conference still
    // gets a name for it.
    if (const Contact *contact = session->contact()) {
        const QString id = contact->value(Contact::IdentifierValue).toString();
        if (!id.isEmpty())
            return id;
    }
    return session->remoteParty();
}

} // namespace

void CoreSessionControl::describeSessionAction(QObject *action, const CommunicationSession *session,
                                               const CommunicationSession *target, int iconKind)
{
    if (!action)
        return;
    // A missing session is stored as 0. Ids count up from 1, so 0 finds no session and the action
    // is refused later.
    action->setProperty(SessionProperty, session ? session->sessionId() : 0);
    action->setProperty(TargetProperty, target ? target->sessionId() : 0);
    action->setProperty(IconKindProperty, iconKind);
}

void CoreSessionControl::runSessionAction()
{
    // sender() is set only while a signal is calling this slot; a direct call gets null. Code that
    // has the sessions at hand uses performSessionAction instead.
    const QObject *entry = sender();
    if (!entry) {
        LOG_CAT(4, "core") << "Session action without a sending entry";
        return;
    }
    // A property that was never set reads as 0, so an undescribed entry takes the transfer branch
    // with ids 0 and 0 and is refused there.
    const int sessionId = entry->property(SessionProperty).toInt();
    const int targetId = entry->property(TargetProperty).toInt();
    const int iconKind = entry->property(IconKindProperty).toInt();
    const bool joins = iconKind == ConferenceIconKind || iconKind == PendingMemberIconKind;
    const bool done = joins ? mergeSessions(sessionId, targetId) : transferToSession(sessionId, targetId);
    LOG_CAT(2, "core") << (joins ? "Merge" : "Transfer") << "of session" << sessionId << "with session" << targetId
                       << (done ? "done" : "refused");
}

bool CoreSessionControl::performSessionAction(int iconKind, CommunicationSession *session,
                                              CommunicationSession *target)
{
    if (!session || !target) {
        LOG_CAT(4, "core") << "Session action" << iconKind << "without its two sessions";
        return false;
    }
    const bool joins = iconKind == ConferenceIconKind || iconKind == PendingMemberIconKind;
    // Passes ids on rather than the pointers, so the operation looks both sessions up again among
    // the running ones. The pointers must still be valid on entry, as their ids are read here.
    return joins ? mergeSessions(session->sessionId(), target->sessionId())
                 : transferToSession(session->sessionId(), target->sessionId());
}

bool CoreSessionControl::transferToSession(int sessionId, int targetId)
{
    CommunicationSession *from = session(sessionId);
    CommunicationSession *to = session(targetId);
    // The last point at which the transfer can be refused; nothing has been changed up to here.
    if (!from || !to || !from->canTransferTo(to)) {
        LOG_CAT(3, "core") << "Session" << sessionId << "cannot transfer to session" << targetId;
        return false;
    }
    // Both sessions learn their partner before the transfer starts. The flag is true on the
    // session whose call goes away and false on the target.
    to->setTransferPartner(from, false);
    from->setTransferPartner(to, true);
    // The number is empty because the call goes to the partner set above, not to a number as in
    // transferToNumber.
    from->transfer(QString());
    // Both parties talk to each other now; the user's two calls end once
    // the menu that asked has returned.
    QTimer::singleShot(0, this, [this, sessionId, targetId] {
        // The lambda keeps ids, not pointers, because either session may end before the timer
        // fires; endSession then finds nothing to end. With this object as the timer's context,
        // the lambda doesn't run once the object is gone.
        endSession(sessionId);
        endSession(targetId);
    });
    return true;
}

bool CoreSessionControl::transferToNumber(int sessionId, const QString &number)
{
    CommunicationSession *from = session(sessionId);
    const Call *call = from ? from->call() : nullptr;
    const bool transferable = call
        && (call->state() == Call::Active || call->state() == Call::OnHold || call->state() == Call::RemoteHold
            || call->state() == Call::BothHold);
    // transferable is true only with a call, and so with a session, which is why it must be tested
    // before from is dereferenced.
    if (number.trimmed().isEmpty() || !transferable || from->isTransferBlocked()) {
        LOG_CAT(3, "core") << "Session" << sessionId << "cannot transfer to a number of" << number.size()
                           << "characters";
        return false;
    }
    from->transfer(number.trimmed());
    QTimer::singleShot(0, this, [this, sessionId] { endSession(sessionId); });
    return true;
}

bool CoreSessionControl::mergeSessions(int sessionId, int targetId)
{
    CommunicationSession *into = session(sessionId);
    CommunicationSession *joining = session(targetId);
    // conferenceWith is asked last, once both sessions are found; when it answers false, the merge
    // stops before the call is resumed or a party added.
    if (!into || !joining || !into->conferenceWith(joining, QString())) {
        LOG_CAT(3, "core") << "Session" << sessionId << "cannot merge with session" << targetId;
        return false;
    }
    Call *call = into->call();
    // A held call has to resume, or the user would sit on hold in the new conference. A call that
    // is already active isn't set again.
    if (call && call->state() != Call::Active)
        call->setState(Call::Active);
    // The party is read while the joining session still runs; only the timer below ends it. The
    // session merged into stays.
    into->joinConferenceParty(partyOf(joining));
    // The pending operation is cleared whichever sessions were its members. The test avoids ending
    // one when none is pending.
    if (hasPendingOperation())
        setPendingOperation({});
    // The joined call lives on in the conference; its own session ends once
    // the menu that asked has returned.
    QTimer::singleShot(0, this, [this, targetId] { endSession(targetId); });
    return true;
}

void CoreSessionControl::describeExecutiveTransfer(QObject *action, const CommunicationSession *session,
                                                   const QString &address)
{
    if (!action)
        return;
    action->setProperty(SessionProperty, session ? session->sessionId() : 0);
    action->setProperty(AddressProperty, address);
}

QString CoreSessionControl::executiveTransferAddress(const QObject *action)
{
    // A null action and an action without the property both give an empty text, which
    // transferToNumber refuses.
    return action ? action->property(AddressProperty).toString() : QString();
}

void CoreSessionControl::executiveTransfer()
{
    const QObject *entry = sender();
    // No early return is needed without a sender: id 0 and an empty address make transferToNumber
    // refuse, and the outcome is still logged.
    const int sessionId = entry ? entry->property(SessionProperty).toInt() : 0;
    const bool done = transferToNumber(sessionId, executiveTransferAddress(entry));
    LOG_CAT(2, "core") << "Executive transfer of session" << sessionId << (done ? "done" : "refused");
}
