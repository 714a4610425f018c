// How LinuxPlatform reaches a path beneath the impersonated user's profile
// (see Platform.h): from the profile folder down, one openat with
// O_NOFOLLOW per component, each component checked to belong to the owner
// of the profile folder. The service runs with every right, so a link or a
// folder of another account that the user put on the way must stop it
// rather than lead it to a place the user could not reach.

#include "updater/LinuxPlatform.h"

#include "updater/WideText.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t copyPieceBytes = 64 * 1024;

// The path's components without empty ones and ".".
std::vector<std::string> componentsOf(const std::string &path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::string joined(const std::vector<std::string> &parts)
{
    std::string path;
    for (const std::string &part : parts)
        path += "/" + part;
    return path.empty() ? std::string("/") : path;
}

bool writeAllBytes(int fd, const char *data, size_t size)
{
    size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

class LinuxMappedFile : public MappedFile
{
public:
    LinuxMappedFile(void *data, size_t size)
    {
        m_data = static_cast<const unsigned char *>(data);
        m_size = size;
    }
    ~LinuxMappedFile() override
    {
        if (m_size)
            ::munmap(const_cast<unsigned char *>(m_data), m_size);
    }
};

} // namespace

LinuxPlatform::PathAt::~PathAt()
{
    if (folder >= 0)
        ::close(folder);
}

bool LinuxPlatform::locate(const std::wstring &path, PathAt &at, bool createFolders)
{
    const std::string system = WideText::systemPath(path);
    const auto &user = impersonated();
    if (user) {
        const std::vector<std::string> profile = componentsOf(user->profile);
        const std::vector<std::string> parts = componentsOf(system);
        // Spelled with its doubled or trailing separators, a path is still
        // beneath the profile.
        if (!system.empty() && system[0] == '/' && parts.size() > profile.size()
            && std::equal(profile.begin(), profile.end(), parts.begin()))
            return locateBeneath(joined(profile), system, at, createFolders);
    }
    at.name = system;
    return true;
}

bool LinuxPlatform::locateBeneath(const std::string &profile, const std::string &path, PathAt &at,
                                  bool createFolders)
{
    const std::vector<std::string> all = componentsOf(path);
    const std::vector<std::string> parts(all.begin() + static_cast<long>(componentsOf(profile).size()), all.end());
    for (const std::string &part : parts) {
        if (part == "..")
            return fail(WinError::AccessDenied);
    }
    int folder = ::open(profile.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return failWithErrno(errno, profile);
    struct stat info;
    if (::fstat(folder, &info) != 0) {
        const int error = errno;
        ::close(folder);
        return failWithErrno(error);
    }
    at.owner = info.st_uid;
    at.group = info.st_gid;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const char *name = parts[i].c_str();
        bool made = false;
        int next = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && createFolders) {
            made = ::mkdirat(folder, name, S_IRWXU) == 0;
            next = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        const int error = errno;
        ::close(folder);
        if (next < 0)
            return error == ELOOP || error == ENOTDIR ? fail(WinError::AccessDenied) : failWithErrno(error, path);
        folder = next;
        if (made && ::fchown(folder, at.owner, at.group) != 0) {
            ::close(folder);
            return failWithErrno(errno);
        }
        if (::fstat(folder, &info) != 0 || info.st_uid != at.owner) {
            ::close(folder);
            return fail(WinError::AccessDenied);
        }
    }
    at.folder = folder;
    at.name = parts.empty() ? std::string(".") : parts.back();
    at.beneathUser = true;
    return true;
}

int LinuxPlatform::openAt(const PathAt &at, int flags)
{
    flags |= O_NOFOLLOW | O_CLOEXEC;
    if (!at.beneathUser) {
        const int fd = ::openat(at.folder, at.name.c_str(), flags, 0600);
        if (fd < 0)
            failWithErrno(errno, at.name);
        return fd;
    }
    int fd = -1;
    bool made = false;
    if (!(flags & O_EXCL))
        fd = ::openat(at.folder, at.name.c_str(), flags & ~O_CREAT, 0600);
    if ((flags & O_EXCL) || (fd < 0 && errno == ENOENT && (flags & O_CREAT))) {
        fd = ::openat(at.folder, at.name.c_str(), flags | O_CREAT | O_EXCL, 0600);
        made = fd >= 0;
    }
    if (fd < 0) {
        failWithErrno(errno, at.name);
        return -1;
    }
    struct stat info;
    const bool owned = made ? ::fchown(fd, at.owner, at.group) == 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0
                            : ::fstat(fd, &info) == 0 && info.st_uid == at.owner;
    if (!owned) {
        ::close(fd);
        if (made)
            ::unlinkat(at.folder, at.name.c_str(), 0);
        fail(WinError::AccessDenied);
        return -1;
    }
    return fd;
}

bool LinuxPlatform::makeUserFolder(const PathAt &at)
{
    const bool made = ::mkdirat(at.folder, at.name.c_str(), S_IRWXU) == 0;
    if (!made && errno != EEXIST)
        return failWithErrno(errno, at.name);
    const int fd = ::openat(at.folder, at.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP || errno == ENOTDIR ? fail(WinError::AccessDenied) : failWithErrno(errno, at.name);
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && made && at.beneathUser)
        ok = ::fchown(fd, at.owner, at.group) == 0;
    else if (ok)
        ok = info.st_uid == (at.beneathUser ? at.owner : ::geteuid());
    // No access for others; a folder made just now may also have lost the
    // owner's bits to the umask.
    if (ok && (made || (info.st_mode & 07777) != S_IRWXU))
        ok = ::fchmod(fd, S_IRWXU) == 0;
    ::close(fd);
    return ok || fail(WinError::AccessDenied);
}

bool LinuxPlatform::isUsersOwnPath(const std::wstring &path)
{
    const auto &user = impersonated();
    if (!user)
        return true;
    const std::vector<std::string> profile = componentsOf(user->profile);
    const std::vector<std::string> all = componentsOf(WideText::systemPath(path));
    if (all.size() <= profile.size() || !std::equal(profile.begin(), profile.end(), all.begin()))
        return fail(WinError::AccessDenied);
    int folder = ::open(joined(profile).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (folder < 0 || ::fstat(folder, &info) != 0) {
        const int error = errno;
        if (folder >= 0)
            ::close(folder);
        return failWithErrno(error);
    }
    const uid_t owner = info.st_uid;
    bool own = true;
    for (size_t i = profile.size(); own && i < all.size(); ++i) {
        const char *name = all[i].c_str();
        if (all[i] == ".." || ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // What is still missing is made by whoever installs there.
            own = all[i] != ".." && errno == ENOENT;
            break;
        }
        own = info.st_uid == owner && (S_ISDIR(info.st_mode) || (S_ISREG(info.st_mode) && i + 1 == all.size()));
        if (!own || i + 1 == all.size())
            break;
        const int next = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
        own = folder >= 0;
    }
    if (folder >= 0)
        ::close(folder);
    return own || fail(WinError::AccessDenied);
}

std::unique_ptr<MappedFile> LinuxPlatform::mapFile(const std::wstring &path, std::uint64_t maxBytes)
{
    PathAt at;
    if (!locate(path, at, false))
        return nullptr;
    const int fd = openAt(at, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat info;
    std::unique_ptr<MappedFile> mapped;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fail(WinError::AccessDenied);
    } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        fail(WinError::FileTooLarge);
    } else if (info.st_size == 0) {
        mapped = std::make_unique<LinuxMappedFile>(nullptr, 0);
    } else {
        // Mapped rather than read: the pages come from the file and go back
        // to it, so even a large package takes no memory of the service's.
        void *data = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED)
            failWithErrno(errno);
        else
            mapped = std::make_unique<LinuxMappedFile>(data, static_cast<size_t>(info.st_size));
    }
    ::close(fd);
    return mapped;
}

bool LinuxPlatform::copyFile(const std::wstring &from, const std::wstring &to, std::uint64_t maxBytes, bool readOnly)
{
    PathAt source;
    if (!locate(from, source, false))
        return false;
    const int in = openAt(source, O_RDONLY | O_NONBLOCK);
    if (in < 0)
        return false;
    struct stat info;
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return fail(WinError::AccessDenied);
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(in);
        return fail(WinError::FileTooLarge);
    }
    PathAt target;
    if (!locate(to, target, false)) {
        ::close(in);
        return false;
    }
    const int out = openAt(target, O_WRONLY | O_CREAT | O_EXCL);
    if (out < 0) {
        ::close(in);
        return false;
    }
    std::vector<char> piece(copyPieceBytes);
    std::uint64_t copied = 0;
    std::uint32_t error = WinError::Success;
    for (;;) {
        const ssize_t got = ::read(in, piece.data(), piece.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failWithErrno(errno);
            error = lastError();
            break;
        }
        if (got == 0)
            break;
        copied += static_cast<std::uint64_t>(got);
        // A file that grows while it is copied is no smaller than its limit.
        if (copied > maxBytes) {
            error = WinError::FileTooLarge;
            break;
        }
        if (!writeAllBytes(out, piece.data(), static_cast<size_t>(got))) {
            failWithErrno(errno);
            error = lastError();
            break;
        }
    }
    ::close(in);
    if (error == WinError::Success && ::fsync(out) != 0) {
        failWithErrno(errno);
        error = lastError();
    }
    if (error == WinError::Success && readOnly && ::fchmod(out, S_IRUSR) != 0) {
        failWithErrno(errno);
        error = lastError();
    }
    if (::close(out) != 0 && error == WinError::Success) {
        failWithErrno(errno);
        error = lastError();
    }
    if (error != WinError::Success) {
        ::unlinkat(target.folder, target.name.c_str(), 0);
        return fail(error);
    }
    return true;
}
