/*
 * Turns a command name with text arguments into something the simulated provider does to the
 * signed-in account. One static table holds each command's name, the kinds of its arguments and
 * its summary; the listing, the form check and the reading of named fields work from it. run
 * checks the form, then the contacts, sessions and queues the arguments name, asks
 * ProviderCallRouting about calls to the user, and then picks one branch by name. An empty answer
 * is success, any other text is the problem, and the optional outcome receives details such as a
 * session number.
 */
#include "commscore/provider/ProviderCommands.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAddinHostBase.h"
#include "commscore/actions/CoreViewSource.h"
#include "commscore/actions/WebButtonLink.h"
#include "commscore/provider/ProviderWebButtonPage.h"
#include "commscore/account/CoreRoomInformation.h"
#include "commscore/extensions/CoreExtension.h"
#include "commscore/extensions/CoreExtensionList.h"
#include "commscore/extensions/CoreMailIntegration.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/actions/CoreAddinConnectors.h"
#include "commscore/actions/CoreCallFeature.h"
#include "commscore/actions/CoreEntry.h"
#include "commscore/actions/CoreEntryGate.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/CommsCore.h"
#include "commscore/CoreProcessState.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreContactService.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/directory/CoreContactDirectoryLookup.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreService.h"
#include "commscore/control/CoreAccountControl.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreErrorControl.h"
#include "commscore/control/CoreMediaControl.h"
#include "commscore/control/CorePromptControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantController.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/media/CoreAlertPlayer.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/media/CoreAudioDevices.h"
#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreMediaDevices.h"
#include "commscore/media/CoreSourceItem.h"
#include "commscore/media/CoreSound.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/provider/ProviderAccountState.h"
#include "commscore/provider/ProviderCallRouting.h"
#include "commscore/services/callservices/AgentStateService.h"
#include "commscore/services/callservices/CallControlService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/PresenceRuleStore.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "commscore/services/callservices/SimultaneousRingService.h"
#include "commscore/services/CoreTextServices.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "commscore/provider/ProviderHubPage.h"
#include "commscore/services/CoreCallRequestService.h"
#include "commscore/services/CoreChoiceService.h"
#include "commscore/session/meetings/CoreRoomService.h"
#include "commscore/session/meetings/CoreRoomState.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallRemoteParty.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreShareHolder.h"
#include "commscore/contacts/CoreContactLink.h"
#include "commscore/session/CoreSessionFeatures.h"
#include "commscore/session/CoreAttentionState.h"
#include "commscore/session/CoreFormRecord.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/CorePresentationTracker.h"
#include "commscore/session/CoreRequestItem.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/session/CoreSessionEventPart.h"
#include "commscore/session/CoreSessionEvents.h"
#include "commscore/session/CoreSessionRequest.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/session/OwnShare.h"
#include "commscore/session/meetings/CoreMeetingTransfer.h"
#include "commscore/session/ShareBase.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include <QTimer>
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

// What an argument must be.
enum class Kind {
    Party,     // a contact (id or address) of the account, or a number
    Contact,   // a contact of the account
    Line,      // a contact of the account whose line is monitored
    Text,      // a message
    Name,      // a person's name
    Address,   // an address
    Presence,  // a presence state, by name or number
    Error,     // an error code the banner shows
    Session,   // a running communication session's id
    LineState, // "ringing", "idle", "busy" or "calling"
    Service,   // a service of the account, by name
    UpDown,    // "up" or "down"
    Banner,    // a state the main window's banner reports, by name
    OnOff,     // "on" or "off"
    Number,    // a phone number
    CallServiceName, // a call service of the account, by name
    ForwardingTarget, // "off", "voicemail" or a phone number
    AgentState,       // one of the agent's fixed states, by name
    AgentQueue,       // a call queue the agent is a member of, by id
    CallControlMode,  // "none", "computer" or "phone"
    PickItem,         // "none", "final" or "other": the item a contact pick request carries
    ContactIds,       // contacts of the account, by id, separated by commas
    ResultCode,       // a result code, a whole number
    RequestNotice,    // "a" or "b": one of the two notices of the account's requests
    Code,             // a whole number from 0 to 999999
    NoticeKind,       // "maintenance", "service" or "registry"
    LimitKind,        // "0", "1" or "2"
    DeviceKind,       // "output", "input" or "camera"
    ShareErrorKind,   // "count", "code" or "participants"
    ShowMode,         // "tab", "window" or "close"
    MeetingRole,      // "owner" or "guest"
    ConferenceMode,   // "normal", "special" or "alternate"
    ParticipantKind,  // "person", "lobby" or "dial-in"
    MeetingMethod,    // "computer", "call-me", "dial-in", "no-audio" or "room-system"
    IntegrationFault, // "none", "prepare" or "enable": what of the mail integration fails
    Feature,          // "first" or "second": one of the account's two call features
    EntryKind,        // the kind of a pending entry, a whole number from 1 to 9
    RoomActivity,     // "free", "starting" or "in-use"
    ShareClass        // "screen" or "meeting": whose share the other side's is
};

// The separators of the list arguments.
const QChar contactIdSeparator = QLatin1Char(',');
// Splits the list texts of short-list and registry-list, so a single entry there cannot itself
// contain a semicolon.
const QChar textListSeparator = QLatin1Char(';');

// One row of the command table. Its texts point at string literals, so a row owns nothing. The
// argument names double as the field names that argumentsOf looks up; they must therefore differ
// within one command, and renaming one changes what callers have to send.
struct Entry
{
    const char *name;
    QVector<QPair<const char *, Kind>> arguments;
    const char *summary;
};

// The rows are built on the first call and do not change afterwards, so the pointers that find
// hands out stay valid. The order here is the order of the listing. A row alone does not make a
// command work: run needs a branch for the same name, and without one it answers that the client
// did not take the command.
const QVector<Entry> &table()
{
    static const QVector<Entry> entries{
        {"incoming-call", {{"party", Kind::Party}}, "a call from a contact or a number rings"},
        {"video-call", {{"party", Kind::Party}}, "a video call from a contact or a number rings"},
        {"end-call", {{"session", Kind::Session}}, "the other side ends a call"},
        {"chat", {{"contact", Kind::Contact}, {"text", Kind::Text}}, "a contact sends a chat message"},
        {"chat-withdraw", {{"contact", Kind::Contact}}, "a contact takes back its newest message in its chat"},
        {"chat-leave", {{"contact", Kind::Contact}}, "a contact leaves its chat"},
        {"chat-delete", {{"contact", Kind::Contact}},
         "the provider deletes the chat with a contact, its messages and files with it"},
        {"file", {{"contact", Kind::Contact}, {"name", Kind::Text}, {"size", Kind::Code}},
         "a contact offers a file in its chat (its name, and its size in bytes)"},
        {"file-fail", {{"contact", Kind::Contact}},
         "a contact breaks off the file it sends half way (the one on its way, else the next one accepted)"},
        {"web-pop", {{"session", Kind::Session}, {"text", Kind::Text}},
         "the provider sends a call's web pop with the caller's data; the call's web page opens with it"},
        {"recording", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "the other side starts (on) or stops (off) recording a call"},
        {"remote-hold", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "the other side holds (on) or resumes (off) a connected call"},
        {"caller-info", {{"session", Kind::Session}, {"address", Kind::Text}},
         "the provider sends the address of a web page about a call's other party"},
        {"park-pickup", {{"slot", Kind::Code}}, "someone elsewhere picks up the call parked in a slot"},
        {"presence", {{"contact", Kind::Contact}, {"state", Kind::Presence}}, "a contact's presence changes"},
        {"rename-contact", {{"contact", Kind::Contact}, {"name", Kind::Name}}, "a contact gets another name"},
        {"join-group", {{"contact", Kind::Contact}, {"group", Kind::Code}}, "a contact joins one of your contact groups"},
        {"remove-contact", {{"contact", Kind::Contact}}, "the provider removes one of your contacts"},
        {"room-state", {{"state", Kind::Code}},
         "your own room's state: 1 usable, any other number not (a hub of sessions tied to the room follows it)"},
        {"open-room", {{"state", Kind::OnOff}},
         "the provider offers (on) or withdraws (off) your own room to be opened from the menus (Open Room)"},
        {"room-activity", {{"state", Kind::RoomActivity}},
         "your own room is free, being set up (starting) or in use (in-use): Open Room is disabled while it is not free"},
        {"call-requests", {{"state", Kind::OnOff}},
         "the provider takes requests to call you (on; Request a Call) or takes none (off)"},
        {"hub-page", {{"state", Kind::OnOff}},
         "the provider's hub page of sessions, a test page on this machine that lists what it receives, is served (on) or not (off)"},
        {"web-button-page", {{"state", Kind::OnOff}},
         "the provider serves a page on this machine for the first web button, with a link that opens as a web tab "
         "(on), or gives the button its own address back (off)"},
        {"core-view", {{"text", Kind::Text}},
         "the core hands the client the text of its menu view (the client then makes the view)"},
        {"core-view-subject", {{"contact", Kind::Contact}},
         "the core's menu view acts on a contact: the Voice Mail menu's call entries then call it"},
        {"login-tokens", {{"state", Kind::OnOff}},
         "the provider hands out (on) or refuses (off) the login tokens that web buttons' pages ask for"},
        {"spaces", {{"state", Kind::OnOff}},
         "the provider offers you spaces (on) or none (off); the \"new\" button's list follows at the next sign-in"},
        {"contacts-editable", {{"state", Kind::OnOff}},
         "the provider lets you change your contact list (on) or makes it read-only (off)"},
        {"directory-person", {{"name", Kind::Name}, {"number", Kind::Number}},
         "the directory gets a person with a name (given, then family name) and a work number"},
        {"leave-group", {{"contact", Kind::Contact}, {"group", Kind::Code}}, "a contact leaves one of your contact groups"},
        {"group-add", {{"group", Kind::Code}, {"name", Kind::Name}},
         "the provider adds a contact group (its id and name) at the end of your groups"},
        {"group-rename", {{"group", Kind::Code}, {"name", Kind::Name}}, "one of your contact groups gets another name"},
        {"group-move", {{"group", Kind::Code}, {"position", Kind::Code}},
         "one of your contact groups moves to a place in your list of groups (0 is the top)"},
        {"group-remove", {{"group", Kind::Code}}, "the provider removes one of your contact groups"},
        {"request", {{"name", Kind::Name}, {"address", Kind::Address}}, "someone asks to see your presence"},
        {"prompt", {}, "the core asks the user to look at a notice"},
        {"error", {{"code", Kind::Error}}, "the provider reports an error (1 to 10)"},
        {"share-start", {{"session", Kind::Session}}, "the other side starts sharing a screen"},
        {"share-stop", {{"session", Kind::Session}}, "the other side stops sharing"},
        {"session-chat", {{"session", Kind::Session}}, "the other side starts a chat in a running session"},
        {"meeting-chat", {{"session", Kind::Session}}, "the meeting of a running session starts its chat"},
        {"session-call", {{"session", Kind::Session}},
         "the other side calls in a running session without a call (the call rings, then connects)"},
        {"session-notice", {{"session", Kind::Session}},
         "the other side may not see chat messages during a session (its chat says so once)"},
        {"session-features", {{"session", Kind::Session}},
         "the provider changes what a session offers (its chat says features may be gone)"},
        {"chat-pane", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "the provider asks to show (on) or hide (off) a session's chat beside its call"},
        {"contact-card", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "the provider opens (on) or closes (off) the contact card of a session's party"},
        {"participant-join", {{"session", Kind::Session}, {"party", Kind::Party}},
         "a party joins a session's call, which becomes a conference with a participant list"},
        {"participant-leave", {{"session", Kind::Session}, {"participant", Kind::Name}},
         "a participant (by name or id) leaves a session's conference"},
        {"participant-mute", {{"session", Kind::Session}, {"participant", Kind::Name}, {"state", Kind::OnOff}},
         "a participant of a session's conference mutes (on) or unmutes (off) itself"},
        {"participant-present", {{"session", Kind::Session}, {"participant", Kind::Name}, {"state", Kind::OnOff}},
         "a participant of a session's conference becomes a presenter (on) or an attendee again (off)"},
        {"participant-kind", {{"session", Kind::Session}, {"participant", Kind::Name}, {"kind", Kind::ParticipantKind}},
         "a participant of a session's conference takes part in person, waits in the lobby or is a dial-in line"},
        {"conference-mode", {{"session", Kind::Session}, {"mode", Kind::ConferenceMode}},
         "the provider runs a session's conference normally, in its special mode or in its alternate mode"},
        {"own-mute-only", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "the conference lets you mute only your own audio (on) or everyone's (off), outside its special modes"},
        {"participant-refuse", {{"session", Kind::Session}, {"request", Kind::Name}},
         "the provider refuses the next conference request of a kind (lock, unlock, mute, dismiss, grant, revoke)"},
        {"group-call", {{"session", Kind::Session}},
         "others join a session's call, which becomes a group call"},
        {"home-view", {}, "the core asks the client to show its home view"},
        {"share-error", {{"session", Kind::Session}, {"kind", Kind::ShareErrorKind}, {"number", Kind::Code}},
         "a session's share fails: with a count of people waiting (count), an error code (code) or a number of "
         "participants (participants)"},
        {"sharer", {{"session", Kind::Session}, {"id", Kind::Text}},
         "the person whose screen the other side's share shows changes (a contact's id, or an id no contact has)"},
        {"user-notice", {{"session", Kind::Session}, {"kind", Kind::Code}, {"text", Kind::Text}},
         "the provider tells you about a session with a detail: it was ended (1; by its owner when "
         "the owner-ended command said so), you were removed (4), the other party ended it (15)"},
        {"contact-link", {{"contact", Kind::Contact}, {"state", Kind::OnOff}},
         "the core ties a contact to the person's live state (on: open and ready) or closes the tie (off); a shown "
         "session with a record then links the contact in the account's register"},
        {"held-content", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "the provider holds content for a session without a screen share (on) or takes it back (off); it goes out "
         "to the session's window while that shows"},
        {"session-attention", {{"session", Kind::Session}, {"level", Kind::Code}},
         "how far you attend to a session elsewhere, from 0 (not at all) to 3 (you are in it: its news asks for no "
         "attention)"},
        {"owner-ended", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "a session's end is its owner's doing (on) or the service's (off), for its next notice"},
        {"share-limit", {{"session", Kind::Session}, {"number", Kind::Code}},
         "a session's share reaches its time limit after a number of seconds"},
        {"share-fixed-error", {{"session", Kind::Session}},
         "a session's share fails for a reason you cannot change"},
        {"share-class", {{"session", Kind::Session}, {"class", Kind::ShareClass}},
         "the other side's share in a connected session starts again as a screen shared in a call (screen) or as "
         "the share of a meeting you host, whose participants you let share (meeting)"},
        {"share-pause", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "the side that shares in a session pauses (on) or resumes (off) its share"},
        {"meeting-offer", {{"title", Kind::Name}},
         "the provider offers a meeting with a title that your calls can move to (a call's Transfer menu offers it)"},
        {"meeting-offer-end", {}, "the provider takes back the meeting it offered for your calls"},
        {"session-error", {{"session", Kind::Session}, {"code", Kind::Code}},
         "the core reports an error code of a session; its page shows the code"},
        {"presenting", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "your own share in a connected session runs (on) or the provider ends it (off)"},
        {"own-video", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "the core sends your own video in a call again (on) or stops it (off); a call shows it while the provider "
         "offers its service home"},
        {"room-options", {{"state", Kind::OnOff}},
         "the provider offers three ways for your own room to run its meetings (on), chosen from your own entry's "
         "menu in a conference, or none (off)"},
        {"service-home", {{"state", Kind::OnOff}},
         "the provider offers its service home (on) or not (off), to the sessions that start afterwards"},
        {"meeting", {{"role", Kind::MeetingRole}},
         "a meeting you take part in starts, with you as its owner or a guest; it goes on without you once you "
         "leave it"},
        {"meeting-organiser", {{"session", Kind::Session}, {"contact", Kind::Contact}},
         "the core names one of your contacts as the organiser of a meeting you take part in"},
        {"meeting-join", {{"session", Kind::Session}, {"contact", Kind::Contact}},
         "one of your contacts joins a meeting you take part in, as a participant of its own (participant-leave "
         "takes them out again)"},
        {"meeting-method", {{"session", Kind::Session}, {"method", Kind::MeetingMethod}},
         "the core reports how you take part in a meeting you run (computer, call-me, dial-in, no-audio or "
         "room-system)"},
        {"presentations", {{"state", Kind::OnOff}},
         "the core tracks presentations (on), so the record of a held call decides where it shows, or stops (off)"},
        {"held-call", {{"party", Kind::Party}},
         "a call from a contact or a number starts whose core record holds its window back"},
        {"record-show", {{"session", Kind::Session}, {"mode", Kind::ShowMode}},
         "the core record of a held call shows it as a tab, in a window of its own, or closes it"},
        {"record-close", {{"session", Kind::Session}},
         "the core record of a session asks to close its window, the way its tab closes (asking first where "
         "leaving asks)"},
        {"connector", {{"name", Kind::Name}, {"text", Kind::Text}},
         "an add-in on this computer reports itself with a description (also before sign-in)"},
        {"connector-gone", {{"name", Kind::Name}}, "an add-in on this computer goes away (also before sign-in)"},
        {"web-tab", {{"address", Kind::Text}, {"title", Kind::Name}},
         "an add-in opens an http or https page as a tab of the main window with a title; answers the tab's id"},
        {"web-tab-redirect", {{"tab", Kind::Text}, {"address", Kind::Text}, {"title", Kind::Name}},
         "an add-in sends one of its web tabs (by id) to another address and title"},
        {"web-tab-close", {{"tab", Kind::Text}}, "an add-in closes one of its web tabs (by id)"},
        {"home-hub", {{"address", Kind::Text}},
         "the provider sets the http or https address of the service's home hub page, or none (off)"},
        {"guest", {{"session", Kind::Session}}, "a guest asks to join a session"},
        {"guest-leave", {{"session", Kind::Session}}, "the guest who asked last to join a session gives up"},
        {"room-invite", {{"contact", Kind::Contact}}, "a contact invites you to their room"},
        {"creation-refuse", {{"request", Kind::Name}, {"code", Kind::Code}},
         "the provider refuses the next creation request of a kind (chat, group, invitation, space) with a "
         "result code (0: takes it again)"},
        {"invitations", {}, "tells how many room invitations you sent and to how many people the last one went"},
        {"sounds", {}, "lists the sounds that play now, each with loop or once"},
        {"tones", {{"session", Kind::Session}},
         "tells how many dial pad tones the other side of a call has heard (not which)"},
        {"attention", {{"state", Kind::OnOff}}, "taskbar alerts wait (on) or come again (off)"},
        {"line", {{"contact", Kind::Line}, {"state", Kind::LineState}}, "a monitored line rings, is busy or calling, or goes idle"},
        {"voicemail", {{"party", Kind::Party}}, "a voice mail arrives"},
        {"voicemail-fax", {{"party", Kind::Party}, {"text", Kind::Text}},
         "a fax arrives in the voice mail; its document holds the text"},
        {"banner", {{"banner", Kind::Banner}, {"state", Kind::OnOff}},
         "the banner reports undelivered messages or forwarded calls, or stops"},
        {"service", {{"service", Kind::Service}, {"state", Kind::UpDown}},
         "a service of the account (directory, messaging, telephony, signalling) goes down or up"},
        {"service-refuse", {{"number", Kind::Number}},
         "the provider refuses a number for call forwarding, the remote office, simultaneous ring and remote "
         "locations"},
        {"service-set", {{"callservice", Kind::CallServiceName}, {"state", Kind::OnOff}},
         "the other side switches a call service on or off (do-not-disturb, forward-always, forward-busy, "
         "forward-no-answer, forward-not-reachable, remote-office, call-waiting, anonymous-call-rejection, hide-number, "
         "automatic-callback)"},
        {"call-settings-lock", {{"state", Kind::OnOff}},
         "the provider locks the call settings against changes from the client (on) or unlocks them (off)"},
        {"service-answers", {{"state", Kind::OnOff}},
         "the provider answers call-service requests (on) or lets them time out (off)"},
        {"ring-add", {{"number", Kind::Number}}, "the other side adds a number that rings with your calls"},
        {"ring-remove", {{"number", Kind::Number}}, "the other side takes a number out of simultaneous ring"},
        {"ring-set", {{"state", Kind::OnOff}}, "the other side switches simultaneous ring on or off"},
        {"location-add", {{"number", Kind::Number}, {"description", Kind::Name}},
         "the other side adds a remote location (a phone your calls may reach) with its description"},
        {"location-remove", {{"number", Kind::Number}}, "the other side removes a remote location"},
        {"location-set", {{"number", Kind::Number}, {"state", Kind::OnOff}},
         "the other side switches a remote location on or off"},
        {"entry-pending", {{"feature", Kind::Feature}, {"kind", Kind::EntryKind}, {"second way", Kind::OnOff}},
         "a call feature (first or second) announces an entry of the kind (2 and 5 are taken up directly) that "
         "waits for the user, which may (on) or may not (off) be taken up the second way"},
        {"entry-drop", {{"feature", Kind::Feature}},
         "the other side withdraws the oldest entry that waits on a call feature (first or second)"},
        {"entry-gate", {{"state", Kind::OnOff}},
         "the first call feature lets its entries be taken up the second way (on) or not (off)"},
        {"voicemail-set", {{"state", Kind::OnOff}}, "the other side turns the account's voice mail on or off"},
        {"voicemail-answers", {{"state", Kind::OnOff}},
         "the provider answers voice-mail requests (on) or lets them time out (off)"},
        {"call-control", {{"mode", Kind::CallControlMode}},
         "the other side sets the account's call-control mode (none, computer or phone)"},
        {"call-control-number", {{"number", Kind::Number}},
         "the other side sets the number of the phone that controls the calls"},
        {"blf-ready", {{"state", Kind::OnOff}},
         "the provider's list of monitored lines arrives (on) or goes (off)"},
        {"alert-tone-blocked", {{"state", Kind::OnOff}},
         "the core blocks (on) or frees (off) the player of the busy-lamp field's alert tone"},
        {"mode-service", {{"state", Kind::OnOff}}, "the account's mode service becomes available (on) or not (off)"},
        {"room-info", {{"dial-in", Kind::Text}, {"conference", Kind::Text}, {"moderator", Kind::Text}, {"guest", Kind::Text}},
         "the provider sends your room's dial-in number, conference id, moderator PIN and guest PIN"},
        {"extension", {{"name", Kind::Name}},
         "the core lists another extension with that name, which Settings ▸ Extensions shows at once"},
        {"integration-fault", {{"step", Kind::IntegrationFault}},
         "the mail-client integration fails to prepare (prepare) or to enable (enable), or works again (none)"},
        {"forwarding-rule", {{"presence", Kind::Presence}, {"target", Kind::ForwardingTarget}},
         "the other side sets where calls go while you show a presence state (off, voicemail or a number)"},
        {"forwarding-answers", {{"state", Kind::OnOff}},
         "the provider answers forwarding-rule requests (on) or lets them time out (off)"},
        {"agent-state", {{"state", Kind::AgentState}},
         "the other side sets your agent state (SignIn, Available, Unavailable, WrapUp or SignOut)"},
        {"agent-queue", {{"queue", Kind::AgentQueue}, {"state", Kind::OnOff}},
         "the other side joins you to a call queue (on) or takes you out (off)"},
        {"agent-service", {{"state", Kind::OnOff}}, "the account's agent-state service becomes ready (on) or not (off)"},
        {"agent-answers", {{"state", Kind::OnOff}},
         "the provider answers agent-state requests (on) or lets them time out (off)"},
        {"headset", {{"state", Kind::OnOff}},
         "a headset is plugged in (on) or removed (off): the call audio goes to it or to the speakers"},
        {"device-add", {{"kind", Kind::DeviceKind}, {"id", Kind::Name}, {"name", Kind::Text}},
         "a device is plugged in: an audio output or input, or a camera, with an id of its own and its name"},
        {"device-remove", {{"id", Kind::Name}}, "the audio device or camera with that id is unplugged"},
        {"media-busy", {{"state", Kind::OnOff}},
         "the core is busy with sound (on), so the settings cannot try a ring tone out, or free again (off)"},
        {"session-request", {{"party", Kind::Party}},
         "a call from a contact or a number asks to be taken up; the client asks first when that is set"},
        {"executive-call", {{"party", Kind::Party}},
         "a call for the executive you assist rings; its Transfer menu lists the executive's assistants"},
        {"call-executive", {{"session", Kind::Session}, {"state", Kind::OnOff}},
         "a running call becomes a call for the executive you assist (on), handed over only to the executive's "
         "assistants, or your own call again (off)"},
        {"incoming-call-alert", {{"party", Kind::Party}, {"alert", Kind::Name}},
         "a call rings with an alert info: internal, external, priority, group or no-ring"},
        {"notice", {{"kind", Kind::NoticeKind}},
         "the provider reports maintenance, a restarted service or a session it could not restore"},
        {"left", {{"contact", Kind::Contact}}, "a contact leaves a session"},
        {"core-error", {{"code", Kind::Code}, {"text", Kind::Text}},
         "the provider reports an error with a text; 403 (not permitted) shows it"},
        {"error-notice", {{"code", Kind::Code}}, "the provider reports an error code that the client explains"},
        {"limit-notice", {{"kind", Kind::LimitKind}}, "a limit is reached: 0 calls, 1 participants, 2 sessions"},
        {"debug-text", {{"text", Kind::Text}}, "the core reports a diagnostic text (shown when diagnostic texts are on)"},
        {"ring-alternative", {{"state", Kind::OnOff}},
         "the provider switches calls to its alternative ring (on) or back to the user's (off)"},
        {"password-changes", {{"state", Kind::OnOff}},
         "the provider accepts a password change with the right current password (on) or refuses every one (off)"},
        {"pick-request", {{"key", Kind::Name}, {"item", Kind::PickItem}},
         "the core asks you to pick contacts for a request (item: none, final or other)"},
        {"pick-data", {{"key", Kind::Name}, {"contacts", Kind::ContactIds}},
         "the core offers contacts (ids separated by commas) to the open pick of a request"},
        {"short-list", {{"text", Kind::Text}, {"data", Kind::Text}},
         "the core asks you to choose the entry of a step from a short list (text: the entry it proposes; data: the "
         "others, separated by semicolons)"},
        {"request-result", {{"code", Kind::ResultCode}, {"text", Kind::Text}},
         "the core reports a result with its code (1 and 2 ask for a password, 3 and 4 tell why not)"},
        {"request-notice", {{"notice", Kind::RequestNotice}},
         "the core raises the first (a) or the second (b) notice of its requests"},
        {"registry-list", {{"texts", Kind::Text}},
         "the session registry lists texts for you (separated by semicolons)"},
        {"reset-account", {},
         "the provider forgets what the signed-in account changed (call services, voice mail, forwarding, agent "
         "state, work mode, its calls, answered requests) and sets it back to its provider file"},
    };
    return entries;
}

// Goes through the rows from the top and compares with case, so "Chat" finds nothing. If two rows
// had one name, the first would win and the second could never be reached.
const Entry *find(const QString &name)
{
    for (const Entry &entry : table()) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

// Accepts an optional plus, then a digit, then up to 63 more digits, blanks or the signs ( ) * # .
// and -. "+1 (2) 3" passes, "*21#" fails because a digit has to come first, and "12a" fails on its
// letter. Only the form is judged, not whether such a number exists.
bool isNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\+?[0-9][0-9 ()*#.-]{0,63}$"));
    return number.match(text).hasMatch();
}

// The call service kind of a name the control command takes; 0 for none.
int callServiceKind(const QString &name)
{
    // checkForm reads 0 as an unknown name, so no service listed here may have the kind 0. A name
    // added to this table also has to be added to the error text in checkForm and to the summary
    // of service-set, which both spell the names out.
    static const QHash<QString, int> kinds{{QStringLiteral("do-not-disturb"), CallService::DoNotDisturb},
                                           {QStringLiteral("forward-always"), CallService::ForwardAlways},
                                           {QStringLiteral("forward-busy"), CallService::ForwardBusy},
                                           {QStringLiteral("forward-no-answer"), CallService::ForwardNoAnswer},
                                           {QStringLiteral("forward-not-reachable"), CallService::ForwardNotReachable},
                                           {QStringLiteral("remote-office"), CallService::RemoteOffice},
                                           {QStringLiteral("call-waiting"), CallService::CallWaiting},
                                           {QStringLiteral("anonymous-call-rejection"),
                                            CallService::AnonymousCallRejection},
                                           {QStringLiteral("hide-number"), CallService::HideNumber},
                                           {QStringLiteral("automatic-callback"), CallService::AutomaticCallback}};
    return kinds.value(name);
}

// Text that reads as a whole number is taken as the state's value and has to be one the enum
// defines. Other text is compared with the enum's key names without regard to case. Both lookups
// use the meta-object, so a state added to the enum is understood without a change here. The
// answer -1 means there is no such state.
int presenceValue(const QString &text)
{
    bool isInt = false;
    const int value = text.toInt(&isInt);
    const QMetaEnum states = QMetaEnum::fromType<PresenceState::State>();
    if (isInt)
        return states.valueToKey(value) ? value : -1;
    for (int i = 0; i < states.keyCount(); ++i) {
        if (text.compare(QLatin1String(states.key(i)), Qt::CaseInsensitive) == 0)
            return states.value(i);
    }
    return -1;
}

// The call-control mode a control command names; -1 for none.
int callControlMode(const QString &name)
{
    // A hash answers 0 for a missing key unless told otherwise, and 0 could be taken for a real
    // mode. The explicit -1 keeps an unknown name apart, and checkForm tests for a negative value.
    static const QHash<QString, int> modes{{QStringLiteral("none"), CallControlService::NoMode},
                                           {QStringLiteral("computer"), CallControlService::ComputerMode},
                                           {QStringLiteral("phone"), CallControlService::NumberMode}};
    return modes.value(name, -1);
}

// The kind of text a share's error asks for (count, error code,
// participants); -1 for none.
int shareErrorKind(const QString &name)
{
    // The position in the list is the number that reaches the share together with its error: count
    // is 0, code is 1 and participants is 2. Reordering the list would make the commands report
    // another kind of error.
    static const QStringList kinds{QStringLiteral("count"), QStringLiteral("code"), QStringLiteral("participants")};
    return int(kinds.indexOf(name));
}

// The show mode a session record names: a tab (4), a window of its own (5)
// or closing the session's UI (7); -1 for none.
int recordShowMode(const QString &name)
{
    // The numbers go unchanged to the session record's setShowMode, so they have to match what the
    // record understands. Unlike the lists of names below, this is a hash because the numbers are
    // not consecutive.
    static const QHash<QString, int> modes{
        {QStringLiteral("tab"), 4}, {QStringLiteral("window"), 5}, {QStringLiteral("close"), 7}};
    return modes.value(name, -1);
}

// The provider's names of a conference's modes and of the ways a
// participant takes part; -1 for none.
int conferenceMode(const QString &name)
{
    // run casts the position straight to CommunicationSession::ConferenceMode, so the order has to
    // follow that enum: normal is 0, special is 1 and alternate is 2.
    static const QStringList modes{QStringLiteral("normal"), QStringLiteral("special"), QStringLiteral("alternate")};
    return int(modes.indexOf(name));
}

// Turns a word into the number that setKind of a participant receives: person is 0, lobby is 1 and
// dial-in is 2. A word that is not listed gives -1, which checkForm refuses before run asks again.
int participantKind(const QString &name)
{
    static const QStringList kinds{QStringLiteral("person"), QStringLiteral("lobby"), QStringLiteral("dial-in")};
    return int(kinds.indexOf(name));
}

// The core's numbers of the ways to take part in a meeting; -1 for none.
int meetingMethod(const QString &name)
{
    // The positions run from 0 for computer to 4 for room-system and are handed to makeChoice as
    // they are. A new way to take part therefore belongs at the place of its number, not simply
    // where it reads well.
    static const QStringList methods{QStringLiteral("computer"), QStringLiteral("call-me"), QStringLiteral("dial-in"),
                                     QStringLiteral("no-audio"), QStringLiteral("room-system")};
    return int(methods.indexOf(name));
}

// The form of one argument, without a signed-in account.
QString checkForm(Kind kind, const QString &value, const char *name)
{
    // Texts have a limit of their own, and all other kinds, from a person's name to an on/off
    // word, share the limit for names. The length is counted on the value as given, with its outer
    // blanks, in the 16-bit units of a QString.
    const int limit = kind == Kind::Text ? ProviderCommands::MaximumTextSize : ProviderCommands::MaximumNameSize;
    const QString argument = QString::fromLatin1(name);
    // A blank value is refused whatever the kind, so no command can receive an empty argument.
    // Commands that clear something need a word for it, as home-hub does with "off", or a second
    // command, as meeting-offer has in meeting-offer-end.
    if (value.trimmed().isEmpty())
        return QStringLiteral("the %1 is empty").arg(argument);
    if (value.size() > limit)
        return QStringLiteral("the %1 is longer than %2 characters").arg(argument).arg(limit);
    // The fixed words tested in the cases below are compared exactly, so "On" is refused where
    // "on" passes. Presence names are an exception, since presenceValue ignores case.
    switch (kind) {
    case Kind::Presence:
        if (presenceValue(value) < 0)
            return QStringLiteral("the %1 is no presence state").arg(argument);
        break;
    case Kind::Error: {
        bool isInt = false;
        const int code = value.toInt(&isInt);
        // The bounds come from the first and the last code of the enum, while the message spells
        // them out as 1 to 10. When a code is added at either end, the message and the summary of
        // the error command have to follow.
        if (!isInt || code < CommsCore::ErrorNetworkUnavailable || code > CommsCore::ErrorServiceUnavailable)
            return QStringLiteral("the %1 is not an error code from 1 to 10").arg(argument);
        break;
    }
    case Kind::Session: {
        bool isInt = false;
        // The conversion runs first and sets isInt, so the second test reads a value that has been
        // written. Text that is no number converts to 0 and already fails the first test. Whether
        // such a session is running is asked later, in checkTarget.
        if (value.toInt(&isInt) <= 0 || !isInt)
            return QStringLiteral("the %1 is not a session number").arg(argument);
        break;
    }
    case Kind::LineState:
        if (value != QLatin1String("ringing") && value != QLatin1String("idle") && value != QLatin1String("busy")
            && value != QLatin1String("calling"))
            return QStringLiteral("the %1 is none of ringing, idle, busy and calling").arg(argument);
        break;
    case Kind::Service:
        // The account class holds the list of service names. run asks the same function again to
        // find the service's part, so a name that passes here has an index there.
        if (CoreAccount::serviceIndexOf(value) < 0)
            return QStringLiteral("the %1 is none of directory, messaging, telephony and signalling").arg(argument);
        break;
    case Kind::UpDown:
        if (value != QLatin1String("up") && value != QLatin1String("down"))
            return QStringLiteral("the %1 is neither \"up\" nor \"down\"").arg(argument);
        break;
    case Kind::Banner:
        if (value != QLatin1String("undelivered") && value != QLatin1String("forwarding"))
            return QStringLiteral("the %1 is neither \"undelivered\" nor \"forwarding\"").arg(argument);
        break;
    case Kind::OnOff:
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            return QStringLiteral("the %1 is neither \"on\" nor \"off\"").arg(argument);
        break;
    case Kind::Number:
        if (!isNumber(value))
            return QStringLiteral("the %1 is no phone number").arg(argument);
        break;
    case Kind::CallServiceName:
        // Whether the provider offers this service to the account is not known at this point. That
        // question needs the signed-in account and is asked in the branch of service-set.
        if (callServiceKind(value) == 0)
            return QStringLiteral("the %1 is none of do-not-disturb, forward-always, forward-busy, "
                                  "forward-no-answer, forward-not-reachable, remote-office, call-waiting, "
                                  "anonymous-call-rejection, hide-number and automatic-callback")
                .arg(argument);
        break;
    case Kind::ForwardingTarget:
        // The two words cannot be mistaken for a number, because a number has to begin with a
        // digit or with a plus and a digit. run can therefore test for the words and treat
        // whatever is left as the number to forward to.
        if (value != QLatin1String("off") && value != QLatin1String("voicemail") && !isNumber(value))
            return QStringLiteral("the %1 is neither \"off\", \"voicemail\" nor a phone number").arg(argument);
        break;
    case Kind::AgentState:
        if (!AgentStateService::stateIdentifiers().contains(value))
            return QStringLiteral("the %1 is none of SignIn, Available, Unavailable, WrapUp and SignOut").arg(argument);
        break;
    case Kind::CallControlMode:
        if (callControlMode(value) < 0)
            return QStringLiteral("the %1 is none of none, computer and phone").arg(argument);
        break;
    case Kind::PickItem:
        if (value != QLatin1String("none") && value != QLatin1String("final") && value != QLatin1String("other"))
            return QStringLiteral("the %1 is none of none, final and other").arg(argument);
        break;
    case Kind::ResultCode: {
        // Only the success of the conversion counts, so negative codes pass here, unlike in the
        // case for Code below, which starts at 0.
        bool isInt = false;
        value.toInt(&isInt);
        if (!isInt)
            return QStringLiteral("the %1 is no whole number").arg(argument);
        break;
    }
    case Kind::RequestNotice:
        if (value != QLatin1String("a") && value != QLatin1String("b"))
            return QStringLiteral("the %1 is neither \"a\" nor \"b\"").arg(argument);
        break;
    case Kind::Code: {
        bool isInt = false;
        // Group ids, positions, file sizes, seconds and error codes share this kind, so its range
        // is wide: 0 and 999999 pass, -1 and 1000000 do not. A command that needs a narrower range
        // tests it in its own branch, as session-attention does for 0 to 3.
        const int code = value.toInt(&isInt);
        if (!isInt || code < 0 || code > 999999)
            return QStringLiteral("the %1 is not a number from 0 to 999999").arg(argument);
        break;
    }
    case Kind::NoticeKind:
        if (value != QLatin1String("maintenance") && value != QLatin1String("service")
            && value != QLatin1String("registry"))
            return QStringLiteral("the %1 is none of maintenance, service and registry").arg(argument);
        break;
    case Kind::Feature:
        if (value != QLatin1String("first") && value != QLatin1String("second"))
            return QStringLiteral("the %1 is neither \"first\" nor \"second\"").arg(argument);
        break;
    case Kind::EntryKind: {
        bool isInt = false;
        // An entry kind is a number from 1 to 9 and nothing else; 0 is refused, although the wider
        // kind Code would let it through. What the single kinds mean is left to the call feature
        // that receives the entry.
        const int kind = value.toInt(&isInt);
        if (!isInt || kind < 1 || kind > 9)
            return QStringLiteral("the %1 is not a number from 1 to 9").arg(argument);
        break;
    }
    case Kind::LimitKind:
        if (value != QLatin1String("0") && value != QLatin1String("1") && value != QLatin1String("2"))
            return QStringLiteral("the %1 is none of 0, 1 and 2").arg(argument);
        break;
    case Kind::DeviceKind:
        if (value != QLatin1String("output") && value != QLatin1String("input") && value != QLatin1String("camera"))
            return QStringLiteral("the %1 is none of output, input and camera").arg(argument);
        break;
    case Kind::ShareErrorKind:
        if (shareErrorKind(value) < 0)
            return QStringLiteral("the %1 is none of count, code and participants").arg(argument);
        break;
    case Kind::ShareClass:
        if (value != QLatin1String("screen") && value != QLatin1String("meeting"))
            return QStringLiteral("the %1 is neither \"screen\" nor \"meeting\"").arg(argument);
        break;
    case Kind::ShowMode:
        if (recordShowMode(value) < 0)
            return QStringLiteral("the %1 is none of tab, window and close").arg(argument);
        break;
    case Kind::ConferenceMode:
        if (conferenceMode(value) < 0)
            return QStringLiteral("the %1 is none of normal, special and alternate").arg(argument);
        break;
    case Kind::ParticipantKind:
        if (participantKind(value) < 0)
            return QStringLiteral("the %1 is none of person, lobby and dial-in").arg(argument);
        break;
    case Kind::MeetingRole:
        if (value != QLatin1String("owner") && value != QLatin1String("guest"))
            return QStringLiteral("the %1 is neither \"owner\" nor \"guest\"").arg(argument);
        break;
    case Kind::RoomActivity:
        if (value != QLatin1String("free") && value != QLatin1String("starting") && value != QLatin1String("in-use"))
            return QStringLiteral("the %1 is none of free, starting and in-use").arg(argument);
        break;
    case Kind::MeetingMethod:
        if (meetingMethod(value) < 0)
            return QStringLiteral("the %1 is none of computer, call-me, dial-in, no-audio and room-system")
                .arg(argument);
        break;
    case Kind::IntegrationFault:
        if (value != QLatin1String("none") && value != QLatin1String("prepare") && value != QLatin1String("enable"))
            return QStringLiteral("the %1 is none of none, prepare and enable").arg(argument);
        break;
    // Kinds without a form of their own end here: a party, a contact, a line, a name, an address,
    // a queue, a list of contacts or a text passes once it is filled and not too long. Those that
    // name something of the account are looked up in checkTarget, once somebody is signed in.
    default:
        break;
    }
    return QString();
}

// The device commands on the account's media devices; the problem, or empty.
QString runDeviceCommand(CoreAccount *account, const QString &name, const QStringList &arguments)
{
    // Audio devices and cameras are kept in two separate lists of one media object, and each list
    // may be missing. The ids are shared between them: device-add refuses an id that either list
    // holds already, and device-remove finds the right list from the id alone.
    CoreMediaDevices *devices = CoreMediaDevices::forObject(account);
    CoreAudioDevices *audio = devices->audio();
    CoreItemSource *cameras = devices->video();
    // This command carries no device id, so it is settled before the id is read from the
    // arguments; its "on" or "off" would otherwise be looked up as a device.
    if (name == QLatin1String("media-busy")) {
        devices->setBusy(arguments.value(0) == QLatin1String("on"));
        return QString();
    }
    // device-add gives the kind, the id and the name in this order, while device-remove gives the
    // id alone, hence position 1 or 0. The lists hold their ids as bytes, so the text is turned
    // into UTF-8 once for all lookups.
    const QByteArray id = arguments.value(name == QLatin1String("device-add") ? 1 : 0).toUtf8();
    const bool audioHas = audio && audio->hasDevice(id);
    const bool cameraHas = cameras && cameras->itemForIdentity(id);
    // The audio list is asked first. This cannot hide a camera that came by device-add, because
    // that command refuses an id which an audio device has.
    if (name == QLatin1String("device-remove")) {
        if (audioHas)
            audio->removeDevice(id);
        else if (cameraHas)
            cameras->removeItem(cameras->itemForIdentity(id));
        else
            return QStringLiteral("no device has the id");
        return QString();
    }
    // Besides the ids in use, the id of the default device is reserved: a plugged-in device with
    // that id could not be told apart from the default.
    if (audioHas || cameraHas || id == CoreAudioDevices::defaultDeviceId())
        return QStringLiteral("a device has the id already");
    const QString kind = arguments.value(0);
    const QString deviceName = arguments.value(2);
    if (kind == QLatin1String("camera")) {
        if (!cameras)
            return QStringLiteral("the core has no cameras");
        auto *camera = new CoreSourceItem(id, deviceName);
        camera->setSupportedLevels({12, 20, 30, 31});
        cameras->addItem(camera);
        return QString();
    }
    // The camera case has returned by now, so only output and input are left. A value that is not
    // "output" can thus be taken as a capture device, because checkForm admits just the three
    // words.
    if (!audio)
        return QStringLiteral("the core has no audio devices");
    audio->addDevice(kind == QLatin1String("output") ? CoreAudioDevices::Playback : CoreAudioDevices::Capture, id,
                     deviceName);
    return QString();
}

CoreAccount *signedInAccount()
{
    // The account is found as the QObject parent of the signed-in session control. A missing
    // control and a parent of another type both give null, which run reports as nobody being
    // signed in.
    CoreSessionControl *control = CoreSessionControl::signedIn();
    return control ? qobject_cast<CoreAccount *>(control->parent()) : nullptr;
}

// The checks that need the signed-in account.
QString checkTarget(Kind kind, const QString &value, const char *name, CoreAccount *account)
{
    const QString argument = QString::fromLatin1(name);
    // The lookup runs for every argument, whatever its kind, but only the cases for a party, a
    // contact and a line use its result. For the others a null here has no meaning and is not an
    // error.
    Contact *contact = account->contextHandle()->findContact(value);
    switch (kind) {
    case Kind::Party:
        // Either is enough: text that fits no contact may still be a number the user does not
        // know. Which of the two it was is not remembered; ProviderCallRouting::incomingRecord
        // asks again when it makes a history record.
        if (!contact && !isNumber(value))
            return QStringLiteral("the %1 is neither a contact nor a number").arg(argument);
        break;
    case Kind::Contact:
        if (!contact)
            return QStringLiteral("the %1 is no contact of the account").arg(argument);
        break;
    case Kind::Line:
        // Three things have to hold in turn: the contact exists, the account has monitored lines
        // at all, and this contact's line is among them. The branch for line in run relies on this
        // and uses the contact without a test.
        if (!contact || !account->busyLampSource() || !account->busyLampSource()->line(contact->contactKey()))
            return QStringLiteral("the %1 is no contact whose line is monitored").arg(argument);
        break;
    case Kind::Session:
        // signedIn() is not null here, because run found the account through it. Since a Session
        // argument has to pass this test, the branches in run use the session without asking
        // again. Its call, chat, share and participants may still be missing and are tested there.
        if (!CoreSessionControl::signedIn()->session(value.toInt()))
            return QStringLiteral("the %1 is no running session").arg(argument);
        break;
    case Kind::ContactIds: {
        const QStringList ids = value.split(contactIdSeparator);
        // Blanks around an id are allowed, so "1, 2" names the contacts 1 and 2. One unknown id
        // refuses the whole list, and pick-data thus never offers only a part of what was asked
        // for.
        for (const QString &id : ids) {
            if (!account->contextHandle()->findContact(id.trimmed()))
                return QStringLiteral("the %1 name one that is no contact of the account").arg(argument);
        }
        break;
    }
    case Kind::AgentQueue: {
        // The queue is compared by its exact id, without trimming and with case. The list comes
        // from the agent service of this account, which is why the test stands here and not among
        // the form checks.
        const QList<AgentStateService::Membership> queues =
            AgentStateService::forAccount(account)->providerMemberships();
        const bool known = std::any_of(queues.cbegin(), queues.cend(), [&value](const auto &queue) {
            return queue.id == value;
        });
        if (!known)
            return QStringLiteral("the %1 is no call queue of the agent").arg(argument);
        break;
    }
    default:
        break;
    }
    return QString();
}

// What the other side shares: a still picture of a plain desktop with two
// windows, enough for the stage to show a shared screen.
QImage sharedScreen()
{
    // The first window covers x 120 to 760 and y 90 to 510. The second starts at 560, 300 and is
    // painted later, so it lies over the lower right corner of the first. It ends at 1120, 630 and
    // both stay inside the 1280 by 720 picture. In each window the 36 pixel strip is painted after
    // the body, or the body would cover it.
    QImage screen(1280, 720, QImage::Format_RGB32);
    screen.fill(QColor(0x2f, 0x4f, 0x6f));
    QPainter painter(&screen);
    painter.fillRect(QRect(120, 90, 640, 420), QColor(0xf4, 0xf5, 0xf7));
    painter.fillRect(QRect(120, 90, 640, 36), QColor(0xd9, 0xdd, 0xe3));
    painter.fillRect(QRect(560, 300, 560, 330), QColor(0xff, 0xff, 0xff));
    painter.fillRect(QRect(560, 300, 560, 36), QColor(0xc9, 0xd4, 0xe6));
    return screen;
}

} // namespace

// Copies the table once into the public form, which gives the names of the arguments but not their
// kinds; chat, for instance, lists contact and text. The lambda fills the static list on the first
// call, and later calls return a reference to that same list.
const QVector<ProviderCommands::Command> &ProviderCommands::commands()
{
    static const QVector<Command> commands = [] {
        QVector<Command> all;
        for (const Entry &entry : table()) {
            Command command{QString::fromLatin1(entry.name), {}, QString::fromLatin1(entry.summary)};
            for (const auto &argument : entry.arguments)
                command.arguments.append(QString::fromLatin1(argument.first));
            all.append(command);
        }
        return all;
    }();
    return commands;
}

// Writes two lines for each command: the usage, with each argument in angle brackets after the
// name, and below it the indented summary. It is built from commands(), so a new row in the table
// shows up here by itself.
QString ProviderCommands::listText()
{
    QString text;
    for (const Command &command : commands()) {
        QString usage = command.name;
        for (const QString &argument : command.arguments)
            usage += QStringLiteral(" <%1>").arg(argument);
        text += QStringLiteral("%1\n    %2\n").arg(usage, command.summary);
    }
    return text;
}

// Tests only the form, so it can be used while nobody is signed in. The first problem found is the
// answer, in the order of unknown name, wrong number of arguments, and then the arguments from
// left to right. An empty answer does not yet mean that the contact or session named in an
// argument exists.
QString ProviderCommands::check(const QString &name, const QStringList &arguments)
{
    const Entry *entry = find(name);
    if (!entry)
        return QStringLiteral("unknown command (\"list\" shows the commands)");
    // The number has to match exactly, as no argument is optional. The branches in run depend on
    // it: they read with at(1) or at(2) what their row in the table declares.
    if (arguments.size() != entry->arguments.size())
        return QStringLiteral("%1 takes %2 arguments, not %3")
            .arg(name)
            .arg(entry->arguments.size())
            .arg(arguments.size());
    for (int i = 0; i < arguments.size(); ++i) {
        const QString problem = checkForm(entry->arguments.at(i).second, arguments.at(i), entry->arguments.at(i).first);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

// Turns named fields into the list by position that check and run take, in the order of the
// table's row. Fields that the command does not know are ignored. At the first missing or unusable
// field it returns false with error set, and arguments may then hold the values read before it.
// Both pointers have to be valid, unlike outcome in run, which may be null. The values are not
// checked for their form here.
bool ProviderCommands::argumentsOf(const QString &name, const QVariantMap &fields, QStringList *arguments,
                                   QString *error)
{
    const Entry *entry = find(name);
    if (!entry) {
        *error = QStringLiteral("an unknown kind");
        return false;
    }
    arguments->clear();
    for (const auto &argument : entry->arguments) {
        // A missing field gives an invalid variant, which is neither a string nor convertible to a
        // number, and so fails like a field of the wrong type. Of the numbers, 3 and 3.0 both pass
        // and become "3", while 3.5 fails because its double and its int differ. Booleans are kept
        // out, since they would otherwise convert to 0 or 1.
        const QVariant value = fields.value(QString::fromLatin1(argument.first));
        // Numbers are welcome where a number is meant (a code, a session).
        if (value.type() != QVariant::String && !(value.canConvert<int>() && value.type() != QVariant::Bool
                                                  && value.toDouble() == value.toInt())) {
            *error = QStringLiteral("no text field \"%1\"").arg(QString::fromLatin1(argument.first));
            return false;
        }
        arguments->append(value.toString());
    }
    return true;
}

// The add-ins' web tabs: the add-in host attached to the account asks, and
// the client's answer (a tab opened, redirected or closed) is checked.
static QString runWebTabCommand(const QString &name, const QStringList &arguments, CoreAccount *account,
                                QString *outcome)
{
    // The host has to be attached to this very account; one that is still attached to another
    // account would open the tab in the wrong place. What the client did with a request is read
    // from the host's state before and after it.
    CoreAddinHostBase *host = CoreAddinHostBase::attachedHost();
    if (!host || host->attachedAccount() != account)
        return QStringLiteral("the add-ins are not attached to the account");
    if (name == QLatin1String("web-tab")) {
        // A tab that was really opened shows as a change of the last opened id, so the old one is
        // noted before the request. The new id goes into outcome, because web-tab-redirect and
        // web-tab-close need it to name the tab.
        const QString before = host->lastOpenedWebTab();
        host->requestWebTab(QUrl(arguments.at(0)), arguments.at(1));
        if (host->lastOpenedWebTab() == before)
            return QStringLiteral("the client opened no tab: the address is no http or https address");
        if (outcome)
            *outcome = QStringLiteral("tab %1").arg(host->lastOpenedWebTab());
        return QString();
    }
    const QString tab = arguments.at(0);
    // The id is looked up exactly as given among the tabs that are open now. A tab that has been
    // closed in the meantime is refused here and does not reach the client.
    if (!host->openTabs().contains(tab))
        return QStringLiteral("no tab of the add-ins has that id");
    if (name == QLatin1String("web-tab-close")) {
        host->closeWebTab(tab);
        return host->openTabs().contains(tab) ? QStringLiteral("the client kept the tab") : QString();
    }
    // Whether the client took the new address is seen from its count of tab reports. If the count
    // was 4 and is 5 afterwards, the redirect went through; if it is still 4, the client reported
    // nothing and kept the page.
    const int reports = host->tabReportCount();
    host->redirectWebTab(tab, QUrl(arguments.at(1)), arguments.at(2));
    return host->tabReportCount() == reports
        ? QStringLiteral("the client kept the tab's page: the address is no http or https address")
        : QString();
}

// An empty answer means the command was carried out, which includes a call that the user's
// services turned away. outcome is written only by commands that have something to tell, so a
// caller cannot expect it to be set. The chosen branch either returns a problem of its own or sets
// done, and a done that stays false becomes the general refusal at the end.
QString ProviderCommands::run(const QString &name, const QStringList &arguments, QString *outcome)
{
    const QString problem = check(name, arguments);
    if (!problem.isEmpty())
        return problem;
    // The add-ins live on the computer, not with an account.
    if (name == QLatin1String("connector")) {
        // Returning before the account is looked up is what lets the two add-in commands work
        // while nobody is signed in. The log gets only the command's name, not the name or
        // description of the add-in.
        LOG_CAT(2, "core") << "Provider command" << name;
        return CoreProcessState::instance()->addinConnectors()->report(arguments.at(0), arguments.at(1))
            ? QString()
            : QStringLiteral("an add-in needs a name");
    }
    if (name == QLatin1String("connector-gone")) {
        LOG_CAT(2, "core") << "Provider command" << name;
        return CoreProcessState::instance()->addinConnectors()->remove(arguments.at(0))
            ? QString()
            : QStringLiteral("no add-in has that name");
    }
    CoreAccount *account = signedInAccount();
    if (!account)
        return QStringLiteral("nobody is signed in");
    // entry is not null, because check has found the same name, and the number of arguments
    // matches, so at(i) is valid in both lists. The order of the two checks shapes the answers:
    // "abc" for a session is reported as no session number, and a well-formed number as no running
    // session.
    const Entry *entry = find(name);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString target =
            checkTarget(entry->arguments.at(i).second, arguments.at(i), entry->arguments.at(i).first, account);
        if (!target.isEmpty())
            return target;
    }
    // Names, addresses and texts are personal data: only their sizes.
    int size = 0;
    // For the arguments "7" and "busy" the log says 2 arguments of 5 characters.
    for (const QString &argument : arguments)
        size += argument.size();
    LOG_CAT(2, "core") << "Provider command" << name << "with" << arguments.size() << "arguments of" << size
                       << "characters";

    // What a session without a conversation answers to its chat's commands.
    const QString noChat = QStringLiteral("the session has no chat: its party is no contact of the account");
    // A contact may be named by its id or its address; the chats are kept
    // under its id, so every command finds the same chat either way.
    QString first = arguments.value(0);
    // Only a first argument of the kind Contact is replaced by the id. A Party stays as given,
    // since it may be a number, and commands with a contact in second place, such as meeting-join,
    // look it up themselves.
    if (!entry->arguments.isEmpty() && entry->arguments.first().second == Kind::Contact) {
        if (Contact *contact = account->contextHandle()->findContact(first))
            first = contact->value(Contact::IdentifierValue).toString();
    }
    // value() gives an empty string when the command has fewer arguments, so both names can be set
    // before it is known which branch will run.
    const QString second = arguments.value(1);
    bool done = false;
    // A call to the user goes where the user's call services send it; only
    // a call that rings here reaches the client.
    const bool callsTheUser = name == QLatin1String("incoming-call") || name == QLatin1String("video-call")
        || name == QLatin1String("incoming-call-alert") || name == QLatin1String("session-request");
    // held-call and executive-call are not in this group and start without asking the routing. For
    // a session-request true is passed, so a user who is talking is asked about the call and it is
    // not declined as busy.
    const ProviderCallRouting::Decision route =
        callsTheUser ? ProviderCallRouting::decide(account, name == QLatin1String("session-request"))
                     : ProviderCallRouting::Decision();
    // A diverted call ends here without a session. outcome then holds the text of divert, for
    // example "declined by do not disturb", where a caller would otherwise find "session 12". For
    // the command this counts as success, since the provider did what the user's services say.
    if (route.route != ProviderCallRouting::Ring) {
        const QString diverted = ProviderCallRouting::divert(account, first, route);
        if (outcome)
            *outcome = diverted;
        return QString();
    }
    if (name == QLatin1String("incoming-call") || name == QLatin1String("video-call")) {
        // Both start functions answer the id of the new session, with 0 for none. followRinging
        // needs that id to find the session, so it can only come afterwards. It returns at once
        // when the decision names no onward route.
        const int sessionId = name == QLatin1String("incoming-call") ? CoreControl::startAlert(first)
                                                                     : CoreControl::startCall(first, true, true);
        done = sessionId != 0;
        if (done)
            ProviderCallRouting::followRinging(account, sessionId, first, route);
        if (done && outcome)
            *outcome = QStringLiteral("session %1").arg(sessionId);
    } else if (name == QLatin1String("end-call")) {
        done = CoreControl::endCall(first.toInt());
    } else if (name == QLatin1String("chat")) {
        // Three places learn of the message in turn, and each only when the one before took it:
        // the contact's conversation, the timeline and the chat session that announces it. A
        // conversation that refuses the text therefore leaves no timeline entry behind.
        CoreTimelineRecord record = ProviderCallRouting::incomingRecord(TimelineEntry::Chat, first, account);
        record.text = second;
        // The message joins the contact's chat and the timeline's entry of it.
        done = account->chats()->receive(record.contactId, second) && CoreControl::addChatMessage(record) > 0;
        // The contact's chat session announces the message.
        if (done)
            account->sessionControl()->receiveChat(account->contextHandle()->findContact(first), second);
    } else if (name == QLatin1String("chat-withdraw")) {
        // Where a branch can name the reason, it returns it at once. Leaving done false would give
        // only the general answer that the client did not take the command.
        if (!account->chats()->withdrawLast(first))
            return QStringLiteral("the contact has no message to take back");
        done = true;
    } else if (name == QLatin1String("chat-leave")) {
        if (!account->chats()->leave(first))
            return QStringLiteral("the contact is no member of its chat");
        done = true;
    } else if (name == QLatin1String("chat-delete")) {
        if (!account->chats()->remove(first))
            return QStringLiteral("the contact has no chat");
        done = true;
    } else if (name == QLatin1String("file")) {
        // An offer may be the first thing that happens between the two, so the conversation is
        // made when it is missing. file-fail below only looks for an existing one, because a
        // contact without a chat cannot be sending a file.
        ChatConversation *chat = account->chats()->ensureConversation(first);
        if (!chat->offerFile(first, second, arguments.at(2).toLongLong()))
            return QStringLiteral("the contact is no member of its chat");
        done = true;
    } else if (name == QLatin1String("file-fail")) {
        ChatConversation *chat = account->chats()->conversation(first);
        if (!chat || !chat->breakOffTransfer())
            return QStringLiteral("the contact sends no file");
        done = true;
    } else if (name == QLatin1String("web-pop")) {
        if (!CoreControl::sendWebPop(first.toInt(), second))
            return QStringLiteral("the session has no call");
        done = true;
    } else if (name == QLatin1String("recording")) {
        // checkTarget has confirmed the session, so only the call can be missing, as in a session
        // that is a chat alone. The other branches that work on a call test for it in the same
        // way.
        Call *call = CoreSessionControl::signedIn()->session(first.toInt())->call();
        if (!call)
            return QStringLiteral("the session has no call");
        call->setRecordingState(second == QLatin1String("on") ? Call::Recording : Call::NotRecording);
        done = true;
    } else if (name == QLatin1String("remote-hold")) {
        Call *call = CoreSessionControl::signedIn()->session(first.toInt())->call();
        if (!call)
            return QStringLiteral("the session has no call");
        // setRemoteHold refuses a change that does not fit the state of the call. The direction
        // that was asked for then tells which reason to give: a hold needs a connected call, and a
        // resume needs a hold by the other side.
        if (!call->setRemoteHold(second == QLatin1String("on")))
            return second == QLatin1String("on") ? QStringLiteral("the call is not connected")
                                                 : QStringLiteral("the other side does not hold the call");
        done = true;
    } else if (name == QLatin1String("caller-info")) {
        Call *call = CoreSessionControl::signedIn()->session(first.toInt())->call();
        if (!call)
            return QStringLiteral("the session has no call");
        call->remotePartyInfo()->setInfoAddress(second.trimmed());
        done = true;
    } else if (name == QLatin1String("park-pickup")) {
        if (!CoreSessionControl::signedIn()->pickUpParkedCall(first))
            return QStringLiteral("no call is parked in the slot");
        done = true;
    } else if (name == QLatin1String("presence")) {
        // presenceValue cannot give -1 here, because check ran it on the same text and refused
        // anything that is no state.
        done = CoreControl::setContactPresence(first, presenceValue(second)) > 0;
    } else if (name == QLatin1String("rename-contact")) {
        Contact *contact = account->contextHandle()->findContact(first);
        done = contact != nullptr;
        // The name passes through OutsideText::name before it is stored, as the names of groups,
        // directory persons and remote locations do in their branches.
        if (contact)
            contact->setValue(ContactProperties::DisplayName, OutsideText::name(second));
    } else if (name == QLatin1String("remove-contact")) {
        Contact *contact = account->contextHandle()->findContact(first);
        CoreContactService *contacts = account->coreService()->contacts();
        // The removal runs only for a contact that the contact service says it stores. For any
        // other contact known to the account done stays false and nothing is removed.
        done = contact && contacts && contacts->isStored(contact);
        if (done)
            contacts->removeContact(contact);
    } else if (name == QLatin1String("room-state")) {
        account->contextHandle()->ownContact()->setValue(ContactProperties::RoomState, first.toInt());
        done = true;
    } else if (name == QLatin1String("hub-page")) {
        // The page is a direct child of the account and is found again by its type, so an account
        // has at most one and it goes away with the account. "off" stops the page but keeps the
        // object for the next "on"; before any "on" it merely creates a page that does not serve.
        auto *page = account->findChild<ProviderHubPage *>(QString(), Qt::FindDirectChildrenOnly);
        if (!page)
            page = new ProviderHubPage(account);
        if (first == QLatin1String("on")) {
            if (!page->start(ProviderHubPage::demoPort))
                return QStringLiteral("the hub page's port is taken");
        } else {
            page->stop();
        }
        done = true;
    } else if (name == QLatin1String("web-button-page")) {
        // Unlike the hub page, this object exists only while the button may be redirected: "on"
        // makes it and "off" deletes it. Its presence is what tells "off" that there is an address
        // to give back.
        auto *page = account->findChild<ProviderWebButtonPage *>(QString(), Qt::FindDirectChildrenOnly);
        const int key = WebButtonLink::UrlKeyBase;
        if (first == QLatin1String("on")) {
            if (!page) {
                // The button's own address is saved only when the page object is made. If a second
                // "on" saved it again, it would store the page's address as the original, and
                // "off" could not bring the real one back.
                page = new ProviderWebButtonPage(account);
                page->setProperty("ownAddress", account->contextHandle()->value(key));
            }
            // The button is pointed at the page only once the page is served. After a failed start
            // the button keeps its address, and the object stays with the saved address for
            // another try.
            done = page->start();
            if (done)
                account->contextHandle()->setValue(key, page->address());
        } else {
            // Without a page there is nothing to undo, and the command still succeeds. The address
            // has to be restored before the delete, since it is kept as a property of the page.
            if (page) {
                account->contextHandle()->setValue(key, page->property("ownAddress"));
                delete page;
            }
            done = true;
        }
    } else if (name == QLatin1String("core-view")) {
        account->viewSource()->setViewText(first);
        done = true;
    } else if (name == QLatin1String("core-view-subject")) {
        Contact *contact = account->contextHandle()->findContact(first);
        done = contact != nullptr;
        if (contact)
            account->viewSource()->setSubject(contact);
    } else if (name == QLatin1String("login-tokens")) {
        // The setting is kept as a refusal, so the test is turned round: "on" sets refused to
        // false and "off" sets it to true.
        CoreAccountControl::setLoginTokensRefused(first != QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("spaces")) {
        account->sessionControl()->setSpacesOffered(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("contacts-editable")) {
        CoreContactService *contacts = account->coreService()->contacts();
        // The contact service can be missing. done then stays false, so the command is refused and
        // does not look carried out.
        done = contacts != nullptr;
        if (contacts)
            contacts->setListEditable(first == QLatin1String("on"));
    } else if (name == QLatin1String("directory-person")) {
        const QString full = OutsideText::name(first);
        // The last blank divides the name: "A B C" gives the given name "A B" and the family name
        // "C". A name of one word has no blank, so lastIndexOf answers -1; the whole name becomes
        // the given name and no family name is entered.
        const int blank = full.lastIndexOf(QLatin1Char(' '));
        QVariantMap person{{QString::number(CoreContactDirectoryLookup::FullName), full},
                           {QString::number(ContactProperties::WorkPhone), second}};
        person.insert(QString::number(CoreContactDirectoryLookup::GivenName), blank > 0 ? full.left(blank) : full);
        if (blank > 0)
            person.insert(QString::number(CoreContactDirectoryLookup::FamilyName), full.mid(blank + 1));
        // The directory is reported as available together with the new person, so that a search
        // has a directory to ask even if the account had none before.
        CoreContactDirectoryLookup::addPerson(person);
        account->searchSource()->setDirectoryAvailable(true);
        done = true;
    } else if (name == QLatin1String("join-group") || name == QLatin1String("leave-group")) {
        // Both commands need the same contact and differ only in the last step. The contact is the
        // one that changes its membership; the group is given by its number alone.
        Contact *contact = account->contextHandle()->findContact(first);
        done = contact != nullptr;
        if (contact && name == QLatin1String("join-group"))
            contact->joinGroup(second.toInt());
        else if (contact)
            contact->leaveGroup(second.toInt());
    } else if (name == QLatin1String("group-add") || name == QLatin1String("group-rename")
               || name == QLatin1String("group-move") || name == QLatin1String("group-remove")) {
        // All four commands first look for a group with the given id. group-add requires that
        // there is none, and the other three require that there is one; otherwise done stays
        // false. The ids are compared as numbers, so "07" finds group 7.
        CoreGroupList *groups = CoreGroupList::forContext(account->contextHandle());
        CoreGroupEntry *group = nullptr;
        for (CoreGroupEntry *each : groups->groups()) {
            if (each->id() == first.toInt())
                group = each;
        }
        if (name == QLatin1String("group-add")) {
            // An id already in use is refused before addGroup is reached. The id is handed over
            // twice, once as a number and once as the text that was given.
            done = !group && groups->addGroup(first.toInt(), OutsideText::name(second), first) != nullptr;
        } else if (group && name == QLatin1String("group-rename")) {
            group->setName(OutsideText::name(second));
            done = true;
        } else if (group && name == QLatin1String("group-move")) {
            // The list moves and removes groups by their key, which is not the id that the command
            // names. The key is read from the group found above.
            groups->moveGroup(group->key(), second.toInt());
            done = true;
        } else if (group && name == QLatin1String("group-remove")) {
            groups->removeGroup(group->key());
            done = true;
        }
    } else if (name == QLatin1String("request")) {
        // Gives each presence request of this run an id of its own, r-p-1, r-p-2 and so on. The
        // command takes the name before the address, whereas addPresenceRequest receives the
        // address first.
        static int number = 0;
        done = CoreControl::addPresenceRequest(QStringLiteral("r-p-%1").arg(++number), second, first) > 0;
    } else if (name == QLatin1String("prompt")) {
        done = CorePromptControl::requestAccountPrompt(false) > 0;
    } else if (name == QLatin1String("error")) {
        done = CoreControl::raiseSessionError(first.toInt(), CommsCore::DetailNone) > 0;
    } else if (name == QLatin1String("share-start")) {
        // Only a call in progress can carry a share; one that still rings
        // would show an empty stage until it ended.
        const CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        if (session->state() != CommunicationSession::Connected)
            return QStringLiteral("the session is not connected");
        // The share has to exist before a frame can be delivered to it. done needs both steps, so
        // a share that got no picture is not reported as started.
        ShareBase *share = CoreMediaControl::startShare(first.toInt());
        done = share && CoreMediaControl::deliverShareFrame(first.toInt(), sharedScreen());
        // The other side shares its own screen.
        const Contact *party = session->contact();
        // A party that is a plain number has no contact and therefore no id to report; its share
        // runs without a named sharer. The sharer command can name one later.
        if (done && party)
            share->reportSharer(nullptr, party->value(Contact::IdentifierValue).toString());
    } else if (name == QLatin1String("share-class")) {
        const CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        if (session->state() != CommunicationSession::Connected)
            return QStringLiteral("the session is not connected");
        // The cast gives null both when nobody shares and when the other side does, so only the
        // user's own share stops the command. A share of the other side that is running may be
        // started again in the new class.
        if (qobject_cast<const OwnShare *>(session->share()))
            return QStringLiteral("you share in the session");
        const bool meeting = second == QLatin1String("meeting");
        ShareBase *share = CoreMediaControl::startShare(first.toInt(), meeting ? CoreMediaControl::MeetingShareClass
                                                                              : CoreMediaControl::ScreenShareClass);
        done = share && CoreMediaControl::deliverShareFrame(first.toInt(), sharedScreen());
    } else if (name == QLatin1String("meeting-offer") || name == QLatin1String("meeting-offer-end")) {
        // An empty title takes the offer back. It can only come from meeting-offer-end, because
        // check refuses a blank title for meeting-offer.
        account->meetingTransfer()->offerMeeting(name == QLatin1String("meeting-offer") ? first : QString());
        done = true;
    } else if (name == QLatin1String("share-pause")) {
        ShareBase *share = CoreSessionControl::signedIn()->session(first.toInt())->share();
        // Only the side that shares can pause, so the user's own share is refused in the same way
        // as no share at all.
        if (!share || qobject_cast<OwnShare *>(share))
            return QStringLiteral("nobody else shares in the session");
        share->setPausedBySharer(second == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("share-stop")) {
        done = CoreMediaControl::endShare(first.toInt());
    } else if (name == QLatin1String("meeting-chat")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        if (session->isChatActive())
            return QStringLiteral("the session has a chat already");
        // A session can hold a conversation without its chat being active; that one is then used
        // and no second is made. A new one is a group conversation named after the session,
        // meeting-12 for session 12, and has the session as its parent, so it does not outlive it.
        if (!session->chat())
            session->setChat(new ChatConversation(QStringLiteral("meeting-%1").arg(first), ChatConversation::Group,
                                                  {}, session));
        session->setChatActive(true, true);
        // The state is read back after the change, so a session that did not activate its chat
        // leads to the refusal and not to a false success.
        done = session->isChatActive();
    } else if (name == QLatin1String("session-call")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        if (session->call())
            return QStringLiteral("the session has a call already");
        // The call is filled in completely before setCall attaches it. Whoever hears of it from
        // the session therefore finds an incoming call with an address that rings, and not an
        // empty one.
        auto *call = new Call(session);
        call->setIncoming(true);
        call->setRemoteAddress(session->remoteParty());
        call->setState(Call::Ringing);
        // The call has to be attached while it still rings, or the session would never show the
        // ringing. The timer has the call as its context, so a call deleted before the next turn
        // is not touched.
        session->setCall(call);
        // The far end's side connects the call on the next turn.
        QTimer::singleShot(0, call, [call] { call->setState(Call::Active); });
        done = true;
    } else if (name == QLatin1String("session-chat")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        if (session->isChatActive())
            return QStringLiteral("the session has a chat already");
        // A chat needs a conversation: a call with a number has none.
        if (!session->chat())
            return noChat;
        // The chat is switched on in the conversation the session already has. In contrast to
        // meeting-chat, none is made here, so the session must have one before this line.
        session->setChatActive(true, true);
        done = session->isChatActive();
    } else if (name == QLatin1String("session-notice")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        if (!session->chat())
            return noChat;
        if (!session->raiseChatNotice())
            return QStringLiteral("the session's chat gave this notice already");
        done = true;
    } else if (name == QLatin1String("session-features")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        if (!session->chat())
            return noChat;
        session->features()->reportChange();
        done = true;
    } else if (name == QLatin1String("chat-pane")) {
        const bool show = second == QLatin1String("on");
        // Only showing needs a conversation. Hiding is accepted for a session without one too,
        // where it asks for what is the case anyway.
        if (show && !CoreSessionControl::signedIn()->session(first.toInt())->chat())
            return noChat;
        done = CoreControl::requestSessionChat(first.toInt(), show);
    } else if (name == QLatin1String("contact-card")) {
        // Mode 1 shows the card, 0 closes it.
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        session->requestContactCard(second == QLatin1String("on") ? 1 : 0);
        done = true;
    } else if (name.startsWith(QLatin1String("participant-"))) {
        // The commands with this prefix share the session and are told apart inside.
        // participant-join has to come first, because it is the command that turns a plain call
        // into a conference; the test for a participant list below it would refuse such a call.
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        if (name == QLatin1String("participant-join")) {
            if (!session->call())
                return QStringLiteral("the session has no call");
            session->joinConferenceParty(second);
            return QString();
        }
        CoreParticipantsSource *participants = session->participantsSource();
        if (!participants)
            return QStringLiteral("the session is no conference");
        if (name == QLatin1String("participant-refuse")) {
            static const QHash<QString, CoreConferenceControl::Operation> requests{
                {QStringLiteral("lock"), CoreConferenceControl::Lock},
                {QStringLiteral("unlock"), CoreConferenceControl::Unlock},
                {QStringLiteral("mute"), CoreConferenceControl::SetAudio},
                {QStringLiteral("dismiss"), CoreConferenceControl::Remove},
                {QStringLiteral("grant"), CoreConferenceControl::GrantRole},
                {QStringLiteral("revoke"), CoreConferenceControl::RevokeRole}};
            if (!requests.contains(second))
                return QStringLiteral("the request is none of lock, unlock, mute, dismiss, grant and revoke");
            // Without a control object only two of the six requests can be refused, muting and
            // dismissing, and they go to the participant controller. The word was tested against
            // the full list before, so lock, unlock, grant and revoke get the answer that there is
            // no control and not that the word is unknown.
            if (!participants->controlObject()) {
                // A meeting acts on one participant at a time.
                if (second == QLatin1String("mute"))
                    participants->participantController()->refuseNext(CoreParticipantController::Mute);
                else if (second == QLatin1String("dismiss"))
                    participants->participantController()->refuseNext(CoreParticipantController::Drop);
                else
                    return QStringLiteral("the conference has no control");
                return QString();
            }
            // This only arms the refusal. Nothing is seen until the client next makes a request of
            // that kind, and the command itself reports success at once.
            participants->controlObject()->refuseNext(requests.value(second));
            return QString();
        }
        // The id is tried first. If no participant has it, the loop takes the first other one with
        // exactly that name. Of two participants with the same name, the second can thus only be
        // reached by its id.
        CommsSessionParticipant *participant = participants->participant(second);
        for (CommsSessionParticipant *each : participants->participants()) {
            if (!participant && !each->isOwn() && each->name() == second)
                participant = each;
        }
        // The loop passes over the user's own entry, but the lookup by id can still find it. The
        // second test catches that case, so these commands cannot mute the user, change their role
        // or remove them.
        if (!participant || participant->isOwn())
            return QStringLiteral("the conference has no other participant of that name or id");
        // Used for muting and presenting only. participant-leave has no third argument and
        // participant-kind has another word there, and both leave this value alone.
        const bool on = arguments.value(2) == QLatin1String("on");
        if (name == QLatin1String("participant-leave")) {
            done = participants->removeParticipant(participant->participantId());
        } else if (name == QLatin1String("participant-mute")) {
            participant->setMuted(on);
            done = true;
        } else if (name == QLatin1String("participant-kind")) {
            participant->setKind(participantKind(arguments.value(2)));
            done = true;
        } else {
            // Only participant-present is left at this point, so it needs no test of its own. A
            // new command with the prefix has to be matched above, or it would end here and change
            // a role.
            participant->setRole(on ? CommsSessionParticipant::Presenter : CommsSessionParticipant::Attendee);
            done = true;
        }
    } else if (name == QLatin1String("conference-mode") || name == QLatin1String("own-mute-only")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        CoreParticipantsSource *participants = session->participantsSource();
        // own-mute-only works on the user's own entry, so it has to exist. conference-mode does
        // not use it, but is held to the same condition: a list without the user is not treated as
        // a conference they take part in.
        if (!participants || !participants->ownParticipant())
            return QStringLiteral("the session is no conference");
        if (name == QLatin1String("conference-mode"))
            session->setConferenceMode(CommunicationSession::ConferenceMode(conferenceMode(second)));
        else
            participants->ownParticipant()->setMutesOnlyItself(second == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("group-call")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        if (!session->call())
            return QStringLiteral("the session has no call");
        // A second group-call is refused with its own reason, because isGroup would be true
        // afterwards either way and the repeated command would look like a change.
        if (session->isGroup())
            return QStringLiteral("the session is a group already");
        session->setGroup(true);
        done = session->isGroup();
    } else if (name == QLatin1String("share-error")) {
        ShareBase *share = CoreSessionControl::signedIn()->session(first.toInt())->share();
        if (!share)
            return QStringLiteral("the session has no share");
        // The command names the kind before the number, while the share takes the number first.
        // For "count" and 3 the call is reportError(3, 0).
        share->reportError(arguments.at(2).toInt(), shareErrorKind(second));
        done = true;
    } else if (name == QLatin1String("sharer")) {
        ShareBase *share = CoreSessionControl::signedIn()->session(first.toInt())->share();
        // The user's own share shows the user's screen, so there is no other sharer to name. It is
        // recognised by its running state here, where share-pause goes by the type of the share.
        if (!share || share->state() == ShareBase::OwnShareRunningState)
            return QStringLiteral("nobody else shares in the session");
        share->reportSharer(nullptr, second);
        done = true;
    } else if (name == QLatin1String("user-notice")) {
        CoreSessionControl::signedIn()->session(first.toInt())->reportNotice(second.toInt(), arguments.at(2));
        done = true;
    } else if (name == QLatin1String("contact-link")) {
        Contact *contact = account->contextHandle()->findContact(first);
        if (!contact)
            return QStringLiteral("no such contact");
        const bool open = second == QLatin1String("on");
        // An existing tie is reused, so switching a contact on and off changes one link. A contact
        // without a link gets a new one even for "off", and it then begins as closed. Closed state
        // and readiness are set before setLink, so the contact receives a link that is already in
        // its final state.
        auto *link = contact->link() ? contact->link() : new CoreContactLink;
        link->setClosedState(open ? 0 : 1);
        link->setReady(open);
        contact->setLink(link);
        done = true;
    } else if (name == QLatin1String("held-content")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        session->shareHolder()->setReady(second == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("session-attention")) {
        // The form check lets 0 to 999999 through, so the upper bound of this command is tested
        // here. A negative level cannot arrive.
        if (second.toInt() > 3)
            return QStringLiteral("the level is none of 0 to 3");
        CoreSessionControl::signedIn()->session(first.toInt())->setAttentionLevel(second.toInt());
        done = true;
    } else if (name == QLatin1String("owner-ended")) {
        CoreSessionControl::signedIn()->session(first.toInt())->setEndedByOwner(second == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("share-limit") || name == QLatin1String("share-fixed-error")) {
        ShareBase *share = CoreSessionControl::signedIn()->session(first.toInt())->share();
        if (!share)
            return QStringLiteral("the session has no share");
        // The share is marked as limited before the seconds are reported, so the report concerns a
        // share that is known to have a limit. The conversion to unsigned is exact, since the form
        // check admits no negative number.
        if (name == QLatin1String("share-limit")) {
            share->setTimeLimited(true);
            share->reportTimeLimit(second.toUInt());
        } else {
            share->reportFixedError();
        }
        done = true;
    } else if (name == QLatin1String("session-error")) {
        CoreSessionControl::signedIn()->session(first.toInt())->reportCoreError(second.toInt());
        done = true;
    } else if (name == QLatin1String("presenting")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        ShareBase *share = session->share();
        // The tests for "on" run from the session to its share. The user's own share is looked for
        // before any other, so the answer says whether it is the user or someone else who stands
        // in the way.
        if (second == QLatin1String("on")) {
            if (session->state() != CommunicationSession::Connected)
                return QStringLiteral("the session is not connected");
            // The user's own share is the session's share while it runs;
            // one share at a time.
            if (share && share->state() == ShareBase::OwnShareRunningState)
                return QStringLiteral("you present in the session already");
            if (share)
                return QStringLiteral("someone else shares in the session");
            // The share is attached to the session first and set to running afterwards, so the
            // change of state comes from a share that the session already holds. "off" goes the
            // other way round: the share becomes idle while it is still attached and is taken away
            // only then.
            share = new OwnShare;
            session->setShare(share);
            share->setState(ShareBase::OwnShareRunningState);
        } else {
            if (!share || share->state() != ShareBase::OwnShareRunningState)
                return QStringLiteral("you present nothing in the session");
            // The share ends, then goes.
            share->setState(ShareBase::IdleState);
            session->setShare(nullptr);
        }
        done = true;
    } else if (name == QLatin1String("own-video")) {
        Call *call = CoreSessionControl::signedIn()->session(first.toInt())->call();
        if (!call)
            return QStringLiteral("the session has no call");
        // The flag says that the video is stopped, so "off" sets it and "on" clears it.
        call->setOwnVideoStopped(second == QLatin1String("off"));
        done = true;
    } else if (name == QLatin1String("open-room")) {
        account->roomState()->setOffered(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("room-activity")) {
        // Both flags are written each time, so the three words exclude one another: "starting"
        // clears the use, "in-use" clears the start, and "free" clears both.
        account->roomService()->setStarting(first == QLatin1String("starting"));
        account->roomService()->setInUse(first == QLatin1String("in-use"));
        done = true;
    } else if (name == QLatin1String("call-requests")) {
        account->callRequestService()->setOffered(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("room-options")) {
        account->choiceService()->setRoomOptionsOffered(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("service-home")) {
        CoreNavigation::setServiceHomeAvailable(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("meeting")) {
        // What takes part in the meeting is known before anyone hears of it.
        const bool owner = first == QLatin1String("owner");
        CoreSessionControl *control = CoreSessionControl::signedIn();
        // The session is made inside startLiveMeeting and cannot be reached before that returns,
        // so it is set up from the signal that announces it. The user has an active part in either
        // role, but controls the participants only as the owner.
        const QMetaObject::Connection asMeeting = QObject::connect(
            control, &CoreSessionControl::sessionStarted, control, [owner](CommunicationSession *session) {
                session->setActivePart(true);
                session->setControlsParticipants(owner);
            });
        const int sessionId = CoreControl::startLiveMeeting(owner);
        // The connection may last for this one start only. If it stayed, every session that starts
        // later would be given the role from this command as well.
        QObject::disconnect(asMeeting);
        done = sessionId != 0;
        if (done && outcome)
            *outcome = QStringLiteral("session %1").arg(sessionId);
    } else if (name == QLatin1String("meeting-organiser")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        // The organiser is a matter of meetings, so other sessions are refused. The contact was
        // confirmed by checkTarget, which tests second arguments as well as first ones.
        if (!session->isLiveMeeting())
            return QStringLiteral("the session is no meeting");
        session->setOrganiser(account->contextHandle()->findContact(second));
        done = true;
    } else if (name == QLatin1String("meeting-join")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        CoreParticipantsSource *people = session->participantsSource();
        if (!session->isLiveMeeting() || !people)
            return QStringLiteral("the session is no meeting");
        Contact *contact = account->contextHandle()->findContact(second);
        // Presence is judged by the contact and not by the name, so two contacts who share a name
        // can both join. Only those who are in the list now count: a contact taken out by
        // participant-leave can join again.
        const QList<CommsSessionParticipant *> present = people->participants();
        if (std::any_of(present.cbegin(), present.cend(),
                        [contact](const CommsSessionParticipant *each) { return each->contact() == contact; }))
            return QStringLiteral("the contact takes part in the meeting already");
        people->addParticipant(QString(), contact->address(), CommsSessionParticipant::Attendee, false, contact);
        done = true;
    } else if (name == QLatin1String("meeting-method")) {
        CoreParticipantsSource *source = CoreSessionControl::signedIn()->session(first.toInt())->participantsSource();
        if (!source)
            return QStringLiteral("the session has no participants");
        source->makeChoice(meetingMethod(second));
        done = true;
    } else if (name == QLatin1String("presentations")) {
        CorePresentationTracker *tracker = CorePresentationTracker::of(account);
        const bool on = first == QLatin1String("on");
        tracker->setActive(on);
        tracker->setHasClient(on);
        done = true;
    } else if (name == QLatin1String("held-call")) {
        // The record comes with the call, before anyone hears of it. The
        // call is one the core started, not one that rings.
        CoreSessionControl *control = CoreSessionControl::signedIn();
        // The record is put on the session from the signal that announces it, as in the branch for
        // meeting. Attached after startCall had returned, it would come when the session has
        // already been made known, and could no longer hold its window back.
        const QMetaObject::Connection withRecord =
            QObject::connect(control, &CoreSessionControl::sessionStarted, control, [](CommunicationSession *session) {
                auto *record = new CoreSessionRecord;
                record->setTests(true, false, false, false);
                session->setRecord(record);
            });
        const int sessionId = CoreControl::startCall(first, false);
        QObject::disconnect(withRecord);
        done = sessionId != 0;
        if (done && outcome)
            *outcome = QStringLiteral("session %1").arg(sessionId);
    } else if (name == QLatin1String("record-show")) {
        // held-call attaches such a record to the session it starts. A session that has none
        // cannot be shown or closed by way of the record, so record-show and record-close refuse
        // it.
        CoreSessionRecord *record = CoreSessionControl::signedIn()->session(first.toInt())->record();
        if (!record)
            return QStringLiteral("the session has no record");
        record->setShowMode(recordShowMode(second));
        done = true;
    } else if (name == QLatin1String("record-close")) {
        CoreSessionRecord *record = CoreSessionControl::signedIn()->session(first.toInt())->record();
        if (!record)
            return QStringLiteral("the session has no record");
        record->requestClose();
        done = true;
    } else if (name == QLatin1String("home-view")) {
        CoreSessionControl::signedIn()->requestNotification(CoreSessionControl::HomeViewNotification);
        done = true;
    } else if (name.startsWith(QLatin1String("web-tab"))) {
        // The helper gives the complete answer, including the tab's id in outcome, so done plays
        // no part. The prefix covers web-tab, web-tab-redirect and web-tab-close; a new name that
        // begins this way would also land here.
        return runWebTabCommand(name, arguments, account, outcome);
    } else if (name == QLatin1String("home-hub")) {
        // The word "off" stands for an empty address, because an empty argument cannot be given.
        const QString address = first == QLatin1String("off") ? QString() : first;
        CoreServiceBridge *bridge = account->serviceBridge();
        bridge->setHomeHubAddress(address);
        // The bridge answers nothing itself, so its address is read back. After a non-empty
        // address was set and the bridge still holds none, it did not accept it. After "off" both
        // sides are empty and the test passes.
        if (bridge->homeHubAddress().isEmpty() != address.isEmpty())
            return QStringLiteral("the address is no http or https address");
        done = true;
    } else if (name == QLatin1String("guest")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        // The provider lets guests in wherever it sends one.
        session->setAcceptsGuests(true);
        // The key names the request within the session. Its number is told to the caller for
        // information; guest-leave does not take it, but withdraws the last of the open requests.
        const CoreKey key = session->requestGuest(false);
        done = key.isValid();
        if (done && outcome)
            *outcome = QStringLiteral("guest request %1").arg(key.number);
    } else if (name == QLatin1String("guest-leave")) {
        CommunicationSession *session = CoreSessionControl::signedIn()->session(first.toInt());
        // A request that was answered is no longer open, so the list can be empty although a guest
        // asked before. The emptiness has to be tested first, since constLast() needs at least one
        // element.
        const QList<CoreKey> open = session->openGuestRequests();
        if (open.isEmpty())
            return QStringLiteral("no guest waits in the session");
        done = session->withdrawGuest(open.constLast());
    } else if (name == QLatin1String("room-invite")) {
        Contact *contact = account->contextHandle()->findContact(first);
        done = contact != nullptr;
        if (contact)
            account->userRequests()->inviteToRoom(contact);
    } else if (name == QLatin1String("pick-request")) {
        // A form with a name to fill in and the first option chosen.
        CoreFormRecord form;
        form.entries = {{QLatin1String(CoreFormRecord::OptionEntry), true},
                        {QLatin1String(CoreFormRecord::LimitEntry), 0},
                        {QLatin1String(CoreFormRecord::NameEntry), QString()}};
        // "final" gives FinalKind and "other" the number right after it, which is certain to
        // differ from the final one. "none" gives -1, for a request without an item.
        const int itemKind = second == QLatin1String("final") ? CoreRequestItem::FinalKind
            : second == QLatin1String("other")                ? CoreRequestItem::FinalKind + 1
                                                               : -1;
        account->userRequests()->requestContactPick(first, form, itemKind);
        done = true;
    } else if (name == QLatin1String("pick-data")) {
        // The core names the contacts it offers by their addresses.
        QStringList addresses;
        // checkTarget looked up each of these ids just before, so the contacts are used without a
        // test. The trimming has to be the same as there: for "1, 2" the second part is " 2",
        // which would pass the check and could be missed here.
        for (const QString &id : second.split(contactIdSeparator))
            addresses.append(account->contextHandle()->findContact(id.trimmed())->address());
        account->userRequests()->sendPickData(first, addresses);
        done = true;
    } else if (name == QLatin1String("short-list")) {
        // The core lists the other entries one a line.
        QStringList entries;
        // Parts are trimmed and blank ones dropped, so "a; ;b" becomes the two lines a and b
        // without an empty entry between them.
        for (const QString &entry : second.split(textListSeparator)) {
            if (!entry.trimmed().isEmpty())
                entries.append(entry.trimmed());
        }
        account->userRequests()->requestSmallList(first, entries.join(QLatin1Char('\n')));
        done = true;
    } else if (name == QLatin1String("request-result")) {
        account->userRequests()->requestResult(second, first.toInt());
        done = true;
    } else if (name == QLatin1String("request-notice")) {
        account->userRequests()->raiseNotice(first == QLatin1String("b"));
        done = true;
    } else if (name == QLatin1String("registry-list")) {
        QStringList texts;
        // Splits like short-list, but the texts stay a list and are not joined. A value made of
        // separators only, such as ";", passes the form check and raises the notice with an empty
        // list.
        for (const QString &text : first.split(textListSeparator)) {
            if (!text.trimmed().isEmpty())
                texts.append(text.trimmed());
        }
        account->sessionRegistry()->raiseListNotice(texts);
        done = true;
    } else if (name == QLatin1String("reset-account")) {
        // The kept state belongs to the account and does the whole reset itself: services, history
        // and answered requests. Its answer becomes the command's, so a reset that did not succeed
        // is reported as a refusal.
        ProviderAccountState *kept = ProviderAccountState::of(account);
        if (!kept)
            return QStringLiteral("the provider keeps nothing of the account");
        done = kept->resetToProviderFile();
    } else if (name == QLatin1String("tones")) {
        Call *call = CoreSessionControl::signedIn()->session(first.toInt())->call();
        if (!call)
            return QStringLiteral("the session has no call");
        done = true;
        // Only the number of tones is told. What was dialled, which can be a PIN, stays with the
        // call.
        if (outcome)
            *outcome = QStringLiteral("%1 tones heard").arg(call->heardTones().size());
    } else if (name == QLatin1String("creation-refuse")) {
        static const QHash<QString, int> requests{{QStringLiteral("chat"), CoreSessionControl::ChatCreation},
                                                  {QStringLiteral("group"), CoreSessionControl::GroupCreation},
                                                  {QStringLiteral("invitation"),
                                                   CoreSessionControl::InvitationCreation},
                                                  {QStringLiteral("space"), CoreSessionControl::SpaceCreation}};
        if (!requests.contains(first))
            return QStringLiteral("the request is none of chat, group, invitation and space");
        const int request = requests.value(first);
        // Contact groups are created through the group list and the other three through the
        // session control, so the refusal is placed where the next request will arrive. Placed in
        // the session control, a refusal for a group would not reach the list that creates it.
        if (request == CoreSessionControl::GroupCreation)
            CoreGroupList::forContext(account->contextHandle())->refuseNextCreation(second.toInt());
        else
            account->sessionControl()->refuseNextCreation(CoreSessionControl::CreationRequest(request),
                                                          second.toInt());
        done = true;
    } else if (name == QLatin1String("invitations")) {
        // Each element holds the people of one invitation. An empty list has no last element, so
        // the case of no invitation is told as 0 people and last() is not called.
        const QList<QStringList> sent = account->sessionControl()->sentRoomInvitations();
        done = true;
        if (outcome)
            *outcome = QStringLiteral("%1 sent, the last to %2 people")
                           .arg(sent.size())
                           .arg(sent.isEmpty() ? 0 : sent.last().size());
    } else if (name == QLatin1String("sounds")) {
        // What the user would hear: the stand-in plays nothing aloud.
        const CoreMediaService *media = CoreMediaService::instance();
        // Without a media service nothing can play, so the list is empty and the answer is "none",
        // the same as in silence.
        const QStringList playing = media ? media->playingSounds() : QStringList();
        done = true;
        if (outcome)
            *outcome = playing.isEmpty() ? QStringLiteral("none") : playing.join(QStringLiteral(", "));
    } else if (name == QLatin1String("attention")) {
        account->attentionState()->setHoldsAlerts(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("line")) {
        // The contact is certain, because checkTarget admits only one whose line is monitored. The
        // lines go by the contact's key and not by the id. The last case in the chain below is
        // "idle", which ends whatever the line was doing.
        const int key = account->contextHandle()->findContact(first)->contactKey();
        if (second == QLatin1String("ringing"))
            done = CoreControl::ringBlfLine(key, QString()) > 0;
        else if (second == QLatin1String("busy"))
            done = CoreControl::setBlfLineState(key, Contact::LineBusy) > 0;
        else if (second == QLatin1String("calling"))
            done = CoreControl::setBlfLineState(key, Contact::LineOutgoing) > 0;
        else
            done = CoreControl::stopBlfLine(key) > 0;
    } else if (name == QLatin1String("voicemail")) {
        // The party may be a contact or a number; incomingRecord stores an id or an address
        // accordingly, so no distinction is needed here. The user's call services are not asked:
        // the message arrives as such and is not the end of a call.
        done = CoreControl::addVoiceMail(ProviderCallRouting::incomingRecord(TimelineEntry::VoiceMail, first, account)) > 0;
    } else if (name == QLatin1String("voicemail-fax")) {
        CoreTimelineRecord record = ProviderCallRouting::incomingRecord(TimelineEntry::VoiceMail, first, account);
        record.subtype = 2;
        record.document = second;
        done = CoreControl::addVoiceMail(record) > 0;
    } else if (name == QLatin1String("banner")) {
        // Undelivered messages are reported with a count, 1 for "on" and 0 for "off", whereas call
        // forwarding has only the switch. Each banner is set on its own and leaves the other as it
        // was.
        const bool on = second == QLatin1String("on");
        done = first == QLatin1String("undelivered") ? CoreErrorControl::setUndeliveredMessages(on, on ? 1 : 0) > 0
                                                     : CoreErrorControl::setCallForwarding(on) > 0;
    } else if (name == QLatin1String("room-info")) {
        CoreRoomInformation::of(account)->report(first, second, arguments.value(2), arguments.value(3));
        done = true;
    } else if (name == QLatin1String("extension")) {
        // The file name takes its number from the rows listed before the new one is appended: with
        // 2 extensions in the list the third becomes extension-3.ext. The details are set before
        // append, so the list receives a complete entry.
        auto *extension = new CoreExtension(first);
        extension->setDetails(false, QStringLiteral("1.0"), QStringLiteral("Simulated provider"),
                              QStringLiteral("extensions/extension-%1.ext")
                                  .arg(CoreExtensionList::instance()->rowCount() + 1));
        CoreExtensionList::instance()->append(extension);
        done = true;
    } else if (name == QLatin1String("integration-fault")) {
        CoreMailIntegration *integration = CoreMailIntegration::of(account);
        // Both faults are written each time. "prepare" thus ends an earlier "enable" fault and the
        // other way round, and "none" clears the two together.
        integration->setPrepareFails(first == QLatin1String("prepare"));
        integration->setEnableFails(first == QLatin1String("enable"));
        done = true;
    } else if (name == QLatin1String("mode-service")) {
        done = CoreControl::setModeAvailable(first == QLatin1String("on")) > 0;
    } else if (name == QLatin1String("headset")) {
        // An account without an audio device has nothing a headset could be plugged into, so done
        // stays false.
        CoreAudioDevice *device = account->audioDevice();
        if (device)
            device->setHeadset(first == QLatin1String("on"));
        done = device != nullptr;
    } else if (name == QLatin1String("device-add") || name == QLatin1String("device-remove")
               || name == QLatin1String("media-busy")) {
        // The helper answers in the same way as run, with an empty text for success, so its
        // problem can be passed on as it is.
        const QString problem = runDeviceCommand(account, name, arguments);
        if (!problem.isEmpty())
            return problem;
        done = true;
    } else if (name == QLatin1String("session-request")) {
        // The request names the session with a running call, if any: the
        // question is then about putting that call on hold.
        CommunicationSession *running = nullptr;
        // The search comes before startAlert, so the new call is not among the sessions looked at.
        // Only an active call counts; one that is on hold already would not have to be held. With
        // several active calls the first in the list is taken.
        for (CommunicationSession *session : CoreSessionControl::signedIn()->sessions()) {
            if (session->call() && session->call()->state() == Call::Active) {
                running = session;
                break;
            }
        }
        const int sessionId = CoreControl::startAlert(first);
        CommunicationSession *requested = CoreSessionControl::signedIn()->session(sessionId);
        if (!requested)
            return QStringLiteral("the client did not take the call");
        if (running)
            running->setAsksCallQuestion(true);
        // running may be null, and then there is no call to put on hold. The request may be null
        // as well; the call still rings in that case and outcome still names its session.
        CoreSessionRequest *request = account->sessionEvents()->requestSession(requested, running);
        // Taking the new call up holds the running one.
        if (request)
            request->setHeldOnAccept(running);
        // Asking as a waiting call skips only the busy rule. The decision can still name where the
        // call goes when nobody answers, so its ringing is followed like that of an ordinary call.
        ProviderCallRouting::followRinging(account, sessionId, first, route);
        done = true;
        if (outcome)
            *outcome = QStringLiteral("session %1").arg(sessionId);
    } else if (name == QLatin1String("executive-call")) {
        // The call is the executive's from the start, before anyone hears of it.
        CoreSessionControl *control = CoreSessionControl::signedIn();
        // The call is marked from the signal that announces its session, and the connection ends
        // right after the start so that no later call is marked. A session without a call is left
        // as it is.
        const QMetaObject::Connection asExecutive =
            QObject::connect(control, &CoreSessionControl::sessionStarted, control, [](CommunicationSession *session) {
                if (session->call())
                    session->call()->setExecutiveCall(true);
            });
        // This call did not go through the routing, so do not disturb and the forwardings have no
        // say in it, and no onward route is followed after some rings.
        const int sessionId = CoreControl::startAlert(first);
        QObject::disconnect(asExecutive);
        done = sessionId != 0;
        if (done && outcome)
            *outcome = QStringLiteral("session %1").arg(sessionId);
    } else if (name == QLatin1String("call-executive")) {
        Call *call = CoreSessionControl::signedIn()->session(first.toInt())->call();
        if (!call)
            return QStringLiteral("the session has no call");
        call->setExecutiveCall(second == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("incoming-call-alert")) {
        // The alert info comes with the call, before anyone hears of it.
        CoreSessionControl *control = CoreSessionControl::signedIn();
        // The text is copied into the handler by value. The handler runs while startAlert
        // announces the session; an alert info set after startAlert has returned would come when
        // listeners have already been told of the call.
        const QString alert = second;
        const QMetaObject::Connection withAlert =
            QObject::connect(control, &CoreSessionControl::sessionStarted, control, [alert](CommunicationSession *session) {
                if (session->call())
                    session->call()->setAlertInfo(alert);
            });
        const int sessionId = CoreControl::startAlert(first);
        // Cutting the connection here keeps the alert info to this one call; otherwise the next
        // call to start would carry it too.
        QObject::disconnect(withAlert);
        done = sessionId != 0;
        if (done)
            ProviderCallRouting::followRinging(account, sessionId, first, route);
        if (done && outcome)
            *outcome = QStringLiteral("session %1").arg(sessionId);
    } else if (name == QLatin1String("notice")) {
        // The three notices come from three places: the session events, their first part and the
        // session registry. checkForm admits no fourth word, so the last branch can only mean the
        // registry.
        if (first == QLatin1String("maintenance"))
            account->sessionEvents()->raiseServiceNotice();
        else if (first == QLatin1String("service"))
            account->sessionEvents()->firstPart()->raiseServiceNotice();
        else
            account->sessionRegistry()->raiseNotice();
        done = true;
    } else if (name == QLatin1String("left")) {
        account->sessionRegistry()->raisePartyLeft(account->contextHandle()->findContact(first));
        done = true;
    } else if (name == QLatin1String("core-error")) {
        account->sessionEvents()->raiseCoreError(first.toInt(), second);
        done = true;
    } else if (name == QLatin1String("error-notice")) {
        account->secondSessionEvents()->raiseErrorCode(first.toInt());
        done = true;
    } else if (name == QLatin1String("limit-notice")) {
        account->sessionEvents()->raiseLimitNotice(first.toInt());
        done = true;
    } else if (name == QLatin1String("debug-text")) {
        account->sessionEvents()->firstPart()->raiseDebugText(first);
        done = true;
    } else if (name == QLatin1String("ring-alternative")) {
        account->sessionEvents()->switchAlternativeRing(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("password-changes")) {
        CoreControl::setPasswordChangesAccepted(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("service")) {
        // The index is valid, because check found the name with the same function. The account may
        // still have no part for that service, and the part may refuse the new state; both leave
        // done false.
        CoreStatePart *service = account->servicePart(CoreAccount::serviceIndexOf(first));
        done = service
            && service->setState(second == QLatin1String("up") ? CoreStatePart::Ready : CoreStatePart::Stopped);
    } else if (name == QLatin1String("service-refuse")) {
        account->callServiceManager()->refuseNumber(first);
        done = true;
    } else if (name == QLatin1String("service-set")) {
        // A service that the provider does not offer is caught first, so the answer names the
        // reason. After that, a refusal by setProviderActive is the only way to the general
        // answer.
        if (!account->callServiceManager()->service(callServiceKind(first)))
            return QStringLiteral("the provider offers the account no such call service");
        done = account->callServiceManager()->setProviderActive(callServiceKind(first), second == QLatin1String("on"));
    } else if (name.startsWith(QLatin1String("entry-"))) {
        // For entry-gate the argument is "on" or "off" and never "second", so this picks the first
        // call feature, which is the one that command is about.
        CoreCallFeature *feature = first == QLatin1String("second") ? CoreCallFeature::secondOf(account)
                                                                    : CoreCallFeature::firstOf(account);
        if (!feature)
            return QStringLiteral("the account has no such call feature");
        if (name == QLatin1String("entry-gate")) {
            if (!feature->gate())
                return QStringLiteral("the first call feature has no gate");
            feature->gate()->setOpen(first == QLatin1String("on"));
            done = true;
        } else if (name == QLatin1String("entry-pending")) {
            CoreEntry *added = feature->addEntry(second.toInt());
            added->setSecondOperationAllowed(arguments.value(2) == QLatin1String("on"));
            done = true;
        } else {
            // Takes the first entry in the list that still waits and passes over those already
            // taken up. Which state counts as waiting depends on the kind of the entry, so each is
            // compared with the pending state of its own kind and not with one fixed value.
            CoreEntry *waiting = nullptr;
            {
                // The references go before the entry does.
                const QList<CountedRef<CoreEntry>> held = feature->entries();
                for (const CountedRef<CoreEntry> &entry : held) {
                    if (!waiting && entry->state() == CoreEntry::pendingStateOf(entry->kind()))
                        waiting = entry.get();
                }
            }
            if (!waiting)
                return QStringLiteral("no entry waits on that call feature");
            done = feature->dropEntry(waiting);
        }
    } else if (name == QLatin1String("call-settings-lock")) {
        account->callServiceManager()->setCallSettingsLocked(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("service-answers")) {
        account->callServiceManager()->setAnswering(first == QLatin1String("on"));
        done = true;
    } else if (name.startsWith(QLatin1String("ring-"))) {
        // ring-alternative begins with the same letters but has nothing to do with simultaneous
        // ring. It is matched in a branch further up, and this test of the prefix has to stay
        // behind that one.
        SimultaneousRingService *ring = account->simultaneousRingService();
        if (!ring)
            return QStringLiteral("the provider offers the account no simultaneous ring");
        // The state is copied, changed and handed back as a whole, so the three commands end in
        // the same call. A command that returns early with a problem has changed only the copy.
        SimultaneousRingService::State state = ring->state();
        // Both sides are compared in their normalised form, so two spellings with the same normal
        // form count as one number. For ring-set the argument is "on" or "off", and the result of
        // this search is not used.
        const QString wanted = CommsCore::normalizePhoneNumber(first);
        const auto held = std::find_if(state.numbers.begin(), state.numbers.end(), [&wanted](const auto &number) {
            return CommsCore::normalizePhoneNumber(number.number) == wanted;
        });
        if (name == QLatin1String("ring-add")) {
            if (held != state.numbers.end())
                return QStringLiteral("the number rings with the calls already");
            // The duplicate is tested before the limit, so a number that is already in a full list
            // is reported as ringing already and not as one too many.
            if (state.numbers.size() >= SimultaneousRingService::MaximumNumbers)
                return QStringLiteral("simultaneous ring holds ten numbers already");
            state.numbers.append({first.trimmed(), false});
        } else if (name == QLatin1String("ring-remove")) {
            if (held == state.numbers.end())
                return QStringLiteral("the number does not ring with the calls");
            // held is an iterator into the numbers of the copied state. It is valid here because
            // the list has not been changed since the search; an append before this point could
            // have made it useless.
            state.numbers.erase(held);
        } else {
            state.active = first == QLatin1String("on");
        }
        ring->takeProviderState(state);
        done = true;
    } else if (name.startsWith(QLatin1String("location-"))) {
        RemoteLocationService *locations = account->remoteLocationService();
        if (!locations)
            return QStringLiteral("the provider offers the account no remote locations");
        // A location that the other side adds is active from the start; location-set switches it
        // off. The last of the three branches has no test of the name, so a new command with this
        // prefix needs one before it.
        if (name == QLatin1String("location-add")) {
            RemoteLocation::Values values;
            values.number = first.trimmed();
            values.description = OutsideText::name(second);
            values.active = true;
            if (!locations->providerAdd(values))
                return QStringLiteral("the number is a remote location already");
        } else if (name == QLatin1String("location-remove")) {
            if (!locations->providerRemove(first))
                return QStringLiteral("the number is no remote location");
        } else if (!locations->providerSetActive(first, second == QLatin1String("on"))) {
            return QStringLiteral("the number is no remote location");
        }
        done = true;
    } else if (name == QLatin1String("voicemail-set")) {
        account->voiceMailService()->setProviderEnabled(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("voicemail-answers")) {
        account->voiceMailService()->setAnswering(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("call-control")) {
        done = account->callControlService()->setProviderMode(callControlMode(first));
    } else if (name == QLatin1String("call-control-number")) {
        account->callControlService()->setProviderNumber(first);
        done = true;
    } else if (name == QLatin1String("blf-ready")) {
        if (!account->busyLampSource())
            return QStringLiteral("the provider gives the account no monitored lines");
        account->busyLampSource()->setReady(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("alert-tone-blocked")) {
        account->alertPlayer()->setBlocked(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("forwarding-rule")) {
        PresenceRuleStore *rules = PresenceRuleStore::forAccount(account);
        const PresenceRuleStore::Rule *held = rules->rule(presenceValue(first));
        if (!held)
            return QStringLiteral("the provider keeps no forwarding rule for that presence state");
        // A copy of the rule is changed and given back through setProviderRule, so the store
        // learns of the change. For "off" and "voicemail" the number in the rule stays as it was;
        // only a number as the target replaces it.
        PresenceRuleStore::Rule rule = *held;
        if (second == QLatin1String("off")) {
            rule.mode = PresenceRuleStore::NoForwarding;
        } else if (second == QLatin1String("voicemail")) {
            rule.mode = PresenceRuleStore::ToVoiceMail;
        } else {
            rule.mode = PresenceRuleStore::ToNumber;
            rule.number = second;
        }
        rules->setProviderRule(rule);
        done = true;
    } else if (name == QLatin1String("forwarding-answers")) {
        PresenceRuleStore::forAccount(account)->setAnswering(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("agent-state")) {
        done = AgentStateService::forAccount(account)->setProviderState(first);
    } else if (name == QLatin1String("agent-queue")) {
        done = AgentStateService::forAccount(account)->setProviderJoined(first, second == QLatin1String("on"));
    } else if (name == QLatin1String("agent-service")) {
        AgentStateService::forAccount(account)->setProviderReady(first == QLatin1String("on"));
        done = true;
    } else if (name == QLatin1String("agent-answers")) {
        AgentStateService::forAccount(account)->setAnswering(first == QLatin1String("on"));
        done = true;
    }
    // Reached by the branches that did not return a reason of their own. A done that is still
    // false covers a service that refused the change, a start that gave no session, and a row of
    // the table without a branch here.
    return done ? QString() : QStringLiteral("the client did not take it now");
}
