// The simulated service control manager, session table, identities and user
// environments of LinuxPlatform (see LinuxPlatform.h).

#include "platform/KnownFolders.h"
#include "updater/DialogHost.h"
#include "updater/LinuxPlatform.h"
#include "updater/WideText.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// Plays the Windows service manager, session table and user tokens for the updater.
// runServiceDispatcher must run first: it opens the channel that handler registration and status
// reports need, and serves it until the service function returns. A session row becomes a token
// through queryUserToken, and the token leads to a shared user record for impersonation,
// environment blocks and processes started as that user. The impersonated user is kept per thread,
// while m_serviceMutex guards the channel and handler and m_tokensMutex the token table.
extern char **environ;

namespace {

// Both come from queryUserToken: the first when the caller is not the service account, the second
// when the session exists but is not active.
constexpr std::uint32_t privilegeNotHeld = 1314;
constexpr std::uint32_t noToken = 1008;

// No interactive desktop: the progress dialog never shows.
class NoDesktopHost : public DialogHost
{
public:
    bool hasDesktop() override { return false; }
    bool workAreaOrigin(int, int, int &, int &) override { return false; }
    void setCaption(const std::wstring &) override {}
    void setText(Control, const std::wstring &) override {}
    void setVisible(Control, bool) override {}
    void setProgress(int) override {}
    void moveTo(int, int, bool) override {}
    void run(const ActionHandler &) override {}
    void end() override {}
};

// Loops because send may take only part of the line. MSG_NOSIGNAL turns a closed peer into an
// error return instead of a SIGPIPE that would end the service. On failure errno is left for the
// caller to report.
bool writeWholeLine(int fd, const std::string &line)
{
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::send(fd, line.data() + written, line.size() - written, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Compares text only and wants a separator right after the folder: with "/home/ann", "/home/ann/x"
// is inside, while "/home/annex" is not, as its character 9 is "e". The folder itself is not
// inside either, and a ".." component after a slash is refused because it could climb back out.
bool isInside(const std::string &path, const std::string &folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/'
        && path.find("/../") == std::string::npos
        && (path.size() < 3 || path.compare(path.size() - 3, 3, "/..") != 0);
}

} // namespace

// Returns a reference so that callers can set or reset the slot. Each thread starts with none, and
// the shared pointer keeps the user alive even after the token it came from is closed.
std::shared_ptr<const LinuxPlatform::SimulatedUser> &LinuxPlatform::impersonated()
{
    thread_local std::shared_ptr<const SimulatedUser> user;
    return user;
}

// The variable is inherited, so children of the service count as the service account too, unless
// startProcessAsUser removed it from their environment.
bool LinuxPlatform::runsAsServiceAccount()
{
    const char *account = std::getenv(accountVariable);
    return account && std::string(account) == serviceAccount;
}

// Blocks until serviceMain returns. The channel variable is removed and the descriptor marked
// close-on-exec, so programs started by the service do not get hold of the channel.
bool LinuxPlatform::runServiceDispatcher(const std::wstring &serviceName, const std::function<void()> &serviceMain)
{
    (void)serviceName;
    const char *channel = std::getenv(serviceChannelVariable);
    char *end = nullptr;
    const long fd = channel ? std::strtol(channel, &end, 10) : -1;
    // Accepts only a whole number naming an open descriptor: "7x" fails because parsing stops at
    // the "x", and 0 to 2 are refused as the standard streams. F_GETFD serves purely as a test
    // that the descriptor is open.
    if (!channel || *end != '\0' || fd < 3 || ::fcntl(static_cast<int>(fd), F_GETFD) < 0)
        return fail(WinError::NotStartedByServiceManager);
    ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    ::unsetenv(serviceChannelVariable);
    // What the service starts runs under its account, as on the system.
    ::setenv(accountVariable, serviceAccount, 1);
    {
        std::lock_guard<std::mutex> lock(m_serviceMutex);
        m_serviceChannel = static_cast<int>(fd);
    }

    // The dispatcher's thread: relays the controls to the handler.
    std::thread dispatcher([this, fd] {
        // Holds an unfinished line between reads. If a read ends in "control 1\ncont", code 1 is
        // relayed and "cont" waits for the rest.
        std::string pending;
        char buffer[256];
        for (;;) {
            const ssize_t got = ::read(static_cast<int>(fd), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return;
            pending.append(buffer, static_cast<size_t>(got));
            size_t lineEnd;
            while ((lineEnd = pending.find('\n')) != std::string::npos) {
                std::istringstream line(pending.substr(0, lineEnd));
                pending.erase(0, lineEnd + 1);
                std::string word;
                std::uint32_t code = 0;
                if (!(line >> word >> code) || word != "control")
                    continue;
                // Copied under the lock but called after it is released: a handler that reports
                // through setServiceStatus takes the same mutex, which is not recursive, and would
                // otherwise deadlock.
                std::function<void(std::uint32_t)> handler;
                {
                    std::lock_guard<std::mutex> lock(m_serviceMutex);
                    handler = m_controlHandler;
                }
                // A control that arrives before a handler is registered is dropped, not queued.
                if (handler)
                    handler(code);
            }
        }
    });
    std::thread service(serviceMain);
    service.join();
    ::shutdown(static_cast<int>(fd), SHUT_RDWR);
    // The shutdown makes the dispatcher's blocking read return, which ends its loop; without it
    // this join could wait forever.
    dispatcher.join();
    // Closed only after the dispatcher has ended, so no read is left on the descriptor. Closing
    // and resetting under one lock makes a late setServiceStatus fail with InvalidHandle instead
    // of writing to a number that may have been reused.
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    ::close(m_serviceChannel);
    m_serviceChannel = -1;
    m_controlHandler = nullptr;
    return true;
}

bool LinuxPlatform::registerServiceControlHandler(const std::wstring &serviceName,
                                                  const std::function<void(std::uint32_t)> &handler)
{
    (void)serviceName;
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_serviceChannel < 0)
        return fail(WinError::NotStartedByServiceManager);
    // A later registration replaces the earlier handler, and the end of the dispatcher clears it.
    m_controlHandler = handler;
    return true;
}

bool LinuxPlatform::setServiceStatus(const ServiceStatus &status)
{
    // Held through the write as well, so reports from several threads cannot mix within a line and
    // the channel cannot be closed midway.
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_serviceChannel < 0)
        return fail(WinError::InvalidHandle);
    const std::string line = "status " + std::to_string(status.currentState) + " "
        + std::to_string(status.controlsAccepted) + " " + std::to_string(status.exitCode) + " "
        + std::to_string(status.checkPoint) + "\n";
    return writeWholeLine(m_serviceChannel, line) || failWithErrno(errno);
}

// Reads the file anew on each call, so an edited table counts from the next query. Every row
// handed out has exactly five fields, which lets the callers index row[0] to row[4] unchecked.
bool LinuxPlatform::readSessionTable(std::vector<std::vector<std::string>> &rows)
{
    rows.clear();
    std::string path;
    const char *configured = std::getenv("UPKEEPER_SESSION_TABLE");
    if (configured && configured[0] == '/')
        path = configured;
    else if (!simulationDirectory().empty())
        path = simulationDirectory() + "/sessions";
    std::ifstream file(path);
    if (path.empty() || !file)
        return fail(WinError::FileNotFound);
    std::string line;
    while (std::getline(file, line)) {
        // Cuts at the first "#" wherever it stands, so a profile path cannot contain one. Without
        // a "#" the whole line is kept.
        std::istringstream words(line.substr(0, line.find('#')));
        std::vector<std::string> row;
        std::string word;
        while (row.size() < 4 && words >> word)
            row.push_back(word);
        std::string profile;
        // The rest of the line is the profile, so a path with spaces survives. With fewer than
        // four words the stream has already failed, the profile stays empty and the line is
        // skipped.
        std::getline(words >> std::ws, profile);
        if (row.size() == 4 && !profile.empty()) {
            row.push_back(profile);
            rows.push_back(row);
        }
    }
    return true;
}

bool LinuxPlatform::enumerateSessions(std::vector<std::uint32_t> &sessionIds)
{
    sessionIds.clear();
    std::vector<std::vector<std::string>> rows;
    if (!readSessionTable(rows))
        return false;
    // Lists sessions in every state, including unreadable ones; querySessionActive tells them
    // apart.
    for (const auto &row : rows)
        sessionIds.push_back(static_cast<std::uint32_t>(std::strtoul(row[0].c_str(), nullptr, 10)));
    return true;
}

// The first row with the id decides. On failure, active keeps the value the caller gave it.
bool LinuxPlatform::querySessionActive(std::uint32_t sessionId, bool &active)
{
    std::vector<std::vector<std::string>> rows;
    if (!readSessionTable(rows))
        return false;
    for (const auto &row : rows) {
        if (std::strtoul(row[0].c_str(), nullptr, 10) != sessionId)
            continue;
        if (row[1] == "unreadable")
            return fail(WinError::AccessDenied);
        active = row[1] == "active";
        return true;
    }
    return fail(WinError::InvalidParameter);
}

bool LinuxPlatform::queryUserToken(std::uint32_t sessionId, UserToken &token)
{
    if (!runsAsServiceAccount())
        return fail(privilegeNotHeld);
    std::vector<std::vector<std::string>> rows;
    if (!readSessionTable(rows))
        return false;
    for (const auto &row : rows) {
        // An unreadable row is passed over as if it were absent, so unless another row has the
        // same id the call ends in InvalidParameter, not AccessDenied as in querySessionActive.
        if (std::strtoul(row[0].c_str(), nullptr, 10) != sessionId || row[1] == "unreadable")
            continue;
        if (row[1] != "active")
            return fail(noToken);
        auto user = std::make_shared<SimulatedUser>();
        user->name = row[2];
        user->admin = row[3] == "admin";
        user->profile = row[4];
        user->sessionId = sessionId;
        std::lock_guard<std::mutex> lock(m_tokensMutex);
        // Numbers count up from 1 instead of filling gaps, so a closed token is not mistaken for a
        // newer one.
        token = m_nextToken++;
        m_tokens[token] = user;
        return true;
    }
    return fail(WinError::InvalidParameter);
}

// Hands out shared ownership, so the user stays valid after the lock is released even if another
// thread closes the token.
std::shared_ptr<const LinuxPlatform::SimulatedUser> LinuxPlatform::userOf(UserToken token)
{
    std::lock_guard<std::mutex> lock(m_tokensMutex);
    const auto found = m_tokens.find(token);
    return found == m_tokens.end() ? nullptr : found->second;
}

bool LinuxPlatform::duplicateToken(UserToken token, UserToken &duplicate)
{
    // Looked up before the lock below is taken, since userOf locks the same mutex. Both tokens
    // then share one user record, and each has to be closed on its own.
    const auto user = userOf(token);
    if (!user)
        return fail(WinError::InvalidHandle);
    std::lock_guard<std::mutex> lock(m_tokensMutex);
    duplicate = m_nextToken++;
    m_tokens[duplicate] = user;
    return true;
}

bool LinuxPlatform::closeToken(UserToken token)
{
    std::lock_guard<std::mutex> lock(m_tokensMutex);
    // Drops only the table's reference; a thread already impersonating the user goes on doing so
    // until revertToSelf. Closing the same token twice fails with InvalidHandle.
    return m_tokens.erase(token) == 1 || fail(WinError::InvalidHandle);
}

bool LinuxPlatform::impersonateLoggedOnUser(UserToken token)
{
    const auto user = userOf(token);
    if (!user)
        return fail(WinError::InvalidHandle);
    // Changes only this thread's record, not the process's real or effective user. The checks that
    // consult impersonated() are what give it effect.
    impersonated() = user;
    return true;
}

bool LinuxPlatform::revertToSelf()
{
    impersonated().reset();
    return true;
}

bool LinuxPlatform::accountOf(const SimulatedUser &user, Account &account)
{
    // Opened once and then examined through the descriptor, so the owner read is that of the
    // folder opened. O_NOFOLLOW refuses a profile whose last component is a link.
    const int folder = ::open(user.profile.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    const bool known = folder >= 0 && ::fstat(folder, &info) == 0;
    // Saved at once because close may overwrite errno.
    const int error = errno;
    if (folder >= 0)
        ::close(folder);
    if (!known)
        return failWithErrno(error, user.profile);
    account = Account();
    account.uid = info.st_uid;
    account.gid = info.st_gid;
    std::vector<char> buffer(16384);
    struct passwd entry;
    struct passwd *found = nullptr;
    if (::getpwuid_r(info.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        account.gid = entry.pw_gid;
        int count = 32;
        std::vector<gid_t> groups(static_cast<size_t>(count));
        // When the list is too short, the call fails and stores the needed count: for 40 groups
        // the first try with 32 fails, count becomes 40 and the second try fits. A second failure
        // refuses the account instead of using a partial list.
        if (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0) {
            groups.resize(static_cast<size_t>(count));
            if (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0)
                return fail(WinError::AccessDenied);
        }
        account.groups.assign(groups.begin(), groups.begin() + count);
    }
    // Without a system entry for the owner, the folder's own group is the only one, so the list is
    // never empty.
    if (account.groups.empty())
        account.groups.push_back(account.gid);
    return true;
}

std::string LinuxPlatform::userTempFolder(const SimulatedUser &user)
{
    // Made as the user's, never through a link the user put in its way; named
    // by the user's number, as the client names it.
    Account account;
    if (!accountOf(user, account))
        return std::string();
    // For uid 1000 and the profile "/home/ann" this gives "/home/ann/Temp/lumeris-1000". The
    // result is an empty string when the account cannot be read or the folder cannot be made.
    const std::string path = user.profile + "/Temp/lumeris-" + std::to_string(account.uid);
    PathAt at;
    return locateBeneath(user.profile, path, at, true) && makeUserFolder(at) ? path : std::string();
}

bool LinuxPlatform::createEnvironmentBlock(UserToken token, EnvironmentBlock &environment)
{
    const auto user = userOf(token);
    if (!user)
        return fail(WinError::InvalidHandle);
    const std::wstring profile = WideText::fromUtf8(user->profile);
    const std::wstring roaming = profile + L"/AppData/Roaming";
    // Creates the folder as a side effect, so building a block touches the disk. TMPDIR below
    // names its parent folder instead.
    const std::wstring temp = WideText::fromUtf8(userTempFolder(*user));
    environment = {
        {L"USERNAME", WideText::fromUtf8(user->name)},
        {L"USERPROFILE", profile},
        {L"HOME", profile},
        {L"APPDATA", roaming},
        {L"LOCALAPPDATA", roaming},
        {L"XDG_DATA_HOME", roaming},
        {L"TEMP", temp},
        {L"TMP", temp},
        {L"TMPDIR", profile + L"/Temp"},
    };
    return true;
}

bool LinuxPlatform::loadUserProfile(UserToken token)
{
    if (!userOf(token))
        return fail(WinError::InvalidHandle);
    // Only a count is kept. Unloading needs a token that is still open, so it has to come before
    // closeToken.
    ++m_loadedProfiles;
    return true;
}

bool LinuxPlatform::unloadUserProfile(UserToken token)
{
    if (!userOf(token))
        return fail(WinError::InvalidHandle);
    --m_loadedProfiles;
    return true;
}

// For a user "ann", "%USERNAME%/%NOPE%/5%" becomes "ann/%NOPE%/5%": unknown names keep their
// percent signs and a lone one is copied as it is. Only names in the user's block are replaced,
// and inserted values are not expanded again.
bool LinuxPlatform::expandEnvironmentStringsForUser(UserToken token, const std::wstring &text,
                                                    std::wstring &expanded)
{
    EnvironmentBlock environment;
    if (!createEnvironmentBlock(token, environment))
        return false;
    expanded.clear();
    size_t position = 0;
    while (position < text.size()) {
        const size_t open = text.find(L'%', position);
        // With no opening sign, close is npos too, so that case and an unpaired sign share the
        // exit below.
        const size_t close = open == std::wstring::npos ? open : text.find(L'%', open + 1);
        if (close == std::wstring::npos) {
            expanded += text.substr(position);
            break;
        }
        expanded += text.substr(position, open - position);
        const auto found = environment.find(text.substr(open + 1, close - open - 1));
        expanded += found != environment.end() ? found->second : text.substr(open, close - open + 1);
        position = close + 1;
    }
    return true;
}

bool LinuxPlatform::startProcessAsUser(UserToken token, const std::wstring &file,
                                       const std::vector<std::wstring> &arguments,
                                       const EnvironmentBlock &environment, ProcessHandle &process)
{
    const auto user = userOf(token);
    if (!user)
        return fail(WinError::InvalidHandle);
    // The service's own environment, with the user's folders and identity in
    // place of the service account's.
    std::vector<std::string> childEnvironment;
    for (char **entry = environ; entry && *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        // Leaving out the account variable keeps the child from counting as the service account,
        // and the service's runtime folder is not the user's. Names the block supplies are skipped
        // so that none appears twice with differing values.
        if (name != accountVariable && name != "XDG_RUNTIME_DIR" && environment.count(WideText::fromUtf8(name)) == 0)
            childEnvironment.push_back(variable);
    }
    for (const auto &entry : environment)
        childEnvironment.push_back(WideText::toUtf8(entry.first) + "=" + WideText::toUtf8(entry.second));
    std::vector<std::string> childArguments;
    for (const std::wstring &argument : arguments)
        childArguments.push_back(WideText::toUtf8(argument));
    // The program runs as the user, so the system's own checks decide what
    // it may read and write, whatever changes in the user's folders.
    Account account;
    // If the account cannot be determined, nothing is started; there is no fallback to the
    // service's own identity.
    if (!accountOf(*user, account))
        return false;
    return spawnChild(WideText::systemPath(file), childArguments, childEnvironment, process, &account);
}

bool LinuxPlatform::isUserAdmin()
{
    // Impersonation comes first: a thread acting for an ordinary user gets false even in a process
    // running as root.
    if (const auto &user = impersonated())
        return user->admin;
    return ::geteuid() == 0 || runsAsServiceAccount();
}

bool LinuxPlatform::hasWriteAccess(const std::wstring &path)
{
    const std::string systemPath = WideText::systemPath(path);
    const auto &user = impersonated();
    // An ordinary user is stopped here for anything outside the profile, whatever rights the
    // process itself has.
    if (user && !user->admin && !isInside(systemPath, user->profile))
        return fail(WinError::AccessDenied);
    PathAt at;
    if (!locate(path, at, false))
        return false;
    if (at.beneathUser) {
        // The user may write what is the user's own.
        struct stat info;
        // Needs an existing entry: a missing one fails with its errno, since locate was told not
        // to create folders. A link is judged as itself and then refused.
        if (::fstatat(at.folder, at.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return failWithErrno(errno, at.name);
        return (!S_ISLNK(info.st_mode) && info.st_uid == at.owner) || fail(WinError::AccessDenied);
    }
    // Reached when the path is not beneath an impersonated user's profile; here the process's own
    // rights decide.
    return ::access(systemPath.c_str(), W_OK) == 0 || failWithErrno(errno, systemPath);
}

bool LinuxPlatform::isRegularFile(const std::wstring &path)
{
    PathAt at;
    if (!locate(path, at, false))
        return false;
    struct stat info;
    if (::fstatat(at.folder, at.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return failWithErrno(errno, at.name);
    // Links, folders and devices all fail. Beneath the user's profile the file must also belong to
    // the user.
    return (S_ISREG(info.st_mode) && (!at.beneathUser || info.st_uid == at.owner)) || fail(WinError::AccessDenied);
}

bool LinuxPlatform::isAdministratorsOnlyFile(const std::wstring &path)
{
    struct stat info;
    const std::string systemPath = WideText::systemPath(path);
    if (::lstat(systemPath.c_str(), &info) != 0)
        return failWithErrno(errno, systemPath);
    // Owner root or the process's own effective user qualifies. Mode 0644 then passes, while 0664
    // fails on the group's write bit.
    const bool ownerTrusted = info.st_uid == 0 || info.st_uid == ::geteuid();
    return (S_ISREG(info.st_mode) && ownerTrusted && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        || fail(WinError::AccessDenied);
}

bool LinuxPlatform::processExists(std::uint32_t processId)
{
    // kill treats 0 and negative numbers as process groups, and a larger value would turn negative
    // as a pid_t.
    if (processId == 0 || processId > 0x7FFFFFFFu)
        return false;
    // Signal 0 only checks and delivers nothing. EPERM means that the process exists but belongs
    // to someone else.
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

bool LinuxPlatform::hasDisplay()
{
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

DialogHost &LinuxPlatform::dialogHost()
{
    static NoDesktopHost none;
    // Tried once per platform object; after a failed attempt, later calls keep returning the host
    // without a desktop.
    std::call_once(m_dialogHostLoaded, [this] {
        if (!hasDisplay())
            return;
        // Beside the program; its absence only means no dialog.
        const std::wstring program = moduleFileName();
        const std::string module =
            WideText::systemPath(program.substr(0, program.find_last_of(L"\\/") + 1)) + "libupkeeper_qtdialog.so";
        // The handle is not closed, because the code of the host created below, its destructor
        // included, lies in this library.
        void *library = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        using Create = DialogHost *(*)();
        const auto create = reinterpret_cast<Create>(::dlsym(library, "upkeeperCreateDialogHost"));
        if (create)
            m_dialogHost.reset(create());
    });
    // Callers get a usable host either way and need no null check; hasDesktop tells them whether a
    // dialog can show.
    return m_dialogHost ? *m_dialogHost : none;
}
