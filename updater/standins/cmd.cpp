// Stand-in for the system's command interpreter: "cmd /c <batch file>" runs
// the batch's "start [/options] ["title"] <program> <arguments...>" lines one
// after the other (waiting with "/wait"), and ends with the exit code of the
// last one. Each byte of the file is one character (its code). The
// arguments are split by the platform's rules by the platform itself;
// "@echo", "rem" and "::" lines and empty lines are skipped, any other
// command fails as the interpreter's unknown-command code.

#include "updater/ExitCodeChannel.h"
#include "updater/LinuxPlatform.h"
#include "updater/WideText.h"

#include <string>

namespace {

constexpr std::int32_t unknownCommand = 9009;

bool startsWithWord(const std::wstring &line, const std::wstring &word)
{
    return WideText::lowerAscii(line.substr(0, word.size())) == word
        && (line.size() == word.size() || line[word.size()] == L' ' || line[word.size()] == L'\t');
}

size_t skipBlanks(const std::wstring &line, size_t i)
{
    while (i < line.size() && (line[i] == L' ' || line[i] == L'\t'))
        ++i;
    return i;
}

// One token: quoted up to the closing quote, or up to the next blank.
size_t tokenEnd(const std::wstring &line, size_t i)
{
    if (i < line.size() && line[i] == L'"') {
        const size_t close = line.find(L'"', i + 1);
        return close == std::wstring::npos ? line.size() : close + 1;
    }
    while (i < line.size() && line[i] != L' ' && line[i] != L'\t')
        ++i;
    return i;
}

std::wstring unquotedToken(const std::wstring &token)
{
    if (token.size() >= 2 && token.front() == L'"' && token.back() == L'"')
        return token.substr(1, token.size() - 2);
    return token;
}

std::int32_t runStart(LinuxPlatform &platform, const std::wstring &line)
{
    size_t i = skipBlanks(line, 5);
    bool wait = false;
    bool titleSeen = false;
    for (;;) {
        const size_t end = tokenEnd(line, i);
        // An option is one word after its slash; a path here has more slashes.
        const bool option = i < line.size() && line[i] == L'/' && line.find(L'/', i + 1) >= end;
        if (!option && !(i < line.size() && line[i] == L'"' && !titleSeen))
            break;
        if (line[i] == L'"')
            titleSeen = true; // the first quoted token names the window
        else if (WideText::lowerAscii(line.substr(i, end - i)) == L"/wait")
            wait = true;
        i = skipBlanks(line, end);
    }
    const size_t programEnd = tokenEnd(line, i);
    const std::wstring program = unquotedToken(line.substr(i, programEnd - i));
    const std::wstring parameters = line.substr(skipBlanks(line, programEnd));
    if (program.empty())
        return unknownCommand;

    ProcessHandle process = 0;
    if (!platform.startProcess(L"open", program, parameters, true, process))
        return static_cast<std::int32_t>(platform.lastError());
    if (!wait)
        return 0;
    platform.waitForProcess(process, 0xFFFFFFFFu);
    std::int32_t code = -1;
    platform.processExitCode(process, code);
    return code;
}

std::int32_t runBatch(LinuxPlatform &platform, const std::wstring &path)
{
    std::string bytes;
    if (!platform.readFile(path, bytes))
        return 1;
    // A batch file holds one byte per character, its character code.
    std::wstring content;
    for (char byte : bytes)
        content.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
    std::int32_t exitCode = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find(L'\n', start);
        if (end == std::wstring::npos)
            end = content.size();
        std::wstring line = content.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        line = line.substr(skipBlanks(line, 0));
        if (line.empty() || startsWithWord(line, L"rem") || line.compare(0, 2, L"::") == 0
            || line.compare(0, 5, L"@echo") == 0)
            continue;
        exitCode = startsWithWord(line, L"start") ? runStart(platform, line) : unknownCommand;
    }
    return exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    LinuxPlatform platform;
    std::int32_t exitCode = 1;
    if (argc >= 3 && WideText::lowerAscii(WideText::fromUtf8(argv[1])) == L"/c") {
        std::wstring path = WideText::fromUtf8(argv[2]);
        for (int i = 3; i < argc; ++i)
            path += L" " + WideText::fromUtf8(argv[i]);
        exitCode = runBatch(platform, unquotedToken(path));
    }
    ExitCodeChannel::report(exitCode);
    return static_cast<int>(exitCode & 0xFF);
}
