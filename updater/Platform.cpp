/*
 * Picks the platform for the updater's calls: a borrowed pointer when set, else a Linux one built
 * on first use.
 */
#include "updater/Platform.h"

#include "updater/LinuxPlatform.h"

namespace {

Platform *g_current = nullptr;

Platform &linuxPlatform()
{
    static LinuxPlatform platform;
    return platform;
}

} // namespace

Platform &Platform::current()
{
    return g_current ? *g_current : linuxPlatform();
}

Platform *Platform::setCurrent(Platform *platform)
{
    Platform *previous = g_current;
    g_current = platform;
    return previous;
}
