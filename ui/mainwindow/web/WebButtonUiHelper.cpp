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
    if (!handler) {
        LOG(4) << "Web button helper without a handler";
        return;
    }
    CHECKED_CONNECT(handler, &WebButtonLink::changed, this, &WebButtonUiHelper::changed);
    CHECKED_CONNECT(handler, &WebButtonLink::activeLangChanged, this, &WebButtonUiHelper::changed);
}

WebButtonUiHelper::~WebButtonUiHelper() = default;

QString WebButtonUiHelper::commandScheme()
{
    return QStringLiteral("lumeris-command");
}

QString WebButtonUiHelper::url() const
{
    return canShow() ? m_handler->configUrl() : QString();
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
    const int separator = address.indexOf(QLatin1Char(':'));
    if (separator <= 0)
        return false;
    const QStringRef scheme = address.leftRef(separator);
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool WebButtonUiHelper::handleLink()
{
    if (!opensInTab())
        return false;
    const QString address = canShow() ? m_handler->configUrl() : QString();
    if (!delegatesLocallyAllowed(address)) {
        LOG(4) << "Web button" << m_index << "has no page to open in a tab";
        return false;
    }
    emit openLinkRequested(address);
    return true;
}

bool WebButtonUiHelper::handleLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (url.scheme().compare(commandScheme(), Qt::CaseInsensitive) == 0) {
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
