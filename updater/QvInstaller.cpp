#include "QvInstaller.h"

#include "Platform.h"
#include "SystemHelpers.h"
#include "UpdaterLog.h"
#include "WideText.h"

namespace {

const wchar_t defaultClientExecutable[] = L"Lumeris.exe";

bool isBareProgramName(const std::wstring &name)
{
    const std::wstring extension = L".exe";
    return name.size() > extension.size()
        && WideText::lowerAscii(name.substr(name.size() - extension.size())) == extension
        && name.find_first_of(L"\\/:") == std::wstring::npos && name.find(L"..") == std::wstring::npos;
}

} // namespace

void QvInstaller::readArgumentsFile()
{
    UpdaterLog &log = UpdaterLog::instance();
    Platform &platform = Platform::current();
    const std::wstring path = getTempFolder() + L"\\UpkeeperArgument.ini";
    log.write(L"Upkeeper arguments file path: %s", path);

    if (!platform.pathExists(path)) {
        log.write(L"Upkeeper arguments file does not exists, setting default values");
    } else {
        log.write(L"Upkeeper arguments file exists, start reading");
        std::string bytes;
        if (!platform.readFile(path, bytes)) {
            log.write(L"Error in opening file : %s", path);
            return;
        }
        const std::wstring content = WideText::validUtf8Prefix(bytes);
        size_t start = 0;
        while (start < content.size()) {
            size_t end = content.find(L'\n', start);
            const bool lineFeed = end != std::wstring::npos;
            if (!lineFeed)
                end = content.size();
            std::wstring line = content.substr(start, end - start);
            start = end + 1;
            if (lineFeed && !line.empty() && line.back() == L'\r')
                line.pop_back();
            const size_t equals = line.find(L'=');
            if (equals != std::wstring::npos)
                argumentsMap[line.substr(0, equals)] = line.substr(equals + 1);
        }
        log.write(L"Reading arguments file completed");
    }

    const struct
    {
        const wchar_t *key;
        std::wstring QvInstaller::*field;
        const wchar_t *defaultValue;
    } known[] = {
        {L"closetext", &QvInstaller::closeText, L"Close"},
        {L"auto_upgrade_inprogress", &QvInstaller::inProgressText, L"Installing..."},
        {L"auto_upgrade_success", &QvInstaller::successText, L"Install successful."},
        {L"auto_upgrade_failed_error", &QvInstaller::failureText,
         L"An error occurred, click <a href=%1>here</a> for more details."},
        {L"auto_upgrade_failed_detail", &QvInstaller::failureDetailText,
         L"If the problem persists please contact your system administrator or try to manually run the installer "
         L"from the downloaded file."},
        {L"title", &QvInstaller::titleText, L"Updating"},
        {L"fail_title", &QvInstaller::failureTitleText, L"Update Installation Error"},
        {L"downloadPathText", &QvInstaller::downloadLinkText, L"Go to Downloaded File"},
        {L"retryInstallationText", &QvInstaller::retryText, L"Retry"},
        {L"lmmeetUrl", &QvInstaller::meetingUrl, L""},
        {L"exeName", &QvInstaller::clientExecutableName, defaultClientExecutable},
    };
    for (const auto &entry : known) {
        const auto found = argumentsMap.find(entry.key);
        this->*entry.field = found != argumentsMap.end() ? found->second : std::wstring(entry.defaultValue);
    }
    if (!isBareProgramName(clientExecutableName)) {
        log.write(L"Client program name refused, using the default");
        clientExecutableName = defaultClientExecutable;
    }
}
