#pragma once

// The core library's control API for tests and the demo: it drives the
// simulated provider from outside, never by reaching into the client. All
// functions act on the core process state (see CoreProcessGuard) and are for
// the GUI thread.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

struct AdvancedPresenceRecord;
struct CoreTimelineRecord;
class CoreAccount;
class CoreFormRecord;
class SubSession;

class CoreControl
{
public:
    // Reads the provider file at path (an empty path: LUMERIS_PROVIDER_FILE
    // or, without it, the built-in file). A missing or invalid file is logged
    // at level 4, leaves a provider without accounts (CommsCore::providerError
    // tells why) and false is returned.
    // Affects sign-ins, sessions and configurations made afterwards.
    static bool loadProviderFile(const QString &path);

    // Overrides the application mode the provider file names.
    static void setApplicationMode(int mode);

    // Overrides one client configuration value in every configuration (an
    // invalid value removes the override); each configuration whose answer
    // changes emits changed(id). Ids outside 0..499 are refused.
    static void setConfigurationValue(int id, const QVariant &value);

    // Makes the next sign-in that reaches the credential check fail with this
    // reason (an empty reason withdraws the request).
    static void failNextSignIn(const QString &reason);

    static void setGlobalMode(bool on);

    // How long each sign-in and sign-out step lasts (0: the next event-loop
    // turn), in place of the provider file's "stepDelayMs" (default 250 ms).
    // Negative values count as 0.
    static void setStepInterval(int ms);
    static int stepInterval();

    // Sets the number of active core items; itemsChanged follows a change.
    static void setCoreItemCount(int count);

    // Makes every started core session report a provider error
    // (CoreSession::errorOccurred with code and detail, see CommsCore's
    // ErrorCode and ErrorDetail). The source is the signed-in account, or the
    // login object while nobody is signed in or when fromLoginObject is set.
    // Returns how many sessions reported it.
    static int raiseSessionError(int code, int detail, bool fromLoginObject = false);
    // Every started core session reports that the error condition has gone
    // (CoreSession::errorCleared). Returns how many sessions reported it.
    static int clearSessionError();
    // Ends the meeting of every session in the meeting-guest mode with a
    // close code; returns how many ended.
    static int endMeeting(int closeCode);
    // Meeting-guest mode: a meeting that ends without a reason keeps the
    // client open (CoreNotifier::keepsClientOpen); off after reset.
    static void setMeetingKeepsClientOpen(bool on);
    // Whether joining asks the guest for a name first; on after reset.
    static void setMeetingAsksGuestName(bool on);
    // Every running meeting reports its connection (with the account state
    // it now has); returns how many reported.
    static int setMeetingConnection(bool connected, int accountState);

    // Accounts signed in from now on report headless operation
    // (CoreAccount::isHeadless); the accounts that exist keep their answer.
    static void setAccountsHeadless(bool on);
    // Sets the own presence (a PresenceState::State) of every signed-in
    // account. Returns how many accounts took it; values outside the
    // presence states are refused.
    static int setOwnPresence(int state);

    // The provider's questions and notices to every started core session:
    // the usage policy (CoreSession::policyQuestionRequested), a password
    // change (passwordChangeRequested(code, flag)) and a new sign-in
    // (reauthenticationRequired). Each returns how many sessions were asked.
    static int askPolicyQuestion();
    static int requestPasswordChange(int code, bool flag);
    static int requireReauthentication();

    // Branding switches (see CommsCore::isColorSyncEnabled and the like).
    static void setColorSyncEnabled(bool on);
    static void setColorCustomizationEnabled(bool on);
    static void setLegacyColorSwitch(bool on);
    // The provider sends new branding: the colour source (if one exists)
    // reports the colours and asks for a colour sync; the image at logoPath
    // (empty: none) is what the next sync copies to the logo file. Returns
    // false when no colour source exists.
    static bool publishBranding(const QVariantMap &colors, const QString &logoPath = QString());
    // How often the client asked for a colour sync refresh.
    static int colorSyncRefreshCount();
    // How often the client had a configuration refreshed (CoreConfigRefresh).
    static int configurationRefreshCount();

    // Forgets the stored settings read into memory, so the next access reads
    // the files again, as after a restart.
    static void discardSettingsCache();
    // How many times the settings file at path was written since it was
    // read into memory (0 when it is not in memory).
    static int settingsFileWriteCount(const QString &path);

    // Moves a sub-session to a state (a SubSession::State); it reports the
    // change with its stateChanged signal. False for a null sub-session or a
    // value outside the states.
    static bool setSubSessionState(SubSession *session, int state);

    // The account's session list (CoreSessionListModel::forAccount): a
    // session starts (answers its number, or 0 without an account), changes
    // its state text, or ends (false for an unknown number).
    static int addListedSession(CoreAccount *account, const QString &kind,
                                const QString &remoteParty, const QString &state);
    static bool setListedSessionState(CoreAccount *account, int id, const QString &state);
    static bool removeListedSession(CoreAccount *account, int id);

    // Accounts signed in from now on: their kind (CoreAccount::accountKind),
    // whether they let the user sign out without a confirmation
    // (CoreAccount::skipsSignOutConfirmation) and whether they come without
    // a session control (CoreAccount::sessionControl null).
    static void setAccountKind(int kind);
    static void setSignOutWithoutConfirmation(bool on);
    static void setAccountsWithoutSessionControl(bool on);
    // The core's add-in side refuses (on) or accepts accounts
    // (CoreAddinHostBase::attachAccount).
    static void setAddinAttachRefused(bool on);
    // Whether the accounts' link-handling parts let the client handle the
    // second link text (CoreLinkHandlingPart::isSecondLinkEnabled).
    static void setSecondLinkEnabled(bool on);
    // Every signed-in account asks the client to offer its web portal
    // (CoreAccount::portalOfferRequested). Returns how many accounts asked.
    static int requestPortalOffer();

    // Communication sessions of the signed-in account (the first started
    // core session's): one starts in a CommunicationSession::State and
    // answers its id (0 without a signed-in account with a session control),
    // changes its state, ends, or asks to be brought to the user's attention.
    static int startCommunicationSession(int state);
    static bool setCommunicationSessionState(int sessionId, int state);
    static bool endCommunicationSession(int sessionId);
    static bool requestSessionActivation(int sessionId);
    // A call of the signed-in account with a party (a contact's identifier
    // or address, or a number): a ringing session whose call rings
    // (incoming) or dials out; answers its id (0 without a signed-in account
    // with a session control). endCall ends the call's session (false for
    // an unknown id); communicationSessionIds lists the running sessions,
    // oldest first, calls started by the client's call actions included.
    // video: a video call, whose session shows the stand-in's moving test
    // pattern until frames are delivered.
    static int startCall(const QString &remoteParty, bool incoming, bool video = false);
    static bool endCall(int sessionId);
    static QList<int> communicationSessionIds();
    // The signed-in account asks the client to show a session.
    static bool requestSessionShow(int sessionId, bool activate);
    // An alert: an incoming call with a party starts to ring and the
    // account's call control asks the client to bring its window forward
    // (CoreCallControl::requestAlert); answers the session's id (0 without a
    // signed-in account with a session control). stopAlert ends the ringing
    // session (the caller gave up); false for an id that does not alert.
    static int startAlert(const QString &remoteParty);
    static bool stopAlert(int sessionId);
    // A live meeting of the signed-in account: a connected session with its
    // live-meeting object (CommunicationSession::liveMeetingSession), its
    // technical details (a fresh random token each time) and four
    // participants, the user among them as the owner (asOwner) or as a
    // plain participant. Answers the session's id (0 without a signed-in
    // account with a session control).
    static int startLiveMeeting(bool asOwner);

    // A process-wide core notice (CoreNotices::noticeRaised).
    static void raiseCoreNotice(const QString &text);

    // The core refuses (on) or agrees (off) to leave detailed logging
    // (CommsCore::leaveDetailedLogging).
    static void setLeaveDetailedLoggingRefused(bool on);

    // Presence. A contact of every signed-in account's directory (by its
    // identifier or address) changes its presence (a PresenceState value);
    // returns how many contacts changed.
    static int setContactPresence(const QString &contact, int state);
    // Someone asks every signed-in account to see its presence; returns how
    // many accounts got the request.
    static int addPresenceRequest(const QString &id, const QString &address,
                                  const QString &displayName);
    // Every signed-in account's presence-request list is emptied; returns
    // how many accounts had a list.
    static int clearPresenceRequests();
    // How answered presence requests leave the list
    // (CorePresenceRequestModel::Dropping); at once after reset.
    static void setPresenceRequestDropping(int dropping);
    // The provider reports the user's location or advanced presence to every
    // signed-in account (CoreOwnPresence::locationChanged and
    // advancedPresenceChanged); returns how many accounts reported.
    static int reportLocation(const AdvancedPresenceRecord &location);
    static int reportAdvancedPresence(const AdvancedPresenceRecord &presence);
    // What every signed-in account's presence source answers
    // (CorePresenceSource); returns how many accounts took it.
    static int setAdvancedPresenceAvailable(bool on);
    static int setAdvancedPresenceSupported(bool on);
    static int setLocationExpected(bool on);
    // Every signed-in account's connection is reset, or reports its state;
    // returns how many accounts reported.
    static int resetConnection(int reason, bool reconnected);
    static int reportAccountState(int state, int value);
    // The messaging service's presence (CommsCore::isMessagingPresenceVariant).
    static void setMessagingPresenceVariant(bool on);
    // The provider switch of every signed-in account (CoreLiveSwitch).
    static int setLiveSwitch(bool on);

    // Whether the provider's configuration service hands out the sign-in
    // details (CoreConfiguration::managesSignInDetails); off after reset.
    static void setSignInDetailsManaged(bool on);

    // The timeline of every signed-in account gains a call-history entry
    // (the record's kind is taken as a call) or a voice mail (kind 2); an
    // entry naming a contact takes the contact's name and address. Returns
    // how many accounts took it: a record an account refuses (no id or a
    // taken one, no valid time, an unknown contact) counts for none.
    static int addCallHistoryEntry(const CoreTimelineRecord &record);
    static int addVoiceMail(const CoreTimelineRecord &record);
    // Whether the voice-mail box of every signed-in account answers
    // (CoreTimelineData::isVoiceMailReachable); returns how many accounts
    // took it.
    static int setVoiceMailReachable(bool reachable);

    // Audio devices: accounts signed in from now on come without one (on),
    // and the core deletes the devices of the signed-in accounts (returns
    // how many went).
    static void setAccountsWithoutAudioDevice(bool on);
    static int removeAudioDevices();

    // The network state of the core's network object (CommsCore::network);
    // available after reset.
    static void setNetworkAvailable(bool available);
    // The access code the core answers (CommsCore::accessCode); empty after
    // reset.
    static void setAccessCode(const QString &code);
    // The core rewrites a command text equal to `from` into `to`.
    static void setCommandRewrite(const QString &from, const QString &to);

    // The main window's sources of every signed-in account: the messaging
    // connection's state (a CoreMessagingConnection::State; other values are
    // refused) or its error, refresh suspension, a change of the history on
    // the provider, and whether the search offers the directory. Each
    // returns how many accounts took it.
    static int setMessagingState(int state);
    static int setMessagingError(bool error);
    static int setRefreshSuspended(bool suspended);
    static int announceTimelineChange();
    static int setDirectorySearchAvailable(bool available);
    // The provider reports a change of the contact data to every signed-in
    // account (CoreContactsChangeSource::contactsChanged with the change);
    // returns how many accounts reported.
    static int announceContactsChange(int change);

    // The own room and the service link of every signed-in account: adds a
    // meeting room (the first becomes the user's own room), sets the number
    // the service last dialled, and whether rooms keep guests in a lobby
    // (the core's feature test, for every account). Each returns how many
    // accounts took it.
    static int addRoom(const QString &name, const QString &address, const QString &dialInNumber,
                       const QString &accessCode);
    static int setServiceLastDialedNumber(const QString &number);
    static void setRoomGuestLobbyEnabled(bool on);
    // The communications manager of every signed-in account asks for the
    // main window in front, or for an empty search field; each returns how
    // many accounts asked.
    static int requestMainWindowActivation();
    static int requestSearchReset();

    // The banner strip's sources of every signed-in account: its error
    // status (CoreErrorStatus) and the parts the status holds, the
    // credentials state (CoreErrorSource), the login object, the update
    // service and the core session's item sources. Each returns how many
    // accounts took it. setAccountErrorState sets the status's state value
    // (12: settled) and announces a change; setAccountSetupComplete also
    // asks the credentials state to check the settings again.
    enum class BannerConnection { MessagingLink, Telephony, CallSettings };
    static int setBannerConnection(BannerConnection which, bool active, bool watched, int state, bool error);
    static int setMessagingClientReady(bool ready);
    static int setAccountErrorState(int state);
    static int setBannerSuppressed(bool suppressed);
    static int setCredentialsRefused(bool refused, bool fresh);
    static int reportCredentialsState(bool retrying);
    static int clearCredentialsState();
    static int setAccountSetupComplete(bool complete);
    static int setUndeliveredMessages(bool on, int count);
    static int raiseProviderNotice();
    static int setFeatureSupported(int feature, int level, bool on);
    static int setPasswordDaysLeft(int days);
    // An invalid date and time gives the reminder's clock back to the system.
    static int setPasswordClock(const QDateTime &now);
    static int recheckPasswordExpiry();
    static int clearPasswordReminder(bool cleared);
    static int withdrawPasswordReminder();
    static int setCallForwarding(bool on);
    static int checkDevice(int device);
    static int clearDeviceCheck();
    static int setNetworkQualityPoor(bool poor);
    static int setSignInAgainDue(bool due);
    static int reportUpgradeResult(bool ok);
    static int reportUpgradeReady();
    static int reportUpgradeDone();
    static int setItemSourceReady(int source, bool ready);
    // Process-wide: a media device has a problem (CoreDeviceMonitor), the
    // core supports this computer; no problem and supported after reset.
    static void setDeviceProblem(bool on);
    static void setPlatformSupported(bool on);
    // The busy-lamp field of every signed-in account: a contact of the
    // account (its identifier or address) becomes a monitored line with a
    // pickup target, or stops being one; a line (by contact key) rings with
    // a text about the call, or stops. Each returns how many accounts took
    // it; an unknown contact or line counts for none.
    static int addBlfLine(const QString &contactId, const QString &pickupTarget);
    static int removeBlfLine(int contactKey);
    static int ringBlfLine(int contactKey, const QString &text);
    static int stopBlfLine(int contactKey);
    // The connection of every signed-in account to the meeting service
    // goes up or down; returns how many accounts took it.
    static int setMeetingServiceConnected(bool connected);

    // Requests to the user of every signed-in account (CoreUserRequests): a
    // contact pick request with its form (itemKind < 0: without a request
    // item), pick data for it, a short-list step, a result with its code,
    // the first or the second notice; and the session registry's list of
    // texts for the user. Each returns how many accounts raised it.
    static int requestContactPick(const QString &key, const CoreFormRecord &form, int itemKind = -1);
    static int sendContactPickData(const QString &key, const QStringList &contactIds);
    static int requestSmallList(const QString &text, const QString &data);
    static int requestResult(const QString &subject, int code);
    static int raiseRequestNotice(bool second);
    static int raiseSessionListNotice(const QStringList &texts);

    // Back to the defaults: no overrides, no forced failure, no global mode,
    // default branding switches and no offered logo,
    // default step interval, sign-in details not managed, no core items,
    // accounts not headless, presence requests dropped at once, the
    // telephony server's presence, accounts with an audio device, the
    // network available, no access code, rooms without a lobby, settings cache discarded, no
    // recorded commands or rewrites and the provider read again (LUMERIS_PROVIDER_FILE
    // or the built-in file).
    static void reset();
};
