// A child for the process tests: records its arguments and parent, sleeps,
// and ends with the 32-bit code it was given.
//   --record=<file>  one line per argument (after the program), then "parent <pid>"
//   --sleep=<ms>
//   --exit=<code>

#include "updater/ExitCodeChannel.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <unistd.h>

int main(int argc, char **argv)
{
    long exitCode = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--record=", 9) == 0) {
            std::ofstream record(argv[i] + 9, std::ios::binary);
            for (int k = 1; k < argc; ++k)
                record << argv[k] << '\n';
            record << "parent " << ::getppid() << '\n';
        } else if (std::strncmp(argv[i], "--sleep=", 8) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(argv[i] + 8)));
        } else if (std::strncmp(argv[i], "--exit=", 7) == 0) {
            exitCode = std::atol(argv[i] + 7);
        }
    }
    ExitCodeChannel::report(static_cast<std::int32_t>(exitCode));
    return static_cast<int>(exitCode & 0xFF);
}
