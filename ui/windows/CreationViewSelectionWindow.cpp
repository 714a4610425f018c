/*
 * Runs a reusable popup that offers creation modes and passes on the account's connection and
 * dark-style state to its page. The constructor connects the account's signals to the window's
 * own, and the connection getters ask the account on each read, while the dark style is kept in a
 * member that follows the stored setting. loadPage() must succeed before moveToAnchor() is of use,
 * because the popup's size comes from the page.
 */
#include "ui/windows/CreationViewSelectionWindow.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "menus/actions/ConfigValueEntry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/items/CreationUiModes.h"

#include <QKeyEvent>

namespace {

// Account setting: the dark style.
constexpr int creationPopupDarkModeSetting = 43;

} // namespace

QString CreationViewSelectionWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/MainWindow/CreationUi/CreationViewSelection.qml");
}

CreationViewSelectionWindow::CreationViewSelectionWindow(CoreAccount *coreContext, bool xmppEnabled, QWindow *parent)
    : QmlWindow(false, false, false, parent)
    , m_coreContext(coreContext)
    , m_modes(new CreationUiModes(coreContext ? coreContext->configuration() : nullptr, this))
    , m_xmppEnabled(xmppEnabled)
{
    // The window takes its size from the page's root item, so no size is set here.
    setResizeMode(QQuickView::SizeViewToRootObject);
    setFlags(flags() | Qt::ToolTip);
    // A choice closes the popup at once, whoever acts on it.
    CHECKED_CONNECT(m_modes, &CreationUiModes::modeSelected, this, &QWindow::hide);
    if (coreContext) {
        if (CoreMessagingConnection *connection = coreContext->messagingConnection())
            CHECKED_CONNECT(connection, &CoreMessagingConnection::stateChanged, this,
                            &CreationViewSelectionWindow::xmppConnectedChanged);
        CHECKED_CONNECT(coreContext, &CoreAccount::meetingServiceConnectionChanged, this,
                        &CreationViewSelectionWindow::conferaConnectedChanged);
        m_darkModeSetting = new ConfigValueEntry(creationPopupDarkModeSetting, false, coreContext, this);
        CHECKED_CONNECT(m_darkModeSetting, &ConfigValueEntry::changed, this,
                        &CreationViewSelectionWindow::setDarkModeEnabled);
        // The starting value is assigned directly, without a change signal, since nothing can be
        // connected to this window yet. Later changes go through setDarkModeEnabled().
        m_darkMode = m_darkModeSetting->boolValue();
    }
}

CreationViewSelectionWindow::~CreationViewSelectionWindow() = default;

bool CreationViewSelectionWindow::loadPage()
{
    setContextProperty(QStringLiteral("creationUiModes"), m_modes);
    // A load that reports success but leaves no root object also counts as a failure.
    if (!QmlWindow::loadPage(pageUrl()) || !rootObject()) {
        LOG(4) << "The new-tab popup's page could not be made";
        return false;
    }
    return true;
}

void CreationViewSelectionWindow::moveToAnchor(int x, int y)
{
    show();
    // With x 500, y 40 and a width of 200 the popup's top left corner lands at 400, 46.
    setPosition(x - width() / 2, y + 6);
    // The popup needs the focus: without it, neither Escape nor the loss of focus would reach the
    // handlers that hide it.
    requestActivate();
}

bool CreationViewSelectionWindow::isConferaConnected() const
{
    return m_coreContext && m_coreContext->isMeetingServiceConnected();
}

bool CreationViewSelectionWindow::isXmppConnected() const
{
    // A missing account, or an account without a messaging connection, reads as not connected.
    CoreMessagingConnection *connection = m_coreContext ? m_coreContext->messagingConnection() : nullptr;
    return connection && connection->state() == CoreMessagingConnection::Connected;
}

void CreationViewSelectionWindow::setDarkModeEnabled(bool enabled)
{
    // Only a real change is signalled, so bindings are not evaluated again for a repeated value.
    if (m_darkMode == enabled)
        return;
    m_darkMode = enabled;
    emit isDarkModeEnabledChanged(enabled);
}

void CreationViewSelectionWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
    }
    QmlWindow::keyPressEvent(event);
}

void CreationViewSelectionWindow::focusOutEvent(QFocusEvent *event)
{
    hide();
    QmlWindow::focusOutEvent(event);
}
