/*
 * Runs as a Windows service that waits for a signed-in user and carries out at most one upgrade
 * request per start. serviceMain reports the states and waits for a worker thread; the worker
 * polls the sessions, takes on the user's tokens, reads the request and has prepareUpgrade check
 * it. The accepted package is a private copy, which the updater is then started to install. The
 * control handler and the worker share the status and the stop flags under m_mutex, and the
 * handler ends the polling through the condition variable.
 */
#include "updater/UpdaterService.h"

#include "updater/CommandLine.h"
#include "updater/PackageSignature.h"
#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"
#include "updater/UpgradeRequest.h"
#include "updater/WideText.h"

#include <chrono>
#include <cwchar>
#include <system_error>
#include <thread>

namespace {

constexpr std::uint32_t serviceOwnProcess = 16;

// The registry can only shorten the pause: a value that is missing, empty, above the default or
// followed by other characters gives the default. "500" is taken, "500ms" is not.
std::uint32_t configuredPollPause()
{
    std::wstring text;
    if (!readRegistryValue(Registry::Root::LocalMachine, L"Software\\Kestrana\\Upkeeper", UpdaterService::pollPauseValue,
                           RegistryAccess::View64, &text))
        return UpdaterService::defaultPollPauseMilliseconds;
    wchar_t *end = nullptr;
    const unsigned long value = std::wcstoul(text.c_str(), &end, 10);
    // The test for empty text is needed because wcstoul turns an empty string into 0 with end at
    // the terminating zero, which would look like a valid number.
    return text.empty() || *end != L'\0' || value > UpdaterService::defaultPollPauseMilliseconds
        ? UpdaterService::defaultPollPauseMilliseconds
        : static_cast<std::uint32_t>(value);
}

} // namespace

UpdaterService::UpdaterService() : m_pollPauseMilliseconds(defaultPollPauseMilliseconds) {}

// The caller must hold m_mutex. The control handler already holds it when it reports, and taking
// the non-recursive mutex a second time would hang the service. The fields are stored before the
// platform is asked, so m_status holds the state last reported even if that report failed.
bool UpdaterService::reportLocked(std::uint32_t controlsAccepted, std::uint32_t state, std::uint32_t exitCode,
                                  std::uint32_t checkPoint)
{
    m_status.controlsAccepted = controlsAccepted;
    m_status.currentState = state;
    m_status.exitCode = exitCode;
    m_status.checkPoint = checkPoint;
    Platform &platform = Platform::current();
    if (platform.setServiceStatus(m_status))
        return true;
    UpdaterLog::instance().write(L"SetServiceStatus to status %d returned error, '%d'", state, platform.lastError());
    return false;
}

bool UpdaterService::reportServiceStatus(std::uint32_t controlsAccepted, std::uint32_t state, std::uint32_t exitCode,
                                         std::uint32_t checkPoint)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return reportLocked(controlsAccepted, state, exitCode, checkPoint);
}

bool UpdaterService::createStopEvent()
{
    // Opening the event also clears a stop left from before. Both flags change under the mutex
    // that the handler takes.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopEventOpen = true;
    m_stopSet = false;
    return true;
}

void UpdaterService::closeStopEvent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopEventOpen = false;
}

void UpdaterService::serviceMain()
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    log.write(L"ServiceMain");
    if (!platform.registerServiceControlHandler(serviceName,
                                                [this](std::uint32_t control) { serviceControlHandler(control); })) {
        log.write(L"RegisterServiceCtrlHandler returned error, '%d'", platform.lastError());
        log.write(L"ServiceMain exit");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status = ServiceStatus();
        m_status.serviceType = serviceOwnProcess;
    }
    // The order matters: no control is accepted while the start is pending, and the stop event is
    // open before Running is reported with Stop accepted. Otherwise the handler would drop a stop
    // that arrived in between, since it acts only on an open event.
    if (reportServiceStatus(0, ServiceState::StartPending, 0, 0) && createStopEvent()) {
        if (reportServiceStatus(ServiceControl::Stop, ServiceState::Running, 0, 0)) {
            // Set before the worker exists, so the thread sees the final pause from its first wait
            // on. The smaller of the two values wins, which keeps a pause already set shorter.
            m_pollPauseMilliseconds = std::min(m_pollPauseMilliseconds, configuredPollPause());
            try {
                std::thread worker(&UpdaterService::serviceWorkerThread, this);
                log.write(L"Waiting for worker thread to complete.");
                // serviceMain blocks here for the worker's whole life, so this object must outlive
                // that work. Only afterwards is Stopped reported.
                worker.join();
                log.write(L"Worker thread completed.");
            } catch (const std::system_error &error) {
                log.write(L"CreateThread failed with error '%d'", error.code().value());
            }
            // Closed before Stopped is reported: a stop arriving between the two is ignored and
            // cannot set the state back to StopPending.
            closeStopEvent();
            reportServiceStatus(0, ServiceState::Stopped, 0, 3);
        } else {
            closeStopEvent();
        }
    }
    log.write(L"ServiceMain exit");
}

void UpdaterService::serviceControlHandler(std::uint32_t control)
{
    if (control != ServiceControl::Stop)
        return;
    UpdaterLog::instance().write(L"SERVICE_CONTROL_STOP request.");
    std::lock_guard<std::mutex> lock(m_mutex);
    // A late stop, once the worker has ended, finds nothing to stop.
    if (m_status.currentState != ServiceState::Running || !m_stopEventOpen)
        return;
    // StopPending also makes a second stop return at the state check above. The flag is set under
    // the mutex, so the worker cannot miss it between testing the flag and going to sleep.
    reportLocked(0, ServiceState::StopPending, 0, 4);
    m_stopSet = true;
    m_stopChanged.notify_all();
}

bool UpdaterService::pauseUnlessStopped()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns the flag's value: true as soon as a stop is set, at once if it was set before the
    // wait, and false when the pause runs out. A wake-up without a stop goes back to waiting.
    return m_stopChanged.wait_for(lock, std::chrono::milliseconds(m_pollPauseMilliseconds), [this] { return m_stopSet; });
}

void UpdaterService::serviceWorkerThread()
{
    UpdaterLog &log = UpdaterLog::instance();
    log.write(L"ServiceWorkerThread");
    bool error = false;
    for (;;) {
        // The pause follows every query, even one that found a user, so a stop during that time
        // still prevents the upgrade. Once the loop is left the stop flag is not looked at again,
        // and a request being handled runs to its end.
        const bool found = isUserLoggedIn(error);
        if (pauseUnlessStopped()) {
            log.write(L"ServiceWorkerThread exit");
            return;
        }
        if (error) {
            log.write(L"No update operations done.");
            log.write(L"ServiceWorkerThread exit");
            return;
        }
        if (found)
            break;
    }
    UserContext context;
    if (createUserContext(context)) {
        log.write(L"Now in user context");
        handleRequest(context);
        releaseUserContext(context);
    } else {
        log.write(L"Setting user context failed.");
        log.write(L"No update operations done as file was empty.");
    }
    log.write(L"ServiceWorkerThread exit");
}

// Finds the first active session in the platform's order and keeps its number for the token query
// and the updater's arguments. error is set only when the sessions cannot be listed, which ends
// the worker. False without error means nobody is signed in yet, and the worker asks again after
// the pause.
bool UpdaterService::isUserLoggedIn(bool &error)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    log.write(L"isUserLoggedIn");
    std::vector<std::uint32_t> sessions;
    if (!platform.enumerateSessions(sessions)) {
        log.write(L"WTSEnumerateSessions error %d", platform.lastError());
        error = true;
        return false;
    }
    for (std::uint32_t session : sessions) {
        bool active = false;
        // One session that cannot be asked must not keep another's user
        // from the upgrade.
        if (!platform.querySessionActive(session, active)) {
            log.write(L"WTSQuerySessionInformation error %d", platform.lastError());
            continue;
        }
        if (active) {
            m_activeSessionId = session;
            return true;
        }
    }
    return false;
}

// Collects the user's token, a duplicate of it, the environment and the profile, in that order.
// The worker releases the context only after success, so a failure must give back here what was
// already opened.
bool UpdaterService::createUserContext(UserContext &context)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    log.write(L"createUserContext");
    log.write(L"query user token with session id %d", m_activeSessionId);
    if (!platform.queryUserToken(static_cast<std::uint32_t>(m_activeSessionId), context.user)) {
        log.write(L"WTSQueryUserToken error %d", platform.lastError());
        return false;
    }
    if (!platform.duplicateToken(context.user, context.duplicate)) {
        log.write(L"DuplicateTokenEx error %d", platform.lastError());
        platform.closeToken(context.user);
        context.user = 0;
        return false;
    }
    if (!platform.createEnvironmentBlock(context.duplicate, context.environment)) {
        log.write(L"CreateEnvironmentBlock error %d", platform.lastError());
        releaseUserContext(context);
        return false;
    }
    // A profile that does not load is logged but does not stop the upgrade. The flag remembers the
    // outcome, so that only a loaded profile is unloaded later.
    context.profileLoaded = platform.loadUserProfile(context.duplicate);
    if (!context.profileLoaded)
        log.write(L"LoadUserProfile failed with error, '%d'", platform.lastError());
    return true;
}

void UpdaterService::releaseUserContext(UserContext &context)
{
    Platform &platform = Platform::current();
    // The profile is unloaded through the duplicate token, so this has to come before that token
    // is closed.
    if (context.profileLoaded && !platform.unloadUserProfile(context.duplicate))
        UpdaterLog::instance().write(L"UnloadUserProfile failed with error, '%d'", platform.lastError());
    context.environment.clear();
    if (context.duplicate)
        platform.closeToken(context.duplicate);
    if (context.user)
        platform.closeToken(context.user);
    context = UserContext();
}

// Takes the first line of the request file. A file that is too long or not the user's own gets a
// refusal text; any other failure leaves both strings as they were, which handleRequest treats as
// an empty request. handleRequest goes by the two strings and not by the return value.
bool UpdaterService::readFileContent(const std::wstring &path, std::wstring &text, std::wstring &refusal)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    std::string bytes;
    // Only the first line is read, and only so far: a request no client
    // writes must not take the service's memory.
    if (!platform.isRegularFile(path) || !platform.readFile(path, bytes, UpgradeRequest::requestLimitBytes, true)) {
        log.write(L"Exception in opening/reading file %s. Error code %d", path, platform.lastError());
        log.write(L"Content not read from path %s", path);
        if (platform.lastError() == WinError::FileTooLarge)
            refusal = L"the request is longer than the service reads";
        else if (platform.lastError() == WinError::AccessDenied)
            refusal = L"the request is not on a path of the user's own";
        return false;
    }
    // CR LF reads as LF and byte 26 ends the text; the first line is the
    // request. The client writes it in UTF-8, as the user's folders are
    // named.
    size_t end = 0;
    // A carriage return ends the line only when a line feed follows it. "a", CR, "b", CR, LF gives
    // "a", CR, "b"; a lone carriage return stays in the text.
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != 26
           && !(bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n'))
        ++end;
    text = WideText::fromUtf8(bytes.substr(0, end));
    return true;
}

void UpdaterService::handleRequest(UserContext &context)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    log.write(L"readInstallationInfo");
    std::wstring appData;
    // Without the user's folder there is no request path, so nothing is read, refused or deleted.
    if (!platform.expandEnvironmentStringsForUser(context.duplicate, L"%APPDATA%", appData)) {
        log.write(L"ExpandEnvironmentStringsForUser error %d", platform.lastError());
        log.write(L"No update operations done as file was empty.");
        return;
    }
    std::wstring requestPath = UpgradeRequest::upgradeFolder(appData) + L"/installation_info.txt";
    log.write(L"Read from file location: %s", requestPath);
    std::wstring requestLine;
    std::wstring refusal;
    {
        // The block keeps the impersonation to the reading alone. prepareUpgrade opens a scope of
        // its own for the package.
        ImpersonationScope asUser(context.duplicate);
        if (!asUser.active())
            return;
        readFileContent(requestPath, requestLine, refusal);
    }

    // prepareUpgrade fills this list only as its last step. Empty therefore means that there was
    // no request or that it was refused, and the request file is deleted below. A filled list with
    // started still false means that the process did not start, and the file is kept.
    std::vector<std::wstring> arguments;
    bool started = false;
    if (requestLine.empty() && refusal.empty()) {
        log.write(L"No update operations done as file was empty.");
    } else if (!refusal.empty() || !prepareUpgrade(context, requestLine, arguments, refusal)) {
        log.write(L"Upgrade request refused: %s", refusal);
    } else {
        // Only the updater installed beside the service runs; the copy the
        // client leaves in the user's temporary folder never does.
        started = createUpdaterProcess(platform.moduleFileName(), arguments);
    }

    ImpersonationScope asUser(context.duplicate);
    if (!refusal.empty())
        UpgradeRequest::recordRefusal(refusal);
    // A request whose start failed stays for the next start of the service;
    // any other is read once.
    if ((started || arguments.empty()) && !platform.deleteFile(requestPath))
        log.write(L"Unable to delete installer %s error %d ", requestPath, platform.lastError());
}

// Turns the request line into the updater's arguments, or gives the reason for refusing it. The
// checks go from cheap to costly: the form of the request, the folder, the package's path and
// size, the signature, then the version. The arguments stay untouched until all have passed, which
// handleRequest relies on.
bool UpdaterService::prepareUpgrade(UserContext &context, const std::wstring &requestLine,
                                    std::vector<std::wstring> &arguments, std::wstring &refusal)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    log.write(L"Upgrade request of %d characters", static_cast<std::int64_t>(requestLine.size()));
    UpgradeRequest request;
    if (!UpgradeRequest::parse(requestLine, request, refusal))
        return false;
    const std::wstring registered = UpgradeRequest::registeredInstallFolder();
    if (!UpgradeRequest::isSameFolder(request.installDirectory, registered)) {
        refusal = L"the installation folder is not the registered one";
        return false;
    }
    // The request's own spelling of the folder goes no further.
    request.installDirectory = registered;
    std::wstring roaming;
    platform.expandEnvironmentStringsForUser(context.duplicate, L"%APPDATA%", roaming);

    // The service's own copy, in a folder no user can write, is what gets
    // checked and what gets installed. Without a temporary folder of its own
    // (another account made it first) there is no such place.
    const std::wstring serviceTemp = getTempFolder();
    if (serviceTemp.empty()) {
        log.write(L"The service's temporary folder is not its own, error %d", platform.lastError());
        refusal = L"the service's temporary folder is not its own";
        return false;
    }
    const std::wstring folder = platform.createUniquePrivateDirectory(serviceTemp + L"upkeeper-package-");
    // Keeps what follows the last separator: "C:\x\a.msi" gives "a.msi". A path without a
    // separator is taken whole, because npos + 1 wraps round to 0.
    const std::wstring name = request.installerPath.substr(request.installerPath.find_last_of(L"\\/") + 1);
    const std::wstring copy = folder + L"/" + name;
    // The signature copy gets the package copy's name plus the suffix, as the originals are
    // paired, since checkSignature is handed only the package's path.
    const std::wstring signatureCopy = copy + PackageSignature::signatureSuffix;
    auto removeCopy = [&] {
        platform.deleteFile(copy);
        platform.deleteFile(signatureCopy);
        platform.removeDirectory(folder);
    };
    if (folder.empty()) {
        log.write(L"The package could not be copied, error %d", platform.lastError());
        refusal = L"the package could not be copied";
        return false;
    }
    {
        // Read as the user: the service never reads for the user what the
        // user could not read.
        ImpersonationScope asUser(context.duplicate);
        // The path is judged before anything is opened, so a package outside the accepted place is
        // neither copied nor measured.
        if (!UpgradeRequest::isAcceptedPackagePath(request.installerPath, UpgradeRequest::upgradeFolder(roaming), refusal)) {
            removeCopy();
            return false;
        }
        const std::wstring signaturePath = request.installerPath + PackageSignature::signatureSuffix;
        std::string signature;
        if (!platform.copyFile(request.installerPath, copy, UpgradeRequest::packageLimitBytes(), true)) {
            const bool tooLarge = platform.lastError() == WinError::FileTooLarge;
            log.write(L"The package could not be copied, error %d", platform.lastError());
            refusal = tooLarge ? L"the package is larger than the service accepts"
                               : L"the package or its signature cannot be read";
            removeCopy();
            return false;
        }
        // Asked separately so that a signature that is not there gets another reason than one that
        // is there but cannot be read.
        if (!platform.pathExists(signaturePath)) {
            refusal = L"the package's signature is missing or wrong";
            removeCopy();
            return false;
        }
        // The order matters: the type is checked before the file is opened, and the copy is
        // written only from bytes that were read within the limit.
        if (!platform.isRegularFile(signaturePath)
            || !platform.readFile(signaturePath, signature, UpgradeRequest::signatureLimitBytes, false)
            || !platform.createNewFile(signatureCopy, signature, true)) {
            refusal = L"the package or its signature cannot be read";
            removeCopy();
            return false;
        }
    }
    // Works on the copy, so a change to the user's file after the copying has no effect on what is
    // checked or installed. Only Valid goes on to the version check. A faulty key has its own text
    // because it concerns the updater's set-up and not the package.
    switch (UpgradeRequest::checkSignature(copy)) {
    case UpgradeRequest::Signature::Valid:
        break;
    case UpgradeRequest::Signature::KeyNotProtected:
        refusal = L"the updater's set-up is at fault: its publisher key is missing or not protected";
        removeCopy();
        return false;
    case UpgradeRequest::Signature::TooLarge:
        refusal = L"the package is larger than the service accepts";
        removeCopy();
        return false;
    case UpgradeRequest::Signature::Invalid:
        refusal = L"the package's signature is missing or wrong";
        removeCopy();
        return false;
    }
    // The version is the signed package's own, never the request's: no
    // package older than the installation goes in, and what is recorded
    // afterwards is what was installed.
    const std::wstring packaged = UpgradeRequest::packageVersion(copy);
    const std::wstring installed = UpgradeRequest::installedVersion();
    if (packaged.empty()) {
        refusal = L"the package names no version";
        removeCopy();
        return false;
    }
    // Three cases let the package through: no installed version is known, the installed one is not
    // made of numbers, or the comparison gives 0 or more. The same version can thus be installed
    // again; only an older one is refused.
    if (!installed.empty() && !UpgradeRequest::isVersion(installed))
        log.write(L"The registered version is no version of numbers; the package's is not compared");
    else if (!installed.empty() && UpgradeRequest::compareVersions(packaged, installed) < 0) {
        log.write(L"The package's version %s is older than the installed %s", packaged, installed);
        refusal = L"the package is older than the installed version";
        removeCopy();
        return false;
    }
    // Replaces whatever version the request named before the arguments are built from it. The copy
    // is kept on this road, as its path goes to the updater in the arguments.
    request.version = packaged;
    arguments = request.updaterArguments(copy, static_cast<std::uint32_t>(m_activeSessionId));
    return true;
}

// Quotes the arguments one by one and joins them with single spaces, so that a path with spaces
// stays one argument. handleRequest passes the service's own program file as the path. The result
// tells only whether the process started; nothing here waits for the upgrade or learns how it
// ended.
bool UpdaterService::createUpdaterProcess(const std::wstring &updaterPath, const std::vector<std::wstring> &arguments)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    std::wstring commandLine;
    for (const std::wstring &argument : arguments)
        commandLine += (commandLine.empty() ? L"" : L" ") + CommandLine::quoted(argument);
    // The log gets a version of the command line that has gone through withoutSecrets, while the
    // process gets the full one.
    log.write(L"Create updater process %s %s", updaterPath, CommandLine::withoutSecrets(commandLine));
    ProcessHandle process = 0;
    if (!platform.startProcess(L"open", updaterPath, commandLine, false, process)) {
        log.write(L"Create updater process failed with error, '%d'", platform.lastError());
        return false;
    }
    return true;
}
