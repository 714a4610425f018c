// The stored logging defaults of each build channel, and the choice of the
// UI language with the result kept in stored setting 61.

#include "app/language/UiLanguageChoice.h"
#include "app/start/StoredStartSettings.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/services/CoreServices.h"
#include "commscore/settings/CoreSettingsStore.h"

#include <QTest>

namespace {

// Every access opens the global scope anew, so the two helpers below hold no scope object between
// calls and a check reads the store after the code under test has written to it.
CoreSettingsScope globalScope()
{
    return CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
}

// A setting that does not exist comes back as an invalid QVariant. The data tables use the same
// invalid value for "not written", so one comparison covers both a value and its absence.
QVariant stored(int id)
{
    const CoreSettingsScope scope = globalScope();
    const StoredSettingKey key = scope.makeKey(id);
    return scope.exists(key) ? scope.read(key, QVariant()) : QVariant();
}

void store(int id, const QVariant &value)
{
    CoreSettingsScope scope = globalScope();
    scope.write(scope.makeKey(id), value);
}

// The keys mix two-letter and full codes on purpose: "pt_BR" can match as it stands, "de_AT" only
// after it is cut to "de", and "xx", "zz" and "ja_JP" not at all.
QMap<QString, QString> table()
{
    return {{"de", "Deutsch"}, {"en", "English"}, {"fr", "Français"}, {"pt_BR", "Português"}};
}

} // namespace

class tst_StartSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void channelDefaults_data();
    void channelDefaults();
    void languageChoiceOrder_data();
    void languageChoiceOrder();
    void languageChoiceIsWrittenBack();

private:
    // Made in initTestCase() and never reset by hand, so it goes with the test object, which the
    // main macro destroys before the application object.
    std::unique_ptr<CoreProcessGuard> m_core;
};

void tst_StartSettings::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

// Runs after each data row as well as after each plain test. The rows that expect an unset 55 or
// 56 depend on it, because the store is shared by all of them.
void tst_StartSettings::cleanup()
{
    store(55, QVariant());
    store(56, QVariant());
    store(61, QVariant());
    CoreControl::reset();
}

// An invalid before55 means that the user has stored nothing. The column "detailed" is the
// expected return value of apply(), while the two "after" columns are read back from the store.
void tst_StartSettings::channelDefaults_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QVariant>("before55");
    QTest::addColumn<QVariant>("after55");
    QTest::addColumn<QVariant>("after56");
    QTest::addColumn<bool>("detailed");

    const QVariant none;
    QTest::newRow("empty store, preview")
        << StoredStartSettings::previewChannel << false << none << QVariant(true) << QVariant(false) << true;
    QTest::newRow("empty store, diagnostic")
        << StoredStartSettings::diagnosticChannel << false << none << QVariant(true) << QVariant(true) << true;
    QTest::newRow("empty store, quiet")
        << StoredStartSettings::quietChannel << false << none << QVariant(false) << QVariant(false) << false;
    // Without a channel nothing is written to either setting, yet the returned value is still
    // true.
    QTest::newRow("empty store, no channel") << QString() << false << none << none << none << true;
    // A stored 55 stops the channel's defaults as a whole: 56 stays unset too, although this
    // channel would write true to both on an empty store.
    QTest::newRow("user's choice kept")
        << StoredStartSettings::diagnosticChannel << false << QVariant(false) << QVariant(false) << none << false;
    // This channel writes even over a stored value: true becomes false, and 56 is written along
    // with it.
    QTest::newRow("reset channel overrides the user")
        << StoredStartSettings::resetChannel << false << QVariant(true) << QVariant(false) << QVariant(false) << false;
    // Force wins over both the channel and the store: the quiet channel alone would give false and
    // false, and the stored false would be kept.
    QTest::newRow("forced") << StoredStartSettings::quietChannel << true << QVariant(false)
                            << QVariant(true) << QVariant(true) << true;
}

void tst_StartSettings::channelDefaults()
{
    QFETCH(QString, channel);
    QFETCH(bool, force);
    QFETCH(QVariant, before55);
    QFETCH(QVariant, after55);
    QFETCH(QVariant, after56);
    QFETCH(bool, detailed);
    // Written only when the row has a value, so that the other rows meet a setting left as
    // cleanup() leaves it.
    if (before55.isValid())
        store(55, before55);
    QCOMPARE(StoredStartSettings::apply(force, channel), detailed);
    QCOMPARE(stored(55), after55);
    QCOMPARE(stored(56), after56);
}

// The candidates are tried from left to right, and one that is not in the table is passed over
// rather than ending the search.
void tst_StartSettings::languageChoiceOrder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("setting61");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("result");
    QTest::newRow("stored choice first") << "fr" << "de" << "pt_BR" << "fr";
    QTest::newRow("setting 61 next") << "xx" << "de" << "pt_BR" << "de";
    QTest::newRow("system code next") << "" << "" << "pt_BR" << "pt_BR";
    // "zz" is not in the table and neither is "de_AT", so the system code is cut to "de", which
    // is.
    QTest::newRow("two-letter form") << "" << "zz" << "de_AT" << "de";
    QTest::newRow("default") << "" << "" << "ja_JP" << UiLanguageChoice::defaultCode;
}

void tst_StartSettings::languageChoiceOrder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, setting61);
    QFETCH(QString, system);
    QFETCH(QString, result);
    // choose() gets setting 61 as an argument, so this test needs nothing in the store; reading
    // and writing the setting is covered through apply() below.
    QCOMPARE(UiLanguageChoice::choose(chosen, setting61, system, table()), result);
}

// The second call passes "de_DE", which would give "de" through its two-letter form. Getting "fr"
// again therefore shows that the code written by the first call was read back.
void tst_StartSettings::languageChoiceIsWrittenBack()
{
    // Nothing chosen, setting 61 empty, the system's full code not in the
    // table but its two-letter form is.
    QCOMPARE(UiLanguageChoice::apply(QString(), "fr_CA", table()), QString("fr"));
    QCOMPARE(stored(61).toString(), QString("fr"));
    QCOMPARE(CoreServices::instance()->language(), QString("fr"));

    // The stored code wins over the system's on the next start.
    QCOMPARE(UiLanguageChoice::apply(QString(), "de_DE", table()), QString("fr"));
    QCOMPARE(stored(61).toString(), QString("fr"));
}

QTEST_GUILESS_MAIN(tst_StartSettings)
#include "tst_startsettings.moc"
