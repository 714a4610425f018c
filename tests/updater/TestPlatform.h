/*
 * Replaces chosen answers of the Linux platform during a test. Constructing an object makes it the
 * current platform and destroying it puts the former one back, so nested objects must go in
 * reverse order. In between, the overrides look at public fields that the test sets, and where a
 * field is unset they pass the call on to LinuxPlatform. Some also record what was started or
 * opened, for the test to read later.
 */
#pragma once

// The Linux platform with a few answers replaced, installed as the current
// platform for as long as it lives.

#include "updater/LinuxPlatform.h"

#include <optional>

class TestPlatform : public LinuxPlatform
{
public:
    TestPlatform() { m_previous = Platform::setCurrent(this); }
    ~TestPlatform() override { Platform::setCurrent(m_previous); }

    std::optional<LocalTime> fixedTime;
    bool folderPathFails = false;
    // Unset: the real answer; a version of 0 fails the version call; a
    // native architecture of -1 means the native call is not there.
    std::optional<unsigned> version;
    // Zero is a valid answer here; only negative values make the call fail.
    std::optional<int> nativeArchitecture;
    std::optional<int> architecture;
    bool startedAsService = false;
    std::vector<std::pair<std::wstring, std::wstring>> opened; // verb, target
    // Unset: the simulation's answer.
    std::optional<bool> admin;
    std::optional<bool> writeAccess;
    // The parent's id, or none; and how many looks find it still running
    // (-1: always).
    std::optional<std::uint32_t> parentId;
    int parentLooksRunning = 0;
    int parentLooks = 0;
    // Not owned: the test keeps the host alive for as long as the platform may hand it out.
    DialogHost *host = nullptr;
    int startedProcesses = 0;
    std::vector<std::wstring> startedAsUser; // the programs
    bool startProcessAsUser(UserToken token, const std::wstring &file, const std::vector<std::wstring> &arguments,
                            const EnvironmentBlock &environment, ProcessHandle &process) override
    {
        // Recorded before the real call, so a start that fails is listed too.
        startedAsUser.push_back(file);
        return LinuxPlatform::startProcessAsUser(token, file, arguments, environment, process);
    }
    // Unset: the running program.
    std::optional<std::wstring> moduleFile;
    bool replaceFails = false;

    std::wstring moduleFileName() override { return moduleFile ? *moduleFile : LinuxPlatform::moduleFileName(); }
    bool replaceFile(const std::wstring &from, const std::wstring &to) override
    {
        if (replaceFails)
            return fail(WinError::AccessDenied);
        return LinuxPlatform::replaceFile(from, to);
    }

    LocalTime localTime() override { return fixedTime ? *fixedTime : LinuxPlatform::localTime(); }
    std::wstring folderPath(int csidl) override
    {
        if (folderPathFails) {
            // Leaves an error code behind as well, since the empty path alone would not tell the
            // caller why.
            fail(WinError::FileNotFound);
            return std::wstring();
        }
        return LinuxPlatform::folderPath(csidl);
    }
    bool versionMajor(unsigned &major) override
    {
        if (!version)
            return LinuxPlatform::versionMajor(major);
        // With version 10 the caller gets 10 and true; with 0 it gets 0 and false.
        major = *version;
        return *version != 0;
    }
    bool nativeProcessorArchitecture(int &value) override
    {
        if (!nativeArchitecture)
            return LinuxPlatform::nativeProcessorArchitecture(value);
        value = *nativeArchitecture;
        return *nativeArchitecture >= 0;
    }
    int processorArchitecture() override
    {
        return architecture ? *architecture : LinuxPlatform::processorArchitecture();
    }

    bool runServiceDispatcher(const std::wstring &name, const std::function<void()> &serviceMain) override
    {
        if (!startedAsService)
            return LinuxPlatform::runServiceDispatcher(name, serviceMain);
        // Runs the service's main function on the calling thread, so the dispatcher returns only
        // once it has finished.
        serviceMain();
        return true;
    }
    bool startProcess(const std::wstring &verb, const std::wstring &file, const std::wstring &parameters,
                      bool showWindow, ProcessHandle &process) override
    {
        ++startedProcesses;
        return LinuxPlatform::startProcess(verb, file, parameters, showWindow, process);
    }

    bool isUserAdmin() override { return admin ? *admin : LinuxPlatform::isUserAdmin(); }
    bool hasWriteAccess(const std::wstring &path) override
    {
        if (!writeAccess)
            return LinuxPlatform::hasWriteAccess(path);
        // fail() is reached only when access is denied, so a granted answer leaves the last error
        // alone.
        return *writeAccess || fail(WinError::AccessDenied);
    }
    bool parentProcessId(std::uint32_t process, std::uint32_t &parent) override
    {
        if (!parentId)
            return LinuxPlatform::parentProcessId(process, parent);
        parent = *parentId;
        return true;
    }
    bool processExists(std::uint32_t process) override
    {
        // Only the preset parent is simulated; other process ids get the real answer.
        if (!parentId || process != *parentId)
            return LinuxPlatform::processExists(process);
        // Counted before comparing: with parentLooksRunning at 2, the first two looks find the
        // parent running and the third does not. With 0 it is already gone at the first look.
        ++parentLooks;
        return parentLooksRunning < 0 || parentLooks <= parentLooksRunning;
    }
    DialogHost &dialogHost() override { return host ? *host : LinuxPlatform::dialogHost(); }
    // No desktop unless a test asks for one, whatever the shell has.
    bool display = false;
    // Answers from the field alone, without asking LinuxPlatform, so results do not depend on the
    // session the tests run in.
    bool hasDisplay() override { return display; }

    bool openInShell(const std::wstring &verb, const std::wstring &target) override
    {
        // Only noted and reported as a success; nothing is really opened.
        opened.emplace_back(verb, target);
        return true;
    }

private:
    Platform *m_previous = nullptr;
};
