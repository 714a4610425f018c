/*
 * Keeps a tree of keys and named values in one text file per root. A read loads the whole file
 * under a shared lock into a map; a change goes through modifyRoot, which holds the exclusive lock
 * while it reads, alters the map and writes the file back. No entries are cached between calls, so
 * a call sees what other processes wrote before it. Public calls first turn the caller's path into
 * its effective form, and the maps are keyed by lower-case names, which makes lookups ignore ASCII
 * case while the files keep the spelling.
 */
#include "platform/Registry.h"

#include "platform/FileAccess.h"
#include "platform/FileLock.h"
#include "platform/KnownFolders.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Compared with the whole first line. Changing it makes existing files count as damaged, so the
// next write sets them aside.
const char fileHeader[] = "LUMERIS-REGISTRY 1";
// Stands in the second field of a line that names a key, so that a key without values survives a
// write.
const char keyMarker[] = "-";
// The entries of one user fit in a few kilobytes; a larger file is not one.
const std::size_t maximumFileSize = 1024 * 1024;
// Damaged root files kept beside the store; past this many writes are refused.
const int maximumDamagedCopies = 10;

Registry::Reporter g_reporter = nullptr;

// modifyRoot also calls this while it holds the root's lock, so a reporter can run in the middle
// of a write.
void report(const std::string &message)
{
    if (g_reporter)
        g_reporter(message);
    else
        std::fprintf(stderr, "registry: %s\n", message.c_str());
}

struct StoredValue
{
    // The spelling as given; the map around it holds the lower-case form used for lookups.
    std::string name;
    Registry::Value value;
};

struct StoredKey
{
    std::string path;
    std::map<std::string, StoredValue> values; // by lower-case name
};

using KeyMap = std::map<std::string, StoredKey>; // by lower-case path

// Folds A to Z and leaves other bytes alone, so UTF-8 text stays intact and the length never
// changes. effectiveKeyPath relies on that when it uses offsets found in the lowered copy on the
// original.
std::string lowerAscii(std::string text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Gives each path one form: "/Software//App/" becomes "Software\App". A path of separators alone
// becomes empty, which the callers refuse.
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

// Keeps tabs and line ends out of the written fields, since those separate fields and lines. The
// carriage return needs it too: parseKeys strips a raw one from the end of a line, which would
// shorten a text ending in it.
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
            // An escape that is not t, n or r stands for the character itself, which covers the
            // doubled backslash. A single backslash at the very end of the text is kept as it is.
            c = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        }
        out.push_back(c);
    }
    return out;
}

// Splits at tabs but leaves escapes in place, so each field must still go through unescaped().
// Undoing them first would turn an escaped tab inside a value into a separator.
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
    // Reached only with a value outside the enumeration.
    return "unknown.reg";
}

// Makes each missing folder on the way, for the owner only: for "/a/b" first "/a", then "/a/b".
// Folders that exist keep their permissions.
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
    // mkdir also answers EEXIST for a plain file of that name, so the end result is checked to be
    // a folder.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Holds the root's lock file locked for as long as it lives.
class RootLock
{
public:
    // Locks a file beside the root file, so the lock depends neither on the root file existing nor
    // on it staying the same file. A constructor cannot return a failure: callers must ask
    // isLocked() before they touch the root.
    RootLock(const std::string &filePath, bool exclusive)
    {
        const std::string lockPath = filePath + ".lock";
        if (m_lock.lock(lockPath, exclusive, true) != FileLock::Result::Locked)
            report("the lock file " + lockPath + " cannot be locked: " + std::strerror(m_lock.error()));
    }
    bool isLocked() const { return m_lock.isLocked(); }

private:
    FileLock m_lock;
};

// What reading a root file found besides its entries.
struct ReadState
{
    // Keeps a write from replacing entries that could not be seen: modifyRoot gives up when this
    // is false.
    bool readable = true;   // false: the file exists but could not be read
    bool damaged = false;   // content was left out: the file is kept aside before a write
    bool untidy = false;    // only line ends to tidy: a write repairs it
    std::string problem;
};

bool parseDword(const std::string &text, std::uint32_t &number)
{
    // The largest value, 4294967295, has ten digits. Ten digits always fit the 64-bit sum below,
    // so one range check after the loop is enough.
    if (text.empty() || text.size() > 10)
        return false;
    unsigned long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 0xffffffffULL)
        return false;
    number = static_cast<std::uint32_t>(value);
    return true;
}

// Parses the content, keeping every line that makes sense. Lines ended by
// CR LF are taken as they are meant; anything else that does not parse is
// left out and marks the file as damaged.
void parseKeys(const std::string &content, KeyMap &keys, ReadState &state)
{
    size_t start = 0;
    bool first = true;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        // A last line without a line end is still read.
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        // A carriage return that belongs to a text was written as an escape, so a raw one here can
        // only be part of the line end.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            state.untidy = true;
        }
        if (first) {
            first = false;
            if (line == fileHeader)
                continue;
            // The line is not thrown away: it goes on to be parsed, so a file that lost just its
            // header keeps its first entry.
            state.damaged = true;
            state.problem = "no header";
        }
        if (line.empty())
            continue;
        const std::vector<std::string> fields = splitFields(line);
        const bool keyLine = fields.size() == 2 && fields[1] == keyMarker;
        std::uint32_t number = 0;
        // The four fields are path, type, name and data. The number is parsed as part of the test,
        // so a dword out of range makes the line invalid instead of being stored cut short.
        const bool valueLine = fields.size() == 4
            && (fields[1] == "sz" || (fields[1] == "dword" && parseDword(fields[3], number)));
        const std::string path = normalisedPath(unescaped(fields[0]));
        if ((!keyLine && !valueLine) || path.empty()) {
            state.damaged = true;
            if (state.problem.empty())
                state.problem = "lines that do not parse";
            continue;
        }
        // A value line makes its key too, so the key's own line may be missing. When lines spell
        // the path differently, the last spelling stays.
        StoredKey &key = keys[lowerAscii(path)];
        key.path = path;
        if (keyLine)
            continue;
        StoredValue stored;
        stored.name = unescaped(fields[2]);
        if (fields[1] == "dword") {
            stored.value.type = Registry::Value::Type::Dword;
            stored.value.number = number;
        } else {
            stored.value.type = Registry::Value::Type::String;
            stored.value.text = unescaped(fields[3]);
        }
        // Of several lines for one name, whatever their case, the last wins.
        key.values[lowerAscii(stored.name)] = stored;
    }
}

// Reads what can be read of the root file; a missing file is an empty store.
void readKeys(const std::string &filePath, KeyMap &keys, ReadState &state)
{
    std::string content;
    int error = 0;
    const FileAccess::ReadResult result = FileAccess::readRegularFile(filePath, maximumFileSize, content, &error);
    switch (result) {
    case FileAccess::ReadResult::Read:
        parseKeys(content, keys, state);
        return;
    case FileAccess::ReadResult::Missing:
        return;
    case FileAccess::ReadResult::TooLarge:
        // Unusable as it stands, but kept whole for a look.
        state.damaged = true;
        // No keys are filled in: reads see an empty store, and the next write sets the large file
        // aside and starts over with its own entries.
        state.problem = FileAccess::describe(result, error);
        return;
    case FileAccess::ReadResult::NotRegular:
    case FileAccess::ReadResult::Failed:
        // Unlike a damaged file, this one makes reads fail and writes stop, so it is left as it
        // is.
        state.readable = false;
        state.problem = FileAccess::describe(result, error);
        return;
    }
}

// Writes what parseKeys reads, a key line before the values of each key. The maps are sorted, so
// equal content gives an equal file. The path Software\App with a dword Size of 5 becomes
// "Software\\App", "dword", "Size" and "5", parted by tabs.
std::string serialised(const KeyMap &keys)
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
    return content;
}

// Reads the root, lets change() alter it and writes it back when change()
// answers true, all under the exclusive lock.
template <typename Change>
bool modifyRoot(Registry::Root root, Change change)
{
    const std::string directory = Registry::storeDirectory();
    // The folder must exist before the lock is taken, because the lock file lies in it.
    if (directory.empty() || !makePrivateDirectories(directory)) {
        report("not written: no store folder at "
               + (directory.empty() ? std::string("(no data folder is known)") : directory));
        return false;
    }
    const std::string filePath = Registry::rootFilePath(root);
    // Held until the function returns. Were it released between reading and writing, two processes
    // could start from the same content and the later write would drop the other's change.
    RootLock lock(filePath, true);
    if (!lock.isLocked())
        return false;
    // Every write holds the lock, so a temporary file of the root found
    // under it was left by a write that was cut short.
    FileAccess::removeStaleTemporaries(filePath, 0);
    KeyMap keys;
    ReadState state;
    readKeys(filePath, keys, state);
    if (!state.readable) {
        report("not written: " + filePath + " cannot be read (" + state.problem + ")");
        return false;
    }
    if (state.damaged) {
        // What did not parse is kept in a copy; the store goes on with the rest.
        int error = 0;
        const std::string aside = FileAccess::setAside(filePath, maximumDamagedCopies, &error);
        if (aside.empty()) {
            report("not written: " + filePath + " is damaged (" + state.problem
                   + ") and cannot be moved aside: " + std::strerror(error));
            return false;
        }
        report(filePath + " was damaged (" + state.problem + "); kept as " + aside + " and repaired");
    }
    const bool changed = change(keys);
    // True means that the store is as wanted, not that something changed: removing a missing value
    // succeeds without a write. A damaged or untidy file is written even when change() altered
    // nothing, as that write is its repair.
    if (!changed && !state.damaged && !state.untidy)
        return true;
    int error = 0;
    if (!FileAccess::writeAtomically(filePath, serialised(keys), 0600, &error)) {
        report("not written: " + filePath + ": " + std::strerror(error));
        return false;
    }
    return true;
}

// False means that the root could not be read, which callers treat like a missing entry; a store
// that was never written gives true and no keys.
bool loadRoot(Registry::Root root, KeyMap &keys)
{
    const std::string filePath = Registry::rootFilePath(root);
    if (filePath.empty())
        return false;
    struct stat info;
    // Asked before locking: with no store folder yet, the lock file could not be made, and a plain
    // read would report a problem.
    if (::stat(filePath.c_str(), &info) != 0)
        return errno == ENOENT;
    RootLock lock(filePath, false);
    if (!lock.isLocked())
        return false;
    ReadState state;
    readKeys(filePath, keys, state);
    // A damaged file still answers with what it holds; the next write repairs it.
    return state.readable;
}

} // namespace

void Registry::setReporter(Reporter reporter)
{
    // Null sends the messages to standard error again.
    g_reporter = reporter;
}

std::string Registry::storeDirectory()
{
    const char *configured = std::getenv("LUMERIS_REGISTRY_DIR");
    // A relative path would depend on the current folder, so it is ignored and the default
    // applies.
    if (configured && configured[0] == '/') {
        std::string path = configured;
        // "/data/reg//" becomes "/data/reg"; "/" alone stays.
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

// Maps a 32-bit view to its own subtree: Software\App in LocalMachine becomes
// Software\WOW6432Node\App. Paths outside Software, the current user's root and other views are
// only normalised. Applying it to its own result changes nothing.
std::string Registry::effectiveKeyPath(Root root, View view, const std::string &keyPath)
{
    const std::string path = normalisedPath(keyPath);
    if (view != View::Bits32 || root == Root::CurrentUser)
        return path;
    const std::string lower = lowerAscii(path);
    const std::string software = "software";
    // The match must end at a separator or at the end of the path, so "SoftwareX" is not
    // redirected.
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
    // Cut from the original path, not the lowered one, to keep the caller's spelling of the first
    // part.
    return path.substr(0, software.size()) + "\\WOW6432Node" + rest;
}

bool Registry::createKey(Root root, View view, const std::string &keyPath)
{
    const std::string path = effectiveKeyPath(root, view, keyPath);
    if (path.empty())
        return false;
    return modifyRoot(root, [&](KeyMap &keys) {
        // A key that is there already needs no write, and createKey still answers true. Parents
        // get no entries of their own; keyExists infers them from the keys below.
        if (keys.count(lowerAscii(path)))
            return false;
        keys[lowerAscii(path)].path = path;
        return true;
    });
}

// Sets the value; false when it was there already, as it is, so nothing
// needs to be written.
static bool putValue(KeyMap &keys, const std::string &path, const std::string &name, const Registry::Value &value)
{
    // Makes the key when it is missing. That never goes unwritten: a new key holds no values, so
    // the function cannot then answer false.
    StoredKey &key = keys[lowerAscii(path)];
    if (key.path.empty())
        key.path = path;
    const std::string lowerName = lowerAscii(name);
    const auto found = key.values.find(lowerName);
    if (found != key.values.end()) {
        const StoredValue &stored = found->second;
        // A new spelling counts as a change: storing "Size" over "size" is written even with equal
        // data. The type is compared first, so that just the member which that type uses is looked
        // at.
        if (stored.name == name && stored.value.type == value.type
            && (value.type == Registry::Value::Type::Dword ? stored.value.number == value.number
                                                           : stored.value.text == value.text))
            return false;
    }
    key.values[lowerName] = StoredValue{name, value};
    return true;
}

static bool storeValue(Registry::Root root, Registry::View view, const std::string &keyPath,
                       const std::string &name, const Registry::Value &value)
{
    const std::string path = Registry::effectiveKeyPath(root, view, keyPath);
    if (path.empty())
        return false;
    return modifyRoot(root, [&](KeyMap &keys) { return putValue(keys, path, name, value); });
}

bool Registry::setString(Root root, View view, const std::string &keyPath, const std::string &name,
                         const std::string &value)
{
    Value stored;
    stored.type = Value::Type::String;
    stored.text = value;
    return storeValue(root, view, keyPath, name, stored);
}

bool Registry::setStrings(Root root, View view, const std::vector<StringEntry> &entries)
{
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const StringEntry &entry : entries) {
        // Every path is worked out before the store is opened, so one empty path refuses the whole
        // batch with nothing written.
        paths.push_back(effectiveKeyPath(root, view, entry.keyPath));
        if (paths.back().empty())
            return false;
    }
    if (entries.empty())
        return true;
    // One read and one write serve all entries, so they reach the file together or not at all.
    return modifyRoot(root, [&](KeyMap &keys) {
        bool changed = false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Value value;
            value.type = Value::Type::String;
            value.text = entries[i].value;
            // putValue stands on the left so that it runs for each entry; after "changed ||" it
            // would be skipped once something had changed.
            changed = putValue(keys, paths[i], entries[i].name, value) || changed;
        }
        return changed;
    });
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
        // The key stays even when its last value goes. A missing key or value leaves the store
        // unchanged, and the call still succeeds.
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
        // The whole map is searched because a key and its subkeys need not be neighbours:
        // "software\app2" sorts between "software\app" and "software\app\x", as "2" comes before
        // the backslash.
        for (auto it = keys.begin(); it != keys.end();) {
            const std::string &candidate = it->first;
            // The separator test spares siblings: removing Software\App must leave Software\App2.
            if (candidate == lower
                || (candidate.size() > lower.size() && candidate.compare(0, lower.size(), lower) == 0
                    && candidate[lower.size()] == '\\')) {
                // The candidate refers into the erased entry and must not be used after this.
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
    // The caller's value is left untouched on each failing path, so a default put there beforehand
    // survives.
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
    // A dword is not converted to text; it reads as if there were no such string.
    if (!readValue(root, view, keyPath, name, stored) || stored.type != Value::Type::String)
        return false;
    value = stored.text;
    return true;
}

bool Registry::keyExists(Root root, View view, const std::string &keyPath)
{
    const std::string path = effectiveKeyPath(root, view, keyPath);
    KeyMap keys;
    if (path.empty() || !loadRoot(root, keys))
        return false;
    // A key exists also when only keys below it were made, as making a key
    // makes every key on its path.
    const std::string lower = lowerAscii(path);
    if (keys.count(lower))
        return true;
    // With the separator appended, the search lands on the first possible subkey and passes over
    // siblings such as "software\app2", so checking one entry is enough.
    const std::string below = lower + '\\';
    const auto candidate = keys.lower_bound(below);
    return candidate != keys.end() && candidate->first.compare(0, below.size(), below) == 0;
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
        // Names come in lower-case order but in their stored spelling. An empty list can also mean
        // that the store could not be read.
        for (const auto &entry : key->second.values)
            names.push_back(entry.second.name);
    }
    return names;
}
