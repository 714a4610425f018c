#pragma once

// Installs one upgrade package with the system installer, directly or
// through a batch file that the updater's own batch mode runs, while a
// watcher thread samples the installation folder for the progress dialog.
// The installation counts as done only when the installer ended with 0, the
// client program is in the installation folder and "instoptions.dat" was
// rewritten (its last-write stamp changed).
//
// The watcher is kept: every read of the result and the destructor wait for
// it, so the result is final when read and the dialog and the runner outlive
// it. After the time-out it stops, and the attempt is a failure with the
// still-active code. The batch file lies in a folder of this account alone,
// under a name no one can guess, and is handed to batch mode by name.

#include "updater/ChildProcess.h"
#include "updater/Platform.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ProgressDialog;

class PackageRunner
{
public:
    static constexpr std::uint32_t installerWaitMilliseconds = 600000;
    // The batch mode's option that names the batch file.
    static constexpr const wchar_t *batchFileOption = L"--batch-file=";
    static constexpr const wchar_t *batchFileName = L"installerMsiBatch.bat";

    PackageRunner(const std::wstring &packagePath, const std::vector<std::wstring> &properties,
                  const std::wstring &installFolder, ProgressDialog &dialog, const std::wstring &exeName);
    ~PackageRunner();
    PackageRunner(const PackageRunner &) = delete;
    PackageRunner &operator=(const PackageRunner &) = delete;

    // Tests shorten the wait for the installer.
    void setTimeoutMilliseconds(std::uint32_t milliseconds) { m_timeoutMilliseconds = milliseconds; }

    // The installer then runs directly, as that user, on packagePath (a
    // copy the user may read): an installation the user's own rights
    // suffice for needs no more. The runner's own looks into the
    // installation folder are then made as the user too.
    void runAsUser(UserToken user, const EnvironmentBlock &environment, const std::wstring &packagePath)
    {
        m_user = user;
        m_userEnvironment = environment;
        m_userPackagePath = packagePath;
    }
    bool startInstall(bool useBatch, bool elevate);
    std::int32_t waitForInstallerToComplete();
    // Both wait until the watcher has recorded the result.
    bool installationSucceeded();
    std::int32_t exitCode();

    const std::wstring &batchFilePath() const { return m_batchFilePath; }

    // " /i "<package>"  <properties> /quiet " with the package's "/" as "\".
    static std::wstring installerArguments(const std::wstring &packagePath, const std::vector<std::wstring> &properties);
    static std::wstring buildMsiProperties(const std::vector<std::wstring> &properties);
    // The two CR LF lines of the batch file.
    static std::wstring batchFileText(const std::wstring &systemFolder, const std::wstring &packagePath,
                                      const std::vector<std::wstring> &properties);
    // Entries below folder + name, folders counted and descended into only
    // when they carry no attribute but the directory one.
    static int countInstalledFiles(const std::wstring &folder, const std::wstring &name);
    static int progressDenominator(int startCount);
    // "MM/DD/YYYY  hh:mm:ss" of the local last-write time; empty when unknown.
    static std::wstring getFileModifiedTime(const std::wstring &path);
    static std::wstring formatFileWriteTime(const LocalTime &time);

private:
    static void watchInstallFolder(PackageRunner *runner);
    void watch();
    bool checkInstallationResult();
    bool writeBatchFile(const std::wstring &text);
    void deleteBatchFile();
    void joinWatcher();
    // True when a stop was asked for within the time.
    bool stopRequested(std::chrono::milliseconds within);

    const std::wstring m_packagePath;
    const std::vector<std::wstring> m_properties;
    const std::wstring m_installFolder;
    const std::wstring m_optionsFilePath;
    const std::wstring m_exeName;
    ProgressDialog &m_dialog;
    ChildProcess m_child;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_succeeded{false};
    std::atomic<bool> m_timedOut{false};
    int m_startCount = 0;
    std::wstring m_optionsStampBefore;
    std::wstring m_batchFilePath;
    std::wstring m_batchFolder;
    std::uint32_t m_timeoutMilliseconds = installerWaitMilliseconds;
    UserToken m_user = 0;
    EnvironmentBlock m_userEnvironment;
    std::wstring m_userPackagePath;

    std::thread m_watcher;
    std::mutex m_stopMutex;
    std::condition_variable m_stopChanged;
    bool m_stop = false;
};
