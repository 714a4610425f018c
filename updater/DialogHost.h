#pragma once

// Where the progress dialog appears: a window on a desktop, or a recorder in
// tests. The dialog's logic (ProgressDialog) decides every text, control
// and caption; a host only shows them and reports what the user does.
//
// run() shows the dialog and returns when it has ended; it calls the action
// handler on its own thread. Every other call may come from any thread
// (the package runner's watcher reports progress while the dialog runs),
// also before run() and after it returned; end() before run() makes run()
// return at once.

#include <functional>
#include <string>

class DialogHost
{
public:
    enum class Control { StatusLine, ProgressBar, FailureLink, CloseButton, RetryButton, DownloadButton };
    enum class Action { Close, Retry, Download, LinkClicked };

    virtual ~DialogHost() = default;

    // False without an interactive desktop: the dialog then never shows.
    virtual bool hasDesktop() = 0;
    // The top-left corner of the work area of the monitor holding the point,
    // or of the primary monitor; false when no monitor is known.
    virtual bool workAreaOrigin(int x, int y, int &left, int &top) = 0;

    virtual void setCaption(const std::wstring &caption) = 0;
    // The failure link's text may hold "<a href=...>" links.
    virtual void setText(Control control, const std::wstring &text) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    // 0 to 100.
    virtual void setProgress(int value) = 0;
    virtual void moveTo(int left, int top, bool topmost) = 0;

    // linkIndex and address are set for LinkClicked only; Escape and the
    // window's close box report Close.
    using ActionHandler = std::function<void(Action action, int linkIndex, const std::wstring &address)>;
    virtual void run(const ActionHandler &handler) = 0;
    virtual void end() = 0;
};
