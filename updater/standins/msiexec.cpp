// Stand-in for the system installer, for the updater's tests and for trying
// the upgrade road by hand:
//
//   msiexec /i "<package>" NAME=value ... /quiet   installs the package
//   msiexec /quiet /ju "<package>"                  advertises it (checks it
//                                                   can be read, nothing else)
//
// A package is a small text file of "key=value" lines:
//   file=<relative path>   a file to install (any number, folders made)
//   exitCode=<n>           the installer's exit code (0 by default)
//   delayMs=<n>            a pause before anything changes
//   stepDelayMs=<n>        a pause after each removed or written entry
//   rewriteOptions=0       leaves "instoptions.dat" as it was
//   version=<n.n.n>        the version it installs (the updater reads it;
//                          the installer itself passes it over)
//   program=<relative path> a program to install: a shell script that, when
//                          started, appends one line to "<path>.started":
//                          $HOME, then each argument, separated by "|"
//
// An install works as the real one does on an upgrade, which is what the
// package runner's progress and result rely on: into the folder of the
// property INSTALL_ROOT it first removes the old entries, then writes the
// package's files, and last rewrites "instoptions.dat" (its content kept,
// so its last-write time changes). The exit code travels through the
// updater's exit-code channel. With $UPKEEPER_MSIEXEC_RECORD set, each run
// appends its arguments, separated by "|", as one line to that file.

#include "updater/ExitCodeChannel.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t packageOpenFailed = 1619;
constexpr std::int32_t invalidCommandLine = 1639;
constexpr std::int32_t installFailure = 1603;

struct Package
{
    std::vector<std::string> files;
    std::vector<std::string> programs;
    std::int32_t exitCode = 0;
    long delayMs = 0;
    long stepDelayMs = 0;
    bool rewriteOptions = true;
};

std::string withSlashes(std::string path)
{
    for (char &c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

std::string withoutQuotes(std::string text)
{
    std::string out;
    for (char c : text) {
        if (c != '"')
            out.push_back(c);
    }
    return out;
}

bool readPackage(const std::string &path, Package &package)
{
    std::ifstream file(path);
    if (!file)
        return false;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "file")
            package.files.push_back(value);
        else if (key == "program")
            package.programs.push_back(value);
        else if (key == "exitCode")
            package.exitCode = static_cast<std::int32_t>(std::strtol(value.c_str(), nullptr, 10));
        else if (key == "delayMs")
            package.delayMs = std::strtol(value.c_str(), nullptr, 10);
        else if (key == "stepDelayMs")
            package.stepDelayMs = std::strtol(value.c_str(), nullptr, 10);
        else if (key == "rewriteOptions")
            package.rewriteOptions = value != "0";
    }
    return true;
}

// Only paths that stay inside the installation folder.
bool isInsidePath(const std::string &relative)
{
    if (relative.empty() || relative.front() == '/')
        return false;
    std::istringstream parts(relative);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part == "..")
            return false;
    }
    return true;
}

void pause(long milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::int32_t install(const std::string &packagePath, const std::map<std::string, std::string> &properties)
{
    Package package;
    if (!readPackage(packagePath, package))
        return packageOpenFailed;
    const auto root = properties.find("INSTALL_ROOT");
    if (root == properties.end() || root->second.empty())
        return installFailure;
    const fs::path folder = withSlashes(root->second);
    pause(package.delayMs);

    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return installFailure;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename() == "instoptions.dat")
            continue;
        fs::remove_all(entry.path(), error);
        pause(package.stepDelayMs);
    }
    for (const std::string &relative : package.files) {
        if (!isInsidePath(relative))
            return installFailure;
        const fs::path target = folder / relative;
        fs::create_directories(target.parent_path(), error);
        std::ofstream file(target, std::ios::binary | std::ios::trunc);
        file << "installed from " << fs::path(packagePath).filename().string() << "\n";
        if (!file)
            return installFailure;
        pause(package.stepDelayMs);
    }

    for (const std::string &relative : package.programs) {
        if (!isInsidePath(relative))
            return installFailure;
        const fs::path target = folder / relative;
        fs::create_directories(target.parent_path(), error);
        {
            std::ofstream file(target, std::ios::binary | std::ios::trunc);
            file << "#!/bin/sh\n"
                    "line=\"$HOME\"\n"
                    "for argument in \"$@\"; do line=\"$line|$argument\"; done\n"
                    "printf '%s\\n' \"$line\" >> \"$0.started\"\n";
            if (!file)
                return installFailure;
        }
        fs::permissions(target, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error)
            return installFailure;
    }

    if (!package.rewriteOptions)
        return package.exitCode;
    const fs::path options = folder / "instoptions.dat";
    std::string content = "[Features]\r\n";
    {
        std::ifstream old(options, std::ios::binary);
        if (old) {
            std::ostringstream buffer;
            buffer << old.rdbuf();
            content = buffer.str();
        }
    }
    const fs::path temporary = folder / "instoptions.dat.new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << content;
        if (!file)
            return installFailure;
    }
    fs::rename(temporary, options, error);
    if (error)
        return installFailure;
    return package.exitCode;
}

std::int32_t run(const std::vector<std::string> &arguments)
{
    std::string mode;
    std::string packagePath;
    std::map<std::string, std::string> properties;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if ((argument == "/i" || argument == "/ju") && i + 1 < arguments.size()) {
            mode = argument;
            packagePath = withSlashes(withoutQuotes(arguments[++i]));
        } else if (argument.front() != '/') {
            // A property the runner wrapped in apostrophes is read without them.
            std::string property = argument;
            if (property.size() >= 2 && property.front() == '\'' && property.back() == '\'')
                property = property.substr(1, property.size() - 2);
            const size_t equals = property.find('=');
            if (equals != std::string::npos)
                // The value as the command line's quoting gave it, a quote in it
                // included.
                properties[property.substr(0, equals)] = property.substr(equals + 1);
        }
    }
    if (mode.empty() || packagePath.empty())
        return invalidCommandLine;
    if (mode == "/ju") {
        Package package;
        return readPackage(packagePath, package) ? 0 : packageOpenFailed;
    }
    return install(packagePath, properties);
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '\0')
            arguments.emplace_back(argv[i]);
    }
    if (const char *record = std::getenv("UPKEEPER_MSIEXEC_RECORD")) {
        std::ofstream file(record, std::ios::app);
        for (size_t i = 0; i < arguments.size(); ++i)
            file << (i ? "|" : "") << arguments[i];
        file << "\n";
    }
    const std::int32_t exitCode = run(arguments);
    ExitCodeChannel::report(exitCode);
    return static_cast<int>(exitCode & 0xFF);
}
