/*
 * Ties together the parts of one session, such as its call, chat, share, participants and live
 * meeting, and turns their changes into signals of the session. Setters that change the content
 * read contentFlags first, store the new part and let reportContent compare the two. When a part
 * is replaced, what it was connected to is cut or it is deleted, so that it cannot act on the
 * session later. The parent is expected to be the CoreSessionControl: close, endForEveryone and
 * the executive transfer reach it through parent(), and the first and last of these also require
 * the session to be in its list.
 */
#include "commscore/session/CommunicationSession.h"

#include "commscore/session/CoreSessionFeatures.h"
#include "commscore/session/CoreShareHolder.h"
#include "commscore/session/CoreParticipantsSource.h"

#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreItem.h"
#include "commscore/media/CoreVideoRenderer.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/OwnShare.h"
#include "commscore/session/ShareBase.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QPointer>
#include <QTimer>

namespace {
// Both switches belong to the process, not to a session: setting one changes the answer for all
// sessions, and no signal tells of it.
bool g_sessionEscalationEnabled = false;
bool g_participantsPaneEnabled = false;
}

CommunicationSession::CommunicationSession(QObject *parent)
    : CoreTrackable(parent)
    , m_features(new CoreSessionFeatures(this))
    , m_shareHolder(new CoreShareHolder(this))
{
}

CommunicationSession::CommunicationSession(int sessionId, State state, QObject *parent)
    : CoreTrackable(parent)
    , m_sessionId(sessionId)
    , m_state(state)
    , m_features(new CoreSessionFeatures(this))
    , m_shareHolder(new CoreShareHolder(this))
{
}

bool CommunicationSession::raiseChatNotice()
{
    // The other side says it once: it holds for the whole session.
    if (m_chatNoticeRaised)
        return false;
    // Set before the signal, so that a slot which raises the notice again gets false instead of a
    // second round.
    m_chatNoticeRaised = true;
    LOG_CAT(2, "core") << "Session" << m_sessionId << "raises its chat notice";
    emit chatNoticeRaised();
    return true;
}

CommunicationSession::~CommunicationSession() = default;

bool CommunicationSession::hasActiveCall() const
{
    // Judged by the session's own state, so a held session counts; isCallActive asks the call
    // itself.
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
    if (contact == m_contact)
        return;
    m_contact = contact;
    emit contactChanged();
}

void CommunicationSession::setCall(Call *call)
{
    if (call == m_call)
        return;
    // Read before m_call changes. Replacing one call with another leaves CallContent set on both
    // sides, so contentChanged stays silent and only callChanged is emitted.
    const int old = contentFlags();
    Call *previous = m_call.data();
    // Cuts every connection from the old call to this session, the lambda included because the
    // session is its context. Otherwise the old call could still hold, resume or end the session.
    if (previous)
        disconnect(previous, nullptr, this, nullptr);
    m_call = call;
    if (call) {
        // Connected first on purpose of order: direct slots run in the order of connection, so
        // followers of callStateChanged find the session already moved to Held or Connected.
        connect(call, &Call::stateChanged, this, &CommunicationSession::followCallHold);
        connect(call, &Call::stateChanged, this, &CommunicationSession::callStateChanged);
        connect(call, &Call::stateChanged, this, [this, call] { emit callNotified(call); });
        connect(call, &Call::mutedChanged, this, &CommunicationSession::callMutedChanged);
        // Deferred: the user hangs up from a page of this session's window,
        // which the session's end takes down.
        connect(call, &Call::hangUpRequested, this, &CommunicationSession::endCall, Qt::QueuedConnection);
        connect(call, &Call::executiveTransferRequested, this, &CommunicationSession::transferToAssistant);
        connect(call, &Call::ownVideoStoppedChanged, this, &CommunicationSession::videoStateChanged);
    }
    reportContent(old, false, false);
    emit callChanged();
    // Only for a call that went without a successor, and after callChanged, when call() is already
    // null.
    if (previous && !call)
        emit callGone();
}

void CommunicationSession::leaveActivePart()
{
    // Leaving is counted once; further calls do nothing while the part is not active.
    if (!m_activePart)
        return;
    m_activePart = false;
    ++m_activePartLeaves;
}

CoreParticipantsSource *CommunicationSession::participantsSource() const
{
    return m_participantsSource.data();
}

int CommunicationSession::participantSourceId() const
{
    // The setter stores an id even for a null source, so the source is tested here and 0 stands
    // for none.
    return m_participantsSource ? m_participantSourceId : 0;
}

void CommunicationSession::setParticipantsSource(CoreParticipantsSource *source, int id)
{
    // An id of 0 stands for the session's own: in session 12 it gives 12.
    const int sourceId = id ? id : m_sessionId;
    if (source == m_participantsSource && sourceId == m_participantSourceId)
        return;
    // The old source is deleted only while it is still the session's child; one that was given
    // another parent belongs elsewhere. The same source coming back with a new id must survive,
    // hence the second test.
    if (m_participantsSource && m_participantsSource != source && m_participantsSource->parent() == this)
        m_participantsSource->deleteLater();
    m_participantsSource = source;
    m_participantSourceId = sourceId;
    // The same source may get here again with another id. The unique connection then keeps
    // titleSourceChanged from being emitted twice for one removal.
    if (source) {
        source->setParent(this);
        // A conference is named by who takes part: its title follows the
        // parties that join and leave.
        connect(source, &QAbstractItemModel::rowsRemoved, this, &CommunicationSession::titleSourceChanged,
                Qt::UniqueConnection);
    }
    emit participantsSourceChanged();
}

void CommunicationSession::setGroup(bool on)
{
    const int old = contentFlags();
    m_group = on;
    reportContent(old, false, false);
}

void CommunicationSession::setChatActive(bool on, bool alert, bool passive)
{
    const int old = contentFlags();
    m_chatActive = on;
    // alert and passive travel only with a real change: switching on a chat that is already active
    // emits nothing.
    reportContent(old, alert, passive);
}

void CommunicationSession::reportContent(int oldFlags, bool alert, bool passive)
{
    // oldFlags must have been read before the change. For a call that joins a chat, the old flags
    // hold ChatContent and the new ones ChatContent and CallContent.
    const int flags = contentFlags();
    if (flags != oldFlags)
        emit contentChanged(this, oldFlags, flags, alert, passive);
}

CoreSessionRecord *CommunicationSession::record() const
{
    return m_record.data();
}

void CommunicationSession::setRecord(CoreSessionRecord *record)
{
    if (record == m_record)
        return;
    // As with the participants source, only a record that is still the session's child is deleted,
    // and the new one becomes its child below.
    if (m_record && m_record->parent() == this)
        m_record->deleteLater();
    m_record = record;
    if (record)
        record->setParent(this);
}

void CommunicationSession::beginChat()
{
    // Counted with or without a record; only the state change needs one.
    ++m_chatBegun;
    if (m_record)
        m_record->setState(CoreSessionRecord::ChatOpened);
}

CoreKey CommunicationSession::requestGuest(bool flag)
{
    // The default-made key tells the caller that no request was opened.
    if (!m_acceptsGuests)
        return {};
    // One counter for all sessions, so a number names a single request in the whole process: if
    // one session gets 1, the next request in another gets 2.
    static int nextNumber = 0;
    CoreKey key;
    // A session without a positive id uses 1 as the handle.
    key.handle = m_sessionId > 0 ? m_sessionId : 1;
    key.number = ++nextNumber;
    // Listed before the signal, so a slot may answer or withdraw the request straight away and
    // still find it.
    m_guestRequests.append(key);
    emit guestRequested(this, key, flag);
    return key;
}

bool CommunicationSession::withdrawGuest(const CoreKey &key)
{
    // Removal from the list is the test for an open request, so a request is closed only once,
    // whether it is withdrawn or answered.
    if (!m_guestRequests.removeOne(key))
        return false;
    emit guestRequestClosed(this, key);
    return true;
}

void CommunicationSession::answerGuestRequest(const CoreKey &key, bool admit)
{
    if (!m_guestRequests.removeOne(key)) {
        LOG_CAT(3, "core") << "No open guest request" << key.number << "in session" << m_sessionId;
        return;
    }
    LOG_CAT(2, "core") << "Guest request" << key.number << "in session" << m_sessionId
                       << (admit ? "admitted" : "refused");
    // The condition picks which of the two counters is raised.
    ++(admit ? m_admittedGuests : m_refusedGuests);
    emit guestRequestClosed(this, key);
}

void CommunicationSession::endChat()
{
    ++m_endChatCount;
    // Only the chat content goes. Unlike onChatClosed, this does not close the session when no
    // call is left.
    setChatActive(false);
}

void CommunicationSession::addParticipants(const QString &contactKeys, const QString &text)
{
    LOG_CAT(2, "core") << "Session" << m_sessionId << "adds participants (" << contactKeys.size()
                       << "characters of keys, a text of" << text.size() << ")";
    // The keys are kept as one unsplit string for each call; the log gets lengths only.
    m_addedParticipants.append(contactKeys);
}

void CommunicationSession::merge()
{
    // joinConferenceParty raises the same counter, so the count covers both ways of merging.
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

bool CommunicationSession::participantsPaneEnabled()
{
    return g_participantsPaneEnabled;
}

void CommunicationSession::setParticipantsPaneEnabled(bool on)
{
    g_participantsPaneEnabled = on;
}

void CommunicationSession::openSessionPane(const QString &text)
{
    ++m_paneRequests;
    m_lastPaneText = text;
    LOG_CAT(1, "core") << "Session" << m_sessionId << "opens its pane (a text of" << text.size() << "characters)";
}

void CommunicationSession::setTransferPartner(CommunicationSession *partner, bool transferred)
{
    // Compared before the assignment. A new transferred flag for the same partner is stored
    // without a signal.
    const bool changed = partner != m_transferPartner;
    m_transferPartner = partner;
    m_transferredSide = transferred;
    if (changed)
        emit transferCapabilityChanged();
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
    return m_call && Call::isVideoType(m_call->callType());
}

void CommunicationSession::requestActivation(int first, int second, int third, bool flag, bool secondFlag)
{
    // This method and the request and report methods that follow, down to requestMaximize, only
    // pass their arguments on in a signal. The session stores nothing, so without a connected slot
    // the request has no effect.
    emit activationRequested(first, second, third, flag, secondFlag);
}

void CommunicationSession::requestBringToFront()
{
    emit bringToFrontRequested();
}

void CommunicationSession::reportNotice(int kind, const QString &detail)
{
    emit noticeReceived(kind, detail);
}

void CommunicationSession::reportTitleSourceChange()
{
    emit titleSourceChanged();
}

void CommunicationSession::requestShareTarget()
{
    emit shareTargetWanted();
}

void CommunicationSession::requestContactCard(int mode)
{
    emit contactCardRequested(mode);
}

void CommunicationSession::requestContactCardFor(QObject *contact, bool open)
{
    emit contactCardAttachRequested(contact, open);
}

void CommunicationSession::requestHubVisible(bool visible)
{
    emit hubVisibilityRequested(visible);
}

void CommunicationSession::requestMaximize()
{
    emit maximizeRequested();
}

void CommunicationSession::close()
{
    auto *control = qobject_cast<CoreSessionControl *>(parent());
    // A session whose parent is no control, or which is no longer in the control's list, cannot be
    // closed through it.
    if (!control || !control->sessions().contains(this)) {
        LOG_CAT(3, "core") << "Session" << m_sessionId << "is not running; nothing to close";
        return;
    }
    // Emitted right away, while the session and its parts are still in place; the end itself
    // follows on a later turn.
    emit closeRequested();
    // Deferred: the request may come from a page of this session's window,
    // which the session's end takes down.
    QPointer<CommunicationSession> self(this);
    // Two things may vanish before the timer fires. With the control as context the timer's call
    // is dropped when the control goes, and the guarded pointer covers the session.
    QTimer::singleShot(0, control, [control, self] {
        if (self)
            control->closeSession(self->sessionId());
    });
}

void CommunicationSession::attachVideoRenderer(bool local, CoreVideoRenderer *renderer)
{
    // A reference, so that the assignment below changes the member that was picked.
    QPointer<CoreVideoRenderer> &slot = local ? m_localRenderer : m_remoteRenderer;
    if (slot == renderer)
        return;
    if (slot)
        slot->stopTestPattern();
    slot = renderer;
    // A renderer attached while the test pattern is on joins in, so it does not matter whether the
    // pattern or the renderer comes first.
    if (renderer && m_videoTestPattern)
        renderer->startTestPattern(40);
}

CoreVideoRenderer *CommunicationSession::videoRenderer(bool local) const
{
    return local ? m_localRenderer.data() : m_remoteRenderer.data();
}

ShareBase *CommunicationSession::share() const
{
    return m_share.data();
}

int CommunicationSession::stateFlags() const
{
    // The stored flags are the base and the tests below only add to them: a bit set in
    // m_stateFlags stays, whatever the call or the share says.
    int flags = m_stateFlags;
    if (hasVideoCall())
        flags |= VideoFlag;
    if (m_share && m_share->state() == ShareBase::OwnShareRunningState)
        flags |= SharingFlag;
    if (m_call) {
        if (m_call->recordingState() == Call::Recording)
            flags |= RecordingFlag;
        // The range rests on the order of the Call states: a state placed between OnHold and
        // BothHold would count as held too.
        if (m_call->state() >= Call::OnHold && m_call->state() <= Call::BothHold)
            flags |= HoldFlag;
    }
    return flags;
}

bool CommunicationSession::isShareInUse() const
{
    // An own share that was never started (the user left the selection)
    // waits for its target.
    const auto *own = qobject_cast<const OwnShare *>(m_share.data());
    // A share of another kind is in use as soon as it exists; an OwnShare only once it has left
    // IdleState.
    return m_share && !(own && own->state() == ShareBase::IdleState);
}

bool CommunicationSession::startShare()
{
    if (state() != Connected)
        return false;
    // Someone's running share is not taken over; a paused one is.
    if (m_share && isShareInUse() && !m_share->isPaused())
        return false;
    // Reached with no share, with an own share that never started, or with a paused one. setShare
    // becomes the new share's owner and disposes of the old one, and it must come first so that
    // the slots of shareTargetWanted find the new share.
    setShare(new OwnShare);
    emit shareTargetWanted();
    return true;
}

QObject *CommunicationSession::shareObject() const
{
    return m_share.data();
}

void CommunicationSession::setShare(ShareBase *share)
{
    if (share == m_share)
        return;
    // Read while the old share still counts. Swapping one share for another leaves ShareContent
    // set, so only shareChanged is emitted.
    const int oldFlags = contentFlags();
    // Only a share the session still holds is the session's to delete.
    if (m_share && m_share->parent() == this)
        m_share->deleteLater();
    m_share = share;
    if (share) {
        share->setParent(this);
        // A share that is over goes; the session holds the next one.
        QPointer<ShareBase> guarded = share;
        // A replaced share may still end before its delayed deletion; the comparison keeps it from
        // removing its successor. For the current share, setShare deletes with deleteLater, so the
        // share outlives its own signal.
        CHECKED_CONNECT(share, &ShareBase::ended, this, [this, guarded] {
            if (guarded && guarded == m_share)
                setShare(nullptr);
        });
    }
    emit shareChanged();
    reportContent(oldFlags, false, false);
}

void CommunicationSession::setVideoTestPattern(bool on)
{
    if (on == m_videoTestPattern)
        return;
    m_videoTestPattern = on;
    // Covers the renderers attached now; attachVideoRenderer starts the pattern on later ones.
    for (CoreVideoRenderer *renderer : {m_localRenderer.data(), m_remoteRenderer.data()}) {
        if (!renderer)
            continue;
        if (on)
            renderer->startTestPattern(40);
        else
            renderer->stopTestPattern();
    }
}

LiveMeetingSession *CommunicationSession::liveMeetingSession() const
{
    return m_liveMeetingSession.data();
}

void CommunicationSession::setLiveMeetingSession(LiveMeetingSession *meeting)
{
    if (meeting == m_liveMeetingSession)
        return;
    // Without this, the end of a former meeting would be announced as a change of the current one.
    if (m_liveMeetingSession)
        disconnect(m_liveMeetingSession, &QObject::destroyed, this, &CommunicationSession::liveMeetingChanged);
    m_liveMeetingSession = meeting;
    // The session takes no ownership of the meeting, so it may be destroyed from outside; its
    // destroyed signal then brings liveMeetingChanged without a call of this setter.
    if (meeting)
        connect(meeting, &QObject::destroyed, this, &CommunicationSession::liveMeetingChanged);
    emit liveMeetingChanged();
}

bool CommunicationSession::isLiveMeeting() const
{
    return !m_liveMeetingSession.isNull();
}

Contact *CommunicationSession::organiser() const
{
    return m_organiser.data();
}

QObject *CommunicationSession::organiserObject() const
{
    return m_organiser.data();
}

QObject *CommunicationSession::connectedCallObject() const
{
    // A held session gives null here, even though call() still returns its call.
    return state() == Connected ? call() : nullptr;
}

void CommunicationSession::setOrganiser(Contact *organiser)
{
    if (organiser == m_organiser)
        return;
    // Cuts only the link made below, so that other connections from the same contact to the
    // session would stay.
    if (m_organiser)
        disconnect(m_organiser, &QObject::destroyed, this, &CommunicationSession::organiserChanged);
    m_organiser = organiser;
    if (organiser)
        connect(organiser, &QObject::destroyed, this, &CommunicationSession::organiserChanged);
    emit organiserChanged();
}

ChatConversation *CommunicationSession::chat() const
{
    return m_chat.data();
}

void CommunicationSession::setChat(ChatConversation *chat)
{
    if (chat == m_chat)
        return;
    // Otherwise a former conversation that closes could end the chat, or the whole session.
    if (m_chat)
        disconnect(m_chat, &ChatConversation::closed, this, &CommunicationSession::onChatClosed);
    // Only the conversation changes here. Whether the chat counts as content is set apart, through
    // setChatActive, and onChatClosed acts only while it does.
    m_chat = chat;
    if (chat)
        connect(chat, &ChatConversation::closed, this, &CommunicationSession::onChatClosed);
}

void CommunicationSession::onChatClosed()
{
    // After endChat the chat is already inactive, so the closing of its conversation has no
    // further effect on the session.
    if (!m_chatActive)
        return;
    LOG_CAT(2, "core") << "Session" << m_sessionId << "closes its chat";
    // With a call the session lives on and loses only its chat; without one it closes.
    if (m_call) {
        setChatActive(false);
        return;
    }
    close();
}

bool CommunicationSession::notifyShown()
{
    return m_shareHolder->deliver();
}

bool CommunicationSession::takesAttachments() const
{
    return m_chat && m_takesAttachments;
}

void CommunicationSession::sendFile(const QString &filePath)
{
    // Noted even when there is no chat to carry the file.
    m_sentFiles.append(filePath);
    if (m_chat)
        m_chat->sendFile(filePath);
    else
        LOG_CAT(2, "core") << "Session" << m_sessionId << "sends a file outside a chat";
}

int CommunicationSession::contentFlags() const
{
    // Worked out afresh from the parts on each call, which is why the setters can compare a value
    // from before a change with one from after it.
    int flags = 0;
    if (m_chatActive)
        flags |= ChatContent;
    if (m_call)
        flags |= CallContent;
    if (m_share)
        flags |= ShareContent;
    if (m_group)
        flags |= GroupContent;
    return flags;
}

void CommunicationSession::setChatNotification(const QString &text, bool priority, bool roomInvitation)
{
    m_chatNotificationText = text;
    m_chatNotificationPriority = priority;
    m_roomInvitation = roomInvitation;
    emit chatNotificationChanged();
}

void CommunicationSession::withdrawChatNotification()
{
    // Only the text is cleared; the priority and the room invitation flag keep their values until
    // the next setChatNotification.
    m_chatNotificationText.clear();
    emit chatNotificationWithdrawn();
}

void CommunicationSession::dismissNotification()
{
    ++m_notificationsDismissed;
    LOG_CAT(1, "core") << "Session" << m_sessionId << ": its announcement is dismissed";
}

void CommunicationSession::acceptNotification()
{
    ++m_notificationsAccepted;
    LOG_CAT(1, "core") << "Session" << m_sessionId << ": its announcement is accepted";
}

void CommunicationSession::handleNewGuestRequestAccepted(int requestNumber)
{
    answerGuestRequestNumber(requestNumber, true);
}

void CommunicationSession::handleNewGuestRequestRejected(int requestNumber)
{
    answerGuestRequestNumber(requestNumber, false);
}

void CommunicationSession::answerGuestRequestNumber(int requestNumber, bool admit)
{
    // A copy of the key: answering removes the request from the list.
    for (const CoreKey key : qAsConst(m_guestRequests)) {
        // Must return right after the answer, because answering has changed the list that this
        // loop walks. A number that matches no open request is ignored.
        if (key.number == requestNumber) {
            answerGuestRequest(key, admit);
            return;
        }
    }
}

bool CommunicationSession::isCallActive() const
{
    // Asks the call itself: any state counts except Idle and those the call regards as finished.
    return m_call && !m_call->isFinished() && m_call->state() != Call::Idle;
}

void CommunicationSession::endShare()
{
    // Goes through setShare, so a share the session owns is deleted and the change is reported as
    // usual.
    setShare(nullptr);
}

// --- Transfer and conference with another session ----------------------------------

namespace {

// A call that another can be joined with, or handed to: connected, or held
// on either side.
bool joinableCall(const CommunicationSession *session)
{
    // A null session is treated like one without a call.
    const Call *call = session ? session->call() : nullptr;
    if (!call)
        return false;
    switch (call->state()) {
    case Call::Active:
    case Call::OnHold:
    case Call::RemoteHold:
    case Call::BothHold:
        return true;
    default:
        return false;
    }
}

} // namespace

bool CommunicationSession::canTransferTo(const CommunicationSession *other) const
{
    // A block on either side is enough to rule out the transfer.
    if (!other || other == this || m_transferBlocked || other->isTransferBlocked())
        return false;
    // Both calls must qualify: an active call here and a held one there will do, while a session
    // without a call will not.
    return joinableCall(this) && joinableCall(other);
}

int CommunicationSession::conferenceWith(const CommunicationSession *other, const QString &ownIdentity) const
{
    // A live meeting on either side rules the conference out. The answer is a number: 0 for no, 1
    // for yes.
    if (!other || other == this || liveMeetingSession() || other->liveMeetingSession())
        return 0;
    if (!joinableCall(this) || !joinableCall(other))
        return 0;
    // A session with the user's own contact (a call to one's own line) is
    // no party to join.
    const Contact *party = other->contact();
    // Without the test for an empty ownIdentity, a contact that has no identifier would equal it
    // and be taken for the user.
    if (party && !ownIdentity.isEmpty() && party->value(Contact::IdentifierValue).toString() == ownIdentity)
        return 0;
    return 1;
}

void CommunicationSession::setTransferBlocked(bool on)
{
    if (on == m_transferBlocked)
        return;
    m_transferBlocked = on;
    emit transferCapabilityChanged();
    emit titleSourceChanged();
}

void CommunicationSession::setTransferCapable(bool on)
{
    if (on == m_transferCapable)
        return;
    m_transferCapable = on;
    emit transferCapabilityChanged();
}

void CommunicationSession::setConferenceCapable(bool on)
{
    if (on == m_conferenceCapable)
        return;
    m_conferenceCapable = on;
    emit transferCapabilityChanged();
}

void CommunicationSession::startRecording()
{
    // Only an active call will do, so recording can be neither started nor paused from here while
    // the call is held.
    if (!m_call || m_call->state() != Call::Active) {
        LOG_CAT(2, "core") << "Session" << m_sessionId << ": no connected call to record";
        return;
    }
    // Works as a toggle: the first call starts recording, the second pauses it and the third
    // resumes it.
    m_call->setRecordingState(m_call->recordingState() == Call::Recording ? Call::RecordingPaused : Call::Recording);
}

void CommunicationSession::stopRecording()
{
    if (!m_call)
        return;
    // A paused recording is ended as well; any other recording state is left alone.
    if (m_call->recordingState() == Call::Recording || m_call->recordingState() == Call::RecordingPaused)
        m_call->setRecordingState(Call::NotRecording);
}

void CommunicationSession::endCall()
{
    // Kept in a local variable because setCall(nullptr) below empties m_call while the call is
    // still to be deleted.
    Call *call = m_call.data();
    if (!call || call->isFinished())
        return;
    // The call is still attached here, so its end is passed on through callStateChanged and
    // callNotified.
    call->setState(Call::Ended);
    // A chat of the session, or a live meeting, goes on without the call.
    if (m_chatActive || isLiveMeeting()) {
        // Detached before deletion, so that followers of callChanged and callGone no longer find
        // it; deleteLater lets code of the call that is still running return. The state follows
        // last, so those two signals still go out under the old one.
        setCall(nullptr);
        call->deleteLater();
        setState(Idle);
        return;
    }
    close();
}

void CommunicationSession::followCallHold(int callState)
{
    // A connected call that either side holds or resumes.
    if (m_state != Connected && m_state != Held)
        return;
    // Other call states change nothing here: the end of a call is handled by endCall. Through the
    // test above, a ringing session is not made Connected by this slot either.
    if (callState == Call::Active)
        setState(Connected);
    else if (callState == Call::OnHold || callState == Call::RemoteHold || callState == Call::BothHold)
        setState(Held);
}

bool CommunicationSession::isShareActive() const
{
    // True for any share, even an own one still waiting for its target; isShareInUse leaves that
    // one out.
    return !m_share.isNull();
}

void CommunicationSession::joinConferenceParty(const QString &party)
{
    CoreParticipantsSource *participants = m_participantsSource.data();
    // The first party to join turns the session into a conference: a source is made and given two
    // entries, and the new party is added after them. Later parties are only appended.
    if (!participants) {
        participants = new CoreParticipantsSource(QStringLiteral("conf-%1").arg(m_sessionId), this);
        // The control is a child of the source and goes with it.
        participants->setControlObject(new CoreConferenceControl(participants, participants));
        // This entry has the organiser role, which controlsParticipants looks for on the own
        // participant.
        participants->addParticipant(QString(), QString(), CommsSessionParticipant::Organiser, true);
        Contact *first = contact();
        participants->addParticipant(m_remoteParty, first ? first->address() : m_remoteParty,
                                     CommsSessionParticipant::Attendee, false, first);
        // Set once both entries are in, so followers of participantsSourceChanged start with a
        // filled list.
        setParticipantsSource(participants);
    }
    Contact *joined = nullptr;
    // The contacts are reached through the parents: session, control, account. If either cast
    // fails, joined stays null and the party's text is used for the entry.
    if (auto *control = qobject_cast<CoreSessionControl *>(parent())) {
        if (auto *account = qobject_cast<CoreAccount *>(control->parent()))
            joined = account->contextHandle()->findContact(party);
    }
    // A contact brings its own address and the first text stays empty; an unknown party gets its
    // text in both places.
    participants->addParticipant(joined ? QString() : party, joined ? joined->address() : party,
                                 CommsSessionParticipant::Attendee, false, joined);
    m_conferenceParties.append(party);
    ++m_mergeCount;
    m_conference = true;
    // Emitted by hand because setParticipantsSource ties the title only to removed rows, not to
    // added ones.
    emit titleSourceChanged();
}

void CommunicationSession::executiveTransfer()
{
    // sender() is set only while a signal is being delivered to this slot. Code that already has
    // the address calls transferToAssistant instead.
    transferToAssistant(CoreSessionControl::executiveTransferAddress(sender()));
}

void CommunicationSession::transferToAssistant(const QString &address)
{
    auto *control = qobject_cast<CoreSessionControl *>(parent());
    // The same test as in close: only a session the control still lists can be transferred.
    if (!control || !control->sessions().contains(this)) {
        LOG_CAT(3, "core") << "Session" << m_sessionId << "is not running; no executive transfer";
        return;
    }
    const bool done = control->transferToNumber(m_sessionId, address);
    LOG_CAT(2, "core") << "Executive transfer of session" << m_sessionId << (done ? "done" : "refused");
}

bool CommunicationSession::controlsParticipants() const
{
    // The flag alone is enough; without it the own participant must be the organiser, and a
    // presenter does not qualify.
    if (m_controlsParticipants)
        return true;
    const CommsSessionParticipant *own = m_participantsSource ? m_participantsSource->ownParticipant() : nullptr;
    return own && own->role() == CommsSessionParticipant::Organiser;
}

CoreConferenceControl *CommunicationSession::roleManagement() const
{
    return m_participantsSource ? m_participantsSource->controlObject() : nullptr;
}

void CommunicationSession::removeOtherParticipants()
{
    CoreConferenceControl *control = m_participantsSource ? m_participantsSource->controlObject() : nullptr;
    // Without a source there is no control either, so the loop below can use the source without a
    // test of its own.
    if (!control)
        return;
    // Gathered first and removed in one call, so the source's list is not changed while it is
    // walked.
    QList<CommsSessionParticipant *> others;
    for (CommsSessionParticipant *participant : m_participantsSource->participants()) {
        if (!participant->isOwn())
            others.append(participant);
    }
    control->remove(others);
}

void CommunicationSession::endForEveryone()
{
    LOG_CAT(2, "core") << "Session" << m_sessionId << "ends for every participant";
    // Calls closeSession on this turn and without emitting closeRequested, whereas close emits it
    // first and defers the end.
    if (auto *control = qobject_cast<CoreSessionControl *>(parent()))
        control->closeSession(m_sessionId);
}

