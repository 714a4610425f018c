// Operations of the main window whose behaviour comes with later work: the
// alerts and focus. Each exists with its signature, so that pages, menus
// and the application can already reach it, and writes one log line naming
// what it waits for.

#include "MainWindowController.h"

#include "Log.h"

namespace {

constexpr const char *alertsWork = "the main window's alerts and focus";

} // namespace

// --- alerts, focus and window state -----------------------------------------------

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
