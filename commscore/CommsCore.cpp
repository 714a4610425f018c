/*
 * Gives the client free functions over the core's process-wide state. Most of them read or set one
 * field of the CoreProcessState object that state() fetches, while the colour switches live in
 * CoreColorState. Where an event is reported, the field is changed first and the listeners are
 * told afterwards, so a listener that asks back sees the new value. Other functions do a little
 * work of their own: they choose between an override and the provider, record commands, fill in
 * update runs or build paths and log texts.
 */
#include "commscore/CommsCore.h"

#include "commscore/CoreHandle.h"
#include "commscore/CoreListener.h"
#include "commscore/CoreLogContext.h"
#include "commscore/CoreProcessState.h"
#include "commscore/media/CoreColorState.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/KnownFolders.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QObject>

namespace {

// The stand-in's own version; the client has its own.
const char CoreVersion[] = "1.0.0";

// Fetched anew for each call, so that no pointer outlives the state object when a guard creates or
// destroys it.
CoreProcessState *state()
{
    return CoreProcessState::instance();
}

} // namespace

namespace CommsCore {

void beginCoreStart(int kind)
{
    state()->startKind = kind;
    LOG_CAT(2, "core") << "Core start begins, kind" << kind;
    // The kind travels as decimal text: kind 0 reaches the listeners as "0".
    state()->notifyListeners(CoreListener::StartBegun, QString::number(kind));
}

int coreStartKind()
{
    return state()->startKind;
}

void set2dRendererEnabled(bool enabled)
{
    state()->renderer2dEnabled = enabled;
}

bool is2dRendererEnabled()
{
    return state()->renderer2dEnabled;
}

void setFlyEnabled(bool enabled)
{
    state()->flyEnabled = enabled;
}

bool isFlyEnabled()
{
    return state()->flyEnabled;
}

int applicationMode()
{
    CoreProcessState *s = state();
    // What counts is whether an override is set, not its value: an override of 0 also wins over
    // the provider's mode.
    if (s->applicationModeOverride)
        return *s->applicationModeOverride;
    return s->provider().applicationMode();
}

QString providerError()
{
    CoreProcessState *s = state();
    // Called for its effect only: the provider has to be asked for before the error text is read,
    // or the text could be read too early.
    s->provider();
    return s->providerError();
}

void readProviderPeopleAhead()
{
    state()->readProviderPeopleAhead();
}

void onPrimaryInstance()
{
    state()->primaryInstance = true;
    state()->notifyListeners(CoreListener::PrimaryInstance, QString());
}

bool isPrimaryInstance()
{
    return state()->primaryInstance;
}

void setWebProfileObject(QObject *profileObject)
{
    state()->webProfileObject = profileObject;
}

QObject *webProfileObject()
{
    // The guarded pointer yields null once the client has destroyed the object, so callers must
    // check the result.
    return state()->webProfileObject.data();
}

void meetingModeSetup()
{
    // Each of the three meeting mode calls sets its own stage without checking the one before, so
    // the order is up to the caller.
    state()->meetingModeStage = 1;
    LOG_CAT(2, "core") << "Meeting mode set up";
}

void meetingModeTeardown()
{
    state()->meetingModeStage = 2;
    // Destroys the store: a pointer obtained from meetingSettingsStore must not be used after
    // this. Asking for the store again would make a new, empty one.
    state()->meetingSettingsStore.reset();
}

void meetingModeFinish()
{
    state()->meetingModeStage = 3;
    LOG_CAT(2, "core") << "Meeting mode finished";
}

int meetingModeStage()
{
    return state()->meetingModeStage;
}

QObject *meetingSettingsSource(CoreSession *session, CoreNotifier *notifier)
{
    // The notifier is only tested for null; the answer comes from the session alone.
    if (!session || !notifier || !session->isStarted()) {
        LOG_CAT(4, "core") << "No meeting settings source without a started session";
        return nullptr;
    }
    return session->configuration();
}

QObject *meetingSettingsStore()
{
    // A reference to the state's own pointer, so that the object made on first use stays with the
    // state and later calls return the same one.
    std::unique_ptr<QObject> &store = state()->meetingSettingsStore;
    if (!store) {
        store = std::make_unique<QObject>();
        store->setObjectName(QStringLiteral("meetingSettingsStore"));
    }
    return store.get();
}

bool isGlobalMode()
{
    // The meeting-guest client runs the core in its meeting variant.
    const std::optional<bool> &mode = state()->globalMode;
    // A set value wins even when it is false: with mode 3 and a value of false the answer is
    // false. Only an unset value falls back to the application mode.
    return mode ? *mode : applicationMode() == 3;
}

const char nameOrderKey[] = "ContactNameOrder";

bool familyNameFirst(const QString &key)
{
    // The key must match nameOrderKey exactly, including case; for other keys the answer is false
    // even with the switch on.
    return key == QLatin1String(nameOrderKey) && state()->familyNameFirst;
}

void setFamilyNameFirst(bool on)
{
    state()->familyNameFirst = on;
}

bool hasGlobalFeature()
{
    return state()->globalFeature;
}

bool acceptsParticipantLevel(int level)
{
    return level == 5 || level == 6;
}

bool hasSecondFeature()
{
    return state()->secondFeature;
}

bool searchFollowsContacts()
{
    return state()->searchFollowsContacts;
}

bool runCommand(const CoreHandle &handle, CoreConfiguration *configuration, QString &text,
                const QString &languageCode, const QString &extra)
{
    // The whole text is looked up, not parts of it, and only once: a replacement is not itself
    // rewritten again. The caller's string is changed, so it holds the text that was recorded.
    const auto rewrite = state()->commandRewrites.constFind(text);
    if (rewrite != state()->commandRewrites.constEnd())
        text = rewrite.value();
    CoreCommandRecord record;
    record.target = handle.object();
    record.configuration = configuration;
    record.text = text;
    record.languageCode = languageCode;
    record.extra = extra;
    // Decided after the rewrite, so a text that is rewritten to an empty one is refused. Refused
    // commands are recorded as well, with accepted false.
    record.accepted = !text.isEmpty();
    state()->commands.append(record);
    // Command texts may carry addresses: only their size goes to the log.
    LOG_CAT(2, "core") << "Command of" << text.size() << "characters"
                       << (record.accepted ? "taken up" : "refused (empty)") << "for"
                       << (handle.isNull() ? "no account" : "the account") << "language"
                       << languageCode;
    return record.accepted;
}

QList<CoreCommandRecord> ranCommands()
{
    // Returns the list by value: commands run later do not show up in a list already fetched.
    return state()->commands;
}

bool isUpdateRunnable(CoreUpdateService *service)
{
    return service && service->isUpdateReady();
}

bool runUpdate(CoreUpdateService *service, const CoreLogContext &logContext, int flags)
{
    if (!service) {
        LOG_CAT(4, "core") << "No update service to run an upgrade with";
        return false;
    }
    // A standard run carries the flags and the log category; the three numbers belong to the
    // direct run below. The service's own answer is passed on.
    CoreUpdateService::Run run;
    run.kind = CoreUpdateService::RunKind::Standard;
    run.flags = flags;
    run.logCategory = logContext.category();
    return service->run(run);
}

bool runUpdateDirect(CoreUpdateService *service, int first, int second, int third)
{
    if (!service) {
        LOG_CAT(4, "core") << "No update service to run an upgrade with";
        return false;
    }
    CoreUpdateService::Run run;
    run.kind = CoreUpdateService::RunKind::Direct;
    run.first = first;
    run.second = second;
    run.third = third;
    return service->run(run);
}

QString dataDirectory()
{
    const std::string roaming = KnownFolders::roamingAppDataPath();
    // An empty path must not be extended: callers recognise the missing folder by the empty
    // result, as brandingFileUrl does.
    if (roaming.empty()) {
        LOG_CAT(4, "core") << "No application data folder is available";
        return QString();
    }
    return QString::fromStdString(roaming) + QStringLiteral("/Kestrana/Lumeris");
}

QString tempDirectory()
{
    const std::string temporary = KnownFolders::userTempPath();
    if (temporary.empty()) {
        LOG_CAT(4, "core") << "No private temporary folder is available";
        return QString();
    }
    return QString::fromStdString(temporary);
}

void setPath(int kind, const QString &path)
{
    if (kind < 0 || kind > 3) {
        LOG_CAT(4, "core") << "Path kind" << kind << "is unknown; path not set";
        return;
    }
    // Setting a kind again replaces its earlier path.
    state()->corePaths.insert(kind, path);
    LOG_CAT(1, "core") << "Core path" << kind << "is" << path;
}

QString path(int kind)
{
    // Needs no range check: setPath never stores an unknown kind, so the lookup yields an empty
    // string.
    return state()->corePaths.value(kind);
}

void setDirectories(const QString &programDirectory, const QString &dataDirectory)
{
    state()->clientProgramDirectory = programDirectory;
    state()->clientDataDirectory = dataDirectory;
    LOG_CAT(1, "core") << "Client folders: program" << programDirectory << "data" << dataDirectory;
}

QString clientProgramDirectory()
{
    return state()->clientProgramDirectory;
}

QString clientDataDirectory()
{
    return state()->clientDataDirectory;
}

void reloadLogConfiguration()
{
    LOG_CAT(1, "core") << "Core log configuration reloaded";
    state()->notifyListeners(CoreListener::LogConfigurationReloaded, QString());
}

void enableDetailedLogging()
{
    state()->detailedLogging = true;
    LOG_CAT(2, "core") << "Core detailed logging on";
}

bool leaveDetailedLogging()
{
    CoreProcessState *s = state();
    // A refusal leaves the flag as it was. Otherwise the answer is true, even when detailed
    // logging was already off.
    if (s->leaveDetailedLoggingRefused) {
        LOG_CAT(3, "core") << "Core detailed logging stays on";
        return false;
    }
    s->detailedLogging = false;
    LOG_CAT(2, "core") << "Core detailed logging off";
    return true;
}

bool isDetailedLoggingEnabled()
{
    return state()->detailedLogging;
}

void setLogging(bool on)
{
    state()->loggingOn = on;
    LOG_CAT(2, "core") << "Core logging switch" << on;
}

bool isLoggingOn()
{
    return state()->loggingOn;
}

void setLanguageValue(const QString &code)
{
    state()->languageValue = code;
    LOG_CAT(2, "core") << "Core language value" << code;
}

QString languageValue()
{
    return state()->languageValue;
}

void retranslate()
{
    ++state()->retranslateCount;
    LOG_CAT(1, "core") << "Core texts retranslated";
}

int retranslateCount()
{
    return state()->retranslateCount;
}

QString maskedSecret(const QString &secret)
{
    // The argument is left unread on purpose; an empty secret gives the same eight asterisks.
    Q_UNUSED(secret)
    return QStringLiteral("********");
}

void registerCoreListener(CoreListener *listener)
{
    if (!listener) {
        LOG_CAT(3, "core") << "Refused to register a null core listener";
        return;
    }
    if (!state()->listeners.contains(listener))
        state()->listeners.append(listener);
}

void unregisterCoreListener(CoreListener *listener)
{
    // Uses existing() instead of instance(), so that a listener destroyed after the state has gone
    // does not bring a new default state into being.
    if (CoreProcessState *s = CoreProcessState::existing())
        s->listeners.removeAll(listener);
}

void reportSettingsNotSaved()
{
    QCoreApplication *application = QCoreApplication::instance();
    // Without an application object there is no event loop to queue on, and the report is dropped.
    if (!application)
        return;
    // Queued: the writer may hold the settings lock or run on another
    // thread, and a listener may open a window.
    QMetaObject::invokeMethod(
        application,
        [] {
            // Looked up when the queued call runs, not when it is posted, since the state may be
            // gone by then. The lambda captures nothing, so nothing in it can dangle.
            if (CoreProcessState *s = CoreProcessState::existing())
                s->notifyListeners(CoreListener::SettingsNotSaved, CoreSettingsStore::settingsDirectory());
        },
        Qt::QueuedConnection);
}

void coreUiShutdown()
{
    if (state()->uiShutDown)
        return;
    // Set before the listeners are told, so that a listener calling this again returns at once
    // instead of starting a second round.
    state()->uiShutDown = true;
    LOG_CAT(2, "core") << "Core user interface shut down";
    state()->notifyListeners(CoreListener::UiShutdown, QString());
}

void coreClientShutdown()
{
    // Checks only its own flag: the user interface need not have been reported first, and keeping
    // that order is up to the caller.
    if (state()->clientShutDown)
        return;
    state()->clientShutDown = true;
    LOG_CAT(2, "core") << "Core client shut down";
    state()->notifyListeners(CoreListener::ClientShutdown, QString());
}

bool isUiShutDown()
{
    return state()->uiShutDown;
}

bool isClientShutDown()
{
    return state()->clientShutDown;
}

namespace {

QUrl brandingFileUrl(const QString &fileName)
{
    const QString data = dataDirectory();
    // Without this check the URL would point to /branding at the root of the file system.
    // Otherwise "logo.png" becomes the file URL of branding/logo.png below the data folder;
    // whether the file exists is not tested.
    if (data.isEmpty())
        return QUrl();
    return QUrl::fromLocalFile(data + QStringLiteral("/branding/") + fileName);
}

} // namespace

bool isColorSyncEnabled()
{
    return CoreColorState::instance().colorSyncEnabled;
}

bool isColorCustomizationEnabled()
{
    return CoreColorState::instance().colorCustomizationEnabled;
}

QUrl colorFileUrl()
{
    return brandingFileUrl(QStringLiteral("colors.csv"));
}

QUrl logoFileUrl()
{
    return brandingFileUrl(QStringLiteral("logo.png"));
}

void refreshColorSync()
{
    // Counts and logs the request; no file is touched and no listener is told here.
    ++CoreColorState::instance().refreshCount;
    LOG_CAT(1, "core") << "Colour sync refresh requested";
}

bool legacyColorSwitch()
{
    return CoreColorState::instance().legacyColors;
}

bool variantFlag()
{
    // Asks for the application mode directly, so a value set for the global mode changes
    // isGlobalMode but not this answer.
    return applicationMode() == 3;
}

bool isMessagingPresenceVariant()
{
    return CoreProcessState::instance()->messagingPresenceVariant;
}

bool automaticPresenceByPolicy()
{
    return CoreProcessState::instance()->automaticPresenceByPolicy;
}

QString coreBuildInfo()
{
    // __DATE__ is the day this source file was compiled, so a build that does not recompile it
    // keeps the earlier date.
    return QStringLiteral("CommsCore %1 (built %2)")
        .arg(QLatin1String(CoreVersion), QLatin1String(__DATE__));
}

QString errorCodeText(int code)
{
    // Takes a plain int so that values outside the enum can come in: 7 gives "error 7: the account
    // is locked", 42 gives "error 42: unknown error".
    switch (code) {
    case ErrorNetworkUnavailable:
        return QStringLiteral("error %1: the network is not available").arg(code);
    case ErrorCredentialsRejected:
        return QStringLiteral("error %1: the credentials were not accepted").arg(code);
    case ErrorProxyRejected:
        return QStringLiteral("error %1: the proxy refused the connection").arg(code);
    case ErrorServerUnreachable:
        return QStringLiteral("error %1: the server cannot be reached").arg(code);
    case ErrorCertificateRejected:
        return QStringLiteral("error %1: the server certificate was not accepted").arg(code);
    case ErrorClientNotLicensed:
        return QStringLiteral("error %1: the service does not include this client").arg(code);
    case ErrorAccountLocked:
        return QStringLiteral("error %1: the account is locked").arg(code);
    case ErrorSessionEndedByServer:
        return QStringLiteral("error %1: the server ended the session").arg(code);
    case ErrorServerFailure:
        return QStringLiteral("error %1: the server reported a failure").arg(code);
    case ErrorServiceUnavailable:
        return QStringLiteral("error %1: the service is temporarily unavailable").arg(code);
    default:
        return QStringLiteral("error %1: unknown error").arg(code);
    }
}

QString errorDetailText(int detail)
{
    // Zero has a text of its own here, "detail 0: none", whereas error code 0 reads as unknown. A
    // value outside the enum, such as 9, gives "detail 9: unknown detail".
    switch (detail) {
    case DetailNone:
        return QStringLiteral("detail %1: none").arg(detail);
    case DetailTimedOut:
        return QStringLiteral("detail %1: the connection timed out").arg(detail);
    case DetailConnectionRefused:
        return QStringLiteral("detail %1: the connection was refused").arg(detail);
    case DetailHostNotFound:
        return QStringLiteral("detail %1: the host was not found").arg(detail);
    case DetailSecureChannelFailed:
        return QStringLiteral("detail %1: the secure channel could not be set up").arg(detail);
    case DetailNotAuthorised:
        return QStringLiteral("detail %1: not authorised").arg(detail);
    default:
        return QStringLiteral("detail %1: unknown detail").arg(detail);
    }
}

} // namespace CommsCore
