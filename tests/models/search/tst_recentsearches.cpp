// The main window's recent searches: their order and limit, the stored form
// and the settings scope they are stored in.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/contacts/GroupsModel.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "models/search/RecentSearchesModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

// Drives RecentSearchesModel against the settings store and checks what it shows and what it
// leaves behind. Tests build accounts through makeAccount, which starts them without stored
// searches, fill a model, and either compare its texts directly or let it be destroyed and load a
// second model from the same context. storedValue looks into a scope without going through a
// model. The data slots supply rows to the test of the same name, and cleanup runs after each row,
// so rows must not depend on one another.
class TestRecentSearches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void newestFirstWithoutDuplicates_data();
    void newestFirstWithoutDuplicates();
    void rowsCarryTheirSearch();
    void storedAndLoadedAgain_data();
    void storedAndLoadedAgain();
    void storedOnlyInTheAccountsScope_data();
    void storedOnlyInTheAccountsScope();

private:
    static std::unique_ptr<CoreAccount> makeAccount(const QString &user);
    static QVariant storedValue(const QObject *context);

    // Made once in initTestCase and kept until the test object is destroyed, so it outlives each
    // cleanup between rows.
    std::unique_ptr<CoreProcessGuard> m_core;
};

void TestRecentSearches::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestRecentSearches::cleanup()
{
    // A null context opens the scope that belongs to no account. Accounts need no such step here,
    // because makeAccount clears theirs.
    CoreSettingsScope local = CoreSettingsStore::open(CoreSettingsStore::ContextScope, nullptr);
    local.remove(local.makeKey(RecentSearchesModel::StoredSettingId));
    CoreControl::reset();
}

// Removes stored searches as well as creating the account, because the rows of a test reuse the
// same user name and would otherwise load what the previous row saved. Don't use it to reopen an
// account whose stored value is to be checked.
std::unique_ptr<CoreAccount> TestRecentSearches::makeAccount(const QString &user)
{
    auto account = std::make_unique<CoreAccount>(user, QStringLiteral("Recent Tester"), QHash<int, QVariant>(),
                                                 QHash<int, QVariant>());
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
    scope.remove(scope.makeKey(RecentSearchesModel::StoredSettingId));
    return account;
}

// Gives an invalid QVariant when the key is absent, so callers can tell "never written" from
// "written but empty" with isValid().
QVariant TestRecentSearches::storedValue(const QObject *context)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, context);
    const StoredSettingKey key = scope.makeKey(RecentSearchesModel::StoredSettingId);
    return scope.contains(key) ? scope.read(key, QVariant()) : QVariant();
}

void TestRecentSearches::newestFirstWithoutDuplicates_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("five kept of six") << QStringList() << QStringList{"a", "b", "c", "d", "e", "f"}
                                      << QStringList{"f", "e", "d", "c", "b"};
    // After a, b, c the list is c, b, a; adding b again moves it to the front instead of repeating
    // it, giving b, c, a.
    QTest::newRow("again moves to the front")
        << QStringList() << QStringList{"a", "b", "c", "b"} << QStringList{"b", "c", "a"};
    QTest::newRow("case matters") << QStringList() << QStringList{"b", "B"} << QStringList{"B", "b"};
    QTest::newRow("blank is a text") << QStringList() << QStringList{" ", "a"} << QStringList{"a", " "};
    // The limit of five applies when a search is added, not on loading: six stored texts all
    // appear, and in the next row adding 7 drops both 5 and 6.
    QTest::newRow("six stored load whole")
        << QStringList{"1", "2", "3", "4", "5", "6"} << QStringList() << QStringList{"1", "2", "3", "4", "5", "6"};
    QTest::newRow("six stored trimmed by the next")
        << QStringList{"1", "2", "3", "4", "5", "6"} << QStringList{"7"} << QStringList{"7", "1", "2", "3", "4"};
    QTest::newRow("stored one found again")
        << QStringList{"1", "2", "3"} << QStringList{"3"} << QStringList{"3", "1", "2"};
}

void TestRecentSearches::newestFirstWithoutDuplicates()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);

    const auto account = makeAccount(QStringLiteral("order@lumeris.test"));
    // An empty list writes nothing, so those rows start with the key absent rather than with an
    // encoded empty list.
    if (!stored.isEmpty()) {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
        QVERIFY(scope.write(scope.makeKey(RecentSearchesModel::StoredSettingId),
                            QString::fromLatin1(RecentSearchesModel::encode(stored))));
    }
    RecentSearchesModel model(account->userSettings());
    // Checks the model's signals and indexes during each change and reports a violation as a
    // failure of the running test. Declared after the model, so it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString &text : qAsConst(added))
        model.addSearch(text);
    QCOMPARE(model.texts(), expected);
    QCOMPARE(model.rowCount(), expected.size());
}

void TestRecentSearches::rowsCarryTheirSearch()
{
    RecentSearchesModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addSearch(QStringLiteral("ann"));
    model.addSearch(QStringLiteral("bo"));
    const QModelIndex first = model.index(0);
    QCOMPARE(first.data(CoreListRoles::ItemTypeRole).toInt(), int(GroupsModel::RecentSearch));
    auto *search = qobject_cast<RecentSearch *>(first.data(CoreListRoles::ModelItemRole).value<QObject *>());
    // Leaves the test on a null pointer, which keeps the property read below from dereferencing
    // it.
    QVERIFY(search);
    QCOMPARE(search->property("text").toString(), QStringLiteral("bo"));
    QVERIFY(!first.data(CoreListRoles::ContactRole).isValid());

    model.clear();
    QCOMPARE(model.rowCount(), 0);
    // Clearing a model that is already empty must also pass the tester's checks.
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void TestRecentSearches::storedAndLoadedAgain_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("clearAfter");
    QTest::addColumn<QStringList>("loaded");

    // Five texts, just as many as the model keeps, so none is pushed out and the whole list can be
    // compared.
    const QStringList awkward{QStringLiteral("a|b"), QStringLiteral("|"), QStringLiteral("Zoë Øster"),
                              QStringLiteral("=+/"), QStringLiteral("日本")};
    // Texts are added in list order, so the last one added comes back first.
    QStringList newestFirst = awkward;
    std::reverse(newestFirst.begin(), newestFirst.end());
    QTest::newRow("separator and other scripts") << awkward << false << newestFirst;
    QTest::newRow("cleared") << awkward << true << QStringList();
}

void TestRecentSearches::storedAndLoadedAgain()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, clearAfter);
    QFETCH(QStringList, loaded);

    const auto account = makeAccount(QStringLiteral("store@lumeris.test"));
    {
        // The inner block destroys the model while its account is still alive; the searches are
        // saved at that point, and only then can the second model load them.
        RecentSearchesModel model(account->userSettings());
        for (const QString &text : qAsConst(texts))
            model.addSearch(text);
        if (clearAfter)
            model.clear();
        // Nothing reaches the settings before the model goes.
        QVERIFY(!storedValue(account->userSettings()).isValid());
    }
    // toString() is empty for an absent value and for an empty string alike, so either form is
    // accepted after clearing.
    if (loaded.isEmpty())
        QCOMPARE(storedValue(account->userSettings()).toString(), QString());
    RecentSearchesModel again(account->userSettings());
    QCOMPARE(again.texts(), loaded);
}

void TestRecentSearches::storedOnlyInTheAccountsScope_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addRow("account alive") << "alive";
    QTest::addRow("account gone first") << "gone";
    QTest::addRow("no account") << "none";
}

void TestRecentSearches::storedOnlyInTheAccountsScope()
{
    QFETCH(QString, situation);

    auto account = makeAccount(QStringLiteral("scope@lumeris.test"));
    const auto other = makeAccount(QStringLiteral("other@lumeris.test"));
    {
        RecentSearchesModel model(situation == QLatin1String("none") ? nullptr : account->userSettings());
        model.addSearch(QStringLiteral("ann"));
        // The account goes while the model still holds a search, so the model is destroyed at the
        // closing brace with no account left to save to. The search is then expected to be lost.
        if (situation == QLatin1String("gone"))
            account.reset();
    }
    // Neither the machine's shared scope nor another account ever holds them.
    QVERIFY(!storedValue(nullptr).isValid());
    QVERIFY(!storedValue(other->userSettings()).isValid());
    // Built directly because makeAccount would remove the stored value, and the comparison below
    // would then pass even if the search had been saved.
    if (situation == QLatin1String("gone"))
        account = std::make_unique<CoreAccount>(QStringLiteral("scope@lumeris.test"), QStringLiteral("Recent Tester"),
                                                QHash<int, QVariant>(), QHash<int, QVariant>());
    // With "none" this is the first account, still alive, which must not have received the search
    // of a model that had no context.
    RecentSearchesModel again(account->userSettings());
    QCOMPARE(again.texts(),
             situation == QLatin1String("alive") ? QStringList{QStringLiteral("ann")} : QStringList());
}

QTEST_GUILESS_MAIN(TestRecentSearches)
#include "tst_recentsearches.moc"
