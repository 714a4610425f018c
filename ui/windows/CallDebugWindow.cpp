/*
 * Shows the debug information of one call and lets a key sequence reset its statistics.
 * Construction makes the information object and the shortcut, but the window appears only once
 * loadPage() has published that object and loaded the page.
 */
#include "ui/windows/CallDebugWindow.h"

#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallDebugInfo.h"
#include "menus/model/KeyboardShortcuts.h"
#include "platform/Log.h"
#include "ui/framework/window/CallbackObject.h"

CallDebugWindow::CallDebugWindow(const CountedRef<Call> &call, QWindow *parent)
    : CallDebugWindowBase(parent)
{
    LOG_SCOPE();
    // The window is the object's parent and deletes it; the guarded pointer only observes it.
    m_debugInfo = new CallDebugInfo(call, this);
    resize(defaultSize());
    addComponent(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlAltShiftR),
                 new CallbackObject([this] { callDebugObject(); }, this));
}

CallDebugWindow::~CallDebugWindow() = default;

QString CallDebugWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/CallDebug/CallDebugInfoWebRTC.qml");
}

QSize CallDebugWindow::defaultSize()
{
    return QSize(720, 640);
}

bool CallDebugWindow::loadPage()
{
    setContextProperty(QStringLiteral("debugInfo"), m_debugInfo.data());
    if (!QmlWindow::loadPage(pageUrl()))
        return false;
    QWindow::show();
    return true;
}

void CallDebugWindow::callDebugObject()
{
    // The cast gives null for a deleted object or one of another type, such as a replacement set
    // by a test, and the reset is then skipped.
    if (auto *info = qobject_cast<CallDebugInfo *>(m_debugInfo.data()))
        info->resetStatistics();
}

CallDebugWindow *createCallDebugWindow(const CountedRef<Call> &call)
{
    LOG_SCOPE();
    // The window has no parent, so the caller must delete it, and must call loadPage() to make it
    // visible.
    return new CallDebugWindow(call);
}
