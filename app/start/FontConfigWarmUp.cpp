#include "app/start/FontConfigWarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The reading in progress; one per process. Font configuration is process
// state of the font library, so this handle is too.
std::mutex warmUpMutex;
std::thread warmUpThread;

// Whether the thread goes on after the reading: it waits for one of the two
// answers. Guarded by its own lock, which wait() does not hold while it
// joins the thread.
enum class NextStep { Undecided, FillDatabase, End };
std::mutex nextStepMutex;
std::condition_variable nextStepDecided;
NextStep nextStep = NextStep::Undecided;

void decide(NextStep step)
{
    {
        std::lock_guard<std::mutex> lock(nextStepMutex);
        if (nextStep != NextStep::Undecided)
            return;
        nextStep = step;
    }
    nextStepDecided.notify_all();
}

void fillFontDatabase()
{
    // Only a GUI application has a platform, and with it a font database;
    // Qt fills the database when the first one is made. The application
    // object may still be being made: the platform's name is set once for
    // the process before the thread is told to go on, whereas the object's
    // type changes under it.
    if (!QGuiApplication::platformName().isEmpty())
        QFontDatabase();
}

} // namespace

FontConfigWarmUp::FontConfigWarmUp()
    : FontConfigWarmUp([] { FcInit(); }, &fillFontDatabase)
{
}

FontConfigWarmUp::FontConfigWarmUp(std::function<void()> work, std::function<void()> afterApplication)
{
    std::lock_guard<std::mutex> lock(warmUpMutex);
    if (warmUpThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> stepLock(nextStepMutex);
        nextStep = NextStep::Undecided;
    }
    warmUpThread = std::thread([work = std::move(work), afterApplication = std::move(afterApplication)] {
        work();
        std::unique_lock<std::mutex> stepLock(nextStepMutex);
        nextStepDecided.wait(stepLock, [] { return nextStep != NextStep::Undecided; });
        const bool fill = nextStep == NextStep::FillDatabase;
        stepLock.unlock();
        if (fill && afterApplication)
            afterApplication();
    });
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::applicationMade()
{
    decide(NextStep::FillDatabase);
}

void FontConfigWarmUp::wait()
{
    std::lock_guard<std::mutex> lock(warmUpMutex);
    decide(NextStep::End);
    if (warmUpThread.joinable())
        warmUpThread.join();
}

void FontConfigWarmUp::setEnvironmentVariable(const char *name, const QByteArray &value)
{
    wait();
    qputenv(name, value);
}
