/*
 * Sends the exit code to the parent as four bytes, lowest first, over descriptor 3 and closes it;
 * without the matching variable and a pipe there it does nothing.
 */
#include "updater/ExitCodeChannel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

void ExitCodeChannel::report(std::int32_t exitCode)
{
    const char *value = std::getenv(variable);
    if (!value || std::strtol(value, nullptr, 10) != descriptor)
        return;
    // Only a pipe is our parent's channel; anything else is left alone.
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || !S_ISFIFO(info.st_mode))
        return;
    // Shifted as unsigned, so a negative code keeps its bits; 259 goes out as 3, 1, 0, 0.
    const std::uint32_t code = static_cast<std::uint32_t>(exitCode);
    const unsigned char bytes[4] = {static_cast<unsigned char>(code), static_cast<unsigned char>(code >> 8),
                                    static_cast<unsigned char>(code >> 16), static_cast<unsigned char>(code >> 24)};
    ssize_t written;
    do {
        written = ::write(descriptor, bytes, sizeof bytes);
    } while (written < 0 && errno == EINTR);
    ::close(descriptor);
}
