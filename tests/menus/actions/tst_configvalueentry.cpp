// The three ways to make an entry name three different settings: an account
// setting, the same number as a local account setting, and the global one.

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreProcessGuard.h"
#include "menus/actions/ConfigValueEntry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestConfigValueEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void familiesAndScopesStayApart();

private:
    // Every run starts from nothing stored.
    QTemporaryDir m_data;
    std::unique_ptr<CoreProcessGuard> m_core;
};

void TestConfigValueEntry::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestConfigValueEntry::familiesAndScopesStayApart()
{
    constexpr int id = 41;
    CoreAccount account(QStringLiteral("entries@lumeris.test"), QStringLiteral("Entries"), {}, {});
    QObject owner;
    auto *ofAccount = new ConfigValueEntry(id, false, &account, &owner);
    auto *local = new ConfigValueEntry(id, false, nullptr, &owner);
    auto *global = ConfigValueEntry::ConfigValueEntryNoAccount(id, false, &owner);
    auto *globalFromAccount = ConfigValueEntry::ConfigValueEntryFromSetting(id, false, &account, &owner);
    QCOMPARE(global->parent(), &owner);

    QSignalSpy globalChanged(globalFromAccount, &ConfigValueEntry::changed);
    global->setBoolValue(true);
    // Both global entries see it; the account's and the local one do not.
    QTRY_COMPARE(globalChanged.count(), 1);
    QCOMPARE(globalChanged.at(0).at(0).toBool(), true);
    QVERIFY(globalFromAccount->boolValue());
    QVERIFY(!ofAccount->boolValue());
    QVERIFY(!local->boolValue());

    // Without an account, an account setting is the local one, not the
    // global setting of the same number.
    local->setBoolValue(true);
    QVERIFY(local->boolValue());
    QVERIFY(!ofAccount->boolValue());
    global->setBoolValue(false);
    QVERIFY(local->boolValue());

    // Another entry of the same account setting follows a write.
    auto *sameAccount = new ConfigValueEntry(id, false, &account, &owner);
    QSignalSpy accountChanged(sameAccount, &ConfigValueEntry::changed);
    ofAccount->setBoolValue(true);
    QTRY_COMPARE(accountChanged.count(), 1);
    QVERIFY(sameAccount->boolValue());
}

QTEST_MAIN(TestConfigValueEntry)
#include "tst_configvalueentry.moc"
