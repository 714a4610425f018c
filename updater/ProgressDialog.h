#pragma once

// The updater's only window: a status line and a progress bar while the
// installer runs; the success text; or, after a failure, a text linking to
// the installation logs with Retry, "Go to Downloaded File" and Close. It is
// placed at the work-area corner of the monitor where the client last showed
// its login window.
//
// Only two kinds of address are ever opened from its links: the log folder
// the updater put there itself, and http or https addresses. "Go to
// Downloaded File" opens the package's folder only when it lies inside the
// user's upgrade folder.

#include "updater/DialogHost.h"

#include <atomic>
#include <string>

class ProgressDialog
{
public:
    enum State { InProgress = 0, Succeeded = 1, Failed = 2 };

    ProgressDialog(DialogHost &host, const std::wstring &title, const std::wstring &inProgressText,
                   const std::wstring &successText, const std::wstring &failedErrorText,
                   const std::wstring &failedDetailText, const std::wstring &closeText, const std::wstring &packagePath,
                   const std::wstring &failTitle, const std::wstring &downloadPathText, const std::wstring &retryText);

    // Runs the dialog on the calling thread until it ends; returns at once
    // without a desktop.
    void show();
    // From the watcher thread.
    void setProgress(int value);
    void setState(int state);
    void close();

    void setRetryRequested(bool requested) { m_retryRequested = requested; }
    bool isRetryRequested() const { return m_retryRequested; }
    int progress() const { return m_progress; }

    // The package's folder when it may be opened, else empty.
    std::wstring downloadFolder() const;
    // Whether a link of the failure text may be opened.
    static bool isOpenableAddress(const std::wstring &address);

private:
    void placeDialog();
    void createControls();
    void handleAction(DialogHost::Action action, int linkIndex, const std::wstring &address);

    DialogHost &m_host;
    std::wstring m_title;
    std::wstring m_inProgressText;
    std::wstring m_successText;
    std::wstring m_failedErrorText;
    std::wstring m_failedDetailText;
    std::wstring m_closeText;
    std::wstring m_packagePath;
    std::wstring m_failTitle;
    std::wstring m_downloadPathText;
    std::wstring m_retryText;
    std::atomic<int> m_progress{0};
    std::atomic<bool> m_retryRequested{false};
};
