#pragma once

// Process-wide operations of the communications core library.
//
// The core keeps its process-wide state in one private object that
// CoreProcessGuard creates and destroys. Every operation below also works
// without a guard: it then acts on a default state made on first use, so unit
// tests can call it directly. All operations are meant for the GUI thread.

#include "commscore/actions/CoreCommandRecord.h"

#include <QList>
#include <QString>
#include <QUrl>

class QObject;
class CoreConfiguration;
class CoreHandle;
class CoreListener;
class CoreNetwork;
class CoreNotifier;
class CoreSession;
class CoreLogContext;
class CoreUpdateService;

namespace CommsCore {

// The first call main makes after the guard exists; kind 0 is a normal start.
void beginCoreStart(int kind);
// The kind given to beginCoreStart, or -1 before it was called.
int coreStartKind();

// Software (2D) scene-graph rendering; off until set.
void set2dRendererEnabled(bool enabled);
bool is2dRendererEnabled();

// The core's animated ("fly") transitions; off until set.
void setFlyEnabled(bool enabled);
bool isFlyEnabled();

// 0, 1 or 2 for the standard client, 3 for the alternate one. It comes from
// the provider file's "applicationMode" (default 0) unless CoreControl set it.
int applicationMode();
// Why the provider file named for this process could not be used: its
// path and a plain description, never the file's contents; empty when it
// was read. Such a file is not replaced by the built-in provider: there
// is no account to sign in with until a usable file is read.
QString providerError();
// Reads the provider's people and history on a worker thread ahead of the
// first sign-in; the client asks once its first window has drawn, so that
// the start does not wait for them.
void readProviderPeopleAhead();

// The meeting side of the core (application mode 3): set up once at start,
// torn down and finished when the client goes. meetingModeStage tells how
// far it got: 0 never set up, 1 set up, 2 torn down, 3 finished.
void meetingModeSetup();
void meetingModeTeardown();
void meetingModeFinish();
int meetingModeStage();
// The two objects the meeting-guest client's settings pages are built over:
// the settings source of a started session (null without a session or
// notifier) and the meeting side's settings store (owned by the core).
QObject *meetingSettingsSource(CoreSession *session, CoreNotifier *notifier);
QObject *meetingSettingsStore();

// Tells the core that this process is the one running instance.
void onPrimaryInstance();
bool isPrimaryInstance();

// The object the client hands over from its default web profile; the core
// keeps a guarded pointer and never owns it.
void setWebProfileObject(QObject *profileObject);
QObject *webProfileObject();

// Whether the core runs in its meeting variant, which gives the session
// windows their meeting menus: in the meeting-guest client (application
// mode 3) unless CoreControl::setGlobalMode says otherwise.
bool isGlobalMode();
// The core's two global feature tests that decide some of the settings the
// client offers; both false unless CoreControl::setGlobalFeatures turned
// them on.
bool hasGlobalFeature();
bool hasSecondFeature();
// The core's level test for participants: whether the organiser may act on
// a participant of that level (CommsSessionParticipant::level). Attendees
// and presenters pass; the organiser, people waiting in the lobby and
// dial-in lines do not.
bool acceptsParticipantLevel(int level);
// The name-order test: whether names of the setting named by key (the
// contact card asks with nameOrderKey) put the family name first; false
// unless setFamilyNameFirst turned it on (control API).
extern const char nameOrderKey[];
bool familyNameFirst(const QString &key);
void setFamilyNameFirst(bool on);
// Whether the queries of search groups follow changes of the account's
// contacts (the people found show their presence as it changes); on unless
// CoreControl::setSearchFollowsContacts turned it off.
bool searchFollowsContacts();

// Runs a command text from the client's pages (a link or a dial string) for
// the account behind handle, with its configuration and the UI language
// code; an empty handle and a null configuration stand for "no account".
// extra is a free text for the command's caller. False for an empty text.
// Every call is kept for the control side (ranCommands); the text is never
// logged, only its size.
// The core may rewrite text in place (the control API names the rewrites).
bool runCommand(const CoreHandle &handle, CoreConfiguration *configuration, QString &text,
                const QString &languageCode, const QString &extra);
// The commands handed over so far, oldest first; CoreControl::reset clears them.
QList<CoreCommandRecord> ranCommands();

// Whether the update service holds an upgrade that may run now; false for a
// null service.
bool isUpdateRunnable(CoreUpdateService *service);
// Runs the service's upgrade through the updater, writing its records under
// the context's category; flags are kept with the run. False when nothing
// could run.
bool runUpdate(CoreUpdateService *service, const CoreLogContext &logContext, int flags);
// Runs the service's upgrade directly (global mode); the three values are
// kept with the run. False when nothing could run.
bool runUpdateDirect(CoreUpdateService *service, int first, int second, int third);

// The core's data folder: <roaming application data>/Kestrana/Lumeris.
// Stored settings live in its "settings" folder. Empty (logged at level 4)
// when the system has no usable data folder.
QString dataDirectory();
// The core's temporary folder, where files handed to the updater go: the
// user's temporary folder itself ($TMPDIR/lumeris-<uid>), since that is
// where the updater looks. Created with access for its owner only when
// missing; empty (logged at level 4) when no private temporary folder is
// available. The data folder is not created here.
QString tempDirectory();

// Where the core finds its files, by path kind: 0 and 1 and 2 name data
// folders, 3 the program folder. The core keeps what it is told; kinds
// outside 0..3 are refused (level 4). path() is empty for a kind never set.
void setPath(int kind, const QString &path);
QString path(int kind);

// The client hands over its program folder and its data folder, each ending
// with a separator; the core keeps them as given.
void setDirectories(const QString &programDirectory, const QString &dataDirectory);
// Empty until setDirectories was called.
QString clientProgramDirectory();
QString clientDataDirectory();

// Lets the core re-read its logging set-up; listeners hear
// CoreListener::LogConfigurationReloaded.
void reloadLogConfiguration();

// Detailed logging of the core. leaveDetailedLogging switches it off and
// answers whether the core agreed (CoreControl can make it refuse; detailed
// logging then stays on).
void enableDetailedLogging();
bool leaveDetailedLogging();
bool isDetailedLoggingEnabled();
// The logging switch of the diagnostic settings; off until set.
void setLogging(bool on);
bool isLoggingOn();

// The language value the core's own texts follow; empty until set.
void setLanguageValue(const QString &code);
QString languageValue();
// Lets the core translate its own texts again (no account is signed in);
// retranslateCount tells how often that was asked.
void retranslate();
int retranslateCount();

// The masked form of a secret for the log: never the secret itself, and the
// same for every secret so that nothing of it (not even its length) shows.
QString maskedSecret(const QString &secret);

// Listeners hear the core's process events (CoreListener::Event). The core
// never owns a listener; a listener unregisters itself when it is destroyed.
// Registering the same listener twice keeps one entry.
void registerCoreListener(CoreListener *listener);
void unregisterCoreListener(CoreListener *listener);
// A stored setting could not be written (a full disk, a folder that is
// not writable, a settings file that cannot be read): the listeners hear
// CoreListener::SettingsNotSaved with the settings folder, on the GUI
// thread's next turn, whichever thread wrote.
void reportSettingsNotSaved();

// The user interface, then the whole client, are going down. Each is reported
// once to the listeners; later calls are ignored.
void coreUiShutdown();
void coreClientShutdown();
bool isUiShutDown();
bool isClientShutDown();

// Branding. The colour file and the logo file lie in the "branding" folder of
// the data folder; both URLs are empty (logged at level 4) without a data
// folder. Neither file need exist.
// Whether the core keeps the client's colours in step with the provider's
// branding through the shared colour file; off unless CoreControl turns it on.
bool isColorSyncEnabled();
// Whether the provider and the user may change the client's colours; on
// unless CoreControl turns it off.
bool isColorCustomizationEnabled();
QUrl colorFileUrl();
QUrl logoFileUrl();
// The client is about to reload its default colours; the core may bring the
// shared colour file up to date first.
void refreshColorSync();
// Whether the provider asks for the colours of the earlier client generation;
// off unless CoreControl turns it on.
bool legacyColorSwitch();
// Which font key the colour files use: true for the alternate client
// (application mode 3).
bool variantFlag();

// Whether the core runs the messaging service's presence (do not disturb
// with durations) rather than the telephony server's; off unless
// CoreControl turns it on.
bool isMessagingPresenceVariant();

// Whether the provider lets every account's presence be set automatically,
// whatever the account's own status reports say. The simulated provider
// does, unless CoreControl turns it off.
bool automaticPresenceByPolicy();

// The network object: whether the network can be used now, and a signal
// when that changes. Never null; owned by the core.
CoreNetwork *network();
// The access code the provider gives this client; empty unless
// CoreControl::setAccessCode set one.
QString accessCode();

// A short text naming the core build: version and build date.
QString coreBuildInfo();

// The error codes and detail values of CoreSession::errorOccurred that the
// simulated provider knows. Other values may come; they read "unknown".
enum ErrorCode {
    ErrorNetworkUnavailable = 1,
    ErrorCredentialsRejected = 2,
    ErrorProxyRejected = 3,
    ErrorServerUnreachable = 4,
    ErrorCertificateRejected = 5,
    ErrorClientNotLicensed = 6,
    ErrorAccountLocked = 7,
    ErrorSessionEndedByServer = 8,
    ErrorServerFailure = 9,
    ErrorServiceUnavailable = 10
};
enum ErrorDetail {
    DetailNone = 0,
    DetailTimedOut = 1,
    DetailConnectionRefused = 2,
    DetailHostNotFound = 3,
    DetailSecureChannelFailed = 4,
    DetailNotAuthorised = 5
};

// Texts for the log that name an error code and an error detail value of
// CoreSession::errorOccurred; each names the number as well.
QString errorCodeText(int code);
QString errorDetailText(int detail);

} // namespace CommsCore
