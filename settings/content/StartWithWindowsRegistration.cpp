#include "settings/content/StartWithWindowsRegistration.h"

#include "platform/Log.h"
#include "settings/model/SettingsItemTextId.h"

namespace StartWithWindowsRegistration {

bool isStartWithWindowsEnabled()
{
    // Placeholder: the start-up registration (its registry entries and the
    // updater's start-up mode) is not built yet, so the client is never
    // registered.
    LOG(1) << "Start-up registration not built yet: the client is not registered to start";
    return false;
}

bool applyStartWithWindows(bool enable, int *messageId)
{
    // Placeholder until the start-up registration is built: nothing can be
    // registered, which the switch shows as a registration that could not
    // be run.
    LOG(2) << "Start-up registration not built yet; asked to" << (enable ? "register" : "unregister");
    if (messageId)
        *messageId = SettingsItemTextId::StartWithWindowsNotRun;
    return false;
}

} // namespace StartWithWindowsRegistration
