/*
 * Checks that a native QMenu or QMenuBar mirrors a MenuModel, and that choosing a native entry
 * reaches the model's item. Each case fills a model, attaches a MenuModelSync to it and the
 * widget, then acts on one side and reads the other. Rows, texts and states are compared straight
 * after the change, while triggering, separator visibility and deletions need events to be
 * processed first. The sync is a child of the model, so the tests can create it with new and leave
 * it. Models are declared before the widgets, so the widgets are destroyed first.
 */
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuDefinitionNode.h"
#include "menus/model/MenuModel.h"
#include "menus/model/MenuModelSync.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Flattens a menu in display order, with "-" for a separator, so one comparison covers order,
// count and separators. Hidden actions are listed too, because visibility is not looked at.
QStringList actionTexts(const QMenu *menu)
{
    QStringList list;
    for (const QAction *action : menu->actions())
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

} // namespace

class TestMenuModelSync : public QObject
{
    Q_OBJECT

private slots:
    void mirrorsRowsAndSubmenus();
    void insertedRowLandsAtItsPlace();
    void removedRowLeavesAtOnce();
    void clearedModelEmptiesTheMenu();
    void actionFollowsTheItem();
    void shortcutOnlyForSharedWindowContext_data();
    void shortcutOnlyForSharedWindowContext();
    void choosingTheNativeEntryTriggersTheItem();
    void destroyedMenuEndsTheMirror();
    void movedRowsAndReplacedSubmenus();
    void menuBarGetsOneMenuPerEntry();
    void hiddenSeparatorsLeaveTheNativeMenu();
    void nativeEntriesTakeTheirItemsRoles_data();
    void nativeEntriesTakeTheirItemsRoles();
};

void TestMenuModelSync::mirrorsRowsAndSubmenus()
{
    MenuModel model(nullptr, -1);
    // Index -1 appends, which is why the rows come out as A, separator, B.
    model.insertItem(model.createItem(QStringLiteral("A")), -1);
    model.insertSeparator(-1);
    MenuBarItem *b = model.insertItem(model.createItem(QStringLiteral("B")), -1);
    auto *child = new MenuModel(b, -1);
    child->insertItem(child->createItem(QStringLiteral("C")), -1);
    // The submenu is in place before the sync exists, so C tests the initial build and D, added
    // later, tests the live updates.
    b->setMenuModel(child);

    QMenu menu;
    new MenuModelSync(&model, &menu, -1);
    QCOMPARE(actionTexts(&menu), (QStringList{"A", "-", "B"}));
    // The separator takes up an action of its own, so B is at index 2.
    QMenu *submenu = menu.actions().at(2)->menu();
    QVERIFY(submenu);
    QCOMPARE(actionTexts(submenu), QStringList{"C"});

    // Rows added to the submenu's model follow as well.
    child->insertItem(child->createItem(QStringLiteral("D")), -1);
    QCOMPARE(actionTexts(submenu), (QStringList{"C", "D"}));
}

void TestMenuModelSync::insertedRowLandsAtItsPlace()
{
    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("first")), -1);
    model.insertItem(model.createItem(QStringLiteral("second")), -1);
    QMenu menu;
    new MenuModelSync(&model, &menu, -1);

    // Both insertions have rows after them, so a mirror that only appended would fail: index 1
    // lands before "second", and index 0 pushes everything down.
    model.insertItem(model.createItem(QStringLiteral("between")), 1);
    QCOMPARE(actionTexts(&menu), (QStringList{"first", "between", "second"}));
    model.insertItem(model.createItem(QStringLiteral("top")), 0);
    QCOMPARE(actionTexts(&menu), (QStringList{"top", "first", "between", "second"}));
}

void TestMenuModelSync::removedRowLeavesAtOnce()
{
    MenuModel model(nullptr, -1);
    MenuBarItem *item = model.insertItem(model.createItem(QStringLiteral("gone")), -1);
    // Set before the sync is made, so the new action must pick up the shortcut from the item's
    // current state.
    item->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_G));
    model.insertItem(model.createItem(QStringLiteral("kept")), -1);
    QMenu menu;
    auto *sync = new MenuModelSync(&model, &menu, -1);
    // A QPointer, because the test must tell "out of the menu" from "deleted": the action is
    // expected to survive the first and become null on the second.
    QPointer<QAction> action = sync->actionFor(item);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));

    // Removal has two stages. The action leaves the menu and loses its shortcut at once, so that
    // it cannot answer Ctrl+G while it waits to be deleted.
    model.removeAt(0);
    QCOMPARE(actionTexts(&menu), QStringList{"kept"});
    QVERIFY(action);
    QVERIFY(action->shortcut().isEmpty());
    // Runs pending deleteLater calls directly, since the test does not return to an event loop
    // that would do so.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(action.isNull());
}

void TestMenuModelSync::clearedModelEmptiesTheMenu()
{
    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("a")), -1);
    model.insertItem(model.createItem(QStringLiteral("b")), -1);
    QMenu menu;
    new MenuModelSync(&model, &menu, -1);
    model.clear();
    QVERIFY(menu.actions().isEmpty());
    // Clearing must not end the mirror: a row added to the emptied model still has to appear.
    model.insertItem(model.createItem(QStringLiteral("c")), -1);
    QCOMPARE(actionTexts(&menu), QStringList{"c"});
}

void TestMenuModelSync::actionFollowsTheItem()
{
    MenuModel model(nullptr, -1);
    MenuBarItem *item = model.insertItem(model.createItem(QStringLiteral("text")), -1);
    QMenu menu;
    auto *sync = new MenuModelSync(&model, &menu, -1);
    QAction *action = sync->actionFor(item);

    item->setText(QStringLiteral("new text"));
    QCOMPARE(action->text(), QStringLiteral("new text"));
    item->setCheckable(true);
    item->setChecked(true);
    QVERIFY(action->isCheckable());
    QVERIFY(action->isChecked());

    item->setEnabled(false);
    QVERIFY(!action->isEnabled());
    // Hiding and showing leaves the action's enabled state as the item's.
    item->setVisible(false);
    QVERIFY(!action->isVisible());
    item->setVisible(true);
    QVERIFY(action->isVisible());
    // QAction ties enabled to visible and can turn itself back on when shown, so the item's
    // disabled state has to win here.
    QVERIFY(!action->isEnabled());
    // The same round trip from the enabled side, which catches an action left disabled by the
    // hiding.
    item->setEnabled(true);
    item->setVisible(false);
    item->setVisible(true);
    QVERIFY(action->isEnabled());
}

// The expected results fit a bitwise overlap between the sync's mask and the model's own value 2:
// 2 & -1 and 2 & 2 are non-zero, 2 & 4 is zero.
void TestMenuModelSync::shortcutOnlyForSharedWindowContext_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("hasShortcut");
    QTest::newRow("every context") << -1 << true;
    QTest::newRow("same window type") << 2 << true;
    QTest::newRow("other window type") << 4 << false;
}

void TestMenuModelSync::shortcutOnlyForSharedWindowContext()
{
    QFETCH(int, mask);
    QFETCH(bool, hasShortcut);
    MenuModel model(nullptr, 2);
    MenuBarItem *item = model.insertItem(model.createItem(QStringLiteral("x")), -1);
    // The item has a key sequence in every row, so an empty shortcut on the action can only come
    // from the mask.
    item->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_X));
    QMenu menu;
    auto *sync = new MenuModelSync(&model, &menu, mask);
    QCOMPARE(!sync->actionFor(item)->shortcut().isEmpty(), hasShortcut);
}

void TestMenuModelSync::choosingTheNativeEntryTriggersTheItem()
{
    MenuModel model(nullptr, -1);
    MenuBarItem *item = model.insertItem(model.createItem(QStringLiteral("run")), -1);
    QMenu menu;
    auto *sync = new MenuModelSync(&model, &menu, -1);
    QSignalSpy triggered(item, &MenuBarItem::triggered);
    sync->actionFor(item)->trigger();
    // On the next turn, after the native menu has closed.
    QCOMPARE(triggered.count(), 0);
    // Processes events while it waits, which lets the postponed trigger arrive; a plain comparison
    // would still see 0.
    QTRY_COMPARE(triggered.count(), 1);
}

void TestMenuModelSync::destroyedMenuEndsTheMirror()
{
    MenuModel model(nullptr, -1);
    QPointer<MenuBarItem> item = model.insertItem(model.createItem(QStringLiteral("a")), -1);
    // Held on the heap so that the menu can be destroyed while the model lives on.
    auto menu = std::make_unique<QMenu>();
    QPointer<MenuModelSync> sync = new MenuModelSync(&model, menu.get(), -1);
    QCOMPARE(sync->parent(), &model);

    menu.reset();
    // The sync may remove itself through deleteLater, so pending deletions are run before it is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sync.isNull());
    // The mirror does not own what it shows: the item and its row outlive both menu and sync.
    QVERIFY(item);
    QCOMPARE(model.count(), 1);
    // Later rows go nowhere and break nothing.
    model.insertItem(model.createItem(QStringLiteral("b")), -1);
    // Removes "a", the row that was mirrored, so a leftover link to the destroyed menu would be
    // exercised here.
    model.removeAt(0);
}

void TestMenuModelSync::movedRowsAndReplacedSubmenus()
{
    MenuModel model(nullptr, -1);
    for (const char *text : {"a", "b", "c"})
        model.insertItem(model.createItem(QString::fromLatin1(text)), -1);
    QMenu menu;
    auto *sync = new MenuModelSync(&model, &menu, -1);

    // The second argument is the row's final index, counted after it has been taken out: "a"
    // leaves b, c and goes in at 2, giving b, c, a. QAbstractItemModel::beginMoveRows counts
    // downward moves differently.
    model.moveRow(0, 2);
    QCOMPARE(actionTexts(&menu), (QStringList{"b", "c", "a"}));
    model.moveRow(2, 0);
    QCOMPARE(actionTexts(&menu), (QStringList{"a", "b", "c"}));
    model.moveRow(1, 2);
    QCOMPARE(actionTexts(&menu), (QStringList{"a", "c", "b"}));

    // A new submenu model replaces the native submenu; the old one goes.
    MenuBarItem *b = model.itemAt(2);
    // The item had no submenu when the sync was built, so the native submenu must be added to an
    // action that already exists.
    MenuModel *first = b->ensureMenuModel(false);
    first->insertItem(first->createItem(QStringLiteral("one")), -1);
    QVERIFY(sync->actionFor(b)->menu());
    QCOMPARE(actionTexts(sync->actionFor(b)->menu()), QStringList{"one"});
    auto *second = new MenuModel(b, -1);
    second->insertItem(second->createItem(QStringLiteral("two")), -1);
    // Looked up before the replacement, while this model is still the one behind the item.
    QPointer<QMenu> oldSubmenu = sync->menuFor(first);
    b->setMenuModel(second);
    QMenu *submenu = sync->actionFor(b)->menu();
    QVERIFY(submenu);
    QCOMPARE(actionTexts(submenu), QStringList{"two"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldSubmenu.isNull());
    // The replacement must be live as well, not just a copy of the rows it had when it was set.
    second->insertItem(second->createItem(QStringLiteral("three")), -1);
    QCOMPARE(actionTexts(submenu), (QStringList{"two", "three"}));
}

void TestMenuModelSync::menuBarGetsOneMenuPerEntry()
{
    MenuModel root(nullptr, 2);
    MenuBarItem *file = root.insertItem(root.createItem(QStringLiteral("File")), -1);
    MenuModel *fileModel = file->ensureMenuModel(false);
    MenuBarItem *quit = fileModel->insertItem(fileModel->createItem(QStringLiteral("Quit")), -1);
    quit->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenuBar bar;
    auto *sync = new MenuModelSync(&root, &bar, -1);
    QCOMPARE(bar.actions().size(), 1);
    QAction *fileAction = bar.actions().first();
    QCOMPARE(fileAction->text(), QStringLiteral("File"));
    QVERIFY(fileAction->menu());
    QCOMPARE(actionTexts(fileAction->menu()), QStringList{"Quit"});
    QCOMPARE(sync->actionFor(quit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // The submenu's rows follow; a disabled entry's menu does not open.
    fileModel->insertItem(fileModel->createItem(QStringLiteral("Close")), 0);
    QCOMPARE(actionTexts(fileAction->menu()), (QStringList{"Close", "Quit"}));
    file->setEnabled(false);
    QVERIFY(!fileAction->isEnabled());
    QVERIFY(!fileAction->menu()->isEnabled());

    // When the mirror goes, the bar's entries answer no keys for it.
    QPointer<QAction> quitAction = sync->actionFor(quit);
    // Deleting a child detaches it from its parent, so the model will not delete the sync a second
    // time.
    delete sync;
    QVERIFY(quitAction);
    QVERIFY(quitAction->shortcut().isEmpty());
}

// The native menu shows exactly what the QML menu shows.
void TestMenuModelSync::hiddenSeparatorsLeaveTheNativeMenu()
{
    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("a")), -1);
    model.insertSeparator(-1);
    MenuBarItem *b = model.insertItem(model.createItem(QStringLiteral("b")), -1);
    QMenu menu;
    auto *sync = new MenuModelSync(&model, &menu, -1);
    // Separators are items of the model too, so they have actions like other rows.
    QAction *separator = sync->actionFor(model.itemAt(1));
    // Separator visibility is polled because it may settle only after events run, whereas b's own
    // action must hide at once. With b hidden, nothing visible follows the separator, so it goes
    // too.
    QTRY_VERIFY(separator->isVisible());
    b->setVisible(false);
    QVERIFY(!sync->actionFor(b)->isVisible());
    QTRY_VERIFY(!separator->isVisible());
}

QTEST_MAIN(TestMenuModelSync)
#include "tst_menumodelsync.moc"

void TestMenuModelSync::nativeEntriesTakeTheirItemsRoles_data()
{
    using Kind = MenuDefinitionNode::Kind;
    // Enum values travel as plain int columns, and the id is read according to the kind beside it.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("role");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<int>("shortcutContext");
    QTest::addColumn<bool>("checkable");

    const int window = Qt::WindowShortcut;
    const int registry = int(Kind::RegistryAction);
    const int command = int(Kind::Command);
    QTest::newRow("about") << registry << int(ActionRegistry::ActionAbout) << int(QAction::AboutRole)
                           << QKeySequence() << window << false;
    // Standard keys depend on the platform and may be empty on some, so the expected value is
    // built from the same standard key rather than spelled out.
    QTest::newRow("settings") << registry << int(ActionRegistry::ActionSettings) << int(QAction::PreferencesRole)
                              << QKeySequence(QKeySequence::Preferences) << int(Qt::ApplicationShortcut) << false;
    QTest::newRow("contact-list option") << registry << int(ActionRegistry::ActionShowOfflineContacts)
                                         << int(QAction::NoRole) << QKeySequence() << window << true;
    QTest::newRow("help") << registry << int(ActionRegistry::ActionHelp) << int(QAction::NoRole)
                          << QKeySequence(QKeySequence::HelpContents) << int(Qt::WidgetShortcut) << false;
    QTest::newRow("web portal") << registry << int(ActionRegistry::ActionWebPortal)
                                << int(QAction::ApplicationSpecificRole) << QKeySequence() << window << false;
    QTest::newRow("another registry action") << registry << int(ActionRegistry::ActionShowMainWindow)
                                             << int(QAction::NoRole) << QKeySequence() << window << false;
    // The shortcut context is expected even though there is no key, so it must be set
    // independently of the shortcut.
    QTest::newRow("exit") << command << int(MenuBarActionId::EExit) << int(QAction::QuitRole) << QKeySequence()
                          << int(Qt::WidgetShortcut) << false;
    QTest::newRow("sign out") << command << int(MenuBarActionId::ESignOut) << int(QAction::ApplicationSpecificRole)
                              << QKeySequence() << int(Qt::WidgetShortcut) << false;
    QTest::newRow("sign in") << command << int(MenuBarActionId::ESignIn) << int(QAction::ApplicationSpecificRole)
                             << QKeySequence() << window << false;
    QTest::newRow("open room") << command << int(MenuBarActionId::EOpenRoom)
                               << int(QAction::ApplicationSpecificRole) << QKeySequence() << window << false;
    // TextHeuristicRole is QAction's default, which lets Qt judge an entry by its text on macOS;
    // NoRole, as in the next row, rules that out.
    QTest::newRow("copy") << command << int(MenuBarActionId::ECopy) << int(QAction::TextHeuristicRole)
                          << QKeySequence() << window << false;
    QTest::newRow("another command") << command << int(MenuBarActionId::ESendFile) << int(QAction::NoRole)
                                     << QKeySequence() << window << false;
    QTest::newRow("core action") << int(Kind::CoreAction) << 3 << int(QAction::NoRole) << QKeySequence() << window
                                 << false;
}

void TestMenuModelSync::nativeEntriesTakeTheirItemsRoles()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, role);
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, shortcutContext);
    QFETCH(bool, checkable);

    MenuDefinitionNode node;
    node.kind = MenuDefinitionNode::Kind(kind);
    node.id = id;
    MenuModel model(nullptr, -1);
    // This item is built from the node and carries its kind and id, which is what the role,
    // shortcut and checkable state are derived from.
    model.insertItem(MenuBarItem::create(node, &model), -1);
    // An entry the model made without a node keeps the native default.
    model.insertItem(model.createItem(QStringLiteral("plain")), -1);

    QMenu menu;
    new MenuModelSync(&model, &menu, -1);
    // Guards the indexing below, since a failed check returns from the test.
    QCOMPARE(menu.actions().size(), 2);
    const QAction *action = menu.actions().constFirst();
    QCOMPARE(int(action->menuRole()), role);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(int(action->shortcutContext()), shortcutContext);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(menu.actions().at(1)->menuRole(), QAction::TextHeuristicRole);
}
