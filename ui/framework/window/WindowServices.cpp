/*
 * Keeps one process-wide set of callbacks through which window code reaches objects that the
 * application owns. Installing fills the set and uninstalling empties it; the accessors run their
 * callback anew on each call, so no pointer obtained this way is cached here. Those that return
 * pointers go through ask, which turns an empty callback into null, while those that return bool
 * answer false.
 */
#include "ui/framework/window/WindowServices.h"

#include "platform/SystemDesktopFunctions.h"

namespace {

// The installed hooks. Only touched on the GUI thread, like every window.
WindowServices::Hooks &hooks()
{
    static WindowServices::Hooks installed;
    return installed;
}

// Kept apart from the hooks, so that even a set whose hooks are all empty counts as installed.
bool &installed()
{
    static bool value = false;
    return value;
}

template <typename T>
T *ask(const std::function<T *()> &hook)
{
    return hook ? hook() : nullptr;
}

} // namespace

void WindowServices::install(Hooks newHooks)
{
    // The whole set is replaced: a hook left empty in the new one is not inherited from the
    // previous installation.
    hooks() = std::move(newHooks);
    installed() = true;
}

void WindowServices::uninstall()
{
    // Assigning an empty set also destroys the stored callables with whatever they captured.
    hooks() = Hooks();
    installed() = false;
}

bool WindowServices::isInstalled()
{
    return installed();
}

DesktopFunctions *WindowServices::desktopFunctions()
{
    // The fallback below serves a missing hook and a hook that answers null alike.
    if (DesktopFunctions *functions = ask(hooks().desktopFunctions))
        return functions;
    // Without an application the windows still need to go on top and come to
    // the front; the system's functions need nothing the application sets up.
    static SystemDesktopFunctions systemFunctions;
    return &systemFunctions;
}

ActionRegistry *WindowServices::actionRegistry()
{
    return ask(hooks().actionRegistry);
}

CoreNotifier *WindowServices::coreNotifier()
{
    return ask(hooks().coreNotifier);
}

QWindow *WindowServices::mainWindow()
{
    return ask(hooks().mainWindow);
}

QObject *WindowServices::primaryCoreObject()
{
    return ask(hooks().primaryCoreObject);
}

WindowDismissalRelay *WindowServices::dismissalRelay()
{
    return ask(hooks().dismissalRelay);
}

bool WindowServices::promptForAccount()
{
    if (!hooks().promptForAccount)
        return false;
    hooks().promptForAccount();
    // True says only that the hook was called; it returns no result to pass on.
    return true;
}

QObject *WindowServices::avatarImages()
{
    return ask(hooks().avatarImages);
}

QObject *WindowServices::windowGrabImages()
{
    return ask(hooks().windowGrabImages);
}

CoreConfiguration *WindowServices::coreConfiguration()
{
    return ask(hooks().coreConfiguration);
}

bool WindowServices::extensionMissing()
{
    return hooks().extensionMissing && hooks().extensionMissing();
}

CallModeMenu *WindowServices::callModeMenu()
{
    return ask(hooks().callModeMenu);
}

bool WindowServices::runCoreItemAction()
{
    return hooks().runCoreItemAction && hooks().runCoreItemAction();
}
