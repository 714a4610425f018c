/*
 * Supplies the role, setting and resource name to ResourceFlagWatcher and accepts only changes to
 * true.
 */
#include "app/wiring/ContextListFlagWatcher.h"

namespace {
const char alertResourceName[] = "contactFlagAlert";
}

ContextListFlagWatcher::ContextListFlagWatcher(CoreAccount *account, QObject *parent)
    : ResourceFlagWatcher(account, AlertSetting, resourceNameText(), WatchedRole, parent)
{
    // Called here because a virtual call from the base constructor would not reach this
    // acceptChange().
    scanInitialRows();
}

ContextListFlagWatcher::~ContextListFlagWatcher() = default;

QString ContextListFlagWatcher::resourceNameText()
{
    return QLatin1String(alertResourceName);
}

bool ContextListFlagWatcher::acceptChange(bool newValue)
{
    return newValue;
}
