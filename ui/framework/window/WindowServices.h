#pragma once

// What the windows of the framework need from the application object, handed
// in by the application instead of being reached through an include of the
// application layer (which sits above this folder).
//
// The application installs its hooks once, when it is built, and removes them
// when it goes:
//
//   WindowServices::Hooks hooks;
//   hooks.desktopFunctions = [this] { return desktopFunctions(); };
//   hooks.actionRegistry = [this] { return actionRegistry(); };
//   ...
//   WindowServices::install(std::move(hooks));
//   ...
//   WindowServices::uninstall();          // in the destructor
//
// Every accessor copes with a hook that is missing: it answers null (or, for
// the desktop functions, the system's own functions), so windows also work in
// tests and tools that have no application object.

#include <functional>

class ActionRegistry;
class CallModeMenu;
class CoreConfiguration;
class CoreNotifier;
class DesktopFunctions;
class QObject;
class QWindow;
class WindowDismissalRelay;

class WindowServices
{
public:
    struct Hooks
    {
        // The desktop functions in use (activation, top-most band).
        std::function<DesktopFunctions *()> desktopFunctions;
        // The application's action registry (window shortcut table).
        std::function<ActionRegistry *()> actionRegistry;
        // The core session's notifier, null without a core session.
        std::function<CoreNotifier *()> coreNotifier;
        // The main window while one exists; placement takes its screen.
        std::function<QWindow *()> mainWindow;
        // The core's primary object (the signed-in account), null before
        // sign-in and after sign-out.
        std::function<QObject *()> primaryCoreObject;
        // The relay that dismisses the widget dialogs together.
        std::function<WindowDismissalRelay *()> dismissalRelay;
        // Shows the application's account prompt (a window whose scene graph
        // cannot get a rendering context asks for it).
        std::function<void()> promptForAccount;
        // The image provider objects every QML window publishes as
        // avatarImages and windowGrabImages; null while there are none.
        std::function<QObject *()> avatarImages;
        std::function<QObject *()> windowGrabImages;
        // The signed-in account's client configuration; null without one.
        std::function<CoreConfiguration *()> coreConfiguration;
        // Whether the add-in the provider set up for the client is missing.
        std::function<bool()> extensionMissing;
        // The application's call-mode menu; null before the signed-in
        // account is wired and after it is released.
        std::function<CallModeMenu *()> callModeMenu;
        // Runs the core's current item action (in the core's global mode a
        // leaving session hands over to it); true when it ran.
        std::function<bool()> runCoreItemAction;
    };

    WindowServices() = delete;

    // Replaces the hooks; the last installation wins.
    static void install(Hooks hooks);
    static void uninstall();
    static bool isInstalled();

    // The application's desktop functions, or the system's own when the
    // application has not handed any in.
    static DesktopFunctions *desktopFunctions();
    static ActionRegistry *actionRegistry();
    static CoreNotifier *coreNotifier();
    static QWindow *mainWindow();
    static QObject *primaryCoreObject();
    static WindowDismissalRelay *dismissalRelay();
    // False when no application hook is there to show the prompt.
    static bool promptForAccount();
    static QObject *avatarImages();
    static QObject *windowGrabImages();
    static CoreConfiguration *coreConfiguration();
    // False without the hook.
    static bool extensionMissing();
    static CallModeMenu *callModeMenu();
    // False without the hook.
    static bool runCoreItemAction();
};
