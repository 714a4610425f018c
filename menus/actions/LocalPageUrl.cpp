/*
 * Builds the file address of the local help page and adds the stored UI language as its lang item.
 * The language is read at each call, so a changed choice shows in the next address.
 */
#include "menus/actions/LocalPageUrl.h"

#include "commscore/services/CoreDocuments.h"
#include "commscore/settings/CoreSettingsStore.h"

#include <QUrlQuery>

namespace {

// Client key: the UI language.
constexpr int uiLanguageKey = 61;

} // namespace

QUrl makeLocalPageUrl()
{
    const QString path = CoreDocuments::passwordHelpPagePath();
    if (path.isEmpty())
        return QUrl();
    QUrl url = QUrl::fromLocalFile(path);
    const QString language = storedLanguageSetting();
    if (!language.isEmpty()) {
        QUrlQuery query;
        // QUrlQuery expects its values percent-encoded, so a literal percent sign has to reach it
        // as %25.
        query.addQueryItem(QStringLiteral("lang"), QString::fromLatin1(QUrl::toPercentEncoding(language)));
        url.setQuery(query);
    }
    return url;
}

QString storedLanguageSetting()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(uiLanguageKey), QString()).toString();
}
