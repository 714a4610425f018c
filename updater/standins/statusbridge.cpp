// Stand-in for the mail client's presence gateway program, which the
// plug-in configurator starts with "-register" and waits for. It takes a
// moment, as registering does, then appends "<its own path> <arguments>" as
// one line to "statusbridge.record" beside itself, and ends with 0.

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

int main(int argc, char **argv)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 1;
    std::string path(self, static_cast<size_t>(length));
    std::ofstream record(path.substr(0, path.rfind('/') + 1) + "statusbridge.record", std::ios::app);
    record << path;
    for (int i = 1; i < argc; ++i)
        record << ' ' << argv[i];
    record << '\n';
    return record ? 0 : 1;
}
