/*
 * Shows one session in a window of its own and keeps that window usable after the session is gone.
 * The constructor publishes the UI data to the page, follows the session's signals and sets title
 * and size; loadPage then builds the page and places the window, and showWindow brings it up.
 * Every read of the session goes through coreSession, which returns null once m_sessionGone is
 * set, so state, text and canLeave all fall back to an ended session. The destructor stores the
 * geometry that storedGeometry reads for a later window.
 */
#include "CommunicationsWindow.h"

#include "CheckedConnect.h"
#include "CommsCore.h"
#include "CommsSessionUiData.h"
#include "CommunicationSession.h"
#include "CoreSettingsStore.h"
#include "LiveMeetingSession.h"
#include "Log.h"
#include "MeetingAccount.h"
#include "UiController.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRect>

namespace {

// Where the last window was, at the default size when none was stored.
QRect storedGeometry()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const QSize size = CommunicationsWindow::defaultSize();
    // Each value has its own fallback: with only a width of 900 stored, the result is position 0,
    // 0 and size 900 by 598.
    return QRect(scope.read(scope.makeKey(CommunicationsWindow::SettingX), 0).toInt(),
                 scope.read(scope.makeKey(CommunicationsWindow::SettingY), 0).toInt(),
                 scope.read(scope.makeKey(CommunicationsWindow::SettingWidth), size.width()).toInt(),
                 scope.read(scope.makeKey(CommunicationsWindow::SettingHeight), size.height()).toInt());
}

} // namespace

CommunicationsWindow::CommunicationsWindow(CoreAccount *coreContext, CommsSessionUiData *sessionUiData,
                                           UiController *uiController, bool alwaysOnTop, QWindow *parent)
    : QmlWindow(alwaysOnTop, false, true, parent)
    , m_sessionUiData(sessionUiData)
    , m_coreContext(coreContext)
    , m_uiController(uiController)
{
    // Both names are set before loadPage builds the page, so its bindings find them the first time
    // they are evaluated.
    setContextProperty(QStringLiteral("commsSessionUiData"), sessionUiData);
    setContextProperty(QStringLiteral("tabData"), sessionUiData);

    if (!sessionUiData) {
        LOG(4) << "A communications window without a session";
        m_sessionGone = true;
    } else {
        // The end of the UI data and the end of the core session lead to the same slot, since
        // either one leaves nothing to show. Whichever comes first does the work and the second is
        // ignored.
        CHECKED_CONNECT(sessionUiData, &QObject::destroyed, this,
                        &CommunicationsWindow::onCoreSessionDestroyed);
        if (CommunicationSession *session = sessionUiData->session()) {
            CHECKED_CONNECT(session, &CommunicationSession::stateChanged, this,
                            &CommunicationsWindow::sessionStateChanged);
            CHECKED_CONNECT(session, &QObject::destroyed, this,
                            &CommunicationsWindow::onCoreSessionDestroyed);
        } else {
            // No destroyed signal will come for a session that is already gone, so the flag is set
            // here and the window reports Ended from the start.
            m_sessionGone = true;
        }
    }

    // A meeting is titled by its name, which the core may learn later.
    if (auto *meeting = qobject_cast<MeetingAccount *>(coreContext)) {
        if (LiveMeetingSession *meetingSession = meeting->session()) {
            CHECKED_CONNECT(meetingSession, &LiveMeetingSession::nameChanged, this,
                            [this] { setSessionTitle(defaultTitle()); });
        }
    }
    setSessionTitle(defaultTitle());
    // Only the global mode brings a window back at its last size.
    resize(CommsCore::isGlobalMode() ? storedGeometry().size() : defaultSize());
}

CommunicationsWindow::~CommunicationsWindow()
{
    // The normal geometry is what the next window comes back to.
    if (isFullscreen() || isMaximized())
        showNormal();
    // Read after showNormal above, so that a maximized or full-screen size is not stored as the
    // normal one.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(SettingX), x());
    scope.write(scope.makeKey(SettingY), y());
    scope.write(scope.makeKey(SettingWidth), width());
    scope.write(scope.makeKey(SettingHeight), height());
    // Sent from here because a hide event raised later, in the base destructors, no longer reaches
    // this class's hideEvent. Receivers may hear false twice if the window was hidden before.
    emit windowShownChanged(false, this);
}

QString CommunicationsWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/CommunicationsWindow/CommunicationsWindow.qml");
}

QSize CommunicationsWindow::defaultSize()
{
    return QSize(756, 598);
}

CommunicationSession *CommunicationsWindow::coreSession() const
{
    // The flag outranks the pointers: once it is set, UI data that still lives yields no session
    // either.
    if (m_sessionGone || !m_sessionUiData)
        return nullptr;
    return m_sessionUiData->session();
}

QObject *CommunicationsWindow::coreSessionObject() const
{
    return coreSession();
}

int CommunicationsWindow::sessionState() const
{
    const CommunicationSession *session = coreSession();
    return session ? session->state() : CommunicationSession::Ended;
}

QString CommunicationsWindow::sessionStateText() const
{
    // A missing session arrives here as Ended and takes the default branch, as does any state
    // without a text of its own.
    switch (sessionState()) {
    case CommunicationSession::Idle:
        return tr("No call in progress");
    case CommunicationSession::Ringing:
        return tr("Connecting…");
    case CommunicationSession::Connected:
        return tr("In a call");
    case CommunicationSession::Held:
        return tr("On hold");
    default:
        return tr("This communication has ended");
    }
}

QString CommunicationsWindow::productName() const
{
    return QCoreApplication::applicationName();
}

bool CommunicationsWindow::canLeave() const
{
    return !m_leaveRequested && qobject_cast<MeetingAccount *>(m_coreContext.data()) && coreSession();
}

bool CommunicationsWindow::leave()
{
    if (!canLeave()) {
        LOG(3) << "Nothing to leave";
        return false;
    }
    // The queued call makes this method return before the meeting is left: true means that the
    // request was posted, not that the session has ended.
    auto *meeting = qobject_cast<MeetingAccount *>(m_coreContext.data());
    LOG(2) << "The guest leaves the meeting";
    // Reason 0: the guest's own choice. The functor goes with the account.
    if (!QMetaObject::invokeMethod(meeting, [meeting] { meeting->leave(0); }, Qt::QueuedConnection)) {
        LOG(4) << "The request to leave the meeting was refused";
        return false;
    }
    // Set only once the request is posted, so that a refused one can be tried again. From here on
    // canLeave is false, and sessionStateChanged, its notify signal, makes the page read it again.
    m_leaveRequested = true;
    emit sessionStateChanged();
    return true;
}

QString CommunicationsWindow::defaultTitle() const
{
    if (auto *meeting = qobject_cast<MeetingAccount *>(m_coreContext.data())) {
        const QString name = meeting->session() ? meeting->session()->name() : QString();
        // Trimming serves the test only: a name of blanks becomes the general title, while any
        // other name is shown with its blanks kept.
        return name.trimmed().isEmpty() ? tr("Meeting") : name;
    }
    const CommunicationSession *session = coreSession();
    return session ? tr("Communication %1").arg(session->sessionId()) : tr("Communication");
}

void CommunicationsWindow::setSessionTitle(const QString &title)
{
    setTitle(title);
}

bool CommunicationsWindow::loadPage()
{
    LOG(2) << "Loading the communications window's page";
    if (!QmlWindow::loadPage(pageUrl()))
        return false;
    LOG(2) << "Communications window's page loaded";
    // The page must load first; after a failure the method has already returned and the window
    // keeps its old position.
    placeWindow();
    return true;
}

void CommunicationsWindow::placeWindow()
{
    if (CommsCore::isGlobalMode()) {
        restoreWindowGeometry(this, storedGeometry());
    } else {
        placeWindowOnScreen(this);
    }
}

void CommunicationsWindow::showWindow()
{
    // Position 0, 0 is taken to mean not placed yet. In global mode it may be the stored position,
    // so it is left alone there.
    if (position() == QPoint(0, 0) && !CommsCore::isGlobalMode())
        placeWindowOnScreen(this);
    show();
}

void CommunicationsWindow::onCoreSessionDestroyed()
{
    // The slot can be reached twice, through the session and through the UI data, but the page
    // should hear of the end once.
    if (m_sessionGone)
        return;
    m_sessionGone = true;
    emit coreSessionChanged();
    emit sessionStateChanged();
}

bool CommunicationsWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        m_hasFocus = true;
        break;
    case QEvent::FocusOut:
        m_hasFocus = false;
        break;
    case QEvent::LanguageChange:
        // Texts made with tr in this class do not change by themselves. The title is set anew, and
        // sessionStateChanged makes the page fetch sessionStateText in the new language.
        setSessionTitle(defaultTitle());
        emit sessionStateChanged();
        break;
    default:
        break;
    }
    // The cases above only take note of an event; the base class still has to handle it, or focus
    // and drawing would stop working.
    return QmlWindow::event(event);
}

void CommunicationsWindow::showEvent(QShowEvent *event)
{
    // The base class goes first, so receivers of the signal find its handling of the event done.
    QmlWindow::showEvent(event);
    emit windowShownChanged(true, this);
}

void CommunicationsWindow::hideEvent(QHideEvent *event)
{
    QmlWindow::hideEvent(event);
    emit windowShownChanged(false, this);
}
