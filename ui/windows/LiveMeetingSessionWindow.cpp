/*
 * Shows one session object on a diagnosis page. Setting and following are separate steps:
 * setSession stores the object and tells the page, and connectSession, called after it, makes the
 * window close with the object. maskedValue is static and works on the text it is given, without a
 * session.
 */
#include "ui/windows/LiveMeetingSessionWindow.h"

#include "platform/Log.h"
#include "platform/LogPrivacy.h"

namespace {

// The fields of a live-meeting session that are secrets as a whole.
bool isSecretMeetingField(const QString &field)
{
    return field == QLatin1String("authToken");
}

// One fixed form, so that not even a secret's length shows.
QString fixedMeetingMask(const QString &)
{
    return QStringLiteral("••••••••");
}

} // namespace

LiveMeetingSessionWindow::LiveMeetingSessionWindow(QWindow *parent)
    : QmlWindow(false, true, false, parent)
{
    setTitle(QStringLiteral("Live Meeting Session"));
    resize(defaultSize());
    QmlWindow::loadPage(pageUrl());
}

LiveMeetingSessionWindow::~LiveMeetingSessionWindow() = default;

QString LiveMeetingSessionWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/LiveMeeting/LiveMeetingDebugWindow.qml");
}

QSize LiveMeetingSessionWindow::defaultSize()
{
    return QSize(550, 550);
}

void LiveMeetingSessionWindow::setSession(QObject *session)
{
    if (session == m_lmSession.data())
        return;
    m_lmSession = session;
    emit lmSessionChanged(session);
}

void LiveMeetingSessionWindow::connectSession()
{
    QObject *session = m_lmSession.data();
    if (!session) {
        LOG_CAT(4, "ui") << "Live-meeting debug window: no session object to follow";
        return;
    }
    // The guarded pointer empties when its object is destroyed, so a new session at the same
    // address is not mistaken for the old one.
    if (session == m_connectedSession.data())
        return;
    const QMetaObject::Connection connection =
        connect(session, &QObject::destroyed, this, &QWindow::close, Qt::UniqueConnection);
    if (!connection) {
        LOG_CAT(4, "ui") << "Live-meeting debug window: cannot follow the session object";
        return;
    }
    // Noted only once connected, so a failed attempt can be repeated.
    m_connectedSession = session;
}

QString LiveMeetingSessionWindow::maskedValue(const QString &field, const QString &value)
{
    // An empty token stays distinguishable from a hidden one, while a token of any length becomes
    // the same eight dots.
    if (isSecretMeetingField(field))
        return value.isEmpty() ? QString() : fixedMeetingMask(value);
    return LogPrivacy::maskedAddressesInText(value, fixedMeetingMask);
}
