#include "platform/KnownFolders.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::string withoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string KnownFolders::absoluteEnvironmentPath(const char *name)
{
    const char *value = std::getenv(name);
    // Relative values are ignored, as the base directory rules ask.
    if (!value || value[0] != '/')
        return std::string();
    return withoutTrailingSeparators(value);
}

std::string KnownFolders::homePath()
{
    std::string home = absoluteEnvironmentPath("HOME");
    if (!home.empty())
        return home;

    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    struct passwd entry;
    struct passwd *result = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result
        && result->pw_dir && result->pw_dir[0] == '/') {
        return withoutTrailingSeparators(result->pw_dir);
    }
    return std::string();
}

bool KnownFolders::isPrivateDirectory(const std::string &path, bool followLinks)
{
    // Checked on an open descriptor, so the answer is about the folder itself
    // and cannot be swapped under us between the check and its use.
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (!followLinks)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return false;
    struct stat info;
    const bool ok = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 && (info.st_mode & S_IRWXU) == S_IRWXU;
    ::close(fd);
    return ok;
}

std::string KnownFolders::roamingAppDataPath()
{
    const std::string dataHome = absoluteEnvironmentPath("XDG_DATA_HOME");
    if (!dataHome.empty())
        return dataHome;
    const std::string home = homePath();
    if (home.empty())
        return std::string();
    return (home == "/" ? std::string() : home) + "/.local/share";
}

std::string KnownFolders::localAppDataPath()
{
    return roamingAppDataPath();
}

std::string KnownFolders::userTempPath()
{
    std::string base = absoluteEnvironmentPath("TMPDIR");
    if (base.empty())
        base = "/tmp";
    return makePrivateDirectory((base == "/" ? std::string() : base) + "/lumeris-" + std::to_string(::geteuid()));
}

std::string KnownFolders::makePrivateDirectory(const std::string &path)
{
    if (::mkdir(path.c_str(), S_IRWXU) == 0) {
        // The umask may have taken bits away; the owner needs all three.
        ::chmod(path.c_str(), S_IRWXU);
    } else if (errno != EEXIST) {
        return std::string();
    }
    return isPrivateDirectory(path, false) ? path : std::string();
}

std::string KnownFolders::userRuntimePath()
{
    const std::string runtime = absoluteEnvironmentPath("XDG_RUNTIME_DIR");
    if (!runtime.empty() && isPrivateDirectory(runtime, true) && ::access(runtime.c_str(), W_OK) == 0)
        return runtime;
    const std::string temporary = userTempPath();
    if (!temporary.empty())
        return temporary;
    // Another account made the temporary folder first (a shared $TMPDIR):
    // the locks and sockets that keep the client to one instance go to a
    // private folder inside the user's own data folder instead.
    return dataRuntimePath();
}

std::string KnownFolders::dataRuntimePath()
{
    const std::string roaming = roamingAppDataPath();
    if (roaming.empty())
        return std::string();
    // The folders above it are made for the user alone where missing; ones
    // that exist stay as they are.
    const std::string parent = (roaming == "/" ? std::string() : roaming) + "/Kestrana/Lumeris";
    for (std::string::size_type slash = parent.find('/', 1);; slash = parent.find('/', slash + 1)) {
        const std::string folder = parent.substr(0, slash);
        if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            return std::string();
        if (slash == std::string::npos)
            break;
    }
    return makePrivateDirectory(parent + "/runtime");
}

std::string KnownFolders::programDirectory()
{
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return std::string();
        if (static_cast<size_t>(length) < buffer.size()) {
            std::string path(buffer.data(), static_cast<size_t>(length));
            const std::string::size_type slash = path.rfind('/');
            if (slash == std::string::npos)
                return std::string();
            return slash == 0 ? std::string("/") : path.substr(0, slash);
        }
        if (buffer.size() >= 1024 * 1024)
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
}
