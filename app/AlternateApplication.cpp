#include "AlternateApplication.h"

#include "ActionRegistry.h"
#include "CheckedConnect.h"
#include "Log.h"

#include <QAction>

AlternateApplication::AlternateApplication(int &argc, char **argv)
    : Application(argc, argv, false)
{
    // Without a registry this process only ends.
    if (!actionRegistry())
        return;
    // Exit leaves at once: a guest has no session to confirm leaving.
    if (QAction *exitAction = actionRegistry()->action(ActionRegistry::ActionExit))
        CHECKED_CONNECT(exitAction, &QAction::triggered, this, &Application::exiting);
    else
        LOG(4) << "No exit action to connect";
}

AlternateApplication::~AlternateApplication() = default;

bool AlternateApplication::createStartupWindows()
{
    return true;
}
