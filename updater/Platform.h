#pragma once

// The one door through which the updater's logic reaches the system. Its
// design speaks in Windows terms (wide strings, error numbers, registry views,
// 32-bit exit codes), so this interface does too; LinuxPlatform maps it onto
// POSIX, and tests put a fake in its place with Platform::setCurrent().
//
// Every call that can fail leaves a Windows error number for lastError() on
// the calling thread, so that the logic and its log lines name the same
// numbers on every system.

#include "platform/Registry.h"

#include <cstdint>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DialogHost;

namespace WinError {
constexpr std::uint32_t Success = 0;
constexpr std::uint32_t FileNotFound = 2;
constexpr std::uint32_t PathNotFound = 3;
constexpr std::uint32_t AccessDenied = 5;
constexpr std::uint32_t InvalidHandle = 6;
constexpr std::uint32_t NotEnoughMemory = 8;
constexpr std::uint32_t NoMoreFiles = 18;
constexpr std::uint32_t GeneralFailure = 31;
constexpr std::uint32_t SharingViolation = 32;
constexpr std::uint32_t InvalidParameter = 87;
constexpr std::uint32_t DiskFull = 112;
constexpr std::uint32_t InsufficientBuffer = 122;
constexpr std::uint32_t AlreadyExists = 183;
constexpr std::uint32_t BadExeFormat = 193;
constexpr std::uint32_t FilenameTooLong = 206;
constexpr std::uint32_t FileTooLarge = 223;
constexpr std::uint32_t MoreData = 234;
constexpr std::uint32_t StillActive = 259;
constexpr std::uint32_t ProcessAborted = 1067;
constexpr std::uint32_t NotStartedByServiceManager = 1063;
constexpr std::uint32_t NoMatch = 1169;
constexpr std::uint32_t Cancelled = 1223;
} // namespace WinError

// Folder ids of the platform's folder-path call.
namespace Csidl {
constexpr int RoamingAppData = 26;
constexpr int LocalAppData = 28;
} // namespace Csidl

// Processor architectures as the system-information call reports them.
namespace ProcessorArchitecture {
constexpr int X86 = 0;
constexpr int Arm = 5;
constexpr int X64 = 9;
constexpr int Arm64 = 12;
} // namespace ProcessorArchitecture

// Registry access rights and view flags, combined into one value.
namespace RegistryAccess {
constexpr std::uint32_t QueryValue = 0x0001;
constexpr std::uint32_t SetValue = 0x0002;
constexpr std::uint32_t Read = 0x20019;
constexpr std::uint32_t Write = 0x20006;
constexpr std::uint32_t CreateSubKey = 0x0004;
constexpr std::uint32_t AllAccess = 0xF003F;
constexpr std::uint32_t View64 = 0x0100;
constexpr std::uint32_t View32 = 0x0200;
} // namespace RegistryAccess

struct LocalTime
{
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// File attribute bits as the system's folder listing reports them.
namespace FileAttribute {
constexpr std::uint32_t ReadOnly = 0x01;
constexpr std::uint32_t Hidden = 0x02;
constexpr std::uint32_t Directory = 0x10;
constexpr std::uint32_t Normal = 0x80;
constexpr std::uint32_t ReparsePoint = 0x400;
} // namespace FileAttribute

struct FolderEntry
{
    std::wstring name;
    bool isDirectory = false;
    std::int64_t lastWriteSeconds = 0; // since the epoch
    std::uint32_t attributes = FileAttribute::Normal;
};

// A started process; 0 is no process.
using ProcessHandle = std::uint32_t;
// A user's identity as the session table hands it out; 0 is none.
using UserToken = std::uint32_t;
// A user's environment: variable names and values.
using EnvironmentBlock = std::map<std::wstring, std::wstring>;

// Service states and controls as the service control manager numbers them.
namespace ServiceState {
constexpr std::uint32_t Stopped = 1;
constexpr std::uint32_t StartPending = 2;
constexpr std::uint32_t StopPending = 3;
constexpr std::uint32_t Running = 4;
} // namespace ServiceState
namespace ServiceControl {
constexpr std::uint32_t Stop = 1;
} // namespace ServiceControl

struct ServiceStatus
{
    std::uint32_t serviceType = 0; // own process is 16
    std::uint32_t currentState = 0;
    std::uint32_t controlsAccepted = 0;
    std::uint32_t exitCode = 0;
    std::uint32_t serviceSpecificExitCode = 0;
    std::uint32_t checkPoint = 0;
    std::uint32_t waitHint = 0;
};

// A file's bytes, read-only, for as long as the object lives.
class MappedFile
{
public:
    virtual ~MappedFile() = default;
    const unsigned char *data() const { return m_data; }
    std::size_t size() const { return m_size; }

protected:
    const unsigned char *m_data = nullptr;
    std::size_t m_size = 0;
};

// While a thread impersonates a user, every path beneath that user's profile
// is reached one component at a time from the profile down: a link in any
// component, a component of another account or a way up refuses the call
// (access denied), and a file or folder made there belongs to the user,
// with no access for others. Paths elsewhere are reached as before.
class Platform
{
public:
    virtual ~Platform() = default;

    // The platform every updater call goes through: the one set last, or the
    // Linux one. Set it before any thread starts.
    static Platform &current();
    // Returns the one set before; nullptr restores the Linux one.
    static Platform *setCurrent(Platform *platform);

    // The Windows error number of the last failed call on this thread.
    virtual std::uint32_t lastError() const = 0;

    // Folders. Paths may use "\" or "/" as separators.
    virtual std::wstring moduleFileName() = 0;
    virtual std::wstring folderPath(int csidl) = 0;
    virtual std::wstring systemFolder() = 0;
    // Ends in a separator; empty on failure.
    virtual std::wstring tempFolder() = 0;
    virtual bool directoryExists(const std::wstring &path) = 0;
    // Anything at the path, a link included.
    virtual bool pathExists(const std::wstring &path) = 0;
    // True when the folder exists afterwards as a real folder of this
    // account with no access for others; an existing link or a folder of
    // another account is refused (access denied) rather than used.
    virtual bool createPrivateDirectory(const std::wstring &path) = 0;
    // Appends in one write, never through a link, creating an owner-only file.
    virtual bool appendToFile(const std::wstring &path, const std::string &bytes) = 0;
    // The whole file, never through a link.
    bool readFile(const std::wstring &path, std::string &bytes) { return readFile(path, bytes, SIZE_MAX, false); }
    // At most maxBytes of the file, never through a link; with firstLineOnly
    // reading ends after the first line feed. FileTooLarge when the file (or
    // its first line) holds more.
    virtual bool readFile(const std::wstring &path, std::string &bytes, std::size_t maxBytes, bool firstLineOnly) = 0;
    // A plain file of at most maxBytes, never through a link; null with
    // FileTooLarge when it is larger.
    virtual std::unique_ptr<MappedFile> mapFile(const std::wstring &path, std::uint64_t maxBytes) = 0;
    // Copies a plain file of at most maxBytes in bounded pieces into a new
    // file at to, as createNewFile makes it; FileTooLarge when the source is
    // or grows larger, and then nothing is left at to.
    virtual bool copyFile(const std::wstring &from, const std::wstring &to, std::uint64_t maxBytes, bool readOnly) = 0;
    // The folder's entries without "." and "..".
    virtual bool listFolder(const std::wstring &path, std::vector<FolderEntry> &entries) = 0;
    // A new folder of this account only, no access for others, under a name
    // no one can guess: prefix followed by random characters. Empty on failure.
    virtual std::wstring createUniquePrivateDirectory(const std::wstring &prefix) = 0;
    // Creates the file, failing when anything is at the path (a link
    // included), writes every byte and fsyncs; with readOnly the file is
    // left without write access afterwards.
    virtual bool createNewFile(const std::wstring &path, const std::string &bytes, bool readOnly) = 0;
    virtual bool deleteFile(const std::wstring &path) = 0;
    // An empty folder.
    virtual bool removeDirectory(const std::wstring &path) = 0;
    // Puts from at to in one step, replacing what is at to; on failure both
    // stay as they were.
    virtual bool replaceFile(const std::wstring &from, const std::wstring &to) = 0;
    // The last-write time in the local time zone, never through a link.
    virtual bool fileLastWriteTime(const std::wstring &path, LocalTime &time) = 0;

    // Private-profile (INI) files: names compare without regard to case.
    // The read gives at most capacity - 1 characters, or the default.
    virtual std::wstring readProfileString(const std::wstring &file, const std::wstring &section,
                                           const std::wstring &key, const std::wstring &defaultValue,
                                           std::size_t capacity) = 0;
    // Keeps every other line of the file; creates the file when missing.
    // Beneath the impersonated user's profile a link at the file's place is
    // replaced by a file of its own, never written through.
    virtual bool writeProfileString(const std::wstring &file, const std::wstring &section,
                                    const std::wstring &key, const std::wstring &value) = 0;

    // Registry. access combines the rights with a view flag; no view flag is
    // the updater's own 32-bit view. Results are Windows error numbers.
    virtual std::uint32_t openRegistryKey(Registry::Root root, const std::wstring &keyPath,
                                          std::uint32_t access) = 0;
    // The value's data as the system stores it (a string as UTF-16 with its
    // terminating zero); MoreData when it needs more than capacity bytes.
    virtual std::uint32_t queryRegistryValue(Registry::Root root, const std::wstring &keyPath,
                                             const std::wstring &name, std::uint32_t access,
                                             std::size_t capacity, std::vector<std::uint8_t> &data) = 0;
    // Creates the key (with the keys above it) when missing.
    virtual std::uint32_t createRegistryKey(Registry::Root root, const std::wstring &keyPath,
                                            std::uint32_t access) = 0;
    // The key must exist; it is not created.
    virtual std::uint32_t setRegistryDword(Registry::Root root, const std::wstring &keyPath,
                                           const std::wstring &name, std::uint32_t value, std::uint32_t access) = 0;
    // FileNotFound when the key or the value is not there.
    virtual std::uint32_t deleteRegistryValue(Registry::Root root, const std::wstring &keyPath,
                                              const std::wstring &name, std::uint32_t access) = 0;
    // The subkey of keyPath, with everything below it.
    virtual std::uint32_t deleteRegistryKey(Registry::Root root, const std::wstring &keyPath,
                                            const std::wstring &subKey, std::uint32_t access) = 0;
    // The key must exist; it is not created.
    virtual std::uint32_t setRegistryString(Registry::Root root, const std::wstring &keyPath,
                                            const std::wstring &name, const std::wstring &value,
                                            std::uint32_t access) = 0;

    // System information.
    virtual bool versionMajor(unsigned &major) = 0;
    // False when the native call is not there.
    virtual bool nativeProcessorArchitecture(int &architecture) = 0;
    virtual int processorArchitecture() = 0;

    // Hands an address or a folder to the signed-in user's desktop ("open"
    // or "explore"); does not wait.
    virtual bool openInShell(const std::wstring &verb, const std::wstring &target) = 0;

    // Processes. verb "runas" asks for elevation, "open" does not.
    virtual bool startProcess(const std::wstring &verb, const std::wstring &file,
                              const std::wstring &parameters, bool showWindow, ProcessHandle &process) = 0;
    // StillActive while the process runs.
    virtual bool processExitCode(ProcessHandle process, std::int32_t &exitCode) = 0;
    // 0xFFFFFFFF waits without limit.
    virtual void waitForProcess(ProcessHandle process, std::uint32_t milliseconds) = 0;
    virtual std::uint32_t currentProcessId() = 0;
    virtual bool parentProcessId(std::uint32_t processId, std::uint32_t &parentId) = 0;

    // Service control manager: when this process was started as a service,
    // runs serviceMain and returns true once the service has stopped; false
    // (NotStartedByServiceManager) for any other start.
    virtual bool runServiceDispatcher(const std::wstring &serviceName, const std::function<void()> &serviceMain) = 0;

    // Registers the handler of this service's controls; the dispatcher's
    // thread calls it.
    virtual bool registerServiceControlHandler(const std::wstring &serviceName,
                                               const std::function<void(std::uint32_t)> &handler) = 0;
    virtual bool setServiceStatus(const ServiceStatus &status) = 0;

    // Terminal sessions, in the order the system lists them.
    virtual bool enumerateSessions(std::vector<std::uint32_t> &sessionIds) = 0;
    virtual bool querySessionActive(std::uint32_t sessionId, bool &active) = 0;
    // Identities. Only a service may ask for a session's user.
    virtual bool queryUserToken(std::uint32_t sessionId, UserToken &token) = 0;
    virtual bool duplicateToken(UserToken token, UserToken &duplicate) = 0;
    virtual bool closeToken(UserToken token) = 0;
    // Per thread: while it lasts, the thread's folders are the user's.
    virtual bool impersonateLoggedOnUser(UserToken token) = 0;
    virtual bool revertToSelf() = 0;
    virtual bool createEnvironmentBlock(UserToken token, EnvironmentBlock &environment) = 0;
    virtual bool loadUserProfile(UserToken token) = 0;
    virtual bool unloadUserProfile(UserToken token) = 0;
    // Replaces every "%NAME%" of the user's environment.
    virtual bool expandEnvironmentStringsForUser(UserToken token, const std::wstring &text,
                                                 std::wstring &expanded) = 0;
    // Starts the program as the user (the user's own identity and groups,
    // never the caller's), in the user's session, with the user's
    // environment; each argument stays one element.
    virtual bool startProcessAsUser(UserToken token, const std::wstring &file,
                                    const std::vector<std::wstring> &arguments, const EnvironmentBlock &environment,
                                    ProcessHandle &process) = 0;

    // Access: whether the thread's identity (the impersonated user's while
    // impersonating) holds the Administrators group, or may write the path.
    virtual bool isUserAdmin() = 0;
    virtual bool hasWriteAccess(const std::wstring &path) = 0;
    // A plain file, not a link or anything else.
    virtual bool isRegularFile(const std::wstring &path) = 0;
    // While impersonating: the path lies beneath the user's profile and each
    // of its components that exists is the user's own and no link. True
    // when the thread impersonates nobody.
    virtual bool isUsersOwnPath(const std::wstring &path) = 0;
    // A regular file that only administrators may change.
    virtual bool isAdministratorsOnlyFile(const std::wstring &path) = 0;
    virtual bool processExists(std::uint32_t processId) = 0;

    // Where the progress dialog shows: the interactive desktop, when there
    // is one.
    virtual DialogHost &dialogHost() = 0;

    // Clock.
    virtual LocalTime localTime() = 0;
};
