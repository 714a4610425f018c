#include "UpkeeperEntry.h"

#include "ChildProcess.h"
#include "Platform.h"
#include "SystemHelpers.h"
#include "UpdaterLog.h"

#include <algorithm>

namespace {

constexpr std::uint32_t batchWaitMilliseconds = 600000;

bool holds(const std::vector<std::wstring> &arguments, const wchar_t *option)
{
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

// Restores the platform that was current before, whatever way the entry ends.
class CurrentPlatform
{
public:
    explicit CurrentPlatform(Platform &platform) : m_previous(Platform::setCurrent(&platform)) {}
    ~CurrentPlatform() { Platform::setCurrent(m_previous); }
    CurrentPlatform(const CurrentPlatform &) = delete;
    CurrentPlatform &operator=(const CurrentPlatform &) = delete;

private:
    Platform *m_previous;
};

// The service and the three command-line modes below are built with their
// own parts of the updater; until then each only says so in the log and
// ends as its failed start would.
void runService()
{
    UpdaterLog::instance().write(L"ServiceMain is not available in this build");
}

std::int32_t runPluginConfigurator(const std::vector<std::wstring> &)
{
    UpdaterLog::instance().write(L"Plug-in settings are not available in this build");
    return -1;
}

std::int32_t runStartupRegistrar(const std::vector<std::wstring> &)
{
    UpdaterLog::instance().write(L"Start-up registration is not available in this build");
    return 1;
}

std::int32_t runUpgradeInstaller(const std::vector<std::wstring> &)
{
    UpdaterLog::instance().write(L"The upgrade installer is not available in this build");
    return -1;
}

} // namespace

UpdaterMode chooseUpdaterMode(const std::vector<std::wstring> &arguments)
{
    if (holds(arguments, L"--run-update-via-bat"))
        return UpdaterMode::BatchRunner;
    if (holds(arguments, L"--handle_plugin_settings"))
        return UpdaterMode::PluginConfigurator;
    if (holds(arguments, L"--startup"))
        return UpdaterMode::StartupRegistrar;
    return UpdaterMode::UpgradeInstaller;
}

std::int32_t runUpdateViaBatch()
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    const std::wstring batchPath = getTempFolder() + L"\\installerMsiBatch.bat";
    std::string content;
    if (!platform.readFile(batchPath, content)) {
        log.write(L"Exception in opening/reading file %s. Error code %d", batchPath, platform.lastError());
        log.write(L"Content not read from path %s", batchPath);
        return -1;
    }
    ChildProcess interpreter;
    bool elevated = false;
    bool show = false;
    interpreter.start(getSystemFolder() + L"\\cmd.exe", L" /c " + batchPath, elevated, show);
    return interpreter.waitForCompletion(batchWaitMilliseconds);
}

std::int32_t upkeeperMain(Platform &platform, const std::vector<std::wstring> &arguments)
{
    CurrentPlatform current(platform);
    UpdaterLog::instance().initialize();
    if (platform.runServiceDispatcher(L"UpkeeperService", runService))
        return -1;

    switch (chooseUpdaterMode(arguments)) {
    case UpdaterMode::BatchRunner: return runUpdateViaBatch();
    case UpdaterMode::PluginConfigurator: return runPluginConfigurator(arguments);
    case UpdaterMode::StartupRegistrar: return runStartupRegistrar(arguments);
    case UpdaterMode::UpgradeInstaller: return runUpgradeInstaller(arguments);
    }
    return -1;
}
