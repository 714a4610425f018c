#pragma once

// The core library's command-line operation mode: a process started with an
// operation argument hands the whole command line to the core, which carries
// out the operation instead of a normal start.
//
// The simulated core offers the mode unless the control functions below or
// the environment variable LUMERIS_CORE_OPERATION_MODE ("unavailable",
// "blocked", "failing") say otherwise; each operation that runs is recorded, so tests and the demo can
// see what the client asked for. Operations run synchronously on the calling
// thread.

#include <QList>
#include <QString>

namespace CommsCore {

// Whether the core can carry out command-line operations at all.
bool isOperationModeAvailable();
// Whether the mode is available but refused for now (another operation or
// an administrator's policy holds it).
bool isOperationModeBlocked();
// Carries out the operation the joined arguments name; false when it failed
// (mode unavailable or blocked, no program path, or the simulated failure
// of CoreOperationMode::failNextOperation).
bool runOperation(const QString &programPath, const QString &arguments);

} // namespace CommsCore

class CoreOperationMode
{
public:
    struct Run
    {
        QString programPath;
        QString arguments;
        bool succeeded = false;
    };

    // Control API.
    static void setAvailable(bool available);
    static void setBlocked(bool blocked);
    // The next operation fails (once).
    static void failNextOperation();
    // Every operation asked for since the last reset, oldest first.
    static QList<Run> runs();
    // Back to the mode the environment names (default: available, not
    // blocked), no failure asked for, no runs.
    static void reset();
};
