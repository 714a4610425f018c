/*
 * Turns a user's upgrade request into plain values and holds the checks a package must pass before
 * it is installed. A line goes through parse, the paths through isAcceptedPackagePath and
 * isSameFolder, the package through checkSignature, and updaterArguments builds a new argument
 * list from the values. The registered folder, the installed version and the size limit come from
 * the machine's registry, the publisher's key from the running module's directory. Nothing is
 * cached between calls. ImpersonationScope changes the identity of the calling thread, so what it
 * surrounds decides whose rights a file access uses.
 */
#include "updater/UpgradeRequest.h"

#include "updater/CommandLine.h"
#include "updater/PackageSignature.h"
#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"
#include "updater/WideText.h"

#include <cwchar>

namespace {

// On a match, rest receives what follows the prefix with every double quote dropped, so --D="C:\My
// App" gives C:\My App. Without a match rest is left untouched.
bool beginsWith(const std::wstring &text, const wchar_t *prefix, std::wstring *rest = nullptr)
{
    const std::wstring start(prefix);
    if (text.compare(0, start.size(), start) != 0)
        return false;
    if (rest) {
        rest->clear();
        for (wchar_t c : text.substr(start.size())) {
            if (c != L'"')
                rest->push_back(c);
        }
    }
    return true;
}

// "/" separators, no doubled separator, none at the end.
std::wstring normalized(const std::wstring &path)
{
    std::wstring out;
    for (wchar_t c : path) {
        const wchar_t separator = c == L'\\' ? L'/' : c;
        if (separator == L'/' && !out.empty() && out.back() == L'/')
            continue;
        out.push_back(separator);
    }
    while (out.size() > 1 && out.back() == L'/')
        out.pop_back();
    return out;
}

// Looks for whole parts named "." or "..", so C:/a/../b is caught while a..b is an ordinary name.
// It splits at "/" only and therefore needs a normalized path.
bool hasWayUpOrHere(const std::wstring &path)
{
    size_t start = 0;
    // The comparison includes the end of the path so that the last part is looked at too; after it
    // start is size + 1 and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find(L'/', start);
        if (end == std::wstring::npos)
            end = path.size();
        const std::wstring part = path.substr(start, end - start);
        if (part == L".." || part == L".")
            return true;
        start = end + 1;
    }
    return false;
}

const wchar_t registrationKey[] = L"Software\\Kestrana\\Lumeris";
const wchar_t registrationValue[] = L"InstallPath";
const wchar_t versionValue[] = L"Version";

} // namespace

// The request is reset first, so nothing from an earlier use remains. After a refusal it may still
// hold the values read so far; use it only when the result is true. A repeated option keeps its
// last value, and an empty value counts as missing.
bool UpgradeRequest::parse(const std::wstring &line, UpgradeRequest &request, std::wstring &refusal)
{
    request = UpgradeRequest();
    // A line that begins with an option has no program in the first place:
    // its first option is split like the others, so a quoted value in it
    // may hold blanks.
    const bool optionFirst = line.compare(0, 2, L"--") == 0;
    const std::vector<std::wstring> arguments = CommandLine::split(line, !optionFirst);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring &argument = arguments[i];
        if (i == 0 && argument.compare(0, 2, L"--") != 0)
            continue;
        std::wstring value;
        // Options with a value match by prefix including the "=", flags only as a whole, so "--D"
        // and "--relaunch=1" both end in the refusal below. So does sessionOption, which has no
        // branch here.
        if (beginsWith(argument, L"--installerPath=", &value))
            request.installerPath = value;
        else if (beginsWith(argument, L"--D=", &value))
            request.installDirectory = value;
        else if (beginsWith(argument, L"--version=", &value))
            request.version = value;
        else if (argument == L"--relaunch")
            request.relaunch = true;
        else if (argument == L"--delete-installer-after-success")
            request.deleteInstallerAfterSuccess = true;
        else if (argument == L"--donot-show-progress")
            request.hideProgress = true;
        else {
            refusal = L"the request holds an option the service does not pass on";
            return false;
        }
    }
    if (request.installerPath.empty() || request.installDirectory.empty()) {
        refusal = L"the request names no package or no installation folder";
        return false;
    }
    return true;
}

// The package path comes from the caller, not from installerPath, so the updater works on the file
// the caller prepared. The session goes last and is always present, while version and the flags
// appear only when the request gave them.
std::vector<std::wstring> UpgradeRequest::updaterArguments(const std::wstring &packagePath,
                                                           std::uint32_t sessionId) const
{
    std::vector<std::wstring> arguments{L"--installerPath=" + packagePath, L"--D=" + installDirectory};
    if (!version.empty())
        arguments.push_back(L"--version=" + version);
    if (relaunch)
        arguments.push_back(L"--relaunch");
    if (deleteInstallerAfterSuccess)
        arguments.push_back(L"--delete-installer-after-success");
    if (hideProgress)
        arguments.push_back(L"--donot-show-progress");
    arguments.push_back(std::wstring(sessionOption) + std::to_wstring(sessionId));
    return arguments;
}

std::wstring UpgradeRequest::upgradeFolder(const std::wstring &roamingFolder)
{
    // Normalizing drops a separator at the end of the roaming folder, so the join leaves exactly
    // one.
    return normalized(roamingFolder) + L"/Kestrana/Lumeris/upgrade_packages";
}

bool UpgradeRequest::isAcceptedPackagePath(const std::wstring &path, const std::wstring &upgradeFolder,
                                           std::wstring &refusal)
{
    const std::wstring file = normalized(path);
    const std::wstring folder = normalized(upgradeFolder);
    const std::wstring extension = L".msi";
    // The size test comes first because it guarantees that file[folder.size()] exists and that
    // something follows it. The slash test keeps out sibling folders that merely share the prefix,
    // such as upgrade_packages2/x.msi.
    if (folder.empty() || file.size() <= folder.size() + 1 || file.compare(0, folder.size(), folder) != 0
        || file[folder.size()] != L'/' || hasWayUpOrHere(file)) {
        refusal = L"the package is not inside the user's upgrade folder";
        return false;
    }
    const std::wstring name = file.substr(file.rfind(L'/') + 1);
    // A name that is only ".msi" has 4 characters, no more than the extension itself, and is
    // refused. The same test keeps the subtraction in the next condition from wrapping below zero.
    if (name.size() <= extension.size()
        || !WideText::equalsIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
        refusal = L"the package is not an installer package";
        return false;
    }
    // The file system is asked last, and only about a path that already passed the text checks.
    if (!Platform::current().isRegularFile(file)) {
        refusal = L"the package is not a plain file";
        return false;
    }
    return true;
}

std::wstring UpgradeRequest::registeredInstallFolder()
{
    std::wstring folder;
    readRegistryValue(Registry::Root::LocalMachine, registrationKey, registrationValue, RegistryAccess::View64, &folder);
    return folder;
}

bool UpgradeRequest::isSameFolder(const std::wstring &a, const std::wstring &b)
{
    // An empty folder equals nothing, not even another empty one, so a machine without a
    // registered installation cannot match a request.
    return !a.empty() && normalized(a) == normalized(b);
}

std::uint64_t UpgradeRequest::packageLimitBytes()
{
    std::wstring text;
    std::uint64_t megabytes = defaultPackageLimitMegabytes;
    if (readRegistryValue(Registry::Root::LocalMachine, L"Software\\Kestrana\\Upkeeper", packageLimitValue,
                          RegistryAccess::View64, &text)) {
        wchar_t *end = nullptr;
        // Parsing must reach the end of the text: "1024" gives 1024 MiB, or 1073741824 bytes,
        // while "512 MB" stops at the blank and keeps the default. "-1" and numbers too large for
        // the type come back huge and fail the upper bound, which also keeps the multiplication
        // below from overflowing.
        const unsigned long long value = std::wcstoull(text.c_str(), &end, 10);
        // Up to 64 GiB; anything else keeps the default.
        if (!text.empty() && *end == L'\0' && value > 0 && value <= 64 * 1024)
            megabytes = value;
    }
    return megabytes * 1024 * 1024;
}

std::string UpgradeRequest::publisherKey()
{
    Platform &platform = Platform::current();
    const std::wstring path = getModuleDirectory() + PackageSignature::publicKeyFileName;
    std::string key;
    // The protection check runs before the read, so a key file that others could change is never
    // used. Callers see an empty string for either failure and must treat it as no key.
    if (!platform.isAdministratorsOnlyFile(path) || !platform.readFile(path, key, 64 * 1024, false)) {
        UpdaterLog::instance().write(L"The publisher's key is missing or not protected: %s, error %d", path,
                                     platform.lastError());
        return std::string();
    }
    return key;
}

// The key is obtained first, so without one the package is not opened at all. The mapping stays
// alive in package until the function returns, which verify needs for its pointer.
UpgradeRequest::Signature UpgradeRequest::checkSignature(const std::wstring &packagePath)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    // Read as the thread's own identity: the key's check must not depend on
    // a user's folders.
    const std::string key = publisherKey();
    if (key.empty())
        return Signature::KeyNotProtected;
    const std::unique_ptr<MappedFile> package = platform.mapFile(packagePath, packageLimitBytes());
    if (!package) {
        log.write(L"The package cannot be read: %s, error %d", packagePath, platform.lastError());
        return platform.lastError() == WinError::FileTooLarge ? Signature::TooLarge : Signature::Invalid;
    }
    std::string signature;
    // The signature lies beside the package under the same name plus the suffix, so whoever copies
    // a package must copy this file with it.
    const std::wstring signaturePath = packagePath + PackageSignature::signatureSuffix;
    if (!platform.isRegularFile(signaturePath) || !platform.readFile(signaturePath, signature, signatureLimitBytes, false)) {
        log.write(L"The package has no signature: %s", signaturePath);
        return Signature::Invalid;
    }
    if (!PackageSignature::verify(package->data(), package->size(), signature, key)) {
        log.write(L"The package's signature does not match the publisher's key: %s", packagePath);
        return Signature::Invalid;
    }
    return Signature::Valid;
}

bool UpgradeRequest::isVersion(const std::wstring &text)
{
    // The end of the text closes a part just as a dot does, so "1.2" counts two parts, and "",
    // "1." and "1..2" fail on a part without digits. Nine digits make at most 999999999, which
    // fits the 32-bit unsigned long of compareVersions.
    size_t parts = 0;
    size_t digits = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == L'.') {
            if (digits == 0 || ++parts > 4)
                return false;
            digits = 0;
        } else if (text[i] < L'0' || text[i] > L'9' || ++digits > 9) {
            return false;
        }
    }
    return true;
}

// Compares part by part as numbers, so 1.10 is newer than 1.9, and 1.2 equals 1.2.0.0. Letters are
// not caught here; call isVersion on both texts first.
int UpgradeRequest::compareVersions(const std::wstring &a, const std::wstring &b)
{
    auto numbers = [](const std::wstring &text) {
        std::vector<unsigned long> out(4, 0);
        size_t part = 0;
        for (wchar_t c : text) {
            if (c == L'.')
                ++part;
            else if (part < out.size())
                out[part] = out[part] * 10 + static_cast<unsigned long>(c - L'0');
        }
        return out;
    };
    const std::vector<unsigned long> left = numbers(a);
    const std::vector<unsigned long> right = numbers(b);
    for (size_t i = 0; i < left.size(); ++i) {
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

// Only a line that starts with the key counts, and the first such line decides: if its value is no
// version, the result is empty and later lines are not tried. The signature is not checked here;
// that is the work of checkSignature.
std::wstring UpgradeRequest::packageVersion(const std::wstring &packagePath)
{
    const std::unique_ptr<MappedFile> package = Platform::current().mapFile(packagePath, packageLimitBytes());
    if (!package)
        return std::wstring();
    const char *data = reinterpret_cast<const char *>(package->data());
    // An empty package may have no data pointer, and a string must not be built from a null one.
    const std::string text(data ? data : "", package->size());
    const std::string key = "version=";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, key.size(), key) == 0) {
            const std::wstring version = WideText::fromUtf8(line.substr(key.size()));
            return isVersion(version) ? version : std::wstring();
        }
        start = end + 1;
    }
    return std::wstring();
}

// The text is returned as stored, without the isVersion check that compareVersions relies on.
std::wstring UpgradeRequest::installedVersion()
{
    std::wstring version;
    readRegistryValue(Registry::Root::LocalMachine, registrationKey, versionValue, RegistryAccess::View64, &version);
    return version;
}

bool UpgradeRequest::recordInstalledVersion(const std::wstring &version)
{
    // Key, value name and 64-bit view must stay the same as in installedVersion, or the version
    // written here would not be found there.
    return writeStringInRegistry(Registry::Root::LocalMachine, registrationKey, versionValue, version,
                                 RegistryAccess::Write | RegistryAccess::View64);
}

// A failure is only logged, so the caller's refusal stands whether or not the client learns the
// reason.
void UpgradeRequest::recordRefusal(const std::wstring &reason)
{
    const std::wstring settings = getApplicationSettingPath();
    if (settings.empty() || !Platform::current().writeProfileString(settings, L"update", L"upgrade_refused", reason))
        UpdaterLog::instance().write(L"The refusal could not be recorded for the client");
}

// If impersonation fails, the thread keeps its own identity and the constructor still returns
// normally. Check active() before doing work that must run as the user.
ImpersonationScope::ImpersonationScope(UserToken token)
{
    if (!token)
        return;
    Platform &platform = Platform::current();
    m_active = platform.impersonateLoggedOnUser(token);
    if (!m_active)
        UpdaterLog::instance().write(L"ImpersonateLoggedOnUser error %d", platform.lastError());
}

ImpersonationScope::~ImpersonationScope()
{
    Platform &platform = Platform::current();
    // Reverts only what this scope switched. It remembers no earlier token, so it cannot restore
    // an impersonation that was in force before it, and it must end on the thread that created it.
    if (m_active && !platform.revertToSelf())
        UpdaterLog::instance().write(L"RevertToSelf failed with error, '%d'", platform.lastError());
}
