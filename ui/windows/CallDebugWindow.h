#pragma once

// The media statistics of one call (codecs, rates, delays, loss, quality
// scores) for diagnosis. The session UI data creates it for a running call
// (createCallDebugWindow), loads its page, which shows the window, and
// deletes it when the call or the session goes. The window owns the call's
// debug information object (published to the page as "debugInfo").
//
// Ctrl+Alt+Shift+R in the window sets the statistics' counters back to zero;
// F5 in the page reads the call again.

#include "commscore/CountedRef.h"
#include "ui/windows/CallDebugWindowBase.h"

#include <QPointer>

class Call;

class CallDebugWindow : public CallDebugWindowBase
{
    Q_OBJECT

public:
    CallDebugWindow(const CountedRef<Call> &call, QWindow *parent = nullptr);
    ~CallDebugWindow() override;

    static QString pageUrl();
    static QSize defaultSize();

    // The call's debug information object (owned; null only once deleted).
    QObject *debugInfo() const { return m_debugInfo.data(); }

    // Publishes debugInfo and loads the page; shows the window and answers
    // true when the page loaded, else the window stays hidden.
    virtual bool loadPage();
    // Runs the reset of the debug information's counters; nothing when the
    // window holds no debug information object of the core.
    void callDebugObject();

protected:
    // For tests: replaces the debug information object (not owned).
    void replaceDebugInfo(QObject *object) { m_debugInfo = object; }

private:
    QPointer<QObject> m_debugInfo;
};

// The debug window of the call, without parent and not yet shown.
CallDebugWindow *createCallDebugWindow(const CountedRef<Call> &call);
