#pragma once

// The start-up registrar ("--startup", "--enable=", "--allusers="): makes the
// client start, or stop starting, when any user signs in, through the
// machine-wide Run value, and clears what would keep a machine-wide entry
// from taking effect (the start-up-approval values and a record of the
// system configuration tool that names the machine's root). A per-user
// enable clears such a record that names the user's root; the client writes
// the per-user entries itself.

#include <string>
#include <vector>

class StartupRegistrar
{
public:
    static constexpr const wchar_t *applicationName = L"Lumeris";
    static constexpr const wchar_t *runKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    static constexpr const wchar_t *approvalKey =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\";
    static constexpr const wchar_t *msconfigKey = L"Software\\Microsoft\\Shared Tools\\MSConfig\\startupreg";

    bool run(const std::vector<std::wstring> &arguments);
    void parseArguments(const std::vector<std::wstring> &arguments);

    bool enable() const { return m_enable; }
    bool allUsers() const { return m_allUsers; }
    // The Run value's text: the client program beside the updater, quoted.
    static std::wstring clientCommand();

private:
    // Removes the record when its "hkey" names root; true when there is
    // none or it names another root.
    bool removeMsconfigRecord(const std::wstring &root);

    bool m_enable = true;
    bool m_allUsers = true;
};
