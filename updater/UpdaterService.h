#pragma once

// The service "UpkeeperService": waits for an active session, reads that
// user's upgrade request as the user, checks it (see UpgradeRequest), copies
// the package into a folder of its own, checks the copy's signature, and
// starts the updater installed beside itself on that copy. One request per
// start; then it stops.
//
// The status record and the stop event are shared by the control handler
// (the dispatcher's thread) and ServiceMain, so a mutex guards both; a stop
// that arrives once the service no longer runs is ignored.

#include "updater/Platform.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

class UpdaterService
{
public:
    static constexpr const wchar_t *serviceName = L"UpkeeperService";
    static constexpr std::uint32_t defaultPollPauseMilliseconds = 5000;
    // A string value in HKLM\Software\Kestrana\Upkeeper that shortens the
    // pause between session polls (tests use it).
    static constexpr const wchar_t *pollPauseValue = L"ServicePollPauseMilliseconds";

    UpdaterService();

    void serviceMain();
    void serviceControlHandler(std::uint32_t control);

    void setPollPauseMilliseconds(std::uint32_t milliseconds) { m_pollPauseMilliseconds = milliseconds; }

private:
    struct UserContext
    {
        UserToken duplicate = 0;
        UserToken user = 0;
        EnvironmentBlock environment;
        bool profileLoaded = false;
    };

    bool reportServiceStatus(std::uint32_t controlsAccepted, std::uint32_t state, std::uint32_t exitCode,
                             std::uint32_t checkPoint);
    bool reportLocked(std::uint32_t controlsAccepted, std::uint32_t state, std::uint32_t exitCode,
                      std::uint32_t checkPoint);
    bool createStopEvent();
    void closeStopEvent();
    // True when a stop was asked for before or during the pause.
    bool pauseUnlessStopped();
    void serviceWorkerThread();
    bool isUserLoggedIn(bool &error);
    bool createUserContext(UserContext &context);
    void releaseUserContext(UserContext &context);
    void handleRequest(UserContext &context);
    // False with the reason in refusal when the request is refused unread.
    bool readFileContent(const std::wstring &path, std::wstring &text, std::wstring &refusal);
    // Checks the request and prepares the verified copy; the arguments for
    // the updater on success, the reason for the client otherwise.
    bool prepareUpgrade(UserContext &context, const std::wstring &requestLine, std::vector<std::wstring> &arguments,
                        std::wstring &refusal);
    bool createUpdaterProcess(const std::wstring &updaterPath, const std::vector<std::wstring> &arguments);

    std::mutex m_mutex;
    std::condition_variable m_stopChanged;
    ServiceStatus m_status;
    bool m_stopEventOpen = false;
    bool m_stopSet = false;

    std::int64_t m_activeSessionId = -1;
    std::uint32_t m_pollPauseMilliseconds;
};
