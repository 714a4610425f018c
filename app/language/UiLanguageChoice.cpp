/*
 * Settles the UI language in one pass: the stored code is read, choose() picks among the
 * candidates, and the result is handed on before it is stored. One settings scope serves both the
 * read and the write.
 */
#include "app/language/UiLanguageChoice.h"

#include <QLocale>

#include "commscore/services/CoreServices.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

const char UiLanguageChoice::defaultCode[] = "en";

namespace {

constexpr int uiLanguageSetting = 61;

} // namespace

QString UiLanguageChoice::choose(const QString &chosen, const QString &storedCode,
                                 const QString &systemCode, const QMap<QString, QString> &table)
{
    const QString shortCode = systemCode.left(2);
    // Order decides, so a usable earlier candidate hides the later ones. With "de_DE" as the
    // system code and a table of two-letter codes, the full code misses and "de" matches.
    for (const QString &candidate : {chosen, storedCode, systemCode, shortCode}) {
        if (!candidate.isEmpty() && table.contains(candidate))
            return candidate;
    }
    return QLatin1String(defaultCode);
}

QString UiLanguageChoice::systemCode()
{
    const QString code = QLocale(QLocale::system().uiLanguages().value(0)).name();
    LOG(2) << "System UI language" << code;
    return code;
}

QString UiLanguageChoice::apply(const QString &chosen, const QString &systemCode,
                                const QMap<QString, QString> &table)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const StoredSettingKey key = scope.makeKey(uiLanguageSetting);
    const QString storedCode = scope.read(key, QString()).toString();

    const QString language = choose(chosen, storedCode, systemCode, table);
    LOG(2) << "UI language" << language;
    CoreServices::instance()->setLanguage(language);

    // A failed write is only logged; the language has been set by then and is still returned.
    if (!(scope.exists(key) && storedCode == language) && !scope.write(key, language))
        LOG(4) << "The UI language could not be stored";
    return language;
}
