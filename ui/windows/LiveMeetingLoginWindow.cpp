/*
 * Ties one live-meeting session at a time to a QML page. setSession swaps the session and listens
 * to its state; once that state is WaitingForGuestName, guestNameChanged is connected to the
 * session and the page is asked. The page's answer arrives in setGuestName, which stores it and
 * passes it on through the same signal. m_guestNameTarget records which session has that
 * connection and is reset with every change of session.
 */
#include "ui/windows/LiveMeetingLoginWindow.h"

#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/text/WebAddress.h"
#include "ui/framework/window/WindowServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {

// The page's field takes no more; the same bound keeps any other writer
// from filling the settings file.
constexpr int maximumGuestNameLength = 200;

} // namespace

LiveMeetingLoginWindow::LiveMeetingLoginWindow(QWindow *parent)
    : QmlWindow(false, true, false, parent)
{
    setTitle(QCoreApplication::applicationName());
    // The menu bar handler and the stored name are set before loadPage, so the page can find both
    // from its first binding on.
    buildMenuBar();

    {
        const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        // A missing setting reads as an empty name, and a stored name of 250 characters is cut to
        // its first 200.
        m_guestName = scope.read(scope.makeKey(guestNameSetting), QString()).toString().left(
            maximumGuestNameLength);
    }

    resize(defaultSize());
    if (!loadPage(pageUrl()))
        LOG(4) << "The meeting login page did not load";
}

LiveMeetingLoginWindow::~LiveMeetingLoginWindow() = default;

QString LiveMeetingLoginWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/LiveMeeting/LiveMeetingLoginWindow.qml");
}

QSize LiveMeetingLoginWindow::defaultSize()
{
    return QSize(492, 380);
}

void LiveMeetingLoginWindow::buildMenuBar()
{
    // The window has no shortcut table of its own: its menu bar brings the
    // shortcuts, and the edit commands follow the page's text field.
    TextFieldActionsHandler *textFieldActions = ensureTextFieldActionsHandler(textFieldActionsHandler());
    const MenuDefinitions definitions(MenuBarWindowType::ELiveMeetingLoginWindow,
                                      MenuDefinitions::DefaultMenuSet);
    m_menuBarHandler = new MenuBarHandler(definitions, WindowServices::actionRegistry(), textFieldActions, this);
    m_menuBarHandler->initialise();
    setContextProperty(QStringLiteral("menuBarHandler"), m_menuBarHandler);
}

QObject *LiveMeetingLoginWindow::lmSession() const
{
    return m_lmSession.data();
}

void LiveMeetingLoginWindow::setGuestName(const QString &name)
{
    // The shortened name is kept and announced even when writing the setting fails, so the session
    // still gets an answer for this meeting.
    m_guestName = name.left(maximumGuestNameLength);
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.write(scope.makeKey(guestNameSetting), m_guestName))
        LOG(4) << "The guest name was not stored";
    emit guestNameChanged(m_guestName);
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
    auto *lmSession = qobject_cast<LiveMeetingSession *>(session);
    if (session && !lmSession)
        LOG(4) << "The meeting login window got an object that is no live-meeting session:"
               << session->metaObject()->className();
    if (lmSession == m_lmSession)
        return;

    // Null when the old session has already been destroyed; Qt removed its connections then.
    if (LiveMeetingSession *old = m_lmSession.data()) {
        // Both ways: the old session's notifications, and the guest name
        // that must not reach a meeting the guest no longer joins.
        old->disconnect(this);
        disconnect(this, nullptr, old, nullptr);
    }
    // Without this reset, setting a session, then none, then the same session again would leave
    // the name unconnected, because the window would take the dropped connection for a live one.
    m_guestNameTarget = nullptr;
    // Stored before onSessionStateChanged can run below, since that method ignores a session other
    // than the stored one.
    m_lmSession = lmSession;
    emit lmSessionChanged(lmSession);

    if (!lmSession)
        return;
    CHECKED_CONNECT(lmSession, &LiveMeetingSession::stateChanged, this,
                    &LiveMeetingLoginWindow::onSessionStateChanged);
    // The session may have asked before it was handed over.
    if (lmSession->state() == LiveMeetingSession::WaitingForGuestName)
        onSessionStateChanged(lmSession);
}

void LiveMeetingLoginWindow::onSessionStateChanged(QObject *session)
{
    auto *lmSession = qobject_cast<LiveMeetingSession *>(session);
    if (!lmSession) {
        LOG(4) << "A session state change without a live-meeting session is ignored";
        return;
    }
    if (lmSession->state() != LiveMeetingSession::WaitingForGuestName)
        return;
    if (lmSession != m_lmSession) {
        LOG(4) << "A state change of a session the window does not show is ignored";
        return;
    }
    // The connection comes before askForGuestName, because the page may write the name while
    // handling that signal. The target is noted only when connecting succeeded, so a failed
    // attempt is repeated at the next request.
    if (m_guestNameTarget != lmSession) {
        if (CHECKED_CONNECT(this, &LiveMeetingLoginWindow::guestNameChanged, lmSession,
                            &LiveMeetingSession::setGuestName))
            m_guestNameTarget = lmSession;
    }
    LOG(2) << "The meeting asks for the guest's name";
    emit askForGuestName();
}

bool LiveMeetingLoginWindow::openLink(const QString &link)
{
    // Strict parsing makes a malformed link an invalid URL instead of repairing it.
    const QUrl url(link, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        LOG(3) << "Meeting page link not opened: only web addresses are";
        return false;
    }
    // The log gets the host alone, not the path or query of the link.
    LOG(2) << "Opening a meeting page link to" << url.host();
    if (!QDesktopServices::openUrl(url)) {
        LOG(3) << "The system could not open the meeting page link";
        return false;
    }
    return true;
}

bool LiveMeetingLoginWindow::canClose()
{
    // Sent while the window still exists; the close itself is never refused.
    emit windowClosing();
    return true;
}
