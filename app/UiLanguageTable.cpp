/*
 * Reads the language resource into two static maps, names and locale ids, keyed by language code.
 * loadLanguageTable must run before uiLanguageList, which otherwise returns an empty map.
 */
#include "UiLanguageTable.h"

#include "Log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

const char allowedLanguageCodes[] = "fr,en,de,it,es,pl";

QMap<QString, QString> &languageNames()
{
    static QMap<QString, QString> names;
    return names;
}

QMap<QString, QString> &languageLcids()
{
    static QMap<QString, QString> lcids;
    return lcids;
}

} // namespace

void loadLanguageTable()
{
    const QStringList allowed = QString::fromLatin1(allowedLanguageCodes).split(QLatin1Char(','));

    QFile file(QStringLiteral(":/languages.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(3) << "No language data file";
        return;
    }
    // Malformed JSON ends up as an empty map here, so the loop does not run.
    const QVariantMap members = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        if (!allowed.contains(it.key()))
            continue;
        const QVariantList entry = it.value().toList();
        // value() returns an empty variant when the index is out of range, so an allowed code with
        // too short an entry is still listed, with an empty name.
        languageNames().insert(it.key(), entry.value(1).toString());
        languageLcids().insert(it.key(), entry.value(0).toString());
    }
    LOG(1) << "Language table holds" << languageNames().size() << "languages";
}

QMap<QString, QString> uiLanguageList()
{
    // The caller gets a copy, so changing it leaves the table alone.
    return languageNames();
}
