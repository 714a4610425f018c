/*
 * Loads the meeting login page and holds the state it displays. The setters ignore an unchanged
 * value and otherwise store it before signalling, so a listener reads the new one. Closing is
 * announced through windowClosing and never refused.
 */
#include "LiveMeetingLoginWindow.h"

#include "Log.h"

#include <QCoreApplication>

LiveMeetingLoginWindow::LiveMeetingLoginWindow(QWindow *parent)
    : QmlWindow(false, true, false, parent)
{
    setTitle(QCoreApplication::applicationName());
    resize(492, 380);
    if (!loadPage(pageUrl()))
        LOG(4) << "The meeting login page did not load";
}

LiveMeetingLoginWindow::~LiveMeetingLoginWindow() = default;

QString LiveMeetingLoginWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/LiveMeetingLogin/LiveMeetingLoginWindow.qml");
}

void LiveMeetingLoginWindow::setCloseCode(int code)
{
    if (code == m_closeCode)
        return;
    m_closeCode = code;
    emit closeCodeChanged(code);
}

void LiveMeetingLoginWindow::setConnectingAnimationVisibility(bool visible)
{
    if (visible == m_connectingAnimationVisibility)
        return;
    m_connectingAnimationVisibility = visible;
    emit connectingAnimationVisibilityChanged();
}

void LiveMeetingLoginWindow::setSession(QObject *session)
{
    if (session == m_session)
        return;
    // Stops the previous session's signals from reaching this window. The pointer is already null
    // if that session has been destroyed.
    if (m_session)
        m_session->disconnect(this);
    m_session = session;
    emit lmSessionChanged(session);
}

bool LiveMeetingLoginWindow::canClose()
{
    emit windowClosing();
    return true;
}
