// The Contacts view's groups: the core list's order (which the group menu's
// Move commands change), member counts that follow the core, and the member
// rows of an expanded group.

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "ui/mainwindow/lists/ContactGroupsModel.h"

#include <QAbstractItemModelTester>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestContactGroupsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void groupsInOrderWithCounts();
    void countsFollowTheCore();
    void groupsComeAndGo();
    void expandedGroupListsItsMembers();
    void memberRowsFollowTheirContacts_data();
    void memberRowsFollowTheirContacts();
    void expandingALargeGroupStaysLinear();
    void indexWaitsForTheWindowsFirstFrame();

private:
    // The model's rows as text: "name:count" for a group (a "+" while
    // expanded), "  name" for a member.
    QStringList rows() const;
    Contact *addContact(const QString &name, const QList<int> &groups);
    void makeModel();

    std::unique_ptr<AccountContext> m_context;
    CoreGroupList *m_groups = nullptr;
    std::unique_ptr<ContactGroupsModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    int m_next = 0;
};

void TestContactGroupsModel::init()
{
    m_context = std::make_unique<AccountContext>(QStringLiteral("groups@lumeris.test"), QHash<int, QVariant>());
    m_groups = CoreGroupList::forContext(m_context.get());
    m_groups->addGroup(CoreGroupEntry::FavouritesGroupId, QStringLiteral("raw"), QStringLiteral("fav"));
    m_groups->addGroup(1, QStringLiteral("Family"), QStringLiteral("1"));
    m_groups->addGroup(3, QStringLiteral("Suppliers"), QStringLiteral("3"));
    m_groups->addGroup(2, QStringLiteral("team"), QStringLiteral("2"));
}

void TestContactGroupsModel::cleanup()
{
    m_tester.reset();
    m_model.reset();
    m_context.reset();
    m_next = 0;
}

QStringList TestContactGroupsModel::rows() const
{
    QStringList list;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row);
        const QString name = index.data(ContactGroupsModel::DisplayNameRole).toString();
        if (index.data(ContactGroupsModel::RowKindRole).toInt() == ContactGroupsModel::MemberRow) {
            list << QStringLiteral("  ") + name;
            continue;
        }
        list << name + QLatin1Char(':') + index.data(ContactGroupsModel::MemberCountRole).toString()
                    + (index.data(ContactGroupsModel::ExpandedRole).toBool() ? QStringLiteral("+") : QString());
    }
    return list;
}

Contact *TestContactGroupsModel::addContact(const QString &name, const QList<int> &groups)
{
    ++m_next;
    Contact *contact = m_context->addContact(QStringLiteral("c-%1").arg(m_next),
                                             QStringLiteral("p%1@lumeris.test").arg(m_next), name);
    for (const int group : groups)
        contact->joinGroup(group);
    return contact;
}

void TestContactGroupsModel::makeModel()
{
    m_model = std::make_unique<ContactGroupsModel>(m_context.get());
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy indexed(m_model.get(), &ContactGroupsModel::indexedChanged);
    QVERIFY(indexed.wait());
}

void TestContactGroupsModel::groupsInOrderWithCounts()
{
    addContact(QStringLiteral("Sam"), {2, CoreGroupEntry::FavouritesGroupId});
    addContact(QStringLiteral("Lena"), {2});
    addContact(QStringLiteral("Ravi"), {});
    makeModel();
    QCOMPARE(rows(), (QStringList{"raw:1", "Family:0", "Suppliers:0", "team:2"}));
    QCOMPARE(m_model->groupCount(), 4);
    QCOMPARE(m_model->index(0).data(ContactGroupsModel::GroupIdRole).toInt(),
             int(CoreGroupEntry::FavouritesGroupId));
    CoreGroupEntry *team = m_groups->groups().at(3);
    QCOMPARE(m_model->index(3).data(ContactGroupsModel::GroupRole).value<QObject *>(), team);

    // A new group comes where the core's list puts it; a renamed group
    // keeps its place.
    m_groups->addGroup(CoreGroupEntry::AllContactsGroupId, QStringLiteral("all"), QStringLiteral("all"));
    team->setName(QStringLiteral("Alpha"));
    QCOMPARE(rows(), (QStringList{"raw:1", "Family:0", "Suppliers:0", "Alpha:2", "all:0"}));

    // The group menu's Move commands: an expanded group moves with its
    // member rows.
    m_model->setExpanded(3, true);
    team->moveToTop();
    QCOMPARE(rows(), (QStringList{"Alpha:2+", "  Lena", "  Sam", "raw:1", "Family:0", "Suppliers:0", "all:0"}));
    team->moveDown();
    QCOMPARE(rows(), (QStringList{"raw:1", "Alpha:2+", "  Lena", "  Sam", "Family:0", "Suppliers:0", "all:0"}));
    team->moveToBottom();
    QCOMPARE(rows(), (QStringList{"raw:1", "Family:0", "Suppliers:0", "all:0", "Alpha:2+", "  Lena", "  Sam"}));
    m_groups->groups().constFirst()->moveUp();
    QCOMPARE(rows().constFirst(), QStringLiteral("raw:1"));
}

void TestContactGroupsModel::countsFollowTheCore()
{
    Contact *sam = addContact(QStringLiteral("Sam"), {2});
    makeModel();
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:0", "Suppliers:0", "team:1"}));

    sam->joinGroup(1);
    sam->leaveGroup(2);
    addContact(QStringLiteral("Lena"), {1, 3});
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:2", "Suppliers:1", "team:0"}));

    // A contact that goes leaves its groups.
    delete sam;
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:1", "Suppliers:1", "team:0"}));
}

void TestContactGroupsModel::groupsComeAndGo()
{
    addContact(QStringLiteral("Sam"), {7});
    makeModel();
    // A group the contact was in already arrives with its count.
    m_groups->addGroup(7, QStringLiteral("Board"), QStringLiteral("7"));
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:0", "Suppliers:0", "team:0", "Board:1"}));
    m_model->setExpanded(4, true);
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:0", "Suppliers:0", "team:0", "Board:1+", "  Sam"}));
    // An expanded group goes with its member rows.
    m_groups->removeGroup(QStringLiteral("7"));
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:0", "Suppliers:0", "team:0"}));
    m_groups->removeGroup(QStringLiteral("fav"));
    QCOMPARE(m_model->rowCount(), 3);

    // The account's context goes (signing out), its contacts with it
    // without a word: the rows go too, expanded ones as well.
    m_model->setExpanded(2, true);
    QCOMPARE(m_model->rowCount(), 3);
    addContact(QStringLiteral("Ada"), {2});
    m_model->setExpanded(0, true);
    m_context.reset();
    QCOMPARE(m_model->rowCount(), 0);
}

void TestContactGroupsModel::expandedGroupListsItsMembers()
{
    Contact *zoe = addContact(QStringLiteral("Zoe"), {2});
    addContact(QStringLiteral("ada"), {2});
    Contact *max = addContact(QStringLiteral("Max"), {1});
    makeModel();

    m_model->setExpanded(3, true);
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:1", "Suppliers:0", "team:2+", "  ada", "  Zoe"}));
    // A member row is no group row: it neither expands nor collapses.
    m_model->setExpanded(4, false);
    m_model->toggleExpanded(4);
    QCOMPARE(m_model->rowCount(), 6);
    QCOMPARE(m_model->index(5).data(ContactGroupsModel::ContactRole).value<QObject *>(), zoe);

    // Joining and leaving while expanded: the member rows follow, by name.
    max->joinGroup(2);
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:1", "Suppliers:0", "team:3+", "  ada", "  Max", "  Zoe"}));
    zoe->leaveGroup(2);
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:1", "Suppliers:0", "team:2+", "  ada", "  Max"}));

    // Groups above an expanded one keep their rows right.
    m_model->toggleExpanded(1);
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:1+", "  Max", "Suppliers:0", "team:2+", "  ada", "  Max"}));
    m_model->toggleExpanded(4);
    m_model->toggleExpanded(1);
    QCOMPARE(rows(), (QStringList{"raw:0", "Family:1", "Suppliers:0", "team:2"}));
}

void TestContactGroupsModel::memberRowsFollowTheirContacts_data()
{
    QTest::addColumn<QString>("who");
    // "presence", "rename <new name>", "leave" or "delete".
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("members");

    const QStringList all{"Ben", "Cleo", "Cody", "Dan", "Eve"};
    QTest::newRow("presence of the last") << "Eve" << "presence" << all;
    QTest::newRow("presence of one that joined") << "Cody" << "presence" << all;
    QTest::newRow("presence of one below a join") << "Dan" << "presence" << all;
    QTest::newRow("renamed in place") << "Cleo" << "rename Clara" << QStringList{"Ben", "Clara", "Cody", "Dan", "Eve"};
    QTest::newRow("renamed to the top") << "Dan" << "rename Aaron"
                                        << QStringList{"Aaron", "Ben", "Cleo", "Cody", "Eve"};
    QTest::newRow("renamed to the end") << "Ben" << "rename Zed" << QStringList{"Cleo", "Cody", "Dan", "Eve", "Zed"};
    QTest::newRow("renamed past two") << "Cleo" << "rename Dave" << QStringList{"Ben", "Cody", "Dan", "Dave", "Eve"};
    QTest::newRow("renamed up by one") << "Cody" << "rename Bob" << QStringList{"Ben", "Bob", "Cleo", "Dan", "Eve"};
    QTest::newRow("leaves") << "Dan" << "leave" << QStringList{"Ben", "Cleo", "Cody", "Eve"};
    QTest::newRow("joined one leaves") << "Cody" << "leave" << QStringList{"Ben", "Cleo", "Dan", "Eve"};
    QTest::newRow("goes") << "Ben" << "delete" << QStringList{"Cleo", "Cody", "Dan", "Eve"};
}

void TestContactGroupsModel::memberRowsFollowTheirContacts()
{
    QFETCH(QString, who);
    QFETCH(QString, change);
    QFETCH(QStringList, members);

    QHash<QString, Contact *> byName;
    for (const char *name : {"Eve", "Ben", "Dan", "Cleo"})
        byName.insert(QLatin1String(name), addContact(QLatin1String(name), {2}));
    makeModel();
    m_model->setExpanded(3, true);
    // A change the rows have seen before the join below.
    byName.value(QStringLiteral("Eve"))->setPresenceState(13);
    // A member that joins while the group is open: the rows below it move.
    byName.insert(QStringLiteral("Cody"), addContact(QStringLiteral("Cody"), {2}));

    Contact *contact = byName.take(who);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    if (change == QLatin1String("presence")) {
        contact->setPresenceState(9);
        byName.insert(who, contact);
    } else if (change.startsWith(QLatin1String("rename "))) {
        contact->setValue(ContactProperties::DisplayName, change.mid(7));
        byName.insert(change.mid(7), contact);
    } else if (change == QLatin1String("leave")) {
        contact->leaveGroup(2);
    } else {
        delete contact;
    }

    QStringList expected{"raw:0", "Family:0", "Suppliers:0", QStringLiteral("team:%1+").arg(members.size())};
    for (const QString &name : qAsConst(members))
        expected << QStringLiteral("  ") + name;
    QCOMPARE(rows(), expected);
    if (byName.contains(who) || change.startsWith(QLatin1String("rename "))) {
        QVERIFY(!changed.isEmpty());
        const QModelIndex row = changed.last().at(0).toModelIndex();
        QCOMPARE(row.data(ContactGroupsModel::ContactRole).value<QObject *>(), contact);
        QCOMPARE(row.data(ContactGroupsModel::PresenceStateRole).toInt(), contact->presenceState());
    }

    // Every member's next change still reaches its own row.
    for (Contact *member : qAsConst(byName)) {
        changed.clear();
        member->setPresenceState(member->presenceState() == 13 ? 9 : 13);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().data(ContactGroupsModel::ContactRole).value<QObject *>(),
                 member);
    }
}

void TestContactGroupsModel::expandingALargeGroupStaysLinear()
{
    m_context->holdAnnouncements();
    for (int i = 0; i < 10000; ++i)
        addContact(QStringLiteral("Member %1").arg(i, 5, 10, QLatin1Char('0')), {2});
    for (int i = 0; i < 5000; ++i)
        addContact(QStringLiteral("Other %1").arg(i), {});
    m_context->releaseAnnouncements();
    makeModel();
    m_tester.reset(); // the tester reads every row on each change

    // A scan of the directory per member would take minutes here and show
    // as a slow test; a bound on the time would only flake on a busy machine.
    m_model->setExpanded(3, true);
    QCOMPARE(m_model->rowCount(), 4 + 10000);
    QCOMPARE(m_model->index(4).data(ContactGroupsModel::DisplayNameRole).toString(), QStringLiteral("Member 00000"));
    QCOMPARE(m_model->index(4 + 9999).data(ContactGroupsModel::DisplayNameRole).toString(),
             QStringLiteral("Member 09999"));
}

// Named a window, the model counts its members after the window's first
// frame, or after a while when the window does not draw.
void TestContactGroupsModel::indexWaitsForTheWindowsFirstFrame()
{
    addContact(QStringLiteral("Sam"), {2});
    for (const bool draws : {true, false}) {
        QQuickWindow window;
        ContactGroupsModel model(m_context.get());
        model.indexAfterFirstFrameOf(&window);
        QTest::qWait(100);
        QVERIFY(!model.isIndexed());
        QCOMPARE(model.index(3).data(ContactGroupsModel::MemberCountRole).toInt(), 0);
        QSignalSpy indexed(&model, &ContactGroupsModel::indexedChanged);
        if (draws) {
            emit window.frameSwapped();
            QVERIFY(indexed.wait(1000));
        } else {
            QVERIFY(indexed.wait(5000));
        }
        QCOMPARE(model.index(3).data(ContactGroupsModel::MemberCountRole).toInt(), 1);
        // Later frames change nothing.
        emit window.frameSwapped();
        QTest::qWait(20);
        QCOMPARE(indexed.count(), 1);
    }
}

QTEST_MAIN(TestContactGroupsModel)
#include "tst_contactgroupsmodel.moc"
