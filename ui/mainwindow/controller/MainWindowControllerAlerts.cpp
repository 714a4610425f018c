// The main window during alerts: it comes forward when a call alerts and
// goes back where it was when the last alert is over. Also the window's own
// event handling (focus, hover card, language, maximising), its closing, the
// remembered always-on-top choice, the timeline's notice boxes and its
// answers to the window base's queries.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/directory/CoreDirectoryQuery.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/session/calls/CoreAlertingListModel.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/context/NoticeBoxes.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/model/ActionRegistry.h"
#include "platform/Log.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/controller/MainWindowSettingIds.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSystemTrayIcon>

using namespace MainWindowIds;

namespace {

// Local setting (global scope): the user keeps the main window on top.
constexpr int rememberedAlwaysOnTopSetting = 97;
// Below the home folder: the list of programs whose close button only
// minimises them, one program path on a line.
constexpr const char *closeToMinimiseListPath = ".config/Kestrana/minimise_on_close.txt";

} // namespace

// --- alert state ------------------------------------------------------------------

bool MainWindowController::isLineAlerting() const
{
    return m_coreContext && m_coreContext->isAlerting();
}

bool MainWindowController::isMinimisedOrHidden() const
{
    return windowStates().testFlag(Qt::WindowMinimized) || !isVisible();
}

void MainWindowController::rememberAlertState()
{
    if (!isLineAlerting())
        return;
    if (isMinimisedOrHidden())
        m_hiddenWhenAlerted = true;
    LOG(0) << "Window out of sight when the line alerted:" << m_hiddenWhenAlerted;
}

void MainWindowController::raiseForAlert(const QString &sessionId, bool *handled)
{
    if (isLineAlerting()) {
        if (isMinimisedOrHidden())
            m_hiddenWhenAlerted = true;
        LOG(0) << "Window out of sight when the line alerted:" << m_hiddenWhenAlerted;
        if (CallModeMenu *menu = WindowServices::callModeMenu()) {
            const bool checked = menu->isCurrentChoiceChecked();
            if (handled)
                *handled = checked;
            if (checked)
                return;
        }
        LOG(3) << "A line alerts: the main window comes forward";
        showAndActivate(true);
        return;
    }
    // A session asks for the window without a ringing line: the window is
    // not raised, and remembers whether it has to be minimised again.
    if (windowStates().testFlag(Qt::WindowMinimized))
        m_minimisedBeforeAlert = true;
    m_alertingSessionId = sessionId;
    if (handled)
        *handled = true;
    LOG(0) << "Minimised before the alert:" << m_minimisedBeforeAlert;
}

void MainWindowController::clearAlertState()
{
    // While a line rings the window must still find its way back when the
    // last alert ends.
    if (isLineAlerting())
        return;
    LOG(0) << "Alert state cleared";
    m_minimisedBeforeAlert = false;
    m_alertingSessionId.clear();
}

void MainWindowController::onAlertingSessionChanged(const QString &sessionId)
{
    if (sessionId != m_alertingSessionId)
        clearAlertState();
}

void MainWindowController::restoreAfterAlert(const QString &sessionId)
{
    if (sessionId == m_alertingSessionId)
        resetAlertMinimised(false);
}

void MainWindowController::resetAlertMinimised(bool value)
{
    if (!isLineAlerting())
        m_minimisedBeforeAlert = value;
}

void MainWindowController::onAlertingEnded()
{
    if (!m_minimisedBeforeAlert && !m_hiddenWhenAlerted)
        return;
    CoreAlertingListModel *alerting = m_coreContext ? m_coreContext->alertingList() : nullptr;
    if (!alerting || sender() != alerting || alerting->rowCount() != 0)
        return;
    if (m_hiddenWhenAlerted) {
        LOG(2) << "The last alert is over: the core puts the window back";
        m_hiddenWhenAlerted = false;
        m_coreContext->serviceBridge()->restoreAfterAlert(this);
        LOG(0) << "Window active after the alert:" << isActive();
        return;
    }
    LOG(2) << "The last alert is over: the window is minimised again";
    clearAlertState();
    showMinimized();
}

// --- window state -----------------------------------------------------------------

void MainWindowController::onAlwaysOnTopChanged(bool onTop)
{
    if (onTop)
        clearAlertState();
}

void MainWindowController::onFullscreenChanged()
{
    if (isFullscreen())
        clearAlertState();
}

void MainWindowController::activateWindowFromCore()
{
    LOG(0) << "The core asks for the main window";
    requestActivateSafe(this);
}

bool MainWindowController::setAlwaysOnTop(bool on)
{
    return setAlwaysOnTopAndRemember(on);
}

bool MainWindowController::setAlwaysOnTopAndRemember(bool onTop)
{
    if (!QmlWindow::setAlwaysOnTop(onTop)) {
        // The menu entry toggled itself before it asked: it shows the
        // window's real state again.
        if (m_menuHandler)
            m_menuHandler->setActionChecked(ActionRegistry::ActionAlwaysOnTop, isAlwaysOnTop());
        return false;
    }
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.write(scope.makeKey(rememberedAlwaysOnTopSetting), onTop))
        LOG(4) << "The always-on-top choice could not be stored";
    if (m_menuHandler)
        m_menuHandler->setActionChecked(ActionRegistry::ActionAlwaysOnTop, onTop);
    return true;
}

// --- notices ----------------------------------------------------------------------

void MainWindowController::createNoticeBoxes()
{
    m_noticeBoxes = new NoticeBoxes(this);
}

void MainWindowController::showNoticeA()
{
    if (m_noticeBoxes)
        m_noticeBoxes->showFirst(nullptr, m_uiController && m_uiController->isAnyCommunicationsWindowOnTop());
}

void MainWindowController::showNoticeB()
{
    if (m_noticeBoxes)
        m_noticeBoxes->showSecond(nullptr, m_uiController && m_uiController->isAnyCommunicationsWindowOnTop());
}

// --- events and closing -----------------------------------------------------------

bool MainWindowController::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        if (auto *directoryQuery = m_directoryGroupRef.as<CoreDirectoryQuery>())
            directoryQuery->setTitle(tr("Directory"));
        if (m_callSettingsToolbarHelper)
            m_callSettingsToolbarHelper->retranslate();
        break;
    case QEvent::Wheel:
        hideContactMouseOver();
        break;
    case QEvent::ActivationChange:
        if (!isActive())
            hideContactMouseOver();
        break;
    case QEvent::FocusIn:
        setMainWindowFocused(true);
        break;
    case QEvent::FocusOut:
        setMainWindowFocused(false);
        break;
    case QEvent::WindowStateChange:
        if (windowStates().testFlag(Qt::WindowMaximized)) {
            LOG(0) << "The main window was maximised";
            clearAlertState();
        }
        break;
    default:
        break;
    }
    return QmlWindow::event(event);
}

bool MainWindowController::canClose()
{
    // The main window stays while the client runs: it goes out of the way,
    // and the tray icon or a second start brings it back. Without a tray a
    // hidden window could not be reached, so it is minimised instead, as it
    // is for a user who listed the program as one that minimises on close.
    if (!QSystemTrayIcon::isSystemTrayAvailable()
        || closeToMinimiseListed(closeToMinimiseFilePath(), QCoreApplication::arguments()))
        showMinimized();
    else
        hide();
    return false;
}

QString MainWindowController::closeToMinimiseFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))
        .filePath(QString::fromLatin1(closeToMinimiseListPath));
}

bool MainWindowController::closeToMinimiseListed(const QString &filePath, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return false;
    // File paths are case-sensitive here: the program path is looked for as
    // it stands. An empty one would be found on every line.
    const QByteArray program = arguments.constFirst().toLocal8Bit();
    if (program.isEmpty())
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        if (file.readLine().contains(program))
            return true;
    }
    return false;
}

// --- window-base answers ------------------------------------------------------------

QString MainWindowController::contextTopic() const
{
    const int view = activeView();
    QString topic = LeftPaneButtonsModel::topicWord(view);
    // The list of pages has no page of its own.
    if (view == SettingsView && m_settingsModel && m_settingsModel->activeType() != -1) {
        if (const SettingsPage *page = m_settingsModel->activePage()) {
            const QString pageTopic = page->contextTopic();
            if (!pageTopic.isEmpty())
                topic = pageTopic;
        }
    }
    return topic;
}

QString MainWindowController::helpTopic() const
{
    return contextTopic();
}

bool MainWindowController::hasCoreEvents() const
{
    CoreService *service = m_coreContext ? m_coreContext->coreService() : nullptr;
    if (!service)
        return false;
    const QAbstractItemModel *events = service->eventSourceModel(CoreService::CoreEventsKind);
    return events && events->rowCount() > 0;
}
