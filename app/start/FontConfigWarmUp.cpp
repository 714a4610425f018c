#include "app/start/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace {

// The reading in progress; one per process. Font configuration is process
// state of the font library, so this handle is too.
std::mutex warmUpMutex;
std::thread warmUpThread;

} // namespace

FontConfigWarmUp::FontConfigWarmUp()
    : FontConfigWarmUp([] { FcInit(); })
{
}

FontConfigWarmUp::FontConfigWarmUp(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(warmUpMutex);
    if (!warmUpThread.joinable())
        warmUpThread = std::thread(std::move(work));
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    std::lock_guard<std::mutex> lock(warmUpMutex);
    if (warmUpThread.joinable())
        warmUpThread.join();
}

void FontConfigWarmUp::setEnvironmentVariable(const char *name, const QByteArray &value)
{
    wait();
    qputenv(name, value);
}
