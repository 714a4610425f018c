#pragma once

// The child's side of the 32-bit exit code channel (see LinuxPlatform).

#include <cstdint>

class ExitCodeChannel
{
public:
    static constexpr int descriptor = 3;
    static constexpr const char *variable = "UPKEEPER_EXIT_CODE_FD";

    // Hands the code to the parent when it started this process through the
    // platform; does nothing otherwise. Call it once, just before the end.
    static void report(std::int32_t exitCode);
};
