#include "Registry.h"

#include "KnownFolders.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char fileHeader[] = "LUMERIS-REGISTRY 1";
const char keyMarker[] = "-";

struct StoredValue
{
    std::string name;
    Registry::Value value;
};

struct StoredKey
{
    std::string path;
    std::map<std::string, StoredValue> values; // by lower-case name
};

using KeyMap = std::map<std::string, StoredKey>; // by lower-case path

std::string lowerAscii(std::string text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string normalisedPath(const std::string &path)
{
    std::string result;
    for (char c : path) {
        if (c == '/')
            c = '\\';
        if (c == '\\' && (result.empty() || result.back() == '\\'))
            continue;
        result.push_back(c);
    }
    while (!result.empty() && result.back() == '\\')
        result.pop_back();
    return result;
}

std::string escaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

std::string unescaped(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            c = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        }
        out.push_back(c);
    }
    return out;
}

std::vector<std::string> splitFields(const std::string &line)
{
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            fields.back().push_back(line[i]);
            fields.back().push_back(line[++i]);
        } else if (line[i] == '\t') {
            fields.emplace_back();
        } else {
            fields.back().push_back(line[i]);
        }
    }
    return fields;
}

const char *rootFileName(Registry::Root root)
{
    switch (root) {
    case Registry::Root::CurrentUser: return "HKEY_CURRENT_USER.reg";
    case Registry::Root::LocalMachine: return "HKEY_LOCAL_MACHINE.reg";
    case Registry::Root::ClassesRoot: return "HKEY_CLASSES_ROOT.reg";
    }
    return "unknown.reg";
}

bool makePrivateDirectories(const std::string &path)
{
    std::string partial;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        partial = path.substr(0, end == std::string::npos ? path.size() : end);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Holds the root's lock file locked for as long as it lives.
class RootLock
{
public:
    RootLock(const std::string &filePath, bool exclusive)
    {
        const std::string lockPath = filePath + ".lock";
        m_fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0 && ::flock(m_fd, exclusive ? LOCK_EX : LOCK_SH) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RootLock()
    {
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_UN);
            ::close(m_fd);
        }
    }
    RootLock(const RootLock &) = delete;
    RootLock &operator=(const RootLock &) = delete;
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

bool readKeys(const std::string &filePath, KeyMap &keys)
{
    FILE *file = std::fopen(filePath.c_str(), "re");
    if (!file)
        return errno == ENOENT; // an empty store
    std::string content;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return false;

    size_t start = 0;
    bool first = true;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        const std::string line = content.substr(start, end - start);
        start = end + 1;
        if (first) {
            first = false;
            if (line != fileHeader)
                return false;
            continue;
        }
        if (line.empty())
            continue;
        const std::vector<std::string> fields = splitFields(line);
        if (fields.size() < 2)
            continue;
        const std::string path = unescaped(fields[0]);
        StoredKey &key = keys[lowerAscii(path)];
        key.path = path;
        if (fields[1] == keyMarker || fields.size() < 4)
            continue;
        StoredValue stored;
        stored.name = unescaped(fields[2]);
        if (fields[1] == "dword") {
            stored.value.type = Registry::Value::Type::Dword;
            stored.value.number = static_cast<std::uint32_t>(std::strtoul(fields[3].c_str(), nullptr, 10));
        } else {
            stored.value.type = Registry::Value::Type::String;
            stored.value.text = unescaped(fields[3]);
        }
        key.values[lowerAscii(stored.name)] = stored;
    }
    return true;
}

bool writeAll(int fd, const std::string &content)
{
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

bool writeKeys(const std::string &filePath, const KeyMap &keys)
{
    std::string content = std::string(fileHeader) + "\n";
    for (const auto &entry : keys) {
        const StoredKey &key = entry.second;
        content += escaped(key.path) + "\t" + keyMarker + "\n";
        for (const auto &valueEntry : key.values) {
            const StoredValue &stored = valueEntry.second;
            if (stored.value.type == Registry::Value::Type::Dword)
                content += escaped(key.path) + "\tdword\t" + escaped(stored.name) + "\t"
                    + std::to_string(stored.value.number) + "\n";
            else
                content += escaped(key.path) + "\tsz\t" + escaped(stored.name) + "\t"
                    + escaped(stored.value.text) + "\n";
        }
    }

    const std::string tempPath = filePath + ".tmp." + std::to_string(::getpid());
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(tempPath.c_str(), filePath.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const std::string directory = filePath.substr(0, filePath.rfind('/'));
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Reads the root, lets change() alter it and writes it back when change()
// answers true, all under the exclusive lock.
template <typename Change>
bool modifyRoot(Registry::Root root, Change change)
{
    const std::string directory = Registry::storeDirectory();
    if (directory.empty() || !makePrivateDirectories(directory))
        return false;
    const std::string filePath = Registry::rootFilePath(root);
    RootLock lock(filePath, true);
    if (!lock.isLocked())
        return false;
    KeyMap keys;
    if (!readKeys(filePath, keys))
        return false;
    if (!change(keys))
        return true;
    return writeKeys(filePath, keys);
}

bool loadRoot(Registry::Root root, KeyMap &keys)
{
    const std::string filePath = Registry::rootFilePath(root);
    if (filePath.empty())
        return false;
    struct stat info;
    if (::stat(filePath.c_str(), &info) != 0)
        return errno == ENOENT;
    RootLock lock(filePath, false);
    return lock.isLocked() && readKeys(filePath, keys);
}

} // namespace

std::string Registry::storeDirectory()
{
    const char *configured = std::getenv("LUMERIS_REGISTRY_DIR");
    if (configured && configured[0] == '/') {
        std::string path = configured;
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        return path;
    }
    const std::string roaming = KnownFolders::roamingAppDataPath();
    return roaming.empty() ? std::string() : roaming + "/Kestrana/Registry";
}

std::string Registry::rootFilePath(Root root)
{
    const std::string directory = storeDirectory();
    return directory.empty() ? std::string() : directory + "/" + rootFileName(root);
}

std::string Registry::effectiveKeyPath(Root root, View view, const std::string &keyPath)
{
    const std::string path = normalisedPath(keyPath);
    if (view != View::Bits32 || root == Root::CurrentUser)
        return path;
    const std::string lower = lowerAscii(path);
    const std::string software = "software";
    if (lower.compare(0, software.size(), software) != 0
        || (lower.size() > software.size() && lower[software.size()] != '\\'))
        return path;
    const std::string rest = path.substr(software.size());
    const std::string redirected = "\\wow6432node";
    // A path already inside the redirected tree stays where it is.
    const std::string lowerRest = lowerAscii(rest);
    if (lowerRest.compare(0, redirected.size(), redirected) == 0
        && (lowerRest.size() == redirected.size() || lowerRest[redirected.size()] == '\\'))
        return path;
    return path.substr(0, software.size()) + "\\WOW6432Node" + rest;
}

bool Registry::createKey(Root root, View view, const std::string &keyPath)
{
    const std::string path = effectiveKeyPath(root, view, keyPath);
    if (path.empty())
        return false;
    return modifyRoot(root, [&](KeyMap &keys) {
        if (keys.count(lowerAscii(path)))
            return false;
        keys[lowerAscii(path)].path = path;
        return true;
    });
}

static bool storeValue(Registry::Root root, Registry::View view, const std::string &keyPath,
                       const std::string &name, const Registry::Value &value)
{
    const std::string path = Registry::effectiveKeyPath(root, view, keyPath);
    if (path.empty())
        return false;
    return modifyRoot(root, [&](KeyMap &keys) {
        StoredKey &key = keys[lowerAscii(path)];
        if (key.path.empty())
            key.path = path;
        key.values[lowerAscii(name)] = StoredValue{name, value};
        return true;
    });
}

bool Registry::setString(Root root, View view, const std::string &keyPath, const std::string &name,
                         const std::string &value)
{
    Value stored;
    stored.type = Value::Type::String;
    stored.text = value;
    return storeValue(root, view, keyPath, name, stored);
}

bool Registry::setDword(Root root, View view, const std::string &keyPath, const std::string &name,
                        std::uint32_t value)
{
    Value stored;
    stored.type = Value::Type::Dword;
    stored.number = value;
    return storeValue(root, view, keyPath, name, stored);
}

bool Registry::removeValue(Root root, View view, const std::string &keyPath, const std::string &name)
{
    const std::string path = effectiveKeyPath(root, view, keyPath);
    if (path.empty())
        return false;
    return modifyRoot(root, [&](KeyMap &keys) {
        auto key = keys.find(lowerAscii(path));
        return key != keys.end() && key->second.values.erase(lowerAscii(name)) > 0;
    });
}

bool Registry::removeKey(Root root, View view, const std::string &keyPath)
{
    const std::string path = effectiveKeyPath(root, view, keyPath);
    if (path.empty())
        return false;
    const std::string lower = lowerAscii(path);
    return modifyRoot(root, [&](KeyMap &keys) {
        bool removed = false;
        for (auto it = keys.begin(); it != keys.end();) {
            const std::string &candidate = it->first;
            if (candidate == lower
                || (candidate.size() > lower.size() && candidate.compare(0, lower.size(), lower) == 0
                    && candidate[lower.size()] == '\\')) {
                it = keys.erase(it);
                removed = true;
            } else {
                ++it;
            }
        }
        return removed;
    });
}

bool Registry::readValue(Root root, View view, const std::string &keyPath, const std::string &name,
                         Value &value)
{
    const std::string path = effectiveKeyPath(root, view, keyPath);
    KeyMap keys;
    if (path.empty() || !loadRoot(root, keys))
        return false;
    const auto key = keys.find(lowerAscii(path));
    if (key == keys.end())
        return false;
    const auto found = key->second.values.find(lowerAscii(name));
    if (found == key->second.values.end())
        return false;
    value = found->second.value;
    return true;
}

bool Registry::readString(Root root, View view, const std::string &keyPath, const std::string &name,
                          std::string &value)
{
    Value stored;
    if (!readValue(root, view, keyPath, name, stored) || stored.type != Value::Type::String)
        return false;
    value = stored.text;
    return true;
}

bool Registry::keyExists(Root root, View view, const std::string &keyPath)
{
    const std::string path = effectiveKeyPath(root, view, keyPath);
    KeyMap keys;
    return !path.empty() && loadRoot(root, keys) && keys.count(lowerAscii(path)) > 0;
}

std::vector<std::string> Registry::valueNames(Root root, View view, const std::string &keyPath)
{
    std::vector<std::string> names;
    const std::string path = effectiveKeyPath(root, view, keyPath);
    KeyMap keys;
    if (path.empty() || !loadRoot(root, keys))
        return names;
    const auto key = keys.find(lowerAscii(path));
    if (key != keys.end()) {
        for (const auto &entry : key->second.values)
            names.push_back(entry.second.name);
    }
    return names;
}
