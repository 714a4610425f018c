#pragma once

// The updater's process entry: one mode per process, chosen once. A start by
// the service control manager runs the service; otherwise the command line
// chooses, in this order, the batch runner, the plug-in configurator, the
// start-up registrar, or by default the upgrade installer. Options match
// whole arguments, case-sensitively, wherever they stand (the first element
// included).

#include <cstdint>
#include <string>
#include <vector>

class Platform;

enum class UpdaterMode { BatchRunner, PluginConfigurator, StartupRegistrar, UpgradeInstaller };

UpdaterMode chooseUpdaterMode(const std::vector<std::wstring> &arguments);

// The process's exit code as a 32-bit value; the platform is current while
// it runs.
std::int32_t upkeeperMain(Platform &platform, const std::vector<std::wstring> &arguments);

// Runs the package runner's batch file (named by "--batch-file=", else
// <temp>\installerMsiBatch.bat) through the command interpreter and gives
// its exit code: StillActive when it still runs after ten minutes, -1 when
// the file is refused or cannot be read or the interpreter cannot be
// started. A named file must be "installerMsiBatch.bat" in a folder directly
// inside the temporary folder.
std::int32_t runUpdateViaBatch(const std::vector<std::wstring> &arguments);
