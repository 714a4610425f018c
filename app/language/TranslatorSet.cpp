/*
 * Creates translators on demand, installs them in the application and has the QML pages re-read
 * their texts after a language change. The map tells whether a kind was installed before:
 * install() looks there first, then either creates, stores and installs a translator or refills
 * the one it finds. Kind 3 takes a path of its own that uses neither file name nor folder.
 */
#include "app/language/TranslatorSet.h"

#include "app/language/ClientTranslator.h"
#include "commscore/CoreTranslator.h"
#include "platform/Log.h"
#include "translations/LumerisTranslations.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

namespace {
const char translationSuffix[] = ".qm";
}

TranslatorSet::TranslatorSet(QObject *parent)
    : QObject(parent)
{
    initialiseLumerisTranslations();
    // Pages follow the language through the shared engine's bindings; the
    // engine re-reads them once per change.
    LanguageChangeNotifier::addCallback(
        [] {
            // The engine is looked up at each change, so a change that comes while there is none
            // does nothing here.
            if (QQmlEngine *engine = sharedQmlEngine())
                engine->retranslate();
        },
        this);
}

TranslatorSet::~TranslatorSet() = default;

QTranslator *TranslatorSet::translator(int kind) const
{
    // An unknown kind and a translator already destroyed both give null, since QPointer clears
    // itself.
    return m_translators.value(kind).data();
}

bool TranslatorSet::install(int kind, const QString &fileName, const QString &directory)
{
    QTranslator *existing = translator(kind);

    if (kind == CoreTranslatorKind) {
        if (!existing) {
            auto *core = new CoreTranslator(this);
            m_translators.insert(kind, core);
            QCoreApplication::installTranslator(core);
        } else if (auto *core = qobject_cast<CoreTranslator *>(existing)) {
            core->reload();
        }
        return true;
    }

    // Folder "tr" and name "app_de" give "tr/app_de.qm"; only kinds 2 and 4 act on the result.
    const bool fileExists =
        QFileInfo::exists(directory + QLatin1Char('/') + fileName + QLatin1String(translationSuffix));
    // Qt's translations may lack a language; its own texts then stay English.
    if ((kind == OptionalTranslatorKind || kind == QtTranslatorKind) && !fileExists && !existing)
        return false;

    const bool created = !existing;
    if (created) {
        existing = new ClientTranslator(this);
        m_translators.insert(kind, existing);
    }
    // load() discards the old contents first, so a failed reload leaves the translator empty, not
    // in the previous language.
    const bool loaded = existing->load(fileName, directory);
    if (!loaded)
        LOG(3) << "Translation file not loaded:" << fileName;
    // An empty translator changes nothing, and a later reload fills it.
    if (created)
        QCoreApplication::installTranslator(existing);
    return loaded;
}
