#pragma once

// Where this system keeps what Windows keeps in its known folders. Plain C++
// and POSIX, no Qt, so that the updater maps the folders exactly as the client
// does. Paths carry no trailing separator; an empty path means the folder is
// not available (or not safe to use).

#include <string>

class KnownFolders
{
public:
    // Roaming application data: $XDG_DATA_HOME when it is an absolute path,
    // otherwise <home>/.local/share. The folder is not created here.
    static std::string roamingAppDataPath();
    // Local application data: the same folder as the roaming one.
    static std::string localAppDataPath();
    // The user's temporary folder: "lumeris-<uid>" below $TMPDIR (when it is an
    // absolute path) or /tmp, created with mode 0700. Empty when the folder
    // cannot be created, or when it exists but is not a real directory owned by
    // this user with no access for group and others: it is then refused rather
    // than repaired, since somebody else may already have put files into it.
    static std::string userTempPath();
    // A folder for the user's runtime files (locks, local sockets):
    // $XDG_RUNTIME_DIR when it is an absolute path to a directory owned by this
    // user with no access for group and others, otherwise userTempPath(), and
    // when that is refused (another account made it first) dataRuntimePath().
    static std::string userRuntimePath();
    // "Kestrana/Lumeris/runtime" in the roaming folder, made private as
    // makePrivateDirectory does (missing folders above it are made for the
    // user alone); empty when there is no such private folder.
    static std::string dataRuntimePath();
    // The folder of the running executable; empty when it cannot be found.
    static std::string programDirectory();

    // Makes the folder (its parent must exist) with access for its owner
    // only, when it is missing. Answers path when the folder is then a real
    // directory of this user with no access for group and others; empty
    // otherwise (it is not repaired: somebody else may have put files there).
    static std::string makePrivateDirectory(const std::string &path);

private:
    static std::string homePath();
    static std::string absoluteEnvironmentPath(const char *name);
    static bool isPrivateDirectory(const std::string &path, bool followLinks);
};
