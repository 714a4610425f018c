/*
 * Builds the client in two stages and tears it down in a fixed order. The constructor prepares
 * folders, stored settings, the action registry and the core listener; start() then makes the core
 * session, the add-in host, the settings model and the start-up windows. Signals from the core
 * session arrive at slots here, and the user's answers go back to it as signals of this class.
 * Quitting is a round trip: exiting reaches the session, and its quitRequested leads to
 * quitWhenIdle(), which ends the event loop once the core holds no more items.
 */
#include "Application.h"

#include "ActionRegistry.h"
#include "AddinHost.h"
#include "AppCoreSession.h"
#include "ApplicationIdentity.h"
#include "ApplicationShortcuts.h"
#include "CheckedConnect.h"
#include "CommsCore.h"
#include "CommunicationsWindowManager.h"
#include "CoreAccount.h"
#include "CoreEventListener.h"
#include "CorePromptAdapter.h"
#include "CoreServices.h"
#include "CoreSettingsStore.h"
#include "DataDirectoryMigration.h"
#include "ImageProviderOwner.h"
#include "KeyboardShortcuts.h"
#include "Log.h"
#include "MainWindowController.h"
#include "QmlEngineHolder.h"
#include "QmlTypeRegistration.h"
#include "QmlWindow.h"
#include "SettingsModel.h"
#include "StartupStateObject.h"
#include "SystemDesktopFunctions.h"
#include "TrayIconController.h"
#include "UiController.h"
#include "UiLanguageTable.h"
#include "UpdateRequestController.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QNetworkInterface>
#include <QSessionManager>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <QUrl>

namespace {

// Names the running client's mutex; the text is the client's own.
const char startupMutexName[] = "Kestrana.Lumeris.Client.StartupMutex.5d2c8e71-93a4-4f0b-b6e2c";
// Suppresses the core helper of this run only.
const char coreHelperSkipOption[] = "--skip-core-helper";

const char translationDirectory[] = ":/translations";
// start() appends the chosen language to each of the three prefixes, so "en" gives "lumeris_en",
// "lumeris_qml_en" and "lumeris_extra_en".
const char clientTranslationPrefix[] = "lumeris_";
const char pageTranslationPrefix[] = "lumeris_qml_";
const char extraTranslationPrefix[] = "lumeris_extra_";

// Folders of the core session below the core data folder.
const char sessionSettingsFolder[] = "session";
const char sessionCacheFolder[] = "cache";

const char defaultLanguageCode[] = "en";

// Stored settings of the global scope read at start.
constexpr int detailedLoggingSetting = 55;
constexpr int diagnosticOptionSetting = 56;
constexpr int uiLanguageSetting = 61;

QString withTrailingSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

// The order of the steps matters, and the early return after a relaunch leaves the QML engine, the
// action registry and the listener registration undone. Derived constructors run all the same, so
// they have to test actionRegistry() before using it, as AlternateApplication does.
Application::Application(int &argc, char **argv, bool forceDetailedLogging)
    : QApplication(argc, argv)
    , m_singleInstance(ApplicationIdentity::applicationIdentifier())
    , m_desktopFunctions(std::make_shared<SystemDesktopFunctions>())
{
    m_imageProviderOwner = new ImageProviderOwner(this);
    m_coreListener = std::make_unique<CoreEventListener>();

    // Qt derives AppLocalDataLocation from the organization and application names, so the identity
    // has to be in place before migrateDataDirectory() asks for that folder.
    applyApplicationIdentity();
    setCorePaths();
    handOverDataDirectory(CommsCore::dataDirectory());
    applyStoredStartSettings(forceDetailedLogging);
    migrateDataDirectory();
    moveApplicationSettingsFile();

    if (relaunchFromConfiguredDirectory()) {
        // Another build runs in our place; this process only ends.
        m_mayStart = false;
        return;
    }

    createQmlEngine();
    createActionRegistry();
    CommsCore::reloadLogConfiguration();
    // Writes the shortcut table to the log; the list itself is not needed.
    KeyboardShortcuts::allShortcutIds();
    runCommandLineOperations();
    LOG(2) << "QT_LOGGING_RULES is" << qEnvironmentVariable("QT_LOGGING_RULES");

    // The account travels through queued connections when the core session
    // signals from another thread.
    qRegisterMetaType<CoreAccount *>("CoreAccount*");

    // The slot takes the session manager by reference, so it has to run inside the signal; a
    // queued call could not carry the argument.
    CHECKED_CONNECT(this, &QGuiApplication::commitDataRequest, this,
                    &Application::onSessionManagerRequest, Qt::DirectConnection);
    // onSessionManagerRequest() emits sessionEnding, so the end of the desktop session takes the
    // same path as the exit action.
    if (QAction *exitAction = m_actionRegistry->action(ActionRegistry::ActionExit))
        CHECKED_CONNECT(this, &Application::sessionEnding, exitAction, &QAction::trigger);
    else
        LOG(4) << "No exit action: the end of the desktop session will not end the client";

    // The core gets a plain pointer while m_coreListener keeps ownership. Members are destroyed
    // after the destructor's body, so the listener still exists when coreClientShutdown() is
    // called there.
    CommsCore::registerCoreListener(m_coreListener.get());
}

// Runs after a failed or skipped start() too, so a member deleted here has to be null when the
// step that makes it never ran; deleting null does nothing. Plain pointers are set to null
// straight after deletion, so that code run later in the teardown finds null rather than a
// dangling pointer.
Application::~Application()
{
    LOG_SCOPE();

    for (const QPointer<QTranslator> &translator : qAsConst(m_translators)) {
        if (translator)
            removeTranslator(translator);
    }

    // Windows keep plain pointers to the communications window manager and
    // the UI controller, so every window goes before those two.
    delete m_mainWindowController.data();
    deleteQmlWindows();

    delete m_communicationsWindowManager;
    m_communicationsWindowManager = nullptr;
    delete m_uiController;
    m_uiController = nullptr;

    delete m_trayIconController;
    m_trayIconController = nullptr;

    delete m_coreSession;
    m_coreSession = nullptr;

    // The settings model reports to the add-in host; it goes first.
    delete m_settingsModel;
    m_settingsModel = nullptr;
    delete m_addinHost;
    m_addinHost = nullptr;

    if (m_startupMutex) {
        m_desktopFunctions->releaseMutex(m_startupMutex);
        m_desktopFunctions->closeHandle(m_startupMutex);
        m_startupMutex = nullptr;
    }

    CommsCore::coreUiShutdown();

    delete m_updateRequestController.data();

    // Windows made during the teardown above.
    deleteQmlWindows();
    deleteSharedQmlEngine();

    CommsCore::coreClientShutdown();
}

// The object that made the start-up mutex must also release and close it, so a replacement is
// refused while the mutex is held. Null is refused because start() and the destructor call through
// the pointer without testing it.
void Application::setDesktopFunctions(std::shared_ptr<DesktopFunctions> functions)
{
    if (!functions) {
        LOG(4) << "Desktop functions not replaced: none given";
        return;
    }
    if (m_startupMutex) {
        LOG(4) << "Desktop functions not replaced: the start-up mutex belongs to the current ones";
        return;
    }
    m_desktopFunctions = std::move(functions);
}

CoreConfiguration *Application::coreConfiguration() const
{
    return m_coreSession ? m_coreSession->configuration() : nullptr;
}

CoreNotifier *Application::coreNotifier() const
{
    return m_coreSession ? m_coreSession->notifier() : nullptr;
}

// Null before the first account and after its release. The guest client does not set it, because
// AlternateApplication::wireCoreObject() replaces the base version without calling it;
// currentMeeting() serves there instead.
CoreAccount *Application::primaryCoreObject() const
{
    return m_primaryCoreObject;
}

UpdateRequestController *Application::updateRequestController() const
{
    return m_updateRequestController;
}

void Application::recordCommandLineOutcome(bool operationFailed)
{
    m_mayStart = false;
    m_stopRequested = true;
    m_operationFailed = operationFailed;
}

// --- construction steps ---------------------------------------------------

void Application::setCorePaths()
{
    // The core library finds its data folder itself; the client takes note.
    LOG(1) << "Core data folder" << CommsCore::dataDirectory() << "program folder"
           << applicationDirPath();
}

void Application::handOverDataDirectory(const QString &dataDirectory)
{
    LOG(1) << "Program folder" << withTrailingSeparator(applicationDirPath()) << "data folder"
           << withTrailingSeparator(dataDirectory);
}

// Forcing writes both settings to the global scope of the store, not just to this process. With
// false nothing is written, so values stored earlier stay as they are and are not switched off.
void Application::applyStoredStartSettings(bool forceDetailedLogging)
{
    if (forceDetailedLogging) {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        scope.write(scope.makeKey(detailedLoggingSetting), true);
        scope.write(scope.makeKey(diagnosticOptionSetting), true);
    }
    LOG(2) << "Stored start settings applied; detailed logging forced" << forceDetailedLogging;
}

void Application::migrateDataDirectory()
{
    DataDirectoryMigration migration(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
        CommsCore::dataDirectory());
    migration.run();
}

void Application::moveApplicationSettingsFile()
{
    // This client has only ever kept the file in the core data folder, so
    // there is no earlier place to move it from.
    const QString path = QDir(CommsCore::dataDirectory()).filePath(
        QStringLiteral("application_setting.ini"));
    if (!QFileInfo::exists(path))
        LOG(1) << "No application settings file at" << path;
}

// Returning true would make the constructor stop early and clear m_mayStart, so start() would
// return false at its first check.
bool Application::relaunchFromConfiguredDirectory()
{
    // The core library offers no check of another installation's version,
    // so this build always runs itself.
    return false;
}

void Application::createQmlEngine()
{
    new QmlEngineHolder(this);
}

void Application::createActionRegistry()
{
    m_actionRegistry = createAppActionRegistry(this);
}

void Application::runCommandLineOperations()
{
    // The core library offers no operation mode, so no argument asks for an
    // operation and the process starts normally.
}

// --- start routine --------------------------------------------------------

bool Application::start()
{
    if (!m_mayStart) {
        LOG(2) << "Start skipped: this process only ends";
        return false;
    }

    if (!arguments().contains(QLatin1String(coreHelperSkipOption)))
        startCoreHelper();
    else
        LOG(2) << "Core helper skipped on request";

    m_accountHelper = createAccountHelper();
    m_applicationShortcuts = new ApplicationShortcuts(this);
    // By default Qt ends the event loop when the last window closes. Here the client may go on
    // with only a tray icon, or between two windows, and quitWhenIdle() decides when to end.
    setQuitOnLastWindowClosed(false);
    createStartupMutex();
    logNetworkInterfaces();
    // Has to come before startCoreSession(), which connects the core's update notices to this
    // controller and only logs a message if there is none.
    createUpdateRequestController();

    if (!startCoreSession())
        return false;

    m_startupState = createStartupStateObject(this);
    // Takes the login handler from the session, so it cannot be made earlier.
    // onCoreSessionStarted() adds a prompt source to it and relies on it being there.
    m_corePromptAdapter = new CorePromptAdapter(m_coreSession->loginHandler(), this);
    CHECKED_CONNECT(m_coreSession, &CoreSession::accountReleased, m_corePromptAdapter,
                    &CorePromptAdapter::closePrompt);

    applyWindowIcon();
    registerQmlTypes();
    loadLanguageTable();

    const QString language = chooseUiLanguage();
    const QString directory = QLatin1String(translationDirectory);
    installTranslator(0, QLatin1String(clientTranslationPrefix) + language, directory);
    installTranslator(1, QLatin1String(pageTranslationPrefix) + language, directory);
    installTranslator(2, QLatin1String(extraTranslationPrefix) + language, directory);
    installTranslator(3, QString(), QString());

    // Made before the settings model, which receives m_addinHost when createSettingsModel() runs.
    // Page requests are connected before the host starts, so that one emitted during its start
    // still reaches it.
    m_addinHost = new AddinHost(this);
    CHECKED_CONNECT(this, &Application::pageRequested, m_addinHost,
                    &CoreAddinHostBase::onPageRequested);
    m_addinHost->startAddinHost();

    m_settingsModel = createSettingsModel();
    registerLinkScheme(true);
    if (!CommsCore::isGlobalMode())
        registerApplicationCapabilities();

    // Virtual: the guest client opens its meeting login window here. On failure there is no tray
    // icon and no uiReady() call, and start() returns false after the remaining steps.
    const bool ok = createStartupWindows();
    if (ok) {
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            m_trayIconController = new TrayIconController(
                m_actionRegistry->action(ActionRegistry::ActionSignOut),
                m_actionRegistry->action(ActionRegistry::ActionExit),
                m_actionRegistry->action(ActionRegistry::ActionAbout),
                m_actionRegistry->action(ActionRegistry::ActionShowMainWindow), this);
        } else {
            LOG(2) << "No system tray: the client runs without a tray icon";
        }
        m_coreSession->uiReady();
    }

    // Connected after the windows have been made, because a message from another start can lead
    // straight to showMainWindow().
    CHECKED_CONNECT(&m_singleInstance, &SingleInstance::messageReceived, this,
                    &Application::handleMessage);

    LOG(2) << "Start finished; core build" << CommsCore::coreBuildInfo();
    return ok;
}

void Application::startCoreHelper()
{
    // The core library has no helper object to hand the client's facts to.
    LOG(1) << "No core helper to start";
}

// Failure is not fatal: it is logged, the start goes on, and the destructor skips the release
// because m_startupMutex stays null.
void Application::createStartupMutex()
{
    LOG(2) << "Start-up mutex" << startupMutexName;
    m_startupMutex = m_desktopFunctions->createNamedMutex(QByteArray(startupMutexName), true);
    if (!m_startupMutex)
        LOG(4) << "Start-up mutex not created; system error" << m_desktopFunctions->lastError();
}

void Application::logNetworkInterfaces()
{
    QStringList names;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces)
        names.append(networkInterface.name());
    LOG(2) << "Network interfaces:" << names.join(QLatin1Char(','));
}

// The controller exists before the core session, so its answers are first passed to signals of
// this class; startCoreSession() later connects those to the session. A declined request thus goes
// through requestDeclined here to CoreSession::declineUpdateRequest(). Acceptance takes a detour
// through onUpdateAccepted() because the installation is prepared first. The controller gets no
// parent, so the destructor deletes it.
void Application::createUpdateRequestController()
{
    m_updateRequestController = new UpdateRequestController();
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::updateAccepted, this,
                    &Application::onUpdateAccepted);
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::quitRequested, this,
                    &Application::onQuitRequested);
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::requestDeclined, this,
                    &Application::requestDeclined);
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::skipVersionRequested,
                    this, &Application::skipVersionRequested);
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::promptDeclined, this,
                    &Application::promptDeclined);
}

bool Application::startCoreSession()
{
    LOG_SCOPE();

    m_coreSession = new AppCoreSession(m_actionRegistry->action(ActionRegistry::ActionSignOut),
                                       m_actionRegistry->action(ActionRegistry::ActionExit));

    // Queued, so the session acts on signing out or exiting from the event loop, after the code
    // that emitted the signal has returned.
    CHECKED_CONNECT(this, &Application::signedOut, m_coreSession, &CoreSession::onSignedOut,
                    Qt::QueuedConnection);
    CHECKED_CONNECT(this, &Application::exiting, m_coreSession, &CoreSession::onExiting,
                    Qt::QueuedConnection);
    CHECKED_CONNECT(m_coreSession, &CoreSession::started, this,
                    &Application::onCoreSessionStarted);

    const QDir dataDirectory(CommsCore::dataDirectory());
    if (!m_coreSession->start(dataDirectory.filePath(QLatin1String(sessionSettingsFolder)),
                              dataDirectory.filePath(QLatin1String(sessionCacheFolder)))) {
        LOG(5) << "The core session could not start";
        return false;
    }

    CHECKED_CONNECT(this, &Application::detailedLoggingChanged, m_coreSession,
                    &CoreSession::setDetailedLogging);
    CHECKED_CONNECT(this, &Application::diagnosticOptionChanged, m_coreSession,
                    &CoreSession::setDiagnosticOption);
    CHECKED_CONNECT(this, &Application::diagnosticSettingsApplied, m_coreSession,
                    &CoreSession::applyDiagnostics);
    CHECKED_CONNECT(this, &Application::updateAccepted, m_coreSession, &CoreSession::acceptUpdate);
    CHECKED_CONNECT(this, &Application::requestDeclined, m_coreSession,
                    &CoreSession::declineUpdateRequest);
    CHECKED_CONNECT(this, &Application::skipVersionRequested, m_coreSession,
                    &CoreSession::skipUpdateVersion);
    CHECKED_CONNECT(this, &Application::promptDeclined, m_coreSession,
                    &CoreSession::declineUpdatePrompt);

    // Qt calls slots in the order of connection, so releaseCoreObject() forgets the account before
    // the windows are dismissed; closePrompt(), which start() connects later, comes last.
    CHECKED_CONNECT(m_coreSession, &CoreSession::accountReleased, this,
                    &Application::releaseCoreObject);
    CHECKED_CONNECT(m_coreSession, &CoreSession::accountReleased, &m_windowDismissalRelay,
                    &WindowDismissalRelay::dismissWindows);

    // Quits without another round through the session, unlike shutdownRequested below, which goes
    // to onQuitRequested() and from there back to the session as the exiting signal.
    CHECKED_CONNECT(m_coreSession, &CoreSession::quitRequested, this, &Application::quitWhenIdle);
    // wireCoreObject() is virtual, as is releaseCoreObject() above, so in the guest client these
    // connections reach the versions of AlternateApplication.
    CHECKED_CONNECT(m_coreSession, &CoreSession::accountReady, this, &Application::wireCoreObject);
    CHECKED_CONNECT(m_coreSession, &CoreSession::updateOffered, this, &Application::requestUpdate);
    CHECKED_CONNECT(m_coreSession, &CoreSession::shutdownRequested, this,
                    &Application::onQuitRequested);

    if (UpdateRequestController *controller = m_updateRequestController) {
        CHECKED_CONNECT(m_coreSession, &CoreSession::noUpdateAvailable, controller,
                        &UpdateRequestController::showNoUpdateAvailable);
        CHECKED_CONNECT(m_coreSession, &CoreSession::downloadProgress, controller,
                        &UpdateRequestController::setDownloadProgress);
        CHECKED_CONNECT(m_coreSession, &CoreSession::quitNoticeRequested, controller,
                        &UpdateRequestController::showQuitNotice);
        CHECKED_CONNECT(m_coreSession, &CoreSession::modeNoticeRequested, controller,
                        &UpdateRequestController::showModeNotice);
        CHECKED_CONNECT(m_coreSession, &CoreSession::plainNoticeRequested, controller,
                        &UpdateRequestController::showPlainNotice);
    } else {
        LOG(4) << "No update request controller: the core's update notices are not shown";
    }
    return true;
}

QObject *Application::createAccountHelper()
{
    // The core library offers no account helper to derive the client's from.
    return nullptr;
}

void Application::applyWindowIcon()
{
    const QIcon icon(QStringLiteral(":/app_icon.ico"));
    if (!icon.isNull())
        setWindowIcon(icon);
}

// Tries the stored code, then the system's full code, then its first two letters, and takes the
// first one the table contains, or else "en". With nothing stored, "de_AT" from the system and
// only "de" in the table, the first two fail and "de" is chosen.
QString Application::chooseUiLanguage()
{
    // Going through QLocale turns a tag such as "de-AT" into the form "de_AT". If the system lists
    // no language, value(0) gives an empty string and the name becomes "C".
    const QString systemCode = QLocale(QLocale::system().uiLanguages().value(0)).name();
    LOG(2) << "System UI language" << systemCode;
    const QString shortCode = systemCode.left(2);

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const StoredSettingKey languageKey = scope.makeKey(uiLanguageSetting);
    const QString storedCode = scope.read(languageKey, QString()).toString();

    const QMap<QString, QString> languages = uiLanguageList();
    QString language = QLatin1String(defaultLanguageCode);
    for (const QString &candidate : {storedCode, systemCode, shortCode}) {
        if (!candidate.isEmpty() && languages.contains(candidate)) {
            language = candidate;
            break;
        }
    }
    LOG(2) << "UI language" << language;

    // Writes only when the stored value is missing or differs from the choice. The result is kept
    // for the next start, so a later change of the system language has no effect while the stored
    // code stays in the table.
    if (!(scope.exists(languageKey) && storedCode == language))
        scope.write(languageKey, language);
    return language;
}

bool Application::installTranslator(int kind, const QString &fileName, const QString &directory)
{
    // The client ships no translation files, so the English source texts are
    // shown and nothing is installed.
    LOG(1) << "No translations for kind" << kind << fileName << directory;
    return false;
}

SettingsModel *Application::createSettingsModel()
{
    return new SettingsModel(m_addinHost, this);
}

void Application::registerLinkScheme(bool enable)
{
    Q_UNUSED(enable)
}

void Application::registerApplicationCapabilities()
{
}

void Application::showMainWindow()
{
}

void Application::afterSessionStarted()
{
}

void Application::quitNow()
{
    // The core session gives the account back and then asks to quit, which
    // ends the event loop once the core is idle.
    emit exiting();
}

// --- slots ----------------------------------------------------------------

void Application::wireCoreObject(CoreAccount *account)
{
    LOG_SCOPE();
    m_primaryCoreObject = account;
}

void Application::releaseCoreObject(CoreAccount *account)
{
    LOG_SCOPE();
    // A late release of an earlier account must not clear one that has been wired since. With no
    // account held the check passes, and clearing again changes nothing.
    if (m_primaryCoreObject && m_primaryCoreObject != account) {
        LOG(4) << "Release of an account that is not the signed-in one ignored";
        return;
    }
    m_primaryCoreObject.clear();
}

void Application::handleMessage(const QString &message)
{
    if (message.isEmpty())
        return;
    // Only the beginning is compared and case is ignored, so "ACTIVATE!" followed by more text
    // also counts.
    if (message.startsWith(QLatin1String("activate!"), Qt::CaseInsensitive)) {
        showMainWindow();
        return;
    }
    // A command line may carry links with credentials: only its size is logged.
    LOG(1) << "Command line of another start not handled;" << message.size() << "characters";
}

// Runs first for the session's quitRequested and then again for each itemsChanged. With two items
// it connects and returns; a change to one finds m_idleWatch set and returns; a change to zero
// reaches quit().
void Application::quitWhenIdle()
{
    CoreServices *services = CoreServices::instance();
    if (!services->hasItems() || services->itemCount() <= 0) {
        LOG(2) << "The core is idle: quitting";
        quit();
        return;
    }
    LOG(2) << "Waiting for" << services->itemCount() << "core items before quitting";
    // Without this test each further call would add another connection, and one change would then
    // run the slot several times.
    if (m_idleWatch)
        return;
    m_idleWatch = connect(services, &CoreServices::itemsChanged, this, &Application::quitWhenIdle);
    reportConnection(m_idleWatch, __FILE__, __LINE__, Q_FUNC_INFO);
}

void Application::onSessionManagerRequest(QSessionManager &manager)
{
    LOG(2) << "Desktop session ends; session" << manager.sessionId() << "key"
           << manager.sessionKey();
    emit sessionEnding();
}

void Application::requestUpdate(bool closeOnAccept, bool mandatory, bool inClientDownload,
                                bool triggeredByMenu, const QString &downloadUrl)
{
    UpdateRequestController *controller = m_updateRequestController;
    if (!controller)
        return;
    if (controller->isShowing())
        controller->reshowUpdateRequest(closeOnAccept, mandatory, inClientDownload,
                                        triggeredByMenu, QUrl(downloadUrl));
    else
        controller->showUpdateRequest(closeOnAccept, mandatory, inClientDownload, triggeredByMenu,
                                      QUrl(downloadUrl));
}

void Application::onUpdateAccepted()
{
    // Preparation comes first, because updateAccepted leads to CoreSession::acceptUpdate().
    prepareUpdateInstall();
    emit updateAccepted();
}

void Application::onCoreSessionStarted()
{
    if (!m_coreSession)
        return;
    // Makes this a one-time step: a later started signal would otherwise add the prompt source and
    // process the start-up arguments again.
    disconnect(m_coreSession, &CoreSession::started, this, &Application::onCoreSessionStarted);
    if (CorePromptSource *source = m_coreSession->promptSource())
        m_corePromptAdapter->addPromptSource(source);
    processStartupArguments();
    afterSessionStarted();
}

void Application::onQuitRequested()
{
    LOG(2) << "Quit requested";
    quitNow();
}

void Application::processStartupArguments()
{
    // Arguments carry commands, links and pending commands for a signed-in
    // session; none is acted on at start.
    LOG(1) << "Start-up arguments:" << arguments().size();
}

void Application::prepareUpdateInstall()
{
    LOG(2) << "Preparing the update installation";
}

// --- teardown -------------------------------------------------------------

void Application::deleteQmlWindows()
{
    // The windows are gathered before any is deleted, because deleting changes the set that
    // topLevelWindows() returns. Top-level windows of other types are left to their owners.
    QList<QPointer<QmlWindow>> windows;
    const QWindowList topLevel = topLevelWindows();
    for (QWindow *window : topLevel) {
        if (QmlWindow *qmlWindow = qobject_cast<QmlWindow *>(window))
            windows.append(qmlWindow);
    }
    // Deleting one window may delete others it owns.
    for (const QPointer<QmlWindow> &window : qAsConst(windows))
        delete window.data();
}
