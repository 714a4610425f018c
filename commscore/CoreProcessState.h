#pragma once

// The core library's process-wide state, in one object. Internal to the core
// library: the client never includes this header.
//
// CoreProcessGuard makes one and destroys it with itself. Without a living
// guard, instance() makes a default state on first use (kept until the guard
// takes over or the process ends), so every operation also works in unit
// tests. All members are for the GUI thread, except the settings files,
// which are guarded by settingsMutex.

#include "commscore/actions/CoreCommandRecord.h"
#include "commscore/directory/ProviderDirectory.h"
#include "commscore/settings/CoreSettingsFile.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class Contact;
class CoreAddinConnectors;
class CoreAddinHostBase;
class CoreConfiguration;
class CoreListener;
class CoreNetwork;
class CoreNotices;
class CoreServices;
class CoreSession;

class CoreProcessState
{
public:
    CoreProcessState();
    ~CoreProcessState();

    CoreProcessState(const CoreProcessState &) = delete;
    CoreProcessState &operator=(const CoreProcessState &) = delete;

    // The guard's state, or the default one (made on first use).
    static CoreProcessState *instance();
    // The current state, or null; never makes one (for destructors).
    static CoreProcessState *existing();

    // Used by CoreProcessGuard: a guard's state replaces any default state.
    static void installGuardState(CoreProcessState *state);
    static void removeGuardState(CoreProcessState *state);

    // The provider, read on first use from LUMERIS_PROVIDER_FILE or the
    // built-in file. That first read leaves the accounts' people and
    // history in the file: a real core receives them with the sign-in.
    const ProviderDirectory &provider();
    // Reads the provider's people and history on a worker thread, so that
    // the first sign-in finds them read.
    void readProviderPeopleAhead();
    // Reads the provider again from path; an empty path means the environment
    // variable or, without it, the built-in file. A missing or invalid file is
    // logged at level 4, leaves a provider without accounts (never the
    // built-in one in its place) and its reason in providerError(); false
    // then.
    bool loadProvider(const QString &path);
    bool loadProvider(const QString &path, ProviderDirectory::PeopleCheck check);
    // Why the last provider file could not be used; empty after a good read.
    QString providerError() const { return m_providerError; }

    CoreServices *services();
    CoreNotices *notices();
    // The add-ins that reported themselves on this computer, made on first use.
    CoreAddinConnectors *addinConnectors();
    // The network object (CommsCore::network), made on first use.
    CoreNetwork *network();

    // Sends one event to every registered listener, in registration order.
    void notifyListeners(int event, const QString &detail);

    // Settings files, by absolute path, read on first use. Flushing writes
    // their held changes (false when one could not be written); discarding
    // flushes first.
    CoreSettingsFile &settingsFile(const QString &path);
    bool flushSettingsFiles();
    void discardSettingsFiles();
    int settingsFileWriteCount(const QString &path);

    int startKind = -1;
    bool renderer2dEnabled = false;
    bool flyEnabled = false;
    bool primaryInstance = false;
    // Set by CoreControl::setGlobalMode; unset, the application mode decides.
    std::optional<bool> globalMode;
    // The name order of the user's locale: family name first.
    bool familyNameFirst = false;
    bool globalFeature = false;
    bool secondFeature = false;
    // The queries of search groups follow the account's contact changes.
    bool searchFollowsContacts = true;
    // Updates of this machine are installed by its administrator.
    bool managedUpdateInstall = false;
    bool uiShutDown = false;
    bool clientShutDown = false;
    QPointer<QObject> webProfileObject;
    QHash<int, QString> corePaths;
    QString clientProgramDirectory;
    QString clientDataDirectory;
    // Started core sessions, for the control API; gone ones read null.
    QList<QPointer<CoreSession>> sessions;
    QList<CoreListener *> listeners;
    // The start-up registration's system answers and the updater's runs.
    struct Startup
    {
        bool keepsMsconfigRecords = false;
        std::optional<bool> system64Bit;
        QString updaterProgram;
        int updaterWaitMs = 20000;
        QStringList updaterRuns;
    } startup;
    // What the Advanced settings page asks of the core: the text it exports
    // (none: every credential is shown) and its three availability answers.
    struct AdvancedQueries
    {
        QString exportedText;
        bool roomInformation = true;
        bool diagnosticsServer = true;
        bool diagnosticsUpload = true;
    } advanced;
    // The mail-client integration's answers: the host is installed, and
    // whether the updater registered the plug-in and recorded it.
    struct Integration
    {
        bool hostAvailable = true;
        bool registered = false;
        bool recorded = false;
        QStringList queries;
    } integration;

    std::optional<int> applicationModeOverride;
    QHash<int, QVariant> configurationOverrides;
    QList<CoreConfiguration *> configurations;
    QString forcedSignInFailure;
    // Set by CoreControl; otherwise the provider file decides.
    std::optional<int> stepIntervalOverride;
    // How long each sign-in and sign-out step lasts.
    int stepInterval();
    // How long one ring of a call to the user lasts (CoreControl::ringCycle).
    static constexpr int DefaultRingCycleMs = 6000;
    std::optional<int> ringCycleOverride;
    // Accounts made from now on run without a visible main window.
    bool headlessAccounts = false;
    // Accounts made from now on: their kind, whether they let the client
    // sign out without asking, and whether they come with a session control.
    int accountKind = 0;
    bool signOutWithoutConfirmation = false;
    bool accountsWithoutSessionControl = false;
    // Accounts made from now on come without an audio device.
    bool accountsWithoutAudioDevice = false;
    // How the presence-request list drops an answered request
    // (CorePresenceRequestModel::Dropping).
    int presenceRequestDropping = 0;
    // The core runs the messaging service's presence (do not disturb with
    // durations) instead of the telephony server's.
    bool messagingPresenceVariant = false;
    // CommsCore::automaticPresenceByPolicy.
    bool automaticPresenceByPolicy = true;
    // The contacts the client last reported on screen (ContactReference).
    QList<QPointer<Contact>> visibleContacts;
    // The link-handling part lets the client handle the second link text.
    bool secondLinkEnabled = false;
    // The add-in side refuses to attach to accounts.
    bool addinAttachRefused = false;
    // The provider refuses the login tokens of the web buttons.
    bool loginTokensRefused = false;
    // The add-in host attached to the signed-in account (the control
    // commands' way to the add-ins' requests).
    QPointer<CoreAddinHostBase> attachedAddinHost;
    // Logging switches the client hands over: detailed logging, the logging
    // switch of the diagnostic settings, and whether leaving detailed
    // logging is refused (CoreControl).
    bool detailedLogging = false;
    bool loggingOn = false;
    bool leaveDetailedLoggingRefused = false;
    // The provider's configuration service hands out the sign-in details
    // (CoreConfiguration::managesSignInDetails).
    bool signInDetailsManaged = false;
    // The banner strip's process-wide answers: a media device has a problem
    // (CoreDeviceMonitor), and the core supports this computer
    // (CoreErrorStatus::isPlatformSupported).
    bool deviceProblem = false;
    bool platformSupported = true;
    // The language value the client handed over, and how often the core was
    // asked to retranslate its texts.
    QString languageValue;
    int retranslateCount = 0;
    // The access code the client reads (CommsCore::accessCode).
    QString accessCode;
    // How often the client had the core refresh a configuration.
    int configurationRefreshCount = 0;
    // How many writes of a stored setting the store took (also those that
    // left the value as it was); guarded by settingsMutex.
    int settingsWriteRequestCount = 0;
    // Meeting-guest mode: how far the meeting side got (CommsCore::
    // meetingModeStage), whether a meeting that ends without a reason leaves
    // the client open, and whether joining asks the guest for a name.
    int meetingModeStage = 0;
    bool meetingKeepsClientOpen = false;
    bool meetingAsksGuestName = true;
    std::unique_ptr<QObject> meetingSettingsStore;
    // The command texts the client handed over (CommsCore::runCommand).
    QList<CoreCommandRecord> commands;
    // Control API: command texts the core rewrites in place, by their text.
    QHash<QString, QString> commandRewrites;

    QMutex settingsMutex;

private:
    bool m_providerLoaded = false;
    QString m_providerError;
    ProviderDirectory m_provider;
    std::unique_ptr<CoreServices> m_services;
    std::unique_ptr<CoreNotices> m_notices;
    std::unique_ptr<CoreAddinConnectors> m_addinConnectors;
    std::unique_ptr<CoreNetwork> m_network;
    QHash<QString, CoreSettingsFile> m_settingsFiles;
};
