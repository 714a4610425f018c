#pragma once

// What the client's start-up registration asks of the system and of the
// updater: whether the system keeps disabled start-up entries as records of
// its configuration tool, whether it is 64-bit, values under the local
// machine root (read in the 64-bit view), and a run of the updater program
// installed beside the client. The control API sets the answers for tests and
// for trying the client out (CoreStartupControl).

#include <QString>

namespace CoreStartup {

bool keepsMsconfigRecords();
bool isSystem64Bit();
// False when the value (or its key) does not exist or is not text.
bool readLocalMachineValue(const QString &keyPath, const QString &name, QString *value);

// Runs the updater with the argument text (options separated by blanks) and
// waits for it to end, at most the runner's wait (then it is ended and the
// exit code is -1). False when it could not be started: missing, not
// executable. The exit code is -1 also when it crashed.
bool runUpdater(const QString &arguments, int *exitCode);

} // namespace CoreStartup
