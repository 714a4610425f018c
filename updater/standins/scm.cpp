// Stand-in for the service control manager, for the updater's tests and for
// trying the service by hand:
//
//   scm --record=<file> [--stop-after-ms=<n>] <program> [arguments...]
//
// Starts the program as a service: its end of a control channel is
// descriptor 4, named in $UPKEEPER_SERVICE_CHANNEL (see LinuxPlatform). Each
// status report the service makes is appended to the record file as one
// line "<state> <controls accepted> <exit code> <check point>". With
// --stop-after-ms, a stop control is relayed that long after the service
// first reported running; a line "stop" on standard input relays one at
// once. Ends with the service process's exit status.

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int serviceDescriptor = 4;

std::mutex s_scmSendMutex;

void sendStop(int fd)
{
    std::lock_guard<std::mutex> lock(s_scmSendMutex);
    const char line[] = "control 1\n";
    if (::send(fd, line, sizeof line - 1, MSG_NOSIGNAL) < 0)
        std::cerr << "scm: the stop could not be relayed\n";
}

} // namespace

int main(int argc, char **argv)
{
    std::string recordPath;
    long stopAfterMs = -1;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string argument = argv[first];
        if (argument.compare(0, 9, "--record=") == 0)
            recordPath = argument.substr(9);
        else if (argument.compare(0, 16, "--stop-after-ms=") == 0)
            stopAfterMs = std::strtol(argument.c_str() + 16, nullptr, 10);
        else
            break;
    }
    if (recordPath.empty() || first >= argc) {
        std::cerr << "usage: scm --record=<file> [--stop-after-ms=<n>] <program> [arguments...]\n";
        return 2;
    }

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        std::perror("scm: socketpair");
        return 2;
    }
    std::vector<std::string> environment;
    for (char **entry = environ; entry && *entry; ++entry) {
        if (std::strncmp(*entry, "UPKEEPER_SERVICE_CHANNEL=", 25) != 0)
            environment.emplace_back(*entry);
    }
    environment.push_back("UPKEEPER_SERVICE_CHANNEL=" + std::to_string(serviceDescriptor));
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(&entry[0]);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], serviceDescriptor);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, argv[first], &actions, nullptr, argv + first, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (error != 0) {
        std::cerr << "scm: cannot start " << argv[first] << ": " << std::strerror(error) << "\n";
        return 2;
    }
    const int channel = ends[0];

    std::thread stdinRelay([channel] {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line == "stop")
                sendStop(channel);
        }
    });
    stdinRelay.detach();

    std::ofstream record(recordPath, std::ios::app);
    std::thread stopTimer;
    std::string pending;
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(channel, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        pending.append(buffer, static_cast<size_t>(got));
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::istringstream line(pending.substr(0, end));
            pending.erase(0, end + 1);
            std::string word;
            unsigned state = 0;
            line >> word >> state;
            if (word != "status")
                continue;
            std::string rest;
            std::getline(line, rest);
            record << state << rest << std::endl;
            if (state == 4 && stopAfterMs >= 0 && !stopTimer.joinable()) {
                stopTimer = std::thread([channel, stopAfterMs] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(stopAfterMs));
                    sendStop(channel);
                });
            }
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (stopTimer.joinable())
        stopTimer.join();
    ::close(channel);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}
