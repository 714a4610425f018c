/*
 * Answers small questions about folders, the processor and the registry by passing them to the
 * current Platform and reducing what comes back to plain strings and booleans. Registry reads open
 * the key, query the raw bytes and decode them with textOf. The settings path is built on the
 * roaming folder and stays empty when that folder is not found. Nothing is remembered between
 * calls, so a caller gets the platform's present answer.
 */
#include "updater/SystemHelpers.h"

#include "updater/Platform.h"
#include "updater/UpdaterLog.h"

#include <vector>

namespace {

const wchar_t *viewName(std::uint32_t viewFlag)
{
    return (viewFlag & RegistryAccess::View64) ? L"64" : L"32";
}

// The value's bytes read as UTF-16 text up to the first terminating zero.
std::wstring textOf(const std::vector<std::uint8_t> &data)
{
    std::wstring text;
    // Units are little endian: the bytes 0x41 0x00 give 0x0041. An odd last byte is ignored, and
    // data without a terminating zero is read to its end.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        std::uint32_t unit = data[i] | static_cast<std::uint32_t>(data[i + 1]) << 8;
        if (unit == 0)
            break;
        // A high and a low surrogate are joined into one code point: 0xD83D and 0xDE00 give
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of 2 then skips the low half. A
        // half without its partner is kept as it stands.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < data.size()) {
            const std::uint32_t low = data[i + 2] | static_cast<std::uint32_t>(data[i + 3]) << 8;
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
}

} // namespace

bool directoryExists(const std::wstring &path)
{
    return Platform::current().directoryExists(path);
}

std::wstring getModuleDirectory()
{
    const std::wstring path = Platform::current().moduleFileName();
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(0, separator + 1);
}

std::wstring getFolderPath(int csidl)
{
    Platform &platform = Platform::current();
    const std::wstring path = platform.folderPath(csidl);
    if (path.empty()) {
        UpdaterLog::instance().write(L"Failed to get folder path of csidl : %d , error: %d", csidl,
                                     platform.lastError());
    }
    return path;
}

std::wstring getApplicationSettingPath()
{
    const std::wstring roaming = getFolderPath(Csidl::RoamingAppData);
    UpdaterLog::instance().write(L"Got roaming appdata path: %s", roaming);
    if (roaming.empty())
        return std::wstring();
    const std::wstring path = roaming + L"\\Kestrana\\Lumeris\\application_setting.ini";
    UpdaterLog::instance().write(L"Application setting file path: %s", path);
    return path;
}

std::wstring getSystemFolder()
{
    const std::wstring path = Platform::current().systemFolder();
    // A path of exactly 260 characters still passes. A longer one becomes empty rather than cut,
    // because a cut path would name a different folder.
    return path.size() > systemPathCapacity ? std::wstring() : path;
}

std::wstring getTempFolder()
{
    return Platform::current().tempFolder();
}

bool isWindows64Bit()
{
    Platform &platform = Platform::current();
    unsigned major = 0;
    if (!platform.versionMajor(major))
        return false;
    int architecture = 0;
    // The plain question is only the fallback: Windows answers it for a 32-bit program on a 64-bit
    // system with the emulated processor.
    if (!platform.nativeProcessorArchitecture(architecture))
        architecture = platform.processorArchitecture();
    return major >= 6 && architecture == ProcessorArchitecture::X64;
}

std::wstring readIniValue(const std::wstring &filePath, const std::wstring &section, const std::wstring &key)
{
    return Platform::current().readProfileString(filePath, section, key, std::wstring(), systemPathCapacity);
}

bool readRegistryValue(Registry::Root root, const std::wstring &keyPath, const std::wstring &valueName,
                       std::uint32_t viewFlag, std::wstring *output)
{
    Platform &platform = Platform::current();
    // Cleared before anything can fail, so the caller never mistakes text from an earlier read for
    // this value.
    if (output)
        output->clear();
    const std::uint32_t access = RegistryAccess::Read | viewFlag;
    std::uint32_t error = platform.openRegistryKey(root, keyPath, access);
    if (error != WinError::Success) {
        UpdaterLog::instance().write(L"Failed to open %s bit registry key. Path : %s, error : %d", viewName(viewFlag),
                                     keyPath, error);
        return false;
    }
    std::vector<std::uint8_t> data;
    // No value type comes back from the query, so the bytes are decoded as text whatever they were
    // stored as. The limit of 520 bytes is 260 UTF-16 units.
    error = platform.queryRegistryValue(root, keyPath, valueName, access, registryValueCapacity, data);
    if (error != WinError::Success) {
        UpdaterLog::instance().write(L"Failed to query RegQueryValueEx %s bit key. Path : %s, error : %d",
                                     viewName(viewFlag), valueName, error);
        return false;
    }
    // Without an output the call still tells whether the value can be read.
    if (output)
        *output = textOf(data);
    return true;
}

bool writeStringInRegistry(Registry::Root root, const std::wstring &keyPath, const std::wstring &valueName,
                           const std::wstring &text, std::uint32_t access)
{
    const bool written =
        Platform::current().setRegistryString(root, keyPath, valueName, text, access) == WinError::Success;
    UpdaterLog::instance().write(L"writeStringInRegistry %s for %s ", written ? L"succeeded" : L"failed", keyPath);
    return written;
}
