/*
 * Shows how an installer run is going and turns the user's clicks into actions. The dialog draws
 * nothing itself: show() fills the controls through the DialogHost, places the window and hands
 * the host a callback that leads to handleAction. While show() blocks, another thread reports
 * through setProgress, setState and close, which is why the progress value and the retry flag are
 * atomic. The caller learns of a retry by reading the flag after show() has returned. Addresses
 * and folders pass isOpenableAddress or downloadFolder before they reach the shell.
 */
#include "updater/ProgressDialog.h"

#include "updater/Platform.h"
#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"
#include "updater/WideText.h"

#include <cerrno>
#include <climits>
#include <cwchar>

namespace {

using Control = DialogHost::Control;

// A decimal 32-bit integer with optional leading blanks and sign, nothing
// behind it.
bool toInteger(const std::wstring &text, int &value)
{
    // wcstol alone cannot tell "0" from no number, so three checks follow: errno for overflow, an
    // unmoved end for no digits, and a character left at end for trailing text. "-120" gives -120,
    // while "12px" is refused.
    if (text.empty())
        return false;
    wchar_t *end = nullptr;
    // wcstol sets errno on overflow but does not clear it on success, so an old error would make a
    // good number fail. The INT_MIN and INT_MAX tests matter where long is wider than int.
    errno = 0;
    const long number = std::wcstol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != L'\0' || number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

std::wstring withSlashes(std::wstring path)
{
    for (wchar_t &c : path) {
        if (c == L'\\')
            c = L'/';
    }
    return path;
}

// Looks at whole path components, so "a/../b" is caught and "a..b" is not. It splits at forward
// slashes only; the path must have gone through withSlashes first.
bool hasWayUp(const std::wstring &path)
{
    size_t start = 0;
    // With start equal to the size, the last component is empty, as in "a/"; the next step moves
    // start past the end and finishes the loop.
    while (start <= path.size()) {
        size_t end = path.find(L'/', start);
        if (end == std::wstring::npos)
            end = path.size();
        if (path.compare(start, end - start, L"..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

// The host is kept by reference and must outlive the dialog.
ProgressDialog::ProgressDialog(DialogHost &host, const std::wstring &title, const std::wstring &inProgressText,
                               const std::wstring &successText, const std::wstring &failedErrorText,
                               const std::wstring &failedDetailText, const std::wstring &closeText,
                               const std::wstring &packagePath, const std::wstring &failTitle,
                               const std::wstring &downloadPathText, const std::wstring &retryText)
    : m_host(host)
    , m_title(title)
    , m_inProgressText(inProgressText)
    , m_successText(successText)
    , m_failedErrorText(failedErrorText)
    , m_failedDetailText(failedDetailText)
    , m_closeText(closeText)
    , m_packagePath(packagePath)
    , m_failTitle(failTitle)
    , m_downloadPathText(downloadPathText)
    , m_retryText(retryText)
{
}

void ProgressDialog::show()
{
    if (!m_host.hasDesktop()) {
        UpdaterLog::instance().write(L"No interactive desktop, progress is not shown");
        return;
    }
    createControls();
    placeDialog();
    m_host.run([this](DialogHost::Action action, int linkIndex, const std::wstring &address) {
        handleAction(action, linkIndex, address);
    });
}

void ProgressDialog::placeDialog()
{
    const std::wstring settings = getApplicationSettingPath();
    const std::wstring x = readIniValue(settings, L"loginWindow", L"x");
    const std::wstring y = readIniValue(settings, L"loginWindow", L"y");
    if (x.empty() || y.empty())
        return;
    UpdaterLog::instance().write(L"Position of client was x:%s and y: %s", x, y);
    int pointX = 0;
    int pointY = 0;
    // A position that is no number leaves the dialog where it is.
    if (!toInteger(x, pointX) || !toInteger(y, pointY))
        return;
    // The saved point selects a monitor and the window goes to that monitor's work-area origin,
    // not to the point itself. If the lookup fails, the origin falls back to 0, 0.
    int left = 0;
    int top = 0;
    if (!m_host.workAreaOrigin(pointX, pointY, left, top)) {
        UpdaterLog::instance().write(L"MonitorFromPoint failed.");
        left = 0;
        top = 0;
    }
    m_host.moveTo(left, top, true);
}

void ProgressDialog::createControls()
{
    m_host.setText(Control::StatusLine, L"UPGRADE IN PROGRESS...");
    m_host.setText(Control::FailureLink, m_failedErrorText + L"\n\n" + m_failedDetailText);
    m_host.setVisible(Control::FailureLink, false);
    // Uses the stored value rather than zero, so progress reported before the controls were set up
    // is kept.
    m_host.setProgress(m_progress);
    m_host.setVisible(Control::ProgressBar, true);
    m_host.setCaption(m_title);
    m_host.setText(Control::CloseButton, m_closeText);
    m_host.setText(Control::RetryButton, m_retryText);
    m_host.setText(Control::DownloadButton, m_downloadPathText);
    m_host.setVisible(Control::CloseButton, false);
    m_host.setVisible(Control::RetryButton, false);
    m_host.setVisible(Control::DownloadButton, false);
}

// Values are clamped before the comparison: 130 becomes 100, and a following 140 is also 100 and
// causes no further call to the host.
void ProgressDialog::setProgress(int value)
{
    // The watcher's estimate can overshoot; the bar shows at most full.
    const int clamped = value < 0 ? 0 : value > 100 ? 100 : value;
    if (clamped == m_progress)
        return;
    m_progress = clamped;
    m_host.setProgress(clamped);
}

void ProgressDialog::setState(int state)
{
    switch (state) {
    case InProgress:
        m_host.setText(Control::StatusLine, m_inProgressText);
        break;
    case Succeeded:
        m_host.setText(Control::StatusLine, m_successText);
        m_host.setVisible(Control::CloseButton, true);
        break;
    // Failure swaps the progress bar for the linked text and offers all three buttons. Success
    // leaves the bar visible and adds just the close button.
    case Failed:
        m_host.setText(Control::StatusLine, std::wstring());
        m_host.setVisible(Control::CloseButton, true);
        m_host.setVisible(Control::ProgressBar, false);
        m_host.setVisible(Control::FailureLink, true);
        m_host.setVisible(Control::DownloadButton, true);
        m_host.setVisible(Control::RetryButton, true);
        m_host.setCaption(m_failTitle);
        break;
    default:
        break;
    }
}

void ProgressDialog::close()
{
    m_host.end();
}

// Returns the folder with forward slashes. The way-up test has to come with the prefix test, since
// a path such as "upgrade_packages/../x" begins correctly yet leads elsewhere.
std::wstring ProgressDialog::downloadFolder() const
{
    const std::wstring package = withSlashes(m_packagePath);
    const size_t slash = package.rfind(L'/');
    if (slash == std::wstring::npos || hasWayUp(package))
        return std::wstring();
    const std::wstring folder = package.substr(0, slash);
    const std::wstring roaming = getFolderPath(Csidl::RoamingAppData);
    if (roaming.empty())
        return std::wstring();
    const std::wstring upgradeFolder = withSlashes(roaming) + L"/Kestrana/Lumeris/upgrade_packages";
    // The slash added to the prefix makes the match end at a component: "upgrade_packages/7" is
    // accepted, "upgrade_packages_old" is not.
    if (folder != upgradeFolder && folder.compare(0, upgradeFolder.size() + 1, upgradeFolder + L"/") != 0)
        return std::wstring();
    return folder;
}

bool ProgressDialog::isOpenableAddress(const std::wstring &address)
{
    const std::wstring lower = WideText::lowerAscii(address);
    if (lower.compare(0, 7, L"http://") == 0 || lower.compare(0, 8, L"https://") == 0)
        return address.find_first_of(L" \t\r\n\"") == std::wstring::npos;

    // The log folder, which the updater wrote into the failure text itself.
    const std::wstring logFile = UpdaterLog::instance().logFilePath();
    const size_t slash = logFile.rfind(L'/');
    if (logFile.empty() || slash == std::wstring::npos)
        return false;
    std::wstring target = address;
    if (target.size() >= 2 && target.front() == L'"' && target.back() == L'"')
        target = target.substr(1, target.size() - 2);
    const std::wstring logFolder = withSlashes(logFile.substr(0, slash));
    target = withSlashes(target);
    // The failure text names the folder as a file address: "file:///"
    // followed by the folder, which may begin with a separator of its own.
    if (WideText::lowerAscii(target.substr(0, 7)) == L"file://") {
        const size_t start = target.find_first_not_of(L'/', 7);
        target = (logFolder.compare(0, 1, L"/") == 0 ? L"/" : L"")
            + (start == std::wstring::npos ? std::wstring() : target.substr(start));
    }
    return target == logFolder || target == logFolder + L"/";
}

void ProgressDialog::handleAction(DialogHost::Action action, int linkIndex, const std::wstring &address)
{
    Platform &platform = Platform::current();
    switch (action) {
    case DialogHost::Action::Close:
        m_host.end();
        break;
    case DialogHost::Action::Retry:
        // The flag is set before the dialog ends, because the caller reads it as soon as show()
        // returns.
        m_retryRequested = true;
        m_host.end();
        break;
    case DialogHost::Action::Download: {
        const std::wstring folder = downloadFolder();
        if (folder.empty())
            UpdaterLog::instance().write(L"Download folder is outside the upgrade folder, not opened");
        else
            platform.openInShell(L"explore", folder);
        // The dialog ends even if the folder was refused, unlike a link click, which leaves it
        // open.
        m_host.end();
        break;
    }
    case DialogHost::Action::LinkClicked:
        if (linkIndex != 0)
            break;
        if (isOpenableAddress(address))
            platform.openInShell(L"open", address);
        else
            UpdaterLog::instance().write(L"Link address refused");
        break;
    }
}
