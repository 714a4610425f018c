// The application's start routine: the core helper, the start-up mutex, the
// core session, the translators, the add-in host and the start-up windows;
// the work that waits for the first frame; and the end of the run.

#include "app/start/Application.h"

#include "app/commandline/LinkSchemeRegistration.h"
#include "app/language/TranslatorSet.h"
#include "app/language/UiLanguageChoice.h"
#include "app/language/UiLanguageTable.h"
#include "app/qmltypes/QmlTypeRegistration.h"
#include "app/start/ApplicationIdentity.h"
#include "app/start/CoreHelperSetup.h"
#include "app/start/StartupStateObject.h"
#include "app/tray/TrayIconController.h"
#include "app/update/UpdateRequestController.h"
#include "app/wiring/AccountHelper.h"
#include "app/wiring/AddinHost.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/CorePromptAdapter.h"
#include "bench/probe/FirstFrameProbe.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/services/CoreServices.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "platform/CheckedConnect.h"
#include "platform/FreedMemory.h"
#include "platform/Log.h"
#include "platform/LogSystem.h"
#include "settings/content/AdvancedSettingsContent.h"
#include "settings/content/GeneralSettingsContent.h"
#include "settings/content/MediaSettingsContent.h"
#include "settings/content/MediaSettingsHooks.h"
#include "settings/content/ServicesMainWindowHooks.h"
#include "settings/content/ServicesSettingsContent.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsModel.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/ToolTipSwitch.h"
#include "ui/mainwindow/controller/ApplicationShortcuts.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QNetworkInterface>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// Names the running client's mutex; the text is the client's own.
const char startupMutexName[] = "Kestrana.Lumeris.Client.StartupMutex.5d2c8e71-93a4-4f0b-b6e2c";
// Suppresses the core helper of this run only.
const char coreHelperSkipOption[] = "--skip-core-helper";

const char translationDirectory[] = ":/translations";
const char clientTranslationPrefix[] = "lumeris_";
const char pageTranslationPrefix[] = "lumeris_qml_";
const char extraTranslationPrefix[] = "lumeris_extra_";

// Folders of the core session below the core data folder.
const char sessionSettingsFolder[] = "session";
const char sessionCacheFolder[] = "cache";

// How long the start work that waits for the first frame waits at most.
constexpr int afterFirstFrameFallbackMs = 2000;

// The Services page's way to the main window controller the application
// holds at the moment (none while no one is signed in).
MainWindowController *currentMainWindowController()
{
    auto *application = qobject_cast<Application *>(QCoreApplication::instance());
    return application ? application->mainWindowController() : nullptr;
}

ServicesMainWindowHooks servicesMainWindowHooks()
{
    ServicesMainWindowHooks hooks;
    hooks.setListOption = [](bool on) {
        if (MainWindowController *controller = currentMainWindowController())
            controller->setListOption(on);
    };
    hooks.showHubView = [] {
        if (MainWindowController *controller = currentMainWindowController())
            controller->showHubView();
    };
    return hooks;
}

// The Audio and Video page's tone preview (one at a time, through the
// shared sound handles) and its way to the application's actions.
MediaSettingsHooks mediaSettingsHooks()
{
    MediaSettingsHooks hooks;
    hooks.playTone = [](const QString &path, QObject *owner) {
        CoreResourceHandle *handle = CoreResourceHandle::acquireShared(path, owner, true);
        return handle && handle->isPlaying();
    };
    hooks.actionRegistry = []() -> ActionRegistry * {
        auto *application = qobject_cast<Application *>(QCoreApplication::instance());
        return application ? application->actionRegistry() : nullptr;
    };
    return hooks;
}

} // namespace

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
    new ToolTipSwitch(this);
    setQuitOnLastWindowClosed(false);
    createStartupMutex();
    createUpdateRequestController();

    if (!startCoreSession())
        return false;
    passRequestsOfQmlLoaders();

    m_startupState = createStartupStateObject(this);
    m_corePromptAdapter = new CorePromptAdapter(m_coreSession->loginHandler(), this);
    CHECKED_CONNECT(m_coreSession, &CoreSession::accountReleased, m_corePromptAdapter,
                    &CorePromptAdapter::closePrompt);
    if (LoginHandler *login = m_coreSession->loginHandler())
        CHECKED_CONNECT(login, &LoginHandler::signInActivationRequested, this,
                        &Application::showSignInActivationWindow);

    registerQmlTypes();
    loadLanguageTable();

    registerSettingsContents();
    SettingsLanguageHooks languageHooks;
    languageHooks.languages = &uiLanguageList;
    languageHooks.defaultCode = QLatin1String(UiLanguageChoice::defaultCode);
    languageHooks.storeChoice = &storeUiLanguage;
    languageHooks.installTranslators = [](const QString &code) {
        auto *application = qobject_cast<Application *>(QCoreApplication::instance());
        return application && application->installUiLanguage(code);
    };
    GeneralSettingsContent::setLanguageHooks(languageHooks);
    ServicesSettingsContent::setMainWindowHooks(servicesMainWindowHooks());
    AdvancedSettingsHooks advancedHooks;
    const QPointer<Application> self(this);
    advancedHooks.setDetailedLogging = [self](bool on) {
        if (self)
            self->setDetailedLogging(on);
    };
    advancedHooks.setDiagnosticOption = [self](bool on) {
        if (self)
            self->setDiagnosticOption(on);
    };
    advancedHooks.applyDiagnosticSettings = [self] {
        if (self)
            self->applyDiagnosticSettings();
    };
    advancedHooks.openDataPath = [self] {
        if (self)
            self->openDataPath();
    };
    AdvancedSettingsContent::setHooks(advancedHooks);
    MediaSettingsContent::setHooks(mediaSettingsHooks());

    installUiLanguage(chooseUiLanguage());
    // Installing a translator posts a language change. Delivered later, it
    // would re-evaluate every binding of the first window, although that
    // window is made with these translations already: deliver it now, while
    // no page exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    passRequestsOfQmlLoaders();

    m_addinHost = new AddinHost(this);
    CHECKED_CONNECT(this, &Application::pageRequested, m_addinHost,
                    &CoreAddinHostBase::onPageRequested);
    CHECKED_CONNECT(m_addinHost, &CoreAddinHostBase::linkRequested, this, &Application::addinActionRequested);
    m_addinHost->startAddinHost();

    m_settingsModel = createSettingsModel();
    runAfterFirstFrame();
    passRequestsOfQmlLoaders();

    const bool ok = createStartupWindows();
    // The windows hold their pages; the loaded types stay in the engine.
    delete m_firstPagePreload.data();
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

    CHECKED_CONNECT(&m_singleInstance, &SingleInstance::messageReceived, this,
                    &Application::handleMessage);

    LOG(2) << "Start finished; core build" << CommsCore::coreBuildInfo();
    return ok;
}

void Application::startCoreHelper()
{
    CoreHelperSetup::start(this, QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1),
                           ApplicationIdentity::applicationVersion());
}

void Application::createStartupMutex()
{
    LOG(2) << "Start-up mutex" << startupMutexName;
    m_startupMutex = m_desktopFunctions->createNamedMutex(QByteArray(startupMutexName), true);
    if (!m_startupMutex)
        LOG(4) << "Start-up mutex not created; system error" << m_desktopFunctions->lastError();
}

bool Application::startCoreSession()
{
    LOG_SCOPE();

    m_coreSession = new AppCoreSession(m_actionRegistry->action(ActionRegistry::ActionSignOut),
                                       m_actionRegistry->action(ActionRegistry::ActionExit));

    CHECKED_CONNECT(this, &Application::signedOut, m_coreSession, &CoreSession::onSignedOut,
                    Qt::QueuedConnection);
    CHECKED_CONNECT(this, &Application::exiting, m_coreSession, &CoreSession::onExiting,
                    Qt::QueuedConnection);
    CHECKED_CONNECT(m_coreSession, &CoreSession::started, this,
                    &Application::onCoreSessionStarted);

    const QDir dataDirectory(CommsCore::dataDirectory());
    if (!m_coreSession->start(dataDirectory.filePath(QLatin1String(sessionSettingsFolder)),
                              dataDirectory.filePath(QLatin1String(sessionCacheFolder)))) {
        showSessionStartFailureBox();
        LOG(5) << "The core session could not start";
        return false;
    }

    CHECKED_CONNECT(this, &Application::detailedLoggingChanged, m_coreSession,
                    &CoreSession::setDetailedLogging);
    CHECKED_CONNECT(this, &Application::storedSetting56Changed, m_coreSession,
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

    CHECKED_CONNECT(m_coreSession, &CoreSession::accountReleased, this,
                    &Application::releaseCoreObject);
    CHECKED_CONNECT(m_coreSession, &CoreSession::accountReleased, &m_windowDismissalRelay,
                    &WindowDismissalRelay::dismissWindows);

    CHECKED_CONNECT(m_coreSession, &CoreSession::quitRequested, this, &Application::quitWhenIdle);
    CHECKED_CONNECT(m_coreSession, &CoreSession::accountReady, this, &Application::wireCoreObject);
    CHECKED_CONNECT(m_coreSession, &CoreSession::errorOccurred, this, &Application::onCoreError);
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
    return new AccountHelper(this);
}

SettingsModel *Application::createSettingsModel()
{
    return new SettingsModel(m_addinHost, this);
}

void Application::onCoreSessionStarted()
{
    if (!m_coreSession)
        return;
    disconnect(m_coreSession, &CoreSession::started, this, &Application::onCoreSessionStarted);
    if (CorePromptSource *source = m_coreSession->promptSource())
        m_corePromptAdapter->addPromptSource(source);
    processStartupArguments();
    afterSessionStarted();
}

void Application::afterSessionStarted()
{
}

void Application::showMainWindow()
{
}

// --- after the first frame ---------------------------------------------------

void Application::runAfterFirstFrame()
{
    // The first window must not wait for work that no window needs to draw
    // (afterFirstFrame): it runs right after the first frame, or after a
    // short while when no window draws (a start into the tray).
    auto *probe = new FirstFrameProbe(this);
    auto *fallback = new QTimer(probe);
    fallback->setSingleShot(true);
    // Several windows may report a frame before the probe goes: only the
    // first report runs the work, and only it touches the probe.
    auto run = [this, probe] {
        if (m_afterFirstFrameDone)
            return;
        m_afterFirstFrameDone = true;
        probe->deleteLater();
        afterFirstFrame();
    };
    CHECKED_CONNECT(probe, &FirstFrameProbe::firstFrame, this, run, Qt::QueuedConnection);
    CHECKED_CONNECT(fallback, &QTimer::timeout, this, run);
    fallback->start(afterFirstFrameFallbackMs);
}

void Application::afterFirstFrame()
{
    // The heap grows by small steps again, the icon's many sizes are
    // decoded, the late QML types are registered, the network interfaces
    // and the keyboard shortcuts are written to the log, the link scheme is
    // written, and the provider's people and history are read on a worker
    // thread. First of all the logging library is loaded, and the records
    // held until now are written.
    LogSystem::loadBackEnd();
    FreedMemory::endHeapAhead();
    applyWindowIcon();
    registerLateQmlTypes();
    logNetworkInterfaces();
    KeyboardShortcuts::shortcutReport();
    registerLinkScheme(true);
    CommsCore::readProviderPeopleAhead();
    if (!CommsCore::isGlobalMode())
        registerApplicationCapabilities();
}

void Application::applyWindowIcon()
{
    const QIcon icon(QStringLiteral(":/app_icon.ico"));
    if (!icon.isNull())
        setWindowIcon(icon);
}

void Application::logNetworkInterfaces()
{
    QStringList names;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces)
        names.append(networkInterface.name());
    LOG(2) << "Network interfaces:" << names.join(QLatin1Char(','));
}

void Application::registerLinkScheme(bool enable)
{
    LinkSchemeRegistration(applicationFilePath()).registerLinkScheme(enable);
}

void Application::registerApplicationCapabilities()
{
    LinkSchemeRegistration(applicationFilePath())
        .registerApplicationCapabilities(ApplicationIdentity::organizationName(),
                                         ApplicationIdentity::applicationName());
}

// --- the end of the run ------------------------------------------------------

void Application::onQuitRequested()
{
    LOG(2) << "Quit requested";
    quitNow();
}

void Application::quitNow()
{
    // The core session gives the account back and then asks to quit, which
    // ends the event loop once the core is idle.
    emit exiting();
}

void Application::quitWhenIdle()
{
    CoreServices *services = CoreServices::instance();
    if (!services->hasItems() || services->itemCount() <= 0) {
        LOG(2) << "The core is idle: quitting";
        quit();
        return;
    }
    LOG(2) << "Waiting for" << services->itemCount() << "core items before quitting";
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

bool Application::installUiLanguage(const QString &language)
{
    const QString directory = QLatin1String(translationDirectory);
    installTranslator(0, QLatin1String(clientTranslationPrefix) + language, directory);
    installTranslator(1, QLatin1String(pageTranslationPrefix) + language, directory);
    installTranslator(2, QLatin1String(extraTranslationPrefix) + language, directory);
    installTranslator(3, QString(), QString());
    installTranslator(TranslatorSet::QtTranslatorKind, QStringLiteral("qtbase_") + language,
                      QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    return true;
}
