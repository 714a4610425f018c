/*
 * Switches the client's machine-wide start at sign-in on or off in the registry. The options are
 * read into two flags, which both stay on when no argument names them, and run then takes a
 * per-user, a machine-wide disable or a machine-wide enable road. On the enable road, from the
 * approval values on, a step runs only if the one before it succeeded, and the new Run value is
 * written last.
 */
#include "updater/StartupRegistrar.h"

#include "updater/Platform.h"
#include "updater/PluginConfigurator.h"
#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"

namespace {

// True means that the argument was this option, not that the flag is now on. Any value but "0"
// switches the flag on: "--enable=0" gives false, while "--enable=" and "--enable=no" both give
// true.
bool flagOf(const std::wstring &argument, const std::wstring &option, bool &flag)
{
    if (argument.compare(0, option.size(), option) != 0)
        return false;
    flag = argument.substr(option.size()) != L"0";
    return true;
}

} // namespace

void StartupRegistrar::parseArguments(const std::vector<std::wstring> &arguments)
{
    for (const std::wstring &argument : arguments) {
        if (!flagOf(argument, L"--enable=", m_enable))
            flagOf(argument, L"--allusers=", m_allUsers);
    }
}

std::wstring StartupRegistrar::clientCommand()
{
    return L"\"" + getModuleDirectory() + applicationName + L".exe\"";
}

bool StartupRegistrar::removeMsconfigRecord(const std::wstring &root)
{
    const std::uint32_t view = isWindows64Bit() ? RegistryAccess::View64 : RegistryAccess::View32;
    std::wstring hkey;
    const std::wstring record = std::wstring(msconfigKey) + L"\\" + applicationName;
    // A record that cannot be read, for whatever reason, counts as no record and so as success.
    if (!readRegistryValue(Registry::Root::LocalMachine, record, L"hkey", view, &hkey) || hkey != root)
        return true;
    RegistryEntry entry;
    entry.root = Registry::Root::LocalMachine;
    entry.path = msconfigKey;
    entry.name = applicationName;
    entry.use64BitView = view == RegistryAccess::View64;
    return removeRegistryKey(entry);
}

bool StartupRegistrar::run(const std::vector<std::wstring> &arguments)
{
    parseArguments(arguments);
    UpdaterLog::instance().write(L"Requested to %s startup, with app name: %s", m_enable ? L"enable" : L"disable",
                                 applicationName);

    RegistryEntry runValue;
    runValue.root = Registry::Root::LocalMachine;
    runValue.path = runKey;
    runValue.name = applicationName;
    runValue.access = RegistryAccess::AllAccess;

    if (!m_allUsers) {
        // A per-user enable clears a record that would hold back the
        // user's own entry; nothing machine-wide is touched.
        return m_enable && removeMsconfigRecord(L"HKCU");
    }

    // Only a disable returns this result. An enable goes on without looking at it, since the value
    // is written anew at the end.
    bool result = removeRegistryValue(runValue);
    if (!m_enable)
        return result;

    RegistryEntry approval = runValue;
    approval.path = std::wstring(approvalKey) + L"Run";
    result = removeRegistryValue(approval);
    if (isWindows64Bit() && result) {
        approval.path = std::wstring(approvalKey) + L"Run32";
        approval.access = RegistryAccess::AllAccess | RegistryAccess::View64;
        result = removeRegistryValue(approval);
    }
    if (result)
        result = removeMsconfigRecord(L"HKLM");
    if (result)
        result = writeStringInRegistry(Registry::Root::LocalMachine, runKey, applicationName, clientCommand(),
                                       RegistryAccess::Write);
    return result;
}
