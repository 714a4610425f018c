#include "updater/PackageRunner.h"

#include "updater/CommandLine.h"
#include "updater/ProgressDialog.h"
#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"
#include "updater/UpgradeRequest.h"

#include <cstdlib>
#include <cwchar>

namespace {

std::wstring withBackslashes(std::wstring path)
{
    for (wchar_t &c : path) {
        if (c == L'/')
            c = L'\\';
    }
    return path;
}

// One byte per character, as the command interpreter reads a batch file;
// false when a character has no single-byte form.
bool toSingleBytes(const std::wstring &text, std::string &bytes)
{
    bytes.clear();
    for (wchar_t c : text) {
        if (static_cast<std::uint32_t>(c) > 0xFF)
            return false;
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    }
    return true;
}

} // namespace

PackageRunner::PackageRunner(const std::wstring &packagePath, const std::vector<std::wstring> &properties,
                             const std::wstring &installFolder, ProgressDialog &dialog, const std::wstring &exeName)
    : m_packagePath(packagePath)
    , m_properties(properties)
    , m_installFolder(installFolder)
    , m_optionsFilePath(installFolder + L"/instoptions.dat")
    , m_exeName(exeName)
    , m_dialog(dialog)
{
}

PackageRunner::~PackageRunner()
{
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stop = true;
    }
    m_stopChanged.notify_all();
    joinWatcher();
    deleteBatchFile();
}

std::wstring PackageRunner::buildMsiProperties(const std::vector<std::wstring> &properties)
{
    std::wstring text;
    for (std::wstring property : properties) {
        if (property.size() >= 2 && property.find(L"/D") != std::wstring::npos) {
            for (size_t i = 1; i < property.size(); ++i) {
                if (property[i] == L'/')
                    property[i] = L'\\';
            }
            property = L"'" + property + L"'";
        }
        text += L"   " + property;
    }
    return text;
}

std::wstring PackageRunner::installerArguments(const std::wstring &packagePath,
                                               const std::vector<std::wstring> &properties)
{
    return L" /i \"" + withBackslashes(packagePath) + L"\"  " + buildMsiProperties(properties) + L" /quiet ";
}

std::wstring PackageRunner::batchFileText(const std::wstring &systemFolder, const std::wstring &packagePath,
                                          const std::vector<std::wstring> &properties)
{
    const std::wstring start = L"start /wait " + systemFolder + L"\\msiexec.exe";
    return start + L" /quiet  /ju  \"" + withBackslashes(packagePath) + L"\" \r\n" + start
        + installerArguments(packagePath, properties) + L"\r\n";
}

bool PackageRunner::startInstall(bool useBatch, bool elevate)
{
    UpdaterLog &log = UpdaterLog::instance();
    m_started = false;
    log.write(L"startInstall() started installation, calculating the modified date and time of the previously "
              L"installed instoptions.dat file");
    {
        ImpersonationScope asUser(m_user);
        m_optionsStampBefore = getFileModifiedTime(m_optionsFilePath);
        m_startCount = countInstalledFiles(m_installFolder, std::wstring());
    }

    bool show = false;
    if (m_user) {
        const std::wstring arguments = installerArguments(m_userPackagePath, m_properties);
        m_started = m_child.startAsUser(m_user, m_userEnvironment, getSystemFolder() + L"\\msiexec.exe", arguments);
        log.write(L"executing msiexec as the session's user with : %s", arguments);
    } else if (useBatch) {
        if (!writeBatchFile(batchFileText(getSystemFolder(), m_packagePath, m_properties))) {
            log.write(L"Failed to Create the bat file for msi package");
            return false;
        }
        const std::wstring parameters =
            L"--run-update-via-bat " + CommandLine::quoted(std::wstring(batchFileOption) + m_batchFilePath);
        m_started = m_child.start(Platform::current().moduleFileName(), parameters, elevate, show);
    } else {
        const std::wstring arguments = installerArguments(m_packagePath, m_properties);
        m_started = m_child.start(getSystemFolder() + L"\\msiexec.exe", arguments, elevate, show);
        log.write(L"executing msiexec with : %s", arguments);
    }

    if (m_started) {
        m_watcher = std::thread(&PackageRunner::watchInstallFolder, this);
        log.write(L"Started installer watcher thread.");
    }
    return m_started;
}

bool PackageRunner::writeBatchFile(const std::wstring &text)
{
    UpdaterLog &log = UpdaterLog::instance();
    std::string bytes;
    if (!toSingleBytes(text, bytes)) {
        log.write(L"The bat file entries hold a character with no single-byte form");
        return false;
    }
    Platform &platform = Platform::current();
    const std::wstring temp = getTempFolder();
    if (temp.empty())
        return false;
    m_batchFolder = platform.createUniquePrivateDirectory(temp + L"installerMsiBatch-");
    if (m_batchFolder.empty()) {
        log.write(L"Failed to create a private folder for the bat file, Error: %d", platform.lastError());
        return false;
    }
    const std::wstring path = m_batchFolder + L"\\" + batchFileName;
    const size_t lineEnd = text.find(L"\r\n");
    log.write(L"creating & adding bat file entries : %s", text.substr(0, lineEnd));
    log.write(L"adding bat file entries : %s", text.substr(lineEnd + 2, text.size() - lineEnd - 4));
    // Written once and left read-only, so nothing changes it while it runs.
    if (!platform.createNewFile(path, bytes, true)) {
        log.write(L"Failed to write the bat file %s, Error: %d", path, platform.lastError());
        platform.removeDirectory(m_batchFolder);
        m_batchFolder.clear();
        return false;
    }
    m_batchFilePath = path;
    return true;
}

void PackageRunner::deleteBatchFile()
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    if (m_batchFilePath.empty()) {
        log.write(L"Error deleting Batch file, Error: %d ", WinError::FileNotFound);
    } else if (platform.deleteFile(m_batchFilePath)) {
        log.write(L"Batch File successfully deleted");
    } else {
        log.write(L"Error deleting Batch file, Error: %d ", platform.lastError());
    }
    if (!m_batchFolder.empty())
        platform.removeDirectory(m_batchFolder);
}

std::int32_t PackageRunner::waitForInstallerToComplete()
{
    UpdaterLog::instance().write(L"waitForInstallerToComplete waiting for installer to complete in ms %d",
                                 m_timeoutMilliseconds);
    return m_child.waitForCompletion(m_timeoutMilliseconds);
}

void PackageRunner::joinWatcher()
{
    if (m_watcher.joinable())
        m_watcher.join();
}

bool PackageRunner::installationSucceeded()
{
    joinWatcher();
    return m_succeeded;
}

std::int32_t PackageRunner::exitCode()
{
    joinWatcher();
    if (m_timedOut)
        return static_cast<std::int32_t>(WinError::StillActive);
    return m_child.getExitCode();
}

bool PackageRunner::stopRequested(std::chrono::milliseconds within)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    return m_stopChanged.wait_for(lock, within, [this] { return m_stop; });
}

int PackageRunner::countInstalledFiles(const std::wstring &folder, const std::wstring &name)
{
    const std::wstring path = folder + name + L"\\";
    std::vector<FolderEntry> entries;
    if (!Platform::current().listFolder(path, entries))
        return 0;
    int count = 0;
    for (const FolderEntry &entry : entries) {
        if (entry.attributes == FileAttribute::Directory)
            count += countInstalledFiles(path, entry.name) + 1;
        else
            ++count;
    }
    return count;
}

int PackageRunner::progressDenominator(int startCount)
{
    return startCount > 5 ? 2 * startCount : 400;
}

void PackageRunner::watchInstallFolder(PackageRunner *runner)
{
    if (!runner) {
        UpdaterLog::instance().write(L"Something went wrong, watchInstallFolder thread param should not be NULL");
        return;
    }
    runner->watch();
}

void PackageRunner::watch()
{
    UpdaterLog &log = UpdaterLog::instance();
    // A per-user installation folder is looked into as its user.
    ImpersonationScope asUser(m_user);
    const int denominator = progressDenominator(m_startCount);
    int previous = m_startCount;
    long long sum = 0;
    int nextLog = 0;
    log.write(L"Started watcher thread for progress bar.");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_timeoutMilliseconds);
    bool stopped = false;
    for (;;) {
        const int count = countInstalledFiles(m_installFolder, std::wstring());
        sum += std::abs(count - previous);
        previous = count;
        const int progress = static_cast<int>(static_cast<double>(sum) * 100.0 / denominator + 0.5);
        m_dialog.setProgress(progress);
        if (progress >= nextLog) {
            nextLog = progress + 10;
            log.write(L"Completed percentage %d,  Total files: %d ", progress, denominator);
        }
        m_dialog.setState(ProgressDialog::InProgress);
        if (stopRequested(std::chrono::milliseconds(1000))) {
            stopped = true;
            break;
        }
        if (!m_started || !m_child.isRunning())
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            m_timedOut = true;
            log.write(L"Installer still running after %d ms, giving up", m_timeoutMilliseconds);
            break;
        }
    }
    m_dialog.setProgress(100);
    const bool ok = !stopped && !m_timedOut && checkInstallationResult();
    m_dialog.setState(ok ? ProgressDialog::Succeeded : ProgressDialog::Failed);
    log.write(L"Installer completed with %s", ok ? L"success " : L"failure ");
    if (ok) {
        stopRequested(std::chrono::milliseconds(2000));
        m_dialog.close();
    }
}

bool PackageRunner::checkInstallationResult()
{
    UpdaterLog &log = UpdaterLog::instance();
    std::string ignored;
    const bool programThere = Platform::current().readFile(m_installFolder + L"\\" + m_exeName, ignored);
    log.write(L"Calculating the modified date and time of the installed instoptions.dat file");
    const std::wstring stampAfter = getFileModifiedTime(m_optionsFilePath);
    const std::int32_t code = m_child.getExitCode();
    const bool changed = stampAfter != m_optionsStampBefore;
    log.write(L"Exit code of the installer is %d and is the modifided time changed for the file : %d", code,
              changed ? 1 : 0);
    m_succeeded = code == 0 && programThere && changed;
    return m_succeeded;
}

std::wstring PackageRunner::formatFileWriteTime(const LocalTime &time)
{
    wchar_t text[systemPathCapacity];
    const int length = std::swprintf(text, systemPathCapacity, L"%02d/%02d/%d  %02d:%02d:%02d", time.month, time.day,
                                     time.year, time.hour, time.minute, time.second);
    if (length < 0) {
        UpdaterLog::instance().write(L"Failure in converting Specific local time to LPSTR");
        return std::wstring();
    }
    return std::wstring(text, static_cast<size_t>(length));
}

std::wstring PackageRunner::getFileModifiedTime(const std::wstring &path)
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    LocalTime time;
    if (!platform.fileLastWriteTime(path, time)) {
        log.write(L"CreateFile failed with %d for the file installer option data file", platform.lastError());
        return std::wstring();
    }
    const std::wstring stamp = formatFileWriteTime(time);
    if (stamp.empty())
        log.write(L"GetLastWriteTime failed for the file installer option data file");
    return stamp;
}
