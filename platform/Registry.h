#pragma once

// The registry of this system: a small file-backed store of keys and named
// values under three roots, with the 32-bit and 64-bit views the programs
// ask for. Plain C++ and POSIX, no Qt, so that the updater reads and writes
// the same entries as the client.
//
// Where: $LUMERIS_REGISTRY_DIR when it is an absolute path, otherwise
// <roaming application data>/Kestrana/Registry (folder of mode 0700). Each
// root is one file there; every change rewrites it atomically (temporary
// file, fsync, rename) under an exclusive lock, so a reader never sees half
// a file and two processes never lose each other's changes. A write that
// changes nothing (a value set to what it holds) leaves the file alone, and
// temporary files left by an interrupted write are removed by the next one. Nothing is
// written through a symbolic link (the root file's or the lock file's).
//
// A root file larger than 1 MiB, or with lines that do not parse, is damaged:
// reads answer with what it holds, and the next write moves it aside (as
// "<file>.damaged" or the next free "<file>.damaged.<n>", at most ten) and
// writes the entries that did parse. Lines ended by CR LF are read as meant
// and rewritten with LF. Every failed write and every repair is told to the
// reporter.
//
// Key paths use backslashes ("Software\\Kestrana\\Lumeris"); key paths and
// value names compare without regard to ASCII case, as the system's do. The
// empty value name is the key's default value.
//
// Views: the default view is the 64-bit one. The 32-bit view of the local
// machine (and of the classes root) redirects "Software\\..." to
// "Software\\WOW6432Node\\..."; the current user's keys are shared by both
// views, and the 64-bit view is never redirected.

#include <cstdint>
#include <string>
#include <vector>

class Registry
{
public:
    enum class Root { CurrentUser, LocalMachine, ClassesRoot };
    enum class View { Default, Bits32, Bits64 };

    struct Value
    {
        enum class Type { String, Dword };
        Type type = Type::String;
        std::string text;
        std::uint32_t number = 0;
    };

    // Receives a one-line English description of each problem: a failed
    // write, a damaged file moved aside. Without one, problems go to standard
    // error. Set once at start-up, before the store is used.
    using Reporter = void (*)(const std::string &message);
    static void setReporter(Reporter reporter);

    // The store's folder; empty when no data folder is known.
    static std::string storeDirectory();
    // The file that holds the root; empty without a store folder.
    static std::string rootFilePath(Root root);

    // The key path a view really addresses (redirection applied), in the
    // normalised form: no leading, trailing or doubled separators.
    static std::string effectiveKeyPath(Root root, View view, const std::string &keyPath);

    // Writes create the key (and nothing else) when it is missing. All
    // answer false when the store cannot be read or written, or the key path
    // is empty.
    static bool createKey(Root root, View view, const std::string &keyPath);
    static bool setString(Root root, View view, const std::string &keyPath, const std::string &name,
                          const std::string &value);
    static bool setDword(Root root, View view, const std::string &keyPath, const std::string &name,
                         std::uint32_t value);
    // Sets several string values with one write of the root: all of them, or
    // none when the store cannot be written.
    struct StringEntry
    {
        std::string keyPath;
        std::string name;
        std::string value;
    };
    static bool setStrings(Root root, View view, const std::vector<StringEntry> &entries);
    // Removing what does not exist succeeds.
    static bool removeValue(Root root, View view, const std::string &keyPath, const std::string &name);
    // Removes the key with all its values and sub-keys.
    static bool removeKey(Root root, View view, const std::string &keyPath);

    // False when the value (or the key) does not exist.
    static bool readValue(Root root, View view, const std::string &keyPath, const std::string &name,
                          Value &value);
    // False also when the value is not a string.
    static bool readString(Root root, View view, const std::string &keyPath, const std::string &name,
                           std::string &value);
    // True also for a key of which only keys below it were written.
    static bool keyExists(Root root, View view, const std::string &keyPath);
    // The value names of the key, in the order of their lower-case form.
    static std::vector<std::string> valueNames(Root root, View view, const std::string &keyPath);
};
