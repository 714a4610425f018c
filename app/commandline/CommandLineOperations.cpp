/*
 * Decides whether the process arguments ask for a one-off operation in place of a normal start,
 * and carries it out. run() goes through the arguments up to three times: a link argument ends
 * everything, then the core's operation mode is offered the whole command line, and only if it
 * cannot take it are the options handled one by one here. The two desktop steps come in through
 * setProviderIntegration(), which has to be called before run() for them to work. The returned
 * outcome gathers whether to stop and whether something failed.
 */
#include "app/commandline/CommandLineOperations.h"

#include "app/commandline/CommandLineTexts.h"
#include "commscore/CoreOperationMode.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/StoredSettingKey.h"
#include "platform/Log.h"

namespace {

// Stored setting (global scope): the user chose the provider integration.
constexpr int providerIntegrationSetting = 83;
// Values written to the log are outside input: only their start is kept.
constexpr int loggedValueLength = 40;

// The gateway refresh option is left out on purpose of this test's callers: it never sends the
// command line to the core. The comparison respects letter case, unlike that for links below.
bool isOperationArgument(const QString &argument)
{
    return argument.startsWith(QLatin1String(CommandLineTexts::operationOption))
        || argument.startsWith(QLatin1String(CommandLineTexts::operationPrefixB))
        || argument.startsWith(QLatin1String(CommandLineTexts::operationPrefixC));
}

// A link handler passes the clicked link as one argument; a process it
// starts acts on the link alone, so options that came along (perhaps
// smuggled inside the link) run nothing.
bool isSchemeLinkArgument(const QString &argument)
{
    return argument.startsWith(QLatin1String(CommandLineTexts::linkPrefix), Qt::CaseInsensitive)
        || argument.startsWith(QLatin1String(CommandLineTexts::pendingMarkerC), Qt::CaseInsensitive);
}

} // namespace

// Either function may be empty; each is tested just before it would be called.
void CommandLineOperations::setProviderIntegration(std::function<void(bool)> configure,
                                                   std::function<void()> refreshGateway)
{
    m_configure = std::move(configure);
    m_refreshGateway = std::move(refreshGateway);
}

CommandLineOperations::Outcome CommandLineOperations::run(const QStringList &arguments,
                                                          const QString &programPath) const
{
    Outcome outcome;
    for (const QString &argument : arguments) {
        if (isSchemeLinkArgument(argument)) {
            LOG(2) << "Started through a link: command-line operations are ignored";
            return outcome;
        }
    }
    bool operationToRun = false;
    for (const QString &argument : arguments) {
        if (!isOperationArgument(argument))
            continue;
        // Set even when the core cannot run the operation, so that a request for one does not turn
        // into a normal start.
        outcome.stopRequested = true;
        if (!CommsCore::isOperationModeBlocked() && CommsCore::isOperationModeAvailable())
            operationToRun = true;
    }

    if (operationToRun) {
        // One call covers all operation arguments. The core gets the full list, program path
        // included, joined with single blanks, so the borders of an argument that itself contains
        // blanks are no longer visible.
        const bool succeeded =
            CommsCore::runOperation(programPath, arguments.join(QLatin1Char(' ')));
        LOG(2) << "Command-line operation" << (succeeded ? "done" : "failed");
        outcome.operationFailed = !succeeded;
        return outcome;
    }

    // Without the core's operation mode, the prefixes B and C ask for
    // something nothing here can do; the provider option may still run.
    bool allCarriedOut = true;
    // Reached when no operation argument was given or the core's mode is blocked or unavailable.
    // One failure does not end the loop: the remaining options still run, and allCarriedOut stays
    // false once it has been cleared.
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String(CommandLineTexts::operationOption))) {
            if (!applyProviderOption(argument))
                allCarriedOut = false;
        } else if (argument.startsWith(QLatin1String(CommandLineTexts::gatewayRefreshOption))) {
            // The second pass does not know this option, so the stop has to be requested here.
            outcome.stopRequested = true;
            if (!refreshGateway())
                allCarriedOut = false;
        } else if (isOperationArgument(argument)) {
            // Only the prefixes B and C get this far, since the provider option was caught by the
            // first branch.
            LOG(4) << "Command-line operation not run: the core offers no operation mode now";
            allCarriedOut = false;
        }
    }
    if (outcome.stopRequested && !allCarriedOut)
        outcome.operationFailed = true;
    return outcome;
}

bool CommandLineOperations::applyProviderOption(const QString &argument) const
{
    const QLatin1String option(CommandLineTexts::operationOption);
    // Availability is asked again because run() also comes here when no mode is available. A mode
    // that is available but blocked passes this test, and the client's own step then runs.
    if (!CommsCore::isOperationModeAvailable()) {
        LOG(4) << "Option" << CommandLineTexts::operationOption << "not run: the core offers no operation mode";
        return false;
    }
    // Blanks and letter case do not matter: "--set-im-provider-status= Apply " gives "Apply",
    // which matches "apply". An empty value matches neither word and is refused.
    const QString value = argument.mid(option.size()).trimmed();
    bool enable = false;
    if (value.compare(QLatin1String(CommandLineTexts::operationValueEnable), Qt::CaseInsensitive) == 0)
        enable = true;
    else if (value.compare(QLatin1String(CommandLineTexts::operationValueDisable), Qt::CaseInsensitive) != 0) {
        LOG(4) << "Option" << CommandLineTexts::operationOption << "has an invalid value:" << value.left(loggedValueLength);
        return false;
    }
    if (!m_configure) {
        LOG(4) << "Option" << CommandLineTexts::operationOption << "not run: no desktop integration in this build";
        return false;
    }
    m_configure(enable);
    return true;
}

bool CommandLineOperations::refreshGateway() const
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const bool wanted = scope.read(scope.makeKey(providerIntegrationSetting), QVariant()).toBool();
    // The user's choice is tested before the function, so a missing desktop integration counts as
    // a failure only when the refresh is wanted.
    if (!wanted) {
        // The user did not choose the integration: there is nothing to refresh.
        LOG(2) << "Provider gateway refresh not needed";
        return true;
    }
    if (!m_refreshGateway) {
        LOG(4) << "Provider gateway not refreshed: no desktop integration in this build";
        return false;
    }
    m_refreshGateway();
    return true;
}
