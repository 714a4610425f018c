#include "commscore/settings/CoreSettingsStore.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"

#include <QCryptographicHash>
#include <QObject>

namespace {

constexpr int MaximumContextKeyId = 85;
constexpr int MaximumScopeKeyId = 97;

} // namespace

CoreSettingsScope CoreSettingsStore::open(Scope scope, const QObject *context)
{
    return CoreSettingsScope(scope, filePath(scope, context));
}

int CoreSettingsStore::maximumKeyId(Scope scope)
{
    return scope == ContextScope ? MaximumContextKeyId : MaximumScopeKeyId;
}

QString CoreSettingsStore::settingsDirectory()
{
    const QString data = CommsCore::dataDirectory();
    return data.isEmpty() ? QString() : data + QStringLiteral("/settings");
}

QString CoreSettingsStore::filePath(Scope scope, const QObject *context)
{
    const QString directory = settingsDirectory();
    if (directory.isEmpty())
        return QString();
    QString name;
    switch (scope) {
    case ContextScope: {
        const QByteArray digest = QCryptographicHash::hash(contextIdentity(context).toUtf8(),
                                                           QCryptographicHash::Sha256);
        name = QStringLiteral("context-") + QString::fromLatin1(digest.toHex())
               + QStringLiteral(".json");
        break;
    }
    case GlobalScope:
        name = QStringLiteral("global.json");
        break;
    case MachineScope:
        name = QStringLiteral("machine.json");
        break;
    case ProxyScope:
        name = QStringLiteral("proxy.json");
        break;
    }
    return directory + QLatin1Char('/') + name;
}

QString CoreSettingsStore::contextIdentity(const QObject *context)
{
    if (!context)
        return QStringLiteral("local");
    if (const auto *account = qobject_cast<const CoreAccount *>(context))
        return QStringLiteral("account:") + account->userName().toLower();
    if (const auto *accountContext = qobject_cast<const AccountContext *>(context))
        return QStringLiteral("account:") + accountContext->userName().toLower();
    return QStringLiteral("object:") + QLatin1String(context->metaObject()->className())
           + QLatin1Char(':') + context->objectName();
}
