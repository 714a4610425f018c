#include "updater/ExitCodeChannel.h"
#include "updater/LinuxPlatform.h"
#include "updater/UpkeeperEntry.h"
#include "updater/WideText.h"

int main(int argc, char **argv)
{
    std::vector<std::wstring> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(WideText::fromUtf8(argv[i]));
    LinuxPlatform platform;
    const std::int32_t exitCode = upkeeperMain(platform, arguments);
    // The parent reads all 32 bits here; the exit status keeps only 8.
    ExitCodeChannel::report(exitCode);
    return static_cast<int>(exitCode & 0xFF);
}
