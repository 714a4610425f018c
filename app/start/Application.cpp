// The application object's making and teardown: the construction steps
// (core paths, stored start settings, data folder, relaunch, QML engine,
// window services, command-line operations), the accessors, and the
// detailed logging and diagnostic settings.

#include "app/start/Application.h"

#include "app/commandline/CommandLineOperations.h"
#include "app/language/TranslatorSet.h"
#include "app/login/LoginWindowController.h"
#include "app/messages/FrameworkMessageHandlers.h"
#include "app/qmltypes/QmlTypeRegistration.h"
#include "app/start/ApplicationIdentity.h"
#include "app/start/ApplicationSettingsFiles.h"
#include "app/start/DataDirectoryMigration.h"
#include "app/start/FontConfigWarmUp.h"
#include "app/start/RelaunchRule.h"
#include "app/start/StoredStartSettings.h"
#include "app/tray/TrayIconController.h"
#include "app/update/UpdateRequestController.h"
#include "app/wiring/AddinHost.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/CommandAction.h"
#include "app/wiring/ContextListFlagWatcher.h"
#include "app/wiring/CoreEventListener.h"
#include "app/wiring/CorePromptAdapter.h"
#include "app/wiring/ImProviderIntegration.h"
#include "app/wiring/PendingCommandProcessor.h"
#include "app/wiring/RequestedWindows.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/media/CoreColorSource.h"
#include "commscore/media/CoreColorSync.h"
#include "commscore/settings/CoreConfigRefresh.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/SystemDesktopFunctions.h"
#include "settings/model/SettingsModel.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/images/AvatarImageProvider.h"
#include "ui/framework/images/ImageProviderOwner.h"
#include "ui/framework/images/LogoImageProvider.h"
#include "ui/framework/images/WindowGrabImageProvider.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/text/FontFacePreparer.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/ToolTipWindow.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceRequestDialog.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/windows/AddinNotificationWindow.h"
#include "ui/windows/QmlLoggerWindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>
#include <QUrl>

namespace {

// Path kinds of the core library.
constexpr int coreDataPathKind = 1;
constexpr int coreSecondDataPathKind = 2;
constexpr int coreProgramPathKind = 3;

// The folder of the client's diagnostic files below the core data folder.
const char diagnosticsFolder[] = "logs";

const QChar pathSeparator = QLatin1Char('/');

QString withTrailingSeparator(const QString &path)
{
    return path.endsWith(pathSeparator) ? path : path + pathSeparator;
}

} // namespace

Application::Application(int &argc, char **argv, bool forceDetailedLogging,
                         const QString &firstPage)
    : QApplication(argc, argv)
    , m_singleInstance(ApplicationIdentity::applicationIdentifier())
    , m_desktopFunctions(std::make_shared<SystemDesktopFunctions>())
{
    m_imageProviderOwner = new ImageProviderOwner(this);
    m_coreListener = std::make_unique<CoreEventListener>();
    m_requestedWindows = new RequestedWindows(this);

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

    createQmlEngine(firstPage);
    createActionRegistry();
    installWindowServices();
    CommsCore::reloadLogConfiguration();
    m_pendingCommands = new PendingCommandProcessor(this);
    CHECKED_CONNECT(m_pendingCommands, &PendingCommandProcessor::commandFinished, this,
                    &Application::showCommandNotice);
    CHECKED_CONNECT(m_pendingCommands, &PendingCommandProcessor::numberRequested, this,
                    [this](const QString &number) {
                        // Without a main window the newest number waits for
                        // its dial pad. Numbers are personal data.
                        if (MainWindowController *mainWindow = m_mainWindowController) {
                            mainWindow->showDialpadWithNumber(number);
                            return;
                        }
                        m_waitingDialpadNumber = number;
                        LOG(2) << "A number of" << number.size()
                               << "characters waits for the dial pad";
                    });
    runCommandLineOperations();
    LOG(2) << "QT_LOGGING_RULES is" << qEnvironmentVariable("QT_LOGGING_RULES");

    // The account travels through queued connections when the core session
    // signals from another thread.
    qRegisterMetaType<CoreAccount *>("CoreAccount*");

    // Every open message box comes back to the front with the login window.
    CHECKED_CONNECT(this, &Application::raiseDialogsRequested, this,
                    [] { MessageBoxDialog::raiseOpenBoxes(); });

    CHECKED_CONNECT(this, &QGuiApplication::commitDataRequest, this,
                    &Application::onSessionManagerRequest, Qt::DirectConnection);
    if (QAction *exitAction = m_actionRegistry->action(ActionRegistry::ActionExit))
        CHECKED_CONNECT(this, &Application::sessionEnding, exitAction, &QAction::trigger);
    else
        LOG(4) << "No exit action: the end of the desktop session will not end the client";

    CommsCore::registerCoreListener(m_coreListener.get());
    passRequestsOfQmlLoaders();
}

Application::~Application()
{
    LOG_SCOPE();

    // Translators leave the application before any window goes, so no window
    // is retranslated while it is being torn down.
    delete m_translatorSet;
    m_translatorSet = nullptr;

    // Windows keep plain pointers to the communications window manager and
    // the UI controller, so every window goes before those two.
    delete m_mainWindowController.data();
    delete m_loginWindowController.data();
    deleteQmlWindows();

    // The adapter closes the boxes it opened (the provider's notice, a
    // prompt), which must happen while the application still exists: as
    // the application's child it would go only after it.
    delete m_corePromptAdapter;
    m_corePromptAdapter = nullptr;

    delete m_callModeMenu;
    m_callModeMenu = nullptr;

    delete m_communicationsWindowManager;
    m_communicationsWindowManager = nullptr;
    delete m_uiController;
    m_uiController = nullptr;
    delete m_contextListFlagWatcher;
    m_contextListFlagWatcher = nullptr;

    delete m_trayIconController;
    m_trayIconController = nullptr;

    delete m_coreSession;
    m_coreSession = nullptr;

    // The session debug window shows a model of the account.
    m_requestedWindows->deleteSessionDebugWindow();

    // The settings model reports to the add-in host; it goes first.
    delete m_settingsModel;
    m_settingsModel = nullptr;
    LanguageChangeNotifier::release();
    delete m_addinHost;
    m_addinHost = nullptr;

    if (m_startupMutex) {
        m_desktopFunctions->releaseMutex(m_startupMutex);
        m_desktopFunctions->closeHandle(m_startupMutex);
        m_startupMutex = nullptr;
    }

    CommsCore::coreUiShutdown();

    // The shared windows of the framework go before the windows the
    // application still holds.
    destroyQmlLoggerWindow();
    destroyToolTipWindow();

    delete m_updateRequestController.data();

    // Windows made during the teardown above.
    deleteQmlWindows();
    WindowServices::uninstall();
    // A start that ended before its windows still holds the first page's
    // component, which must not outlive its engine.
    delete m_firstPagePreload.data();
    deleteSharedQmlEngine();

    CommsCore::coreClientShutdown();

    // The last framework messages of the teardown are written plainly while
    // detailed logging is on: the QML logger is gone by now.
    if (qstrlen(StoredStartSettings::resetChannel) > 0) {
        const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        if (scope.read(scope.makeKey(StoredStartSettings::detailedLoggingSetting), true).toBool())
            qInstallMessageHandler(FrameworkMessageHandlers::plainMessageHandler);
    }
}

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

CoreAccount *Application::primaryCoreObject() const
{
    return m_primaryCoreObject;
}

UpdateRequestController *Application::updateRequestController() const
{
    return m_updateRequestController;
}

LoginWindowController *Application::loginWindowController() const
{
    return m_loginWindowController;
}

MainWindowController *Application::mainWindowController() const
{
    return m_mainWindowController;
}

PresenceRequestDialog *Application::presenceRequestDialog() const
{
    return m_presenceRequestDialog;
}

AddinNotificationWindow *Application::addinNotificationWindow() const
{
    return m_addinNotificationWindow;
}

bool Application::ensureAddinNotificationWindow()
{
    if (m_addinNotificationWindow)
        return true;
    auto *model = m_addinHost ? qobject_cast<QAbstractItemModel *>(m_addinHost->addinModel(true)) : nullptr;
    if (!model)
        return false;
    m_addinNotificationWindow = new AddinNotificationWindow(model);
    LOG(1) << "The add-ins' notices have their window";
    return true;
}

void Application::setLoginWindowController(LoginWindowController *controller)
{
    m_loginWindowController = controller;
}

void Application::setMainWindowController(MainWindowController *controller)
{
    m_mainWindowController = controller;
}

void Application::setPresenceRequestDialog(PresenceRequestDialog *dialog)
{
    m_presenceRequestDialog = dialog;
}

void Application::setPrimaryCoreObject(CoreAccount *account)
{
    m_primaryCoreObject = account;
}

void Application::adoptUiController(UiController *controller)
{
    if (controller == m_uiController)
        return;
    delete m_uiController;
    m_uiController = controller;
}

void Application::recordCommandLineOutcome(bool operationFailed)
{
    m_mayStart = false;
    m_stopRequested = true;
    m_operationFailed = operationFailed;
}

// --- construction steps ------------------------------------------------------

void Application::setCorePaths()
{
    const QString dataDirectory = CommsCore::dataDirectory();
    CommsCore::setPath(coreDataPathKind, dataDirectory);
    CommsCore::setPath(coreSecondDataPathKind, dataDirectory);
    CommsCore::setPath(coreProgramPathKind, applicationDirPath());
}

void Application::handOverDataDirectory(const QString &dataDirectory)
{
    const QString programDirectory = withTrailingSeparator(applicationDirPath());
    const QString completedDataDirectory = withTrailingSeparator(dataDirectory);
    // Only noted: the folder may still come from the migration that follows.
    LOG(1) << "Data folder" << dataDirectory << "exists:" << QFileInfo::exists(dataDirectory);
    CommsCore::setDirectories(programDirectory, completedDataDirectory);
}

void Application::applyStoredStartSettings(bool forceDetailedLogging)
{
    const QString channel = StoredStartSettings::buildChannel();
    setDetailedLogging(StoredStartSettings::apply(forceDetailedLogging, channel));
    LOG(2) << "Stored start settings applied; channel" << channel << "detailed logging forced"
           << forceDetailedLogging;
}

void Application::migrateDataDirectory()
{
    // The process entry has moved the old folder already; this catches an
    // application object made without it.
    DataDirectoryMigration::moveClientData();
}

void Application::moveApplicationSettingsFile()
{
    // Earlier builds kept the file in the vendor folder above the data folder.
    const QString dataDirectory = CommsCore::dataDirectory();
    const QString earlier = dataDirectory.isEmpty() ? QString() : QFileInfo(dataDirectory).absolutePath();
    ApplicationSettingsFiles::moveSettingsFile(earlier, dataDirectory);
}

bool Application::relaunchFromConfiguredDirectory()
{
    // The build started in our place must find no running instance, or it
    // would hand its command line to this ending process and end as well.
    auto launcher = [this](const QString &program, const QStringList &arguments,
                           const QString &workingDirectory, qint64 *processId) {
        // The start forks here while the font configuration may still be read
        // beside it: a child forked while that thread holds an allocator or
        // font-library lock can hang before it runs the program, and this
        // process with it, waiting for the child's answer.
        FontConfigWarmUp::wait();
        m_singleInstance.release();
        if (RelaunchRule::startDetached(program, arguments, workingDirectory, processId))
            return true;
        m_singleInstance.takeOver();
        return false;
    };
    const bool relaunched = RelaunchRule(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1),
                                         ApplicationIdentity::applicationVersion(), launcher)
                                .run();
    if (relaunched) {
        // Tests stand in for an old process that is slow to end (a loaded
        // machine): the newer build must not depend on our going first.
        const int lingerMs = qEnvironmentVariableIntValue("LUMERIS_RELAUNCH_LINGER_MS");
        if (lingerMs > 0) {
            LOG(2) << "Lingering" << lingerMs << "ms after the relaunch";
            QThread::msleep(static_cast<unsigned long>(qMin(lingerMs, 30000)));
        }
    }
    return relaunched;
}

void Application::createQmlEngine(const QString &firstPage)
{
    new QmlEngineHolder(this);
    // The loader thread starts on the first page at once; what follows is
    // needed only when the page is made.
    preloadFirstPage(firstPage);
    // The style's colours and icons need no font.
    auto *style = new UiStyle(true, this, UiStyle::FontRegistration::Later);
    // The loader thread stops at each module plugin of the page until this
    // thread has set the plugin up for the engine: its requests are taken
    // between the steps of the start from here on, so that the page is ready
    // when the login window asks for it instead of the window waiting for it.
    passRequestsOfQmlLoaders();
    // Fonts are resolved from here on (the translator set's hidden widget
    // resolves the application font, the style reads the font database):
    // until here the font configuration is read, and the font database
    // filled, beside the settings, the paths, the style's colours and the
    // loader thread's imports, and neither must be done twice.
    FontConfigWarmUp::wait();
    m_translatorSet = new TranslatorSet(this);
    passRequestsOfQmlLoaders();
    style->registerFonts();
    passRequestsOfQmlLoaders();
    // The first font of the process costs the most. Loaded here, while the
    // loader thread registers the types of the page's first module and asks
    // nothing of this thread, it does not hold up the loader's later
    // requests, which come while the first window readies its faces.
    if (!firstPage.isEmpty()) {
        FontFacePreparer::prepareApplicationFont();
        passRequestsOfQmlLoaders();
    }

    // The provider's branding colours override the style's own.
    auto *colorSource = new CoreColorSource(this);
    CHECKED_CONNECT(colorSource, &CoreColorSource::colorsChanged, style,
                    &UiStyle::applyColorOverrides);

    if (CommsCore::isColorSyncEnabled()) {
        // The sync brings the branding files (the logo among them) up to
        // date; the colour source reports when it is done.
        auto *colorSync = new CoreColorSync(this);
        CHECKED_CONNECT(colorSource, &CoreColorSource::brandingSyncRequested, colorSync,
                        &CoreColorSync::syncBranding);
        CHECKED_CONNECT(colorSync, &CoreColorSync::logoReplaced, style, &UiStyle::logoSourceChanged);
        CHECKED_CONNECT(colorSync, &CoreColorSync::syncFinished, colorSource,
                        &CoreColorSource::brandingSynced);
    }

    QQmlEngine *engine = sharedQmlEngine();
    if (!engine) {
        LOG(4) << "No shared QML engine: the themed icons are not served";
        return;
    }
    // The engine owns the provider from here on.
    addStyleImageProviders(engine, style);
}

void Application::preloadFirstPage(const QString &page)
{
    QQmlEngine *engine = sharedQmlEngine();
    if (page.isEmpty() || !engine)
        return;
    // The page names the client's types: they must be known before its
    // imports are read.
    registerQmlTypes();
    // The engine's loader thread reads the page's imports and files while
    // the start routine runs; the window's own load then finds them ready.
    m_firstPagePreload = new QQmlComponent(engine, QUrl(page), QQmlComponent::Asynchronous, this);
}

void Application::installWindowServices()
{
    // The windows ask each time, so desktop functions a test swaps in and the
    // main window of the moment are always the current ones.
    WindowServices::Hooks hooks;
    hooks.desktopFunctions = [this] { return desktopFunctions(); };
    hooks.actionRegistry = [this] { return actionRegistry(); };
    hooks.coreNotifier = [this] { return coreNotifier(); };
    hooks.mainWindow = [this]() -> QWindow * { return m_mainWindowController.data(); };
    hooks.primaryCoreObject = [this]() -> QObject * { return m_primaryCoreObject.data(); };
    hooks.dismissalRelay = [this] { return windowDismissalRelay(); };
    hooks.promptForAccount = [this] { promptForAccountAction(); };
    hooks.avatarImages = []() -> QObject * { return AvatarImageProvider::instance(); };
    // The grab provider is registered only under the software renderer; a
    // provider made elsewhere would have no engine to own it.
    hooks.windowGrabImages = []() -> QObject * {
        return CommsCore::is2dRendererEnabled() ? WindowGrabImageProvider::optionalImageProvider() : nullptr;
    };
    hooks.coreConfiguration = [this] { return coreConfiguration(); };
    hooks.extensionMissing = [this] { return configFlag364(); };
    hooks.callModeMenu = [this] { return callModeMenu(); };
    hooks.runCoreItemAction = [this] { return runCoreItemAction(); };
    WindowServices::install(std::move(hooks));
    // Whatever placed a window, it opens on the screen.
    installOnScreenGuard();
}

void Application::runCommandLineOperations()
{
    CommandLineOperations operations;
    const QString programDirectory = applicationDirPath();
    operations.setProviderIntegration(
        [programDirectory](bool enable) {
            ImProviderIntegration(programDirectory).configureOutlookIntegration(enable);
        },
        [programDirectory]() { ImProviderIntegration(programDirectory).refreshOutlookGateway(); });
    const CommandLineOperations::Outcome outcome =
        operations.run(arguments(), applicationFilePath());
    if (outcome.stopRequested)
        recordCommandLineOutcome(outcome.operationFailed);
}

// --- teardown ----------------------------------------------------------------

void Application::deleteQmlWindows()
{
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

// --- detailed logging and diagnostic settings --------------------------------

void Application::setDetailedLogging(bool enabled)
{
    if (enabled) {
        CommsCore::enableDetailedLogging();
        qInstallMessageHandler(FrameworkMessageHandlers::detailedMessageHandler);
    } else if (CommsCore::leaveDetailedLogging()) {
        qInstallMessageHandler(FrameworkMessageHandlers::silentMessageHandler);
    } else {
        LOG(3) << "The core keeps detailed logging: framework messages are still written";
    }
    emit detailedLoggingChanged(enabled);
}

void Application::setDiagnosticOption(bool enabled)
{
    emit storedSetting56Changed(enabled);
}

void Application::applyDiagnosticSettings()
{
    const QString directory = CommsCore::dataDirectory();
    if (!directory.isEmpty()) {
        if (!QFileInfo(directory).isDir()) {
            LOG(4) << "The data folder does not exist:" << directory;
        } else {
            const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
            const bool logging = scope.read(scope.makeKey(StoredStartSettings::detailedLoggingSetting), true).toBool()
                || scope.read(scope.makeKey(StoredStartSettings::diagnosticOptionSetting), false).toBool();
            CommsCore::setLogging(logging);
            LOG(2) << "Diagnostic settings applied; logging" << logging;
            CommsCore::reloadLogConfiguration();
            KeyboardShortcuts::shortcutReport();
            // The logging switches may change what the configuration holds:
            // the core takes it anew from its source, all ids.
            if (CoreConfiguration *configuration = coreConfiguration()) {
                const CoreConfigRefresh refresh(configuration, QString(), 1, 0);
            } else {
                LOG(2) << "No core configuration to refresh";
            }
            if (m_addinHost)
                m_addinHost->applyDiagnostics();
        }
    }
    emit diagnosticSettingsApplied();
}

void Application::openDataPath()
{
    const QString path = QDir(CommsCore::dataDirectory()).filePath(QLatin1String(diagnosticsFolder));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        LOG(4) << "The diagnostics folder could not be opened:" << path;
}
