/*
 * Fixes the third argument of Application's constructor at false and ties signing out and exiting
 * to the closing of all windows. The queued connections let the code that emits either signal
 * finish before the windows close.
 */
#include "StandardApplication.h"

#include "CheckedConnect.h"
#include "WindowDismissalRelay.h"

StandardApplication::StandardApplication(int &argc, char **argv)
    : Application(argc, argv, false)
{
}

StandardApplication::~StandardApplication() = default;

bool StandardApplication::createStartupWindows()
{
    // Widget dialogs close after a sign-out or an exit has been handled.
    CHECKED_CONNECT(this, &Application::signedOut, windowDismissalRelay(),
                    &WindowDismissalRelay::closeAllWindows, Qt::QueuedConnection);
    CHECKED_CONNECT(this, &Application::exiting, windowDismissalRelay(),
                    &WindowDismissalRelay::closeAllWindows, Qt::QueuedConnection);
    return true;
}
