#include "platform/FileAccess.h"

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setError(int *error, int value)
{
    if (error)
        *error = value;
}

std::string folderOf(const std::string &path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool writeAll(int fd, const std::string &content)
{
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Renames without replacing what is already at to.
bool renameNoReplace(const std::string &from, const std::string &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a check just before the move is the
    // best there is.
    struct stat info;
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

namespace {

// Opens path for reading when it is a regular file of at most maximumSize
// bytes; fd then holds it and size its size.
FileAccess::ReadResult openRegularFile(const std::string &path, std::size_t maximumSize, int *fd,
                                       std::size_t *size, int *error)
{
    setError(error, 0);
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        setError(error, errno);
        return errno == ENOENT ? FileAccess::ReadResult::Missing : FileAccess::ReadResult::Failed;
    }
    // Checked before opening: opening a pipe alone can block.
    if (!S_ISREG(info.st_mode))
        return FileAccess::ReadResult::NotRegular;

    *fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (*fd < 0) {
        setError(error, errno);
        return errno == ENOENT ? FileAccess::ReadResult::Missing : FileAccess::ReadResult::Failed;
    }
    // The path may have been replaced between the check and the open.
    if (::fstat(*fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(*fd);
        return FileAccess::ReadResult::NotRegular;
    }
    if (static_cast<unsigned long long>(info.st_size) > maximumSize) {
        ::close(*fd);
        return FileAccess::ReadResult::TooLarge;
    }
    *size = static_cast<std::size_t>(info.st_size);
    return FileAccess::ReadResult::Read;
}

// One read, taken again after a signal: the bytes read, 0 at the end of the
// file, or -1 with error set.
ssize_t readOnce(int fd, char *data, std::size_t size, int *error)
{
    for (;;) {
        const ssize_t n = ::read(fd, data, size);
        if (n >= 0 || errno != EINTR) {
            if (n < 0)
                setError(error, errno);
            return n;
        }
    }
}

} // namespace

FileAccess::ReadResult FileAccess::readRegularFileInPieces(
    const std::string &path, std::size_t maximumSize, const std::function<bool(const char *, std::size_t)> &consume,
    int *error, std::size_t pieceSize)
{
    int fd = -1;
    std::size_t size = 0;
    const ReadResult opened = openRegularFile(path, maximumSize, &fd, &size, error);
    if (opened != ReadResult::Read)
        return opened;
    // One buffer, reused: its pages are touched once, however large the file.
    std::string buffer(std::max<std::size_t>(1, std::min(pieceSize, size + 1)), '\0');
    std::size_t total = 0;
    ReadResult result = ReadResult::Read;
    for (;;) {
        const ssize_t n = readOnce(fd, &buffer[0], buffer.size(), error);
        if (n <= 0) {
            if (n < 0)
                result = ReadResult::Failed;
            break;
        }
        total += static_cast<std::size_t>(n);
        if (total > maximumSize) {
            result = ReadResult::TooLarge;
            break;
        }
        if (!consume(buffer.data(), static_cast<std::size_t>(n)))
            break;
    }
    ::close(fd);
    return result;
}

FileAccess::ReadResult FileAccess::readRegularFile(const std::string &path, std::size_t maximumSize,
                                                   std::string &content, int *error)
{
    content.clear();
    int fd = -1;
    std::size_t size = 0;
    const ReadResult opened = openRegularFile(path, maximumSize, &fd, &size, error);
    if (opened != ReadResult::Read)
        return opened;

    // Read one byte past the file's size to notice a file that grew
    // meanwhile. The buffer starts at the size the file has, not at the
    // limit: filling a buffer of the whole limit costs more than reading a
    // small file, and files are read on the start-up path.
    std::string data;
    data.resize(size + 1);
    std::size_t got = 0;
    ReadResult result = ReadResult::Read;
    while (got <= maximumSize) {
        if (got == data.size())
            data.resize(std::min(data.size() * 2, maximumSize + 1));
        const ssize_t n = readOnce(fd, &data[got], data.size() - got, error);
        if (n <= 0) {
            if (n < 0)
                result = ReadResult::Failed;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (result != ReadResult::Read)
        return result;
    if (got > maximumSize)
        return ReadResult::TooLarge;
    data.resize(got);
    content.swap(data);
    return ReadResult::Read;
}

bool FileAccess::writeAtomically(const std::string &path, const std::string &content, unsigned mode, int *error)
{
    setError(error, 0);
    const std::string folder = folderOf(path);
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        setError(error, EINVAL);
        return false;
    }

    // Created new (never opened through an existing entry) and hidden.
    std::string temporary = folder + "/." + name + ".XXXXXX";
    const int fd = ::mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) {
        setError(error, errno);
        return false;
    }
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode & 07777)) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        setError(error, failure);
        return false;
    }
    // The rename reaches the disk with its folder.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

int FileAccess::removeStaleTemporaries(const std::string &path, int minimumAgeSeconds)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return 0;
    const std::string folder = folderOf(path);
    // mkostemp's six characters are letters and digits.
    const std::string prefix = "." + name + ".";
    const std::size_t suffixLength = 6;
    DIR *directory = ::opendir(folder.c_str());
    if (!directory)
        return 0;
    const time_t now = ::time(nullptr);
    const uid_t user = ::geteuid();
    int removed = 0;
    while (const dirent *entry = ::readdir(directory)) {
        const std::string candidate = entry->d_name;
        if (candidate.size() != prefix.size() + suffixLength || candidate.compare(0, prefix.size(), prefix) != 0)
            continue;
        const bool ours = std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(prefix.size()), candidate.end(),
                                      [](char c) {
                                          return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                                              || (c >= '0' && c <= '9');
                                      });
        if (!ours)
            continue;
        struct stat info;
        if (::fstatat(::dirfd(directory), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != user)
            continue;
        // Without an age asked for, the clock is not read against the file:
        // a file's time can run a second ahead of time().
        if (minimumAgeSeconds > 0 && now - info.st_mtime < minimumAgeSeconds)
            continue;
        if (::unlinkat(::dirfd(directory), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(directory);
    return removed;
}

std::string FileAccess::setAside(const std::string &path, int maximumCopies, int *error)
{
    setError(error, 0);
    for (int n = 0; n < maximumCopies; ++n) {
        const std::string target = path + ".damaged" + (n == 0 ? std::string() : "." + std::to_string(n));
        if (renameNoReplace(path, target))
            return target;
        if (errno != EEXIST && errno != ENOTEMPTY) {
            setError(error, errno);
            return std::string();
        }
    }
    setError(error, EEXIST);
    return std::string();
}

std::string FileAccess::describe(ReadResult result, int error)
{
    switch (result) {
    case ReadResult::Read:
        return "read";
    case ReadResult::Missing:
        return "no such file";
    case ReadResult::NotRegular:
        return "not a regular file (a pipe, device, socket or folder is never read)";
    case ReadResult::TooLarge:
        return "larger than the size allowed for it";
    case ReadResult::Failed:
        break;
    }
    return std::string("read error: ") + (error ? std::strerror(error) : "unknown");
}
