#pragma once

// One program started by the updater: whether it still runs, a wait with a
// time-out, its 32-bit exit code (StillActive, 259, while it runs). The
// exit code may be read from a second thread while another waits.

#include "updater/Platform.h"

#include <atomic>
#include <cstdint>
#include <string>

class ChildProcess
{
public:
    static constexpr std::uint32_t infinite = 0xFFFFFFFFu;

    ChildProcess() = default;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // runElevated asks for consent first; a refusal is a failure.
    bool start(const std::wstring &programPath, const std::wstring &parameters, bool &runElevated, bool &showWindow);
    // As the user of the token, in the user's session and environment.
    bool startAsUser(UserToken user, const EnvironmentBlock &environment, const std::wstring &programPath,
                     const std::wstring &parameters);
    bool isRunning();
    std::int32_t getExitCode();
    // The exit code when the process ended in time, StillActive when it still
    // runs (it is left running), -1 without a process.
    std::int32_t waitForCompletion(std::uint32_t milliseconds);

    const std::wstring &processName() const { return m_processName; }

private:
    // Records a process that started, or logs why it did not.
    bool keepStarted(bool started, ProcessHandle process, const std::wstring &programPath);

    std::wstring m_processName;
    std::atomic<std::int32_t> m_exitCode{0};
    ProcessHandle m_processHandle = 0;
};
