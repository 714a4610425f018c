#pragma once

// One communication session of the signed-in user (a call, a chat, a meeting
// or several of these with one party). The client gives each session its
// UI data object and shows it as a tab or a window; pages act on the session
// through that object. The account's session control makes and ends them
// (CoreControl::startCommunicationSession drives it in tests and the demo).

#include "commscore/CoreKey.h"
#include "commscore/selection/CoreTrackable.h"

#include <QDateTime>
#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class Call;
class CoreConferenceControl;
class CoreSessionFeatures;
class CoreShareHolder;
class CoreParticipantsSource;
class ChatConversation;
class Contact;
class CoreParticipantsSource;
class CoreItem;
class CoreSessionRecord;
class CoreVideoRenderer;
class ShareBase;
class LiveMeetingSession;

class CommunicationSession : public CoreTrackable
{
    Q_OBJECT
    Q_PROPERTY(int sessionId READ sessionId CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    // What a page asks before it offers a drop onto the session (read when
    // a drag enters; not followed).
    Q_PROPERTY(bool canAddParticipants READ canAddParticipants CONSTANT)
    Q_PROPERTY(bool hasVideoCall READ hasVideoCall CONSTANT)
    Q_PROPERTY(bool isOwnRoom READ isOwnRoom CONSTANT)
    Q_PROPERTY(bool groupVideoEnabled READ groupVideoEnabled CONSTANT)
    // Media: the screen share shown in the session's share view.
    Q_PROPERTY(QObject *share READ shareObject NOTIFY shareChanged)
    // Whether the session is a live meeting (liveMeetingSession), and the
    // contact the core names as the meeting's organiser (null: none known).
    Q_PROPERTY(bool liveMeeting READ isLiveMeeting NOTIFY liveMeetingChanged)
    Q_PROPERTY(QObject *organiser READ organiserObject NOTIFY organiserChanged)
    // The session's call while it is connected (tones reach it), else null.
    Q_PROPERTY(QObject *connectedCall READ connectedCallObject NOTIFY stateChanged)

public:
    enum State {
        Idle = 0,       // nothing runs: a chat without a call, a finished call
        Ringing = 1,    // an incoming or outgoing call is being set up
        Connected = 2,  // a call runs
        Held = 3,       // a call is on hold
        Ended = 4       // the session is over and about to go
    };
    Q_ENUM(State)

    explicit CommunicationSession(QObject *parent = nullptr);
    CommunicationSession(int sessionId, State state, QObject *parent = nullptr);
    ~CommunicationSession() override;

    int sessionId() const { return m_sessionId; }
    int state() const { return m_state; }
    // The core's kind of the session (3: a session of the application
    // itself, titled by its contact's list name); 0 unless the control API
    // sets another.
    int kind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    // The kind of a session of the messaging service that keeps its files
    // (a standing room's): its chat is not the user's to close.
    static constexpr int AttachmentKind = 4;
    bool isAttachmentKind() const { return m_kind == AttachmentKind; }
    // What the session carries: bit 1 a chat, 2 a call, 4 a share, 8 a
    // conversation of several people; 0 nothing.
    enum ContentFlag { ChatContent = 1, CallContent = 2, ShareContent = 4, GroupContent = 8 };
    int contentFlags() const;
    // Whether the session is announced (a notification) before its user
    // interface shows: true unless the user started it. Control API: the
    // setter.
    bool announcesFirst() const { return m_announcesFirst; }
    void setAnnouncesFirst(bool on) { m_announcesFirst = on; }
    // Whether the session still waits to be taken up (an invitation the
    // user has not accepted yet); false unless the control API says so.
    bool isPending() const { return m_pending; }
    void setPending(bool on) { m_pending = on; }
    // Whether a call of the session is being set up or runs: leaving then
    // ends it, which the user is asked about first.
    bool hasActiveCall() const;
    // The core item of the session's other party, or null.
    CoreItem *item() const;
    // Control API.
    void setItem(CoreItem *item);
    // The contact of the session's other party, or null.
    Contact *contact() const;
    // The session's call, or null while it has none.
    Call *call() const;
    // Control API; the session does not own either. contactChanged and
    // callChanged follow a change (callGone when the call leaves), and
    // callStateChanged every state change of the session's call of the
    // moment.
    void setContact(Contact *contact);
    void setCall(Call *call);
    // The other party as a text (a name, or the number or address called
    // when no contact belongs to it); empty when unknown.
    QString remoteParty() const { return m_remoteParty; }
    // Control API.
    void setRemoteParty(const QString &party) { m_remoteParty = party; }
    // The time of the session's chat (its latest activity); invalid while
    // the session has no chat.
    QDateTime chatTime() const { return m_chatTime; }
    // Control API.
    void setChatTime(const QDateTime &time) { m_chatTime = time; }

    // What drops of contacts and communications onto the session ask and do.
    // A conference joins several parties under one call; a group is a
    // conversation of several people.
    bool isConference() const { return m_conference; }
    bool isGroup() const { return m_group; }
    bool isChatActive() const { return m_chatActive; }
    // The core's record of the session's life in the client, or null.
    CoreSessionRecord *record() const;
    // The id of the session's participants source (participantsSource);
    // 0 while the session has none.
    int participantSourceId() const;
    // Control API: the session owns the record it is given.
    void setRecord(CoreSessionRecord *record);
    // The client opens the session's chat: the record notes it.
    void beginChat();
    int chatBegun() const { return m_chatBegun; }
    // Whether the session's call is a video call (call types 2 and 5),
    // whether the session is the user's own room, and whether video calls
    // with several people are on for it.
    bool hasVideoCall() const;
    bool isOwnRoom() const { return m_ownRoom; }
    bool groupVideoEnabled() const { return m_groupVideo; }
    // The session's chat, or null while it has none; the account's chats
    // own it. Control API: the setter.
    ChatConversation *chat() const;
    void setChat(ChatConversation *chat);
    // Whether files handed to the session go with its next chat message
    // (true while it has a chat, unless the control API says otherwise) or
    // each at once by sendFile.
    bool takesAttachments() const;
    void setTakesAttachments(bool on) { m_takesAttachments = on; }
    // Sends one file (a local path) at once: in the chat when there is one.
    // Every file handed over is listed by sentFiles (control API).
    void sendFile(const QString &filePath);
    QStringList sentFiles() const { return m_sentFiles; }
    // Ends the session's chat (the call, if any, goes on).
    void endChat();
    // Whether more people may join the session, and which of their
    // addresses it needs: bit 1 a chat address, bit 2 a call address.
    bool canAddParticipants() const { return m_canAddParticipants; }
    int requirementFlags() const { return m_requirementFlags; }
    // Adds the contacts of the listed keys ("," between them) with an
    // optional text for them.
    void addParticipants(const QString &contactKeys, const QString &text);
    // Whether the session can be merged into another, and the merge.
    bool canMerge() const { return m_canMerge; }
    void merge();
    // Whether the signed-in user owns (hosts) the session.
    bool isOwner() const { return m_owner; }
    // Whether the core withholds hold for the session's call (the client
    // then offers no Hold for it). Fixed before the session is shown.
    bool withholdsHold() const { return m_withholdsHold; }
    // Whether the session can be escalated to a meeting and the provider
    // offers that for it; escalationEnabled is the provider's global switch.
    bool canEscalate() const { return m_canEscalate; }
    bool offersEscalation() const { return m_offersEscalation; }
    static bool escalationEnabled();
    // The core's switch that lets a session open its own participants pane
    // (a process-wide setting of the core; off unless the control API sets
    // it).
    static bool participantsPaneEnabled();
    static void setParticipantsPaneEnabled(bool on);
    // The core opens the session's pane for the text (empty: the pane of
    // the session itself). Counted, with the last text, for the control API.
    virtual void openSessionPane(const QString &text);
    int paneRequests() const { return m_paneRequests; }
    QString lastPaneText() const { return m_lastPaneText; }
    // The session that a transfer hands this one's call to (second: this
    // session is the one transferred); transferCapabilityChanged follows a
    // change of partner.
    void setTransferPartner(CommunicationSession *partner, bool transferred);
    CommunicationSession *transferPartner() const { return m_transferPartner.data(); }
    // Transfers the call to a number, or, with an empty number, to the
    // transfer partner's call.
    void transfer(const QString &number);

    // Control API and what the client asked, for tests and the demo.
    void setConference(bool on) { m_conference = on; }
    // These three change the session's content: contentChanged reports the
    // flags before and after. alert: the other side started it and it asks
    // for the user's attention; passive: it came without anyone acting.
    void setGroup(bool on);
    void setChatActive(bool on, bool alert = false, bool passive = false);
    void setOwnRoom(bool on) { m_ownRoom = on; }
    void setGroupVideoEnabled(bool on) { m_groupVideo = on; }
    void setCanAddParticipants(bool on) { m_canAddParticipants = on; }
    void setRequirementFlags(int flags) { m_requirementFlags = flags; }
    void setCanMerge(bool on) { m_canMerge = on; }
    void setWithholdsHold(bool on) { m_withholdsHold = on; }
    void setOwner(bool on) { m_owner = on; }
    void setEscalation(bool canEscalate, bool offered) { m_canEscalate = canEscalate; m_offersEscalation = offered; }
    static void setEscalationEnabled(bool on);
    QStringList addedParticipants() const { return m_addedParticipants; }
    int mergeCount() const { return m_mergeCount; }
    int endChatCount() const { return m_endChatCount; }
    bool isTransferredSide() const { return m_transferredSide; }
    // The numbers transferred to; an empty entry is a transfer to the partner.
    QStringList transfers() const { return m_transfers; }

    // Guests: whether people without an account may ask to join the
    // session, and whether it has a guest link the account can copy or
    // reset. The core reports each guest that asks (guestRequested, with the
    // request's key) and each request that ends (guestRequestClosed: the
    // guest gave up, or the request was answered).
    bool acceptsGuests() const { return m_acceptsGuests; }
    bool hasGuestLink() const { return m_guestLink; }
    // The user's answer to a guest's request; nothing for a key that is no
    // open request.
    void answerGuestRequest(const CoreKey &key, bool admit);
    QList<CoreKey> openGuestRequests() const { return m_guestRequests; }
    // A notification page's answer to the open guest request of the number.
    Q_INVOKABLE void handleNewGuestRequestAccepted(int requestNumber);
    Q_INVOKABLE void handleNewGuestRequestRejected(int requestNumber);
    int admittedGuests() const { return m_admittedGuests; }
    int refusedGuests() const { return m_refusedGuests; }
    // Control API: a guest asks to join (an invalid key when the session
    // takes no guests); the guest gives up.
    void setAcceptsGuests(bool on) { m_acceptsGuests = on; }
    void setHasGuestLink(bool on) { m_guestLink = on; }
    CoreKey requestGuest(bool flag);
    bool withdrawGuest(const CoreKey &key);

    // The session's requests to the window that shows it, and what that
    // window reports about the session's state.
    // Bits of stateFlags: what the session's media do now.
    enum StateFlag {
        VideoFlag = 0x1,       // the session shows video
        SharingFlag = 0x2,     // a share runs in the session
        RecordingFlag = 0x4,   // the call is being recorded
        HoldFlag = 0x8         // the call is held
    };
    // What the session's call and share do now, with the flags set through
    // the control API added.
    int stateFlags() const;
    // Control API: flags added to what the session reports (no signal; the
    // window reads them when asked).
    void setStateFlags(int flags) { m_stateFlags = flags; }
    // Control API: the provider asks the session's window to come forward
    // (activationRequested), to the foreground (bringToFrontRequested) or to
    // be maximised the next time it is activated (maximizeRequested).
    void requestActivation(int first, int second, int third, bool flag, bool secondFlag);
    void requestBringToFront();
    void requestMaximize();
    // Control API: the provider tells the user something about the session
    // (noticeReceived), the session's title source changes
    // (titleSourceChanged), the session wants a share target chosen
    // (shareTargetWanted), its contact card opens in a mode (0 closes it)
    // or for a contact (contactCardRequested, contactCardAttachRequested),
    // and its hub pane shows or hides (hubVisibilityRequested).
    void reportNotice(int kind, const QString &detail);
    // Whether the session's end was the owner's doing (the owner ended the
    // meeting for everyone) rather than the service's; a notice of the
    // session's end words itself by it. Control API: the setter.
    bool endedByOwner() const { return m_endedByOwner; }
    void setEndedByOwner(bool on) { m_endedByOwner = on; }
    // Control API: the core reports an error of the session by its code
    // (coreErrorReported; code 2 is a refused request, the others failures).
    void reportCoreError(int code) { emit coreErrorReported(code); }
    void reportTitleSourceChange();
    void requestShareTarget();
    void requestContactCard(int mode);
    void requestContactCardFor(QObject *contact, bool open);
    void requestHubVisible(bool visible);
    // The user ends the session: the session control removes it on the next
    // event-loop turn (closeRequested first). Nothing for a session that is
    // no running session of a session control.
    void close();

    // Media: the renderers that show the session's own (local) and remote
    // video, and its screen share. A renderer attached to a side replaces
    // the one before (which stops getting frames); the stand-in then sends
    // its moving test pattern unless the control side switched it off.
    void attachVideoRenderer(bool local, CoreVideoRenderer *renderer);
    CoreVideoRenderer *videoRenderer(bool local) const;
    ShareBase *share() const;
    QObject *shareObject() const;
    // Control API: the session owns the share it is given (null ends it).
    // A share that reports its end (ShareBase::ended) goes by itself.
    void setShare(ShareBase *share);
    // Whether the session's share is in use: anyone's share but an own
    // share still waiting for its first target.
    bool isShareInUse() const;
    // The user starts sharing: a connected session whose share is not in
    // use, or is paused, gets a new own share (OwnShare, replacing the one
    // it had) and asks for its target (shareTargetWanted). False, with
    // nothing changed, otherwise.
    Q_INVOKABLE bool startShare();
    void setVideoTestPattern(bool on);
    bool isVideoTestPatternOn() const { return m_videoTestPattern; }
    // The session's live meeting (the meeting's technical data and its
    // owner commands), or null for a session that is no live meeting.
    // What the session's chat asks to be announced: the text of its latest
    // message, whether it is urgent (priority), whether it invites the user
    // to a room. Control API: the setter (chatNotificationChanged follows)
    // and the withdrawal (chatNotificationWithdrawn follows).
    QString chatNotificationText() const { return m_chatNotificationText; }
    bool chatNotificationPriority() const { return m_chatNotificationPriority; }
    bool isRoomInvitation() const { return m_roomInvitation; }
    void setChatNotification(const QString &text, bool priority, bool roomInvitation);
    void withdrawChatNotification();
    // The client's answers to the announcement: dismissed (ignored, or seen
    // where the session shows) or accepted; counted for tests.
    void dismissNotification();
    void acceptNotification();
    int notificationsDismissed() const { return m_notificationsDismissed; }
    int notificationsAccepted() const { return m_notificationsAccepted; }

    // --- The call menu's view of the session ---------------------------
    // Whether the session's call is set up or runs (not finished), and
    // whether a share runs in it.
    bool isCallActive() const;
    bool isShareActive() const;
    // Ends the session's share (the call, if any, goes on).
    void endShare();
    // Whether the provider blocks transfers of the session's call, whether
    // the call can be transferred or joined to a conference, and whether
    // the provider keeps the chat history out of the client's hands.
    bool isTransferBlocked() const { return m_transferBlocked; }
    bool isTransferCapable() const { return m_transferCapable; }
    bool isConferenceCapable() const { return m_conferenceCapable; }
    bool withholdsHistory() const { return m_withholdsHistory; }
    // How the provider lets the user record the call: 3 pause and resume a
    // recording that runs by itself, 4 start (one entry), 5 start and stop;
    // any other value offers no recording.
    int recordingMode() const { return m_recordingMode; }
    // Control API; transferCapabilityChanged follows the first three.
    void setTransferBlocked(bool on);
    void setTransferCapable(bool on);
    void setConferenceCapable(bool on);
    void setWithholdsHistory(bool on) { m_withholdsHistory = on; }
    void setRecordingMode(int mode) { m_recordingMode = mode; }

public slots:
    // The first recording operation starts a recording, pauses a running
    // one and resumes a paused one; the second stops it. Only a connected
    // call is recorded.
    void startRecording();
    void stopRecording();

public:
    // How the client brings the session forward: hidden by default (shown
    // only when the client configuration says so) unless it must always
    // show; whether a request about it asks the call question; whether the
    // client leaves its caller's name alone. Control API: the setters.
    bool isHiddenByDefault() const { return m_hiddenByDefault; }
    void setHiddenByDefault(bool on) { m_hiddenByDefault = on; }
    bool alwaysShows() const { return m_alwaysShows; }
    void setAlwaysShows(bool on) { m_alwaysShows = on; }
    bool asksCallQuestion() const { return m_asksCallQuestion; }
    void setAsksCallQuestion(bool on) { m_asksCallQuestion = on; }
    bool skipsCallerUpdate() const { return m_skipsCallerUpdate; }
    void setSkipsCallerUpdate(bool on) { m_skipsCallerUpdate = on; }
    // Control API: the core asks for the item's user interface
    // (itemUiRequested), reports a call item's state (callItemState: 1 and
    // 11 a waiting call rings, 5 it stopped), a flag (flagReported) and a
    // notice about an item (itemNotice; the notice ends with the item).
    void requestItemUi(QObject *item) { emit itemUiRequested(item); }
    // Control API: the core reports an object of the session that carries a
    // state number (its "state" property; 5: the session's waiting is over).
    void reportStateObject(QObject *object) { emit stateObjectReported(object); }
    void reportCallItemState(QObject *item, int state) { emit callItemState(item, state); }
    void reportFlag(int flag) { emit flagReported(flag); }
    void reportItemNotice(QObject *item, int kind) { emit itemNotice(item, kind); }

    // Control API: the session does not own it. liveMeetingChanged follows
    // a change, also when the meeting object goes.
    LiveMeetingSession *liveMeetingSession() const;
    void setLiveMeetingSession(LiveMeetingSession *meeting);
    bool isLiveMeeting() const;
    // Control API: the meeting's organiser among the account's contacts
    // (not owned; organiserChanged follows a change, also when it goes).
    Contact *organiser() const;
    QObject *organiserObject() const;
    QObject *connectedCallObject() const;
    void setOrganiser(Contact *organiser);

    // --- Transfer and conference with another session ------------------
    // What the transfer and conference sub-menus ask of a pair of sessions.
    // Both need a call that is connected or held; a session never pairs
    // with itself, and a blocked session transfers nowhere.
    bool canTransferTo(const CommunicationSession *other) const;
    // Non-zero when the other session's call can join this one's
    // (ownIdentity: the signed-in user's contact id, whose own session does
    // not join).
    int conferenceWith(const CommunicationSession *other, const QString &ownIdentity) const;
    // Whether the core marked the session for the pending operation.
    // Control API: the setter.
    bool isMarked() const { return m_marked; }
    void setMarked(bool on) { m_marked = on; }
    // The parties (contact ids, or numbers) that merges joined to the
    // session's call, oldest first.
    QStringList conferenceParties() const { return m_conferenceParties; }
    // The core joins the call of a merged session's party (the session
    // control's merge): the session becomes a conference and asks for a
    // new title.
    void joinConferenceParty(const QString &party);
    // Whether the user may act on the participants (the participant-control
    // query: the user organises the conference, or the control API said so
    // with setControlsParticipants), and the provider's
    // restriction of that control. Control API: the setter.
    bool controlsParticipants() const;
    // The room test of the participant menus: the user's own room, or a
    // meeting.
    bool isRoom() const { return m_ownRoom || !m_liveMeetingSession.isNull(); }
    // The dismiss test: the user may act on the participants and the
    // provider does not restrict that.
    bool canDismissParticipants() const { return controlsParticipants() && !m_participantControlRestricted; }
    // The lock-capability test: the user may dismiss and the conference has
    // a control to lock it with.
    bool canLockConference() const { return canDismissParticipants() && roleManagement(); }
    // Whether the core lists the session's participants.
    bool listsParticipants() const { return participantsSource() != nullptr; }
    // The contact test of the participant menus: a session the user may
    // only watch offers no actions on the participants' contacts.
    bool offersContactActions() const { return !m_restricted; }
    // The object that grants and revokes the conference's roles (the
    // conference control), or null while there is none.
    CoreConferenceControl *roleManagement() const;
    // The two special modes the provider may run the session's conference
    // in; the alternate one is also the meeting variant's. Control API: the
    // setter (at most one mode at a time).
    enum ConferenceMode { NormalConference, FirstSpecialMode, AlternateMode };
    bool inFirstSpecialMode() const { return m_conferenceMode == FirstSpecialMode; }
    bool inAlternateMode() const { return m_conferenceMode == AlternateMode; }
    void setConferenceMode(ConferenceMode mode) { m_conferenceMode = mode; }
    // The two operations the organiser confirms first: every other
    // participant leaves the conference, or the conference ends for all.
    void removeOtherParticipants();
    void endForEveryone();
    bool isParticipantControlRestricted() const { return m_participantControlRestricted; }
    void setParticipantControlRestricted(bool on) { m_participantControlRestricted = on; }
    // The executive-transfer operation: the session's call goes to the
    // assistant that the sending entry names
    // (CoreSessionControl::describeExecutiveTransfer), as a transfer to a
    // number; a session that no longer runs, or a call that cannot be
    // transferred, does nothing (logged). The call's own operation
    // (Call::executiveTransfer) comes here too.
    Q_INVOKABLE void executiveTransfer();
    void transferToAssistant(const QString &address);
    // --- end of transfer and conference ---------------------------------

    // The session's features as the core keeps them (never null; owned).
    CoreSessionFeatures *features() const { return m_features; }
    // Control API: the other party's side may not show chat messages during
    // this session (chatNoticeRaised, once per session: false, with nothing
    // raised, when it was raised already).
    bool raiseChatNotice();

    // --- Parking and parties added by number ------------------------------
    // The park slot that holds the session's call (the session control's
    // parkCall), empty while it is not parked; parkedChanged follows.
    QString parkedSlot() const { return m_parkedSlot; }
    // The core calls a party into the session's connected or held call:
    // contactId names the party's contact (empty or "0" for none), number
    // is what is dialled. The session becomes a conference with the party
    // (a contact's id, else the number) and asks for a new title. False,
    // with nothing changed, for an empty number or without such a call.
    bool addParticipant(const QString &contactId, const QString &number);
    // --- end of parking and parties --------------------------------------

    // --- Taking part and leaving -------------------------------------------
    // Whether the user takes an active part in the session that goes on
    // without them (a meeting the user joined): closing its UI leaves that
    // part instead of ending the session. Control API: the setter.
    bool hasActivePart() const { return m_activePart; }
    void setActivePart(bool on) { m_activePart = on; }
    // The user leaves their part; the session stays. Counted for tests.
    void leaveActivePart();
    int activePartLeaves() const { return m_activePartLeaves; }
    // Whether the provider restricts the session (the user may only watch):
    // its errors and shares are not the user's to see. Control API: the
    // setter.
    bool isRestricted() const { return m_restricted; }
    void setRestricted(bool on) { m_restricted = on; }
    // The source of the session's participants, or null while it has none:
    // a conference's (the user first, as its organiser, then the first
    // party and each party joined), or a meeting's. The participant lists,
    // the actions' role filter (CoreParticipantRoleFilter::RoleRole) and
    // the meeting method all read this one; participantsSourceChanged
    // follows a change. Control API: the session owns the source it is
    // given; id 0 names it by the session's id.
    CoreParticipantsSource *participantsSource() const;
    void setParticipantsSource(CoreParticipantsSource *source, int id = 0);
    // Control API: the user controls the session's participants although
    // no participant list says so (a meeting the user runs).
    void setControlsParticipants(bool on) { m_controlsParticipants = on; }
    // --- end of taking part and leaving ------------------------------------

    // --- Attention and what waits for the window ---------------------------
    // How far the user already attends to the session elsewhere (for
    // example on another device): 0 not at all, 1 told of it, 2 saw it,
    // 3 is in it. Whether that reaches the level asked for; at level 3
    // nothing needs to ask for the user's attention. Control API: the
    // setter.
    bool hasAttention(int level) const { return m_attentionLevel >= level; }
    void setAttentionLevel(int level) { m_attentionLevel = level; }
    // The content the provider holds for the session without a screen
    // share (never null; owned).
    CoreShareHolder *shareHolder() const { return m_shareHolder; }
    // The client shows the session's window: held content that is ready
    // goes out. Whether it did.
    bool notifyShown();
    // --- end of attention --------------------------------------------------

signals:
    void stateChanged(int state);
    // The session's requests to its window (see requestActivation and close).
    void activationRequested(int first, int second, int third, bool flag, bool secondFlag);
    void bringToFrontRequested();
    void maximizeRequested();
    void noticeReceived(int kind, const QString &detail);
    void coreErrorReported(int code);
    void titleSourceChanged();
    void shareTargetWanted();
    void contactCardRequested(int mode);
    void contactCardAttachRequested(QObject *contact, bool open);
    void hubVisibilityRequested(bool visible);
    void closeRequested();
    void shareChanged();
    void participantsSourceChanged();
    void contentChanged(CommunicationSession *session, int oldFlags, int newFlags, bool alert, bool passive);
    void contactChanged();
    void liveMeetingChanged();
    void organiserChanged();
    void callChanged();
    void callStateChanged();
    // The session's call moved on (with the call; callStateChanged comes
    // with it).
    void callNotified(Call *call);
    void stateObjectReported(QObject *object);
    void callGone();
    // The session's call of the moment was muted or unmuted.
    void callMutedChanged();
    void transferCapabilityChanged();
    void guestRequested(CommunicationSession *session, const CoreKey &key, bool flag);
    void guestRequestClosed(CommunicationSession *session, const CoreKey &key);
    void chatNotificationChanged();
    void chatNotificationWithdrawn();
    void itemUiRequested(QObject *item);
    void callItemState(QObject *item, int state);
    void flagReported(int flag);
    void itemNotice(QObject *item, int kind);
    void chatNoticeRaised();
    void parkedChanged();
    // The video of the session's call changed (the own video stopped or
    // started again).
    void videoStateChanged();

private:
    friend class CoreSessionControl;
    // The user hung the session's call up: the call ends, and the session
    // with it unless its chat goes on.
    void endCall();
    // The session is held while its connected call is held by either side.
    void followCallHold(int callState);
    void answerGuestRequestNumber(int requestNumber, bool admit);
    void setState(State state);
    // The session's chat was closed: the call goes on without it; a
    // session of the chat alone ends.
    void onChatClosed();
    void reportContent(int oldFlags, bool alert, bool passive);

    int m_sessionId = 0;
    State m_state = Idle;
    int m_kind = 0;
    CoreSessionFeatures *m_features = nullptr;
    CoreShareHolder *m_shareHolder = nullptr;
    int m_attentionLevel = 0;
    QPointer<CoreItem> m_item;
    QPointer<Contact> m_contact;
    QPointer<Call> m_call;
    QPointer<ChatConversation> m_chat;
    bool m_takesAttachments = true;
    QStringList m_sentFiles;
    QString m_remoteParty;
    QString m_chatNotificationText;
    bool m_chatNotificationPriority = false;
    bool m_roomInvitation = false;
    int m_notificationsDismissed = 0;
    int m_notificationsAccepted = 0;
    QDateTime m_chatTime;
    bool m_announcesFirst = true;
    bool m_hiddenByDefault = false;
    bool m_alwaysShows = false;
    bool m_asksCallQuestion = false;
    bool m_skipsCallerUpdate = false;
    bool m_pending = false;
    bool m_conference = false;
    bool m_group = false;
    bool m_chatActive = false;
    QPointer<CoreSessionRecord> m_record;
    int m_participantSourceId = 0;
    int m_chatBegun = 0;
    bool m_acceptsGuests = false;
    bool m_guestLink = false;
    QList<CoreKey> m_guestRequests;
    int m_admittedGuests = 0;
    int m_refusedGuests = 0;
    bool m_ownRoom = false;
    bool m_groupVideo = false;
    bool m_canAddParticipants = true;
    int m_requirementFlags = 0;
    bool m_canMerge = false;
    bool m_withholdsHold = false;
    bool m_owner = false;
    bool m_endedByOwner = false;
    bool m_canEscalate = false;
    bool m_offersEscalation = false;
    QPointer<CommunicationSession> m_transferPartner;
    bool m_transferredSide = false;
    QStringList m_addedParticipants;
    int m_mergeCount = 0;
    int m_endChatCount = 0;
    int m_paneRequests = 0;
    QString m_lastPaneText;
    QStringList m_transfers;
    int m_stateFlags = 0;
    bool m_transferBlocked = false;
    bool m_transferCapable = true;
    bool m_conferenceCapable = true;
    bool m_withholdsHistory = false;
    int m_recordingMode = 0;
    // Media.
    QPointer<CoreVideoRenderer> m_localRenderer;
    QPointer<CoreVideoRenderer> m_remoteRenderer;
    QPointer<ShareBase> m_share;
    bool m_videoTestPattern = true;
    // The live meeting of setLiveMeetingSession.
    QPointer<LiveMeetingSession> m_liveMeetingSession;
    QPointer<Contact> m_organiser;
    // Transfer and conference.
    bool m_marked = false;
    QStringList m_conferenceParties;
    bool m_participantControlRestricted = false;
    ConferenceMode m_conferenceMode = NormalConference;
    // Parking.
    QString m_parkedSlot;
    bool m_chatNoticeRaised = false;
    bool m_activePart = false;
    int m_activePartLeaves = 0;
    bool m_restricted = false;
    QPointer<CoreParticipantsSource> m_participantsSource;
    bool m_controlsParticipants = false;
};
