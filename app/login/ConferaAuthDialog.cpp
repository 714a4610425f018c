/*
 * Runs one authorisation exchange: the page reports its loads, the title is tested for a code,
 * then the address for its origin, and the first answer goes to the sub-session. pageLoaded() and
 * pageLoadFailed() meet in authCodeReceived(), which lets one answer through and closes the
 * window. The sub-session is held by a QPointer, so it may be destroyed first; the answer then
 * goes nowhere.
 */
#include "app/login/ConferaAuthDialog.h"

#include "app/start/WebEngineStart.h"
#include "commscore/session/SubSession.h"
#include "commscore/session/SubSessionState.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

namespace {

// Compares ranges because QChar::isLetterOrNumber() would also accept characters outside ASCII,
// such as "é".
bool isAsciiLetterOrDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Makes an implied port comparable with a written one: an https address without a port and one
// with port 443 both give 443. Other schemes without a port give -1.
int defaultPort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return url.port(443);
    if (scheme == QLatin1String("http"))
        return url.port(80);
    return url.port(-1);
}

} // namespace

ConferaAuthDialog::ConferaAuthDialog(const QUrl &url, SubSession *session, QWindow *parent,
                                     PageLoad pageLoad)
    : QmlWindow(parent)
    , m_url(url)
    , m_session(session)
{
    if (session)
        CHECKED_CONNECT(session, &SubSession::stateChanged, this, &ConferaAuthDialog::onSessionStateChanged);
    else
        LOG(4) << "Authorisation dialog without a sub-session";
    setTitle(tr("Sign in to the meeting service"));
    LOG(2) << "Authorisation dialog for host" << m_url.host();
    if (pageLoad == PageLoad::Now)
        loadWebPage();
}

ConferaAuthDialog::~ConferaAuthDialog()
{
    // The sub-session must not wait for an answer that never comes. Its state
    // change must not reach a dialog that is going.
    if (m_session)
        disconnect(m_session.data(), nullptr, this, nullptr);
    if (!m_answered)
        answer(QString());
}

QString ConferaAuthDialog::pageUrl()
{
    return QStringLiteral("qrc:/windows/Confera/ConferaAuthDialog.qml");
}

QString ConferaAuthDialog::codeFromTitle(const QString &title)
{
    // A title of 63 letters is refused here; one of 70 characters can yield its first 64, and the
    // last 6 are not looked at.
    if (title.size() < codeLength)
        return QString();
    const QString code = title.left(codeLength);
    for (const QChar c : code) {
        if (!isAsciiLetterOrDigit(c))
            return QString();
    }
    return code;
}

bool ConferaAuthDialog::isServicePage(const QUrl &pageAddress) const
{
    // An empty host is refused because two addresses without a host would otherwise compare equal.
    if (!m_url.isValid() || !pageAddress.isValid() || m_url.host().isEmpty())
        return false;
    return pageAddress.scheme().compare(m_url.scheme(), Qt::CaseInsensitive) == 0
        && pageAddress.host().compare(m_url.host(), Qt::CaseInsensitive) == 0
        && defaultPort(pageAddress) == defaultPort(m_url);
}

bool ConferaAuthDialog::loadWebPage()
{
    // Comes before loadPage() because the web view is created by the page.
    WebEngineStart::beforeWebView();
    const bool loaded = loadPage(pageUrl(), true);
    if (!loaded)
        LOG(4) << "The authorisation page" << pageUrl() << "did not load";
    return loaded;
}

void ConferaAuthDialog::pageLoaded(const QUrl &pageAddress, const QString &title)
{
    // A title without a code ends the call silently, and the dialog waits for the next load.
    const QString code = codeFromTitle(title);
    if (code.isEmpty())
        return;
    if (!isServicePage(pageAddress)) {
        LOG(3) << "A page of host" << pageAddress.host()
               << "showed what looks like an authorisation code; it is not the service's and is ignored";
        return;
    }
    authCodeReceived(code);
}

void ConferaAuthDialog::pageLoadFailed()
{
    LOG(3) << "The authorisation page failed to load";
    authCodeReceived(QString());
}

void ConferaAuthDialog::authCodeReceived(const QString &code)
{
    if (m_answered)
        return;
    answer(code);
    close();
}

void ConferaAuthDialog::answer(const QString &code)
{
    // Set before the code is handed over: should that call change the sub-session's state, the
    // dialog closes with its answer already recorded.
    m_answered = true;
    LOG(2) << (code.isEmpty() ? "Authorisation dialog answers without a code"
                              : "Authorisation dialog received the code");
    if (m_session)
        m_session->provideAuthorizationCode(code);
}

QSize ConferaAuthDialog::minimumSize() const
{
    return QSize(510, 670);
}

void ConferaAuthDialog::onSessionStateChanged(SubSessionState *stateObject)
{
    if (!stateObject)
        return;
    // Closing gives no answer by itself; if none was given yet, the destructor hands over the
    // empty code.
    if (stateObject->value() != SubSession::AwaitingAuthorization) {
        LOG(2) << "Sub-session left its authorisation wait (state" << stateObject->value()
               << "); the authorisation dialog closes";
        close();
    }
}
