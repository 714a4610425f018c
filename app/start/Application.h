#pragma once

// The one process-wide application object of the client.
//
// It owns the long-lived controllers and the windows no other window owns,
// declares the steps the two variants fill (StandardApplication,
// AlternateApplication), and sends the application-wide signals that link
// the user interface to the core session.
//
// One instance runs per user: the object holds a SingleInstance, made first,
// under ApplicationIdentity::applicationIdentifier(). main asks it whether
// another instance runs before it calls start().
//
// Operating-system functions (the start-up mutex, window activation) go
// through DesktopFunctions; tests replace them before start().

#include "platform/DesktopFunctions.h"
#include "platform/SingleInstance.h"
#include "ui/framework/window/WindowDismissalRelay.h"

#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QUrl>

#include <memory>

class AboutWindow;
class ActionRegistry;
class AddinHost;
class AddinNotificationWindow;
class AppCoreSession;
class ApplicationShortcuts;
class CallModeMenu;
class CommandAction;
class CommunicationSession;
class CommunicationsWindowManager;
class DesktopOpener;
class ContextListFlagWatcher;
class CoreAccount;
class CoreConfiguration;
class CoreEventListener;
class CoreNotifier;
class CorePromptAdapter;
class CoreSignalRelay;
class ImageProviderOwner;
class LoginWindowController;
class MainWindowController;
class MessageBoxDialog;
class PendingCommandProcessor;
class PresenceRequestDialog;
class QAction;
class QSessionManager;
class QTranslator;
class SettingsModel;
class StartupStateObject;
class TrayIconController;
class TranslatorSet;
class UiController;
class UpdateRequestController;
class WebPortalLauncher;
class RequestedWindows;
class QQmlComponent;
class QImage;
class QPixmap;

class Application : public QApplication
{
    Q_OBJECT

public:
    // firstPage: the page of the first window the start shows; it starts
    // loading as soon as the QML engine exists. Empty: nothing is preloaded.
    Application(int &argc, char **argv, bool forceDetailedLogging,
                const QString &firstPage = QString());
    ~Application() override;

    // The single-instance side of the application: isRunning, sendMessage and
    // the message signal.
    SingleInstance *singleInstance() { return &m_singleInstance; }

    // The desktop functions in use; SystemDesktopFunctions unless replaced.
    DesktopFunctions *desktopFunctions() const { return m_desktopFunctions.get(); }
    // Replaces the desktop functions. Refused (and logged) for a null pointer
    // and once the start-up mutex exists, whose handle belongs to the
    // functions that made it.
    void setDesktopFunctions(std::shared_ptr<DesktopFunctions> functions);

    // The start routine: true when the variant's start-up windows exist, so
    // main runs the event loop. Runs nothing when mayStart() is false.
    virtual bool start();
    // The start's work that waits for the first frame has run.
    bool isAfterFirstFrameDone() const { return m_afterFirstFrameDone; }

    // False once construction decided that the process must not start
    // (another build was started, or a command-line operation ran).
    bool mayStart() const { return m_mayStart; }
    // True exactly when a command-line operation asked the process to stop and
    // did not fail.
    bool stoppedCleanly() const { return m_stopRequested && !m_operationFailed; }

    // The last command action (null before the first command and once the
    // account it waited for was released) and the pending command with the
    // target it was last handed to.
    CommandAction *commandAction() const { return m_commandAction.get(); }
    PendingCommandProcessor *pendingCommands() const { return m_pendingCommands; }
    // The number a pending command asked the dial pad to show; it waits there
    // until the main window has a dial pad to take it.
    QString waitingDialpadNumber() const { return m_waitingDialpadNumber; }
    // The waiting number, handed over once (it waits no longer).
    QString takeWaitingDialpadNumber()
    {
        const QString number = m_waitingDialpadNumber;
        m_waitingDialpadNumber.clear();
        return number;
    }

    ActionRegistry *actionRegistry() const { return m_actionRegistry; }
    AppCoreSession *coreSession() const { return m_coreSession; }
    AddinHost *addinHost() const { return m_addinHost; }
    // The core session's configuration and notifier; null without a core session.
    CoreConfiguration *coreConfiguration() const;
    CoreNotifier *coreNotifier() const;
    // The signed-in account while one is wired.
    CoreAccount *primaryCoreObject() const;
    SettingsModel *settingsModel() const { return m_settingsModel; }
    UpdateRequestController *updateRequestController() const;
    TrayIconController *trayIconController() const { return m_trayIconController; }
    StartupStateObject *startupState() const { return m_startupState; }
    CorePromptAdapter *corePromptAdapter() const { return m_corePromptAdapter; }

    // The windows and per-account objects of the moment; each reads null
    // while it does not exist.
    LoginWindowController *loginWindowController() const;
    MainWindowController *mainWindowController() const;
    PresenceRequestDialog *presenceRequestDialog() const;
    CommunicationsWindowManager *communicationsWindowManager() const
    {
        return m_communicationsWindowManager;
    }
    UiController *uiController() const { return m_uiController; }
    CallModeMenu *callModeMenu() const { return m_callModeMenu; }
    CoreSignalRelay *coreSignalRelay() const { return m_coreSignalRelay; }
    ContextListFlagWatcher *contextListFlagWatcher() const { return m_contextListFlagWatcher; }
    AddinNotificationWindow *addinNotificationWindow() const;
    // The display texts the account's call control uses; lives as long as
    // the application.
    const QMap<QString, QString> &useStringMap() const { return m_useStringMap; }

    // Activates registry action 10015 (exit) as a user's trigger would.
    void triggerExitAction();
    // Asks the user to sign out (while an account is signed in) or to exit,
    // and triggers that action on any answer but a dismissed box.
    void promptForAccountAction();
    // True when client configuration value 364 is on and an add-in host
    // without a current add-in object exists.
    bool configFlag364() const;
    // The About window while it is open.
    AboutWindow *aboutWindow() const;

    // The windows opened on request (activation, session debug, authorisation
    // dialog, notices).
    RequestedWindows *requestedWindows() const { return m_requestedWindows; }
    QUrl meetingUrl() const { return m_meetingUrl; }
    // Starts a drag of the operating system from the main window (the drag
    // request of a QML image); returns the drop action.
    Q_INVOKABLE Qt::DropAction startNativeDrag(const QString &mimeType, const QByteArray &data,
                                               const QPixmap &pixmap);
    // The same with a picture as an image: the drag request of the list
    // delegates' drag areas, which arrives queued.
    Q_INVOKABLE Qt::DropAction startNativeDrag(const QString &mimeType, const QByteArray &data,
                                               const QImage &picture);
    // Hands a command text from a page (a link or a dial string) to the core
    // library for the signed-in account, or for no account; the core may
    // rewrite the text in place.
    Q_INVOKABLE void forwardCommandToCore(QString &text);
    // Runs the upgrade the account's update service holds (directly in the
    // core's global mode). False without an account, without an update
    // service or when no upgrade may run now.
    Q_INVOKABLE bool runCoreItemAction();
    // Shows the settings: in the login window, or as the main window's view.
    virtual void showSettingsWindow();

    // Whether the application's message boxes stay on top: only while a
    // window the UI controller reports stays on top.
    virtual bool isAlwaysOnTop() const;

    // The UI language code for the translators.
    virtual QString chooseUiLanguage();
    // Installs (first call) or reloads the translator of one kind. True when
    // the kind's translations are in place.
    bool installTranslator(int kind, const QString &fileName, const QString &directory);
    // Installs every translator of a language, as the start does; the
    // language change reaches the windows and objects through the event.
    bool installUiLanguage(const QString &language);

    // Sets up the web portal offer for the signed-in account when the
    // provider's configuration asks for one (part of the central wiring);
    // replaces the launcher of an earlier wiring.
    void setUpWebPortal();
    // Enables the Web Portal action while the signed-in account has a
    // portal to open; disabled otherwise.
    void updateWebPortalAction();
    // The launcher of the current offer, or null.
    WebPortalLauncher *webPortalLauncher() const;
    // Whether the client handles a link of this text itself: the first link
    // text always, the second one while the signed-in account allows it.
    bool isHandledLink(const QString &link) const;

signals:
    void detailedLoggingChanged(bool enabled);
    void storedSetting56Changed(bool enabled);
    void diagnosticSettingsApplied();
    void pageRequested(QObject *page);
    void raiseDialogsRequested();
    // A page asked to open a hub address (http or https only).
    void customHubUrlClicked(const QString &url);
    // An add-in asks to open one of its links in the main window.
    void addinActionRequested(const QString &link);
    void sessionEnding();
    void updateAccepted();
    // The meeting-guest client: a meeting join is over without the meeting
    // (the core refused it), so the joining animation can go.
    void joiningEnded();
    void signedOut();
    void exiting();
    void requestDeclined();
    void skipVersionRequested();
    void promptDeclined();

public slots:
    // Sign-out and exit: registry actions 10014 and 10015 reach it queued;
    // the sender tells which one asked.
    virtual void leave();
    // Shows the settings at a page, section and item (-1: none).
    void openSettings(int pageType, int sectionType = -1, int itemTextId = -1);
    // Opens the help at the topic of the focused window (registry action
    // 10016, the login page's help entry).
    void openContextHelp();
    // The program the help is handed to; empty: the desktop's opener. A test
    // names a recorder here.
    void setDesktopOpenerProgram(const QString &program) { m_desktopOpenerProgram = program; }
    // Registry action 10000: shows (and raises) the one About window.
    void showAboutWindow();
    // Registry action 10001: opens the settings at the page, section and item
    // that openSettings put on the action, or at the page shown last.
    void openSettingsFromAction();
    // Registry action 10017: starts the web portal launcher, or opens the
    // account's portal address (http and https only).
    void openWebPortal();
    // The web portal launcher gave up: signs out unless the user started the
    // portal from the action.
    void onWebPortalFinished();
    // Detailed logging on or off (core library and framework message handler);
    // emits detailedLoggingChanged.
    void setDetailedLogging(bool enabled);
    // Relays the second diagnostic switch (storedSetting56Changed).
    void setDiagnosticOption(bool enabled);
    // Applies the stored logging settings again; emits diagnosticSettingsApplied.
    void applyDiagnosticSettings();
    // Opens the diagnostics folder in the system's file browser.
    void openDataPath();
    // Shows fixed notice 1, 2 or 3 in a message box; other kinds do nothing.
    void showNotice(int kind);
    // The account helper's signal; the client has nothing to do for it.
    void onAccountHelperSignal(const QString &number, const QString &name, bool flag);
    // Wires everything that needs the signed-in account, once per hand-over;
    // releaseCoreObject undoes it when the core session gives the account
    // back. Variants override wireCoreObject and call releaseCoreObject.
    virtual void wireCoreObject(CoreAccount *account);
    virtual void releaseCoreObject(CoreAccount *account);
    // The account asks to show a session (activate: bring it forward).
    void onSessionShowRequested(CommunicationSession *session, bool activate);
    // The account's session control asks for the user's attention to a session.
    void onSessionActivationRequested(CommunicationSession *session);
    // The same for a call by its id: its session's window comes forward
    // with its dial pad (the main window's when the call shows nowhere).
    void handleCallIdentifier(int callId);
    // Registry action 10018 changed the always-on-top choice.
    void applyAlwaysOnTop();
    // The account's status notice: a message box, naming the application when
    // withApplicationName is set.
    void showStatusNotice(bool withApplicationName);
    // A pending command finished: one notice box at a time; a second request
    // activates the open one.
    void showCommandNotice();
    // The login object asks for its single-sign-on activation page; an open
    // window is shown again unchanged.
    void showSignInActivationWindow(const QString &address);
    // The About window's hidden session-debug entry; needs a signed-in account.
    void openSessionDebugWindow();
    // The meeting address written into the updater's arguments file.
    void setMeetingUrl(const QUrl &address);
    // Brings the login window or else the main window to the front.
    void showCurrentWindow();
    // Hands the pending command (a second start's or a start argument's
    // telephone link) to the signed-in account; without one it waits while
    // a sign-in may still come, and is dropped otherwise.
    void processPendingCommand();
    // Replaces the command action by one for the command text and runs it
    // with the signed-in account (none: the wiring runs it later).
    void runCommandAction(const QString &command);
    // runCommandAction, but only while the account's status source is ready.
    void runCommandWhenReady(const QString &command);
    // A provider error reported by the core session; reports about any object
    // but the signed-in account are dropped while one is signed in.
    void onCoreError(QObject *source, int detail, int code);
    // The command line of a second start (SingleInstanceMessageHandler).
    void handleMessage(const QString &message);
    // Quits the event loop once the core library reports no active items.
    void quitWhenIdle();
    void onSessionManagerRequest(QSessionManager &manager);
    virtual void requestUpdate(bool closeOnAccept, bool mandatory, bool inClientDownload,
                               bool triggeredByMenu, const QString &downloadUrl);
    void onUpdateAccepted();
    void onCoreSessionStarted();
    void onQuitRequested();

protected:
    // Retranslates the application's own objects and windows on a language
    // change; every event then goes to the base class.
    bool event(QEvent *event) override;

    // Tells the action registry whether an account is wired (its actions
    // follow the account's state only while one is).
    void setActionRegistryAccountState(bool signedIn);

    // Records the outcome of a command-line operation: the process stops,
    // with exit code 0 unless the operation failed.
    void recordCommandLineOutcome(bool operationFailed);

    // Makes the add-ins' notification window once the add-in host offers
    // the model of their notices; true when there is one.
    bool ensureAddinNotificationWindow();

    virtual QObject *createAccountHelper();
    // Schedules the start work that waits for the first frame (the window
    // icon, the link scheme and the capabilities).
    void runAfterFirstFrame();
    // That work, run once, right after the first window's first frame (or
    // after a short while when no window draws).
    virtual void afterFirstFrame();
    virtual void applyWindowIcon();
    virtual SettingsModel *createSettingsModel();
    virtual void registerLinkScheme(bool enable);
    virtual void registerApplicationCapabilities();
    // The variant's window step; its result is the result of start().
    virtual bool createStartupWindows() = 0;
    virtual void showMainWindow();
    // Opens a link or file handed over on the command line; the base only
    // logs it.
    virtual void openFileUrl(const QUrl &url);
    virtual void afterSessionStarted();
    virtual void quitNow();

    // Steps of the wiring of a signed-in account and of its release, in the
    // order they are called.
    virtual CommunicationsWindowManager *createCommunicationsWindowManager();
    virtual void prepareCommunicationsWindows();
    virtual void onAccountSettingsReady();
    virtual void switchToMainWindow();
    virtual void connectCallModeMenu(CoreAccount &account);
    virtual void onAccountReleased();

    // The meeting-guest variant wires its meeting itself, without the
    // central wiring: it sets the wired account and hands over the UI
    // controller it made (the application owns and later deletes it; an
    // earlier one is deleted).
    void setPrimaryCoreObject(CoreAccount *account);
    void adoptUiController(UiController *controller);

    // The variants replace the windows they own through these.
    void setLoginWindowController(LoginWindowController *controller);
    void setMainWindowController(MainWindowController *controller);
    void setPresenceRequestDialog(PresenceRequestDialog *dialog);

    // The registry's action of an id; null before the registry exists.
    QAction *registryAction(int id) const;

    // The dismissal relay every widget dialog of the application registers with.
    WindowDismissalRelay *windowDismissalRelay() { return &m_windowDismissalRelay; }

    // Hands the program folder and dataDirectory to the core library, each
    // ending with a separator.
    void handOverDataDirectory(const QString &dataDirectory);

    // The error boxes of the core session's reports; each returns the open
    // box, or null when none was opened.
    MessageBoxDialog *showErrorBoxA();
    MessageBoxDialog *showErrorBoxB();
    MessageBoxDialog *showErrorBoxC(int unused);

private:
    // Construction steps.
    void setCorePaths();
    void applyStoredStartSettings(bool forceDetailedLogging);
    void migrateDataDirectory();
    void moveApplicationSettingsFile();
    bool relaunchFromConfiguredDirectory();
    void createQmlEngine(const QString &firstPage);
    void preloadFirstPage(const QString &page);
    void createActionRegistry();
    // Hands the windows of the framework what they need of the application.
    void installWindowServices();
    void runCommandLineOperations();

    // Start steps.
    void startCoreHelper();
    void createStartupMutex();
    void logNetworkInterfaces();
    void createUpdateRequestController();
    bool startCoreSession();
    void processStartupArguments();
    void prepareUpdateInstall();
    void writeLocalizedTextsFile();

    // Makes a command of the start arguments or of a second start the pending
    // one and hands it on at once.
    void setPendingCommand(const QString &command);

    // The core session's message boxes.
    void showSessionStartFailureBox();
    // An error notice with only an OK button.
    MessageBoxDialog *openOkNotice(const char *what, const QString &title, const QString &text);
    MessageBoxDialog *openNetworkErrorBox();
    MessageBoxDialog *openSignInErrorBox(int code);
    MessageBoxDialog *openLicenceErrorBox();
    // The box closes when the core reports that its error condition is gone.
    void closeBoxWhenErrorCleared(MessageBoxDialog *box);

    // Teardown.
    void deleteQmlWindows();

    // Steps of the wiring that belong to other parts of the client.
    void connectAccountPrompts(CoreAccount *account);
    void createContextListFlagWatcher(CoreAccount *account);
    void registerAccountImageProviders();
    void unregisterAccountImageProviders();
    void attachActionRegistryToCore(CoreAccount *account);
    void createAccountListener(CoreAccount *account);
    void connectAddinHost(CoreAccount *account);
    void connectOwnContact(CoreAccount *account);
    void connectPresence(CoreAccount *account);

    SingleInstance m_singleInstance;
    std::shared_ptr<DesktopFunctions> m_desktopFunctions;
    TrayIconController *m_trayIconController = nullptr;
    QPointer<CoreAccount> m_primaryCoreObject;
    QPointer<LoginWindowController> m_loginWindowController;
    // The first window's page, loading on the engine's loader thread until
    // the start routine has made the windows.
    QPointer<QQmlComponent> m_firstPagePreload;
    QPointer<MainWindowController> m_mainWindowController;
    QPointer<PresenceRequestDialog> m_presenceRequestDialog;
    // The help page on its way to the desktop's browser.
    QPointer<DesktopOpener> m_helpOpener;
    QString m_desktopOpenerProgram;
    QPointer<UpdateRequestController> m_updateRequestController;
    StartupStateObject *m_startupState = nullptr;
    AppCoreSession *m_coreSession = nullptr;
    ImageProviderOwner *m_imageProviderOwner = nullptr;
    TranslatorSet *m_translatorSet = nullptr;
    WindowDismissalRelay m_windowDismissalRelay;
    CommunicationsWindowManager *m_communicationsWindowManager = nullptr;
    UiController *m_uiController = nullptr;
    AddinHost *m_addinHost = nullptr;
    ActionRegistry *m_actionRegistry = nullptr;
    CallModeMenu *m_callModeMenu = nullptr;
    SettingsModel *m_settingsModel = nullptr;
    QObject *m_accountHelper = nullptr;
    QPointer<ApplicationShortcuts> m_applicationShortcuts;
    bool m_mayStart = true;
    bool m_afterFirstFrameDone = false;
    bool m_stopRequested = false;
    bool m_operationFailed = false;
    CorePromptAdapter *m_corePromptAdapter = nullptr;
    DesktopFunctions::MutexHandle m_startupMutex = nullptr;
    std::unique_ptr<CoreEventListener> m_coreListener;
    QMap<QString, QString> m_useStringMap;
    QPointer<AddinNotificationWindow> m_addinNotificationWindow;
    CoreSignalRelay *m_coreSignalRelay = nullptr;
    ContextListFlagWatcher *m_contextListFlagWatcher = nullptr;
    QMetaObject::Connection m_idleWatch;
    // Commands, links and pending commands from the command line.
    std::unique_ptr<CommandAction> m_commandAction;
    PendingCommandProcessor *m_pendingCommands = nullptr;
    QString m_waitingDialpadNumber;
    QPointer<AboutWindow> m_aboutWindow;
    // The launcher of the web portal offer (none while no offer is set up),
    // and whether the user started the portal from its action.
    QPointer<WebPortalLauncher> m_webPortalLauncher;
    bool m_portalOpenedByUser = false;
    // Cleared by the first language change of the run.
    bool m_firstLanguageChange = true;
    RequestedWindows *m_requestedWindows = nullptr;
    QUrl m_meetingUrl;
};
