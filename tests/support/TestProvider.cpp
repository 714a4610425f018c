#include "TestProvider.h"

#include "CoreControl.h"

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
    file.close();
    if (!CoreControl::loadProviderFile(filePath()))
        return false;
    CoreControl::setStepInterval(0);
    return true;
}
