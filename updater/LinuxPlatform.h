#pragma once

// The updater's platform on Linux. POSIX serves where it has the same thing
// (files never followed through links, folder listing, time stamps, /proc
// for a parent, posix_spawn and waitpid for processes); the registry and the
// Windows folders come from the client's shared stand-ins. What Linux has no
// equivalent for lives in the simulation folder: $UPKEEPER_SIMULATION_DIR
// when it is an absolute path, else "simulation" beside the program. It
// holds the system folder "System32" (with the stand-in system programs)
// and the answer to an elevation prompt in the file "elevation" ("refuse"
// refuses it; anything else, or no file, consents).
//
// A child reports its 32-bit exit code through a side channel, since a POSIX
// exit status keeps 8 bits: it gets the write end of a pipe as descriptor
// ExitCodeChannel::descriptor and the variable ExitCodeChannel::variable,
// and writes its code there before it ends (ExitCodeChannel::report). When
// it writes nothing its exit status counts, and a child ended by a signal
// counts as ProcessAborted.
//
// Services, sessions and identities are simulated too (LinuxSessions.cpp).
// A program started by the simulated service control manager (the harness
// upkeeper_scm) finds the descriptor of its control channel in
// $UPKEEPER_SERVICE_CHANNEL: it reads "control <code>" lines from it and
// writes one "status <state> <controls> <exit code> <check point>" line per
// report. Such a process, and what it starts, runs as the service account
// ($UPKEEPER_SIMULATED_ACCOUNT is "LocalSystem"), which holds the
// Administrators group and may ask for a session's user.
//
// The session table is the file $UPKEEPER_SESSION_TABLE (an absolute path),
// else "sessions" in the simulation folder: one session a line,
//   <id> <state> <user name> <admin|user> <profile folder>
// with the state "active", "connected", "disconnected", or "unreadable"
// (its query fails); "#" starts a comment. A user's folders lie in the
// profile folder: "AppData/Roaming" (roaming and local application data)
// and "Temp" (below which the temporary folder is "lumeris-<uid>", as for
// the client). While a thread impersonates a user, its folders are the
// user's, and a user who is no administrator may write only below the
// profile folder. The user's account is the one that owns the profile
// folder: a process started as the user runs with that account's user,
// group and groups (taken in the child before the program runs, for good),
// so the system's own access checks hold for everything it does.

#include "updater/DialogHost.h"
#include "updater/Platform.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/types.h>

class LinuxPlatform : public Platform
{
public:
    LinuxPlatform() = default;
    ~LinuxPlatform() override;
    LinuxPlatform(const LinuxPlatform &) = delete;
    LinuxPlatform &operator=(const LinuxPlatform &) = delete;

    static std::string simulationDirectory();

    std::uint32_t lastError() const override;

    std::wstring moduleFileName() override;
    std::wstring folderPath(int csidl) override;
    std::wstring systemFolder() override;
    std::wstring tempFolder() override;
    bool directoryExists(const std::wstring &path) override;
    bool pathExists(const std::wstring &path) override;
    bool createPrivateDirectory(const std::wstring &path) override;
    bool appendToFile(const std::wstring &path, const std::string &bytes) override;
    using Platform::readFile;
    bool readFile(const std::wstring &path, std::string &bytes, std::size_t maxBytes, bool firstLineOnly) override;
    std::unique_ptr<MappedFile> mapFile(const std::wstring &path, std::uint64_t maxBytes) override;
    bool copyFile(const std::wstring &from, const std::wstring &to, std::uint64_t maxBytes, bool readOnly) override;
    bool listFolder(const std::wstring &path, std::vector<FolderEntry> &entries) override;
    std::wstring createUniquePrivateDirectory(const std::wstring &prefix) override;
    bool createNewFile(const std::wstring &path, const std::string &bytes, bool readOnly) override;
    bool deleteFile(const std::wstring &path) override;
    bool removeDirectory(const std::wstring &path) override;
    bool replaceFile(const std::wstring &from, const std::wstring &to) override;
    bool fileLastWriteTime(const std::wstring &path, LocalTime &time) override;

    std::wstring readProfileString(const std::wstring &file, const std::wstring &section, const std::wstring &key,
                                   const std::wstring &defaultValue, std::size_t capacity) override;
    bool writeProfileString(const std::wstring &file, const std::wstring &section, const std::wstring &key,
                            const std::wstring &value) override;

    std::uint32_t openRegistryKey(Registry::Root root, const std::wstring &keyPath, std::uint32_t access) override;
    std::uint32_t queryRegistryValue(Registry::Root root, const std::wstring &keyPath, const std::wstring &name,
                                     std::uint32_t access, std::size_t capacity,
                                     std::vector<std::uint8_t> &data) override;
    std::uint32_t setRegistryString(Registry::Root root, const std::wstring &keyPath, const std::wstring &name,
                                    const std::wstring &value, std::uint32_t access) override;
    std::uint32_t createRegistryKey(Registry::Root root, const std::wstring &keyPath, std::uint32_t access) override;
    std::uint32_t setRegistryDword(Registry::Root root, const std::wstring &keyPath, const std::wstring &name,
                                   std::uint32_t value, std::uint32_t access) override;
    std::uint32_t deleteRegistryValue(Registry::Root root, const std::wstring &keyPath, const std::wstring &name,
                                      std::uint32_t access) override;
    std::uint32_t deleteRegistryKey(Registry::Root root, const std::wstring &keyPath, const std::wstring &subKey,
                                    std::uint32_t access) override;

    bool versionMajor(unsigned &major) override;
    bool nativeProcessorArchitecture(int &architecture) override;
    int processorArchitecture() override;

    bool openInShell(const std::wstring &verb, const std::wstring &target) override;
    bool startProcess(const std::wstring &verb, const std::wstring &file, const std::wstring &parameters,
                      bool showWindow, ProcessHandle &process) override;
    bool processExitCode(ProcessHandle process, std::int32_t &exitCode) override;
    void waitForProcess(ProcessHandle process, std::uint32_t milliseconds) override;
    std::uint32_t currentProcessId() override;
    bool parentProcessId(std::uint32_t processId, std::uint32_t &parentId) override;

    bool runServiceDispatcher(const std::wstring &serviceName, const std::function<void()> &serviceMain) override;
    bool registerServiceControlHandler(const std::wstring &serviceName,
                                       const std::function<void(std::uint32_t)> &handler) override;
    bool setServiceStatus(const ServiceStatus &status) override;

    bool enumerateSessions(std::vector<std::uint32_t> &sessionIds) override;
    bool querySessionActive(std::uint32_t sessionId, bool &active) override;
    bool queryUserToken(std::uint32_t sessionId, UserToken &token) override;
    bool duplicateToken(UserToken token, UserToken &duplicate) override;
    bool closeToken(UserToken token) override;
    bool impersonateLoggedOnUser(UserToken token) override;
    bool revertToSelf() override;
    bool createEnvironmentBlock(UserToken token, EnvironmentBlock &environment) override;
    bool loadUserProfile(UserToken token) override;
    bool unloadUserProfile(UserToken token) override;
    bool expandEnvironmentStringsForUser(UserToken token, const std::wstring &text, std::wstring &expanded) override;
    bool startProcessAsUser(UserToken token, const std::wstring &file, const std::vector<std::wstring> &arguments,
                            const EnvironmentBlock &environment, ProcessHandle &process) override;

    bool isUserAdmin() override;
    bool hasWriteAccess(const std::wstring &path) override;
    bool isRegularFile(const std::wstring &path) override;
    bool isUsersOwnPath(const std::wstring &path) override;
    bool isAdministratorsOnlyFile(const std::wstring &path) override;
    bool processExists(std::uint32_t processId) override;
    DialogHost &dialogHost() override;

    LocalTime localTime() override;

    static constexpr const char *serviceChannelVariable = "UPKEEPER_SERVICE_CHANNEL";
    static constexpr const char *accountVariable = "UPKEEPER_SIMULATED_ACCOUNT";
    static constexpr const char *serviceAccount = "LocalSystem";

    // Profiles loaded and not yet unloaded.
    int loadedProfiles() const { return m_loadedProfiles; }

protected:
    // A display for the user's desktop (DISPLAY or WAYLAND_DISPLAY): the
    // progress dialog then shows through the Qt host module beside the
    // program, loaded at the first call of dialogHost().
    virtual bool hasDisplay();
    static bool fail(std::uint32_t error);
    static bool failWithErrno(int error, const std::string &path = std::string());

private:
    struct Child
    {
        int channel = -1; // read end of the exit-code pipe
        bool ended = false;
        std::int32_t exitCode = 0;
    };
    // With m_childrenMutex held: looks once, without blocking.
    bool pollChild(ProcessHandle process, std::int32_t &exitCode);

    struct SimulatedUser
    {
        std::string name;
        bool admin = false;
        std::string profile;
        std::uint32_t sessionId = 0;
    };
    // Where a file call acts: a folder opened for it and a name in it.
    // Beneath the impersonated user's profile the folder was reached one
    // component at a time (LinuxUserPaths.cpp) and belongs to owner;
    // elsewhere the folder is the working folder and the name the path.
    struct PathAt
    {
        PathAt() = default;
        ~PathAt();
        PathAt(const PathAt &) = delete;
        PathAt &operator=(const PathAt &) = delete;
        int folder = -100; // AT_FDCWD
        std::string name;
        bool beneathUser = false;
        unsigned owner = 0;
        unsigned group = 0;
    };
    // False, with the error set, when a path beneath the impersonated
    // user's profile cannot be reached without a link, a way up or a
    // component of another account. createFolders makes missing folders on
    // the way, as the user's.
    static bool locate(const std::wstring &path, PathAt &at, bool createFolders);
    static bool locateBeneath(const std::string &profile, const std::string &path, PathAt &at, bool createFolders);
    // openat on the place, never through a link. Beneath the user an
    // existing file must be the user's, and a file it creates is made the
    // user's with mode 0600.
    static int openAt(const PathAt &at, int flags);
    // A folder of the user with no access for others, made when missing.
    static bool makeUserFolder(const PathAt &at);
    bool writeUserProfileString(const PathAt &at, const std::wstring &file, const std::wstring &section,
                                const std::wstring &key, const std::wstring &value);
    // The most of a user's settings file that is read.
    static constexpr std::size_t profileFileLimit = 1024 * 1024;
    // The account a user's processes run as: the owner of the profile
    // folder, with its primary group and the groups the system lists for it
    // (only the folder's group when the system has no entry for it).
    struct Account
    {
        unsigned uid = 0;
        unsigned gid = 0;
        std::vector<unsigned> groups;
    };
    static bool accountOf(const SimulatedUser &user, Account &account);
    // With an account the child takes its user, groups and group before it
    // runs the program, and does not run it when that fails or could be
    // undone.
    bool spawnChild(const std::string &program, const std::vector<std::string> &arguments,
                    const std::vector<std::string> &environment, ProcessHandle &process,
                    const Account *account = nullptr);
    // fork, the account's identity taken for good, exec; 0 or the errno
    // of the step that failed (the child then never runs the program).
    static int spawnAs(const Account &account, const char *program, char *const argv[], char *const envp[],
                       int channel, pid_t &pid);
    static bool readSessionTable(std::vector<std::vector<std::string>> &rows);
    static std::string userTempFolder(const SimulatedUser &user);
    static bool runsAsServiceAccount();
    std::shared_ptr<const SimulatedUser> userOf(UserToken token);
    // The user the calling thread impersonates, or none.
    static std::shared_ptr<const SimulatedUser> &impersonated();

    std::mutex m_childrenMutex;
    std::map<ProcessHandle, Child> m_children;

    std::mutex m_serviceMutex;
    int m_serviceChannel = -1;
    std::function<void(std::uint32_t)> m_controlHandler;

    std::mutex m_tokensMutex;
    UserToken m_nextToken = 1;
    std::map<UserToken, std::shared_ptr<const SimulatedUser>> m_tokens;
    std::atomic<int> m_loadedProfiles{0};

    std::once_flag m_dialogHostLoaded;
    std::unique_ptr<DialogHost> m_dialogHost;
};
