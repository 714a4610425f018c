/*
 * Derives one web button's address, tooltip and tab choice from the values of the account's
 * context, reading them afresh on each call. The stored address gets its language in configUrl()
 * and its token in resolveAddress(), which the caller applies to its own copy. Token requests are
 * answered by signals from the event loop and matched by request id.
 */
#include "commscore/actions/WebButtonLink.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CoreProcessState.h"
#include "commscore/settings/CoreConfiguration.h"

#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace {

const QLatin1String LoginTokenPlace("{loginToken}");

} // namespace

WebButtonLink::WebButtonLink(QObject *parent)
    : QObject(parent)
{
}

WebButtonLink::WebButtonLink(CoreAccount *context, CoreConfiguration *configuration,
                             const CoreServiceRef &service, const QString &defaultLang, int index,
                             QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_configuration(configuration)
    , m_service(service)
    , m_defaultLang(defaultLang)
    , m_index(index)
{
    // With index 3 the watched keys are 703, 713 and 723. The bases lie ten apart, so indices 0 to
    // 9 keep the three ranges separate.
    if (context && context->contextHandle()) {
        connect(context->contextHandle(), &AccountContext::valueChanged, this, [this](int key) {
            if (key == UrlKeyBase + m_index || key == TooltipKeyBase + m_index || key == TabKeyBase + m_index)
                emit changed();
        });
    }
}

WebButtonLink::~WebButtonLink() = default;

QString WebButtonLink::rawUrl() const
{
    // The index is -1 after the plain constructor, and the QPointer turns null once the account is
    // destroyed; both give an empty address, so the button is not ready.
    if (m_index < 0 || !m_context || !m_context->contextHandle())
        return QString();
    return m_context->contextHandle()->value(UrlKeyBase + m_index).toString();
}

QString WebButtonLink::configUrl() const
{
    QString url = rawUrl();
    url.replace(QLatin1String("{lang}"), activeLang());
    return url;
}

bool WebButtonLink::isReady() const
{
    // A page that takes a login token is ready by its address around it.
    QString address = configUrl();
    // StrictMode would reject the braces of the token's place, so it is emptied before the check.
    resolveAddress(address, QString());
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool WebButtonLink::opensInTab() const
{
    if (m_index < 0 || !m_context || !m_context->contextHandle())
        return false;
    return m_context->contextHandle()->value(TabKeyBase + m_index).toBool();
}

QString WebButtonLink::error() const
{
    return isReady() ? QString() : tr("This web button has no valid web address.");
}

QString WebButtonLink::tooltip() const
{
    if (m_index < 0 || !m_context || !m_context->contextHandle())
        return QString();
    return m_context->contextHandle()->value(TooltipKeyBase + m_index).toString();
}

void WebButtonLink::setActiveLang(const QString &lang)
{
    if (lang == m_activeLang)
        return;
    m_activeLang = lang;
    emit activeLangChanged();
    // Without the language's place the address reads the same as before, so changed() is not
    // needed.
    if (rawUrl().contains(QLatin1String("{lang}")))
        emit changed();
}

bool WebButtonLink::isActive() const
{
    return m_index >= 0 && m_context && m_context->contextHandle();
}

bool WebButtonLink::isLoginTokenRequired(const QString &address) const
{
    return address.contains(LoginTokenPlace);
}

int WebButtonLink::requestLoginToken()
{
    // The id is returned before either signal can fire, so the caller can store it and match the
    // answer. Refusal is decided here, not when the timer fires.
    const int requestId = ++m_lastTokenRequest;
    const bool refused = !isActive() || CoreProcessState::instance()->loginTokensRefused;
    QTimer::singleShot(0, this, [this, requestId, refused] {
        if (refused) {
            emit loginTokenRefused(requestId);
            return;
        }
        emit loginTokenReady(requestId, QUuid::createUuid().toString(QUuid::Id128));
    });
    return requestId;
}

void WebButtonLink::resolveAddress(QString &address, const QString &token) const
{
    // Encoding keeps reserved characters of the token from altering the address: "a&b" goes in as
    // "a%26b".
    address.replace(LoginTokenPlace, QString::fromLatin1(QUrl::toPercentEncoding(token)));
}
