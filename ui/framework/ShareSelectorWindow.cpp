/*
 * Sets up the window in which the user chooses what to share, and starts the session's share on
 * acceptance. The share is looked up from the session at each use instead of being kept, so a
 * replaced share is picked up.
 */
#include "ShareSelectorWindow.h"

#include "CheckedConnect.h"
#include "CommunicationSession.h"
#include "CoreSettingsStore.h"
#include "Log.h"
#include "ShareObjectAccess.h"

namespace {

// Local setting: share windows stay on top of other windows.
constexpr int shareWindowsOnTopSetting = 97;

bool shareSelectorOnTop(bool asked)
{
    // The caller's wish wins without a look at the settings; otherwise the stored setting decides,
    // with false as its default.
    if (asked)
        return true;
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(shareWindowsOnTopSetting), false).toBool();
}

} // namespace

QString ShareSelectorWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/CommunicationsWindow/Share/ShareSelector.qml");
}

QSize ShareSelectorWindow::contentSize()
{
    return QSize(608, 448);
}

ShareSelectorWindow::ShareSelectorWindow(CommunicationSession *session, bool alwaysOnTop, QWindow *parent)
    : QmlWindow(shareSelectorOnTop(alwaysOnTop), false, true, parent)
    , m_session(session)
{
    if (session)
        CHECKED_CONNECT(session, &QObject::destroyed, this, &ShareSelectorWindow::sessionChanged);
    Qt::WindowFlags windowFlags = flags();
    if (isAlwaysOnTop())
        windowFlags |= Qt::WindowStaysOnTopHint;
    windowFlags &= ~Qt::WindowMinimizeButtonHint;
    // With CustomizeWindowHint the title bar has just the parts named here, so the minimize button
    // removed above stays away.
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
    return ShareObjectAccess::shareOf(m_session.data());
}

void ShareSelectorWindow::startShare()
{
    QObject *share = ShareObjectAccess::shareOf(m_session.data());
    const int state = ShareObjectAccess::state(share);
    // Idle, stopped and selecting: the states from which a share may start.
    if (state != 0 && state != 4 && state != 7) {
        // Also reached without a session or share, whose state reads as -1.
        LOG(1) << "The share is not started in state" << state;
        return;
    }
    if (!ShareObjectAccess::start(share, true))
        LOG(4) << "The share cannot be started";
}

bool ShareSelectorWindow::accept()
{
    // The start comes before the signal, so receivers of accepted run after the attempt.
    startShare();
    emit accepted();
    return true;
}

void ShareSelectorWindow::showEvent(QShowEvent *event)
{
    // Fitted at each show, before the base class handles the event.
    ensureWindowFitsScreen(size());
    QmlWindow::showEvent(event);
}
