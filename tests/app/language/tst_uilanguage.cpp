// The UI language: the language table from ":/languages.json", the choice
// kept in the registry stand-in, the four translators installed in kind
// order and reloaded in place, and an open agreement page that follows a
// language change at run time.

#include "app/language/ClientTranslator.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/CoreTranslator.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/QuickItems.h"
#include "ui/windows/EulaWindow.h"
#include "qml/LumerisResources.h"
#include "app/language/TranslatorSet.h"
#include "app/language/UiLanguageTable.h"
#include "platform/Registry.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Resource directory of the client's translation files; tests that want a missing file change the
// name or the directory.
const char translations[] = ":/translations";

using QuickItems::findItem;

// Writes the raw id past storeUiLanguage(), so a test can plant an id that is not in the table,
// such as 9999. QVERIFY returns only from this helper: after a failed write the calling test is
// marked as failed but runs on.
void storeRegistryLcid(const char *lcid)
{
    QVERIFY(Registry::setString(Registry::Root::CurrentUser, Registry::View::Default, uiLanguageRegistryKey,
                                uiLanguageRegistryValue, lcid));
}

} // namespace

class tst_UiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void tableHoldsTheSixLanguages();
    void storedChoice_data();
    void storedChoice();
    void unknownCodeIsNotStored();
    void clientKindInstallsOnceAndReloads();
    void optionalKindNeedsItsFile();
    void qtKindFollowsTheLanguage();
    void coreKindReloads();
    void otherKindsBehaveLikeClientKinds();
    void openPageFollowsTheLanguage();

private:
    // Members are destroyed in reverse order, so m_core, declared first, outlives m_owner and
    // everything parented to it.
    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    QTemporaryDir m_registry;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void tst_UiLanguage::initTestCase()
{
    QVERIFY(m_registry.isValid());
    // Set before the core and the language table start, so that their registry accesses already
    // find the temporary directory.
    qputenv("LUMERIS_REGISTRY_DIR", m_registry.path().toUtf8());
    initialiseLumerisResources();
    m_core = std::make_unique<CoreProcessGuard>();
    loadLanguageTable();
}

void tst_UiLanguage::cleanupTestCase()
{
    // The window is deleted here, while m_owner and m_core still exist. If the page test did not
    // run there may be no window, and deleting null does nothing.
    delete EulaWindow::existingInstance();
    m_warnings.reset();
}

void tst_UiLanguage::init()
{
    // Qt Test calls init() before each test function and each data row, so no row sees the id
    // stored by the row before it.
    Registry::removeKey(Registry::Root::CurrentUser, Registry::View::Default, uiLanguageRegistryKey);
}

void tst_UiLanguage::tableHoldsTheSixLanguages()
{
    const QMap<QString, QString> languages = uiLanguageList();
    QCOMPARE(languages.keys(), QStringList({"de", "en", "es", "fr", "it", "pl"}));
    // The literal is split because a hex escape takes every hex digit that follows it, and the a
    // of "ais" is one. The o after \xb1 in the next line is not, so that literal stays whole.
    QCOMPARE(languages.value("fr"), QString::fromUtf8("Fran\xc3\xa7" "ais"));
    QCOMPARE(languages.value("es"), QString::fromUtf8("Espa\xc3\xb1ol"));
    // Ids are Windows language ids as decimal text: 1045 is 0x0415, Polish. A code outside the
    // table gives an empty string.
    QCOMPARE(uiLanguageLcid("es"), QStringLiteral("3082"));
    QCOMPARE(uiLanguageLcid("pl"), QStringLiteral("1045"));
    QCOMPARE(uiLanguageLcid("nl"), QString());
    // A second load changes nothing.
    loadLanguageTable();
    QCOMPARE(uiLanguageList(), languages);
}

void tst_UiLanguage::storedChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "1031" << "de";
    QTest::newRow("Spanish") << "3082" << "es";
    QTest::newRow("unknown id") << "9999" << "";
    // An empty first column means that nothing is written; with the key removed by init(), this
    // row covers a missing value.
    QTest::newRow("nothing stored") << "" << "";
}

void tst_UiLanguage::storedChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, code);
    if (!stored.isEmpty())
        storeRegistryLcid(stored.toLatin1().constData());
    QCOMPARE(storedUiLanguage(), code);
}

void tst_UiLanguage::unknownCodeIsNotStored()
{
    storeUiLanguage(QStringLiteral("it"));
    QCOMPARE(storedUiLanguage(), QStringLiteral("it"));
    std::string raw;
    // Reads the raw text, since storedUiLanguage() alone would not show that the id is kept and
    // not the code "it".
    QVERIFY(Registry::readString(Registry::Root::CurrentUser, Registry::View::Bits32, uiLanguageRegistryKey,
                                 uiLanguageRegistryValue, raw));
    QCOMPARE(QString::fromStdString(raw), QStringLiteral("1040"));

    storeUiLanguage(QStringLiteral("xx"));
    storeUiLanguage(QString());
    QCOMPARE(storedUiLanguage(), QStringLiteral("it"));
}

void tst_UiLanguage::clientKindInstallsOnceAndReloads()
{
    TranslatorSet set;
    QVERIFY(set.install(0, QStringLiteral("lumeris_de"), QLatin1String(translations)));
    // QPointer turns null when its object is deleted, so the comparisons below fail if install()
    // replaces the translator, even if the new one lands at the same address.
    QPointer<QTranslator> first = set.translator(0);
    QVERIFY(qobject_cast<ClientTranslator *>(first.data()));
    QCOMPARE(QCoreApplication::translate("LoginWindowController", "Access code"), QStringLiteral("Zugangscode"));

    QVERIFY(set.install(0, QStringLiteral("lumeris_pl"), QLatin1String(translations)));
    QCOMPARE(set.translator(0), first.data());
    QCOMPARE(QCoreApplication::translate("LoginWindowController", "Access code"), QStringLiteral("Kod dostępu"));

    // A missing file: false, the translator stays (empty) and English shows.
    QVERIFY(!set.install(0, QStringLiteral("lumeris_xx"), QLatin1String(translations)));
    QCOMPARE(set.translator(0), first.data());
    QCOMPARE(QCoreApplication::translate("LoginWindowController", "Access code"), QStringLiteral("Access code"));
}

void tst_UiLanguage::optionalKindNeedsItsFile()
{
    TranslatorSet set;
    // Unlike kind 7 below, kind 2 gets no translator at all when its first load fails.
    QVERIFY(!set.install(2, QStringLiteral("lumeris_de"), QStringLiteral(":/nowhere")));
    QCOMPARE(set.translator(2), nullptr);
    QVERIFY(set.install(2, QStringLiteral("lumeris_fr"), QLatin1String(translations)));
    QTranslator *installed = set.translator(2);
    QVERIFY(installed);
    QCOMPARE(QCoreApplication::translate("EulaWindow", "End-User Agreement"),
             QStringLiteral("Contrat d'utilisateur final"));
    // Now that it exists, a missing file reloads it empty.
    QVERIFY(!set.install(2, QStringLiteral("lumeris_xx"), QLatin1String(translations)));
    QCOMPARE(set.translator(2), installed);
    QVERIFY(installed->isEmpty());
}

void tst_UiLanguage::qtKindFollowsTheLanguage()
{
    // Qt's own directory, not the client's: the test needs qtbase_de to be installed there.
    const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    TranslatorSet set;
    // A language Qt has no texts for: no translator, nothing to report.
    QVERIFY(!set.install(TranslatorSet::QtTranslatorKind, QStringLiteral("qtbase_xx"), qtTranslations));
    QCOMPARE(set.translator(TranslatorSet::QtTranslatorKind), nullptr);
    QVERIFY(set.install(TranslatorSet::QtTranslatorKind, QStringLiteral("qtbase_de"), qtTranslations));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void tst_UiLanguage::coreKindReloads()
{
    TranslatorSet set;
    // Kind 3 takes no file, so name and directory are empty. The first install creates the
    // translator without counting as a reload; the second reuses it and raises the count from 0 to
    // 1.
    QVERIFY(set.install(3, QString(), QString()));
    auto *core = qobject_cast<CoreTranslator *>(set.translator(3));
    QVERIFY(core);
    QCOMPARE(core->reloadCount(), 0);
    QVERIFY(set.install(3, QString(), QString()));
    QCOMPARE(set.translator(3), core);
    QCOMPARE(core->reloadCount(), 1);
}

void tst_UiLanguage::otherKindsBehaveLikeClientKinds()
{
    TranslatorSet set;
    QVERIFY(!set.install(7, QStringLiteral("lumeris_xx"), QLatin1String(translations)));
    // The failed load still leaves a translator behind, where kind 2 would leave null.
    QVERIFY(set.translator(7));
    QVERIFY(set.install(7, QStringLiteral("lumeris_it"), QLatin1String(translations)));
}

void tst_UiLanguage::openPageFollowsTheLanguage()
{
    QVERIFY(setUpPageEngine(&m_owner));
    // A member and not a local, so that it still exists when cleanupTestCase() deletes the window.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());

    TranslatorSet set;
    QVERIFY(set.install(1, QStringLiteral("lumeris_qml_en"), QLatin1String(translations)));
    EulaWindow *window = EulaWindow::instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem *agree = findItem(window->contentItem(), QStringLiteral("agreeButton"));
    QVERIFY(agree);
    // QTRY_COMPARE runs the event loop until the text matches or time runs out, so the change need
    // not arrive at once.
    QTRY_COMPARE(agree->property("text").toString(), QStringLiteral("I Agree"));

    // The page stays open and agree is the same item throughout, so the new text has to reach the
    // existing item, not a rebuilt page.
    QVERIFY(set.install(1, QStringLiteral("lumeris_qml_de"), QLatin1String(translations)));
    QTRY_COMPARE(agree->property("text").toString(), QStringLiteral("Ich stimme zu"));
    QVERIFY(set.install(1, QStringLiteral("lumeris_qml_es"), QLatin1String(translations)));
    QTRY_COMPARE(agree->property("text").toString(), QStringLiteral("Acepto"));
    // Checked last, so that warnings from all three languages count.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

QTEST_MAIN(tst_UiLanguage)
#include "tst_uilanguage.moc"
