/*
 * Decides from the account's call services whether a call to the user rings, is declined, is
 * forwarded or goes to voice mail, and carries out what follows. The decision is a plain value:
 * the caller gets it from decide and hands it to divert when the call does not ring here, or to
 * followRinging once the call has a session. followRinging waits for the decided rings and then
 * passes the onward route to divert, so both ways end in the same history records. The only static
 * state is the counter in the record ids.
 */
#include "commscore/provider/ProviderCallRouting.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/PresenceRuleStore.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/Log.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace {

// The provider's state of a service of the account; off when it offers none.
CallService::State serviceState(const CoreAccount *account, int kind)
{
    // The service is looked up before its state is read, so decide can ask about services the
    // account may lack without a null check of its own.
    const CallServiceManager *services = account->callServiceManager();
    return services && services->service(kind) ? services->providerState(kind) : CallService::State();
}

bool forwardsTo(const CallService::State &state)
{
    // An active service with a blank number has nowhere to send the call and counts as not
    // forwarding, so decide goes on to its next rule.
    return state.active && !state.forwardNumber.trimmed().isEmpty();
}

// The user talks in (or holds) a call.
bool inCall(const CoreAccount *account)
{
    const CoreSessionControl *control = account->sessionControl();
    if (!control)
        return false;
    // A session without a call counts as idle, so a mere chat does not make the line busy. A call
    // that still rings does not count either.
    for (const CommunicationSession *session : control->sessions()) {
        const int state = session->call() ? session->call()->state() : Call::Idle;
        if (state == Call::Active || state == Call::OnHold || state == Call::RemoteHold || state == Call::BothHold)
            return true;
    }
    return false;
}

bool addToHistory(CoreAccount *account, const CoreTimelineRecord &record)
{
    if (account->timelineData()->add(record, account->contextHandle()))
        return true;
    LOG_CAT(3, "core") << "A call the provider routed did not reach the history";
    return false;
}

} // namespace

ProviderCallRouting::Decision ProviderCallRouting::decide(const CoreAccount *account, bool waiting)
{
    Decision decision;
    if (!account)
        return decision;
    // The order of the tests is the priority. A rule that settles the call returns at once, so do
    // not disturb wins over a forwarding that is active as well.
    if (serviceState(account, CallService::DoNotDisturb).active) {
        decision.route = DeclinedByDoNotDisturb;
        return decision;
    }
    const CallService::State always = serviceState(account, CallService::ForwardAlways);
    if (forwardsTo(always)) {
        decision.route = Forwarded;
        decision.number = always.forwardNumber.trimmed();
        return decision;
    }
    const VoiceMailService *voiceMail = account->voiceMailService();
    const bool voiceMailOn = voiceMail->isEnabled();
    // Three cases fall through to the rules below: no rule for the present state, a number rule
    // whose number is blank, and a voice-mail rule while voice mail is off.
    if (const PresenceRuleStore::Rule *rule = account->presenceRuleStore()->rule(account->presenceState())) {
        if (rule->mode == PresenceRuleStore::ToNumber && !rule->number.trimmed().isEmpty()) {
            decision.route = Forwarded;
            decision.number = rule->number.trimmed();
            return decision;
        }
        if (rule->mode == PresenceRuleStore::ToVoiceMail && voiceMailOn) {
            decision.route = ToVoiceMail;
            return decision;
        }
    }
    if (voiceMailOn && voiceMail->flag(VoiceMailService::AllToVoiceMail)) {
        decision.route = ToVoiceMail;
        return decision;
    }
    // Without a call-waiting service of its own the line takes a second
    // call as a waiting call.
    const CallServiceManager *services = account->callServiceManager();
    const bool callWaiting = !services || !services->service(CallService::CallWaiting)
        || services->providerState(CallService::CallWaiting).active;
    // This branch ends in a return whichever way it goes, so a call turned away as busy never gets
    // an onward route for no answer.
    if (!waiting && !callWaiting && inCall(account)) {
        const CallService::State busy = serviceState(account, CallService::ForwardBusy);
        if (forwardsTo(busy)) {
            decision.route = Forwarded;
            decision.number = busy.forwardNumber.trimmed();
        } else if (voiceMailOn && voiceMail->flag(VoiceMailService::BusyToVoiceMail)) {
            decision.route = ToVoiceMail;
        } else {
            decision.route = DeclinedBusy;
        }
        return decision;
    }
    const CallService::State noAnswer = serviceState(account, CallService::ForwardNoAnswer);
    // Forwarding is tried before voice mail. With forwarding after 3 rings and voice mail after 5,
    // the decision is Forwarded with rings 3, and the 5 is not used. A service set to 0 rings is
    // passed over; when neither applies, the call rings on.
    if (forwardsTo(noAnswer) && noAnswer.numberOfRings > 0) {
        decision.unanswered = Forwarded;
        decision.unansweredNumber = noAnswer.forwardNumber.trimmed();
        decision.rings = noAnswer.numberOfRings;
    } else if (voiceMailOn && voiceMail->flag(VoiceMailService::NoAnswerToVoiceMail) && voiceMail->rings() > 0) {
        decision.unanswered = ToVoiceMail;
        decision.rings = voiceMail->rings();
    }
    return decision;
}

QString ProviderCallRouting::divert(CoreAccount *account, const QString &party, const Decision &decision)
{
    switch (decision.route) {
    case DeclinedByDoNotDisturb:
    case DeclinedBusy: {
        CoreTimelineRecord record = incomingRecord(TimelineEntry::Call, party, account);
        record.missed = true;
        addToHistory(account, record);
        LOG_CAT(2, "core") << "The provider declined a call:"
                           << (decision.route == DeclinedBusy ? "the line is busy" : "do not disturb");
        return decision.route == DeclinedBusy ? QStringLiteral("declined: the line is busy")
                                              : QStringLiteral("declined by do not disturb");
    }
    case Forwarded:
        LOG_CAT(2, "core") << "The provider forwarded a call";
        return QStringLiteral("forwarded to %1").arg(decision.number);
    case ToVoiceMail:
        addToHistory(account, incomingRecord(TimelineEntry::VoiceMail, party, account));
        LOG_CAT(2, "core") << "The provider sent a call to voice mail";
        return QStringLiteral("sent to voice mail");
    case Ring:
        break;
    }
    return QString();
}

void ProviderCallRouting::followRinging(CoreAccount *account, int sessionId, const QString &party,
                                        const Decision &decision)
{
    CoreSessionControl *control = account ? account->sessionControl() : nullptr;
    CommunicationSession *session = control ? control->session(sessionId) : nullptr;
    if (decision.unanswered == Ring || !session)
        return;
    // The decision is the caller's and may be gone when the timer fires, so its values are copied.
    // The account is guarded separately because the timer's context covers only the session.
    const QPointer<CoreAccount> guardedAccount(account);
    const Route unanswered = decision.unanswered;
    const QString number = decision.unansweredNumber;
    // The session is the timer's context: an answered or ended call stops it.
    QTimer::singleShot(decision.rings * CoreControl::ringCycle(), session,
                       [guardedAccount, session, sessionId, party, unanswered, number] {
                           if (!guardedAccount || !CoreCommunicationsManager::isAlerting(session))
                               return;
                           // The caller's ringing ends here: a missed call.
                           if (!CoreControl::stopAlert(sessionId))
                               return;
                           // The alert has to be stopped before the call goes on. When stopAlert
                           // fails, nothing is diverted, so one call cannot both ring here and
                           // land in voice mail.
                           Decision onward;
                           onward.route = unanswered;
                           onward.number = number;
                           divert(guardedAccount, party, onward);
                       });
}

CoreTimelineRecord ProviderCallRouting::incomingRecord(int kind, const QString &party, const CoreAccount *account)
{
    // Keeps ids apart within one run: two records of a kind K made in millisecond 1000 become
    // p-K-1000-1 and p-K-1000-2.
    static int number = 0;
    CoreTimelineRecord record;
    record.time = QDateTime::currentDateTimeUtc();
    // The time tells runs apart: the provider keeps the history across them.
    record.id = QStringLiteral("p-%1-%2-%3").arg(kind).arg(record.time.toMSecsSinceEpoch()).arg(++number);
    record.kind = kind;
    record.direction = TimelineEntry::Incoming;
    record.unread = true;
    // A party that is a contact is recorded by its id, whichever way it was named; the address is
    // filled only for a party that is no contact.
    if (Contact *contact = account->contextHandle()->findContact(party))
        record.contactId = contact->value(Contact::IdentifierValue).toString();
    else
        record.address = party;
    return record;
}
