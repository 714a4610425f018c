// Operations of the main window whose behaviour comes with later work: the
// alerts and focus, the own room, web buttons and hub, and the commands of
// the window. Each exists with its
// signature, so that pages, menus and the application can already reach
// it, and writes one log line naming what it waits for.

#include "MainWindowController.h"

#include "Log.h"

namespace {

constexpr const char *alertsWork = "the main window's alerts and focus";
constexpr const char *roomWork = "the main window's own room, web buttons and hub";

} // namespace

// --- alerts, focus and window state -----------------------------------------------

void MainWindowController::showBlfWindow() { logPending("Showing the busy-lamp field", alertsWork); }
void MainWindowController::openBlfWindow(bool open)
{
    Q_UNUSED(open)
    logPending("Opening the busy-lamp field", alertsWork);
}
bool MainWindowController::setAlwaysOnTopAndRemember(bool onTop)
{
    logPending("Remembering always on top", alertsWork);
    return setAlwaysOnTop(onTop);
}
void MainWindowController::rememberAlertState() { logPending("Remembering the alert state", alertsWork); }
void MainWindowController::raiseForAlert(const QString &sessionId, bool *raised)
{
    Q_UNUSED(sessionId)
    if (raised)
        *raised = false;
    logPending("Raising the window for an alert", alertsWork);
}
void MainWindowController::clearAlertState() { LOG(0) << "No alert state to clear yet"; }
void MainWindowController::onAlertingSessionChanged(const QString &sessionId)
{
    Q_UNUSED(sessionId)
    logPending("Following the alerting session", alertsWork);
}
void MainWindowController::restoreAfterAlert(const QString &sessionId)
{
    Q_UNUSED(sessionId)
    logPending("Restoring the window after an alert", alertsWork);
}
void MainWindowController::showNoticeA() { logPending("The first timeline notice", alertsWork); }
void MainWindowController::showNoticeB() { logPending("The second timeline notice", alertsWork); }
void MainWindowController::activateWindowFromCore() { logPending("Activating the window for the core", alertsWork); }
void MainWindowController::onAlertingEnded() { LOG(0) << "The active communications changed"; }
void MainWindowController::onAlwaysOnTopChanged(bool onTop)
{
    Q_UNUSED(onTop)
    LOG(0) << "Always on top changed";
}
void MainWindowController::onFullscreenChanged() { LOG(0) << "Full screen changed"; }

// --- own room, service links, web buttons, hub and presence dialogs ----------------

QString MainWindowController::getMyRoomToolTip()
{
    logPending("The own room's tooltip", roomWork);
    return QString();
}
void MainWindowController::attachPresenceSettingsEntry() { logPending("The presence settings entry", roomWork); }
void MainWindowController::copyMyRoomInfoA() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::copyMyRoomInfoB() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::copyMyRoomInfoC() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::copyMyRoomInfoD() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::copyMyRoomInfoE() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::showMyRoomNotice() { logPending("The own room's notice", roomWork); }
void MainWindowController::startMyRoom() { logPending("Starting the own room", roomWork); }
void MainWindowController::crossLaunchRoom() { logPending("Opening the own room in the service", roomWork); }
void MainWindowController::loadUrlInRootView(const QString &url)
{
    LOG(1) << "A link of" << url.size() << "characters waits for" << roomWork;
}
void MainWindowController::openWebTab(const QString &url)
{
    LOG(1) << "A web tab of" << url.size() << "characters waits for" << roomWork;
}
void MainWindowController::openAdvancedPresence() { logPending("The advanced presence dialog", roomWork); }
void MainWindowController::openConferaChat(const QString &conversationId, const QString &messageId)
{
    Q_UNUSED(conversationId)
    Q_UNUSED(messageId)
    logPending("A service conversation", roomWork);
}
void MainWindowController::openConferaItem(const QString &first, const QString &second)
{
    Q_UNUSED(first)
    Q_UNUSED(second)
    logPending("A service item", roomWork);
}
int MainWindowController::imageWidth(const QString &source)
{
    Q_UNUSED(source)
    logPending("The width of a themed image", roomWork);
    return 0;
}
