/*
 * Answers the mail integration's questions from one process-wide state and passes plug-in requests
 * to the updater. A successful request sets a flag in that state, which the later queries read
 * back; the control setters write the same flags directly.
 */
#include "commscore/extensions/CoreIntegrationQueries.h"

#include "commscore/CoreProcessState.h"
#include "commscore/extensions/CoreMailIntegration.h"
#include "commscore/services/CoreStartup.h"
#include "platform/Log.h"

namespace CoreIntegrationQueries {

namespace {

constexpr int integrationEnabledId = 83;
constexpr int mailIntegrationKind = 3;

CoreProcessState::Integration &state()
{
    return CoreProcessState::instance()->integration;
}

} // namespace

bool hostAvailable()
{
    return state().hostAvailable;
}

bool accountQuery(QObject *account, int id, int kind)
{
    // Only id 83 with kind 3 reaches the account's integration object; 83 with kind 2, or a null
    // account, gives false.
    if (!account || id != integrationEnabledId || kind != mailIntegrationKind)
        return false;
    return CoreMailIntegration::of(account)->isEnabled();
}

bool pluginRegistered()
{
    return state().registered;
}

bool pluginRegisteredFor(const QString &programPath)
{
    // Each call is kept, repeats included, for registrationQueries; the answer is the single
    // recorded flag, whatever the path.
    state().queries.append(programPath);
    return state().recorded;
}

bool handOverPluginRequest(const QString &request)
{
    // Skipping empty parts lets doubled blanks pass. For an empty request value(0) yields an empty
    // string, so the mode check refuses it, and last() below always has an element.
    const QStringList options = request.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (options.value(0) != QLatin1String("--handle_plugin_settings")) {
        LOG_CAT(4, "core") << "A plug-in request must start with its mode";
        return false;
    }
    int exitCode = -1;
    // Both must hold, a completed run and exit code 0; otherwise the flags stay as they were.
    if (!CoreStartup::runUpdater(request, &exitCode) || exitCode != 0) {
        LOG_CAT(4, "core") << "The updater did not carry out the plug-in request, exit code" << exitCode;
        return false;
    }
    // The updater's last option decides what it did.
    if (options.last().startsWith(QLatin1String("--outlook_instOptUpdate")))
        state().recorded = true;
    else if (options.last().startsWith(QLatin1String("--outlook")))
        state().registered = true;
    // A last option that matches neither prefix still counts as success but changes no flag.
    return true;
}

void setHostAvailable(bool available)
{
    state().hostAvailable = available;
}

void setPluginRegistered(bool registered)
{
    state().registered = registered;
}

void setPluginRecorded(bool recorded)
{
    state().recorded = recorded;
}

QStringList registrationQueries()
{
    return state().queries;
}

void reset()
{
    state() = CoreProcessState::Integration();
}

} // namespace CoreIntegrationQueries
