// The native menu builder over core menu models: which rows a popup shows
// and where its separators go, target submenus, the texts it shares with
// the call-mode menu, a model that changes while its menu is open, and the
// menu of a contact group with its group actions.

#include "commscore/account/AccountContext.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreMemberGroup.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/actions/CoreMenuRow.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/CoreProcessGuard.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/builder/NativeMenuBuilder.h"
#include "menus/model/RegistryAction.h"

#include <QAbstractItemModelTester>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A row by its action type; a negative type is an unavailable row.
using Rows = QList<int>;

// A menu as text: each action's type, "|" for a separator, "x" for the
// extra action.
QString layout(const QMenu *menu, const QAction *extra)
{
    QStringList parts;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        // The extra action is checked first, as it is a plain action and would otherwise show as
        // "?". That mark stands for an entry the test cannot place, so a stray one makes the
        // comparison fail. A null extra matches nothing.
        if (action == extra)
            parts << QStringLiteral("x");
        else if (action->isSeparator())
            parts << QStringLiteral("|");
        else if (auto *registered = qobject_cast<const RegistryAction *>(action))
            parts << QString::number(registered->id());
        else
            parts << QStringLiteral("?");
    }
    return parts.join(QLatin1Char(','));
}

// A menu as its entries' texts, "|" for a separator.
QString texts(const QMenu *menu)
{
    QStringList parts;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions)
        parts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return parts.join(QLatin1Char(','));
}

// The receiver of the group actions, as the UI controller offers them.
class GroupReceiver : public QObject
{
    Q_OBJECT

public:
    QList<QPair<QString, int>> calls;

public slots:
    // The builder cannot see this class, so it has to find both slots by their names; renaming one
    // would cut its action off.
    void onItemValueAction() { note(QStringLiteral("value")); }
    void onItemFlagAction() { note(QStringLiteral("flag")); }

private:
    void note(const QString &slot)
    {
        // sender() holds only while the slot runs from a direct signal, so the action is read here
        // at once. Its data carries the group's id; -1 stands for a call that came from no action.
        auto *action = qobject_cast<QAction *>(sender());
        calls.append({slot, action ? action->data().toInt() : -1});
    }
};

} // namespace

// Each test, and each data row, gets a fresh owner and contact from init(), and cleanup() removes
// what hangs on that owner. Whether an entry ran is read from the executions in
// CoreActionsProvider, a record shared by the whole process and therefore cleared before and after
// each test.
class TestNativeMenuBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void popupRows_data();
    void popupRows();
    void unavailableRoomOfOneMember_data();
    void unavailableRoomOfOneMember();
    void countKeepsTheFirstValue();
    void targetsSubmenu();
    void modelChangesWhileTheMenuIsOpen();
    void callTextsMatchTheCallModeMenu();
    void groupMenu_data();
    void groupMenu();
    void groupActionsReachTheirReceivers();
    void outsideTextsShowTheirAmpersands();

private:
    CoreMenuModel *model(QObject *context, const Rows &rows);

    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<QObject> m_owner;
    // Owned by m_owner; a test that deletes the contact itself sets this to null.
    Contact *m_contact = nullptr;
};

void TestNativeMenuBuilder::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestNativeMenuBuilder::init()
{
    m_owner = std::make_unique<QObject>();
    m_contact = new Contact(m_owner.get());
    m_contact->setValue(Contact::AddressValue, QStringLiteral("kim.park@lumeris.test"));
    CoreActionsProvider::clearExecutions();
}

void TestNativeMenuBuilder::cleanup()
{
    // The owner goes first, so that deletions its objects put off are already posted when the call
    // below carries them out.
    m_owner.reset();
    // Target submenus go later than their entries.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CoreActionsProvider::clearExecutions();
}

// Makes a model over the context with one row per number, in order: {-4, 3} gives row 4
// unavailable and row 3 available. The rows act on m_contact whatever the context is, be it the
// contact, a member group or a contact group. m_owner owns the model.
CoreMenuModel *TestNativeMenuBuilder::model(QObject *context, const Rows &rows)
{
    auto *menuModel = new CoreMenuModel(context, m_owner.get());
    // Checks the model's structure and signals as it changes and reports a breach as a failure of
    // the running test. As a child of the model it goes with it.
    new QAbstractItemModelTester(menuModel, QAbstractItemModelTester::FailureReportingMode::QtTest, menuModel);
    for (const int type : rows) {
        auto *row = new CoreMenuRow(qAbs(type), m_contact, menuModel);
        row->setAvailable(type > 0);
        menuModel->appendRow(row);
    }
    return menuModel;
}

void TestNativeMenuBuilder::popupRows_data()
{
    QTest::addColumn<int>("popupType");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("withExtra");
    QTest::addColumn<QString>("expected");

    // Rows 14 and 12 drop out here. In popup type 2, the next row, it is 12 that stays and 15 that
    // goes, and no separator is left where 15 would have been.
    QTest::newRow("history keeps remove-from-history") << 4 << Rows{4, 15, 14, 12} << false << "4,|,15";
    QTest::newRow("contact menu leaves remove-from-history out") << 2 << Rows{4, 15, 12} << false << "4,12";
    // The pickup rows 1 and 2 form a block of their own, closed by one separator after the last of
    // them, whether there are two or one.
    QTest::newRow("busy lamp: pickup then barge-in") << 8 << Rows{1, 2, 4} << false << "1,2,|,4";
    QTest::newRow("busy lamp: pickup alone") << 8 << Rows{1, 4} << false << "1,|,4";
    QTest::newRow("pickups only in the busy lamp's menu") << 2 << Rows{1, 2, 3} << false << "3";
    QTest::newRow("search field keeps the main actions") << 32 << Rows{3, 4, 18, 12} << false << "3,4";
    QTest::newRow("presence stands apart") << 2 << Rows{3, 13} << false << "3,|,13";
    // Row 18 would bring a separator with it; left out, it takes the separator along.
    QTest::newRow("unavailable rows left out") << 2 << Rows{-4, 3, -18} << false << "3";
    QTest::newRow("one separator before the grouped rows") << 2 << Rows{4, 16, 17} << false << "4,|,16,17";
    // The extra action goes ahead of the separator that row 18 brings. Without such a row it comes
    // last, behind a separator of its own, as the next row expects.
    QTest::newRow("extra action with the details") << 2 << Rows{3, 18} << true << "3,x,|,18";
    QTest::newRow("extra action last in a contact's menu") << 2 << Rows{3} << true << "3,|,x";
    QTest::newRow("empty model") << 2 << Rows{} << false << "";
}

void TestNativeMenuBuilder::popupRows()
{
    QFETCH(int, popupType);
    QFETCH(Rows, rows);
    QFETCH(bool, withExtra);
    QFETCH(QString, expected);
    CoreMenuModel *menuModel = model(m_contact, rows);
    QAction extra(QStringLiteral("Remove Contact"));
    NativeMenuBuilder builder(nullptr, nullptr);
    std::unique_ptr<QMenu> menu(
        builder.buildPopupMenu(menuModel, withExtra ? &extra : nullptr, popupType, false, nullptr));
    QVERIFY(menu);
    QVERIFY(!menu->parent());
    QCOMPARE(layout(menu.get(), &extra), expected);
    for (QAction *action : menu->actions())
        QVERIFY(action->isSeparator() || !action->text().isEmpty());
    menu->removeAction(&extra);
}

void TestNativeMenuBuilder::unavailableRoomOfOneMember_data()
{
    QTest::addColumn<int>("popupType");
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("shown");

    QTest::newRow("contact menu") << 2 << 1 << false << true;
    QTest::newRow("history menu") << 4 << 1 << false << true;
    QTest::newRow("forced") << 2 << 1 << true << false;
    QTest::newRow("active communications") << 16 << 1 << false << false;
    QTest::newRow("two members") << 2 << 2 << false << false;
}

// An unavailable row normally gives no action. The exception is row 8 on a group of one member in
// popup types 2 and 4, where it shows greyed; force, popup type 16 or a second member ends the
// exception. createItemAction() is called directly, so the rule is seen apart from the menu's
// layout.
void TestNativeMenuBuilder::unavailableRoomOfOneMember()
{
    QFETCH(int, popupType);
    QFETCH(int, members);
    QFETCH(bool, force);
    QFETCH(bool, shown);
    QList<QObject *> people{m_contact};
    if (members == 2)
        people << new Contact(m_owner.get());
    auto *group = new CoreMemberGroup(CoreMemberGroup::ContactMembers, people, m_owner.get());
    CoreMenuModel *menuModel = model(group, {-8});
    QMenu parentMenu;
    NativeMenuBuilder builder(nullptr, nullptr);
    QAction *action = builder.createItemAction(menuModel->rowAt(0), menuModel, &parentMenu, popupType, force);
    QCOMPARE(action != nullptr, shown);
    if (action) {
        QCOMPARE(action->parent(), &parentMenu);
        // It cannot run now.
        QVERIFY(!action->isEnabled());
    }
}

void TestNativeMenuBuilder::countKeepsTheFirstValue()
{
    CoreMenuModel *menuModel = model(m_contact, {3, 4, 16, 17, 18});
    NativeMenuBuilder builder(nullptr, nullptr);
    // -1 marks a count not set yet, which the builder may fill. It becomes 2, matching the entries
    // 3 and 4 in front of the separator, not the five rows. The 7 below is kept, so a caller that
    // reuses its variable has to reset it first.
    int count = -1;
    std::unique_ptr<QMenu> menu(builder.buildPopupMenu(menuModel, nullptr, 2, false, &count));
    QCOMPARE(count, 2);
    QCOMPARE(layout(menu.get(), nullptr), QStringLiteral("3,4,|,16,17,18"));
    // A count given with a value of its own keeps it.
    int given = 7;
    std::unique_ptr<QMenu> second(builder.buildPopupMenu(menuModel, nullptr, 2, false, &given));
    QCOMPARE(given, 7);
}

void TestNativeMenuBuilder::targetsSubmenu()
{
    m_contact->setValue(ContactProperties::WorkPhone, QStringLiteral("+1 555 0101"));
    m_contact->setValue(ContactProperties::MobilePhone, QStringLiteral("+1 555 0199"));
    CoreMenuModel *menuModel = CoreMenuModel::forContact(m_contact, nullptr, m_owner.get());
    QVERIFY(menuModel);
    // Without an account no call is offered: give the model a call row.
    auto *call = new CoreMenuRow(4, m_contact);
    QList<CoreMenuTarget> numbers;
    for (const auto &number : m_contact->phoneNumbers())
        numbers << CoreMenuTarget(number.first, number.second);
    call->setTargets(numbers);
    menuModel->insertRow(call, 0);
    QSignalSpy ran(call, &CoreMenuRow::ran);

    NativeMenuBuilder builder(nullptr, nullptr);
    std::unique_ptr<QMenu> menu(builder.buildPopupMenu(menuModel, nullptr, 2, false, nullptr));
    QAction *callAction = menu->actions().value(0);
    QVERIFY(callAction);
    QPointer<QMenu> targets = callAction->menu();
    QVERIFY(targets);
    QCOMPARE(targets->actions().size(), 2);
    QVERIFY(targets->actions().at(0)->text().endsWith(QStringLiteral("+1 555 0101")));
    QVERIFY(targets->actions().at(1)->text().endsWith(QStringLiteral("+1 555 0199")));
    QVERIFY(targets->actions().at(0)->text() != targets->actions().at(1)->text());
    // Rows without targets get no submenu.
    for (QAction *action : menu->actions().mid(1))
        QVERIFY(!action->menu());

    // The mobile number: the row runs on its second target.
    targets->actions().at(1)->trigger();
    QCOMPARE(ran.count(), 1);
    // The signal carries the row's type, 4, and the index of the target counted from 0, so 1 is
    // the mobile number. A run of the entry itself gives -1, no target chosen.
    QCOMPARE(ran.first().at(0).toInt(), 4);
    QCOMPARE(ran.first().at(1).toInt(), 1);
    QCOMPARE(CoreActionsProvider::executions().size(), 1);
    QCOMPARE(CoreActionsProvider::executions().first().target.data(), m_contact);
    // The entry itself runs on the contact.
    callAction->trigger();
    QCOMPARE(ran.last().at(1).toInt(), -1);

    // The submenu goes with its entry.
    delete callAction;
    // A QAction does not own the menu set on it, so the submenu is deleted separately and may go
    // only once the event loop runs; hence the waiting check.
    QTRY_VERIFY(!targets);
}

void TestNativeMenuBuilder::modelChangesWhileTheMenuIsOpen()
{
    m_contact->setValue(ContactProperties::WorkPhone, QStringLiteral("+1 555 0101"));
    CoreMenuModel *menuModel = model(m_contact, {4, 3, 18});
    menuModel->rowAt(0)->setTargets({CoreMenuTarget(ContactProperties::WorkPhone, QStringLiteral("+1 555 0101"))});
    NativeMenuBuilder builder(nullptr, nullptr);
    std::unique_ptr<QMenu> menu(builder.buildPopupMenu(menuModel, nullptr, 2, false, nullptr));
    // popup() returns at once, where exec() would block until the menu closes, so the test can
    // change the model under an open menu.
    menu->popup(QPoint(10, 10));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(layout(menu.get(), nullptr), QStringLiteral("4,3,|,18"));
    QAction *call = menu->actions().at(0);
    QAction *callTarget = call->menu()->actions().at(0);
    QAction *chat = menu->actions().at(1);
    // Index 3, as the separator takes index 2 in "4,3,|,18".
    QAction *details = menu->actions().at(3);

    // The chat may not run for now: its entry greys, and comes back.
    menuModel->rowAt(1)->setAvailable(false);
    QVERIFY(!chat->isEnabled());
    // A disabled QAction ignores trigger(), so greying the entry is enough to stop the run.
    chat->trigger();
    QVERIFY(CoreActionsProvider::executions().isEmpty());
    menuModel->rowAt(1)->setAvailable(true);
    QVERIFY(chat->isEnabled());

    // The call row goes and another comes: the open menu keeps its entries,
    // but the call's run nothing, now and after the row is deleted.
    QPointer<CoreMenuRow> callRow = menuModel->rowAt(0);
    menuModel->removeRowAt(0);
    // The new row takes index 0, where the call row stood. An entry that looked its row up by
    // position would now run row 12, so the entries have to follow the row itself.
    menuModel->insertRow(new CoreMenuRow(12, m_contact), 0);
    call->trigger();
    callTarget->trigger();
    QVERIFY(CoreActionsProvider::executions().isEmpty());
    QTRY_VERIFY(!callRow);
    call->trigger();
    callTarget->trigger();
    QVERIFY(CoreActionsProvider::executions().isEmpty());
    // Still 4, 3, the separator and 18: the menu keeps the entries it was built with, so row 12
    // does not show.
    QCOMPARE(menu->actions().size(), 4);

    // The rows that stay still run.
    details->trigger();
    QCOMPARE(CoreActionsProvider::executions().size(), 1);
    QCOMPARE(CoreActionsProvider::executions().first().actionId, 18);

    // The contact goes while the menu is open: its rows run nothing.
    delete m_contact;
    // The contact has left its owner by being deleted, so cleanup() does not delete it again; the
    // null keeps the old pointer from being used.
    m_contact = nullptr;
    chat->trigger();
    QCOMPARE(CoreActionsProvider::executions().size(), 1);

    // The model goes before its menu.
    delete menuModel;
    chat->trigger();
    menu->hide();
    menu.reset();
}

void TestNativeMenuBuilder::callTextsMatchTheCallModeMenu()
{
    CoreMenuModel *menuModel = model(m_contact, {});
    // The call types' usual texts are the call-mode menu's choices.
    QCOMPARE(NativeMenuBuilder::nativeMenuItemText(4, menuModel, false), CallModeMenu::choiceText(0));
    // The choices do not follow the order of the types: index 0 is type 4, index 1 type 6 and
    // index 2 type 5.
    QCOMPARE(NativeMenuBuilder::nativeMenuItemText(6, menuModel, false), CallModeMenu::choiceText(1));
    QCOMPARE(NativeMenuBuilder::nativeMenuItemText(5, menuModel, false), CallModeMenu::choiceText(2));
    QVERIFY(NativeMenuBuilder::nativeMenuItemText(14, menuModel, false).isEmpty());
    QCOMPARE(NativeMenuBuilder::nativeMenuItemText(3, menuModel, false),
             NativeMenuBuilder::nativeMenuItemText(36, menuModel, false));
    QVERIFY(!NativeMenuBuilder::nativeMenuItemText(13, menuModel, false).isEmpty());
}

void TestNativeMenuBuilder::groupMenu_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("key");  // of the three groups a, b and c
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<QString>("expected");

    // Ends in "|" without a comma, so the rows below add ",Move Group..." behind it. Used alone,
    // it expects the separator to stand last in the menu.
    const QString receivers = QStringLiteral("Copy to Team,Move to Team,|");
    QTest::newRow("group in the middle")
        << 5 << "b" << false << false
        << receivers + ",Move Group to Top,Move Group Up,Move Group Down,Move Group to Bottom";
    QTest::newRow("first group cannot move up")
        << 5 << "a" << false << false << receivers + ",Move Group Down,Move Group to Bottom";
    QTest::newRow("last group cannot move down")
        << 5 << "c" << false << false << receivers + ",Move Group to Top,Move Group Up";
    QTest::newRow("all contacts take no group action") << 16777204 << "b" << false << false << "";
    QTest::newRow("favourites take only the selection's entries") << 16777203 << "b" << false << false << receivers;
    QTest::newRow("no group actions while the list is busy") << 5 << "b" << true << false << "";
    QTest::newRow("rows first, then the group actions")
        << 5 << "c" << false << true << "row,|," + receivers + ",Move Group to Top,Move Group Up";
}

void TestNativeMenuBuilder::groupMenu()
{
    QFETCH(int, id);
    QFETCH(QString, key);
    QFETCH(bool, blocked);
    QFETCH(bool, withRow);
    QFETCH(QString, expected);

    // The context is on the stack and has an owner as well. This works because it goes at the end
    // of the test, before cleanup(), and takes itself off the owner; an owner that went first
    // would delete it a second time.
    AccountContext context(QStringLiteral("groups@lumeris.test"), {}, m_owner.get());
    CoreGroupList *groups = CoreGroupList::forContext(&context);
    QCOMPARE(CoreGroupList::forContext(&context), groups);
    // Only the group under test gets the row's id and the name Team; the other two share the id
    // 100. The groups are told apart by their key, not by their id.
    for (const QString &each : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        groups->addGroup(each == key ? id : 100, each == key ? QStringLiteral("Team") : QStringLiteral("Other"), each);
    groups->setBlocked(blocked);
    CoreGroupEntry *group = groups->groups().at(groups->indexOfKey(key));
    CoreMenuModel *menuModel = model(group, withRow ? Rows{3} : Rows{});

    GroupReceiver receiver;
    NativeMenuBuilder builder(&context, &receiver);
    std::unique_ptr<QMenu> menu(builder.buildModelMenu(menuModel));
    QVERIFY(menu && !menu->parent());
    QString shown = texts(menu.get());
    if (withRow)
        shown.replace(NativeMenuBuilder::nativeMenuItemText(3, menuModel, false), QStringLiteral("row"));
    QCOMPARE(shown, expected);

    // Without names, for lists that stand under the group already.
    QList<QAction *> plain;
    // No parent is given, so the actions belong to the test and are deleted below. The list stays
    // empty where the group takes no actions, hence the check before the first text is read.
    builder.buildGroupActions(plain, group, nullptr, false);
    if (!plain.isEmpty())
        QCOMPARE(plain.constFirst()->text(), QStringLiteral("Copy to Group"));
    qDeleteAll(plain);
}

void TestNativeMenuBuilder::groupActionsReachTheirReceivers()
{
    AccountContext context(QStringLiteral("groups@lumeris.test"), {}, m_owner.get());
    CoreGroupList *groups = CoreGroupList::forContext(&context);
    groups->addGroup(7, QStringLiteral("Team"), QStringLiteral("a"));
    CoreGroupEntry *other = groups->addGroup(8, QStringLiteral("Other"), QStringLiteral("b"));
    GroupReceiver receiver;
    NativeMenuBuilder builder(&context, &receiver);

    QList<QAction *> actions;
    builder.buildGroupActions(actions, other, m_owner.get(), true);
    // Copy, move, the separator, to top and up: the group is the last of two, so nothing moves it
    // down. The indexes below rest on this order, 3 being to top and 4 being up.
    QCOMPARE(actions.size(), 5);
    actions.at(0)->trigger();
    actions.at(1)->trigger();
    QCOMPARE(receiver.calls, (QList<QPair<QString, int>>{{QStringLiteral("value"), 8}, {QStringLiteral("flag"), 8}}));

    // Moving the last group up makes it the first.
    QSignalSpy reordered(groups, &CoreGroupList::orderChanged);
    actions.at(4)->trigger();
    QCOMPARE(reordered.count(), 1);
    QCOMPARE(groups->indexOfKey(QStringLiteral("b")), 0);
    // An action built before the move still moves the group, within the list.
    actions.at(4)->trigger();
    QCOMPARE(groups->indexOfKey(QStringLiteral("b")), 0);
    // The group is first already, so nothing moves and no second orderChanged is sent.
    QCOMPARE(reordered.count(), 1);

    // A group that went takes its commands with it; the receiver actions
    // still reach the receiver.
    groups->removeGroup(QStringLiteral("b"));
    // Deletions put off by removeGroup() are carried out now, so the next trigger meets an action
    // whose group is really gone. The action itself belongs to m_owner and is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    actions.at(3)->trigger();
    QCOMPARE(groups->groups().size(), 1);
    // Without a receiver, the actions are made and reach no one.
    NativeMenuBuilder lonely(&context, nullptr);
    QList<QAction *> unreached;
    lonely.buildGroupActions(unreached, groups->groups().constFirst(), m_owner.get(), true);
    // Copy, move and the separator: the one group left is first and last at once, so it gets no
    // entry for moving.
    QCOMPARE(unreached.size(), 3);
}

void TestNativeMenuBuilder::outsideTextsShowTheirAmpersands()
{
    AccountContext context(QStringLiteral("groups@lumeris.test"), {}, m_owner.get());
    CoreGroupList *groups = CoreGroupList::forContext(&context);
    CoreGroupEntry *group = groups->addGroup(7, QStringLiteral("R&D"), QStringLiteral("a"));
    NativeMenuBuilder builder(&context, nullptr);
    QList<QAction *> actions;
    builder.buildGroupActions(actions, group, m_owner.get(), true);
    QVERIFY(actions.size() >= 2);
    // Qt takes a single "&" in an action's text as the mark of a shortcut key, so the builder
    // doubles it. iconText() gives the text with these marks resolved, the way the user reads it.
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Copy to R&&D"));
    QCOMPARE(actions.at(0)->iconText(), QStringLiteral("Copy to R&D"));
    QCOMPARE(actions.at(1)->iconText(), QStringLiteral("Move to R&D"));

    // A number or address of a contact's, as its entry shows it.
    const CoreMenuTarget target(ContactProperties::WorkPhone, QStringLiteral("sales&support@lumeris.test"));
    // Left single, the "&" would be dropped as such a mark, and iconText() would read
    // "salessupport" where the contact has "sales&support".
    QAction entry(NativeMenuBuilder::targetText(target, false), nullptr);
    QVERIFY(entry.iconText().endsWith(QStringLiteral("sales&support@lumeris.test")));
}

// Menus are widgets, so these tests need the full application object that QTEST_MAIN makes, not
// just a QCoreApplication.
QTEST_MAIN(TestNativeMenuBuilder)
#include "tst_nativemenubuilder.moc"
