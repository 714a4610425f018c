/*
 * Picks the core's translation file from the stored UI language and loads it from the compiled-in
 * resources. The constructor does this once, and reload() repeats it on request, reading the
 * setting afresh on each call.
 */
#include "commscore/CoreTranslator.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

namespace {
const int uiLanguageSetting = 61;
const char translationDirectory[] = ":/commscore/translations";
const char translationPrefix[] = "commscore_";
} // namespace

CoreTranslator::CoreTranslator(QObject *parent)
    : QTranslator(parent)
{
    reload();
    // The load above is part of construction, so the count starts again at 0 and covers later
    // reloads only.
    m_reloadCount = 0;
}

CoreTranslator::~CoreTranslator() = default;

bool CoreTranslator::reload()
{
    ++m_reloadCount;
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    m_languageCode = scope.read(scope.makeKey(uiLanguageSetting), QString()).toString();
    // Only a plain language code may become part of a file name.
    for (const QChar c : qAsConst(m_languageCode)) {
        // QChar::isLetter() also accepts letters outside ASCII, hence the second test. "de_AT"
        // passes; "pt-BR" fails at the hyphen and "../x" at the first dot.
        if (!(c.isLetter() || c == QLatin1Char('_')) || c.unicode() > 127) {
            LOG_CAT(3, "core") << "Ignoring a stored UI language that is no language code";
            m_languageCode.clear();
            // The loop has to end here, since clear() has just dropped the characters it walks
            // over.
            break;
        }
    }
    const bool loaded = !m_languageCode.isEmpty()
        && load(QLatin1String(translationPrefix) + m_languageCode, QLatin1String(translationDirectory));
    LOG_CAT(1, "core") << "Core translations for" << m_languageCode << (loaded ? "loaded" : "not present");
    return loaded;
}
