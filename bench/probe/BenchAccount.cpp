#include "bench/probe/BenchAccount.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

QJsonObject readBenchAccount(const QString &providerPath)
{
    QFile file(providerPath);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object().value("accounts").toArray().at(0).toObject();
}

bool writeBenchProvider(const QString &path, QJsonObject entry, BenchAccount *account)
{
    account->path = path;
    account->userName = entry.value("userName").toString();
    // Made for this run only: the file goes with the run's folder.
    account->password = QUuid::createUuid().toString(QUuid::WithoutBraces);
    entry.insert("password", account->password);
    // A provider that answers at once: the figures are the client's own
    // time, not the simulated provider's steps and search answers.
    const QJsonObject provider{{"stepDelayMs", 0}, {"searchDelayMs", 0}, {"accounts", QJsonArray{entry}}};
    QFile file(path);
    const QByteArray content = QJsonDocument(provider).toJson(QJsonDocument::Compact);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
