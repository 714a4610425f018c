// A menu model's rows that follow a native menu's actions: where they
// stand, what each becomes, changes of the menu after the link was made,
// and a menu that goes first.

#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuItemLink.h"
#include "menus/model/MenuModel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Rows appear in model order and separators as "-", so one list comparison checks both the place
// and the kind of each row.
QStringList texts(const MenuModel *model)
{
    QStringList shown;
    for (const MenuBarItem *item : model->itemList())
        shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return shown;
}

} // namespace

class TestMenuItemLink : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheMenu();
    void submenuOfAnItem();
    void menuGoesFirst();
};

void TestMenuItemLink::rowsFollowTheMenu()
{
    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("Before")), -1);
    QMenu menu;
    QAction *first = menu.addAction(QStringLiteral("First"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Second"));
    // The link is made after "Before" and ahead of "After", so its rows have neighbours on both
    // sides and "First" is row 1.
    new MenuItemLink(&model, &menu);
    model.insertItem(model.createItem(QStringLiteral("After")), -1);
    QCOMPARE(texts(&model), (QStringList{"Before", "First", "-", "Second", "After"}));

    // Choosing a row runs its action.
    QSignalSpy chosen(first, &QAction::triggered);
    model.itemAt(1)->trigger();
    QCOMPARE(chosen.count(), 1);

    // The menu changes: the rows change where they stand, once.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    menu.addAction(QStringLiteral("Third"));
    menu.removeAction(first);
    QTRY_COMPARE(texts(&model), (QStringList{"Before", "-", "Second", "Third", "After"}));
    // Three removals fit one pass that takes out the old rows "First", "-" and "Second" singly. A
    // pass for each of the two menu changes would remove 3 rows and then 4.
    QCOMPARE(removed.count(), 3);
}

void TestMenuItemLink::submenuOfAnItem()
{
    MenuModel model(nullptr, -1);
    MenuBarItem *item = model.createItem(QStringLiteral("Call With"));
    model.insertItem(item, -1);
    QMenu menu;
    QMenu *nested = menu.addMenu(QStringLiteral("Nested"));
    nested->addAction(QStringLiteral("Inner"));
    // Given an item instead of a model, the link fills the item's child model, and a nested menu
    // becomes a further child model below its own row.
    new MenuItemLink(item, &menu);
    QVERIFY(item->menuModel());
    QCOMPARE(texts(item->menuModel()), QStringList{"Nested"});
    QVERIFY(item->menuModel()->itemAt(0)->menuModel());
    QCOMPARE(texts(item->menuModel()->itemAt(0)->menuModel()), QStringList{"Inner"});
}

void TestMenuItemLink::menuGoesFirst()
{
    MenuModel model(nullptr, -1);
    auto menu = std::make_unique<QMenu>();
    menu->addAction(QStringLiteral("Only"));
    new MenuItemLink(&model, menu.get());
    menu->addAction(QStringLiteral("Late"));
    menu.reset();
    // "Late" is still pending when the menu is destroyed. Running the events gives that update its
    // chance to touch the dead menu; the count stays at the one row made earlier.
    QCoreApplication::processEvents();
    QCOMPARE(model.count(), 1);
}

QTEST_MAIN(TestMenuItemLink)
#include "tst_menuitemlink.moc"
