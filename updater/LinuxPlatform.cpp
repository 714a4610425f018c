/*
 * Carries out the updater's Windows-style platform calls with Linux ones. File methods first have
 * locate turn a path into a folder descriptor and a name, then work on that pair with the *at
 * calls; errno values become WinError codes kept per thread for lastError. The registry methods
 * return their code directly instead. Started programs are recorded by pid in m_children, under
 * m_childrenMutex, with the read end of a pipe that brings the full 32-bit exit code; pollChild
 * collects it once and keeps it for later questions.
 */
#include "updater/LinuxPlatform.h"

#include "platform/KnownFolders.h"
#include "updater/CommandLine.h"
#include "updater/ExitCodeChannel.h"
#include "updater/IniText.h"
#include "updater/WideText.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <fstream>
#include <sstream>
#include <thread>

#include <dirent.h>
#include <grp.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// One value per thread, so a failure on one thread does not replace the error another is about to
// read. Success does not reset it, so it means something only right after a call that reported
// failure.
thread_local std::uint32_t t_lastError = WinError::Success;

constexpr std::uint32_t infiniteWait = 0xFFFFFFFFu;

bool readWholeFile(const std::string &path, std::string &content)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    // An empty file gives empty content and true: inserting nothing marks the buffer as failed,
    // but only the file's own state is tested at the end.
    std::ostringstream buffer;
    buffer << file.rdbuf();
    content = buffer.str();
    return !file.bad();
}

bool writeAll(int fd, const std::string &bytes)
{
    // write may take only part of the bytes, so the loop goes on from where it stopped. On false,
    // errno still holds the reason, and callers read it before they call anything else.
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

std::string parentOf(const std::string &path)
{
    // For example "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".", the working folder.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

Registry::View viewOf(std::uint32_t access)
{
    // Without a view flag a key is opened in the updater's own 32-bit view.
    return (access & RegistryAccess::View64) ? Registry::View::Bits64 : Registry::View::Bits32;
}

// Keys that every installed system has, which the simulated registry does
// not hold until first written: opened for a value, they are made.
bool isStandardSystemKey(const std::string &path)
{
    static const char *const keys[] = {"software\\microsoft\\windows\\currentversion\\run"};
    // The path is compared in the form that effectiveKeyPath gives, in lower case, so an entry
    // added to the list must be written in lower case too.
    std::string normalised = Registry::effectiveKeyPath(Registry::Root::CurrentUser, Registry::View::Bits64, path);
    // The cast matters for bytes above 127: tolower is undefined for a negative char.
    for (char &c : normalised)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char *key : keys) {
        if (normalised == key)
            return true;
    }
    return false;
}

// The nearest Windows attributes: a link is a reparse point, a name that
// begins with a dot is hidden, no write bit for the owner is read-only.
std::uint32_t attributesOf(const char *name, const struct stat &info)
{
    std::uint32_t attributes = 0;
    if (S_ISDIR(info.st_mode))
        attributes |= FileAttribute::Directory;
    if (S_ISLNK(info.st_mode))
        attributes |= FileAttribute::ReparsePoint;
    if (name[0] == '.')
        attributes |= FileAttribute::Hidden;
    // A link's own mode bits say nothing about write access, so a link is not marked read-only.
    if ((info.st_mode & S_IWUSR) == 0 && !S_ISLNK(info.st_mode))
        attributes |= FileAttribute::ReadOnly;
    // Normal stands only alone, for an entry with no other attribute.
    return attributes ? attributes : FileAttribute::Normal;
}

// Low byte first, as Windows stores it: 0x20AC becomes AC 20. The unit must fit in 16 bits; larger
// characters are split into two units by the caller.
void appendUtf16(std::vector<std::uint8_t> &data, std::uint32_t unit)
{
    data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    data.push_back(static_cast<std::uint8_t>(unit >> 8));
}

} // namespace

LinuxPlatform::~LinuxPlatform()
{
    // Only the pipes are closed. Children that still run are neither stopped nor waited for.
    for (auto &entry : m_children) {
        if (entry.second.channel >= 0)
            ::close(entry.second.channel);
    }
}

// Returns false in every case, so that a method can record its error and leave in one statement,
// also at the end of an || chain.
bool LinuxPlatform::fail(std::uint32_t error)
{
    t_lastError = error;
    return false;
}

// The error comes in as a value because the stat below may change errno. The path serves only to
// refine ENOENT: for "/a/b/c" with no "/a/b" the result is PathNotFound, otherwise FileNotFound.
// Without a path it is FileNotFound.
bool LinuxPlatform::failWithErrno(int error, const std::string &path)
{
    switch (error) {
    case ENOENT: {
        // The system tells a missing folder on the way from a missing file.
        struct stat info;
        const bool parentThere = path.empty() || ::stat(parentOf(path).c_str(), &info) == 0;
        return fail(parentThere ? WinError::FileNotFound : WinError::PathNotFound);
    }
    case ENOTDIR: return fail(WinError::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case ELOOP: // a link where none is followed
        return fail(WinError::AccessDenied);
    case EBADF: return fail(WinError::InvalidHandle);
    case ENOMEM: return fail(WinError::NotEnoughMemory);
    case EEXIST: return fail(WinError::AlreadyExists);
    case ENAMETOOLONG: return fail(WinError::FilenameTooLong);
    case EINVAL: return fail(WinError::InvalidParameter);
    case ENOEXEC: return fail(WinError::BadExeFormat);
    case EBUSY:
    case ETXTBSY: return fail(WinError::SharingViolation);
    case ENOSPC: return fail(WinError::DiskFull);
    default: return fail(WinError::GeneralFailure);
    }
}

std::uint32_t LinuxPlatform::lastError() const
{
    return t_lastError;
}

std::string LinuxPlatform::simulationDirectory()
{
    // The variable counts only with an absolute path, so the place does not depend on the working
    // folder. Otherwise it is a folder beside the program, or empty when the program's own folder
    // is unknown; callers must test for empty before they append to it.
    const char *configured = std::getenv("UPKEEPER_SIMULATION_DIR");
    if (configured && configured[0] == '/')
        return configured;
    const std::string program = KnownFolders::programDirectory();
    return program.empty() ? std::string() : program + "/simulation";
}

std::wstring LinuxPlatform::moduleFileName()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length < 0) {
        failWithErrno(errno);
        return std::wstring();
    }
    // readlink cuts a long path without telling and adds no terminating zero. A completely filled
    // buffer may therefore hold a cut path and is refused, and the string below is built with an
    // explicit length.
    if (static_cast<size_t>(length) >= sizeof buffer) {
        fail(WinError::InsufficientBuffer);
        return std::wstring();
    }
    return WideText::fromUtf8(std::string(buffer, static_cast<size_t>(length)));
}

std::wstring LinuxPlatform::folderPath(int csidl)
{
    std::string path;
    if (const auto &user = impersonated()) {
        if (csidl != Csidl::RoamingAppData && csidl != Csidl::LocalAppData) {
            fail(WinError::InvalidParameter);
            return std::wstring();
        }
        return WideText::fromUtf8(user->profile + "/AppData/Roaming");
    }
    if (csidl == Csidl::RoamingAppData)
        path = KnownFolders::roamingAppDataPath();
    else if (csidl == Csidl::LocalAppData)
        path = KnownFolders::localAppDataPath();
    else {
        fail(WinError::InvalidParameter);
        return std::wstring();
    }
    // The empty string is what tells the caller of the failure; the error only gives the reason.
    if (path.empty())
        fail(WinError::FileNotFound);
    return WideText::fromUtf8(path);
}

std::wstring LinuxPlatform::systemFolder()
{
    // The folder is named, not checked: it may not exist yet.
    const std::string simulation = simulationDirectory();
    if (simulation.empty()) {
        fail(WinError::FileNotFound);
        return std::wstring();
    }
    return WideText::fromUtf8(simulation + "/System32");
}

std::wstring LinuxPlatform::tempFolder()
{
    // With an impersonated user it is that user's own temporary folder, not the one of this
    // process. The result ends in a slash, so that a file name can be appended directly.
    const auto &user = impersonated();
    const std::string path = user ? userTempFolder(*user) : KnownFolders::userTempPath();
    if (path.empty()) {
        fail(WinError::AccessDenied);
        return std::wstring();
    }
    return WideText::fromUtf8(path + "/");
}

bool LinuxPlatform::directoryExists(const std::wstring &path)
{
    // The first step of the file methods. When locate fails the error is already set, so callers
    // just return. Otherwise at.name is looked up from at.folder; when the path is not beneath the
    // impersonated user, at.name is the path as plain system calls take it.
    PathAt at;
    if (!locate(path, at, false))
        return false;
    struct stat info;
    // Beneath the user a link is no folder; elsewhere it leads to one.
    if (::fstatat(at.folder, at.name.c_str(), &info, at.beneathUser ? AT_SYMLINK_NOFOLLOW : 0) != 0)
        return failWithErrno(errno, at.name);
    // Something that exists but is no folder gives false with PathNotFound.
    return S_ISDIR(info.st_mode) || fail(WinError::PathNotFound);
}

bool LinuxPlatform::pathExists(const std::wstring &path)
{
    PathAt at;
    if (!locate(path, at, false))
        return false;
    struct stat info;
    // The link itself is asked about, so a link that leads nowhere still counts as existing.
    return ::fstatat(at.folder, at.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 || failWithErrno(errno, at.name);
}

bool LinuxPlatform::createPrivateDirectory(const std::wstring &path)
{
    // Judged on the open folder itself, so a link swapped in cannot pass.
    PathAt at;
    return locate(path, at, false) && makeUserFolder(at);
}

bool LinuxPlatform::appendToFile(const std::wstring &path, const std::string &bytes)
{
    PathAt at;
    if (!locate(path, at, false))
        return false;
    // With O_APPEND the system moves to the end at each write, so text that another process has
    // added meanwhile is not overwritten.
    const int fd = openAt(at, O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes);
    // Saved first, because close may change errno.
    const int error = errno;
    ::close(fd);
    return written || failWithErrno(error);
}

// Gives the whole file, or with firstLineOnly the text up to and including the first line feed.
// More than maxBytes is a failure, not a cut result, and bytes is empty after any failure.
bool LinuxPlatform::readFile(const std::wstring &path, std::string &bytes, std::size_t maxBytes, bool firstLineOnly)
{
    bytes.clear();
    PathAt at;
    if (!locate(path, at, false))
        return false;
    // Without O_NONBLOCK, opening a pipe that nobody writes to would block here, before fstat can
    // tell what it is.
    const int fd = openAt(at, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info;
    // Beneath the user only a regular file is read; elsewhere just a folder is refused.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || (at.beneathUser && !S_ISREG(info.st_mode))) {
        ::close(fd);
        return fail(WinError::AccessDenied);
    }
    // Refuses a large file before reading any of it. The size says nothing about the length of the
    // first line, nor about files that are not regular, so those are left to the check in the
    // loop, which also catches a file that grows while it is read.
    if (!firstLineOnly && S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return fail(WinError::FileTooLarge);
    }
    char buffer[65536];
    bool lineEnded = false;
    while (!lineEnded) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            bytes.clear();
            return failWithErrno(error);
        }
        if (got == 0)
            break;
        size_t keep = static_cast<size_t>(got);
        if (firstLineOnly) {
            const void *lineFeed = std::memchr(buffer, '\n', keep);
            if (lineFeed) {
                keep = static_cast<size_t>(static_cast<const char *>(lineFeed) - buffer) + 1;
                lineEnded = true;
            }
        }
        // Never more in memory than the limit and one piece.
        if (keep > maxBytes - bytes.size()) {
            ::close(fd);
            bytes.clear();
            return fail(WinError::FileTooLarge);
        }
        bytes.append(buffer, keep);
    }
    ::close(fd);
    return true;
}

bool LinuxPlatform::listFolder(const std::wstring &path, std::vector<FolderEntry> &entries)
{
    entries.clear();
    PathAt at;
    if (!locate(path, at, false))
        return false;
    // Beneath the user the folder is opened without following a link in its place. fdopendir takes
    // over the descriptor and closedir then closes it; it is closed by hand only when fdopendir
    // fails.
    DIR *folder = nullptr;
    if (at.beneathUser) {
        const int fd = ::openat(at.folder, at.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        folder = fd < 0 ? nullptr : ::fdopendir(fd);
        if (fd >= 0 && !folder)
            ::close(fd);
    } else {
        folder = ::opendir(at.name.c_str());
    }
    if (!folder)
        return failWithErrno(errno, at.name);
    // Entries are examined relative to the open folder, so the listing stays with that folder even
    // if its path is renamed meanwhile. An entry that vanishes between readdir and fstatat is left
    // out.
    const int fd = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat info;
        // A link is an entry of its own, never the folder it points to.
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        FolderEntry item;
        item.name = WideText::fromUtf8(entry->d_name);
        item.isDirectory = S_ISDIR(info.st_mode);
        item.lastWriteSeconds = info.st_mtime;
        item.attributes = attributesOf(entry->d_name, info);
        entries.push_back(item);
    }
    ::closedir(folder);
    // Set even though the call succeeds, since a Windows file search ends with this code.
    t_lastError = WinError::NoMoreFiles;
    return true;
}

// Makes a new folder whose name is the prefix and a random ending, and returns its full path, or
// an empty string with the error set. Outside the user's folders mkdtemp does the work; beneath
// them the folder is made by hand, since it must be relative to the open parent and handed to the
// user.
std::wstring LinuxPlatform::createUniquePrivateDirectory(const std::wstring &prefix)
{
    PathAt at;
    if (!locate(prefix, at, false))
        return std::wstring();
    if (!at.beneathUser) {
        // Never in whatever the working folder is.
        if (at.name.empty() || at.name[0] != '/') {
            fail(WinError::InvalidParameter);
            return std::wstring();
        }
        std::string pattern = at.name + "XXXXXX";
        // mkdtemp makes the folder with mode 0700 under a fresh random name.
        if (!::mkdtemp(&pattern[0])) {
            failWithErrno(errno, pattern);
            return std::wstring();
        }
        return WideText::fromUtf8(pattern);
    }
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    const std::string base = at.name;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = base;
        // The ending is 12 characters out of 62; the array's terminating zero is left out of the
        // count.
        for (int i = 0; i < 12; ++i)
            name.push_back(letters[random() % (sizeof letters - 1)]);
        at.name = name;
        if (::mkdirat(at.folder, name.c_str(), S_IRWXU) != 0) {
            // A name already taken is just tried again with another ending, up to 100 times; other
            // errors end the search.
            if (errno == EEXIST)
                continue;
            failWithErrno(errno, name);
            return std::wstring();
        }
        // Made just now: the user's, with no access for others.
        const int fd = ::openat(at.folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Owner and mode are set through the open descriptor, not by name, so they reach the
        // folder that was opened. mkdirat's mode is narrowed by the umask, which fchmod then puts
        // right. If any step fails, the folder is removed again.
        const bool owned = fd >= 0 && ::fchown(fd, at.owner, at.group) == 0 && ::fchmod(fd, S_IRWXU) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!owned) {
            ::unlinkat(at.folder, name.c_str(), AT_REMOVEDIR);
            fail(WinError::AccessDenied);
            return std::wstring();
        }
        // Replaces the last part of the path: for "/t/up-" the base is "up-", so three characters
        // are cut and the full new name is put after "/t/".
        const std::wstring path = WideText::fromUtf8(WideText::systemPath(prefix));
        return path.substr(0, path.size() - WideText::fromUtf8(base).size()) + WideText::fromUtf8(name);
    }
    fail(WinError::AlreadyExists);
    return std::wstring();
}

// Creates a file that must not exist yet. O_EXCL makes an existing name, even a link, a failure,
// and this returns before the clean-up below, so a file that was already there is never removed.
bool LinuxPlatform::createNewFile(const std::wstring &path, const std::string &bytes, bool readOnly)
{
    PathAt at;
    if (!locate(path, at, false))
        return false;
    const int fd = openAt(at, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0)
        return false;
    // Success means that the bytes have reached the disk. The read-only mode is set last, and a
    // file that failed on the way is removed, so no half-written one stays behind.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (ok && readOnly)
        ok = ::fchmod(fd, 0400) == 0;
    const int error = errno;
    if (::close(fd) != 0 && ok)
        return failWithErrno(errno, at.name);
    if (!ok) {
        ::unlinkat(at.folder, at.name.c_str(), 0);
        return failWithErrno(error, at.name);
    }
    return true;
}

bool LinuxPlatform::deleteFile(const std::wstring &path)
{
    PathAt at;
    if (!locate(path, at, false))
        return false;
    struct stat info;
    if (::fstatat(at.folder, at.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return failWithErrno(errno, at.name);
    // A folder is refused with AccessDenied, as Windows does for a file deletion. A link is
    // deleted itself, even when it points to a folder.
    if (S_ISDIR(info.st_mode))
        return fail(WinError::AccessDenied);
    return ::unlinkat(at.folder, at.name.c_str(), 0) == 0 || failWithErrno(errno, at.name);
}

bool LinuxPlatform::removeDirectory(const std::wstring &path)
{
    PathAt at;
    if (!locate(path, at, false))
        return false;
    // Only an empty folder goes. A folder with entries gives GeneralFailure, because ENOTEMPTY has
    // no case of its own in failWithErrno.
    return ::unlinkat(at.folder, at.name.c_str(), AT_REMOVEDIR) == 0 || failWithErrno(errno, at.name);
}

bool LinuxPlatform::replaceFile(const std::wstring &from, const std::wstring &to)
{
    PathAt source;
    PathAt target;
    if (!locate(from, source, false) || !locate(to, target, false))
        return false;
    // A folder in the target's place is refused before the rename, which would otherwise let a
    // folder replace an empty one.
    struct stat info;
    if (::fstatat(target.folder, target.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode))
        return fail(WinError::AccessDenied);
    // The target changes in one step, so a reader finds the old file or the new one. Both must be
    // on the same file system; otherwise the rename fails and the source stays.
    return ::renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()) == 0
        || failWithErrno(errno, source.name);
}

bool LinuxPlatform::fileLastWriteTime(const std::wstring &path, LocalTime &time)
{
    PathAt at;
    if (!locate(path, at, false))
        return false;
    const int fd = openAt(at, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info;
    const bool known = ::fstat(fd, &info) == 0;
    const int error = errno;
    ::close(fd);
    if (!known)
        return failWithErrno(error);
    std::tm parts{};
    const std::time_t seconds = info.st_mtime;
    if (!::localtime_r(&seconds, &parts))
        return fail(WinError::InvalidParameter);
    // tm counts years from 1900 and months from 0: March 2024 is held as 124 and 2, and becomes
    // 2024 and 3.
    time.year = parts.tm_year + 1900;
    time.month = parts.tm_mon + 1;
    time.day = parts.tm_mday;
    time.hour = parts.tm_hour;
    time.minute = parts.tm_min;
    time.second = parts.tm_sec;
    return true;
}

std::wstring LinuxPlatform::readProfileString(const std::wstring &file, const std::wstring &section,
                                              const std::wstring &key, const std::wstring &defaultValue,
                                              std::size_t capacity)
{
    std::string bytes;
    // Stays the default unless the key is found, because IniText::find writes to it only on
    // success. The caller gets the default together with a set error when the file, the section or
    // the key is missing.
    std::wstring value = defaultValue;
    PathAt at;
    if (!locate(file, at, false))
        ; // the error is set
    else if (at.beneathUser ? !readFile(file, bytes, profileFileLimit, false) : !readWholeFile(at.name, bytes))
        fail(WinError::FileNotFound);
    else if (!IniText::find(WideText::fromUtf8(bytes), section, key, value))
        fail(WinError::FileNotFound);
    // capacity counts the terminating zero of a Windows buffer: with 4, at most three characters
    // come back. It is tested for 0 first, because capacity - 1 would wrap.
    if (capacity == 0)
        return std::wstring();
    if (value.size() > capacity - 1)
        value.resize(capacity - 1);
    return value;
}

bool LinuxPlatform::writeProfileString(const std::wstring &file, const std::wstring &section, const std::wstring &key,
                                       const std::wstring &value)
{
    PathAt at;
    if (!locate(file, at, false))
        return false;
    if (at.beneathUser)
        return writeUserProfileString(at, file, section, key, value);
    const std::string path = at.name;
    std::string bytes;
    struct stat existing;
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    // An existing file that cannot be read must stop the write: going on with empty content would
    // drop all its other settings. A missing file starts empty.
    if (exists && !readWholeFile(path, bytes))
        return fail(WinError::AccessDenied);
    const std::string updated = WideText::toUtf8(IniText::withValue(WideText::fromUtf8(bytes), section, key, value));

    // Written beside it and renamed over it, so no reader sees half a file.
    std::string temporary = path + ".XXXXXX";
    // In the same folder as the file, so that the rename stays within one file system.
    const int fd = ::mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0)
        return failWithErrno(errno, path);
    // mkostemp creates the file with mode 0600. An existing file's mode is carried over, while a
    // new file keeps 0600.
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    const bool ok = writeAll(fd, updated) && ::fsync(fd) == 0;
    const int error = errno;
    // close comes first in the chain, so the descriptor is closed whatever happened before. If
    // writing had failed, its saved error is reported; otherwise errno comes from close or rename.
    if (::close(fd) != 0 || !ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return failWithErrno(ok ? renameError : error, path);
    }
    return true;
}

bool LinuxPlatform::writeUserProfileString(const PathAt &at, const std::wstring &file, const std::wstring &section,
                                           const std::wstring &key, const std::wstring &value)
{
    // The user's file as it is, never what a link in its place leads to: a
    // link is replaced by a file of the value alone (the client reads no
    // settings through a link either), and what it leads to stays as it is.
    std::string bytes;
    struct stat info;
    if (::fstatat(at.folder, at.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        // A file that is too large or cannot be read ends the call, so its other settings are not
        // lost; the error is the one readFile set.
        if (!S_ISLNK(info.st_mode) && !readFile(file, bytes, profileFileLimit, false))
            return false;
    } else if (errno != ENOENT) {
        return failWithErrno(errno, at.name);
    }
    const std::string updated = WideText::toUtf8(IniText::withValue(WideText::fromUtf8(bytes), section, key, value));

    // Written beside it as the user's, mode 0600, and renamed over it.
    std::random_device random;
    PathAt temporary;
    // The temporary file gets its own descriptor of the same open folder, so both names mean
    // entries of one folder even if its path changes during the write.
    temporary.folder = ::dup(at.folder);
    temporary.beneathUser = true;
    temporary.owner = at.owner;
    temporary.group = at.group;
    temporary.name = at.name + "." + std::to_string(random());
    if (temporary.folder < 0)
        return failWithErrno(errno);
    // O_EXCL refuses a name that already exists, so nothing placed there beforehand is written to.
    // There is no second try with another number.
    const int fd = openAt(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, updated) && ::fsync(fd) == 0;
    const int error = errno;
    // Close first, then rename within the open folder; on failure the temporary file is removed
    // and the user's file stays as it was.
    if (::close(fd) != 0 || !ok
        || ::renameat(temporary.folder, temporary.name.c_str(), at.folder, at.name.c_str()) != 0) {
        const int renameError = errno;
        ::unlinkat(temporary.folder, temporary.name.c_str(), 0);
        return failWithErrno(ok ? renameError : error, at.name);
    }
    return true;
}

std::uint32_t LinuxPlatform::openRegistryKey(Registry::Root root, const std::wstring &keyPath, std::uint32_t access)
{
    // Nothing is really opened and no handle exists: this only tests that the key is there. The
    // other registry methods take the path and the access flags anew and check them for
    // themselves.
    return Registry::keyExists(root, viewOf(access), WideText::toUtf8(keyPath)) ? WinError::Success
                                                                                 : WinError::FileNotFound;
}

// Gives the value's bytes as Windows would lay them out: a number as four bytes, lowest first, a
// text as UTF-16 with a terminating zero. A missing key and a missing value give the same
// FileNotFound.
std::uint32_t LinuxPlatform::queryRegistryValue(Registry::Root root, const std::wstring &keyPath,
                                                const std::wstring &name, std::uint32_t access, std::size_t capacity,
                                                std::vector<std::uint8_t> &data)
{
    data.clear();
    Registry::Value value;
    if (!Registry::readValue(root, viewOf(access), WideText::toUtf8(keyPath), WideText::toUtf8(name), value))
        return WinError::FileNotFound;
    if (value.type == Registry::Value::Type::Dword) {
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<std::uint8_t>(value.number >> shift));
    } else {
        for (wchar_t c : WideText::fromUtf8(value.text)) {
            const std::uint32_t code = static_cast<std::uint32_t>(c);
            // wchar_t holds a whole character here, so one above 0xFFFF is split into a surrogate
            // pair: 0x1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00.
            if (code > 0xFFFF) {
                appendUtf16(data, 0xD800 + ((code - 0x10000) >> 10));
                appendUtf16(data, 0xDC00 + ((code - 0x10000) & 0x3FF));
            } else {
                appendUtf16(data, code);
            }
        }
        appendUtf16(data, 0);
    }
    // capacity is in bytes and includes the terminating zero: "ab" needs 6. A value that does not
    // fit gives no part of itself, only MoreData.
    if (data.size() > capacity) {
        data.clear();
        return WinError::MoreData;
    }
    return WinError::Success;
}

std::uint32_t LinuxPlatform::setRegistryString(Registry::Root root, const std::wstring &keyPath,
                                               const std::wstring &name, const std::wstring &value,
                                               std::uint32_t access)
{
    // No handle remembers the rights a key was opened with, so the flag is checked on each call.
    if ((access & RegistryAccess::SetValue) == 0)
        return WinError::AccessDenied;
    const Registry::View view = viewOf(access);
    const std::string path = WideText::toUtf8(keyPath);
    // A missing key is an error, as on Windows, except for the standard ones, which the first
    // write of a string brings into being. setRegistryDword makes no such exception.
    if (!Registry::keyExists(root, view, path) && !isStandardSystemKey(path))
        return WinError::FileNotFound;
    return Registry::setString(root, view, path, WideText::toUtf8(name), WideText::toUtf8(value))
        ? WinError::Success
        : WinError::AccessDenied;
}

std::uint32_t LinuxPlatform::createRegistryKey(Registry::Root root, const std::wstring &keyPath, std::uint32_t access)
{
    if ((access & RegistryAccess::CreateSubKey) == 0)
        return WinError::AccessDenied;
    const Registry::View view = viewOf(access);
    const std::string path = WideText::toUtf8(keyPath);
    // An existing key counts as success, so callers may ask for it again without testing first.
    if (Registry::keyExists(root, view, path))
        return WinError::Success;
    return Registry::createKey(root, view, path) ? WinError::Success : WinError::AccessDenied;
}

std::uint32_t LinuxPlatform::setRegistryDword(Registry::Root root, const std::wstring &keyPath,
                                              const std::wstring &name, std::uint32_t value, std::uint32_t access)
{
    if ((access & RegistryAccess::SetValue) == 0)
        return WinError::AccessDenied;
    const Registry::View view = viewOf(access);
    const std::string path = WideText::toUtf8(keyPath);
    // The key must exist already; createRegistryKey is the way to make one.
    if (!Registry::keyExists(root, view, path))
        return WinError::FileNotFound;
    return Registry::setDword(root, view, path, WideText::toUtf8(name), value) ? WinError::Success
                                                                              : WinError::AccessDenied;
}

std::uint32_t LinuxPlatform::deleteRegistryValue(Registry::Root root, const std::wstring &keyPath,
                                                 const std::wstring &name, std::uint32_t access)
{
    if ((access & RegistryAccess::SetValue) == 0)
        return WinError::AccessDenied;
    const Registry::View view = viewOf(access);
    const std::string path = WideText::toUtf8(keyPath);
    Registry::Value existing;
    // The value is looked up first so that a missing one gives FileNotFound; a removal that fails
    // after that is reported as AccessDenied.
    if (!Registry::keyExists(root, view, path) || !Registry::readValue(root, view, path, WideText::toUtf8(name), existing))
        return WinError::FileNotFound;
    return Registry::removeValue(root, view, path, WideText::toUtf8(name)) ? WinError::Success
                                                                            : WinError::AccessDenied;
}

std::uint32_t LinuxPlatform::deleteRegistryKey(Registry::Root root, const std::wstring &keyPath,
                                               const std::wstring &subKey, std::uint32_t access)
{
    if ((access & RegistryAccess::CreateSubKey) == 0)
        return WinError::AccessDenied;
    const Registry::View view = viewOf(access);
    const std::string path = WideText::toUtf8(keyPath);
    // Exactly one level below keyPath may be named. An empty name would not denote a child, and
    // one with a backslash would reach deeper than the direct children.
    if (subKey.empty() || subKey.find(L'\\') != std::wstring::npos)
        return WinError::InvalidParameter;
    const std::string child = path + "\\" + WideText::toUtf8(subKey);
    if (!Registry::keyExists(root, view, path) || !Registry::keyExists(root, view, child))
        return WinError::FileNotFound;
    return Registry::removeKey(root, view, child) ? WinError::Success : WinError::AccessDenied;
}

bool LinuxPlatform::versionMajor(unsigned &major)
{
    // The updater's logic asks for a current system; this one is.
    major = 10;
    return true;
}

bool LinuxPlatform::nativeProcessorArchitecture(int &architecture)
{
    struct utsname name;
    if (::uname(&name) != 0)
        return failWithErrno(errno);
    const std::string machine = name.machine;
    // arm64 has to be tested before the "arm" prefix, which it would match as well. A machine name
    // that fits none of these counts as X86.
    if (machine == "x86_64")
        architecture = ProcessorArchitecture::X64;
    else if (machine == "aarch64" || machine == "arm64")
        architecture = ProcessorArchitecture::Arm64;
    else if (machine.compare(0, 3, "arm") == 0)
        architecture = ProcessorArchitecture::Arm;
    else
        architecture = ProcessorArchitecture::X86;
    return true;
}

int LinuxPlatform::processorArchitecture()
{
    // The starting value is the answer when the system cannot be asked.
    int architecture = ProcessorArchitecture::X86;
    nativeProcessorArchitecture(architecture);
    return architecture;
}

// Starts the file with this process's environment and leaves the rest to spawnChild. The
// parameters come as one string and are split by the Windows rules, with false because the program
// is given separately in file.
bool LinuxPlatform::startProcess(const std::wstring &verb, const std::wstring &file, const std::wstring &parameters,
                                 bool showWindow, ProcessHandle &process)
{
    (void)showWindow; // a child has no window of its own here
    // Elevation is only simulated: the child runs under the same account either way. A file
    // "elevation" whose text begins with "refuse" stands for a declined request and gives
    // Cancelled; without the file the start goes ahead.
    if (verb == L"runas") {
        std::string answer;
        const std::string simulation = simulationDirectory();
        if (!simulation.empty() && readWholeFile(simulation + "/elevation", answer)
            && answer.compare(0, 6, "refuse") == 0)
            return fail(WinError::Cancelled);
    }

    std::vector<std::string> arguments;
    for (const std::wstring &argument : CommandLine::split(parameters, false))
        arguments.push_back(WideText::toUtf8(argument));
    std::vector<std::string> environment;
    for (char **entry = environ; entry && *entry; ++entry)
        environment.emplace_back(*entry);
    return spawnChild(WideText::systemPath(file), arguments, environment, process);
}

// Starts a program with a pipe for its exit code on descriptor 3, under this account or another
// one, and records it in m_children. The handle given back is the pid.
bool LinuxPlatform::spawnChild(const std::string &program, const std::vector<std::string> &arguments,
                               const std::vector<std::string> &environment, ProcessHandle &process,
                               const Account *account)
{
    std::vector<std::string> argumentsWithProgram{program};
    argumentsWithProgram.insert(argumentsWithProgram.end(), arguments.begin(), arguments.end());
    // argv points into the strings, so the pointers are taken only once the vector is complete:
    // adding to it later could move them. envp below is built in the same way.
    std::vector<char *> argv;
    for (std::string &argument : argumentsWithProgram)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);

    // The service's control channel stays with the service.
    const std::string channelVariable = std::string(ExitCodeChannel::variable) + "=";
    const std::string serviceVariable = std::string(serviceChannelVariable) + "=";
    std::vector<std::string> childEnvironment;
    // An inherited exit code variable is dropped as well and set anew below, so the child finds it
    // once and with the right number.
    for (const std::string &entry : environment) {
        if (entry.compare(0, channelVariable.size(), channelVariable) != 0
            && entry.compare(0, serviceVariable.size(), serviceVariable) != 0)
            childEnvironment.push_back(entry);
    }
    childEnvironment.push_back(channelVariable + std::to_string(ExitCodeChannel::descriptor));
    std::vector<char *> envp;
    for (std::string &entry : childEnvironment)
        envp.push_back(&entry[0]);
    envp.push_back(nullptr);

    // Both ends close when a program starts. Only the copy on descriptor 3 reaches the child, and
    // other children started at the same moment do not inherit this pipe.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return failWithErrno(errno);
    // Kept clear of the child's channel number, so the duplication below
    // always makes a fresh descriptor without close-on-exec.
    const int writeEnd = ::fcntl(pipeEnds[1], F_DUPFD_CLOEXEC, 64);
    ::close(pipeEnds[1]);
    if (writeEnd < 0) {
        const int error = errno;
        ::close(pipeEnds[0]);
        return failWithErrno(error);
    }
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);

    pid_t pid = 0;
    int error = 0;
    // Nothing to change when the account is this process's own, or root's
    // for a process of root.
    const bool changesAccount = account && account->uid != ::geteuid();
    if (!changesAccount) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, writeEnd, ExitCodeChannel::descriptor);
        error = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
    } else {
        error = spawnAs(*account, program.c_str(), argv.data(), envp.data(), writeEnd, pid);
    }
    ::close(writeEnd);
    // The parent's copy of the write end is closed by now, so once the child and its heirs have
    // closed theirs, the pipe reads as ended.
    if (error != 0) {
        ::close(pipeEnds[0]);
        return failWithErrno(error, program);
    }

    std::lock_guard<std::mutex> lock(m_childrenMutex);
    Child &child = m_children[static_cast<ProcessHandle>(pid)];
    // The system may give out a pid again, so an older record under the same number is closed and
    // reset; its ended flag and exit code must not pass to the new child.
    if (child.channel >= 0)
        ::close(child.channel);
    child = Child();
    child.channel = pipeEnds[0];
    process = static_cast<ProcessHandle>(pid);
    return true;
}

// Starts the program as another account and returns 0 or an errno value. fork is used because user
// and groups have to change between it and the program's start. The caller keeps channel and
// closes it itself.
int LinuxPlatform::spawnAs(const Account &account, const char *program, char *const argv[], char *const envp[],
                           int channel, pid_t &pid)
{
    // Copied before the fork, since the child must not allocate memory.
    std::vector<gid_t> groups(account.groups.begin(), account.groups.end());
    // The child tells why it did not reach the program through this pipe;
    // the program's start closes it empty.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    // Nothing the service reads becomes the user's to read.
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    pid = nothing < 0 ? -1 : ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        if (nothing >= 0)
            ::close(nothing);
        return error;
    }
    if (pid == 0) {
        // The child: only calls that are safe after fork until the program
        // runs.
        int error = 0;
        const uid_t uid = account.uid;
        const gid_t gid = account.gid;
        // dup2 gives copies without close-on-exec, so these two stay open in the new program: the
        // exit code pipe and an empty standard input.
        if (::dup2(channel, ExitCodeChannel::descriptor) < 0 || ::dup2(nothing, STDIN_FILENO) < 0)
            error = errno;
        // The groups first and the user last: once the user is taken, the
        // rights to change the others are gone.
        else if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            error = errno ? errno : EPERM;
        else {
            uid_t realUser, effectiveUser, savedUser;
            gid_t realGroup, effectiveGroup, savedGroup;
            // The real, effective and saved ids must all be the account's; a saved id left behind
            // would let the program switch back to it.
            const bool taken = ::getresuid(&realUser, &effectiveUser, &savedUser) == 0
                && ::getresgid(&realGroup, &effectiveGroup, &savedGroup) == 0 && realUser == uid
                && effectiveUser == uid && savedUser == uid && realGroup == gid && effectiveGroup == gid
                && savedGroup == gid;
            // A drop that could be undone is none.
            const bool final = uid == 0 || (::setuid(0) != 0 && ::seteuid(0) != 0);
            if (!taken || !final)
                error = EPERM;
        }
        // execve returns only when it failed. The error then goes to the parent, which would
        // otherwise take the start for a success.
        if (error == 0) {
            ::execve(program, argv, envp);
            error = errno;
        }
        ssize_t ignored = ::write(report[1], &error, sizeof error);
        (void)ignored;
        ::_exit(127);
    }
    ::close(report[1]);
    ::close(nothing);
    int error = 0;
    ssize_t got;
    // Waits until the child has either sent an error or started the program. Starting it closes
    // the last write end, so the read gives 0 bytes, which means success.
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // A full error number means that the program never ran. The child is waited for here, because
    // it gets no record in m_children and would stay as a zombie.
    if (got == static_cast<ssize_t>(sizeof error)) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return error ? error : EPERM;
    }
    return 0;
}

// Success means only that the opener was found on the PATH and started, not that it could open the
// target. The target is passed as one argument and no shell takes it apart.
bool LinuxPlatform::openInShell(const std::wstring &verb, const std::wstring &target)
{
    // The desktop's own opener runs as this account, in this session.
    (void)verb;
    std::string program = "xdg-open";
    std::string argument = WideText::toUtf8(target);
    char *argv[] = {&program[0], &argument[0], nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0)
        return failWithErrno(error);
    std::lock_guard<std::mutex> lock(m_childrenMutex);
    m_children[static_cast<ProcessHandle>(pid)] = Child(); // reaped when asked, never waited for
    return true;
}

// Gives the exit code, or StillActive, without blocking. Callers must hold m_childrenMutex, since
// the record is read and changed here. False means that the handle is unknown or the child could
// not be asked.
bool LinuxPlatform::pollChild(ProcessHandle process, std::int32_t &exitCode)
{
    const auto found = m_children.find(process);
    if (process == 0 || found == m_children.end())
        return fail(WinError::InvalidHandle);
    Child &child = found->second;
    // The system reports a child's end only once, so the outcome is kept in the record and later
    // calls answer from it.
    if (!child.ended) {
        int status = 0;
        const pid_t result = ::waitpid(static_cast<pid_t>(process), &status, WNOHANG);
        if (result < 0)
            return failWithErrno(errno);
        if (result == 0) {
            exitCode = static_cast<std::int32_t>(WinError::StillActive);
            return true;
        }
        child.ended = true;
        unsigned char bytes[4];
        // The read end does not block, so a descendant that still holds the write end open cannot
        // keep the updater waiting here.
        ssize_t got;
        do {
            got = ::read(child.channel, bytes, sizeof bytes);
        } while (got < 0 && errno == EINTR);
        ::close(child.channel);
        child.channel = -1;
        // The four bytes win over the wait status, which carries only the low 8 bits: a code of
        // 1602 would arrive there as 66. A program that sent nothing is judged by its status, and
        // one ended by a signal gives ProcessAborted.
        if (got == 4)
            child.exitCode = static_cast<std::int32_t>(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8
                                                       | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24);
        else if (WIFEXITED(status))
            child.exitCode = WEXITSTATUS(status);
        else
            child.exitCode = static_cast<std::int32_t>(WinError::ProcessAborted);
    }
    exitCode = child.exitCode;
    return true;
}

bool LinuxPlatform::processExitCode(ProcessHandle process, std::int32_t &exitCode)
{
    std::lock_guard<std::mutex> lock(m_childrenMutex);
    return pollChild(process, exitCode);
}

// Returns when the child has ended, when the time is up or when the child cannot be asked, without
// telling which; callers read the exit code afterwards.
void LinuxPlatform::waitForProcess(ProcessHandle process, std::uint32_t milliseconds)
{
    // Polled rather than blocked in waitpid, so another thread can keep
    // asking for the same child's code meanwhile.
    using Clock = std::chrono::steady_clock;
    // The steady clock is not moved by changes to the system time, so the time-out keeps its
    // length.
    const Clock::time_point start = Clock::now();
    for (;;) {
        std::int32_t code = 0;
        {
            std::lock_guard<std::mutex> lock(m_childrenMutex);
            if (!pollChild(process, code) || code != static_cast<std::int32_t>(WinError::StillActive))
                return;
            // A program may itself end with 259, the value of StillActive. The ended flag tells
            // this from a child that still runs; without it the wait would go on.
            const auto m = m_children.find(process);
            if (m != m_children.end() && m->second.ended)
                return;
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        // Tested after the poll, so a time-out of 0 still looks at the child once.
        if (milliseconds != infiniteWait && elapsed >= static_cast<long long>(milliseconds))
            return;
        // Sleeps outside the lock, 10 ms at a time or whatever is left: with a limit of 25 ms and
        // 20 gone, the last pause is 5.
        long long pause = 10;
        if (milliseconds != infiniteWait)
            pause = std::min<long long>(pause, static_cast<long long>(milliseconds) - elapsed);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
}

std::uint32_t LinuxPlatform::currentProcessId()
{
    return static_cast<std::uint32_t>(::getpid());
}

// Reads the parent from the process's entry under /proc; a process that has gone has no entry
// there and gives InvalidParameter.
bool LinuxPlatform::parentProcessId(std::uint32_t processId, std::uint32_t &parentId)
{
    std::string stat;
    if (!readWholeFile("/proc/" + std::to_string(processId) + "/stat", stat))
        return fail(WinError::InvalidParameter);
    // "pid (name) state ppid ...": the name may hold blanks and parentheses.
    const size_t close = stat.rfind(')');
    // Searched from the end because of such names: in "42 (a) b) S 7" the last parenthesis is the
    // one before the state, so the parent is read as 7.
    if (close == std::string::npos)
        return fail(WinError::InvalidParameter);
    char state = 0;
    unsigned long parent = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %lu", &state, &parent) != 2)
        return fail(WinError::InvalidParameter);
    // An orphan's parent is the init process here, which never ends; on
    // the system the entry would name a process that is gone.
    if (parent <= 1)
        return fail(WinError::InvalidParameter);
    parentId = static_cast<std::uint32_t>(parent);
    return true;
}

LocalTime LinuxPlatform::localTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::localtime_r(&now, &parts);
    LocalTime time;
    // The same shifts as in fileLastWriteTime, so the two times can be compared field by field.
    time.year = parts.tm_year + 1900;
    time.month = parts.tm_mon + 1;
    time.day = parts.tm_mday;
    time.hour = parts.tm_hour;
    time.minute = parts.tm_min;
    time.second = parts.tm_sec;
    return time;
}
