/*
 * Carries out one upgrade from the updater's command line. parseArguments comes first: it opens
 * the session user's token if a session is named, reads the texts from the arguments file and
 * stores the options. install() then waits for the parent process, chooses the target folder and
 * repeats proceedWithInstallation for as long as the dialog asks for a retry. The token and the
 * per-user flag are shared by the steps: they decide which account a step acts as, which
 * properties the installer gets and how the client is started again. Failures before the installer
 * starts yield -1; later the result is the runner's exit code.
 */
#include "updater/QvInstaller.h"

#include "updater/ChildProcess.h"
#include "updater/CommandLine.h"
#include "updater/PackageRunner.h"
#include "updater/PackageSignature.h"
#include "updater/ProgressDialog.h"
#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"
#include "updater/UpgradeRequest.h"
#include "updater/UserPackageCopy.h"
#include "updater/WideText.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace LMRSUpdate {

namespace {

// Serves twice: as the value when the arguments file names no program, and as the replacement when
// the name given there is refused.
const wchar_t defaultClientExecutable[] = L"Lumeris.exe";

// A program file right in the install folder: "name.exe", or a name
// without any extension as programs are named where there is no ".exe".
// Never a folder, a drive or a way up.
bool isBareProgramName(const std::wstring &name)
{
    // "Client.EXE" and "Client" pass, "client.bat" and "bin/client.exe" do not. A bare ".exe"
    // fails as well, since something must stand before the extension and the final test refuses
    // the dot.
    if (name.empty() || name.find_first_of(L"\\/:") != std::wstring::npos || name.find(L"..") != std::wstring::npos)
        return false;
    const std::wstring extension = L".exe";
    if (name.size() > extension.size()
        && WideText::lowerAscii(name.substr(name.size() - extension.size())) == extension)
        return true;
    return name.find(L'.') == std::wstring::npos;
}

// Removes every quote, not just an enclosing pair, so "C:\a b" given with quotes is stored as a
// plain path.
std::wstring withoutQuotes(const std::wstring &text)
{
    std::wstring out;
    for (wchar_t c : text) {
        if (c != L'"')
            out.push_back(c);
    }
    return out;
}

// Matches by prefix, so the option text has to include its "=". An empty value still counts as a
// match; without a match, value is left untouched.
bool takesValue(const std::wstring &argument, const wchar_t *option, std::wstring &value)
{
    const std::wstring start(option);
    if (argument.compare(0, start.size(), start) != 0)
        return false;
    value = argument.substr(start.size());
    return true;
}

bool isFlagSet(const std::wstring &value)
{
    return value == L"1" || WideText::equalsIgnoringCase(value, L"True");
}

void sleepMilliseconds(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace

QvInstaller::~QvInstaller()
{
    Platform &platform = Platform::current();
    // Zero stands for no token, as when the updater was not started for a named session.
    if (m_userToken)
        platform.closeToken(m_userToken);
}

// parseArguments calls this under impersonation, so the file is looked up and read with the user's
// rights. When the file is absent, the map stays as it is and the table below supplies the
// defaults.
void QvInstaller::readArgumentsFile()
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    const std::wstring path = getTempFolder() + L"\\UpkeeperArgument.ini";
    log.write(L"Upkeeper arguments file path: %s", path);

    if (!platform.pathExists(path)) {
        log.write(L"Upkeeper arguments file does not exists, setting default values");
    } else {
        log.write(L"Upkeeper arguments file exists, start reading");
        std::string bytes;
        if (!platform.readFile(path, bytes)) {
            log.write(L"Error in opening file : %s", path);
            return;
        }
        const std::wstring content = WideText::validUtf8Prefix(bytes);
        size_t start = 0;
        while (start < content.size()) {
            size_t end = content.find(L'\n', start);
            const bool lineFeed = end != std::wstring::npos;
            if (!lineFeed)
                end = content.size();
            std::wstring line = content.substr(start, end - start);
            start = end + 1;
            if (lineFeed && !line.empty() && line.back() == L'\r')
                line.pop_back();
            // Splits at the first "=", so "title=a=b" gives the key "title" and the value "a=b".
            // Lines without "=" are skipped, and a repeated key keeps its last value.
            const size_t equals = line.find(L'=');
            if (equals != std::wstring::npos)
                argumentsMap[line.substr(0, equals)] = line.substr(equals + 1);
        }
        log.write(L"Reading arguments file completed");
    }

    const struct
    {
        const wchar_t *key;
        std::wstring QvInstaller::*field;
        const wchar_t *defaultValue;
    } known[] = {
        {L"closetext", &QvInstaller::closeText, L"Close"},
        {L"auto_upgrade_inprogress", &QvInstaller::inProgressText, L"Installing..."},
        {L"auto_upgrade_success", &QvInstaller::successText, L"Install successful."},
        {L"auto_upgrade_failed_error", &QvInstaller::failureText,
         L"An error occurred, click <a href=%1>here</a> for more details."},
        {L"auto_upgrade_failed_detail", &QvInstaller::failureDetailText,
         L"If the problem persists please contact your system administrator or try to manually run the installer "
         L"from the downloaded file."},
        {L"title", &QvInstaller::titleText, L"Updating"},
        {L"fail_title", &QvInstaller::failureTitleText, L"Update Installation Error"},
        {L"downloadPathText", &QvInstaller::downloadLinkText, L"Go to Downloaded File"},
        {L"retryInstallationText", &QvInstaller::retryText, L"Retry"},
        {L"lmmeetUrl", &QvInstaller::meetingUrl, L""},
        {L"exeName", &QvInstaller::clientExecutableName, defaultClientExecutable},
    };
    // The default applies if the key is absent. A key present with nothing behind the "=" sets an
    // empty text.
    for (const auto &entry : known) {
        const auto found = argumentsMap.find(entry.key);
        this->*entry.field = found != argumentsMap.end() ? found->second : std::wstring(entry.defaultValue);
    }
    // The name comes from a file in the temp folder and is later joined to the install folder and
    // started, so it must not lead out of that folder. An empty name is refused too and becomes
    // the default.
    if (!isBareProgramName(clientExecutableName)) {
        log.write(L"Client program name refused, using the default");
        clientExecutableName = defaultClientExecutable;
    }
}

// Leaves a duplicated token in m_userToken and fills m_userEnvironment; both are needed later to
// start processes as the user. The destructor closes the duplicate.
bool QvInstaller::openSessionUser(const std::wstring &sessionText)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    wchar_t *end = nullptr;
    const unsigned long sessionId = std::wcstoul(sessionText.c_str(), &end, 10);
    UserToken token = 0;
    // The test for empty text is needed because wcstoul turns it into 0 with nothing left over,
    // which would pass as session 0. Text such as "2x" stops at the "x" and is refused.
    if (sessionText.empty() || *end != L'\0' || !platform.queryUserToken(static_cast<std::uint32_t>(sessionId), token)) {
        log.write(L"WTSQueryUserToken error %d", platform.lastError());
        return false;
    }
    const bool duplicated = platform.duplicateToken(token, m_userToken);
    // The queried token is closed whether or not the duplication worked, as only the duplicate is
    // used from here on.
    platform.closeToken(token);
    if (!duplicated || !platform.createEnvironmentBlock(m_userToken, m_userEnvironment)) {
        log.write(L"The session's user context could not be set up, error %d", platform.lastError());
        return false;
    }
    return true;
}

// Runs over the arguments twice. The session has to be known before the arguments file is read,
// wherever its option stands on the command line; the other options follow in the second loop.
bool QvInstaller::parseArguments(const std::vector<std::wstring> &arguments)
{
    UpdaterLog &log = UpdaterLog::instance();
    // The service names the user's session; everything the user sees and
    // owns is then reached as that user.
    for (const std::wstring &argument : arguments) {
        std::wstring session;
        if (takesValue(argument, UpgradeRequest::sessionOption, session)) {
            m_serviceRoad = true;
            if (!openSessionUser(session))
                return false;
        }
    }
    {
        ImpersonationScope asUser(m_userToken);
        readArgumentsFile();
    }
    if (arguments.empty()) {
        log.write(L"Only %d argument(s) provided, at least %d argument(s) required", 0, 1);
        return false;
    }
    // Unknown options are ignored, and a repeated option keeps its last value. Paths and the
    // version lose their quotes, while the installation status is stored as given.
    for (const std::wstring &argument : arguments) {
        std::wstring value;
        if (takesValue(argument, L"--installerPath=", value))
            installerPath = withoutQuotes(value);
        else if (takesValue(argument, L"--D=", value))
            installDirectory = withoutQuotes(value);
        else if (takesValue(argument, L"--version=", value))
            version = withoutQuotes(value);
        else if (argument == L"--relaunch")
            relaunch = true;
        else if (argument == L"--delete-installer-after-success")
            deleteInstallerAfterSuccess = true;
        else if (argument == L"--donot-show-progress")
            showProgress = false;
        else if (takesValue(argument, L"--installationStatus=", value))
            installationStatus = value;
    }
    return true;
}

std::int32_t QvInstaller::install()
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    log.write(L"LMRSUpdate::QvInstaller::install");
    if (!installationStatus.empty())
        return -1;
    // Once a session was named, going on without its token would mean acting with the service's
    // own rights, so the run ends here.
    if (m_serviceRoad && !m_userToken)
        return -1;
    waitForParentProcess();
    log.write(L"Checking if this path is available for upgrade: %s", installDirectory);

    bool folderUnavailable = false;
    {
        // The user's rights decide, not the service account's.
        ImpersonationScope asUser(m_userToken);
        // An administrator keeps the given folder. Other users are moved to their own folder if
        // they cannot write to the given one, or if it holds an installation for all users, even a
        // writable one.
        const bool needsUserFolder = !isUserAdmin() && (!hasWriteAccess(installDirectory) || isAllUsersInstallation());
        if (needsUserFolder) {
            log.write(L"Upgrade installation will be done in a different path as the user does not have access to the "
                      L"current installation directory.");
            const std::wstring local = platform.folderPath(Csidl::LocalAppData);
            if (!local.empty()) {
                log.write(L"Got local appdata path: %s", local);
                // The original folder must be saved before it is overwritten: propertyList and
                // isAllUsersInstallation still read the existing installation's "instoptions.dat"
                // from it.
                requestedInstallDirectory = installDirectory;
                installDirectory = local + L"\\Programs\\Kestrana\\Lumeris";
                log.write(L"Got upgrade available path: %s", installDirectory);
                perUserInstallation = true;
            } else {
                log.write(L"Install directory path is not available. Error %d :", platform.lastError());
                folderUnavailable = true;
            }
        }
    }
    log.write(L"Proceeding with installation");
    if (installerPath.empty() || installDirectory.empty() || clientExecutableName.empty() || folderUnavailable)
        return -1;

    std::int32_t result = -1;
    bool retryRequested = false;
    // Each round builds a new dialog and runner. An attempt that ends before the dialog is shown
    // leaves the flag false, so such a failure is not repeated.
    do {
        retryRequested = false;
        result = proceedWithInstallation(retryRequested);
    } while (retryRequested);
    // The service's private copy is of no use once the package is gone.
    if (m_serviceRoad && !platform.pathExists(installerPath)) {
        // The signature lies beside the package and goes first, so that neither of the two is left
        // in the folder when it is removed.
        platform.deleteFile(installerPath + PackageSignature::signatureSuffix);
        platform.removeDirectory(installerPath.substr(0, installerPath.find_last_of(L"\\/")));
    }
    return result;
}

std::vector<std::wstring> QvInstaller::propertyList()
{
    // Quoted by the rules the installer's command line is split by, so a
    // trailing separator or a quote stays inside the value.
    std::vector<std::wstring> properties{L"INSTALL_ROOT=" + CommandLine::quoted(installDirectory, true)};
    // An upgrade in place needs just the folder and the upgrade mark. The feature choices below
    // are passed on for a per-user installation, which goes to another folder than the one that
    // recorded them.
    if (!perUserInstallation) {
        properties.push_back(L"AUTO_UPGRADE=1");
        return properties;
    }
    properties.push_back(L"NON_ADMIN_PATH_INSTALLATION=1");
    const std::wstring options = requestedInstallDirectory + L"\\instoptions.dat";
    const struct
    {
        const wchar_t *property;
        const wchar_t *key;
    } features[] = {
        {L"ENABLE_OUTLOOK_PRESENCE=", L"OutlookAddin"}, {L"OUTLOOK_CHECKED=", L"OutlookAddinChecked"},
        {L"ENABLE_S4BADDIN=", L"Lync"},                 {L"S4B_CHECKED=", L"LyncChecked"},
        {L"ENABLE_S4BADDIN_WITH_DIALPAD=", L"Lync_Dialpad"},
    };
    for (const auto &feature : features) {
        // A feature that is off is left out rather than passed as 0. With Lync=1 and
        // OutlookAddin=0 the list gains "ENABLE_S4BADDIN=1" and nothing for Outlook.
        if (isFlagSet(readIniValue(options, L"Features", feature.key)))
            properties.push_back(std::wstring(feature.property) + L"1");
    }
    return properties;
}

// Makes one attempt. The early returns leave retryRequested false; it takes the dialog's answer
// once the installer has run.
std::int32_t QvInstaller::proceedWithInstallation(bool &retryRequested)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    retryRequested = false;
    std::int32_t result = -1;
    log.write(L"LMRSUpdate::QvInstaller::proceedWithInstallation");

    if (!platform.isRegularFile(installerPath)) {
        log.write(L"Exception in opening/reading file, %s. Error code %d", installerPath, platform.lastError());
        log.write(L"Installer not found. %s", installerPath);
        return -1;
    }
    // On the service's road the package is the service's verified copy; it
    // is checked once more right before it runs.
    if (m_serviceRoad && !UpgradeRequest::isSignedPackage(installerPath)) {
        log.write(L"Upgrade refused: the package does not match its signature");
        ImpersonationScope asUser(m_userToken);
        UpgradeRequest::recordRefusal(L"signature");
        return -1;
    }
    const std::wstring temp = getTempFolder();
    if (temp.empty()) {
        log.write(L"Failed to get temp path. Error: %d", platform.lastError());
        return -1;
    }
    const std::wstring logLink = L"\"file:///" + temp + L"lmrs_install_logs\"";
    // The search resumes behind the inserted link, so a "%1" inside the temp path cannot keep the
    // loop going. The text is changed in the member itself, and a retry reuses the link put in
    // here.
    for (size_t at = failureText.find(L"%1"); at != std::wstring::npos; at = failureText.find(L"%1", at + logLink.size()))
        failureText.replace(at, 2, logLink);

    const std::vector<std::wstring> properties = propertyList();
    // Made below for a per-user installation; removed, as the user, when the
    // attempt ends.
    UserPackageCopy userPackage(m_userToken);
    const std::wstring clientPath = installDirectory + L"/" + clientExecutableName;
    // The order of these locals matters, as they are destroyed in reverse: the runner goes before
    // the dialog it was given, and the user's package copy goes last.
    ProgressDialog dialog(platform.dialogHost(), titleText, inProgressText, successText, failureText, failureDetailText,
                          closeText, installerPath, failureTitleText, downloadLinkText, retryText);
    PackageRunner runner(installerPath, properties, installDirectory, dialog, clientExecutableName);
    // Zero means that no limit was set here and the runner keeps its own.
    if (m_installerTimeoutMilliseconds)
        runner.setTimeoutMilliseconds(m_installerTimeoutMilliseconds);
    dialog.setRetryRequested(false);

    bool admin = false;
    {
        // The route and the elevation follow the user's rights, never the
        // service account's.
        ImpersonationScope asUser(m_userToken);
        admin = isUserAdmin();
        // The user's own folder: the installer acts as the user there, and
        // only where every component already there is the user's own.
        if (perUserInstallation && !platform.isUsersOwnPath(installDirectory)) {
            const std::wstring reason = L"the per-user installation folder holds a link or a folder of another account";
            log.write(L"Upgrade refused: %s", reason);
            UpgradeRequest::recordRefusal(reason);
            return -1;
        }
    }
    // Three conditions must hold for the batch route: an ".msi" package, a user with administrator
    // rights and an installation that is not for all users. An ".exe" package is therefore started
    // without it.
    const bool useBatch = isMsiPackage() && admin && !isAllUsersInstallation();
    if (perUserInstallation && m_userToken) {
        // The installer runs as the user, who may not read the service's
        // copy: it gets one of its own.
        if (!userPackage.make(installerPath))
            return -1;
        // Has to precede startInstall, which would otherwise launch the installer without the
        // user's token, environment and copy of the package.
        runner.runAsUser(m_userToken, m_userEnvironment, userPackage.path());
    }
    if (!runner.startInstall(useBatch, admin))
        return -1;

    // Without a desktop the dialog cannot show; the run is then waited for
    // as with progress hidden.
    if (showProgress && platform.dialogHost().hasDesktop())
        dialog.show();
    else
        runner.waitForInstallerToComplete();
    // Read only now, because a click on Retry sets the flag while show() is still blocking. The
    // failure return below passes it on to the loop in install().
    retryRequested = dialog.isRetryRequested();
    result = runner.exitCode();
    if (!runner.installationSucceeded()) {
        log.write(L"Error during installation");
        return result;
    }

    {
        ImpersonationScope asUser(m_userToken);
        // Looked up inside the impersonation scope, so that the user's settings are meant and not
        // the service account's.
        const std::wstring settings = getApplicationSettingPath();
        if (settings.empty()) {
            log.write(L"Unable to get roaming app data path. Error : %d", platform.lastError());
        } else if (perUserInstallation) {
            std::wstring slashed = installDirectory;
            for (wchar_t &c : slashed) {
                if (c == L'\\')
                    c = L'/';
            }
            // Just a per-user installation records its version and path here, the path with
            // forward slashes: "C:\a\b" is written as "C:/a/b".
            platform.writeProfileString(settings, L"update", L"upgrade_version", version);
            platform.writeProfileString(settings, L"update", L"upgrade_installed_path", slashed);
            log.write(L"Updating application setting file done, Version : %s Path: %s", version, installDirectory);
        }
    }
    // The service named the version from the signed package: the registered
    // installation now has it.
    if (m_serviceRoad && !perUserInstallation && !version.empty() && !UpgradeRequest::recordInstalledVersion(version))
        log.write(L"The installed version could not be registered");
    // The installation has already succeeded, so a client that fails to start is logged and does
    // not change the result.
    if (relaunch) {
        if (relaunchClient(clientPath))
            sleepMilliseconds(m_relaunchPauseMilliseconds);
        else
            log.write(L"Failed to restart the application. %s", clientPath);
    }
    log.write(L"Installation succeeded.%s", installerPath);
    // Reached after success alone, so a failed attempt keeps the package for a retry or a manual
    // run. On the service's road, install() checks whether the package is gone before it clears
    // the folder.
    if (deleteInstallerAfterSuccess) {
        log.write(L"Trying to delete installer %s", installerPath);
        if (!platform.deleteFile(installerPath))
            log.write(L"Unable to delete installer %s error %d ", installerPath, platform.lastError());
    }
    return result;
}

// Starts the client as the session's user if a token is held, so that it does not run under the
// service account; otherwise it is an ordinary child process, not elevated. Without a meeting link
// it gets no arguments.
bool QvInstaller::relaunchClient(const std::wstring &clientPath)
{
    // The meeting link travels as one argument, whatever it holds.
    std::vector<std::wstring> arguments;
    if (!meetingUrl.empty())
        arguments.push_back(L"--" + meetingUrl);
    if (m_userToken) {
        Platform &platform = Platform::current();
        ProcessHandle process = 0;
        if (!platform.startProcessAsUser(m_userToken, clientPath, arguments, m_userEnvironment, process)) {
            UpdaterLog::instance().write(L"CreateProcessAsUser failed with error, '%d'", platform.lastError());
            return false;
        }
        return true;
    }
    ChildProcess client;
    bool elevated = false;
    bool show = true;
    return client.start(clientPath, arguments.empty() ? std::wstring() : CommandLine::quoted(arguments.front()),
                        elevated, show);
}

bool QvInstaller::processFound(std::uint32_t processId)
{
    return Platform::current().processExists(processId);
}

// Running out of time is no error: the installation goes ahead even if the parent is still there.
// An unknown parent is not waited for.
void QvInstaller::waitForParentProcess()
{
    Platform &platform = Platform::current();
    std::uint32_t parent = 0;
    const bool known = platform.parentProcessId(platform.currentProcessId(), parent);
    UpdaterLog::instance().write(L"Waiting for parent process with ppid %d to finish.",
                                 known ? static_cast<std::int64_t>(parent) : -1);
    if (!known)
        return;
    std::uint32_t waited = 0;
    while (processFound(parent)) {
        // Counts the sleeps, not the clock, and gives up once the count exceeds the limit. With a
        // limit of 100 it sleeps 11 times, until waited is 110.
        if (waited > m_parentWaitMilliseconds)
            break;
        sleepMilliseconds(10);
        waited += 10;
    }
}

// Concerns the identity the thread has at the moment, so the callers ask within an
// ImpersonationScope to get the user's rights.
bool QvInstaller::isUserAdmin()
{
    return Platform::current().isUserAdmin();
}

bool QvInstaller::hasWriteAccess(const std::wstring &path)
{
    return Platform::current().hasWriteAccess(path);
}

bool QvInstaller::isAllUsersInstallation()
{
    // After a move to the user's folder, the question is still about the original installation, so
    // the requested folder takes precedence once it is set.
    const std::wstring folder = requestedInstallDirectory.empty() ? installDirectory : requestedInstallDirectory;
    return readIniValue(folder + L"\\instoptions.dat", L"Features", L"AllUsers") == L"1";
}

bool QvInstaller::isMsiPackage() const
{
    const std::wstring extension = L".msi";
    // Ignores case, so "Setup.MSI" counts. The size test keeps substr from starting before the
    // text and refuses a bare ".msi".
    return installerPath.size() > extension.size()
        && WideText::equalsIgnoringCase(installerPath.substr(installerPath.size() - extension.size()), extension);
}

} // namespace LMRSUpdate
