#pragma once

// The signed-in account's session control: it keeps the account's
// communication sessions, reports each new and each ended one, and takes the
// requests of the client and its add-ins about them.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

// Complete for the receivers, whose connections register the signals'
// argument types.
#include "commscore/session/CommunicationSession.h"

class CoreSessionControl : public QObject
{
    Q_OBJECT

public:
    explicit CoreSessionControl(QObject *parent = nullptr);
    ~CoreSessionControl() override;

    // The sessions that run, oldest first.
    QList<CommunicationSession *> sessions() const { return m_sessions; }
    CommunicationSession *session(int sessionId) const;

    // What the client told the session control, for the control API.
    bool startupStateSeen() const { return m_startupStateSeen; }
    int refreshCount() const { return m_refreshCount; }
    int addinRequestCount() const { return m_addinRequestCount; }
    // The commands executed so far, each as action, target and detail.
    QList<QStringList> executedCommands() const { return m_executedCommands; }

    // A call with a party: a new session, ringing, whose call dials out
    // (outgoing) or rings (incoming). The party is a contact, or else a
    // number or address (remoteParty) that names no contact. Answers the
    // session's id.
    // video: the call carries video (a video call type) from its start.
    int startCall(Contact *contact, const QString &remoteParty, bool incoming, bool video = false);
    // The user opens their own room: a connected live meeting session named
    // after the room, with the user as its owner and, so far, its only
    // participant. Answers the session's id.
    int startOwnRoomMeeting(const QString &roomName, const QString &meetingId);
    // A chat with a contact: the running session that holds the contact's
    // chat comes forward (sessionActivationRequested); otherwise a new
    // session, without a call, shows the account's conversation with the
    // contact. Answers the session's id; 0 without a contact or an account.
    int startChat(Contact *contact);
    // A chat with an e-mail address: with the account's contact of that
    // address as startChat, else a new session (or the running one) with
    // the address as its party. 0 for a text that is no e-mail address.
    int startChatWithAddress(const QString &address);
    // A chat message of the contact arrives: its chat session (started
    // when it has none, without a call) announces the message. The
    // session's id; 0 without a contact.
    int receiveChat(Contact *contact, const QString &text, bool priority = false, bool roomInvitation = false);
    // The session service's part for drops: the running session whose
    // party is the contact with this key (the oldest one), or null; whether
    // the service takes a session into a merge; and a new communication
    // with contacts (kind 1: a chat or call chosen by the core; the texts
    // and numbers are the core's options, empty and 0 from the client).
    CommunicationSession *sessionForContactKey(int contactKey) const;
    bool acceptsSession(CommunicationSession *session) const;
    void createCommunication(const QList<Contact *> &contacts, int kind, const QString &subject,
                             const QString &text, const QString &address, int first, int second);
    // What createCommunication was asked, each as the contacts' keys.
    QList<QList<int>> createdCommunications() const { return m_createdCommunications; }

    // The core's operations behind the client's call actions: the user
    // answers an incoming call that rings, or holds or resumes a connected
    // call. False when the session has no call in a state that allows it.
    bool answerCall(int sessionId);
    bool holdCall(int sessionId, bool held);
    // The user declines an incoming call that rings: the call ends and the
    // session with it. False when the session has no call ringing here.
    bool declineCall(int sessionId);

    // The session control of the signed-in account (of the first started
    // core session that has one), or null.
    static CoreSessionControl *signedIn();

    // The kinds of the session manager's notifications to the client
    // (notificationRequested): HomeViewNotification asks for the main
    // window's home view.
    enum NotificationKind { HomeViewNotification = 1 };
    // Control API: the core sends a notification of the kind.
    void requestNotification(int kind) { emit notificationRequested(kind); }

    // The user closed a session (CommunicationSession::close): it ends like
    // an ended session. False for an id that runs no session.
    bool closeSession(int sessionId) { return endSession(sessionId); }

    // Whether an operation over several sessions (a transfer or conference
    // being put together) is pending, and whether a session takes part in
    // it. Control API: the setter (an empty member list ends it).
    bool hasPendingOperation() const { return !m_pendingMembers.isEmpty(); }
    bool isPendingOperationMember(const CommunicationSession *session) const;
    void setPendingOperation(const QList<CommunicationSession *> &members);

    // --- Transfer and conference over two sessions -----------------------
    // The entries of the client's transfer and conference sub-menus carry
    // what they stand for as the core describes it here: the session whose
    // menu holds the entry, the target session and the icon kind (33 a
    // conference entry, 42 a member of the pending operation, which joins
    // too; any other kind transfers). runSessionAction, connected to the
    // entry's triggered signal, reads it back from the sender.
    static void describeSessionAction(QObject *action, const CommunicationSession *session,
                                      const CommunicationSession *target, int iconKind);
    // The same operation asked directly: kinds 33 and 42 join the target's
    // call to the session's, any other transfers the session's call to the
    // target. False when the pair cannot do it.
    bool performSessionAction(int iconKind, CommunicationSession *session, CommunicationSession *target);
    // The session's call goes to the target's party, and the user drops out
    // of both: both sessions end on the next event-loop turn. False, with
    // nothing changed, unless both still run and the session may transfer
    // to the target (CommunicationSession::canTransferTo).
    bool transferToSession(int sessionId, int targetId);
    // Blind transfer: the session's connected or held call goes to the
    // number, and the session ends on the next event-loop turn. False for
    // an empty number or a session without such a call.
    bool transferToNumber(int sessionId, const QString &number);
    // The target's call joins the session's: the session becomes a
    // conference with the target's party (a held call resumes) and the
    // target session ends on the next event-loop turn; a pending operation
    // is over. False, with nothing changed, unless both still run and can
    // be joined (CommunicationSession::conferenceWith).
    bool mergeSessions(int sessionId, int targetId);
    // An entry of the executive's assistants: the session whose call goes
    // and the assistant's address, read back by the three executive-transfer
    // operations (this object's, the session's and the call's) from the
    // sender; executiveTransferAddress is empty for an undescribed entry.
    static void describeExecutiveTransfer(QObject *action, const CommunicationSession *session,
                                          const QString &address);
    static QString executiveTransferAddress(const QObject *action);
    // --- end of transfer and conference ----------------------------------

    // --- Creation requests -------------------------------------------------
    // What a creation tab asks of the core; the provider can refuse each.
    enum CreationRequest { ChatCreation, GroupCreation, InvitationCreation, SpaceCreation };
    // A session with the people of the addresses (contact ids or e-mail
    // addresses) that shows their chat: the one-to-one chat for one
    // address, the group chat of all of them for more (kind 1: a chat). The
    // title and conversation name are the core's options. Null with the
    // refusal's result code in *resultCode (0 on success): no address, an
    // address that names no contact and is no e-mail address (101002), or
    // a refusal the provider was told to give.
    CommunicationSession *createSession(const QStringList &addresses, int kind, const QString &subject,
                                        const QString &title, const QString &conversationName, int first,
                                        int second, int *resultCode = nullptr);
    // Starts a space's conversation with the people (contact ids or e-mail
    // addresses) under the name (text; when blank, conversationName) and
    // shows it in a session of its own; the result code: 0, 101002 for no
    // people or an address that is none, 100001 when the provider offers no
    // spaces, or a refusal the provider was told to give.
    int startConversation(const QStringList &addresses, const QString &text, const QString &conversationName,
                          int flags);
    // Invites the people (contacts' ids or e-mail addresses) to the user's
    // own room; the result code. Refused without addresses (101002) or as
    // the provider was told.
    int sendRoomInvitation(const QStringList &addresses);
    // Whether the provider offers spaces to the account (the provider file's
    // "spaces"; control API: the setter).
    bool spacesOffered() const { return m_spacesOffered; }
    void setSpacesOffered(bool offered) { m_spacesOffered = offered; }
    // The invitations sent so far, each as its addresses (control API).
    QList<QStringList> sentRoomInvitations() const { return m_sentInvitations; }
    // Control API: the next request of the kind is refused with the code.
    void refuseNextCreation(CreationRequest request, int resultCode);
    // The refusal waiting for a request of the kind (0: none), taken.
    int takeCreationRefusal(CreationRequest request);
    // --- end of creation requests -----------------------------------------

    // --- Call park --------------------------------------------------------
    // Parks the session's connected or held call in a slot (digits; empty:
    // the first free one from 701 on): the call waits there, held, until
    // someone picks it up (pickUpParkedCall) or the user ends it. Answers
    // the slot, or an empty text, with nothing changed, for a slot that is
    // no digits or is taken, or a session without such a call; a parked
    // call is not parked again.
    QString parkCall(int sessionId, const QString &slot);
    // The session whose call waits in the slot, or null.
    CommunicationSession *parkedSession(const QString &slot) const;
    // Someone picks the parked call up elsewhere: the user's session ends.
    // False for an empty slot.
    bool pickUpParkedCall(const QString &slot);
    // --- end of call park -------------------------------------------------

signals:
    void sessionStarted(CommunicationSession *session);
    // Follows sessionStarted: alert is true for a session that asks for the
    // user's attention (a call ringing here); contactCardMode is the
    // session's contact card mode (0: none).
    void sessionAdded(CommunicationSession *session, bool alert, int contactCardMode);
    // A new session wants a window of its own (activate: bring it forward;
    // reason: why the core asks, 0 for a session that just started). Follows
    // sessionStarted for every started session that is still running then.
    void sessionWindowRequested(CommunicationSession *session, bool activate, int reason);
    // The session is removed from sessions() first; it is deleted on a later
    // event-loop turn.
    void sessionEnded(CommunicationSession *session);
    // The provider asks the client to bring a session to the user's attention.
    void sessionActivationRequested(CommunicationSession *session);
    // The provider asks the client to show (visible) or hide a session's
    // chat beside its call and to bring the session forward.
    void sessionChatRequested(CommunicationSession *session, bool visible);
    // The session manager asks the client for something (NotificationKind).
    void notificationRequested(int kind);
    void commandExecuted(const QString &action, const QString &target, const QString &detail);
    void pendingOperationChanged(bool pending);

public slots:
    void onStartupStateChanged(bool ready);
    // The client's view of the sessions changed: the core refreshes what it
    // reports about them.
    void refresh();
    void addinRequestA();
    // A command from outside the client (an action, its target address and
    // an optional detail); the simulated provider records it and reports it
    // with commandExecuted.
    void executeCommand(const QString &action, const QString &target, const QString &detail);
    void addinRequestB(const QString &addinId, const QString &target, const QString &operation,
                       const QString &argument, int first, int second, bool flag);
    // The sub-menu slot: runs the transfer or merge that the sending entry
    // describes (describeSessionAction). An entry whose session or target
    // has ended since the menu was made does nothing (logged).
    void runSessionAction();
    // The executive-transfer slot: the call of the sending entry's session
    // goes to the assistant it names (transferToNumber); an entry whose
    // session has ended does nothing (logged).
    void executiveTransfer();

private:
    // The session of the chat: the running one, brought forward, or a new
    // one with the party (and contact, where there is one).
    int chatSession(ChatConversation *chat, Contact *contact, const QString &party);
    friend class CoreCommunicationControl;
    // The meeting-guest account runs its meeting as one of these sessions.
    friend class MeetingAccount;
    // Opening the own room while its meeting runs brings that meeting forward.
    friend class CoreRoomService;
    // Starts a session in the given state (a CommunicationSession::State);
    // the new session's id, or 0 when the state is not one a running session
    // can have. prepare completes the session (its call, its party) before
    // anyone hears of it.
    int startSession(int state, const std::function<void(CommunicationSession *)> &prepare = {});
    bool setSessionState(int sessionId, int state);
    bool endSession(int sessionId);
    bool requestActivation(int sessionId);
    bool requestSessionChat(int sessionId, bool visible);
    void endAllSessions();
    // The far end of an outgoing call: it rings, then answers, is busy,
    // declines or lets it ring, as the provider file says for the contact.
    void placeCall(CommunicationSession *session, int answers, int answerDelayMs);
    void farEndAnswers(int sessionId, int answers);
    // The far end refused the call (a Call::EndReason): the call ends and
    // goes to the history, and its session stays with it until the user
    // closes it.
    void failCall(CommunicationSession *session, int reason);
    // Holds every connected call but the session's.
    void holdOtherCalls(int sessionId);
    // The account's conversation with the contact (made when there is
    // none), or null without a contact or an account.
    ChatConversation *contactChat(const Contact *contact) const;
    // What the call history needs of a call while it runs; taken out of the
    // table when the session ends, so each call is written to the history
    // once, however many ways its end is reported.
    struct CallNote
    {
        QDateTime started;
        QDateTime connected;
        bool incoming = false;
        bool declined = false;
        // The party's contact key; 0 for a number or address.
        int contactKey = 0;
        QString contactId;
        QString party;
        // The call's state as last reported (Call::State).
        int callState = 0;
    };
    void noteCallState(int sessionId, int callState);
    // The session's call is over: its note goes to the history, and the
    // contact's line shows the calls that are left.
    void closeCallNote(int sessionId);
    // The account's history gains the ended call of the note.
    void writeCallHistory(int sessionId, const CallNote &note);
    // A monitored line of the contact shows the calls the user has with it:
    // busy while one dials, rings there or runs, calling while the contact's
    // call rings here, idle when none is left. A ring the provider reports
    // on the line stands while no call with the contact runs.
    void followLine(int contactKey);

    QList<CommunicationSession *> m_sessions;
    QList<QPointer<CommunicationSession>> m_pendingMembers;
    int m_nextSessionId = 1;
    bool m_startupStateSeen = false;
    int m_refreshCount = 0;
    int m_addinRequestCount = 0;
    QList<QStringList> m_executedCommands;
    QList<QList<int>> m_createdCommunications;
    QHash<int, CallNote> m_callNotes;
    QHash<int, int> m_creationRefusals;
    QList<QStringList> m_sentInvitations;
    bool m_spacesOffered = false;
};
