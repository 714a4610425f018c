/*
 * Requests to the messaging service become records here: each request method turns its parameters
 * into a kind and a list of texts and passes both to record(), which stores them and then emits
 * requested(). The kinds pile up in m_requests, while m_lastArguments holds the values of the
 * newest request only. The home hub address is separate state with its own change signal.
 */
#include "commscore/services/CoreServiceBridge.h"

#include "commscore/CoreItem.h"
#include "platform/Log.h"

#include <QUrl>
#include <QWindow>

CoreServiceBridge::CoreServiceBridge(QObject *parent)
    : QObject(parent)
{
}

CoreServiceBridge::~CoreServiceBridge() = default;

void CoreServiceBridge::setHomeHubAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = url.isValid() && !url.host().isEmpty()
                     && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    if (!web && !address.isEmpty())
        LOG_CAT(3, "core") << "A home hub address that is no http or https address counts as none";
    const QString kept = web ? url.toString() : QString();
    // Compared after the check, so a second unusable address in a row emits nothing.
    if (kept == m_homeHubAddress)
        return;
    m_homeHubAddress = kept;
    emit homeHubAddressChanged();
}

void CoreServiceBridge::openConversation(const QString &conversationId, const QString &messageId, int flags)
{
    record(QStringLiteral("conversation"), {conversationId, messageId, QString::number(flags)});
}

void CoreServiceBridge::openItem(const QString &first, const QString &second)
{
    record(QStringLiteral("item"), {first, second});
}

void CoreServiceBridge::crossLaunch(const CoreItemRef &ownContact)
{
    CoreItem *item = ownContact.item();
    // An empty reference still yields one argument, an empty text.
    record(QStringLiteral("crossLaunch"), {item ? QString::number(item->id()) : QString()});
}

void CoreServiceBridge::restoreAfterAlert(QWindow *window)
{
    record(QStringLiteral("restoreAfterAlert"), {});
    if (window)
        window->showMinimized();
}

void CoreServiceBridge::record(const QString &kind, const QStringList &arguments)
{
    LOG_CAT(2, "core") << "The service is asked for a" << kind << "with" << arguments.size() << "values";
    m_requests.append(kind);
    m_lastArguments = arguments;
    emit requested(kind);
}
