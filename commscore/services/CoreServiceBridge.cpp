#include "commscore/services/CoreServiceBridge.h"

#include "commscore/CoreItem.h"
#include "platform/Log.h"

#include <QWindow>

CoreServiceBridge::CoreServiceBridge(QObject *parent)
    : QObject(parent)
{
}

CoreServiceBridge::~CoreServiceBridge() = default;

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
