#pragma once

// The trusted upgrade road's rules, shared by the service and the upgrade
// installer it starts.
//
// A request line is the user's own writing, read by a service that runs
// with every right. So it is parsed with the updater's own splitting rules
// and only the upgrade installer's options pass; mode options and a status
// text are refused, and so is anything the service does not know. The
// service then builds the updater's command line itself from the values.
// The package must be a plain ".msi" file inside the user's upgrade folder,
// the folder must be the registered installation folder, and the package
// must carry the publisher's signature; the installer step runs only from
// the service's own verified copy.

#include "updater/Platform.h"

#include <string>
#include <vector>

class UpgradeRequest
{
public:
    // The option by which the service names the signed-in user's session
    // to the updater it starts; never accepted from a request.
    static constexpr const wchar_t *sessionOption = L"--session=";

    std::wstring installerPath;
    std::wstring installDirectory;
    std::wstring version;
    bool relaunch = false;
    bool deleteInstallerAfterSuccess = false;
    bool hideProgress = false;

    // False with the reason in refusal when the line holds anything but the
    // upgrade installer's options (a first element that is no option stands
    // for the program and is passed over) or lacks the package or folder.
    static bool parse(const std::wstring &line, UpgradeRequest &request, std::wstring &refusal);

    // The upgrade installer's arguments for this request, installing the
    // package at packagePath, for the user of the session.
    std::vector<std::wstring> updaterArguments(const std::wstring &packagePath, std::uint32_t sessionId) const;

    // <roaming>/Kestrana/Lumeris/upgrade_packages of the thread's user.
    static std::wstring upgradeFolder(const std::wstring &roamingFolder);
    // A plain file, not a link, ending ".msi", directly or deeper inside the
    // upgrade folder, with no way up.
    static bool isAcceptedPackagePath(const std::wstring &path, const std::wstring &upgradeFolder, std::wstring &refusal);
    // The folder the installation registered for itself; empty when none.
    static std::wstring registeredInstallFolder();
    static bool isSameFolder(const std::wstring &a, const std::wstring &b);

    // The most a request file's first line may hold.
    static constexpr std::size_t requestLimitBytes = 64 * 1024;
    // A string value in HKLM\Software\Kestrana\Upkeeper: the largest
    // package, in MiB, that is copied and checked (the default without it).
    static constexpr const wchar_t *packageLimitValue = L"MaximumPackageMegabytes";
    static constexpr std::uint64_t defaultPackageLimitMegabytes = 512;
    static std::uint64_t packageLimitBytes();
    static constexpr std::size_t signatureLimitBytes = 4096;

    // The publisher's key beside the running updater, when only
    // administrators can change it; empty otherwise.
    static std::string publisherKey();
    enum class Signature { Valid, Invalid, TooLarge, KeyNotProtected };
    // Checks the package against its signature, without reading it whole.
    static Signature checkSignature(const std::wstring &packagePath);
    static bool isSignedPackage(const std::wstring &packagePath)
    {
        return checkSignature(packagePath) == Signature::Valid;
    }

    // The version the package installs, taken from the package itself (its
    // "version=" line); empty when it names none of dotted numbers.
    static std::wstring packageVersion(const std::wstring &packagePath);
    // The registered installation's version ("Version" beside the folder);
    // empty when none is registered.
    static std::wstring installedVersion();
    // Registers the version that was installed into the registered folder.
    static bool recordInstalledVersion(const std::wstring &version);
    // Up to four numbers of up to nine digits, joined by dots.
    static bool isVersion(const std::wstring &text);
    // Below zero when a is older than b, zero when the same, above when
    // newer; both must be versions. Missing numbers count as 0.
    static int compareVersions(const std::wstring &a, const std::wstring &b);

    // Leaves the reason for the client in the user's "application_setting.ini"
    // (section "update", key "upgrade_refused"); call it as the user.
    static void recordRefusal(const std::wstring &reason);
};

// Impersonates the user for as long as it lives; no token, no change.
class ImpersonationScope
{
public:
    explicit ImpersonationScope(UserToken token);
    ~ImpersonationScope();
    ImpersonationScope(const ImpersonationScope &) = delete;
    ImpersonationScope &operator=(const ImpersonationScope &) = delete;
    bool active() const { return m_active; }

private:
    bool m_active = false;
};
