/*
 * Decides where a web button's page or link opens and asks for it by signal: inside the view, in a
 * tab, outside, or not at all. The button's own page and links given with a target go through
 * handle, which requests a login token where needed and keeps the link in m_pending until an
 * answer with its id arrives; open then routes the resolved address. m_url holds the address shown
 * inside and gets its value only in open. The handleLink that takes just a link stands apart from
 * this path and turns it into a command, an open request or a refusal.
 */
#include "ui/mainwindow/web/WebButtonUiHelper.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/WebAddress.h"
#include "ui/mainwindow/web/WebButtonHandler.h"

#include <QUrl>

WebButtonUiHelper::WebButtonUiHelper(WebButtonHandler *handler, QObject *parent)
    : QObject(parent)
    , m_handler(handler)
    , m_index(handler ? handler->index() : -1)
{
    // Without a handler nothing is connected and the index stays -1; the methods test the pointer
    // before they use it.
    if (!handler) {
        LOG(4) << "Web button helper without a handler";
        return;
    }
    CHECKED_CONNECT(handler, &WebButtonLink::changed, this, &WebButtonUiHelper::onHandlerChanged);
    CHECKED_CONNECT(handler, &WebButtonLink::activeLangChanged, this, &WebButtonUiHelper::onHandlerChanged);
    CHECKED_CONNECT(handler, &WebButtonLink::loginTokenReady, this, &WebButtonUiHelper::onLoginTokenReady);
    CHECKED_CONNECT(handler, &WebButtonLink::loginTokenRefused, this, &WebButtonUiHelper::onLoginTokenRefused);
}

void WebButtonUiHelper::onHandlerChanged()
{
    // The button's page changed (its address or its language): the view
    // shows the new page, fetched again with a fresh token where it needs one.
    const bool wasOpen = !m_url.isEmpty();
    m_url.clear();
    m_loginTokenRefused = false;
    emit changed();
    emit urlChanged();
    // A tab button is left out because handleLink would ask for another tab.
    if (wasOpen && !opensInTab())
        handleLink();
}

WebButtonUiHelper::~WebButtonUiHelper() = default;

QString WebButtonUiHelper::commandScheme()
{
    return QStringLiteral("lumeris-command");
}

QString WebButtonUiHelper::url() const
{
    if (!m_url.isEmpty())
        return m_url;
    // Where a token is needed the result stays empty until open has stored the resolved address in
    // m_url, so the bare address is not offered first.
    if (!canShow() || m_handler->isLoginTokenRequired(m_handler->configUrl()))
        return QString();
    return m_handler->configUrl();
}

QString WebButtonUiHelper::title() const
{
    const QString tooltip = m_handler ? m_handler->tooltip() : QString();
    if (!tooltip.isEmpty())
        return tooltip;
    return tr("Web page %1").arg(m_index + 1);
}

QString WebButtonUiHelper::iconSource() const
{
    // The left pane's icon of the same button.
    return m_index > 0 ? QStringLiteral("windows/AppNav/extapp%1").arg(m_index + 1)
                       : QStringLiteral("windows/AppNav/extapp");
}

bool WebButtonUiHelper::canShow() const
{
    return m_handler && m_handler->isReady() && isWebAddress(QUrl(m_handler->configUrl()));
}

bool WebButtonUiHelper::opensInTab() const
{
    return m_handler && m_handler->opensInTab();
}

bool WebButtonUiHelper::delegatesLocallyAllowed(const QString &address)
{
    // The position is -1 without a colon and 0 for a leading one; both mean no scheme. The
    // comparison is case-sensitive, so "HTTP:" does not pass here.
    const int separator = address.indexOf(QLatin1Char(':'));
    if (separator <= 0)
        return false;
    const QStringRef scheme = address.leftRef(separator);
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool WebButtonUiHelper::isLmrs(const QString &address)
{
    return address.startsWith(QLatin1String("lmrs:"));
}

bool WebButtonUiHelper::isLoginTokenRequired(const QString &address) const
{
    return m_handler && m_handler->isLoginTokenRequired(address);
}

bool WebButtonUiHelper::handleLink()
{
    if (!m_handler)
        return false;
    // Without a page to show the address is empty: a tab button is then refused below, and for the
    // other kinds openOutside at the latest drops it as invalid.
    const QString address = canShow() ? m_handler->configUrl() : QString();
    int kind = SystemLink;
    if (opensInTab())
        kind = TabLink;
    else if (m_handler->opensEmbedded() && delegatesLocallyAllowed(address))
        kind = InsideLink;
    if (kind == TabLink && !delegatesLocallyAllowed(address)) {
        LOG(4) << "Web button" << m_index << "has no page to open in a tab";
        return false;
    }
    // True means that a tab was asked for or waits for its token; a link meant for inside or
    // outside gives false.
    return handle(address, kind);
}

void WebButtonUiHelper::handleLink(const QString &address, bool inside)
{
    handle(address, inside ? InsideLink : SystemLink);
}

bool WebButtonUiHelper::handle(const QString &address, int kind)
{
    if (!m_handler || !m_handler->isActive()) {
        LOG(2) << "Web button" << m_index << "is not active: its link is dropped";
        return false;
    }
    if (m_unresolvedUrl != address) {
        m_unresolvedUrl = address;
        emit unresolvedUrlChanged();
    }
    if (m_handler->isLoginTokenRequired(address)) {
        const int requestId = m_handler->requestLoginToken();
        // The id ties the answer to its link, so several requests can wait at once. The entry must
        // be there before the answer arrives, since unknown ids are ignored.
        m_pending.insert(requestId, qMakePair(address, kind));
        LOG(1) << "Web button" << m_index << "waits for login token" << requestId;
        return kind == TabLink;
    }
    QString resolved = address;
    m_handler->resolveAddress(resolved, QString());
    open(resolved, kind);
    return kind == TabLink && delegatesLocallyAllowed(resolved);
}

void WebButtonUiHelper::onLoginTokenReady(int requestId, const QString &token)
{
    if (!m_pending.contains(requestId) || !m_handler)
        return;
    // Taking the entry out makes a second answer with the same id do nothing.
    const QPair<QString, int> link = m_pending.take(requestId);
    QString resolved = link.first;
    m_handler->resolveAddress(resolved, token);
    open(resolved, link.second);
}

void WebButtonUiHelper::onLoginTokenRefused(int requestId)
{
    // Without its token the page would only show the provider's refusal.
    if (!m_pending.contains(requestId))
        return;
    const int kind = m_pending.take(requestId).second;
    LOG(3) << "Web button" << m_index << "got no login token for request" << requestId << ": nothing opens";
    // The flag lets only the first refusal announce itself, until open or onHandlerChanged resets
    // it.
    if (kind == InsideLink && !m_loginTokenRefused) {
        m_loginTokenRefused = true;
        emit urlChanged();
    }
}

void WebButtonUiHelper::open(const QString &address, int kind)
{
    // This test must come before the next one: "lmrs" is neither http nor https, so the link would
    // go to openOutside and be dropped there.
    if (kind == InsideLink && isLmrs(address)) {
        emit ownLinkRequested(address);
        return;
    }
    if ((kind == InsideLink || kind == TabLink) && !delegatesLocallyAllowed(address)) {
        // Refused inside, the link gets no more than the opener would give it.
        openOutside(address);
        return;
    }
    switch (kind) {
    case SystemLink:
        openOutside(address);
        break;
    case InsideLink:
        // An unchanged address sends no signal, except after a refusal, when the view must learn
        // that the page can be shown again.
        if (m_url != address || m_loginTokenRefused) {
            m_url = address;
            m_loginTokenRefused = false;
            emit urlChanged();
        }
        break;
    case TabLink:
        emit openLinkRequested(address);
        break;
    default:
        break;
    }
}

void WebButtonUiHelper::openOutside(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")
                           && scheme != QLatin1String("mailto"))) {
        // Any other scheme could start a program or open a local file.
        LOG(4) << "Web button" << m_index << "dropped a link of scheme" << scheme;
        return;
    }
    emit externalLinkRequested(url);
}

bool WebButtonUiHelper::handleLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (url.scheme().compare(commandScheme(), Qt::CaseInsensitive) == 0) {
        // "lumeris-command:refresh" has the path "refresh", which becomes the command. With two
        // slashes after the colon the word would be the host, leaving the path empty.
        const QString command = url.path();
        if (command.isEmpty()) {
            LOG(3) << "Web button link without a command";
            return false;
        }
        emit commandRequested(command);
        return true;
    }
    if (isWebAddress(url)) {
        emit openLinkRequested(url.toString());
        return true;
    }
    // Other schemes could start a program or open a local file.
    LOG(3) << "Web button link of scheme" << url.scheme() << "refused";
    emit linkRefused(url.scheme());
    return false;
}
