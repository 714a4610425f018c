/*
 * Opens a provider's page with a fixed set of query items and, where a web-pop source is given,
 * the caller's data. A change of the source runs trigger() like a click does, so it passes the
 * service's checks first. onTriggered() replaces the base class's way through the adapter:
 * refreshFromSource() reads the source, resolves the address and sets the state.
 */
#include "menus/actions/WebPopAction.h"

#include "commscore/services/web/CoreWebPageService.h"
#include "commscore/services/web/CoreWebPopSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/LocalPageUrl.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

// Client configuration: the site values go with the address, and the three
// values.
constexpr int siteValuesConfiguration = 469;
constexpr int siteValueConfigurations[3] = {470, 471, 472};
// Client key: whether the site values may go with the address (default on).
constexpr int siteValuesAllowedKey = 79;

QString percentEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

// The order must match siteValueConfigurations, since buildUrl() pairs them by index: 470 fills
// site, 471 group and 472 department.
const char *const WebPopAction::siteKeys[3] = {"site", "group", "department"};
const char *const WebPopAction::clientKey = "client";
const char *const WebPopAction::clientValue = "desktop";
const char *const WebPopAction::applicationKey = "app";
const char *const WebPopAction::languageKey = "lang";
const char *const WebPopAction::callerKeys[3] = {"caller", "callerName", "callId"};
const char *const WebPopAction::sourceKey = "pop";

WebPopAction::WebPopAction(const QString &text, bool fillPlaceholder, CoreAccount *account,
                           CoreWebPopSource *source, QObject *owner)
    : UiAction(text, fillPlaceholder, account, owner)
    , m_source(source)
    , m_hasSource(source != nullptr)
{
    if (source)
        CHECKED_CONNECT(source, &CoreWebPopSource::changed, this, &UiAction::trigger);
}

WebPopAction::~WebPopAction() = default;

bool WebPopAction::isEnabled() const
{
    // m_source turns null when the source is destroyed, and m_hasSource remembers that there was
    // one. An action whose source is gone is therefore disabled, while one made without a source
    // stays enabled.
    return !m_hasSource || m_source;
}

void WebPopAction::onTriggered()
{
    LOG_SCOPE();
    if (CoreWebPageService *pages = service(); pages && !pages->proceed(0, !m_source.isNull())) {
        LOG(1) << "The web-page service does not let the web pop go on";
        return;
    }
    refreshFromSource();
}

void WebPopAction::refreshFromSource()
{
    LOG_SCOPE();
    // Encoded here because this class's resolveUrl() puts the value into the template as it
    // stands.
    const QString value = m_source ? percentEncoded(m_source->data()) : QString();
    // Three cases: no source gives false and an address without a value; a source with data gives
    // false and an address with it; a source with empty data gives true, an empty address and
    // state UrlResolvedForCore.
    const bool flag = m_source && value.isEmpty();
    // Each run resolves the address anew and announces it.
    setUrl(resolveUrl(value, flag), true);
    setState(flag ? UrlResolvedForCore : UrlResolved);
}

QUrl WebPopAction::resolveUrl(const QString &value, bool flag) const
{
    if (flag) {
        // Most calls bring no data for a web pop: no fault.
        LOG(2) << "The web pop has no caller's data yet";
        return QUrl();
    }
    return buildUrl(resolveTemplate(value));
}

QUrl WebPopAction::buildUrl(const QString &address) const
{
    QUrl url = checkedAddress(address);
    if (url.isEmpty())
        return url;
    // Starting from the address's own query keeps the items the template brought along.
    QUrlQuery query(url);
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const CoreConfiguration *values = configuration();
    const bool siteValues = values && values->boolValue(siteValuesConfiguration)
        && scope.read(scope.makeKey(siteValuesAllowedKey), true).toBool();
    LOG(1) << "The web pop" << (siteValues ? "carries" : "leaves out") << "the site values";
    for (int i = 0; i < 3; ++i) {
        // When the site values are left out, the three keys are still added with empty values, so
        // the page finds the same set of keys either way.
        const QString value = siteValues ? values->stringValue(siteValueConfigurations[i]) : QString();
        query.addQueryItem(QLatin1String(siteKeys[i]), percentEncoded(value));
    }
    query.addQueryItem(QLatin1String(clientKey), QLatin1String(clientValue));
    query.addQueryItem(QLatin1String(applicationKey), percentEncoded(QCoreApplication::applicationName()));
    query.addQueryItem(QLatin1String(languageKey),
                       percentEncoded(storedLanguageSetting()));
    if (m_source) {
        // With a source, caller items written in the template are dropped, and a pop item there
        // gives way to the source's data, so that the key appears once.
        for (const char *key : callerKeys)
            query.removeAllQueryItems(QLatin1String(key));
        if (m_source->hasData()) {
            query.removeAllQueryItems(QLatin1String(sourceKey));
            query.addQueryItem(QLatin1String(sourceKey), percentEncoded(m_source->data()));
        }
    }
    // QUrlQuery works on a copy, so nothing added above reaches the address before this call.
    url.setQuery(query);
    return url;
}
