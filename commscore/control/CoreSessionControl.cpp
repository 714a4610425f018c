/*
 * Starts, finds, changes and ends the account's communication sessions and raises the signals that
 * tell the client about them. New chats, calls and room meetings pass through startSession, which
 * lets a callback fill the session before it is listed and announced. A call then reports each
 * state change to noteCallState, which times it, holds other calls and updates the contact's
 * busy-lamp line. Receivers may end a session during a signal, so later steps keep its id and look
 * it up again. endSession unlists the session first, then closes its call note into the history
 * and leaves deletion to the event loop.
 */
#include "commscore/control/CoreSessionControl.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/contacts/Contact.h"
#include "commscore/CoreProcessState.h"
#include "commscore/directory/ProviderDirectory.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallRemoteParty.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/services/CoreTextServices.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/Log.h"

#include <QTimer>

CoreSessionControl::CoreSessionControl(QObject *parent)
    : QObject(parent)
{
}

CoreSessionControl::~CoreSessionControl() = default;

// Finds listed sessions only: endSession unlists a session before anything else, so its id gives
// null from then on, even while the object still waits for deletion.
CommunicationSession *CoreSessionControl::session(int sessionId) const
{
    for (CommunicationSession *session : m_sessions) {
        if (session->sessionId() == sessionId)
            return session;
    }
    return nullptr;
}

// Keeps only the fact that the state arrived; the value itself goes to the log.
void CoreSessionControl::onStartupStateChanged(bool ready)
{
    m_startupStateSeen = true;
    LOG_CAT(1, "core") << "Session control: start-up state" << ready;
}

void CoreSessionControl::refresh()
{
    ++m_refreshCount;
    LOG_CAT(1, "core") << "Session control refreshed;" << m_sessions.size() << "sessions";
}

void CoreSessionControl::addinRequestA()
{
    ++m_addinRequestCount;
    LOG_CAT(1, "core") << "Session control: add-in request";
}

// Shares its counter with addinRequestA, so the count does not tell the two kinds of request
// apart.
void CoreSessionControl::addinRequestB(const QString &addinId, const QString &target,
                                       const QString &operation, const QString &argument,
                                       int first, int second, bool flag)
{
    Q_UNUSED(target)
    Q_UNUSED(argument)
    ++m_addinRequestCount;
    // Arguments may carry addresses: only their shape is logged.
    LOG_CAT(1, "core") << "Session control: add-in request of" << addinId.size()
                       << "characters, operation" << operation.size() << first << second << flag;
}

// The one place that creates sessions. Accepts states from Idle up to, but not including, Ended,
// and returns 0 when it refuses. The id it returns may belong to a session that a receiver has
// already ended, so callers look it up before using the session.
int CoreSessionControl::startSession(int state, const std::function<void(CommunicationSession *)> &prepare)
{
    if (state < CommunicationSession::Idle || state >= CommunicationSession::Ended) {
        LOG_CAT(4, "core") << "A session cannot start in state" << state;
        return 0;
    }
    auto *session = new CommunicationSession(m_nextSessionId++,
                                             static_cast<CommunicationSession::State>(state), this);
    // Runs before the session is listed and announced, so receivers of sessionStarted find the
    // contact, chat or call already in place.
    if (prepare)
        prepare(session);
    m_sessions.append(session);
    LOG_CAT(2, "core") << "Session" << session->sessionId() << "started in state" << state;
    const int sessionId = session->sessionId();
    emit sessionStarted(session);
    // The pointer can still be used after the emit because endSession defers deletion; being in
    // the list tells whether the session is still running.
    if (m_sessions.contains(session))
        emit sessionAdded(session, CoreCommunicationsManager::isAlerting(session), 0);
    // A receiver may already have ended the session: then it wants no
    // window any more. A session whose record holds its UI back waits for
    // the record to show it.
    const CoreSessionRecord *record = session->record();
    const bool recordHolds = record && record->holdsUi() && !record->presents();
    if (m_sessions.contains(session) && !recordHolds)
        emit sessionWindowRequested(session, true, 0);
    return sessionId;
}

// Starts a session that is Connected from the beginning, with the user as owner and organiser.
// Without an account as parent the user's own name stays empty, but the meeting starts all the
// same.
int CoreSessionControl::startOwnRoomMeeting(const QString &roomName, const QString &meetingId)
{
    const auto *account = qobject_cast<const CoreAccount *>(parent());
    const QString ownName = account ? account->displayName() : QString();
    return startSession(CommunicationSession::Connected, [roomName, meetingId, ownName](CommunicationSession *started) {
        // The session does not own its meeting: the meeting goes with it.
        auto *meeting = new LiveMeetingSession(started);
        meeting->setName(roomName);
        meeting->setMeetingId(meetingId);
        // The source is named after the meeting: the id "42" gives "room-42". The user is entered
        // both here and in the meeting itself, so the two lists have to be kept in step.
        auto *participants = new CoreParticipantsSource(QStringLiteral("room-%1").arg(meetingId));
        meeting->addParticipant(QStringLiteral("own"), ownName, true, true);
        participants->addParticipant(QString(), QString(), CommsSessionParticipant::Organiser, true);
        started->setParticipantsSource(participants);
        meeting->setState(LiveMeetingSession::Joined);
        started->setRemoteParty(roomName);
        started->setConference(true);
        started->setOwner(true);
        // The user takes part and runs the participants, as host.
        started->setActivePart(true);
        started->setControlsParticipants(true);
        started->setOwnRoom(true);
        started->setLiveMeetingSession(meeting);
    });
}

namespace {
// The video call type of the stand-in's calls (Call::isVideoType).
constexpr int videoCallType = 2;
// How long a party that does not answer lets an outgoing call ring before
// the provider gives up on it.
constexpr int noAnswerTimeoutMs = 30000;
} // namespace

// The conversation object decides whether a chat runs already, not the contact or the party's
// name. If session 4 has a call and this chat, the chat is requested beside the call and 4 is
// returned; without a call, session 4 is activated instead. In both cases no new session is made.
int CoreSessionControl::chatSession(ChatConversation *chat, Contact *contact, const QString &party)
{
    // A chat that runs already is brought forward instead of doubled.
    // A call that carries it shows it beside the call.
    for (CommunicationSession *running : qAsConst(m_sessions)) {
        if (running->chat() == chat) {
            if (running->call())
                requestSessionChat(running->sessionId(), true);
            else
                requestActivation(running->sessionId());
            return running->sessionId();
        }
    }
    return startSession(CommunicationSession::Idle, [&](CommunicationSession *started) {
        // What the user starts shows at once.
        started->setAnnouncesFirst(false);
        if (contact)
            started->setContact(contact);
        started->setRemoteParty(party);
        started->setChat(chat);
        started->setChatActive(true);
    });
}

// Gives null without an account, a contact or an identifier, so a call to a bare number gets no
// conversation.
ChatConversation *CoreSessionControl::contactChat(const Contact *contact) const
{
    auto *account = qobject_cast<CoreAccount *>(parent());
    const QString contactId = contact ? contact->value(Contact::IdentifierValue).toString() : QString();
    return account && !contactId.isEmpty() ? account->chats()->ensureConversation(contactId) : nullptr;
}

// A null contact yields an empty identifier and is refused with the same check, which is why the
// contact can be used freely further down.
int CoreSessionControl::startChat(Contact *contact)
{
    auto *account = qobject_cast<CoreAccount *>(parent());
    const QString contactId = contact ? contact->value(Contact::IdentifierValue).toString() : QString();
    if (!account || contactId.isEmpty()) {
        LOG_CAT(4, "core") << "A chat needs a contact of the account";
        return 0;
    }
    const int sessionId =
        chatSession(account->chats()->ensureConversation(contactId), contact, contact->displayName());
    if (sessionId)
        LOG_CAT(2, "core") << "Chat in session" << sessionId << "with a contact";
    return sessionId;
}

int CoreSessionControl::startChatWithAddress(const QString &address)
{
    auto *account = qobject_cast<CoreAccount *>(parent());
    if (!account || !CommsCore::isValidEmail(address)) {
        LOG_CAT(4, "core") << "A chat with an address needs an account and an e-mail address";
        return 0;
    }
    // A known address becomes an ordinary contact chat, keyed by the contact's identifier. Keying
    // it by the address instead could give one person two conversations.
    if (Contact *contact = account->contextHandle()->findContact(address))
        return startChat(contact);
    const int sessionId = chatSession(account->chats()->ensureConversation(address), nullptr, address);
    if (sessionId)
        LOG_CAT(2, "core") << "Chat in session" << sessionId << "with an address of" << address.size()
                           << "characters";
    return sessionId;
}

// Starts a call in a session of state Ringing for both directions; the call's own state tells them
// apart, Ringing for incoming and Dialing for outgoing. An outgoing call is then driven on by
// placeCall, while an incoming one waits for answerCall, declineCall or endSession.
int CoreSessionControl::startCall(Contact *contact, const QString &remoteParty, bool incoming, bool video)
{
    // The session comes with its call, so that whoever hears of it knows
    // whether it rings here or dials out.
    const int sessionId = startSession(CommunicationSession::Ringing, [&](CommunicationSession *started) {
        // The session does not own its call: the call goes with the session.
        auto *call = new Call(started);
        call->setCallId(started->sessionId());
        call->setState(incoming ? Call::Ringing : Call::Dialing);
        call->setIncoming(incoming);
        // The remote address stays the contact's own even when another number was chosen; the
        // chosen number goes into the identity below. With a contact at address A and remoteParty
        // "100", the remote address is A and the identity "100".
        call->setRemoteAddress(contact ? contact->callAddress() : remoteParty);
        // What the user starts shows at once; what rings here is announced.
        started->setAnnouncesFirst(incoming);
        if (video)
            call->setCallType(videoCallType);
        started->setContact(contact);
        started->setRemoteParty(contact ? contact->displayName() : remoteParty);
        call->remotePartyInfo()->setDisplayText(started->remoteParty());
        // A call with a contact carries the account's conversation with
        // the contact, the one its chat shows too.
        if (ChatConversation *chat = contactChat(contact))
            started->setChat(chat);
        // The provider lets the user start and stop recording the call
        // (where the client configuration offers recording at all).
        started->setRecordingMode(5);
        // A number chosen for the call (one of the contact's) is where it
        // goes; otherwise the contact's own call address.
        const bool chosen = !remoteParty.trimmed().isEmpty();
        // A blank remoteParty counts as not chosen, so the contact's call address is used. Without
        // a contact, remoteParty is taken as it is.
        call->setIdentity(chosen || !contact ? remoteParty : contact->callAddress());
        started->setCall(call);
        CallNote note;
        note.started = QDateTime::currentDateTime();
        note.incoming = incoming;
        // Starts the note with the call's present state, so that the first change noteCallState
        // sees has a correct previous state.
        note.callState = call->state();
        if (contact) {
            note.contactKey = contact->contactKey();
            note.contactId = contact->value(Contact::IdentifierValue).toString();
        }
        note.party = contact ? contact->displayName() : remoteParty;
        m_callNotes.insert(started->sessionId(), note);
        const int id = started->sessionId();
        // Connected after the first state was set, so that state does not arrive as a change. The
        // lambda keeps the id instead of the session pointer, because the note is found by id.
        connect(call, &Call::stateChanged, this, [this, id](int state) { noteCallState(id, state); });
    });
    if (sessionId)
        LOG_CAT(2, "core") << (incoming ? "Incoming" : "Outgoing") << "call in session" << sessionId
                           << (contact ? "with a contact" : "with a number or address");
    // The call's first state reached no stateChanged handler, so the lamp has to be brought up to
    // date by hand here.
    if (contact)
        followLine(contact->contactKey());
    // A receiver of sessionStarted may already have ended the session.
    CommunicationSession *started = session(sessionId);
    if (started && !incoming) {
        const ProviderDirectory &provider = CoreProcessState::instance()->provider();
        const auto *account = qobject_cast<CoreAccount *>(parent());
        // How the called party reacts is looked up for contacts of an account; a bare number or
        // address simply answers.
        const int answers = contact && account
            ? provider.answersOf(account->userName(), contact->value(Contact::IdentifierValue).toString())
            : ProviderDirectory::Person::Answer;
        placeCall(started, answers, provider.answerDelayMs());
    }
    return sessionId;
}

// Delivers an incoming message: a running chat with the contact gets the new notification,
// otherwise a session is started for it. Returns the session's id, or 0 without a contact.
int CoreSessionControl::receiveChat(Contact *contact, const QString &text, bool priority, bool roomInvitation)
{
    if (!contact)
        return 0;
    for (CommunicationSession *existing : qAsConst(m_sessions)) {
        // A session with a call does not count, nor does one whose chat is inactive; for those the
        // message starts a session of its own.
        if (existing->contact() == contact && !existing->call() && existing->isChatActive()
            && existing->state() != CommunicationSession::Ended) {
            existing->setChatTime(QDateTime::currentDateTime());
            existing->setChatNotification(text, priority, roomInvitation);
            return existing->sessionId();
        }
    }
    // The session shows the account's conversation with the contact, the
    // one a chat the user opens shows too.
    auto *account = qobject_cast<CoreAccount *>(parent());
    const QString contactId = contact->value(Contact::IdentifierValue).toString();
    ChatConversation *chat =
        account && !contactId.isEmpty() ? account->chats()->ensureConversation(contactId) : nullptr;
    const int sessionId = startSession(CommunicationSession::Idle, [&](CommunicationSession *started) {
        started->setContact(contact);
        started->setRemoteParty(contact->displayName());
        if (chat)
            started->setChat(chat);
        started->setChatTime(QDateTime::currentDateTime());
        started->setChatNotification(text, priority, roomInvitation);
    });
    CommunicationSession *started = session(sessionId);
    // The chat is made active only after the start, when receivers already know the session. One
    // of them may have ended it meanwhile, hence the check.
    if (started) {
        LOG_CAT(2, "core") << "Chat session" << sessionId << "started by a message of" << text.size()
                           << "characters";
        // The chat comes up as the other side's: announced.
        started->setChatActive(true, true);
    }
    return sessionId;
}

// Plays the far end of an outgoing call in two delayed steps: first it rings or is busy, then
// farEndAnswers settles it. The first step waits for the event loop, so startCall has returned its
// id before the call moves on.
void CoreSessionControl::placeCall(CommunicationSession *started, int answers, int answerDelayMs)
{
    const int sessionId = started->sessionId();
    // The timers belong to the session: a session that ends, or an account
    // that signs out, takes its pending steps along. Each step still looks
    // the session up, since an ended session lingers until deleteLater.
    QTimer::singleShot(0, started, [this, sessionId, answers, answerDelayMs]() {
        CommunicationSession *found = session(sessionId);
        // The user may have hung up before the timer fires; a call that has left Dialing must not
        // be set ringing again.
        if (!found || !found->call() || found->call()->state() != Call::Dialing)
            return;
        if (answers == ProviderDirectory::Person::Busy) {
            LOG_CAT(2, "core") << "Session" << sessionId << ": the called party is busy";
            failCall(found, Call::FarEndBusy);
            return;
        }
        found->call()->setState(Call::RemoteRinging);
        // Only NoAnswer takes the long wait of 30000 ms. A party that declines rings for the
        // provider's answer delay, just like one that answers.
        const int wait = answers == ProviderDirectory::Person::NoAnswer ? noAnswerTimeoutMs : answerDelayMs;
        QTimer::singleShot(wait, found, [this, sessionId, answers]() { farEndAnswers(sessionId, answers); });
    });
}

// Second step of placeCall, valid only while the call still rings at the far end. Decline gets its
// own end reason; any other value than Answer is treated as no answer.
void CoreSessionControl::farEndAnswers(int sessionId, int answers)
{
    CommunicationSession *found = session(sessionId);
    if (!found || !found->call() || found->call()->state() != Call::RemoteRinging)
        return;
    if (answers != ProviderDirectory::Person::Answer) {
        const bool declined = answers == ProviderDirectory::Person::Decline;
        LOG_CAT(2, "core") << "Session" << sessionId << ": the called party"
                           << (declined ? "declined" : "did not answer");
        failCall(found, declined ? Call::FarEndDeclined : Call::FarEndNoAnswer);
        return;
    }
    LOG_CAT(2, "core") << "Session" << sessionId << ": the called party answered";
    // Going Active runs noteCallState, which holds the other calls before this session shows as
    // Connected.
    found->call()->setState(Call::Active);
    found->setState(CommunicationSession::Connected);
}

void CoreSessionControl::failCall(CommunicationSession *failed, int reason)
{
    // The session stays, its call over, so that its window can say why;
    // the user closes it. The call is in the history from now on.
    const int sessionId = failed->sessionId();
    // Set before the state, so that whoever hears of Ended can already read the reason.
    failed->call()->setEndReason(static_cast<Call::EndReason>(reason));
    failed->call()->setState(Call::Ended);
    // Idle rather than Ended, because the session stays listed until endSession removes it.
    failed->setState(CommunicationSession::Idle);
    closeCallNote(sessionId);
}

// Finishes a call's note exactly once: failCall and endSession both come here, and the second
// finds nothing to do. Sessions without a call have no note and pass through as well.
void CoreSessionControl::closeCallNote(int sessionId)
{
    const auto note = m_callNotes.find(sessionId);
    if (note == m_callNotes.end())
        return;
    // Copied and erased before the history is written, so that anything reacting to the new entry
    // no longer finds the note.
    const CallNote ended = note.value();
    m_callNotes.erase(note);
    writeCallHistory(sessionId, ended);
    followLine(ended.contactKey);
}

void CoreSessionControl::holdOtherCalls(int sessionId)
{
    // One call talks at a time: the user taking one up holds the others.
    for (CommunicationSession *other : qAsConst(m_sessions)) {
        Call *call = other->sessionId() != sessionId ? other->call() : nullptr;
        if (!call)
            continue;
        // A talking call goes to OnHold, and one the far end already holds becomes held from both
        // sides. Calls that ring, dial or are held here already stay as they are.
        if (call->state() == Call::Active) {
            LOG_CAT(2, "core") << "Session" << other->sessionId() << "is held for session" << sessionId;
            call->setState(Call::OnHold);
        } else if (call->state() == Call::RemoteHold) {
            call->setState(Call::BothHold);
        }
    }
}

// Takes up an incoming call. Only Ringing qualifies, so an outgoing call in Dialing or
// RemoteRinging is refused. Setting it Active also holds the other calls, through noteCallState.
bool CoreSessionControl::answerCall(int sessionId)
{
    CommunicationSession *found = session(sessionId);
    if (!found || !found->call() || found->call()->state() != Call::Ringing)
        return false;
    found->call()->setState(Call::Active);
    found->setState(CommunicationSession::Connected);
    return true;
}

bool CoreSessionControl::declineCall(int sessionId)
{
    CommunicationSession *found = session(sessionId);
    if (!found || !found->call() || found->call()->state() != Call::Ringing)
        return false;
    LOG_CAT(2, "core") << "Session" << sessionId << ": the incoming call is declined";
    // Marked before the session ends, because endSession writes the note to the history; without
    // the mark the call would be entered as missed.
    const auto note = m_callNotes.find(sessionId);
    if (note != m_callNotes.end())
        note->declined = true;
    found->call()->setState(Call::Ended);
    return endSession(sessionId);
}

// Runs on each state change of a call and keeps its note current. Once the note is closed, later
// changes are ignored.
void CoreSessionControl::noteCallState(int sessionId, int callState)
{
    const auto note = m_callNotes.find(sessionId);
    if (note == m_callNotes.end())
        return;
    const int previous = note->callState;
    note->callState = callState;
    // Only the first Active sets the time, so a call resumed from hold keeps its start and its
    // duration includes the time on hold.
    if (callState == Call::Active && !note->connected.isValid())
        note->connected = QDateTime::currentDateTime();
    // Answered, resumed or answered by the far end: the user talks in this
    // call now. A far end that ends its own hold takes nothing over.
    const int contactKey = note->contactKey;
    if (callState == Call::Active && previous != Call::RemoteHold)
        holdOtherCalls(sessionId);
    followLine(contactKey);
}

// Works out a contact's busy-lamp state afresh from the running calls, so it can be called after
// any change. Without an account, a lamp source or a line for the key it does nothing.
void CoreSessionControl::followLine(int contactKey)
{
    const auto *account = qobject_cast<CoreAccount *>(parent());
    CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr;
    Contact *line = lines && contactKey > 0 ? lines->line(contactKey) : nullptr;
    if (!line)
        return;
    int state = Contact::LineIdle;
    for (const CommunicationSession *running : qAsConst(m_sessions)) {
        if (!running->contact() || running->contact()->contactKey() != contactKey || !running->call())
            continue;
        const int callState = running->call()->state();
        // A failed call stays in its listed session, so it has to be skipped here or the line
        // would remain lit until the user closes the window.
        if (callState == Call::Ended || callState == Call::Idle)
            continue;
        // Any call beyond Ringing makes the line busy and ends the search; a ringing one only
        // counts until such a call is found. With one call Ringing and a second Active, the state
        // goes from LineOutgoing to LineBusy whatever their order.
        if (callState != Call::Ringing) {
            state = Contact::LineBusy;
            break;
        }
        state = Contact::LineOutgoing;
    }
    lines->showOwnCallState(line, state);
}

// Turns a closed note into a history entry. The flags come from the note alone, since the session
// may be on its way out.
void CoreSessionControl::writeCallHistory(int sessionId, const CallNote &note)
{
    auto *account = qobject_cast<CoreAccount *>(parent());
    if (!account || !account->timelineData())
        return;
    CoreTimelineRecord record;
    // Unique within the account: sessions of one sign-in count up, and the
    // start time tells sign-ins apart.
    record.id = QStringLiteral("call-%1-%2").arg(note.started.toMSecsSinceEpoch()).arg(sessionId);
    record.kind = TimelineEntry::Call;
    record.time = note.started;
    record.contactId = note.contactId;
    // With a contact id the entry refers to the contact; otherwise the party's text has to serve
    // as both name and address.
    if (note.contactId.isEmpty()) {
        record.name = note.party;
        record.address = note.party;
    }
    record.direction = note.incoming ? TimelineEntry::Incoming : TimelineEntry::Outgoing;
    record.declined = note.incoming && note.declined;
    // An incoming call that was neither answered nor declined: the caller
    // gave up.
    record.missed = note.incoming && !note.declined && !note.connected.isValid();
    record.unread = record.missed;
    // Counts from the first answer to now: connected at 10:00:05 and closed at 10:01:35 gives 90
    // seconds. A call that was not answered keeps the record's default.
    if (note.connected.isValid())
        record.durationSeconds = int(note.connected.secsTo(QDateTime::currentDateTime()));
    if (!account->timelineData()->add(record, account->contextHandle()))
        LOG_CAT(3, "core") << "The call of session" << sessionId << "did not reach the history";
}

// Holds only an Active call and resumes only one in OnHold; one held from both sides is refused.
// Resuming sets the call Active, which puts other talking calls on hold.
bool CoreSessionControl::holdCall(int sessionId, bool held)
{
    CommunicationSession *found = session(sessionId);
    if (!found || !found->call() || found->call()->state() != (held ? Call::Active : Call::OnHold))
        return false;
    found->call()->setState(held ? Call::OnHold : Call::Active);
    found->setState(held ? CommunicationSession::Held : CommunicationSession::Connected);
    return true;
}

// Returns the control of the first listed session that has an account with one, or null when there
// is none; with several accounts the list's order decides.
CoreSessionControl *CoreSessionControl::signedIn()
{
    const QList<QPointer<CoreSession>> sessions = CoreProcessState::instance()->sessions;
    for (const QPointer<CoreSession> &core : sessions) {
        if (core && core->account() && core->account()->sessionControl())
            return core->account()->sessionControl();
    }
    return nullptr;
}

// Refuses Ended: a session has to end through endSession, which also unlists it, closes its call
// note and tells the receivers.
bool CoreSessionControl::setSessionState(int sessionId, int state)
{
    CommunicationSession *found = session(sessionId);
    if (!found || state < CommunicationSession::Idle || state >= CommunicationSession::Ended)
        return false;
    found->setState(static_cast<CommunicationSession::State>(state));
    return true;
}

// The order matters. Unlisting comes first, so a receiver that tries to end the same session again
// gets false, and followLine no longer counts its call.
bool CoreSessionControl::endSession(int sessionId)
{
    CommunicationSession *found = session(sessionId);
    if (!found)
        return false;
    m_sessions.removeOne(found);
    // An ended session takes part in no pending operation; the operation
    // ends with its last member.
    if (isPendingOperationMember(found)) {
        m_pendingMembers.removeAll(found);
        if (m_pendingMembers.isEmpty())
            emit pendingOperationChanged(false);
    }
    found->setState(CommunicationSession::Ended);
    LOG_CAT(2, "core") << "Session" << sessionId << "ended";
    // Covers calls that were still running. For a call that failed earlier the note is gone, so no
    // second entry is written.
    closeCallNote(sessionId);
    emit sessionEnded(found);
    // Deferred, because callers such as startSession may still hold the pointer when a receiver
    // ends the session.
    found->deleteLater();
    return true;
}

bool CoreSessionControl::requestActivation(int sessionId)
{
    CommunicationSession *found = session(sessionId);
    if (!found)
        return false;
    emit sessionActivationRequested(found);
    return true;
}

bool CoreSessionControl::requestSessionChat(int sessionId, bool visible)
{
    CommunicationSession *found = session(sessionId);
    if (!found)
        return false;
    emit sessionChatRequested(found, visible);
    return true;
}

void CoreSessionControl::endAllSessions()
{
    // Works on a copy, since endSession removes from m_sessions. A session that a receiver ended
    // meanwhile is no longer found by its id and is passed over.
    const QList<CommunicationSession *> sessions = m_sessions;
    for (CommunicationSession *session : sessions)
        endSession(session->sessionId());
}

void CoreSessionControl::executeCommand(const QString &action, const QString &target,
                                        const QString &detail)
{
    // Targets are addresses of people: only the action reaches the log.
    LOG_CAT(2, "core") << "Command executed:" << action;
    // Stored before the signal, so that a receiver finds the command already in the list.
    m_executedCommands.append({action, target, detail});
    emit commandExecuted(action, target, detail);
}

// Returns the earliest started match. Keys of 0 or below stand for no contact and match nothing.
CommunicationSession *CoreSessionControl::sessionForContactKey(int contactKey) const
{
    if (contactKey <= 0)
        return nullptr;
    for (CommunicationSession *candidate : m_sessions) {
        if (candidate->contact() && candidate->contact()->contactKey() == contactKey)
            return candidate;
    }
    return nullptr;
}

bool CoreSessionControl::acceptsSession(CommunicationSession *candidate) const
{
    // The list is searched by pointer value first, so the candidate's state is read only once it
    // is known to be a listed session.
    return candidate && m_sessions.contains(candidate) && candidate->state() != CommunicationSession::Ended;
}

// Records the request without starting a session: only the contact keys are kept, null contacts
// left out, and an empty list is recorded too.
void CoreSessionControl::createCommunication(const QList<Contact *> &contacts, int kind, const QString &subject,
                                             const QString &text, const QString &address, int first,
                                             int second)
{
    QList<int> keys;
    for (const Contact *contact : contacts) {
        if (contact)
            keys.append(contact->contactKey());
    }
    LOG_CAT(2, "core") << "New communication of kind" << kind << "with" << keys.size() << "contacts"
                       << "(texts of" << subject.size() << text.size() << address.size() << "characters,"
                       << first << second << ")";
    m_createdCommunications.append(keys);
}

bool CoreSessionControl::isPendingOperationMember(const CommunicationSession *session) const
{
    // Members are guarded pointers that turn null when their session is deleted, so a null
    // argument would otherwise match such a leftover.
    if (!session)
        return false;
    for (const QPointer<CommunicationSession> &member : m_pendingMembers) {
        if (member == session)
            return true;
    }
    return false;
}

// Replaces the whole member list. The signal goes out only when the answer of hasPendingOperation
// changes, so swapping one group of members for another is silent.
void CoreSessionControl::setPendingOperation(const QList<CommunicationSession *> &members)
{
    const bool was = hasPendingOperation();
    m_pendingMembers.clear();
    for (CommunicationSession *member : members) {
        if (member)
            m_pendingMembers.append(member);
    }
    if (was != hasPendingOperation())
        emit pendingOperationChanged(hasPendingOperation());
}
