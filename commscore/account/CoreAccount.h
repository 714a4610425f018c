#pragma once

// The signed-in account: the core session's primary object. The core session
// makes it when a sign-in succeeds, hands it over with accountReady and gives
// it back with accountReleased; it is deleted on a later event-loop turn, so
// hold it in a QPointer.
//
// Parts of the account that the simulated provider does not offer answer
// null; callers skip their step then.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class AccountContext;
class CommunicationSession;
class Contact;
class LiveMeetingSession;
class CoreActivationPart;
class CoreAppearance;
class CoreAudioDevice;
class CoreLiveSwitch;
class CoreErrorStatus;
class LoginHandler;
class CoreOwnPresence;
class CorePresenceSource;
class CorePreviewSource;
class CoreViewSource;
class CoreAttentionState;
class CoreKnownAddresses;
class CoreLinkedObjects;
class CoreChatMemberList;
class CoreImageSource;
class QAbstractItemModel;
class CoreCallControl;
class CoreCallLogService;
class CoreCallView;
class CorePropertySource;
class CoreRoom;
class CoreAlternateRoom;
class CoreCallRequestService;
class CoreRoomService;
class CoreRoomState;
class CoreRoomDataFetcher;
class CoreServiceBridge;
class CoreContentControl;
class CoreTimestampSource;
class CoreConfiguration;
class CoreNotifier;
class CoreRelaySource;
class CoreSessionControl;
class CoreUpdateService;
class CoreStatusSource;
class CorePendingCommandTarget;
class CoreLineState;
class CoreLinkHandlingPart;
class CoreWebPortalSource;
class CoreDirectoryState;
class CoreChoiceService;
class CoreQuestionReceiver;
class CoreService;
class CoreServiceRef;
class CoreServiceSettings;
class CoreSessionRegistry;
class CoreSessionEvents;
class CoreStatePart;
class CoreTimelineData;
class CoreChats;
class CoreFilePolicy;
class CoreConversationOpener;
// What the main window follows and tells the account.
class CoreAccountSources;
class CoreSmileyListModel;
class CoreMeetingTransfer;
class CoreCommunicationsManager;
class CoreErrorSource;
class CoreAccountSelectionParts;
class CoreCallAs;
class CoreContactsChangeSource;
class CoreExecutivesSource;
class CoreMessagingError;
class CoreSearchConsumer;
class CoreItemUpdateSource;
class CoreMessagingConnection;
class CoreRefreshSuspendSource;
class CoreSearchSource;
class CoreTimelineChangeSource;
class CoreAlertingListModel;
// The busy-lamp field and what its window uses.
class CoreBusyLampSource;
class CorePresenceAccount;
class CoreDialService;
// The requests to the user and what the client's request dialogs follow.
class CorePickFilter;
class CoreReadiness;
class CoreUserRequests;
// The self-service call settings.
class CallServiceManager;
class AgentStateService;
class CallControlService;
class CoreAlertPlayer;
class PresenceRuleStore;
class CoreCallList;
class CoreDefaultCallApp;
class CoreHotKey;
class VoiceMailService;
class SimultaneousRingService;
class RemoteLocationService;

class CoreCredentialStore;
class CoreModeService;

class CoreAccount : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    // The user's own presence, a PresenceState::State; Available after sign-in.
    Q_PROPERTY(int presenceState READ presenceState NOTIFY presenceStateChanged)
    Q_PROPERTY(int state READ state NOTIFY stateReported)
    Q_PROPERTY(bool online READ isOnline NOTIFY onlineChanged)

public:
    // Makes the account's configuration and context from the provider's
    // values for it.
    CoreAccount(const QString &userName, const QString &displayName,
                const QHash<int, QVariant> &configurationValues,
                const QHash<int, QVariant> &contextValues, QObject *parent = nullptr);
    ~CoreAccount() override;

    QString userName() const { return m_userName; }
    QString displayName() const { return m_displayName; }

    // Owned by the account.
    AccountContext *contextHandle() const { return m_context; }
    // The owner with which the settings store's user scope (the context
    // scope) is opened for this account: its context, whose settings follow
    // the user name across sign-ins.
    QObject *userSettings() const;
    CoreConfiguration *configuration() const { return m_configuration; }
    CoreNotifier *notifier() const { return m_notifier; }
    // Whether taskbar alerts wait now (owned, never null).
    CoreAttentionState *attentionState() const { return m_attentionState; }
    // The addresses the account knows (its contacts', its service's).
    CoreKnownAddresses *knownAddresses() const { return m_knownAddresses; }
    // The objects the account's shown sessions link to.
    CoreLinkedObjects *linkedObjects() const { return m_linkedObjects; }
    // The account's two special addresses (the first: the provider's call
    // service; the second: the voice mail); a session with one of them as
    // its title is named after it. Empty unless the control API sets them.
    QString firstSpecialAddress() const { return m_specialAddresses.value(0); }
    QString secondSpecialAddress() const { return m_specialAddresses.value(1); }
    void setSpecialAddresses(const QString &first, const QString &second)
    {
        m_specialAddresses = QStringList{first, second};
    }
    // What shows the members of a space's chat (owned, never null).
    CoreChatMemberList *chatMemberList() const { return m_chatMemberList; }
    // Control API: the account's guest link was copied for the user, or
    // reset (guestLinkCopied, guestLinkReset).
    void announceGuestLinkCopied() { emit guestLinkCopied(); }
    void announceGuestLinkReset() { emit guestLinkReset(); }

    // The account's update service; owned by the account, never null.
    CoreUpdateService *updateService() const { return m_updateService; }

    int presenceState() const { return m_presenceState; }

    // The own presence (publishing states and locations) and what the
    // provider offers around it; owned by the account, never null.
    CoreOwnPresence *ownPresence() const { return m_ownPresence; }
    CorePresenceSource *presenceSource() const { return m_presenceSource; }
    // The running shares by id and the account's pictures by number, for
    // the share pages' previews; owned by the account, never null.
    CorePreviewSource *previewSource() const { return m_previewSource; }
    // The text of the core view the client makes for its menus.
    CoreViewSource *viewSource() const { return m_viewSource; }
    CoreImageSource *imageSource() const { return m_imageSource; }
    // The audio device of the account's calls; null for accounts made while
    // CoreControl::setAccountsWithoutAudioDevice is on, and once the core
    // removed it (CoreControl::removeAudioDevices).
    CoreAudioDevice *audioDevice() const;
    // The provider switch the configuration switches follow; never null.
    CoreLiveSwitch *liveSwitch() const { return m_liveSwitch; }
    // The error and notice status the banner strip reads; never null.
    CoreErrorStatus *errorStatus() const { return m_errorStatus; }
    // The banner strip's login object: the login object of the account's
    // core session; null for an account made outside a session.
    LoginHandler *loginObject() const;
    // The account's timeline (call history, chats, voice mails) that its
    // timeline models show; owned by the account, never null.
    CoreTimelineData *timelineData() const { return m_timelineData; }
    // The account's chats; owned by the account, never null.
    CoreChats *chats() const { return m_chats; }
    // Whether a file may be sent in a chat; owned by the account, never null.
    CoreFilePolicy *filePolicy() const { return m_filePolicy; }
    // Opens the conversations that search results name; owned by the
    // account, never null.
    CoreConversationOpener *conversationOpener() const { return m_conversationOpener; }
    // The account's list models by id: 132 is the presence-request list
    // (CorePresenceRequestModel). Null for any other id.
    QAbstractItemModel *listModel(int modelId) const;

    // Whether the account runs without a visible main window (decided when
    // the account is made, see CoreControl::setAccountsHeadless).
    bool isHeadless() const { return m_headless; }

    // The account's parts; owned by the account. The session control is
    // null for accounts made while CoreControl::setAccountsWithoutSessionControl
    // is on.
    CoreAppearance *appearance() const { return m_appearance; }
    CoreCallControl *callControl() const { return m_callControl; }
    CoreSessionControl *sessionControl() const { return m_sessionControl; }
    CoreActivationPart *activationPart() const { return m_activationPart; }
    CoreRelaySource *relaySource() const { return m_relaySource; }
    CoreWebPortalSource *webPortalSource() const { return m_webPortalSource; }
    CoreLinkHandlingPart *linkHandlingPart() const { return m_linkHandlingPart; }

    // The account's meeting rooms in the provider's order (owned by the
    // account). The first is the user's own room, which the user's own item
    // also answers (CoreItem::roomObject); null when the provider gives the
    // account none. The own room plays the three parts of the room feature
    // that the main window's commands use: roomObject answers it for 0 to 2,
    // and null for any other index or without a room.
    CoreRoom *myRoom() const;
    CoreRoom *roomObject(int index) const;
    QList<CoreRoom *> rooms() const { return m_rooms; }
    // Opening the own room from the menus: the room service that opens it,
    // the state object whose changed signal tells that the room check may
    // answer otherwise, and the check itself (the account has its own room
    // and the provider offers it). openRoom opens it through the service;
    // roomStartingChanged and roomInUseChanged follow the service. All made
    // with the account, never null.
    CoreRoomService *roomService() const { return m_roomService; }
    CoreRoomState *roomState() const { return m_roomState; }
    bool hasOpenableRoom() const;
    // Where the provider runs the user's room in its messaging service
    // (client configuration 499) and the account has no room of its own:
    // that room (made on first use, owned by the account); null otherwise.
    CoreAlternateRoom *alternateRoom() const;
    // Asks the provider to call the user (made with the account, never
    // null; offered as the provider file says).
    CoreCallRequestService *callRequestService() const { return m_callRequestService; }
    // The link to the messaging service's own client, the core's clock and
    // the view of the current call; owned by the account, never null.
    CoreServiceBridge *serviceBridge() const { return m_serviceBridge; }
    // Takes the add-ins' content requests.
    CoreContentControl *contentControl() const { return m_contentControl; }
    CoreTimestampSource *timestampSource() const { return m_timestampSource; }
    CoreCallView *callView() const { return m_callView; }
    // The call-log service; owned by the account, never null.
    CoreCallLogService *callLogService() const { return m_callLogService; }
    // The property source through which the provider sets properties of the
    // main window's page; owned by the account, never null.
    CorePropertySource *propertySource() const { return m_propertySource; }
    // Whether the account's messaging (instant messages) is on: client
    // configuration 384.
    bool isImEnabled() const;
    // Whether the account's messaging stays usable while the account is
    // offline (the provider relays it); false until the control API says so.
    bool isMessagingUsableOffline() const { return m_messagingUsableOffline; }
    void setMessagingUsableOffline(bool usable) { m_messagingUsableOffline = usable; }
    // The folder of the account's data on this computer.
    QString dataFolderPath() const;
    // How often the client reported copied room details (control API).
    int roomDetailsCopyCount() const { return m_roomDetailsCopies; }

    // The parts that commands from outside use (made on first use, owned by
    // the account): the status source, the executor of pending commands and
    // the first (line) and second (directory) state parts.
    CoreStatusSource *statusSource() const;
    CorePendingCommandTarget *pendingCommandTarget() const;
    CoreLineState *firstStatePart() const;
    CoreDirectoryState *secondStatePart() const;

    // Parts of a provider account that the simulated provider does not offer
    // yet; callers skip their step when a part is null.
    QObject *notificationPart() const { return nullptr; }
    QObject *uiServices() const { return nullptr; }
    // The add-in part (a CoreAddinParent) and the location publisher (a
    // CoreLocationPublisher), made on first use and owned by the account.
    QObject *addinParent() const;
    QObject *locationPublisherSource() const;

    // The parts the main window follows, made on first use and owned by the
    // account: the communications under way and which one alerts, history
    // changes, the messaging connection, refresh suspension, the banner
    // strip's errors, the executives, item updates and the search source.
    CoreCommunicationsManager *communicationsManager() const;
    CoreTimelineChangeSource *timelineChangeSource() const;
    CoreMessagingConnection *messagingConnection() const;
    CoreRefreshSuspendSource *refreshSuspendSource() const;
    CoreErrorSource *errorSource() const;
    CoreExecutivesSource *executivesSource() const;
    CoreItemUpdateSource *itemUpdateSource() const;
    CoreSearchSource *searchSource() const;
    // The smileys the messaging service offers for a message.
    CoreSmileyListModel *smileyModel() const;
    // The parts the main window's calls and selection use, made on first
    // use and owned by the account (never null): the call-as identity, the
    // messaging error, the change source of the contact data and the search
    // consumer.
    CoreCallAs *callAs() const;
    CoreMessagingError *messagingError() const;
    CoreContactsChangeSource *contactsChangeSource() const;
    CoreSearchConsumer *searchConsumer() const;
    // What the main window told the account, for the control API: whether
    // the call history is in front, the timeline filter (-1 before any) and
    // how many searches ran.
    bool callHistoryViewActive() const;
    int timelineFilter() const;
    int searchRunCount() const;

    // The busy-lamp field: the account's monitored lines (made when the
    // provider gives the account some, null otherwise; owned by the
    // account), the dial service its window asks for call details (owned,
    // never null) and the text a line pickup starts with.
    CoreBusyLampSource *busyLampSource() const { return m_busyLampSource; }
    // The account as the provider's presence status service knows it, with
    // that service (CorePresenceAccount::status); owned by the account, null
    // once it is gone.
    CorePresenceAccount *presenceAccount() const;
    CoreBusyLampSource *ensureBusyLampSource();
    CoreDialService *dialService() const { return m_dialService; }
    QString pickupText() const;
    // Set when the account starts to close, just before closing(): windows
    // of the account close for good from then on.
    bool isClosing() const { return m_closing; }
    void markClosing();

    // The kind of account (set when the account is made, see
    // CoreControl::setAccountKind).
    int accountKind() const { return m_accountKind; }
    // Whether the provider lets the user sign out without being asked first,
    // even while a session runs.
    bool skipsSignOutConfirmation() const { return m_skipsSignOutConfirmation; }
    // Start-up questions the provider still wants answered; the simulated
    // provider asks none.
    bool firstRunQuestionAPending() const { return false; }
    bool firstRunQuestionBPending() const { return false; }

    // The account's core service (items, accounts, the user's list; item 0
    // is the user's own item, whose presence source is ownPresence) and a
    // reference to it; owned by the account, never null.
    CoreService *coreService() const { return m_coreService; }
    CoreServiceRef coreServiceRef() const;
    // The parts the UI controller follows; owned by the account, never null.
    CoreServiceSettings *serviceSettings() const { return m_serviceSettings; }
    CoreSessionRegistry *sessionRegistry() const { return m_sessionRegistry; }
    // The reports about sessions that need the user (made on first use,
    // owned by the account, never null): the main one, with its two parts,
    // and the second one.
    CoreSessionEvents *sessionEvents() const;
    CoreSessionEvents *secondSessionEvents() const;
    CoreChoiceService *choiceService() const { return m_choiceService; }
    // The object the account's media currently runs for (a call), or null.
    QObject *currentMediaObject() const { return m_currentMediaObject; }
    // The account's services by index with their states, null for other
    // indexes: 0 to 2 are the services of types 0 to 2 (directory,
    // messaging, telephony), 3 the signalling service (type 6), whose
    // events are followed apart. Every state change is also reported as
    // serviceStateChanged. While the account is offline its services are
    // blocked.
    enum ServiceIndex { DirectoryService = 0, MessagingService, TelephonyService, SignallingService, ServiceCount };
    static constexpr int SignallingServiceType = 6;
    CoreStatePart *servicePart(int index) const;
    // The index of a service by its name ("directory", "messaging",
    // "telephony", "signalling"), or -1.
    static int serviceIndexOf(const QString &name);
    bool isOnline() const { return m_online; }

    // The receivers of the answers to the two start-up questions (the first
    // stores local setting 82, the second account setting 67), and the
    // account's own answer to the second one (account setting 68); owned by
    // the account, never null.
    CoreQuestionReceiver *firstQuestionReceiver() const { return m_firstQuestionReceiver; }
    CoreQuestionReceiver *secondQuestionReceiver() const { return m_secondQuestionReceiver; }
    void answerQuestion(bool yes, bool checked);

    // Control API.
    void setCurrentMediaObject(QObject *object) { m_currentMediaObject = object; }
    void setOnline(bool online);
    // The account loses its client configuration (a provider that sent none).
    void dropConfiguration();
    // Adds a meeting room (owned by the account); the first one becomes the
    // user's own room.
    CoreRoom *addRoom(const QString &name, const QString &address, const QString &dialInNumber,
                      const QString &accessCode);

    // The client hands the account its account helper; not owned.
    void setAccountHelper(QObject *helper) { m_accountHelper = helper; }
    QObject *accountHelper() const { return m_accountHelper; }

    // The client has wired the account: the account's services start.
    void prepare();
    bool isPrepared() const { return m_prepared; }
    // Switches on the provider's option of configuration value 497.
    void enableOption497();
    bool isOption497Enabled() const { return m_option497; }

    // The account's connection state as the core numbers it (12: the
    // meeting's connection was lost and must be joined again); 0 until the
    // core reports one.
    int state() const { return m_state; }

    // What the client told the account, for the control API.
    bool sessionEndingSeen() const { return m_sessionEndingSeen; }
    bool startupStateSeen() const { return m_startupStateSeen; }
    QStringList notices() const { return m_notices; }

    // The main window's alerts: whether a line alerts now (an incoming call
    // rings) and the list of the alerting lines (made on first use, owned by
    // the account, never null).
    bool isAlerting() const;
    CoreAlertingListModel *alertingList() const;

    // Room invitations: the fetcher of the own room's current data (never
    // null) and whether a fetch is needed before an invitation (control API
    // setter; false until set), the dial-in text of a room's numbers with
    // the account's two conference texts, and the personal-link operation
    // with a fetched link (how often it ran, for the control API).
    CoreRoomDataFetcher *roomDataFetcher() const;
    bool isRoomDataFetchNeeded() const { return m_roomDataFetchNeeded; }
    void setRoomDataFetchNeeded(bool on) { m_roomDataFetchNeeded = on; }
    QString conferenceNumberText(const QString &numbers) const;
    void setConferenceTexts(const QString &first, const QString &second);
    void runPersonalLinkOperation(const QString &link);
    int personalLinkOperationCount() const { return m_personalLinkOperations; }

    // The meeting service: whether the account's connection to it is up
    // (the simulated provider starts without one; the control side sets it).
    bool isMeetingServiceConnected() const { return m_meetingServiceConnected; }
    void setMeetingServiceConnected(bool connected);
    // The meeting service's moves of running calls into a meeting (never
    // null).
    CoreMeetingTransfer *meetingTransfer() const { return m_meetingTransfer; }
    // The meeting-guest client's window of its meeting is shown, or has gone
    // (false: the core lets the meeting's media go). Control API: how often
    // the window went.
    Q_INVOKABLE void setMeetingWindowShown(bool shown);
    int meetingWindowClosures() const { return m_meetingWindowClosures; }
    // The live-meeting service: the id of the live meeting the user is in
    // (empty when none), and the meeting of an id among the account's
    // sessions, or null.
    virtual QString liveMeetingId() const { return QString(); }
    virtual LiveMeetingSession *liveMeetingById(const QString &id) const;
    // Requests to the user (made on first use, owned by the account, never
    // null): the user-request object, the filter of its contact pick
    // requests and the readiness the pick dialogs follow (the core's window
    // host).
    CoreUserRequests *userRequests() const;
    CorePickFilter *pickFilter() const;
    CoreReadiness *readiness() const;
    // The account's call services (do not disturb, forwarding, remote
    // office); owned by the account, never null. Sign-in loads the
    // provider's services into it.
    CallServiceManager *callServiceManager() const { return m_callServiceManager; }
    // The call-service manager's simultaneous ring and remote locations;
    // null while the provider offers none.
    SimultaneousRingService *simultaneousRingService() const;
    RemoteLocationService *remoteLocationService() const;
    // The settings pages' objects of the account, made on first use and
    // owned by the account (never null): the hot key, the default-calling-
    // application state, the voice-mail service, the call-control mode, the
    // player of the busy-lamp field's alert tone and the list of the
    // account's calls.
    CoreHotKey *hotKey() const;
    CoreDefaultCallApp *defaultCallApp() const;
    VoiceMailService *voiceMailService() const;
    CallControlService *callControlService() const;
    CoreAlertPlayer *alertPlayer() const;
    CoreCallList *callList() const;
    // The forwarding rules by presence and the agent state, likewise.
    PresenceRuleStore *presenceRuleStore() const;
    AgentStateService *agentStateService() const;
    // Where the core keeps the account's login data: the credential store
    // of the account's core session; null for an account made outside one.
    CoreCredentialStore *credentialStore() const;
    // The account's mode service (made on first use, owned by the account,
    // never null).
    CoreModeService *modeService() const;

signals:
    void presenceStateChanged();
    // The core replaced the presence source (the stand-in keeps one for the
    // account's life).
    void presenceSourceChanged(QObject *presenceSource);
    // The connection to the provider was reset (reconnected: it is up again).
    void connectionReset(int reason, bool reconnected);
    // The account reports its state (object: the account) with a value.
    void stateReported(int kind, QObject *object, int value);
    // The account's status changed in a way the client reports (true: the
    // service works again).
    void statusNotice(bool available);
    // The account needs an answer of the user through the client's prompt.
    void promptRequested();
    // The provider asks the client to show a session (activate: bring it
    // forward).
    void sessionShowRequested(CommunicationSession *session, bool activate);
    // A value the add-ins follow changed.
    void addinValueChanged(const QVariant &value);
    // The provider asks the client to offer its web portal to the user
    // (CoreControl::requestPortalOffer).
    void portalOfferRequested();
    // The account closes (isClosing is already true).
    void closing();
    // The account went offline (blocked true) or online again; the int
    // names the service (-1: all).
    void blockedChanged(int service, bool blocked);
    void onlineChanged(bool online);
    // A service of the account changed its state (serviceType: the
    // service's type, service: its part).
    void serviceStateChanged(int serviceType, QObject *service, int state);
    // The connection to the meeting service went up or down.
    void meetingServiceConnectionChanged(bool connected);
    // The answer to changePassword: message and code explain a refusal.
    void passwordChangeResult(bool success, const QString &message, int code);
    // The core's "Contact Details" action ran on a contact of the account:
    // the client shows the contact's card.
    void contactDetailsRequested(Contact *contact);
    // The guest link of the user's room was copied, or reset (the old link
    // no longer lets guests in).
    void guestLinkCopied();
    void guestLinkReset();
    // The own room's meeting is being set up, or runs (the room service).
    void roomStartingChanged(bool starting);
    void roomInUseChanged(bool inUse);

public slots:
    // Opens the own room (the room service); logged when it cannot.
    void openRoom();
    // The desktop session ends: the account signs off at once.
    void onSessionEnding();
    void onNotice(const QString &text);
    void onStartupStateChanged(bool ready);
    void onAddinSignal(const QVariant &value);
    // The main window's reports.
    void setCallHistoryViewActive(bool active);
    void setTimelineFilter(int filter);
    void onSearchRun();
    // The client copied details of the own room for the user (kind: which).
    void onRoomDetailsCopied(int kind);
    // Asks the provider to change the account's password; the answer comes
    // as passwordChangeResult on the next event-loop turn. Neither password
    // is kept or logged.
    void changePassword(const QString &currentPassword, const QString &newPassword);
    // Asks the client to show a contact's details (contactDetailsRequested);
    // nothing for a null contact.
    void requestContactDetails(Contact *contact);

private:
    friend class CoreAccountControl;
    friend class CoreCommunicationControl;
    friend class CorePresenceControl;
    friend class CoreOwnPresence;
    // Used by the control API; values outside PresenceState are refused.
    bool setPresenceState(int state);

    // The provider accepts password changes (CoreAccountControl).
    static bool s_passwordChangesAccepted;

    QString m_userName;
    mutable CoreModeService *m_modeService = nullptr;
    mutable CoreSessionEvents *m_sessionEvents = nullptr;
    mutable CoreSessionEvents *m_secondSessionEvents = nullptr;
    int m_state = 0;
    QString m_displayName;
    CoreConfiguration *m_configuration;
    AccountContext *m_context;
    CoreNotifier *m_notifier;
    CoreAttentionState *m_attentionState = nullptr;
    CoreKnownAddresses *m_knownAddresses = nullptr;
    CoreLinkedObjects *m_linkedObjects = nullptr;
    CoreChatMemberList *m_chatMemberList = nullptr;
    QStringList m_specialAddresses;
    CoreUpdateService *m_updateService;
    int m_presenceState;
    bool m_headless;
    int m_accountKind;
    bool m_skipsSignOutConfirmation;
    CoreAppearance *m_appearance;
    CoreCallControl *m_callControl;
    CoreSessionControl *m_sessionControl;
    CoreActivationPart *m_activationPart;
    CoreRelaySource *m_relaySource;
    CoreWebPortalSource *m_webPortalSource;
    CoreLinkHandlingPart *m_linkHandlingPart;
    CoreOwnPresence *m_ownPresence;
    CorePresenceSource *m_presenceSource;
    CorePreviewSource *m_previewSource;
    CoreViewSource *m_viewSource;
    CoreImageSource *m_imageSource;
    CoreLiveSwitch *m_liveSwitch;
    CoreErrorStatus *m_errorStatus;
    QAbstractItemModel *m_presenceRequests;
    QObject *m_audioDevice;
    QObject *m_accountHelper = nullptr;
    CoreService *m_coreService;
    CoreServiceSettings *m_serviceSettings;
    CoreSessionRegistry *m_sessionRegistry;
    CoreChoiceService *m_choiceService;
    QPointer<QObject> m_currentMediaObject;
    QList<CoreStatePart *> m_serviceParts;
    bool m_online = true;
    bool m_messagingUsableOffline = false;
    CoreQuestionReceiver *m_firstQuestionReceiver;
    CoreQuestionReceiver *m_secondQuestionReceiver;
    bool m_prepared = false;
    bool m_option497 = false;
    bool m_sessionEndingSeen = false;
    bool m_startupStateSeen = false;
    QStringList m_notices;
    CoreTimelineData *m_timelineData = nullptr;
    CoreChats *m_chats = nullptr;
    CoreFilePolicy *m_filePolicy = nullptr;
    CoreConversationOpener *m_conversationOpener = nullptr;
    QList<CoreRoom *> m_rooms;
    CoreRoomService *m_roomService = nullptr;
    CoreRoomState *m_roomState = nullptr;
    mutable CoreAlternateRoom *m_alternateRoom = nullptr;
    CoreCallRequestService *m_callRequestService = nullptr;
    CoreServiceBridge *m_serviceBridge = nullptr;
    CoreContentControl *m_contentControl = nullptr;
    CoreTimestampSource *m_timestampSource = nullptr;
    CoreCallView *m_callView = nullptr;
    CoreCallLogService *m_callLogService = nullptr;
    CorePropertySource *m_propertySource = nullptr;
    int m_roomDetailsCopies = 0;
    CoreAccountSources *mainWindowSources() const;
    mutable CoreAccountSources *m_mainWindowSources = nullptr;
    CoreAccountSelectionParts *selectionParts() const;
    mutable CoreAccountSelectionParts *m_selectionParts = nullptr;
    // The alerting lines.
    mutable CoreAlertingListModel *m_alertingList = nullptr;

    // Room invitations.
    mutable CoreRoomDataFetcher *m_roomDataFetcher = nullptr;
    bool m_roomDataFetchNeeded = false;
    QStringList m_conferenceTexts;
    int m_personalLinkOperations = 0;

    // The busy-lamp field.
    CoreBusyLampSource *m_busyLampSource = nullptr;
    QPointer<CorePresenceAccount> m_presenceAccount;
    CoreDialService *m_dialService = nullptr;
    bool m_closing = false;

    // The meeting service's connection.
    bool m_meetingServiceConnected = false;
    CoreMeetingTransfer *m_meetingTransfer = nullptr;
    // Requests to the user.
    mutable CoreUserRequests *m_userRequests = nullptr;
    mutable CorePickFilter *m_pickFilter = nullptr;
    // The call services.
    CallServiceManager *m_callServiceManager;
    mutable CoreReadiness *m_readiness = nullptr;
    // The settings pages' objects.
    mutable CoreHotKey *m_hotKey = nullptr;
    mutable CoreDefaultCallApp *m_defaultCallApp = nullptr;
    mutable VoiceMailService *m_voiceMailService = nullptr;
    mutable CallControlService *m_callControlService = nullptr;
    mutable CoreAlertPlayer *m_alertPlayer = nullptr;
    mutable CoreCallList *m_callList = nullptr;
    mutable PresenceRuleStore *m_presenceRuleStore = nullptr;
    mutable AgentStateService *m_agentStateService = nullptr;
    int m_meetingWindowClosures = 0;
};
