/*
 * Describes a provider with one account in a JSON file, has the core load it, and signs in with
 * the same credentials. install() comes first: changeAccount() reads its file back, and signIn()
 * uses the name and password written there. After a change the whole file is loaded again.
 */
#include "tests/support/TestProvider.h"

#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/CoreSession.h"

#include <QDir>
#include <QTest>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

TestProvider::TestProvider(const QString &userName, const QString &displayName)
    : m_userName(userName)
    , m_displayName(displayName)
    , m_password(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

QString TestProvider::filePath() const
{
    return m_folder.filePath(QStringLiteral("provider.json"));
}

bool TestProvider::install()
{
    const QJsonObject account{{"userName", m_userName},
                              {"password", m_password},
                              {"displayName", m_displayName},
                              {"configuration", QJsonObject()},
                              {"context", QJsonObject()},
                              {"contacts", QJsonArray()}};
    const QJsonObject provider{{"applicationMode", 0},
                               {"configuration", QJsonObject()},
                               {"accounts", QJsonArray{account}}};
    if (!m_folder.isValid())
        return false;
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray content = QJsonDocument(provider).toJson();
    if (file.write(content) != content.size())
        return false;
    // Closing flushes the buffered content, so the core finds the complete file when it opens it
    // by path.
    file.close();
    if (!CoreControl::loadProviderFile(filePath()))
        return false;
    CoreControl::setStepInterval(0);
    return true;
}

bool TestProvider::changeAccount(const QJsonObject &fields)
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject provider = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray accounts = provider.value(QStringLiteral("accounts")).toArray();
    QJsonObject account = accounts.at(0).toObject();
    // A field replaces the old value whole, with no merging: passing configuration as {"a": 1}
    // drops whatever configuration held before. Names not yet present are added.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        account.insert(it.key(), it.value());
    // JSON arrays and objects are values, so account and accounts are copies. The change reaches
    // the file only by going back into the array, and the array into provider.
    accounts.replace(0, account);
    provider.insert(QStringLiteral("accounts"), accounts);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray content = QJsonDocument(provider).toJson();
    if (file.write(content) != content.size())
        return false;
    file.close();
    return CoreControl::loadProviderFile(filePath());
}

CoreSession *TestProvider::signIn(QObject *owner, bool historyWaits) const
{
    auto *session = new CoreSession(owner);
    session->setHistoryWaits(historyWaits);
    const QDir data(CommsCore::dataDirectory());
    // The conditions run in order and stop at the first failure, so no sign-in is tried on a
    // session that did not start. The account may arrive later through events, which qWaitFor runs
    // for up to five seconds.
    if (!session->start(data.filePath(QStringLiteral("session")), data.filePath(QStringLiteral("cache")))
        || !session->loginHandler()->signIn(m_userName, m_password)
        || !QTest::qWaitFor([session] { return session->account() != nullptr; }, 5000)) {
        // Deleted at once, so a failed attempt does not linger and the caller gets only null.
        delete session;
        return nullptr;
    }
    return session;
}
