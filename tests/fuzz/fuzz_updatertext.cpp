// Fuzz harness of the updater's readers of outside text: the UTF-8 reader,
// the command-line splitter, the service's request line and the INI text.
// The input is read as the bytes of a file or a pipe would be; each reader
// keeps its promises on any of them.

#include "updater/CommandLine.h"
#include "updater/IniText.h"
#include "updater/UpgradeRequest.h"
#include "updater/WideText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_updatertext: %s\n", what);
        std::abort();
    }
}

std::wstring joined(const std::vector<std::wstring> &arguments)
{
    std::wstring line = L"upkeeper.exe";
    for (const std::wstring &argument : arguments)
        line += L" " + CommandLine::quoted(argument);
    return line;
}

void checkText(const std::string &bytes, const std::wstring &text)
{
    // Every byte comes back, valid UTF-8 or not.
    require(WideText::toUtf8(text) == bytes, "UTF-8 text does not read back to its bytes");
    const std::wstring prefix = WideText::validUtf8Prefix(bytes);
    require(prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0,
            "the valid prefix is no prefix of the text");
}

void checkCommandLine(const std::wstring &text)
{
    CommandLine::split(text, true);
    CommandLine::withoutSecrets(text);
    const std::vector<std::wstring> arguments = CommandLine::split(text, false);
    // Quoting each argument gives the same arguments again.
    require(CommandLine::split(joined(arguments), true)
                == [&] {
                       std::vector<std::wstring> all{L"upkeeper.exe"};
                       all.insert(all.end(), arguments.begin(), arguments.end());
                       return all;
                   }(),
            "quoted arguments do not split back");
}

void checkRequest(const std::wstring &text)
{
    UpgradeRequest request;
    std::wstring refusal;
    if (!UpgradeRequest::parse(text, request, refusal)) {
        require(!refusal.empty(), "a refused request has no reason");
        return;
    }
    require(!request.installerPath.empty() && !request.installDirectory.empty(),
            "an accepted request lacks its package or folder");
    // What the service builds from an accepted request reads back the same.
    std::vector<std::wstring> arguments = request.updaterArguments(request.installerPath, 7);
    require(!arguments.empty() && arguments.back().compare(0, 10, UpgradeRequest::sessionOption) == 0,
            "the service's arguments do not end with the session");
    arguments.pop_back();
    UpgradeRequest again;
    require(UpgradeRequest::parse(joined(arguments), again, refusal), "the service's own arguments are refused");
    require(again.installerPath == request.installerPath && again.installDirectory == request.installDirectory
                && again.version == request.version && again.relaunch == request.relaunch
                && again.deleteInstallerAfterSuccess == request.deleteInstallerAfterSuccess
                && again.hideProgress == request.hideProgress,
            "the service's own arguments read back otherwise");
    // The session is never taken from a request: appended as an option of
    // its own (after the text, it could land inside an unclosed quote).
    UpgradeRequest withSession;
    require(!UpgradeRequest::parse(joined(arguments) + L" --session=1", withSession, refusal),
            "a session option was accepted");
}

void checkIni(const std::wstring &text)
{
    std::wstring before;
    const bool found = IniText::find(text, L"update", L"version", before);

    // A value written reads back; what another section holds stays.
    const std::wstring written = IniText::withValue(text, L"fuzz section", L"fuzz key", L"fuzz value");
    std::wstring value;
    require(IniText::find(written, L"fuzz section", L"fuzz key", value) && value == L"fuzz value",
            "a written INI value does not read back");
    std::wstring after;
    require(IniText::find(written, L"update", L"version", after) == found && after == before,
            "writing one INI value changed another");

    const std::wstring replaced = IniText::withValue(text, L"update", L"version", L"2.0");
    require(IniText::find(replaced, L"update", L"version", value) && value == L"2.0",
            "a replaced INI value does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::wstring text = WideText::fromUtf8(bytes);
    checkText(bytes, text);
    checkCommandLine(text);
    checkRequest(text);
    checkIni(text);
    return 0;
}
