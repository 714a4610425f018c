#pragma once

// The updater's small questions to the system: folders, the processor width,
// INI values and registry values. Every part of the updater asks through
// these, so buffer sizes, defaults, views and failure lines are the same
// everywhere. None of them fails loudly: a failure gives an empty string or
// false, logged where it says so.

#include "platform/Registry.h"

#include <cstdint>
#include <string>

// Buffers the system fills hold this many characters.
constexpr std::size_t systemPathCapacity = 260;
// Bytes of a registry value that readRegistryValue accepts.
constexpr std::size_t registryValueCapacity = 520;

bool directoryExists(const std::wstring &path);
// The running program's folder with its separator at the end.
std::wstring getModuleDirectory();
std::wstring getFolderPath(int csidl);
// <roaming application data>\Kestrana\Lumeris\application_setting.ini
std::wstring getApplicationSettingPath();
std::wstring getSystemFolder();
// Ends in a separator.
std::wstring getTempFolder();
// A 64-bit x86 system; other 64-bit processors do not count.
bool isWindows64Bit();
std::wstring readIniValue(const std::wstring &filePath, const std::wstring &section, const std::wstring &key);
// viewFlag is 0 (the updater's own 32-bit view) or a view flag of
// RegistryAccess. The output, when given, receives the text read (empty after
// a failure).
bool readRegistryValue(Registry::Root root, const std::wstring &keyPath, const std::wstring &valueName,
                       std::uint32_t viewFlag, std::wstring *output = nullptr);
// Writes into an existing key only; access holds the rights and the view.
bool writeStringInRegistry(Registry::Root root, const std::wstring &keyPath, const std::wstring &valueName,
                           const std::wstring &text, std::uint32_t access);
