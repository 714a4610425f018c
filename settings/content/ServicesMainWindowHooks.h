#pragma once

// What the Services page's hub section needs of the main window, which lives
// in a layer above the page contents: the application hands these in at
// start-up (ServicesSettingsContent::setMainWindowHooks). Each does nothing
// while the application holds no main window controller; without them the
// hub switch still writes its stored settings.

#include <functional>

struct ServicesMainWindowHooks
{
    // Keeps the main window's list option (the hub is shown) and refreshes
    // the contact list.
    std::function<void(bool on)> setListOption;
    // Selects the hub view of the main window.
    std::function<void()> showHubView;
};
