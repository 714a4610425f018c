// The main window's contact-groups submenu: one entry per group in the
// groups' order, each opening that group's actions, following the account's
// group list as groups come, go, move and change their names.

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuItemType.h"
#include "menus/model/MenuModel.h"
#include "menus/providers/CoreMenuListProvider.h"
#include "platform/MemoryLogAppender.h"

#include <QPointer>

#include <algorithm>
#include <QTest>

#include <memory>

// Checks that a CoreMenuListProvider keeps a menu model in step with an account's group list. Each
// test starts from the five groups init() adds and calls makeProvider() before it reads a row,
// since the model exists only from then on. Changes go in through the group list, a group entry or
// a menu entry, and the outcome is read back through rows(), submenu() and firstEntries(). Changes
// of order are awaited with QTRY_COMPARE, while the first fill and a renamed text are read at
// once.
class TestCoreMenuListProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheGroupsInTheirOrder();
    void namesArePlainShortTexts();
    void followsTheGroupList_data();
    void followsTheGroupList();
    void burstOfMovesResortsOnce();
    void groupCommandFromTheMenuMovesItsEntry();
    void unknownGroupChangesNoRow();

private:
    QStringList rows() const;
    // The texts of a row's submenu, separators left out.
    QStringList submenu(int row) const;
    // Each group's first submenu entry: a new one means the submenu was
    // rebuilt.
    QHash<QString, MenuBarItem *> firstEntries() const;
    void checkMovesMatchTheCore() const;
    void makeProvider();

    std::unique_ptr<AccountContext> m_context;
    // Borrowed from the context in init() and not deleted here. cleanup() leaves the pointer as it
    // was, so it counts only between init() and cleanup().
    CoreGroupList *m_groups = nullptr;
    std::unique_ptr<MenuModel> m_model;
    // The fixture does not delete the provider itself; the QPointer reads null once the provider
    // is gone.
    QPointer<CoreMenuListProvider> m_provider;
};

void TestCoreMenuListProvider::init()
{
    m_context = std::make_unique<AccountContext>(QStringLiteral("groups@lumeris.test"), QHash<int, QVariant>());
    m_groups = CoreGroupList::forContext(m_context.get());
    // The order of these calls matters: Favourites takes index 0 of the account's list, and
    // Family, Suppliers and Team take 1 to 3. Tests pick groups by these indices, while the menu
    // rows start at Family with 0.
    m_groups->addGroup(CoreGroupEntry::FavouritesGroupId, QStringLiteral("Favourites"), QStringLiteral("fav"));
    m_groups->addGroup(1, QStringLiteral("Family"), QStringLiteral("1"));
    m_groups->addGroup(2, QStringLiteral("Suppliers"), QStringLiteral("2"));
    m_groups->addGroup(3, QStringLiteral("Team"), QStringLiteral("3"));
    m_groups->addGroup(CoreGroupEntry::AllContactsGroupId, QStringLiteral("All"), QStringLiteral("all"));
}

void TestCoreMenuListProvider::cleanup()
{
    // The provider was handed both pointers, so the model goes while the context still exists.
    m_model.reset();
    m_context.reset();
}

void TestCoreMenuListProvider::makeProvider()
{
    m_model = std::make_unique<MenuModel>(nullptr, 2);
    m_provider = new CoreMenuListProvider(m_model.get(), m_context.get(), nullptr, m_model.get());
}

QStringList TestCoreMenuListProvider::rows() const
{
    QStringList texts;
    for (int row = 0; row < m_model->count(); ++row)
        texts << m_model->itemAt(row)->text();
    return texts;
}

QStringList TestCoreMenuListProvider::submenu(int row) const
{
    QStringList texts;
    MenuModel *children = m_model->itemAt(row)->menuModel();
    // A row without a submenu gives an empty list, as the null check comes before the count.
    for (int index = 0; children && index < children->count(); ++index) {
        const QString text = children->itemAt(index)->text();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

QHash<QString, MenuBarItem *> TestCoreMenuListProvider::firstEntries() const
{
    QHash<QString, MenuBarItem *> first;
    for (int row = 0; row < m_model->count(); ++row) {
        MenuModel *children = m_model->itemAt(row)->menuModel();
        // The key is the row's text, so the names must differ from each other. A row without
        // submenu entries is kept with null. The pointers are there to be compared, not followed:
        // a rebuilt submenu may have taken the earlier entry with it.
        first.insert(m_model->itemAt(row)->text(), children && children->count() ? children->itemAt(0) : nullptr);
    }
    return first;
}

void TestCoreMenuListProvider::showsTheGroupsInTheirOrder()
{
    makeProvider();
    // The core's own groups have menus of their own.
    QCOMPARE(rows(), (QStringList{"Family", "Suppliers", "Team"}));
    // Suppliers has groups on both sides in the account's list, so all four moves are offered.
    QCOMPARE(submenu(1), (QStringList{"Copy to Group", "Move to Group", "Move Group to Top", "Move Group Up",
                                      "Move Group Down", "Move Group to Bottom"}));
    checkMovesMatchTheCore();
}

void TestCoreMenuListProvider::checkMovesMatchTheCore() const
{
    // A group offers the moves its place in the account's list allows, which
    // counts the groups the menu does not show.
    const QList<CoreGroupEntry *> groups = m_groups->groups();
    for (int row = 0; row < m_model->count(); ++row) {
        const QString name = m_model->itemAt(row)->text();
        // The row's text is matched against the group's own name. This works only for names the
        // menu shows unaltered: one with an ampersand is doubled in the row and would not be
        // found.
        const auto group = std::find_if(groups.cbegin(), groups.cend(),
                                        [&name](const CoreGroupEntry *each) { return each->name() == name; });
        QVERIFY2(group != groups.cend(), qPrintable(name));
        const QStringList actions = submenu(row);
        // The entry must be there exactly when the core does not refuse the move, so the two
        // values have to differ. Family in row 0 still offers Move Group Up, because Favourites
        // stands before it.
        QVERIFY2(actions.contains(QStringLiteral("Move Group Up")) != m_groups->refusesMovingUp((*group)->key()),
                 qPrintable(name));
        QVERIFY2(actions.contains(QStringLiteral("Move Group Down")) != m_groups->refusesMovingDown((*group)->key()),
                 qPrintable(name));
    }
}

void TestCoreMenuListProvider::namesArePlainShortTexts()
{
    m_groups->addGroup(4, QStringLiteral("R&D <b>lab</b>"), QStringLiteral("4"));
    m_groups->addGroup(5, QString(70, QLatin1Char('x')), QStringLiteral("5"));
    makeProvider();
    // A single ampersand in a Qt menu text marks the shortcut letter and is not drawn, so it has
    // to be doubled. The tags stay as they are, as plain characters.
    QCOMPARE(m_model->itemAt(3)->text(), QStringLiteral("R&&D <b>lab</b>"));
    QVERIFY(m_model->itemAt(4)->text().size() <= 60);
    QVERIFY(m_model->itemAt(4)->text().startsWith(QStringLiteral("xxxx")));
    // Index 1 of the account's list is Family, which the menu shows in row 0. The new text must be
    // there when setName() returns, since nothing here waits for it.
    m_groups->groups().at(1)->setName(QStringLiteral("Kin & Kith"));
    QCOMPARE(m_model->itemAt(0)->text(), QStringLiteral("Kin && Kith"));
}

void TestCoreMenuListProvider::followsTheGroupList_data()
{
    // A verb, with the group's name after a space where one is needed. The test splits at the
    // space, so a group named here must have a one-word name.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("order");
    // The groups whose submenus were made anew: those whose place at either
    // end may have changed, and a new one.
    QTest::addColumn<QStringList>("rebuilt");

    // Team is no longer the last group shown, so its submenu is made anew along with that of the
    // new group.
    QTest::newRow("added at the end") << "add" << QStringList{"Family", "Suppliers", "Team", "New"}
                                      << QStringList{"Team", "New"};
    QTest::newRow("first removed") << "remove Family" << QStringList{"Suppliers", "Team"}
                                   << QStringList{"Suppliers"};
    // Family stays first and Team last, so both keep their submenus.
    QTest::newRow("middle removed") << "remove Suppliers" << QStringList{"Family", "Team"} << QStringList{};
    QTest::newRow("last removed") << "remove Team" << QStringList{"Family", "Suppliers"}
                                  << QStringList{"Suppliers"};
    QTest::newRow("first moved down") << "down Family" << QStringList{"Suppliers", "Family", "Team"}
                                      << QStringList{"Suppliers", "Family"};
    // Each group changes its standing: Team goes from last to first, Family is no longer first,
    // and Suppliers becomes last.
    QTest::newRow("last moved to the top") << "top Team" << QStringList{"Team", "Family", "Suppliers"}
                                           << QStringList{"Team", "Family", "Suppliers"};
    // The favourites stand first in the account's list: without them the
    // first shown group can move up no more.
    QTest::newRow("favourites removed") << "remove Favourites" << QStringList{"Family", "Suppliers", "Team"}
                                        << QStringList{"Family", "Team"};
    QTest::newRow("renamed in place") << "rename Suppliers" << QStringList{"Family", "Vendors", "Team"}
                                      << QStringList{};
}

void TestCoreMenuListProvider::followsTheGroupList()
{
    QFETCH(QString, change);
    QFETCH(QStringList, order);
    QFETCH(QStringList, rebuilt);

    makeProvider();
    const QHash<QString, MenuBarItem *> before = firstEntries();
    // What joins the menu joins it as a submenu: menus take an entry's kind
    // as it comes.
    QList<int> joinedTypes;
    // Connected after the first fill, so only later rows are recorded. The type is read while the
    // signal is being sent: a row turned into a submenu only afterwards would be caught. A
    // QCOMPARE in here would leave just the lambda, so the check follows below.
    connect(m_model.get(), &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
        for (int row = first; row <= last; ++row)
            joinedTypes << m_model->itemAt(row)->itemType();
    });
    const QStringList words = change.split(QLatin1Char(' '));
    CoreGroupEntry *group = nullptr;
    // For "add" there is no second word and the group stays null, which that branch does not use.
    for (CoreGroupEntry *each : m_groups->groups()) {
        if (words.size() > 1 && each->name() == words.at(1))
            group = each;
    }
    if (words.first() == QLatin1String("add"))
        m_groups->addGroup(9, QStringLiteral("New"), QStringLiteral("9"));
    else if (words.first() == QLatin1String("remove"))
        m_groups->removeGroup(group->key());
    else if (words.first() == QLatin1String("down"))
        group->moveDown();
    else if (words.first() == QLatin1String("top"))
        group->moveToTop();
    else if (words.first() == QLatin1String("rename"))
        group->setName(QStringLiteral("Vendors"));

    QTRY_COMPARE(rows(), order);
    for (int type : qAsConst(joinedTypes))
        QCOMPARE(type, int(MenuItemType::EMenu));
    const QHash<QString, MenuBarItem *> after = firstEntries();
    QStringList renewed;
    for (const QString &name : order) {
        // Vendors is looked up under its former name. A new group has no earlier entry, so null is
        // compared with its first one and it counts as renewed.
        if (after.value(name) != before.value(name == QLatin1String("Vendors") ? QStringLiteral("Suppliers") : name))
            renewed << name;
    }
    // The names were gathered in row order, so the expected lists must be written in that order
    // too.
    QCOMPARE(renewed, rebuilt);
    checkMovesMatchTheCore();
}

void TestCoreMenuListProvider::burstOfMovesResortsOnce()
{
    makeProvider();
    MemoryLogAppender log;
    // Taken before the first move, so that index 1 still means Family after Team has gone to the
    // top.
    const QList<CoreGroupEntry *> groups = m_groups->groups();
    // Family, Suppliers and Team reverse in one pass.
    groups.at(3)->moveToTop();
    // The first move gives Team, Family, Suppliers and the second Team, Suppliers, Family. Both
    // happen before the event loop runs again, which lets one pass cover them.
    groups.at(1)->moveToBottom();
    QTRY_COMPARE(rows(), (QStringList{"Team", "Suppliers", "Family"}));
    QCOMPARE(log.entriesContaining(QStringLiteral("Re-sorting")).size(), 1);
}

void TestCoreMenuListProvider::groupCommandFromTheMenuMovesItsEntry()
{
    makeProvider();
    MenuBarItem *down = nullptr;
    MenuModel *children = m_model->itemAt(0)->menuModel();
    for (int index = 0; index < children->count(); ++index) {
        if (children->itemAt(index)->text() == QLatin1String("Move Group Down"))
            down = children->itemAt(index);
    }
    QVERIFY(down);
    // The way round is complete here: the entry moves the group in the account's list, and the
    // list's change then moves the row.
    down->trigger();
    QTRY_COMPARE(rows(), (QStringList{"Suppliers", "Family", "Team"}));
}

void TestCoreMenuListProvider::unknownGroupChangesNoRow()
{
    makeProvider();
    // Never added to the group list, so no row belongs to it.
    CoreGroupEntry stray(7, QStringLiteral("Stray"), QStringLiteral("7"), nullptr);
    MemoryLogAppender log;
    m_provider->removeEntry(&stray);
    int failures = 0;
    for (const LogEntry &record : log.entries())
        failures += record.level == 4 ? 1 : 0;
    // Exactly one record of level 4: the unknown group is reported, and once only.
    QCOMPARE(failures, 1);
    QCOMPARE(rows(), (QStringList{"Family", "Suppliers", "Team"}));
}

QTEST_MAIN(TestCoreMenuListProvider)
#include "tst_coremenulistprovider.moc"
