// The call-mode menu over a signed-in account: which ways of calling it
// offers (as the core's command binding says), the choice it reads, stores
// and announces, and the choice coming back in a later run.

#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreCallModes.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreUiControllerBase.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/model/NativeQMenu.h"
#include "tests/support/SignedInCore.h"

#include <QAction>
#include <QPointer>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The configuration that switches each call mode on.
const QList<QPair<int, int>> modeConfiguration{{4, 124}, {5, 412}, {6, 131}};

} // namespace

class TestCallModeMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void choicesFollowTheAccount_data();
    void choicesFollowTheAccount();
    void pickingStoresAndAnnounces();
    void choiceComesBackInTheNextRun();
    void bindingFollowsTheAccount();

private:
    void offer(const QList<int> &modes);
    QVariant storedChoice() const;
    void storeChoice(const QVariant &value);
    std::unique_ptr<CallModeMenu> attachedMenu();

    SignedInCore m_core{QStringLiteral("modes@lumeris.test"), QStringLiteral("Noor Haddad")};
    std::unique_ptr<CoreUiControllerBase> m_controller;
};

void TestCallModeMenu::initTestCase()
{
    QVERIFY(m_core.start());
    m_controller = std::make_unique<CoreUiControllerBase>(m_core.account());
}

void TestCallModeMenu::cleanup()
{
    for (const auto &mode : modeConfiguration)
        CoreControl::setConfigurationValue(mode.second, QVariant());
    storeChoice(QVariant());
}

void TestCallModeMenu::offer(const QList<int> &modes)
{
    for (const auto &mode : modeConfiguration)
        CoreControl::setConfigurationValue(mode.second, modes.contains(mode.first));
}

QVariant TestCallModeMenu::storedChoice() const
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    return scope.read(scope.makeKey(CoreCallModes::StoredChoiceKey), QVariant());
}

void TestCallModeMenu::storeChoice(const QVariant &value)
{
    CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    const StoredSettingKey key = scope.makeKey(CoreCallModes::StoredChoiceKey);
    QVERIFY(value.isValid() ? scope.write(key, value) : scope.remove(key));
}

std::unique_ptr<CallModeMenu> TestCallModeMenu::attachedMenu()
{
    auto menu = std::make_unique<CallModeMenu>(nullptr);
    menu->attach(m_controller.get());
    return menu;
}

void TestCallModeMenu::choicesFollowTheAccount_data()
{
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("choice");
    // The menu's entries by core action id, in menu order; none: no menu.
    QTest::addColumn<QList<int>>("entries");

    QTest::newRow("all three, nothing stored") << QList<int>{4, 5, 6} << QVariant() << 4 << QList<int>{4, 6, 5};
    QTest::newRow("all three, desk phone stored") << QList<int>{4, 5, 6} << QVariant(5) << 5 << QList<int>{4, 6, 5};
    QTest::newRow("stored desk phone no longer offered")
        << QList<int>{4, 6} << QVariant(5) << 4 << QList<int>{4, 6};
    QTest::newRow("computer not offered, nothing stored") << QList<int>{5, 6} << QVariant() << 6 << QList<int>{6, 5};
    QTest::newRow("stored value of no call mode") << QList<int>{4, 5} << QVariant(9) << 4 << QList<int>{4, 5};
    QTest::newRow("one way of calling is no choice") << QList<int>{5} << QVariant(4) << 5 << QList<int>();
    QTest::newRow("no way of calling") << QList<int>() << QVariant(6) << 0 << QList<int>();
}

void TestCallModeMenu::choicesFollowTheAccount()
{
    QFETCH(QList<int>, offered);
    QFETCH(QVariant, stored);
    QFETCH(int, choice);
    QFETCH(QList<int>, entries);
    offer(offered);
    storeChoice(stored);

    auto menu = std::make_unique<CallModeMenu>(nullptr);
    QSignalSpy announced(menu.get(), &CallModeMenu::currentChoiceChanged);
    menu->attach(m_controller.get());
    QCOMPARE(menu->currentChoice(), choice);
    // Announced also when it is the value the menu started with.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toInt(), choice);
    // What was read is not written back: a mode offered again later is
    // still the user's choice then.
    QCOMPARE(storedChoice(), stored);

    // The core's binding offers exactly the account's ways of calling, each
    // paired with its choice.
    CoreCommandBinding *binding = menu->commandBinding();
    QVERIFY(binding);
    QCOMPARE(menu->sourceKind(), 11);
    QList<int> rows = binding->offeredActionIds();
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, offered);
    for (int id : offered)
        QCOMPARE(binding->pairedAction(id), menu->choiceAction(CallModeMenu::indexOfCoreId(id)));

    QMenu *native = menu->menu();
    QCOMPARE(native != nullptr, !entries.isEmpty());
    if (native)
        QVERIFY(qobject_cast<NativeQMenu *>(native));
    QList<int> shown;
    if (native) {
        const QList<QAction *> actions = native->actions();
        for (QAction *action : actions) {
            QVERIFY(!action->text().isEmpty());
            for (int index = 0; index < 3; ++index) {
                if (menu->choiceAction(index) == action)
                    shown << CallModeMenu::coreIdOfIndex(index);
            }
        }
        QVERIFY(menu->isCurrentChoiceChecked());
    } else {
        QVERIFY(!menu->isCurrentChoiceChecked());
    }
    QCOMPARE(shown, entries);
}

void TestCallModeMenu::pickingStoresAndAnnounces()
{
    offer({4, 5, 6});
    std::unique_ptr<CallModeMenu> menu = attachedMenu();
    QVERIFY(menu->menu());
    QSignalSpy announced(menu.get(), &CallModeMenu::currentChoiceChanged);

    // The desk phone is the third entry.
    QAction *deskPhone = menu->choiceAction(2);
    QVERIFY(deskPhone);
    deskPhone->trigger();
    QCOMPARE(menu->currentChoice(), 5);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toInt(), 5);
    QCOMPARE(storedChoice().toInt(), 5);
    // Exactly one entry is checked.
    QVERIFY(deskPhone->isChecked());
    QVERIFY(!menu->choiceAction(0)->isChecked());
    QVERIFY(!menu->choiceAction(1)->isChecked());

    // Picking it again keeps it checked, announces nothing, and stores it
    // again.
    storeChoice(QVariant());
    deskPhone->trigger();
    QVERIFY(deskPhone->isChecked());
    QCOMPARE(announced.count(), 1);
    QCOMPARE(storedChoice().toInt(), 5);

    // A choice only tells the core; it places no call.
    QCOMPARE(CoreActionsProvider::executionCount(5), 0);

    // A mode that is no choice changes nothing.
    offer({4, 6});
    std::unique_ptr<CallModeMenu> reduced = attachedMenu();
    QVERIFY(!reduced->setCurrentChoice(5));
    QVERIFY(!reduced->choiceAction(2));
    QVERIFY(reduced->setCurrentChoice(6));
    QVERIFY(reduced->menu());
    QCOMPARE(reduced->currentChoice(), 6);
}

void TestCallModeMenu::choiceComesBackInTheNextRun()
{
    offer({4, 5, 6});
    {
        std::unique_ptr<CallModeMenu> menu = attachedMenu();
        QVERIFY(menu->menu());
        QVERIFY(menu->setCurrentChoice(6));
    }
    // The next run reads the file, not what this one holds in memory.
    CoreControl::discardSettingsCache();
    std::unique_ptr<CallModeMenu> menu = attachedMenu();
    QCOMPARE(menu->currentChoice(), 6);
    QVERIFY(menu->menu());
    QVERIFY(menu->choiceAction(1)->isChecked());
    QVERIFY(menu->isCurrentChoiceChecked());
}

void TestCallModeMenu::bindingFollowsTheAccount()
{
    offer({4, 5});
    std::unique_ptr<CallModeMenu> menu = attachedMenu();
    CoreCommandBinding *binding = menu->commandBinding();
    QVERIFY(binding && binding->command(5));
    // The provider takes the desk phone away, and gives callbacks.
    offer({4, 6});
    QVERIFY(!binding->command(5));
    QVERIFY(binding->command(6));
    // Choices the account did not offer at attach stay gone; a new attach
    // reads the account again, with a new binding.
    QVERIFY(!menu->choiceAction(1));
    const QPointer<CoreCommandBinding> old = binding;
    menu->attach(m_controller.get());
    QVERIFY(!old);
    QVERIFY(menu->commandBinding()->command(6));
}

QTEST_MAIN(TestCallModeMenu)
#include "tst_callmodemenu.moc"
