/*
 * Ties a dialog to one session and starts that session's share when the user confirms. The session
 * is held through a QPointer, so the share is looked up anew each time and comes out null after
 * the session is gone. accept runs startShare, which checks the share's state before asking it to
 * start, and then emits accepted.
 */
#include "ui/windows/ShareSelectorWindow.h"

#include "commscore/session/CommunicationSession.h"
#include "commscore/session/ShareBase.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

QString ShareSelectorWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/CommunicationsWindow/Share/ShareSelector.qml");
}

QSize ShareSelectorWindow::contentSize()
{
    return QSize(608, 448);
}

ShareSelectorWindow::ShareSelectorWindow(CommunicationSession *session, bool alwaysOnTop, QWindow *parent)
    // The window base also keeps it on top when the user's setting asks.
    : QmlWindow(alwaysOnTop, false, true, parent)
    , m_session(session)
{
    // Qt clears QPointers before it emits destroyed, so a page that reads session or share again
    // on sessionChanged already gets null.
    if (session)
        CHECKED_CONNECT(session, &QObject::destroyed, this, &ShareSelectorWindow::sessionChanged);
    Qt::WindowFlags windowFlags = flags();
    if (isAlwaysOnTop())
        windowFlags |= Qt::WindowStaysOnTopHint;
    // Cleared explicitly, because the hints added below would not remove a bit that the base's
    // flags already hold.
    windowFlags &= ~Qt::WindowMinimizeButtonHint;
    setFlags(windowFlags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
             | Qt::WindowCloseButtonHint);
    setTitle(tr("Choose what to share"));
    resize(contentSize());
}

ShareSelectorWindow::~ShareSelectorWindow() = default;

QObject *ShareSelectorWindow::sessionObject() const
{
    return m_session.data();
}

QObject *ShareSelectorWindow::shareObject() const
{
    return m_session ? m_session->share() : nullptr;
}

void ShareSelectorWindow::startShare()
{
    ShareBase *share = m_session ? m_session->share() : nullptr;
    if (!share) {
        LOG(4) << "The share cannot be started: the session has none";
        return;
    }
    const int state = share->state();
    // The states from which a share may start.
    if (state != ShareBase::IdleState && state != ShareBase::StoppedState
        && state != ShareBase::SelectionState) {
        LOG(1) << "The share is not started in state" << state;
        return;
    }
    share->start(true);
}

bool ShareSelectorWindow::accept()
{
    // Runs before the signal, so a receiver of accepted that closes the dialog does not get ahead
    // of the start.
    startShare();
    emit accepted();
    return true;
}

void ShareSelectorWindow::showEvent(QShowEvent *event)
{
    ensureWindowFitsScreen(size());
    QmlWindow::showEvent(event);
}
