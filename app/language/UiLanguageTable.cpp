/*
 * Keeps two maps under the same language codes, one for names and one for locale ids, and converts
 * between code and id when the user's choice goes to or comes from the registry.
 * loadLanguageTable() has to run before the others: with empty maps no stored id is recognised and
 * storeUiLanguage() writes nothing.
 */
#include "app/language/UiLanguageTable.h"

#include "platform/Log.h"
#include "platform/Registry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

const char uiLanguageRegistryKey[] = "Software\\Kestrana\\Lumeris\\Settings";
const char uiLanguageRegistryValue[] = "UiLanguage";

namespace {

const char allowedLanguageCodes[] = "fr,en,de,it,es,pl";

QMap<QString, QString> &languageNames()
{
    // Created on first use, so the initialisation order between source files does not matter.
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
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Malformed JSON gives an empty object, so the loop is skipped and the maps stay as they were.
    const QVariantMap members = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        if (!allowed.contains(it.key()))
            continue;
        const QVariantList entry = it.value().toList();
        // value() gives an empty text for a missing item, where indexing would need a length check
        // first.
        languageNames().insert(it.key(), entry.value(1).toString());
        languageLcids().insert(it.key(), entry.value(0).toString());
    }
    LOG(1) << "Language table holds" << languageNames().size() << "languages";
}

QMap<QString, QString> uiLanguageList()
{
    return languageNames();
}

QString uiLanguageLcid(const QString &code)
{
    return languageLcids().value(code);
}

QString storedUiLanguage()
{
    std::string stored;
    Registry::readString(Registry::Root::CurrentUser, Registry::View::Default, uiLanguageRegistryKey,
                         uiLanguageRegistryValue, stored);
    const QString lcid = QString::fromStdString(stored);
    LOG(2) << "Stored UI language under" << uiLanguageRegistryKey << "is" << lcid;
    // Must come before the search: a table entry without an id holds an empty text and would match
    // here.
    if (lcid.isEmpty())
        return QString();
    const QMap<QString, QString> &lcids = languageLcids();
    // QMap runs in key order, so if two codes shared an id, the alphabetically first would be
    // returned.
    for (auto it = lcids.cbegin(); it != lcids.cend(); ++it) {
        if (it.value() == lcid)
            return it.key();
    }
    return QString();
}

void storeUiLanguage(const QString &code)
{
    const QString lcid = uiLanguageLcid(code);
    LOG(2) << "Storing UI language under" << uiLanguageRegistryKey << code << lcid;
    if (lcid.isEmpty())
        return;
    if (!Registry::setString(Registry::Root::CurrentUser, Registry::View::Default, uiLanguageRegistryKey,
                             uiLanguageRegistryValue, lcid.toStdString()))
        LOG(4) << "The UI language choice could not be stored";
}
