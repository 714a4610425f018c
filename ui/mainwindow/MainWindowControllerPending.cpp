// Operations of the main window whose behaviour comes with later work: the
// busy-lamp field. Each exists with its signature, so that pages, menus
// and the application can already reach it, and writes one log line naming
// what it waits for.

#include "MainWindowController.h"

#include "Log.h"

namespace {

constexpr const char *alertsWork = "the main window's alerts and focus";

} // namespace

// --- alerts, focus and window state -----------------------------------------------

void MainWindowController::showBlfWindow() { logPending("Showing the busy-lamp field", alertsWork); }
void MainWindowController::openBlfWindow(bool open)
{
    Q_UNUSED(open)
    logPending("Opening the busy-lamp field", alertsWork);
}
