/*
 * Decides what one run of the program does and returns its exit code. upkeeperMain installs the
 * platform, starts the log and offers the process to the service dispatcher; only if that declines
 * do the arguments choose one of four modes. Each mode has a small runner that creates its worker
 * object, hands it the arguments and turns the outcome into a number. The batch mode does its work
 * here, after checking which batch file it was given.
 */
#include "updater/UpkeeperEntry.h"

#include "updater/ChildProcess.h"
#include "updater/CommandLine.h"
#include "updater/PackageRunner.h"
#include "updater/Platform.h"
#include "updater/PluginConfigurator.h"
#include "updater/QvInstaller.h"
#include "updater/StartupRegistrar.h"
#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"
#include "updater/UpdaterService.h"

#include <algorithm>

namespace {

// Ten minutes: 600000 / 1000 / 60.
constexpr std::uint32_t batchWaitMilliseconds = 600000;

// Matches whole elements only, so "--startup=1" does not select the "--startup" mode.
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

void runService()
{
    // The service object lives for one run of serviceMain, so its members carry nothing over to
    // another start.
    UpdaterService service;
    service.serviceMain();
}

std::int32_t runPluginConfigurator(const std::vector<std::wstring> &arguments)
{
    PluginConfigurator configurator;
    // -1 means the arguments were not understood and nothing ran, 1 that the run itself failed.
    if (!configurator.parseArguments(arguments))
        return -1;
    return configurator.run() ? 0 : 1;
}

std::int32_t runStartupRegistrar(const std::vector<std::wstring> &arguments)
{
    StartupRegistrar registrar;
    return registrar.run(arguments) ? 0 : 1;
}

std::int32_t runUpgradeInstaller(const std::vector<std::wstring> &arguments)
{
    QvInstaller installer;
    if (!installer.parseArguments(arguments))
        return -1;
    // The installer's own code is passed through, so -1 from the parsing above is told apart only
    // if install does not use it as well.
    return installer.install();
}

} // namespace

// The order settles a command line that holds several mode options: the batch runner wins over the
// plugin settings, and those over startup. Anything else, even an empty list, means the upgrade
// installer.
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

namespace {

std::wstring withSlashes(std::wstring path)
{
    for (wchar_t &c : path) {
        if (c == L'\\')
            c = L'/';
    }
    return path;
}

// The package runner's batch file: named so in a folder of its own directly
// inside the temporary folder. Anything else could make this mode run a
// batch it was not meant to.
bool isRunnerBatchFile(const std::wstring &path, const std::wstring &tempFolder)
{
    const std::wstring file = withSlashes(path);
    const std::wstring temp = withSlashes(tempFolder);
    if (temp.empty() || file.compare(0, temp.size(), temp) != 0 || file.find(L"/..") != std::wstring::npos)
        return false;
    const std::wstring rest = file.substr(temp.size());
    const size_t slash = rest.find(L'/');
    // Everything after the first slash must equal the batch name, so a remainder of ab/cd/ plus
    // that name is refused for being one folder too deep. The name is compared with its letter
    // case.
    return slash != std::wstring::npos && slash > 0 && rest.substr(slash + 1) == PackageRunner::batchFileName;
}

} // namespace

std::int32_t runUpdateViaBatch(const std::vector<std::wstring> &arguments)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    const std::wstring temp = getTempFolder();
    const std::wstring defaultPath = temp + L"\\installerMsiBatch.bat";
    std::wstring batchPath = defaultPath;
    const std::wstring option = PackageRunner::batchFileOption;
    // If the option is given more than once, the last one counts.
    for (const std::wstring &argument : arguments) {
        if (argument.compare(0, option.size(), option) == 0)
            batchPath = argument.substr(option.size());
    }
    // The default file lies directly in the temporary folder, not in one of its own, and would
    // fail the runner's check, so it is exempt.
    if (batchPath != defaultPath && !isRunnerBatchFile(batchPath, temp)) {
        log.write(L"Batch file refused, it is not the package runner's: %s", batchPath);
        return -1;
    }
    std::string content;
    // A batch that cannot be opened ends the run here with a log entry, before any interpreter is
    // started.
    if (!platform.readFile(batchPath, content)) {
        log.write(L"Exception in opening/reading file %s. Error code %d", batchPath, platform.lastError());
        log.write(L"Content not read from path %s", batchPath);
        return -1;
    }
    ChildProcess interpreter;
    bool elevated = false;
    bool show = false;
    // The full path to cmd.exe avoids a search for it in other folders, and the quotes keep a
    // batch path with blanks in one piece.
    interpreter.start(getSystemFolder() + L"\\cmd.exe", L" /c " + CommandLine::quoted(batchPath), elevated, show);
    return interpreter.waitForCompletion(batchWaitMilliseconds);
}

std::int32_t upkeeperMain(Platform &platform, const std::vector<std::wstring> &arguments)
{
    // Must come first, since later steps such as runUpdateViaBatch ask for Platform::current().
    // Being first it is also destroyed last, after every mode has finished.
    CurrentPlatform current(platform);
    UpdaterLog::instance().initialize();
    // When the dispatcher reports true, the process ends with -1 and the arguments are not looked
    // at. Otherwise this is an ordinary start and a mode is chosen.
    if (platform.runServiceDispatcher(L"UpkeeperService", runService))
        return -1;

    switch (chooseUpdaterMode(arguments)) {
    case UpdaterMode::BatchRunner: return runUpdateViaBatch(arguments);
    case UpdaterMode::PluginConfigurator: return runPluginConfigurator(arguments);
    case UpdaterMode::StartupRegistrar: return runStartupRegistrar(arguments);
    case UpdaterMode::UpgradeInstaller: return runUpgradeInstaller(arguments);
    }
    return -1;
}
