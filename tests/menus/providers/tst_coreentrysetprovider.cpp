// The entry commands of the menu bar (Call Option 1 to 3): they show and
// run while exactly one entry of the account's two call features waits for
// the user, by the entry's kind, what it allows and the first feature's
// gate; entries leave when they are done with or go, and the commands then
// no longer reach them; the call feature's switch of the same set follows
// the features themselves.

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreCallFeature.h"
#include "commscore/actions/CoreEntry.h"
#include "commscore/actions/CoreEntryGate.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/providers/CoreEntrySetProvider.h"

#include <QPointer>
#include <QTest>

namespace {

namespace A = MenuBarActionId;

// A menu bar holding only the entry commands, over an account with its two
// call features.
struct Fixture
{
    Fixture()
        : account(QStringLiteral("entries@lumeris.test"), QStringLiteral("Eda Entries"), {}, {})
        , definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::CallOptionsSet)
        , first(CoreCallFeature::firstOf(&account))
        , second(CoreCallFeature::secondOf(&account))
    {
        handler = MenuBarHandler::MenuBarHandlerForSession(definitions, &account, nullptr, nullptr, &owner);
        handler->initialise();
    }

    void makeProvider()
    {
        provider = new CoreEntrySetProvider(handler, definitions, first, second, handler);
    }

    MenuBarItem *item(int id) const { return handler->findItemByKey(id); }
    // Which of the three entry commands show, as "1", "2" and "3".
    QString shown() const
    {
        QString ids;
        for (int id : {A::ECallOptionFirst, A::ECallOptionSecond, A::ECallOptionThird}) {
            MenuBarItem *entry = item(id);
            if (entry && entry->isVisible()) {
                // Shown entries are enabled too, hidden ones disabled.
                if (!entry->isEnabled())
                    return QStringLiteral("shown but disabled");
                ids += QString::number(id - A::ECallOptionFirst + 1);
            }
        }
        return ids;
    }

    QObject owner;
    CoreAccount account;
    MenuDefinitions definitions;
    CoreCallFeature *first;
    CoreCallFeature *second;
    MenuBarHandler *handler = nullptr;
    CoreEntrySetProvider *provider = nullptr;
};

} // namespace

class TestCoreEntrySetProvider : public QObject
{
    Q_OBJECT

private slots:
    void commandsShowForOnePendingEntry_data();
    void commandsShowForOnePendingEntry();
    void commandsRunTheEntrysOperations_data();
    void commandsRunTheEntrysOperations();
    void entriesLeave_data();
    void entriesLeave();
    void anEntryAnnouncedTwiceIsListedOnce();
    void theGateSwitchesTheThirdCommandAtOnce();
    void theFeatureSwitchFollowsTheFeatures();
};

void TestCoreEntrySetProvider::commandsShowForOnePendingEntry_data()
{
    // Entries as "feature:kind:state:second way" (feature 1 or 2; state -1:
    // the one in which the kind waits).
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("gateOpen");
    QTest::addColumn<bool>("beforeProvider");
    QTest::addColumn<QString>("shown");

    QTest::newRow("none") << QStringList() << true << false << "";
    QTest::newRow("kind 2") << QStringList{"1:2:-1:0"} << true << false << "1";
    QTest::newRow("kind 5 on the second feature") << QStringList{"2:5:-1:0"} << true << false << "1";
    QTest::newRow("kind 1") << QStringList{"2:1:-1:0"} << true << false << "2";
    QTest::newRow("listed before the provider") << QStringList{"1:1:-1:0"} << true << true << "2";
    QTest::newRow("kind 2 that waits like the others") << QStringList{"1:2:12:0"} << true << false << "";
    QTest::newRow("kind 1 in the new state") << QStringList{"1:1:0:0"} << true << false << "";
    QTest::newRow("one of each feature") << QStringList{"1:2:-1:0", "2:1:-1:0"} << true << false << "";
    QTest::newRow("two listed before the provider") << QStringList{"1:1:-1:1", "1:3:-1:1"} << true << true << "";
    QTest::newRow("second way, gate open") << QStringList{"1:1:-1:1"} << true << false << "23";
    QTest::newRow("second way of a direct kind") << QStringList{"2:5:-1:1"} << true << false << "13";
    QTest::newRow("second way, gate closed") << QStringList{"1:1:-1:1"} << false << false << "2";
    QTest::newRow("gate open, no second way") << QStringList{"1:1:-1:0"} << true << false << "2";
    QTest::newRow("gate open before the provider") << QStringList{"1:1:-1:1"} << true << true << "23";
}

void TestCoreEntrySetProvider::commandsShowForOnePendingEntry()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, gateOpen);
    QFETCH(bool, beforeProvider);
    QFETCH(QString, shown);

    Fixture f;
    if (!beforeProvider)
        f.makeProvider();
    f.first->gate()->setOpen(gateOpen);
    for (const QString &text : qAsConst(entries)) {
        const QStringList parts = text.split(QLatin1Char(':'));
        CoreCallFeature *feature = parts.at(0) == QLatin1String("1") ? f.first : f.second;
        CoreEntry *entry = feature->addEntry(parts.at(1).toInt(), parts.at(2).toInt());
        entry->setSecondOperationAllowed(parts.at(3) == QLatin1String("1"));
    }
    if (beforeProvider)
        f.makeProvider();
    QCOMPARE(f.shown(), shown);
    // The call feature's switch stays with the features: both are off.
    QVERIFY(!f.item(A::EToggleCoreCallFeature)->isVisible());
}

void TestCoreEntrySetProvider::commandsRunTheEntrysOperations_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("firstRuns");
    QTest::addColumn<int>("secondRuns");

    QTest::newRow("option 1 of kind 2") << 2 << int(A::ECallOptionFirst) << 1 << 0;
    QTest::newRow("option 2 of kind 4") << 4 << int(A::ECallOptionSecond) << 1 << 0;
    QTest::newRow("option 3 of kind 4") << 4 << int(A::ECallOptionThird) << 0 << 1;
}

void TestCoreEntrySetProvider::commandsRunTheEntrysOperations()
{
    QFETCH(int, kind);
    QFETCH(int, command);
    QFETCH(int, firstRuns);
    QFETCH(int, secondRuns);

    Fixture f;
    f.makeProvider();
    f.first->gate()->setOpen(true);
    CoreEntry *entry = f.second->addEntry(kind);
    entry->setSecondOperationAllowed(true);
    f.item(command)->trigger();
    QCOMPARE(entry->firstOperationRuns(), firstRuns);
    QCOMPARE(entry->secondOperationRuns(), secondRuns);
    // Done with: it leaves, and the commands hide.
    QVERIFY(f.provider->entries().isEmpty());
    QCOMPARE(f.shown(), QString());
}

void TestCoreEntrySetProvider::entriesLeave_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shownAfter");

    QTest::newRow("taken up") << 3 << "run" << "";
    QTest::newRow("withdrawn") << 3 << "drop" << "";
    QTest::newRow("moves on") << 3 << "state" << "";
    QTest::newRow("direct kind taken up") << 2 << "run" << "";
    QTest::newRow("direct kind moves on") << 2 << "state" << "";
    // Still waiting, with a detail changed: it stays.
    QTest::newRow("allows the second way now") << 3 << "allow" << "23";
    QTest::newRow("direct kind allows the second way now") << 2 << "allow" << "13";
}

void TestCoreEntrySetProvider::entriesLeave()
{
    QFETCH(int, kind);
    QFETCH(QString, how);
    QFETCH(QString, shownAfter);

    Fixture f;
    f.makeProvider();
    f.first->gate()->setOpen(true);
    const QPointer<CoreEntry> entry = f.first->addEntry(kind);
    const QString option = CoreEntry::isDirectKind(kind) ? QStringLiteral("1") : QStringLiteral("2");
    QCOMPARE(f.shown(), option);
    if (how == QLatin1String("run"))
        entry->runFirstOperation();
    else if (how == QLatin1String("drop"))
        QVERIFY(f.first->dropEntry(entry));
    else if (how == QLatin1String("state"))
        entry->setState(4);
    else
        entry->setSecondOperationAllowed(true);
    QCOMPARE(f.shown(), shownAfter);
    QCOMPARE(f.provider->entries().size(), shownAfter.isEmpty() ? 0 : 1);
    if (!entry || !shownAfter.isEmpty())
        return;

    // The entry that left is out of reach: with the next one pending, the
    // command runs the next one only.
    const int before = entry->firstOperationRuns();
    CoreEntry *next = f.second->addEntry(kind);
    QCOMPARE(f.shown(), option);
    f.item(option == QLatin1String("1") ? A::ECallOptionFirst : A::ECallOptionSecond)->trigger();
    QCOMPARE(next->firstOperationRuns(), 1);
    QCOMPARE(entry->firstOperationRuns(), before);
}

void TestCoreEntrySetProvider::anEntryAnnouncedTwiceIsListedOnce()
{
    Fixture f;
    f.makeProvider();
    CoreEntry *entry = f.first->addEntry(2);
    emit f.second->entryAdded(CountedRef<CoreEntry>(entry));
    QCOMPARE(f.provider->entries(), QList<CoreEntry *>{entry});
    QCOMPARE(f.shown(), QStringLiteral("1"));
    // One click takes it up once.
    f.item(A::ECallOptionFirst)->trigger();
    QCOMPARE(entry->firstOperationRuns(), 1);
}

void TestCoreEntrySetProvider::theGateSwitchesTheThirdCommandAtOnce()
{
    Fixture f;
    f.makeProvider();
    CoreEntry *entry = f.first->addEntry(1);
    entry->setSecondOperationAllowed(true);
    QCOMPARE(f.shown(), QStringLiteral("2"));
    f.first->gate()->setOpen(true);
    QVERIFY(f.provider->sourceFlag());
    QCOMPARE(f.shown(), QStringLiteral("23"));
    f.first->gate()->setOpen(false);
    QCOMPARE(f.shown(), QStringLiteral("2"));
}

void TestCoreEntrySetProvider::theFeatureSwitchFollowsTheFeatures()
{
    Fixture f;
    f.makeProvider();
    MenuBarItem *item = f.item(A::EToggleCoreCallFeature);
    QVERIFY(item);
    QVERIFY(!item->isVisible());
    // Whatever the entries do, the switch shows while a feature is on.
    f.first->addEntry(2);
    f.second->setActive(true);
    QVERIFY(item->isVisible());
    QVERIFY(item->isEnabled());
    f.first->addEntry(4);
    QVERIFY(item->isVisible());
    f.second->setActive(false);
    QVERIFY(!item->isVisible());
}

QTEST_MAIN(TestCoreEntrySetProvider)
#include "tst_coreentrysetprovider.moc"
