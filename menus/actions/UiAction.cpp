/*
 * Resolves an address template into a web address and reports the progress as a state. trigger()
 * asks the web-page service, enters Triggered and calls onTriggered(), which either lets the
 * adapter fetch a value or resolves at once; both ways end in refreshUrl(). Once the page is
 * shown, onPageLoaded() tells the service through pageReady and waits for its done signal. The
 * core objects are held weakly, so the code checks them before use.
 */
#include "menus/actions/UiAction.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/web/CoreWebPageAdapter.h"
#include "commscore/services/web/CoreWebPageService.h"
#include "commscore/services/web/CoreWebPortalSource.h"
#include "commscore/services/web/CoreWebPortalValues.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/actions/LocalPageUrl.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/WebAddress.h"

UiAction::UiAction(const QString &text, bool fillPlaceholder, CoreConfiguration *configuration,
                   CoreWebPageService *adapterSource, CoreWebPortalSource *placeholderSource,
                   CoreWebPageService *service, QObject *parent)
    : QObject(parent)
    , m_text(text)
    , m_fillPlaceholder(fillPlaceholder)
    , m_configuration(configuration)
    , m_service(service)
{
    const bool hasPlaceholder = m_text.contains(placeholder());
    if (fillPlaceholder && hasPlaceholder && placeholderSource) {
        CoreWebPortalValues values;
        // The portal value is fetched this one time; later runs of the action reuse it.
        if (placeholderSource->fill(&values, CoreWebPortalSource::PortalKind))
            m_placeholderValue = values.firstQueryValue();
    }
    // A template with the core's value is completed by the core's adapter
    // once the action runs.
    if (m_text.contains(QLatin1String("%data%")) && adapterSource && adapterSource->allowsAdapter()) {
        CoreWebPortalValues values;
        if (placeholderSource)
            placeholderSource->fill(&values, CoreWebPortalSource::PortalKind);
        m_adapter = new CoreWebPageAdapter(adapterSource, values.firstQueryValue(), this);
        CHECKED_CONNECT(m_adapter, &CoreWebPageAdapter::valueChanged, this, &UiAction::refreshUrl);
    }
    if (m_service)
        CHECKED_CONNECT(m_service.data(), &CoreWebPageService::changed, this, &UiAction::coreActionChanged);
}

UiAction::UiAction(const QString &text, bool fillPlaceholder, CoreAccount *account, QObject *owner)
    : UiAction(text, fillPlaceholder, account ? account->configuration() : nullptr,
               CoreWebPageService::forAccount(account), account ? account->webPortalSource() : nullptr,
               CoreWebPageService::forAccount(account), owner)
{
    // The delegated constructor has already linked the service's changed signal; the two links
    // below, which let the service start the action and hear of the page, exist for actions made
    // from an account.
    if (!m_service) {
        LOG(4) << "No web-page service: the action runs without the core";
        return;
    }
    CHECKED_CONNECT(m_service.data(), &CoreWebPageService::triggerRequested, this, &UiAction::trigger);
    CHECKED_CONNECT(this, &UiAction::pageReady, m_service.data(), &CoreWebPageService::onPageReady);
}

UiAction::~UiAction() = default;

CoreWebPageService *UiAction::service() const
{
    return m_service.data();
}

CoreConfiguration *UiAction::configuration() const
{
    return m_configuration.data();
}

QString UiAction::placeholder()
{
    return QStringLiteral("%value%");
}

bool UiAction::isEnabled() const
{
    return true;
}

void UiAction::trigger()
{
    LOG(1) << "The action runs; template of length" << m_text.size() << "address" << loggable(m_url);
    // Whether the action may run is passed on as an argument; the refusal itself comes from the
    // service's run().
    const bool allowed = isEnabled() && (!m_service || m_service->isAvailable());
    if (m_service && !m_service->run(mode(), allowed)) {
        LOG(1) << "The web-page service does not let the action run";
        return;
    }
    ++m_triggerCount;
    LOG(1) << "The action runs in state" << m_state;
    // A second run while the first still waits for its value is counted but resolves nothing: two
    // quick clicks give a triggerCount of 2 and one call of onTriggered().
    if (m_state == Triggered)
        return;
    // The state has to change before onTriggered(), because refreshUrl() looks for Triggered to
    // decide whether to announce an unchanged address.
    setState(Triggered);
    onTriggered();
}

void UiAction::onTriggered()
{
    if (m_service && !m_service->proceed(mode(), false)) {
        LOG(1) << "The web-page service does not let the action go on";
        // Back to Idle, as a state left at Triggered would make trigger() stop early at the next
        // run.
        setState(Idle);
        return;
    }
    if (m_adapter)
        m_adapter->continueAction();
    else
        refreshUrl(QString(), false);
}

void UiAction::refreshUrl(const QString &value, bool flag)
{
    // The address goes first, since setState() would overwrite the Triggered that the force
    // argument reads. A run thus emits urlChanged even for the same address, while a value
    // arriving outside a run does so only for a new one.
    setUrl(resolveUrl(value, flag), m_state == Triggered);
    setState(flag ? UrlResolvedForCore : UrlResolved);
}

void UiAction::onPageLoaded()
{
    LOG(3) << "The page of" << loggable(m_url) << "is loaded";
    setState(UrlResolvedForCore);
    if (m_url.isEmpty()) {
        LOG(0) << "The loaded page has no address";
        return;
    }
    // The link is kept so that onCoreActionDone() can undo it after the first done signal. Without
    // a service pageReady is still emitted.
    if (!m_service || !(m_doneConnection = QObject::connect(m_service.data(), &CoreWebPageService::done, this,
                                                            &UiAction::onCoreActionDone)))
        LOG(4) << "The action cannot follow the web-page service";
    emit pageReady();
}

void UiAction::onCoreActionDone()
{
    QObject::disconnect(m_doneConnection);
    emit coreActionDone();
}

QUrl UiAction::resolveUrl(const QString &value, bool flag) const
{
    if (flag)
        return QUrl();
    // The value is encoded before it enters the template: a&b becomes a%26b and cannot start a
    // query item of its own.
    return checkedAddress(resolveTemplate(QString::fromLatin1(QUrl::toPercentEncoding(value))));
}

QString UiAction::resolveTemplate(const QString &encodedValue) const
{
    LOG_SCOPE();
    QString address = CoreWebPageService::expandText(
        m_text, QString::fromLatin1(QUrl::toPercentEncoding(storedLanguageSetting())), encodedValue);
    // A language or value that itself reads %value% has arrived as %25value%25 by now, so it is
    // not taken for the placeholder.
    address.replace(placeholder(), QString::fromLatin1(QUrl::toPercentEncoding(m_placeholderValue)));
    return address.trimmed();
}

QUrl UiAction::checkedAddress(const QString &address)
{
    // No address configured is the usual case, not a fault.
    if (address.isEmpty()) {
        LOG(1) << "The action has no address";
        return QUrl();
    }
    const QUrl url(address, QUrl::TolerantMode);
    if (!isWebAddress(url)) {
        LOG(3) << "The action's address is no http or https address; refused, length" << address.size();
        return QUrl();
    }
    return url;
}

QString UiAction::loggable(const QUrl &url)
{
    // An address whose path and query read /a?b=1 is logged as its scheme and host with "6 more
    // characters".
    if (url.isEmpty())
        return QStringLiteral("(none)");
    return QStringLiteral("%1://%2 (%3 more characters)")
        .arg(url.scheme(), url.host())
        .arg(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).size());
}

void UiAction::setUrl(const QUrl &url, bool force)
{
    if (url == m_url && !force)
        return;
    LOG(1) << "Address from" << loggable(m_url) << "to" << loggable(url) << "forced" << force;
    m_url = url;
    emit urlChanged(m_url);
}

void UiAction::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}
