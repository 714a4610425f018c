/*
 * Decides whether a command-line operation counts as done and records each request. No program is
 * started: runOperation checks the mode, the program file and the failure switches in that order,
 * then appends a Run. All functions work on one state, which takes its starting mode from the
 * environment and is replaced as a whole by reset().
 */
#include "commscore/CoreOperationMode.h"

#include "platform/Log.h"

#include <QFileInfo>

namespace {

struct OperationModeState
{
    bool available = true;
    bool blocked = false;
    // Used up by the first operation that passes the mode and file checks.
    bool failNext = false;
    bool failAll = false;
    QList<CoreOperationMode::Run> runs;
};

// LUMERIS_CORE_OPERATION_MODE lets the demo and tests of the real program
// choose the mode: "unavailable", "blocked" or "failing" (every operation
// fails); anything else leaves the default.
OperationModeState initialState()
{
    OperationModeState initial;
    const QString mode = qEnvironmentVariable("LUMERIS_CORE_OPERATION_MODE");
    if (mode == QLatin1String("unavailable"))
        initial.available = false;
    else if (mode == QLatin1String("blocked"))
        initial.blocked = true;
    else if (mode == QLatin1String("failing"))
        initial.failAll = true;
    return initial;
}

OperationModeState &state()
{
    // Built on the first call; a change of the environment variable after that takes effect only
    // through reset().
    static OperationModeState instance = initialState();
    return instance;
}

} // namespace

namespace CommsCore {

bool isOperationModeAvailable()
{
    return state().available;
}

bool isOperationModeBlocked()
{
    return state().blocked;
}

bool runOperation(const QString &programPath, const QString &arguments)
{
    OperationModeState &mode = state();
    CoreOperationMode::Run run{programPath, arguments, false};
    // Arguments may carry links with credentials: only their size is logged.
    LOG_CAT(2, "core") << "Command-line operation requested;" << arguments.size() << "characters";
    // Refusals are tested before the failure switches, so a refused request leaves failNext set
    // for a later one.
    if (!mode.available || mode.blocked) {
        LOG_CAT(4, "core") << "Command-line operation refused: the operation mode is"
                           << (mode.available ? "blocked" : "not available");
    } else if (programPath.isEmpty() || !QFileInfo(programPath).isFile()) {
        LOG_CAT(4, "core") << "Command-line operation refused: no program file";
    } else if (mode.failNext || mode.failAll) {
        mode.failNext = false;
        LOG_CAT(4, "core") << "Command-line operation failed";
    } else {
        run.succeeded = true;
        LOG_CAT(2, "core") << "Command-line operation done";
    }
    // Refused and failed requests are recorded too, with succeeded still false.
    mode.runs.append(run);
    return run.succeeded;
}

} // namespace CommsCore

void CoreOperationMode::setAvailable(bool available)
{
    state().available = available;
}

void CoreOperationMode::setBlocked(bool blocked)
{
    state().blocked = blocked;
}

void CoreOperationMode::failNextOperation()
{
    state().failNext = true;
}

QList<CoreOperationMode::Run> CoreOperationMode::runs()
{
    return state().runs;
}

void CoreOperationMode::reset()
{
    // Reads the environment again; the fresh state also drops the runs and a pending failNext.
    state() = initialState();
}
