#pragma once

// The upgrade installer: installs the package the client left, with the
// progress dialog's texts from the arguments file the client wrote beside
// it; records the upgrade for the client, starts the client again and
// removes the package.
//
// On the service's road (the service names the user's session with
// "--session=") the updater runs under the service's account: only the
// installer step of an installation into the registered folder uses that
// account. Reading the arguments file, the access decisions and the record
// in "application_setting.ini" act as the session's user, with that user's
// folders; the installer of a per-user installation (on a copy of the
// package the user may read) and the relaunched client run as that user's
// own processes. The package must still match the publisher's signature
// right before it runs.

#include "updater/Platform.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace LMRSUpdate {

class QvInstaller
{
public:
    static constexpr std::uint32_t parentWaitMilliseconds = 120000;
    static constexpr std::uint32_t relaunchPauseMilliseconds = 2000;

    QvInstaller() = default;
    ~QvInstaller();
    QvInstaller(const QvInstaller &) = delete;
    QvInstaller &operator=(const QvInstaller &) = delete;

    // Reads "UpkeeperArgument.ini" of the temporary folder: UTF-8 up to the
    // first invalid byte, one "key=value" per line (the first "=" splits,
    // nothing is trimmed, a carriage return before the line feed is dropped,
    // the last line of a key wins). Known keys fill the fields, absent ones
    // give the defaults; a file that exists but cannot be read leaves every
    // field empty.
    void readArgumentsFile();

    // The arguments file first (as the session's user on the service's
    // road), then the options. False for an empty list, and on the
    // service's road when the session's user cannot be reached.
    bool parseArguments(const std::vector<std::wstring> &arguments);
    std::int32_t install();
    std::int32_t proceedWithInstallation(bool &retryRequested);

    bool isUserAdmin();
    bool hasWriteAccess(const std::wstring &path);
    bool isAllUsersInstallation();
    bool isMsiPackage() const;
    void waitForParentProcess();
    // Options of "instoptions.dat" that the per-user road carries over.
    std::vector<std::wstring> propertyList();

    // Tests shorten the waits.
    void setParentWaitMilliseconds(std::uint32_t milliseconds) { m_parentWaitMilliseconds = milliseconds; }
    void setRelaunchPauseMilliseconds(std::uint32_t milliseconds) { m_relaunchPauseMilliseconds = milliseconds; }
    void setInstallerTimeoutMilliseconds(std::uint32_t milliseconds) { m_installerTimeoutMilliseconds = milliseconds; }

    std::map<std::wstring, std::wstring> argumentsMap;
    std::wstring closeText;
    std::wstring inProgressText;
    std::wstring successText;
    std::wstring failureText;
    std::wstring failureDetailText;
    std::wstring titleText;
    std::wstring failureTitleText;
    std::wstring downloadLinkText;
    std::wstring retryText;
    std::wstring meetingUrl;
    // Only a bare program file name ("name.exe", or a name without an
    // extension; no folder, no ".."); the
    // default otherwise, so the installer never starts anything else.
    std::wstring clientExecutableName;

    std::wstring installerPath;
    std::wstring installDirectory;
    std::wstring requestedInstallDirectory;
    std::wstring installationStatus;
    std::wstring version;
    bool deleteInstallerAfterSuccess = false;
    bool showProgress = true;
    bool relaunch = false;
    bool perUserInstallation = false;

private:
    bool openSessionUser(const std::wstring &sessionText);
    bool relaunchClient(const std::wstring &clientPath);
    static bool processFound(std::uint32_t processId);

    UserToken m_userToken = 0;
    EnvironmentBlock m_userEnvironment;
    bool m_serviceRoad = false;
    std::uint32_t m_parentWaitMilliseconds = parentWaitMilliseconds;
    std::uint32_t m_relaunchPauseMilliseconds = relaunchPauseMilliseconds;
    std::uint32_t m_installerTimeoutMilliseconds = 0; // the runner's own
};

} // namespace LMRSUpdate

using LMRSUpdate::QvInstaller;
