/*
 * Ties each call action to one boolean of the account's configuration. A missing account, a
 * missing configuration or another action gives false, so callers need no checks of their own.
 */
#include "commscore/actions/CoreCallModes.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/settings/CoreConfiguration.h"

bool CoreCallModes::offers(const CoreAccount *account, int actionId)
{
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    if (!configuration)
        return false;
    switch (actionId) {
    case CoreAction::Call:
        return configuration->boolValue(124);
    case CoreAction::OcpCall:
        return configuration->boolValue(412);
    case CoreAction::VideoCall:
        return configuration->boolValue(131);
    default:
        return false;
    }
}

bool CoreCallModes::isCallMode(int actionId)
{
    // Keep this list in step with the cases in offers: an action added only here would be a call
    // mode that is never offered.
    return actionId == CoreAction::Call || actionId == CoreAction::OcpCall || actionId == CoreAction::VideoCall;
}
