#pragma once

// The plug-in configurator ("--handle_plugin_settings"): registers the
// client with the mail client (an instant-messaging provider entry and the
// presence gateway program that fits the installed version) or with the
// conferencing client (a menu entry), in both registry views on a 64-bit
// system, and records which integration is installed in the feature flags
// of "instoptions.dat" beside the updater. The registry operations that
// write and remove keys and values live here too; the start-up registrar
// uses the removals.

#include "platform/Registry.h"

#include <cstdint>
#include <string>
#include <vector>

// One entry to remove: the key path and the subkey or value name under it.
// For a key, use64BitView picks the view; for a value, access is the mask
// the path is opened with (rights and view).
struct RegistryEntry
{
    Registry::Root root = Registry::Root::LocalMachine;
    std::wstring path;
    std::wstring name;
    bool use64BitView = false;
    std::uint32_t access = 0;
};

std::uint32_t createRegistryKeyIfNeeded(Registry::Root root, const std::wstring &path, std::uint32_t access);
bool writeDwordInRegistry(Registry::Root root, const std::wstring &path, const std::wstring &valueName,
                          std::uint32_t value, std::uint32_t access);
// The 64-bit view first, then the 32-bit one; value may be null when only
// the value's existence matters.
bool readRegistryValueInAnyView(Registry::Root root, const std::wstring &path, const std::wstring &valueName,
                                std::wstring *value);
// A missing key or path counts as removed.
bool removeRegistryKey(const RegistryEntry &entry);
bool removeRegistryValue(const RegistryEntry &entry);

class PluginConfigurator
{
public:
    enum Mode { None = 0, Outlook = 1, Lync = 2, FeatureFlagUpdate = 3 };

    static constexpr const wchar_t *gatewayPath = L"plugins/Outlook/statusbridge.exe";
    static constexpr const wchar_t *newGatewayPath = L"plugins/Outlook/statusbridge_2016.exe";

    bool parseArguments(const std::vector<std::wstring> &arguments);
    bool run();

    bool configureOutlookPlugin();
    bool configureLyncPlugin();
    std::wstring getLyncVersion();
    void selectPresenceGateway(const std::wstring &outlookVersion);
    bool registerPresenceGateway();
    bool writeFeatureFlag(const std::wstring &key);
    bool writeOLRegistry(const std::wstring &path, bool use64BitView);
    bool writeLyncRegistry(const std::wstring &path, bool use64BitView);
    // Starts the program and waits for it to end, however long it takes.
    static bool runAndWait(const std::wstring &programPath, const std::wstring &parameters);

    Mode mode() const { return m_mode; }
    const std::wstring &menuName() const { return m_menuName; }
    const std::wstring &featureKey() const { return m_featureKey; }

private:
    Mode m_mode = None;
    std::wstring m_menuName;
    std::wstring m_featureKey;
};
