/*
 * Turns a scope and its context into a file path and a range of key ids, without reading or
 * writing a file. open passes the path on to a new CoreSettingsScope; with no data directory the
 * path is empty and the scope starts closed. Context files are named after a hash of the context's
 * identity, while the other scopes have fixed names.
 */
#include "commscore/settings/CoreSettingsStore.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"

#include <QCryptographicHash>
#include <QObject>

namespace {

// The key sets by scope.
constexpr int LastUserKeyId = 85;
constexpr int LastScopeKeyId = 97;
constexpr int FirstMachineKeyId = 4;
constexpr int LastMachineKeyId = 6;

QString machineFileName()
{
    return QStringLiteral("machine-settings.json");
}

QString proxyFileName()
{
    return QStringLiteral("proxy-settings.json");
}

} // namespace

CoreSettingsScope CoreSettingsStore::open(Scope scope, const QObject *context)
{
    return CoreSettingsScope(scope, filePath(scope, context));
}

int CoreSettingsStore::firstKeyId(Scope scope)
{
    return scope == MachineScope ? FirstMachineKeyId : 0;
}

int CoreSettingsStore::lastKeyId(Scope scope)
{
    // Both ends belong to the range: the context scope has ids 0 to 85, the machine scope 4 to 6,
    // the global and proxy scopes 0 to 97.
    switch (scope) {
    case ContextScope:
        return LastUserKeyId;
    case MachineScope:
        return LastMachineKeyId;
    case GlobalScope:
    case ProxyScope:
        break;
    }
    return LastScopeKeyId;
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
        // The hash gives a name of fixed length, 64 hex digits, whatever characters the user name
        // holds. The identity text must keep its exact form, or values stored earlier would be
        // looked for in another file.
        const QByteArray digest = QCryptographicHash::hash(contextIdentity(context).toUtf8(),
                                                           QCryptographicHash::Sha256);
        name = QStringLiteral("context-") + QString::fromLatin1(digest.toHex())
               + QStringLiteral(".json");
        break;
    }
    case GlobalScope:
        name = QStringLiteral("global.json");
        break;
    case ProxyScope:
        name = proxyFileName();
        break;
    case MachineScope:
        name = machineFileName();
        break;
    }
    return directory + QLatin1Char('/') + name;
}

QString CoreSettingsStore::formerFilePath(const QString &path)
{
    const QString directory = settingsDirectory();
    if (directory.isEmpty())
        return QString();
    // The scope numbers are what the values were kept under: scope 3 (the
    // machine's) was written to "proxy.json", scope 2 to "machine.json".
    if (path == directory + QLatin1Char('/') + machineFileName())
        return directory + QStringLiteral("/proxy.json");
    // The names are crossed on purpose: proxy-settings.json takes over machine.json, and
    // machine-settings.json takes over proxy.json. Pairing them by name would hand each scope the
    // other's values.
    if (path == directory + QLatin1Char('/') + proxyFileName())
        return directory + QStringLiteral("/machine.json");
    // Global and context files have no earlier name.
    return QString();
}

QString CoreSettingsStore::contextIdentity(const QObject *context)
{
    if (!context)
        return QStringLiteral("local");
    // An account and its AccountContext give the same text for the same user name, so either leads
    // to the same file. Lower case makes "User1" and "user1" one identity.
    if (const auto *account = qobject_cast<const CoreAccount *>(context))
        return QStringLiteral("account:") + account->userName().toLower();
    if (const auto *accountContext = qobject_cast<const AccountContext *>(context))
        return QStringLiteral("account:") + accountContext->userName().toLower();
    // Any other object is told apart by class and object name only, so two unnamed objects of one
    // class share a file.
    return QStringLiteral("object:") + QLatin1String(context->metaObject()->className())
           + QLatin1Char(':') + context->objectName();
}
