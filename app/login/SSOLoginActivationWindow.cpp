/*
 * Judges the activation address once, at construction, and gives the page either that address or
 * an empty one. The address and the web cache path are both set before the page loads, because the
 * page reads them as constant properties and gets no change signal.
 */
#include "app/login/SSOLoginActivationWindow.h"

#include "app/start/WebEngineStart.h"
#include "commscore/CommsCore.h"
#include "platform/Log.h"

SSOLoginActivationWindow::SSOLoginActivationWindow(const QUrl &url, QWindow *parent,
                                                   PageLoad pageLoad)
    : QmlWindow(parent)
    , m_url(isAcceptedAddress(url) ? url : QUrl())
    , m_webCachePath(webCachePathFor(CommsCore::dataDirectory()))
{
    if (m_url.isEmpty())
        LOG(4) << "Sign-in activation address refused: not a secure web address";
    else
        LOG(2) << "Sign-in activation window for host" << m_url.host();
    if (pageLoad == PageLoad::Now)
        loadWebPage();
}

SSOLoginActivationWindow::~SSOLoginActivationWindow() = default;

QString SSOLoginActivationWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/LoginWindow/SSOLoginActivationWindow.qml");
}

bool SSOLoginActivationWindow::isAcceptedAddress(const QUrl &url)
{
    // The scheme alone is not enough: "https:/path" names no host and is refused as well.
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty();
}

QString SSOLoginActivationWindow::webCachePathFor(const QString &dataDirectory)
{
    if (dataDirectory.isEmpty())
        return QString();
    // With "/data" this gives "/data/WebCache/SignIn".
    return QStringLiteral("%1/WebCache/SignIn").arg(dataDirectory);
}

bool SSOLoginActivationWindow::loadWebPage()
{
    // Has to come before the page is loaded, since loading it creates the web view.
    WebEngineStart::beforeWebView();
    const bool loaded = loadPage(pageUrl(), true);
    if (!loaded)
        LOG(4) << "The sign-in activation page" << pageUrl() << "did not load";
    return loaded;
}

void SSOLoginActivationWindow::setWindowTitle(const QString &title)
{
    // A repeated title ends here, so the window's title is not set again.
    if (title == this->title())
        return;
    setTitle(title);
}

QSize SSOLoginActivationWindow::minimumSize() const
{
    return QSize(510, 670);
}
