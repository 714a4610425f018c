/*
 * Starts one program through the platform and then answers for it: start and startAsUser both end
 * in keepStarted, which stores the handle that isRunning, getExitCode and waitForCompletion ask
 * about. A handle of 0 means that nothing has been started. The last code read is kept in the
 * atomic m_exitCode, so getExitCode can still give it when a later read fails.
 */
#include "updater/ChildProcess.h"

#include "updater/CommandLine.h"
#include "updater/UpdaterLog.h"

bool ChildProcess::start(const std::wstring &programPath, const std::wstring &parameters, bool &runElevated,
                         bool &showWindow)
{
    UpdaterLog &log = UpdaterLog::instance();
    log.write(L"Trying to start process [%s] with arguments [%s] ", programPath,
              CommandLine::withoutSecrets(parameters));
    Platform &platform = Platform::current();
    ProcessHandle process = 0;
    const bool started =
        platform.startProcess(runElevated ? L"runas" : L"open", programPath, parameters, showWindow, process);
    return keepStarted(started, process, programPath);
}

bool ChildProcess::startAsUser(UserToken user, const EnvironmentBlock &environment, const std::wstring &programPath,
                               const std::wstring &parameters)
{
    UpdaterLog &log = UpdaterLog::instance();
    log.write(L"Trying to start process [%s] with arguments [%s] as the session's user", programPath,
              CommandLine::withoutSecrets(parameters));
    Platform &platform = Platform::current();
    ProcessHandle process = 0;
    // The platform takes separate arguments here, where start hands over one string; split gets
    // false because parameters holds no program name.
    const bool started =
        platform.startProcessAsUser(user, programPath, CommandLine::split(parameters, false), environment, process);
    return keepStarted(started, process, programPath);
}

// A failed start leaves the handle and name of an earlier process in place; a successful one
// replaces both.
bool ChildProcess::keepStarted(bool started, ProcessHandle process, const std::wstring &programPath)
{
    UpdaterLog &log = UpdaterLog::instance();
    if (!started) {
        log.write(L"Unable to create process %s, Error no %d \n", programPath, Platform::current().lastError());
        return false;
    }
    m_processHandle = process;
    m_processName = programPath;
    log.write(L"Process %s started ", programPath);
    return true;
}

bool ChildProcess::isRunning()
{
    if (!m_processHandle)
        return false;
    std::int32_t code = 0;
    if (!Platform::current().processExitCode(m_processHandle, code))
        return false;
    m_exitCode = code;
    return code == static_cast<std::int32_t>(WinError::StillActive);
}

std::int32_t ChildProcess::getExitCode()
{
    // Without a process the stored code comes back, which is 0 until something sets it.
    if (m_processHandle) {
        Platform &platform = Platform::current();
        std::int32_t code = 0;
        if (platform.processExitCode(m_processHandle, code))
            m_exitCode = code;
        else
            UpdaterLog::instance().write(L"GetExitCodeProcess failed GetLastError: '%d' ", platform.lastError());
    }
    return m_exitCode;
}

std::int32_t ChildProcess::waitForCompletion(std::uint32_t milliseconds)
{
    // Set to -1 first, so that without a process, or when its code cannot be read, the caller gets
    // -1 and not a code left from before.
    m_exitCode = -1;
    Platform &platform = Platform::current();
    std::int32_t code = 0;
    if (m_processHandle && platform.processExitCode(m_processHandle, code)) {
        if (code == static_cast<std::int32_t>(WinError::StillActive)) {
            UpdaterLog::instance().write(L"Process '%s' still alive, waiting for completion", m_processName);
            platform.waitForProcess(m_processHandle, milliseconds);
        }
        // Read again whether the process ended or the wait ran out: the first gives its own code,
        // the second StillActive.
        if (platform.processExitCode(m_processHandle, code))
            m_exitCode = code;
        else
            UpdaterLog::instance().write(L"GetExitCodeProcess failed GetLastError: '%d' ", platform.lastError());
    }
    const std::int32_t result = m_exitCode;
    UpdaterLog::instance().write(L"Process '%s' Completed with exit code %d ", m_processName, result);
    return result;
}
