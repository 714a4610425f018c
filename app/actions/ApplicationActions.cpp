// The application's registry actions (About, settings, help, sign-out and
// exit, always on top) and the requests of the account and of pages (showing
// a session, the current window, a native drag).

#include "app/start/Application.h"

#include "app/login/LoginWindowController.h"
#include "app/qmltypes/NativeDrag.h"
#include "app/wiring/AddinHost.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/RequestedWindows.h"
#include "app/wiring/SettingsActionRequest.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreLinkHandlingPart.h"
#include "commscore/CommsCore.h"
#include "commscore/services/CoreDocuments.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/ActionRegistry.h"
#include "platform/CheckedConnect.h"
#include "platform/DesktopOpener.h"
#include "platform/Log.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/window/QuickWindowBase.h"
#include "ui/framework/window/WidgetWindowBase.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/mainwindow/controller/ApplicationShortcuts.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceRequestDialog.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/windows/AboutWindow.h"

#include <QAction>
#include <QUrl>

namespace {

// Client configuration: the About window's debug entries; the link kind the
// client handles itself when a session asks for attention; the provider's
// add-in switch.
constexpr int aboutDebugConfiguration = 384;
constexpr int activationLinkConfiguration = 120;
constexpr int addinSwitchConfiguration = 364;

// The link texts the client handles itself; the second one only while the
// signed-in account's link-handling part allows it.
const char firstHandledLink[] = "open-in-tab";
const char secondHandledLink[] = "open-dialpad";

} // namespace

void Application::createActionRegistry()
{
    m_actionRegistry = createAppActionRegistry(this);
    QAction *about = m_actionRegistry->action(ActionRegistry::ActionAbout);
    QAction *settings = m_actionRegistry->action(ActionRegistry::ActionSettings);
    QAction *help = m_actionRegistry->action(ActionRegistry::ActionHelp);
    QAction *signOut = m_actionRegistry->action(ActionRegistry::ActionSignOut);
    QAction *exitAction = m_actionRegistry->action(ActionRegistry::ActionExit);
    QAction *webPortal = m_actionRegistry->action(ActionRegistry::ActionWebPortal);
    QAction *showMain = m_actionRegistry->action(ActionRegistry::ActionShowMainWindow);

    // A missing action makes its connection fail, which is logged; the other
    // connections are still made. Leaving, help and the portal run on a later
    // turn than the click that asked for them, when the menu or the tray icon
    // that was clicked is through with its event.
    CHECKED_CONNECT(about, &QAction::triggered, this, &Application::showAboutWindow);
    CHECKED_CONNECT(help, &QAction::triggered, this, &Application::openContextHelp,
                    Qt::QueuedConnection);
    CHECKED_CONNECT(signOut, &QAction::triggered, this, &Application::leave, Qt::QueuedConnection);
    CHECKED_CONNECT(exitAction, &QAction::triggered, this, &Application::leave,
                    Qt::QueuedConnection);
    CHECKED_CONNECT(settings, &QAction::triggered, this, &Application::openSettingsFromAction);
    CHECKED_CONNECT(webPortal, &QAction::triggered, this, &Application::openWebPortal,
                    Qt::QueuedConnection);
    CHECKED_CONNECT(showMain, &QAction::triggered, this, &Application::showMainWindow);
    updateWebPortalAction();
}

QAction *Application::registryAction(int id) const
{
    return m_actionRegistry ? m_actionRegistry->action(id) : nullptr;
}

void Application::triggerExitAction()
{
    QAction *exitAction = m_actionRegistry ? m_actionRegistry->action(ActionRegistry::ActionExit)
                                           : nullptr;
    if (!exitAction) {
        LOG(4) << "No exit action to trigger";
        return;
    }
    exitAction->activate(QAction::Trigger);
}

void Application::leave()
{
    LOG(1) << "This client leaves through its own exit step";
}

void Application::showAboutWindow()
{
    if (!m_aboutWindow) {
        bool debugEntries = false;
        if (CoreAccount *account = m_primaryCoreObject) {
            if (CoreConfiguration *configuration = account->configuration())
                debugEntries = configuration->boolValue(aboutDebugConfiguration);
        }
        // The window deletes itself when closed; the next request makes a new one.
        m_aboutWindow = new AboutWindow(m_applicationShortcuts.data(), debugEntries,
                                        isAlwaysOnTop(), nullptr);
        CHECKED_CONNECT(m_aboutWindow.data(), &AboutWindow::sessionDebugRequested, this,
                        &Application::openSessionDebugWindow);
    }
    m_aboutWindow->show();
    m_aboutWindow->raise();
}

AboutWindow *Application::aboutWindow() const
{
    return m_aboutWindow;
}

void Application::openSessionDebugWindow()
{
    m_requestedWindows->openSessionDebugWindow(m_primaryCoreObject);
}

void Application::openSettings(int pageType, int sectionType, int itemTextId)
{
    QAction *settings = registryAction(ActionRegistry::ActionSettings);
    if (!settings)
        return;
    LOG(2) << "Settings requested: page" << pageType << "section" << sectionType << "item"
           << itemTextId;
    // The action's handler takes the place off the action again.
    SettingsActionRequest::store(settings, pageType, sectionType, itemTextId);
    settings->activate(QAction::Trigger);
}

void Application::openSettingsFromAction()
{
    int pageType = CommsCore::isGlobalMode() ? 1 : 0;
    if (m_settingsModel) {
        if (SettingsPage *page = m_settingsModel->activePage())
            pageType = page->type();
    }
    const SettingsActionRequest request = SettingsActionRequest::take(sender(), pageType);
    LOG(2) << "Opening the settings: page" << request.pageType << "section" << request.sectionType
           << "item" << request.itemTextId;
    if (m_settingsModel)
        m_settingsModel->activatePage(request.pageType, request.sectionType, request.itemTextId);
    else
        LOG(3) << "No settings model: the settings open at no page";
    showSettingsWindow();
}

void Application::showSettingsWindow()
{
    if (LoginWindowController *login = m_loginWindowController) {
        login->setSettingsVisible(true);
        login->show();
        return;
    }
    // The main window shows its settings view, at the page the model was
    // just told to show.
    if (MainWindowController *mainWindow = m_mainWindowController) {
        mainWindow->showSettingsView();
        mainWindow->show();
    }
}

void Application::openContextHelp()
{
    QString topic;
    if (auto *window = qobject_cast<QuickWindowBase *>(QGuiApplication::focusWindow())) {
        topic = window->helpTopic();
    } else if (auto *widget = qobject_cast<WidgetWindowBase *>(QApplication::activeWindow())) {
        topic = widget->helpTopic();
    } else {
        LOG(1) << "No window of the client has the focus: no help to open";
        return;
    }
    const QString document = CoreDocuments::helpDocumentPath();
    if (document.isEmpty()) {
        LOG(3) << "No help document to open";
        return;
    }
    const QUrl page = localUrlWithQuery(document, topic);
    if (page.isEmpty())
        return;
    LOG(2) << "Opening the help at topic" << topic;
    // One opener at a time: a second press while the desktop still looks for
    // a browser asks nothing new.
    if (m_helpOpener)
        return;
    auto *opener = new DesktopOpener(this);
    if (!m_desktopOpenerProgram.isEmpty())
        opener->setProgram(m_desktopOpenerProgram);
    m_helpOpener = opener;
    CHECKED_CONNECT(opener, &DesktopOpener::finished, this, [this, opener](bool opened) {
        opener->deleteLater();
        if (opened)
            return;
        // Without a browser nothing shows: say so, or Help looks dead.
        openMessageBox(tr("Help"),
                       tr("The help could not be opened: this computer has no web browser set up "
                          "to show it."),
                       isAlwaysOnTop(), QDialogButtonBox::Ok);
    });
    opener->open(page);
}

void Application::applyAlwaysOnTop()
{
    const bool onTop = isAlwaysOnTop();
    if (PresenceRequestDialog *dialog = m_presenceRequestDialog)
        dialog->setAlwaysOnTop(onTop);
    if (m_uiController)
        m_uiController->setPresenceDialogStaysOnTop(onTop);
}

bool Application::isAlwaysOnTop() const
{
    // The boxes stay above the main window when the user keeps it on top,
    // and above a communications window that stays on top.
    if (MainWindowController *mainWindow = m_mainWindowController) {
        if (mainWindow->isAlwaysOnTop())
            return true;
    }
    return m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
}

bool Application::configFlag364() const
{
    CoreConfiguration *configuration = coreConfiguration();
    return configuration && configuration->boolValue(addinSwitchConfiguration) && m_addinHost
        && !m_addinHost->currentAddinObject();
}

void Application::onAccountHelperSignal(const QString &number, const QString &name, bool flag)
{
    Q_UNUSED(number)
    Q_UNUSED(name)
    Q_UNUSED(flag)
}

// --- requests of the account and of pages ------------------------------------

void Application::onSessionShowRequested(CommunicationSession *session, bool activate)
{
    LOG(1) << "Show requested for session" << (session ? session->sessionId() : 0) << "activate"
           << activate;
    CommunicationsWindowManager *manager = m_communicationsWindowManager;
    if (!manager)
        return;
    if (manager->findSessionUiData(session)) {
        manager->showSession(session, activate);
        return;
    }
    if (activate) {
        if (MainWindowController *mainWindow = m_mainWindowController)
            mainWindow->showAndActivate(true);
    }
}

void Application::onSessionActivationRequested(CommunicationSession *session)
{
    LOG(0) << "Session activation: entering";
    // A call is found by its id: the window that shows it answers for it.
    if (const Call *call = session ? session->call() : nullptr) {
        handleCallIdentifier(call->callId());
        LOG(0) << "Session activation: leaving (call)";
        return;
    }
    CommunicationsWindowManager *manager = m_communicationsWindowManager;
    if (manager && !manager->isSessionUiShown(session))
        showCurrentWindow();
    if (CoreConfiguration *configuration = coreConfiguration()) {
        if (isHandledLink(configuration->stringValue(activationLinkConfiguration))) {
            if (manager && manager->activateTabbedSession(session)) {
                LOG(0) << "Session activation: leaving (tab)";
                return;
            }
            // Opening the dial pad must not make the window forget that an
            // alert found it minimised.
            if (MainWindowController *mainWindow = m_mainWindowController) {
                const bool minimised = mainWindow->wasMinimisedBeforeAlert();
                mainWindow->showDialpad();
                mainWindow->resetAlertMinimised(minimised);
            }
        }
    }
    LOG(0) << "Session activation: leaving";
}

void Application::handleCallIdentifier(int callId)
{
    CommunicationsWindowManager *manager = m_communicationsWindowManager;
    if (manager && !manager->isSessionUiShown(callId))
        showCurrentWindow();
    CoreConfiguration *configuration = coreConfiguration();
    if (!configuration || !isHandledLink(configuration->stringValue(activationLinkConfiguration)))
        return;
    MainWindowController *mainWindow = m_mainWindowController;
    // The call's session comes forward where it shows; a call whose session
    // cannot show brings the main window instead.
    if ((!manager || !manager->showSessionUi(callId, true)) && mainWindow)
        mainWindow->showAndActivate(true);
    // The dial pad of the window that shows the call: a session in a window
    // of its own gets its own; otherwise the main window's.
    if (manager && manager->showDialpadForCall(callId))
        return;
    if (mainWindow) {
        // Opening the dial pad must not make the window forget that an
        // alert found it minimised.
        const bool minimised = mainWindow->wasMinimisedBeforeAlert();
        mainWindow->showDialpad();
        mainWindow->resetAlertMinimised(minimised);
    }
}

bool Application::isHandledLink(const QString &link) const
{
    if (link == QLatin1String(firstHandledLink))
        return true;
    if (link != QLatin1String(secondHandledLink))
        return false;
    CoreAccount *account = m_primaryCoreObject;
    CoreLinkHandlingPart *links = account ? account->linkHandlingPart() : nullptr;
    return links && links->isSecondLinkEnabled();
}

void Application::showCurrentWindow()
{
    if (LoginWindowController *login = m_loginWindowController) {
        LOG(1) << "Showing the login window";
        login->show();
        return;
    }
    if (MainWindowController *mainWindow = m_mainWindowController) {
        LOG(1) << "Bringing the main window to the front";
        mainWindow->showAndActivate(true);
    }
}

void Application::showSignInActivationWindow(const QString &address)
{
    m_requestedWindows->showSignInActivationWindow(
        address, m_coreSession ? m_coreSession->loginHandler() : nullptr);
}

void Application::setMeetingUrl(const QUrl &address)
{
    m_meetingUrl = address;
}

Qt::DropAction Application::startNativeDrag(const QString &mimeType, const QByteArray &data,
                                            const QPixmap &pixmap)
{
    return NativeDrag::start(m_mainWindowController, mimeType, data, pixmap);
}

Qt::DropAction Application::startNativeDrag(const QString &mimeType, const QByteArray &data,
                                            const QImage &picture)
{
    return startNativeDrag(mimeType, data, QPixmap::fromImage(picture));
}
