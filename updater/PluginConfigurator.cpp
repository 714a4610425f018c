/*
 * Sets up the Outlook and Lync plug-ins by writing registry entries, choosing and registering the
 * presence gateway program and setting flags in instoptions.dat. parseArguments stores the mode,
 * feature key and menu name that run and the methods below it act on, so it has to come first. The
 * free functions at the top do single registry steps and log their own outcome. A failed registry
 * write does not stop the writes after it, but it still turns the combined result false.
 */
#include "updater/PluginConfigurator.h"

#include "updater/ChildProcess.h"
#include "updater/Platform.h"
#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"

namespace {

const wchar_t applicationName[] = L"Lumeris";
const wchar_t imProvidersKey[] = L"SOFTWARE\\IM Providers\\";
const wchar_t officeKey[] = L"SOFTWARE\\Microsoft\\Office\\";
const wchar_t lync2016[] = L"16.0\\Lync";
const wchar_t lync2013[] = L"15.0\\Lync";
// Begins with a separator because it is appended straight to lync2016 or lync2013, which end
// without one.
const wchar_t lyncAppKey[] = L"\\SessionManager\\Apps\\{B98F3D21-4C07-45E6-A1D9-62E8F0B37C14}";

const wchar_t *outcome(bool ok)
{
    return ok ? L"succeeded" : L"failed";
}

const wchar_t *rootName(Registry::Root root)
{
    return root == Registry::Root::LocalMachine ? L"HKLM" : L"HKCU";
}

bool beginsWith(const std::wstring &text, const std::wstring &start)
{
    // A text shorter than start compares as unequal, so no length check is needed first.
    return text.compare(0, start.size(), start) == 0;
}

bool isNotFound(std::uint32_t error)
{
    return error == WinError::FileNotFound || error == WinError::PathNotFound;
}

std::uint32_t writeAccess(bool use64BitView)
{
    // Names one view on each call. On 64-bit Windows a 32-bit and a 64-bit program can see
    // different keys under the same path, which is why the configure methods write once for each
    // view there.
    return RegistryAccess::Write | (use64BitView ? RegistryAccess::View64 : RegistryAccess::View32);
}

// An exact match: with any other id, configureOutlookPlugin writes no IM provider key.
bool isNewOutlook(const std::wstring &version)
{
    return version == L"Outlook.Application.15" || version == L"Outlook.Application.16";
}

} // namespace

// Opens first and creates only when the key is reported missing. Another error, such as access
// denied, comes back unchanged with no attempt to create. Success means the key is there, whether
// it was found or has just been made.
std::uint32_t createRegistryKeyIfNeeded(Registry::Root root, const std::wstring &path, std::uint32_t access)
{
    Platform &platform = Platform::current();
    std::uint32_t result = platform.openRegistryKey(root, path, access);
    if (result == WinError::FileNotFound || result == WinError::NoMatch) {
        // Made under the root the caller named, whichever it is.
        result = platform.createRegistryKey(root, path, access);
        if (result != WinError::Success)
            UpdaterLog::instance().write(L"Failed to create registry key. Error code: %ld", result);
    }
    UpdaterLog::instance().write(L"createRegistryKeyIfNeeded returns %d", result);
    return result;
}

// The key must exist already, since setRegistryDword does not create it; writeLyncRegistry calls
// createRegistryKeyIfNeeded beforehand for this reason.
bool writeDwordInRegistry(Registry::Root root, const std::wstring &path, const std::wstring &valueName,
                          std::uint32_t value, std::uint32_t access)
{
    const bool written =
        Platform::current().setRegistryDword(root, path, valueName, value, access) == WinError::Success;
    UpdaterLog::instance().write(L"writeDwordInRegistry %s for %s", outcome(written), path);
    return written;
}

bool readRegistryValueInAnyView(Registry::Root root, const std::wstring &path, const std::wstring &valueName,
                                std::wstring *value)
{
    // The 32-bit view is read only when the 64-bit read fails, so a value present in both is taken
    // from the 64-bit view.
    return readRegistryValue(root, path, valueName, RegistryAccess::View64, value)
        || readRegistryValue(root, path, valueName, RegistryAccess::View32, value);
}

// The aim is that the key is gone, so one that is already missing counts as removed and a repeated
// call succeeds. For example, error 2 from the open or the delete gives true, while error 5 gives
// false.
bool removeRegistryKey(const RegistryEntry &entry)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    const std::uint32_t access =
        RegistryAccess::CreateSubKey | (entry.use64BitView ? RegistryAccess::View64 : RegistryAccess::View32);
    bool result = false;
    std::uint32_t error = platform.openRegistryKey(entry.root, entry.path, access);
    if (error == WinError::Success) {
        // entry.path is the parent that was opened above, and entry.name is the subkey to delete
        // beneath it.
        error = platform.deleteRegistryKey(entry.root, entry.path, entry.name, access);
        result = error == WinError::Success;
        if (!result) {
            log.write(L"Failed to delete registry key, root: %s, path: %s, key: %s. Error:%d. Checking if error can "
                      L"be ignored.",
                      rootName(entry.root), entry.path, entry.name, error);
            result = isNotFound(error);
        }
    } else {
        log.write(L"Failed to open registry value, root: %s, path: %s. Error:%d. Checking if error can be ignored.",
                  rootName(entry.root), entry.path, error);
        result = isNotFound(error);
    }
    log.write(L"Removing registry key %s.", outcome(result));
    return result;
}

// Treats a missing key or value as removed, as removeRegistryKey does. The rights and the view
// come from entry.access alone; use64BitView is not consulted, so the caller has to put the view
// flag into access.
bool removeRegistryValue(const RegistryEntry &entry)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    bool result = false;
    std::uint32_t error = platform.openRegistryKey(entry.root, entry.path, entry.access);
    if (error == WinError::Success) {
        error = platform.deleteRegistryValue(entry.root, entry.path, entry.name, entry.access);
        result = error == WinError::Success;
        if (!result) {
            log.write(L"Failed to delete registry value, root: %s, key: %s, value: %s. Error:%d. Checking if error "
                      L"can be ignored.",
                      rootName(entry.root), entry.path, entry.name, error);
            result = isNotFound(error);
        }
    } else {
        log.write(L"Failed to open registry value, root: %s, key: %s, value: %s. Error:%d. Checking if error can be "
                  L"ignored.",
                  rootName(entry.root), entry.path, entry.name, error);
        result = isNotFound(error);
    }
    log.write(L"Removing registry value %s.", outcome(result));
    return result;
}

// Arguments that match no option are passed over, and a later mode option replaces an earlier one.
// False comes only from the count check, so true does not mean that a mode was chosen.
bool PluginConfigurator::parseArguments(const std::vector<std::wstring> &arguments)
{
    if (arguments.size() < 2) {
        UpdaterLog::instance().write(L"Only %d argument(s) provided, at least %d argument(s) required",
                                     arguments.size(), 2);
        return false;
    }
    for (const std::wstring &argument : arguments) {
        // The longer options must be tested before "--outlook" and "--lync", which are prefixes of
        // them. In the other order "--lync_instOptUpdate" would select the full Lync setup instead
        // of the flag update.
        if (beginsWith(argument, L"--lync_instOptUpdate")) {
            m_mode = FeatureFlagUpdate;
            m_featureKey = L"Lync";
        } else if (beginsWith(argument, L"--outlook_instOptUpdate")) {
            m_mode = FeatureFlagUpdate;
            m_featureKey = L"OutlookAddin";
        } else if (beginsWith(argument, L"--outlook")) {
            m_mode = Outlook;
        } else if (beginsWith(argument, L"--lync")) {
            m_mode = Lync;
        } else if (beginsWith(argument, L"--menu_name=")) {
            m_menuName.clear();
            // The option name with its equals sign is 12 characters long, so the rest is the menu
            // text. Quotes are dropped wherever they stand: --menu_name="Call me" stores Call me.
            for (wchar_t c : argument.substr(12)) {
                if (c != L'"')
                    m_menuName.push_back(c);
            }
        }
    }
    return true;
}

bool PluginConfigurator::run()
{
    // Mode None leaves both this and the name below unchanged, so a run without a mode is logged
    // as a failed InstOptions file step.
    bool result = false;
    const wchar_t *name = L"InstOptions file";
    switch (m_mode) {
    case Outlook:
        result = configureOutlookPlugin();
        name = L"Outlook";
        break;
    case Lync:
        result = configureLyncPlugin();
        name = L"S4B";
        break;
    case FeatureFlagUpdate:
        // The flag's own write decides, so a flag that could not be written
        // is not reported as set.
        result = writeFeatureFlag(m_featureKey);
        break;
    case None: break;
    }
    UpdaterLog::instance().write(L"%s plug-in configuration %s", name, outcome(result));
    return result;
}

bool PluginConfigurator::configureOutlookPlugin()
{
    UpdaterLog &log = UpdaterLog::instance();
    std::wstring version;
    if (!readRegistryValueInAnyView(Registry::Root::ClassesRoot, L"Outlook.Application\\CurVer", L"", &version)) {
        log.write(L"Supported/Outlook not found [%s]", version);
        return false;
    }
    log.write(L"Outlook found [%s]", version);
    bool result = true;
    if (isNewOutlook(version)) {
        const std::wstring key = std::wstring(imProvidersKey) + applicationName;
        result = writeOLRegistry(key, false);
        // The call stands before "&& result" so that it runs even after the 32-bit write has
        // failed. The other way round, short-circuiting would skip it.
        if (isWindows64Bit())
            result = writeOLRegistry(key, true) && result;
    }
    // The gateway has to be chosen before it is registered, because registration runs whatever
    // program is at gatewayPath by then.
    selectPresenceGateway(version);
    result = registerPresenceGateway() && result;
    // This flag's outcome does not enter the result; a failed write shows only in the log.
    writeFeatureFlag(L"OutlookAddin");
    log.write(L"configureOutlookPlugin %s", outcome(result));
    return result;
}

bool PluginConfigurator::writeOLRegistry(const std::wstring &path, bool use64BitView)
{
    const std::uint32_t access = writeAccess(use64BitView);
    const Registry::Root root = Registry::Root::LocalMachine;
    // Comes first because the value writes need an existing key. Its result is not tested here, as
    // the writes below decide what is returned.
    createRegistryKeyIfNeeded(root, path, access);
    bool result = writeStringInRegistry(root, path, L"FriendlyName", L"QuorvaneIMApp", access);
    result = writeStringInRegistry(root, path, L"ProcessName", L"statusbridge.exe", access) && result;
    result = writeStringInRegistry(root, path, L"GUID", L"{5A7C0E19-D246-4F83-9B1E-7C2D40A6F851}", access) && result;
    UpdaterLog::instance().write(L"writeOLRegistry %s for %s", outcome(result), path);
    return result;
}

// Leaves the gateway that fits the Outlook version at gatewayPath. Versions 15 and 16 get the
// newer build, version 14 keeps the older one and loses the spare file, and for other versions
// both files stay untouched. Failures are logged but not returned, since registration can still go
// ahead with the build that is in place.
void PluginConfigurator::selectPresenceGateway(const std::wstring &outlookVersion)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    const std::wstring folder = getModuleDirectory();
    const std::wstring oldGateway = folder + gatewayPath;
    const std::wstring newGateway = folder + newGatewayPath;
    if (isNewOutlook(outlookVersion)) {
        log.write(L"New statusbridge is needed so rename it");
        // Both files must be present. After a successful swap the newer build is no longer at its
        // own path, so a second run finds nothing to do and keeps it.
        if (platform.pathExists(oldGateway) && platform.pathExists(newGateway)) {
            // One step puts the newer build in the older one's place; when it
            // fails, the older build stays where it was.
            if (!platform.replaceFile(newGateway, oldGateway))
                log.write(L"Failed to rename new presence gateway");
        }
    } else if (outlookVersion == L"Outlook.Application.14") {
        if (platform.pathExists(newGateway)) {
            log.write(L"New statusbridge is not needed so delete it from : %s", newGateway);
            if (!platform.deleteFile(newGateway))
                log.write(L"Failed to delete new presence gateway");
        }
    }
}

bool PluginConfigurator::registerPresenceGateway()
{
    UpdaterLog &log = UpdaterLog::instance();
    const std::wstring path = getModuleDirectory() + gatewayPath;
    if (!Platform::current().pathExists(path)) {
        log.write(L"Statusbridge exe does not exist %s", path);
        return false;
    }
    log.write(L"Register presence gateway from %s", path);
    return runAndWait(path, L"-register");
}

// True means that the program was started and waited for; its exit code is not part of the result.
// The wait has no limit, so the caller is held until the program ends.
bool PluginConfigurator::runAndWait(const std::wstring &programPath, const std::wstring &parameters)
{
    ChildProcess process;
    bool elevated = false;
    bool show = true;
    if (!process.start(programPath, parameters, elevated, show))
        return false;
    process.waitForCompletion(ChildProcess::infinite);
    return true;
}

bool PluginConfigurator::configureLyncPlugin()
{
    UpdaterLog &log = UpdaterLog::instance();
    const std::wstring version = getLyncVersion();
    if (version.empty()) {
        log.write(L"configureLyncPlugin lync version not found");
        return false;
    }
    // For version 2016 this gives SOFTWARE\Microsoft\Office\16.0\Lync followed by the app key. The
    // only other version text getLyncVersion returns, "2013/2015", leads to 15.0.
    const std::wstring key = std::wstring(officeKey) + (version == L"2016" ? lync2016 : lync2013) + lyncAppKey;
    bool result = writeLyncRegistry(key, false);
    if (isWindows64Bit())
        result = writeLyncRegistry(key, true) && result;
    writeFeatureFlag(L"Lync");
    log.write(L"configureLyncPlugin %s", outcome(result));
    return result;
}

// Returns the version text of the first candidate found, or an empty string when there is none.
// configureLyncPlugin compares the text with "2016", so the two must be changed together.
std::wstring PluginConfigurator::getLyncVersion()
{
    const struct
    {
        const wchar_t *key;
        const wchar_t *below;
        const wchar_t *value;
        const wchar_t *version;
    } candidates[] = {
        {lync2016, L"\\InstallRoot", L"Path", L"2016"},
        {lync2016, L"", L"InstallationDirectory", L"2016"},
        {lync2013, L"\\InstallRoot", L"Path", L"2013/2015"},
        {lync2013, L"", L"InstallationDirectory", L"2013/2015"},
    };
    std::wstring version;
    for (const auto &candidate : candidates) {
        const std::wstring path = std::wstring(officeKey) + candidate.key + candidate.below;
        // Only the presence of the value matters here, so no place to store it is passed.
        if (readRegistryValueInAnyView(Registry::Root::LocalMachine, path, candidate.value, nullptr)) {
            version = candidate.version;
            break;
        }
    }
    UpdaterLog::instance().write(L"getLyncVersion Lync version [%s]", version);
    return version;
}

bool PluginConfigurator::writeLyncRegistry(const std::wstring &path, bool use64BitView)
{
    const std::uint32_t access = writeAccess(use64BitView);
    const Registry::Root root = Registry::Root::LocalMachine;
    // File names are appended directly to this folder, so it has to end in a separator.
    const std::wstring folder = getModuleDirectory();
    createRegistryKeyIfNeeded(root, path, access);
    bool result = writeDwordInRegistry(root, path, L"ApplicationType", 0, access);
    result = writeStringInRegistry(root, path, L"ExtensibleMenu",
                                   L"MainWindowRightClick;ConversationWindowActions;ConversationWindowRightClick",
                                   access)
        && result;
    result = writeDwordInRegistry(root, path, L"SessionType", 0, access) && result;
    // Quoted, so a folder with blanks cannot be read as another program.
    result = writeStringInRegistry(root, path, L"Path", L"\"" + folder + L"Lumeris.exe\" /lync", access) && result;
    result = writeStringInRegistry(root, path, L"SmallIcon", folder + L"app_icon.ico", access) && result;
    // The menu text from --menu_name=, already stripped of quotes by parseArguments.
    result = writeStringInRegistry(root, path, L"Name", m_menuName, access) && result;
    UpdaterLog::instance().write(L"writeLyncRegistry %s for %s", outcome(result), path);
    return result;
}

// Sets one feature to True in the instoptions.dat beside the program. run returns this result in
// FeatureFlagUpdate mode, while the two configure methods ignore it.
bool PluginConfigurator::writeFeatureFlag(const std::wstring &key)
{
    Platform &platform = Platform::current();
    const bool written = platform.writeProfileString(getModuleDirectory() + L"instoptions.dat", L"Features", key, L"True");
    if (!written)
        UpdaterLog::instance().write(L"Failed to write %s in instoptions.dat, Error: %d", key, platform.lastError());
    return written;
}
