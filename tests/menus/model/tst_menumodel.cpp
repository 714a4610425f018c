/*
 * Drives a menu model and its items through Qt Test, comparing rows, signals, item state and
 * logged errors after each change. A triggered item is relayed upwards through the parent models
 * to the root, while enabled and visible states are settled by votes collected in each item's
 * binder. Models built from native actions also pass state and triggers between action and item.
 * Some effects come late: separators are hidden after the event loop has run, and removed items
 * the model owns are deleted later, so those cases wait or send the deletion events themselves.
 */
#include "menus/model/ActionStateBinder.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuDefinitionNode.h"
#include "menus/model/MenuItemType.h"
#include "menus/model/MenuModel.h"
#include "platform/MemoryLogAppender.h"

#include <QAbstractItemModelTester>
#include <QLibraryInfo>
#include <QTranslator>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Only level 4 entries count, so messages of other levels do not disturb the expected number.
int errorCount(const MemoryLogAppender &log)
{
    int count = 0;
    for (const LogEntry &entry : log.entries())
        count += entry.level == 4 ? 1 : 0;
    return count;
}

// Hidden rows are listed too, and a separator gives its own text, an empty string. Use shown()
// where visibility matters.
QStringList texts(const MenuModel &model)
{
    QStringList list;
    for (const MenuBarItem *item : model.itemList())
        list << item->text();
    return list;
}

// A model from a pattern: '-' a separator, an upper-case letter a shown
// entry, a lower-case letter a hidden one.
void fill(MenuModel &model, const QString &pattern)
{
    for (const QChar c : pattern) {
        if (c == QLatin1Char('-')) {
            model.insertSeparator(-1);
            continue;
        }
        // The entry is inserted visible and hidden afterwards, so the model sees the change as one
        // of a row it already holds. "A-b" gives a shown A, a separator and a hidden B.
        MenuBarItem *item = model.insertItem(model.createItem(QString(c.toUpper())), -1);
        item->setVisible(c.isUpper());
    }
}

// What the menu shows, in the same letters.
QString shown(const MenuModel &model)
{
    // Hidden separators are skipped like hidden entries, so the result can be compared directly
    // with the pattern given to fill().
    QString text;
    for (const MenuBarItem *item : model.itemList()) {
        if (item->isVisible())
            text += item->isSeparator() ? QStringLiteral("-") : item->text();
    }
    return text;
}

} // namespace

// Qt Test finds the cases as private slots. A slot ending in _data runs first and fills the table
// for the slot of the same name, which then runs once for each row of that table.
class TestMenuModel : public QObject
{
    Q_OBJECT

private slots:
    void shortcutTextFollowsTheLanguage();
    void insertPositions_data();
    void insertPositions();
    void rolesAndLookUp();
    void sameItemTwice();
    void removedItemsAndOwnership();
    void destroyedItemDropsAllItsRows();
    void clearEmptiesTheModel();
    void summaryTest_data();
    void summaryTest();
    void deepTriggerReachesTheRoot();
    void fromActionsFollowsTheActions();
    void fromActionsWithoutWidget();
    void modelWithDeletedParentItems();
    void specialItemsSubmenusAndVotes();
    void separatorRules_data();
    void separatorRules();
    void separatorsFollowVisibility();
    void modelVotesOnItsOwner_data();
    void modelVotesOnItsOwner();
    void moveRows();
    void refusedLinkedActionKeepsTheCheck();
    void itemFromDefinitionNode_data();
    void itemFromDefinitionNode();
    void nodesWithoutAnEntryOfTheirOwn_data();
    void nodesWithoutAnEntryOfTheirOwn();
    void submenuVotesByItsId_data();
    void submenuVotesByItsId();
};

void TestMenuModel::insertPositions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    // The index is a place in the list of two rows before the insertion. Both -1 and a value past
    // the end, here 7, append.
    QTest::newRow("append with -1") << -1 << QStringList{"a", "b", "new"};
    QTest::newRow("append past the end") << 7 << QStringList{"a", "b", "new"};
    QTest::newRow("prepend") << 0 << QStringList{"new", "a", "b"};
    QTest::newRow("middle") << 1 << QStringList{"a", "new", "b"};
}

void TestMenuModel::insertPositions()
{
    QFETCH(int, index);
    QFETCH(QStringList, expected);

    MenuModel model(nullptr, 2);
    // The tester watches the model's signals and checks its consistency on every change; in this
    // mode a violation fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy count(&model, &MenuModel::countChanged);
    model.insertItem(model.createItem(QStringLiteral("a")), -1);
    model.insertItem(model.createItem(QStringLiteral("b")), -1);
    MenuBarItem *item = model.insertItem(model.createItem(QStringLiteral("new")), index);
    QVERIFY(item);
    QCOMPARE(item->windowContext(), 2);
    QCOMPARE(texts(model), expected);
    // Each insertion announces the count once, with the new count as argument: three insertions,
    // and the last signal carries 3.
    QCOMPARE(count.count(), 3);
    QCOMPARE(count.last().at(0).toInt(), 3);
    QCOMPARE(model.count(), 3);

    MemoryLogAppender log;
    // A null item is refused: null comes back, the rows stay as they are and one error is logged.
    QCOMPARE(model.insertItem(nullptr, 0), nullptr);
    QCOMPARE(model.count(), 3);
    QCOMPARE(errorCount(log), 1);
}

void TestMenuModel::rolesAndLookUp()
{
    MenuModel model(nullptr, -1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    MenuBarItem *item = model.insertItem(model.createItem(QStringLiteral("a")), -1);

    // The item pointer is the only data a row offers, under the role "menuItem". Other roles, such
    // as the display role, give an invalid value.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole + 1, "menuItem"}}));
    QCOMPARE(model.data(model.index(0), Qt::UserRole + 1).value<QObject *>(), item);
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    QCOMPARE(model.getItemAt(0), item);
    // Looking up a row out of range, or a null item, is an ordinary question answered with null or
    // -1, unlike the removal below, which logs an error.
    QCOMPARE(model.getItemAt(-1), nullptr);
    QCOMPARE(model.getItemAt(1), nullptr);
    QCOMPARE(model.indexOf(item), 0);
    QCOMPARE(model.indexOf(nullptr), -1);

    MemoryLogAppender log;
    model.removeAt(3);
    QCOMPARE(model.count(), 1);
    QCOMPARE(errorCount(log), 1);
}

void TestMenuModel::sameItemTwice()
{
    MenuModel model(nullptr, -1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The QPointer turns null when the item is destroyed, which lets the test tell a living item
    // from a deleted one without touching freed memory.
    QPointer<MenuBarItem> item = model.createItem(QStringLiteral("twice"));
    model.insertItem(item, -1);
    model.insertItem(item, -1);
    QCOMPARE(model.count(), 2);

    // One set of connections: one trigger, one relay.
    QSignalSpy relayed(&model, &MenuModel::itemTriggered);
    item->trigger();
    QCOMPARE(relayed.count(), 1);

    // One row still shows the item, so this removal must not delete it. Deferred deletions are
    // delivered by hand because no event loop runs here; without that the check would pass too
    // early to prove anything.
    model.removeAt(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(item);
    // The single relay must also survive the first removal: dropping the connections with the
    // first of two rows would leave the count at 1.
    item->trigger();
    QCOMPARE(relayed.count(), 2);

    // With the last row gone nothing in the model uses the item, and it is deleted once the posted
    // deletion is delivered.
    model.removeAt(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(item.isNull());
}

void TestMenuModel::removedItemsAndOwnership()
{
    MenuModel model(nullptr, -1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QObject otherOwner;
    QPointer<MenuBarItem> own = model.insertItem(model.createItem(QStringLiteral("own")), -1);
    // This item has another parent, so the model shows it but does not own it, and removal must
    // leave it alive. The item made by createItem() belongs to the model and goes.
    QPointer<MenuBarItem> foreign = model.insertItem(new MenuBarItem(QStringLiteral("foreign"), &otherOwner, -1), -1);

    QSignalSpy relayed(&model, &MenuModel::itemTriggered);
    model.removeItem(foreign);
    model.removeItem(own);
    QCOMPARE(model.count(), 0);
    QVERIFY(own); // deleted after the event loop runs
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(own.isNull());
    QVERIFY(foreign);
    // A removed item no longer reaches the model.
    foreign->trigger();
    QCOMPARE(relayed.count(), 0);
}

void TestMenuModel::destroyedItemDropsAllItsRows()
{
    MenuModel model(nullptr, -1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    MenuBarItem *kept = model.insertItem(model.createItem(QStringLiteral("kept")), -1);
    auto *gone = model.createItem(QStringLiteral("gone"));
    // The rows become gone, kept, gone. Two rows of one item on both sides of another show that
    // the clean-up does not stop at the first match or slip when the rows shift.
    model.insertItem(gone, 0);
    model.insertItem(gone, -1);
    QCOMPARE(model.count(), 3);

    QSignalSpy count(&model, &MenuModel::countChanged);
    // A direct delete bypasses the model's own removal methods, so the model has to notice the
    // destruction and drop both rows, going from 3 to 1.
    delete gone;
    QCOMPARE(model.count(), 1);
    QCOMPARE(model.itemAt(0), kept);
    QCOMPARE(count.last().at(0).toInt(), 1);
}

void TestMenuModel::clearEmptiesTheModel()
{
    MenuModel model(nullptr, -1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QPointer<MenuBarItem> item = model.insertItem(model.createItem(QStringLiteral("a")), -1);
    model.insertSeparator(-1);
    // The spy starts after the insertions. Clearing two rows announces the count once, as 0, and
    // not once for each row.
    QSignalSpy count(&model, &MenuModel::countChanged);
    model.clear();
    QCOMPARE(model.count(), 0);
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.last().at(0).toInt(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(item.isNull());
}

void TestMenuModel::summaryTest_data()
{
    QTest::addColumn<QStringList>("rows"); // "-" is a separator
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("strictlyEmpty");
    QTest::newRow("no rows") << QStringList() << true << true;
    QTest::newRow("separators only") << QStringList{"-", "-"} << true << false;
    QTest::newRow("an entry") << QStringList{"-", "a"} << false << false;
}

void TestMenuModel::summaryTest()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, empty);
    QFETCH(bool, strictlyEmpty);

    MenuModel model(nullptr, -1);
    for (const QString &row : rows) {
        if (row == QLatin1String("-"))
            model.insertSeparator(-1);
        else
            model.insertItem(model.createItem(row), -1);
    }
    // With false, separators do not count as content; with true, any row does. Two separators are
    // therefore empty in the first sense and not in the second.
    QCOMPARE(model.summaryTest(false), empty);
    QCOMPARE(model.summaryTest(true), strictlyEmpty);
}

void TestMenuModel::deepTriggerReachesTheRoot()
{
    // Four models are chained, each child model being the child of the item that opens it. The
    // chain is deep enough to show that relaying goes beyond a direct parent.
    MenuModel root(nullptr, -1);
    MenuBarItem *level1 = root.insertItem(root.createItem(QStringLiteral("1")), -1);
    auto *model1 = new MenuModel(level1, -1);
    level1->setMenuModel(model1);
    MenuBarItem *level2 = model1->insertItem(model1->createItem(QStringLiteral("2")), -1);
    auto *model2 = new MenuModel(level2, -1);
    level2->setMenuModel(model2);
    MenuBarItem *level3 = model2->insertItem(model2->createItem(QStringLiteral("3")), -1);
    auto *model3 = new MenuModel(level3, -1);
    level3->setMenuModel(model3);
    MenuBarItem *leaf = model3->insertItem(model3->createItem(QStringLiteral("leaf")), -1);

    QSignalSpy relayed(&root, &MenuModel::itemTriggered);
    leaf->trigger();
    // The root emits once and names the leaf itself, not the item of its own level through which
    // the signal came.
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first().at(0).value<MenuBarItem *>(), leaf);
}

void TestMenuModel::fromActionsFollowsTheActions()
{
    QMenu menu;
    QAction *copy = menu.addAction(QStringLiteral("&Copy"));
    copy->setShortcut(QKeySequence(QKeySequence::Copy));
    menu.addSeparator();
    QAction *check = menu.addAction(QStringLiteral("Always on top"));
    check->setCheckable(true);
    QMenu *submenu = menu.addMenu(QStringLiteral("More"));
    QAction *inner = submenu->addAction(QStringLiteral("Inner"));

    QObject owner;
    std::unique_ptr<MenuModel> owned;
    // The given owner becomes the parent of the model. The menu's four actions, the separator and
    // the submenu included, give one row each, and the submenu's own actions go into a child
    // model.
    MenuModel *model = MenuModel::fromActions(&menu, &owner);
    QVERIFY(model);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->parent(), &owner);
    QCOMPARE(model->windowContext(), -1);
    QCOMPARE(model->count(), 4);

    MenuBarItem *copyItem = model->itemAt(0);
    QCOMPARE(copyItem->text(), QStringLiteral("&Copy"));
    QCOMPARE(copyItem->keySequence(), QKeySequence(QKeySequence::Copy));
    QVERIFY(model->itemAt(1)->isSeparator());
    QVERIFY(model->itemAt(2)->isCheckable());
    MenuModel *child = model->itemAt(3)->menuModel();
    QVERIFY(child);
    QCOMPARE(child->count(), 1);
    QCOMPARE(child->itemAt(0)->text(), QStringLiteral("Inner"));

    // Changes of an action reach its item; an empty text keeps the item's.
    copy->setEnabled(false);
    // The change is checked without running the event loop, so an action's state must reach its
    // item at once.
    QVERIFY(!copyItem->isEnabled());
    copy->setVisible(false);
    QVERIFY(!copyItem->isVisible());
    copy->setText(QString());
    QCOMPARE(copyItem->text(), QStringLiteral("&Copy"));

    // Choosing an item runs its action; a checkable one changes state once.
    QSignalSpy checkTriggered(check, &QAction::triggered);
    // Item and action are both checkable and follow each other. A second toggle on the way back
    // would undo the first, so one trigger must leave both checked.
    model->itemAt(2)->trigger();
    QCOMPARE(checkTriggered.count(), 1);
    QVERIFY(check->isChecked());
    QVERIFY(model->itemAt(2)->isChecked());

    QSignalSpy innerTriggered(inner, &QAction::triggered);
    QSignalSpy relayed(model, &MenuModel::itemTriggered);
    // The inner item runs its own action and is also relayed by the top model, one time each.
    child->itemAt(0)->trigger();
    QCOMPARE(innerTriggered.count(), 1);
    QCOMPARE(relayed.count(), 1);

    // A disabled action does not run.
    QSignalSpy copyTriggered(copy, &QAction::triggered);
    // The action was disabled above, so triggering its item must not run it.
    copyItem->trigger();
    QCOMPARE(copyTriggered.count(), 0);
}

void TestMenuModel::fromActionsWithoutWidget()
{
    MemoryLogAppender log;
    // Without a widget there are no actions to read: the result is null and one error is logged,
    // even with no owner given.
    QCOMPARE(MenuModel::fromActions(nullptr, nullptr), nullptr);
    QCOMPARE(errorCount(log), 1);
}

void TestMenuModel::modelWithDeletedParentItems()
{
    // Items that outlive the model must not reach it afterwards.
    QObject otherOwner;
    // The item belongs to another object, so it is still alive when the model at the end of the
    // inner block is destroyed. Triggering and deleting it afterwards would reach a dead model if
    // any connection between them remained.
    auto *item = new MenuBarItem(QStringLiteral("foreign"), &otherOwner, -1);
    {
        MenuModel model(nullptr, -1);
        model.insertItem(item, -1);
        model.insertItem(model.createItem(QStringLiteral("own")), -1);
    }
    item->trigger();
    delete item;
}

void TestMenuModel::specialItemsSubmenusAndVotes()
{
    MenuBarItem root(nullptr, -1);
    // The first call creates the child model and later calls return the same one, whatever the
    // flag. With a model the item is of the menu type.
    MenuModel *model = root.ensureMenuModel(true);
    QVERIFY(model);
    QCOMPARE(root.ensureMenuModel(false), model);
    QCOMPARE(root.itemType(), int(MenuItemType::EMenu));
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    MenuBarItem *plain = model->insertItem(model->createItem(QStringLiteral("plain")), -1);
    MenuBarItem *header = model->insertSpecialItem(QStringLiteral("Header"), 0);
    // Despite its name, insertSubmenu() gives a separator that also has a child model, which
    // explains the empty text between "Header" and "plain".
    MenuBarItem *divider = model->insertSubmenu(1);
    QCOMPARE(texts(*model), (QStringList{"Header", "", "plain"}));
    QCOMPARE(header->itemType(), int(MenuItemType::ESpecial));
    QVERIFY(divider->isSeparator());
    QVERIFY(divider->menuModel());
    // A special entry gets a child model only when forced.
    QVERIFY(!header->ensureMenuModel(false));

    // The item follows the votes of its binder.
    QObject voter;
    // A vote of the first kind decides whether the item is enabled, one of the second kind whether
    // it is visible. Votes are kept by voter, so forgetVoter() takes back both at once.
    plain->stateBinder()->setFirstKindVote(false, &voter);
    QVERIFY(!plain->isEnabled());
    plain->stateBinder()->setSecondKindVote(false, &voter);
    QVERIFY(!plain->isVisible());
    QCOMPARE(plain->stateBinder(), plain->stateBinder());
    plain->stateBinder()->forgetVoter(&voter);
    QVERIFY(plain->isEnabled());
    QVERIFY(plain->isVisible());
}

// The key names of an entry's shortcut text are those of the UI language,
// as Qt's own translations give them.
void TestMenuModel::shortcutTextFollowsTheLanguage()
{
    // The text is made from the key sequence when it is asked for. The same item therefore answers
    // in German while the translator is installed and in English again after its removal, with no
    // update in between.
    MenuBarItem item(QStringLiteral("Available"), nullptr, 1);
    item.setKeySequence(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    QCOMPARE(item.shortcut(), QStringLiteral("Ctrl+Shift+A"));
    QTranslator german;
    QVERIFY2(german.load(QStringLiteral("qtbase_de"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)),
             "Qt's German translations (qttranslations5-l10n) are missing");
    QVERIFY(QCoreApplication::installTranslator(&german));
    // The text is kept in a variable so that the translator is removed before a failing comparison
    // can leave the function.
    const QString translated = item.shortcut();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(translated, QStringLiteral("Strg+Umschalt+A"));
    QCOMPARE(item.shortcut(), QStringLiteral("Ctrl+Shift+A"));
}

void TestMenuModel::separatorRules_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("expected");
    // The rule is one visible separator between two groups of visible entries and none at the
    // ends. In "-A--B-" the first, the last and one of the middle pair are hidden, which leaves
    // "A-B".
    QTest::newRow("leading, trailing and repeated") << "-A--B-" << "A-B";
    QTest::newRow("a run between two entries") << "A---B" << "A-B";
    // A hidden entry does not part separators: without b, the two around it count as a run and one
    // of them goes.
    QTest::newRow("hidden entry between separators") << "A-b-C" << "A-C";
    QTest::newRow("only hidden entries after") << "A-b-c" << "A";
    QTest::newRow("only hidden entries before") << "a-b-C" << "C";
    QTest::newRow("only separators") << "---" << "";
    QTest::newRow("no separator") << "AbC" << "AC";
    QTest::newRow("groups of entries") << "AB-C-DE" << "AB-C-DE";
}

void TestMenuModel::separatorRules()
{
    QFETCH(QString, entries);
    QFETCH(QString, expected);
    MenuModel model(nullptr, -1);
    fill(model, entries);
    // The separators are adjusted after the changes, from the event loop, so the comparison is
    // repeated until it holds or times out.
    QTRY_COMPARE(shown(model), expected);
}

void TestMenuModel::separatorsFollowVisibility()
{
    MenuModel model(nullptr, -1);
    fill(model, QStringLiteral("A-B-C"));
    // Waiting here lets the pass caused by filling the model finish, so that the next change
    // starts from a settled state.
    QTRY_COMPARE(shown(model), QStringLiteral("A-B-C"));

    // Hiding the only entry between two separators hides the second one, a
    // moment later: bursts of changes are looked at once.
    MenuBarItem *b = model.itemAt(2);
    b->setVisible(false);
    // Checked before the event loop runs: B is gone already, but both separators still show.
    QCOMPARE(shown(model), QStringLiteral("A--C"));
    QTRY_COMPARE(shown(model), QStringLiteral("A-C"));
    b->setVisible(true);
    QTRY_COMPARE(shown(model), QStringLiteral("A-B-C"));

    // The rule is one voter among others: a separator another voter hides
    // stays hidden.
    QObject voter;
    // The rows are A, -, B, -, C. The vote hides the separator at row 1, and removing C at row 4
    // leaves the other one trailing, so only "AB" shows.
    model.itemAt(1)->stateBinder()->setSecondKindVote(false, &voter);
    model.removeAt(4);
    QTRY_COMPARE(shown(model), QStringLiteral("AB"));

    // Entries moved around change the picture as well.
    model.insertItem(model.createItem(QStringLiteral("D")), -1);
    // D gives the separator at row 3 a visible entry on both sides, so it returns. The one at row
    // 1 stays hidden by its voter.
    QTRY_COMPARE(shown(model), QStringLiteral("AB-D"));
    // A, -, B, -, D becomes -, B, -, A, D. The separator between B and A is the one without a
    // foreign vote, so it shows.
    model.moveRow(0, 3);
    QTRY_COMPARE(shown(model), QStringLiteral("B-AD"));
}

void TestMenuModel::modelVotesOnItsOwner_data()
{
    QTest::addColumn<int>("voteMode");
    QTest::addColumn<bool>("hiddenWhenEmpty");
    // The mode says which states of the owning item its child model may vote on: none, enabled
    // only, or enabled and visible.
    QTest::newRow("no votes") << int(MenuBarItem::NoModelVotes) << false;
    QTest::newRow("enabled only") << int(MenuBarItem::ModelEnabledVotes) << false;
    QTest::newRow("enabled and visible") << int(MenuBarItem::ModelEnabledAndVisibleVotes) << true;
}

void TestMenuModel::modelVotesOnItsOwner()
{
    QFETCH(int, voteMode);
    QFETCH(bool, hiddenWhenEmpty);
    const bool takesVotes = voteMode != MenuBarItem::NoModelVotes;

    MenuBarItem owner(QStringLiteral("More"), nullptr, -1);
    owner.setVoteMode(voteMode);
    MenuModel *model = owner.ensureMenuModel(false);
    // A separator and a special entry are rows, but nothing that can be chosen or that is worth
    // showing a submenu for. The owner's state therefore does not follow the strict test, which
    // finds rows here.
    model->insertSeparator(-1);
    model->insertSpecialItem(QStringLiteral("Header"), -1);
    // Nothing to choose: disabled; nothing to show: hidden.
    QCOMPARE(model->summaryTest(false), true);
    QCOMPARE(model->summaryTest(true), false);
    QCOMPARE(owner.isEnabled(), !takesVotes);
    QCOMPARE(owner.isVisible(), !hiddenWhenEmpty);

    MenuBarItem *entry = model->insertItem(model->createItem(QStringLiteral("Entry")), -1);
    QVERIFY(owner.isEnabled());
    QVERIFY(owner.isVisible());
    // A disabled entry can still be seen, so the owner is disabled but stays visible in all three
    // modes.
    entry->setEnabled(false);
    QCOMPARE(owner.isEnabled(), !takesVotes);
    QVERIFY(owner.isVisible());
    entry->setEnabled(true);
    // An entry that is enabled but hidden counts for neither state, so the owner goes back to what
    // it was with only the separator and the header.
    entry->setVisible(false);
    QCOMPARE(owner.isEnabled(), !takesVotes);
    QCOMPARE(owner.isVisible(), !hiddenWhenEmpty);

    // A new model takes over the votes; the old one's go with it.
    owner.setMenuModel(new MenuModel(&owner, -1));
    owner.menuModel()->insertItem(owner.menuModel()->createItem(QStringLiteral("Other")), -1);
    QVERIFY(owner.isEnabled());
    QVERIFY(owner.isVisible());
}

void TestMenuModel::moveRows()
{
    MenuModel model(nullptr, -1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(model, QStringLiteral("ABC"));
    QSignalSpy moved(&model, &MenuModel::rowsMoved);
    QSignalSpy count(&model, &MenuModel::countChanged);

    // A move to the same row does nothing and is not an error.
    model.moveRow(2, 2);
    QCOMPARE(moved.count(), 0);
    MemoryLogAppender log;
    // The target must be an existing row. With three rows, 3 is already out of range, unlike in
    // insertItem(), where a high index appends.
    model.moveRow(0, 3);
    model.moveRow(-1, 0);
    QCOMPARE(errorCount(log), 2);
    QCOMPARE(moved.count(), 0);

    // The target is the row where the item ends up: A goes from 0 to 2. Qt's rowsMoved signal
    // names instead the row before which it is placed, counted before the move, so its last
    // argument is 3.
    model.moveRow(0, 2);
    QCOMPARE(texts(model), (QStringList{"B", "C", "A"}));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.last().at(4).toInt(), 3);
    // When moving up the two ways of counting agree, so target 0 is also reported as 0.
    model.moveItem(model.itemAt(2), 0);
    QCOMPARE(texts(model), (QStringList{"A", "B", "C"}));
    QCOMPARE(moved.last().at(4).toInt(), 0);
    QCOMPARE(count.count(), 0);

    MenuBarItem *special = model.insertSpecialItem(QStringLiteral("S"), 1);
    // The rows are A, S, B, C. The last argument is the row where the search starts, so S is found
    // at 1 from row 0, while a search from row 2 misses it and gives -1.
    QCOMPARE(model.indexOfKind(MenuBarItem::SpecialKind, MenuBarItem::NoItemId, 0), 1);
    QCOMPARE(model.indexOfKind(MenuBarItem::SpecialKind, MenuBarItem::NoItemId, 2), -1);
    QCOMPARE(model.indexOfKind(0, 0, 0), -1);
    QVERIFY(special);
}

// A checkable item whose action refuses to run must not show a check the
// action does not have.
void TestMenuModel::refusedLinkedActionKeepsTheCheck()
{
    QMenu menu;
    QAction *mute = menu.addAction(QStringLiteral("Mute"));
    mute->setCheckable(true);
    mute->setEnabled(false);
    // With no owner given, the caller must delete the model. It is declared after the menu and so
    // is destroyed before the actions it follows.
    std::unique_ptr<MenuModel> model(MenuModel::fromActions(&menu, nullptr));
    MenuBarItem *item = model->itemAt(0);
    QVERIFY(!item->isEnabled());

    QSignalSpy triggered(mute, &QAction::triggered);
    // The disabled action refuses to run, so neither side may toggle; an item that checked itself
    // first would now differ from its action.
    item->trigger();
    QCOMPARE(triggered.count(), 0);
    QVERIFY(!mute->isChecked());
    QVERIFY(!item->isChecked());

    // Enabled again, one choice checks both once.
    mute->setEnabled(true);
    item->trigger();
    QCOMPARE(triggered.count(), 1);
    QVERIFY(mute->isChecked());
    QVERIFY(item->isChecked());

    // The action's votes are votes: a second voter still disables the item.
    QObject service;
    // The action is enabled at this point, so only this vote disables the item. Changing the
    // action's text makes the item follow it once more, which must not override the other voter.
    item->stateBinder()->setFirstKindVote(false, &service);
    QVERIFY(!item->isEnabled());
    mute->setText(QStringLiteral("Mute all"));
    QVERIFY(!item->isEnabled());
}

// The moc output has to follow the class declaration above. The cases below it are ordinary member
// definitions, so their place after the main function does not matter.
QTEST_MAIN(TestMenuModel)
#include "tst_menumodel.moc"

void TestMenuModel::itemFromDefinitionNode_data()
{
    using Kind = MenuDefinitionNode::Kind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hasModel");
    QTest::addColumn<bool>("keyShown");

    // A shortcut id given to every node: a submenu hides its key.
    QTest::newRow("command") << int(Kind::Command) << 120 << int(MenuItemType::EPlain) << true << false << true;
    QTest::newRow("core action") << int(Kind::CoreAction) << 3 << int(MenuItemType::EPlain) << true << false << true;
    QTest::newRow("separator") << int(Kind::Separator) << MenuDefinitionNode::SeparatorId
                               << int(MenuItemType::ESeparator) << true << false << true;
    QTest::newRow("submenu") << int(Kind::Submenu) << int(MenuBarMenuId::EView) << int(MenuItemType::EMenu) << true
                             << true << false;
    // A special entry has no child model here and is disabled from the start, unlike the other
    // four kinds.
    QTest::newRow("special entry stays disabled")
        << int(Kind::SpecialItem) << 208 << int(MenuItemType::ESpecial) << false << false << true;
}

void TestMenuModel::itemFromDefinitionNode()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, itemType);
    QFETCH(bool, enabled);
    QFETCH(bool, hasModel);
    QFETCH(bool, keyShown);

    MenuDefinitionNode node;
    node.kind = MenuDefinitionNode::Kind(kind);
    node.id = id;
    node.shortcutId = 9;
    node.visibilityContext = 4;
    node.setId = 54;
    MenuModel model(nullptr, 2);
    // The model is the item's parent and gives it its window context, but create() does not insert
    // the item: the count stays 0 until the caller does so.
    MenuBarItem *item = MenuBarItem::create(node, &model);
    QVERIFY(item);
    QCOMPARE(item->parent(), &model);
    QCOMPARE(model.count(), 0);
    QCOMPARE(item->kind(), kind);
    QCOMPARE(item->itemId(), id);
    QCOMPARE(item->windowContext(), 2);
    QCOMPARE(item->visibilityContext(), 4);
    QCOMPARE(item->menuSetId(), 54);
    QCOMPARE(item->itemType(), itemType);
    QCOMPARE(item->isSeparator(), itemType == int(MenuItemType::ESeparator));
    QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(item->menuModel() != nullptr, hasModel);
    // Checked first because an empty sequence for this id would make the next comparison pass
    // without proving anything.
    QVERIFY(!KeyboardShortcuts::keySequenceFor(9).isEmpty());
    // With true the key is returned even for a submenu; without the argument a submenu gives an
    // empty sequence, so the key is kept but not shown.
    QCOMPARE(item->keySequence(true), KeyboardShortcuts::keySequenceFor(9));
    QCOMPARE(item->keySequence().isEmpty(), !keyShown);
    // A vote of the page does not enable a special entry.
    item->stateBinder()->setFirstKindVote(true, &model);
    QCOMPARE(item->isEnabled(), enabled);
}

void TestMenuModel::nodesWithoutAnEntryOfTheirOwn_data()
{
    using Kind = MenuDefinitionNode::Kind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withModel");

    // These three kinds get no item even with a valid model. The last row uses a usable kind
    // without a model, so that only the missing model can be the cause.
    QTest::newRow("dynamic list") << int(Kind::DynamicList) << true;
    QTest::newRow("included set") << int(Kind::IncludedSet) << true;
    QTest::newRow("unset") << int(Kind::Unset) << true;
    QTest::newRow("command without a model") << int(Kind::Command) << false;
}

void TestMenuModel::nodesWithoutAnEntryOfTheirOwn()
{
    QFETCH(int, kind);
    QFETCH(bool, withModel);

    MemoryLogAppender log;
    MenuDefinitionNode node;
    node.kind = MenuDefinitionNode::Kind(kind);
    node.id = 197;
    MenuModel model(nullptr, 2);
    QVERIFY(!MenuBarItem::create(node, withModel ? &model : nullptr));
    // A refusal must not leave a half-made item behind as a child of the model. It is reported by
    // exactly one error.
    QVERIFY(model.findChildren<MenuBarItem *>().isEmpty());
    QCOMPARE(errorCount(log), 1);
}

void TestMenuModel::submenuVotesByItsId_data()
{
    QTest::addColumn<int>("menuId");
    QTest::addColumn<bool>("enabledWhileEmpty");
    QTest::addColumn<bool>("visibleWhileEmpty");

    // The menu's id selects how its child model votes. The three rows give the same results as the
    // three vote modes tested above: no votes, enabled only, enabled and visible.
    QTest::newRow("a menu of the bar shows what it holds") << int(MenuBarMenuId::EContactCard) << true << true;
    QTest::newRow("a list is disabled while empty") << int(MenuBarMenuId::EContactGroups) << false << true;
    QTest::newRow("a submenu is hidden while empty") << int(MenuBarMenuId::ECallAs) << false << false;
}

void TestMenuModel::submenuVotesByItsId()
{
    QFETCH(int, menuId);
    QFETCH(bool, enabledWhileEmpty);
    QFETCH(bool, visibleWhileEmpty);

    MenuDefinitionNode node;
    node.kind = MenuDefinitionNode::Kind::Submenu;
    node.id = menuId;
    MenuModel model(nullptr, 2);
    MenuBarItem *item = MenuBarItem::create(node, &model);
    QVERIFY(item && item->menuModel());
    // create() already gives the submenu an empty child model, so its votes must count before the
    // first row is inserted.
    QCOMPARE(item->isEnabled(), enabledWhileEmpty);
    QCOMPARE(item->isVisible(), visibleWhileEmpty);
    // One usable entry is enough to enable and show the submenu, whichever way its model votes.
    item->menuModel()->insertItem(item->menuModel()->createItem(QStringLiteral("Entry")), -1);
    QVERIFY(item->isEnabled());
    QVERIFY(item->isVisible());
}
