#pragma once

// Whether the client starts when the user signs in to the computer, and the
// registration of that start. The General page's start-up switch shows the
// first and changes it through the second.
//
// The client writes the current user's Run value itself. Machine-wide
// entries need administrative rights: on an installation for all users (and
// to clear a record of the system's configuration tool that holds back the
// user's own entry) the updater's start-up mode does the work and its exit
// code is the answer.

#include <QString>

namespace StartWithWindowsRegistration {

// The names under which the entries are kept: the Run value, the
// start-up-approval value and the configuration tool's record.
inline QString applicationName()
{
    return QStringLiteral("Lumeris");
}
inline QString runKey()
{
    return QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
}
// Followed by "Run", or "Run32" for the machine-wide entry on a 64-bit system.
inline QString approvalKeyPrefix()
{
    return QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\");
}
inline QString msconfigKey()
{
    return QStringLiteral("Software\\Microsoft\\Shared Tools\\MSConfig\\startupreg");
}

// Whether the client is registered to start (for this user or for all).
bool isStartWithWindowsEnabled();
// Registers (enable) or unregisters the client; true on success. messageId
// is always set: NoError (176), or 180 when the updater could not be run and
// 181 when it ran and reported failure.
bool applyStartWithWindows(bool enable, int *messageId);
// Writes (enable) or removes this user's Run value; enabling also drops a
// stale approval value, which would otherwise keep the entry disabled.
void writeStartWithWindowsEntries(bool enable);
// Runs the updater's start-up mode; false when it could not be run. The exit
// code is the updater's (0 success).
bool runStartupRegistrar(bool enable, bool allUsers, int *exitCode);

} // namespace StartWithWindowsRegistration
