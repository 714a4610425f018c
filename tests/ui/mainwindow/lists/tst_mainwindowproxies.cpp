// The main window's proxies (dial-pad buttons, left-pane buttons), the
// guarded object list and the stacking order of notification windows,
// including windows that are gone while the list is sorted.

#include "commscore/actions/CoreAction.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "ui/mainwindow/lists/DialpadButtonsProxyModel.h"
#include "ui/sessions/notifications/GuardedObjectListModel.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/lists/LeftPaneButtonsProxyModel.h"
#include "ui/sessions/notifications/NotificationWindowSortProxy.h"
#include "ui/sessions/notifications/CommsNotification.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// A notification window of the type, for a session when given.
CommsNotification::Setup setupOf(int type, CommunicationSession *session = nullptr)
{
    // Fields other than type and session keep their defaults. Without a session the pointer is
    // null, which the call, share and guest windows below use.
    CommsNotification::Setup setup;
    setup.type = type;
    setup.session = session;
    return setup;
}

} // namespace

// The tests share no fixture: each fills a source model of its own, puts the proxy on top where
// there is one, and reads the result back through roles, as a view would.
class TestMainWindowProxies : public QObject
{
    Q_OBJECT

private slots:
    void dialpadButtons_data();
    void dialpadButtons();
    void leftPaneHub_data();
    void leftPaneHub();
    void guardedList();
    void notificationOrder();
    void notificationOrderWithGoneWindows();
};

// Only the ids 4, 5 and 6 are shown; 3 and 7 are filtered out. When 4 is present it is the default
// action, and a button on its own is the default as well.
void TestMainWindowProxies::dialpadButtons_data()
{
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<bool>>("defaults");

    QTest::newRow("three and an extra") << QList<int>{4, 5, 6, 7} << QList<int>{5, 4, 6}
                                        << QList<bool>{false, true, false};
    // The source order does not matter here: 6, 5, 4 comes out as 5, 4, 6, just like 4, 5, 6 in
    // the row above.
    QTest::newRow("video first") << QList<int>{6, 5, 4} << QList<int>{5, 4, 6}
                                 << QList<bool>{false, true, false};
    QTest::newRow("two") << QList<int>{6, 4} << QList<int>{4, 6} << QList<bool>{true, false};
    // Without 4 the order turns round, 6 before 5, and neither of the two is the default.
    QTest::newRow("two without call") << QList<int>{6, 5} << QList<int>{6, 5}
                                      << QList<bool>{false, false};
    QTest::newRow("only video") << QList<int>{6} << QList<int>{6} << QList<bool>{true};
    QTest::newRow("none") << QList<int>{3, 7} << QList<int>{} << QList<bool>{};
}

void TestMainWindowProxies::dialpadButtons()
{
    QFETCH(QList<int>, actions);
    QFETCH(QList<int>, rows);
    QFETCH(QList<bool>, defaults);

    // Each action is created with this owner. It is declared before the models, so it goes after
    // them and their items do not outlive the actions they point to.
    QObject owner;
    QStandardItemModel source;
    for (int id : actions) {
        auto *item = new QStandardItem(QString::number(id));
        // Stored as a QObject pointer, because the readers ask the variant for exactly that type
        // and cast afterwards.
        item->setData(QVariant::fromValue<QObject *>(new CoreAction(id, &owner)),
                      DialpadButtonsProxyModel::ActionRole);
        source.appendRow(item);
    }
    DialpadButtonsProxyModel proxy;
    // Attached before the source is set, so the change of source is checked too.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&source);
    proxy.sort(0, Qt::AscendingOrder);

    // Reads the proxy anew on each call, so the same check can be repeated after every disturbance
    // below.
    const auto shownIds = [&proxy] {
        QList<int> shown;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            shown.append(qobject_cast<CoreAction *>(
                             proxy.index(row, 0).data(DialpadButtonsProxyModel::ActionRole).value<QObject *>())
                             ->id());
        }
        return shown;
    };
    QList<bool> shownDefaults;
    for (int row = 0; row < proxy.rowCount(); ++row)
        shownDefaults.append(proxy.index(row, 0).data(DialpadButtonsProxyModel::IsDefaultActionRole).toBool());
    QCOMPARE(shownIds(), rows);
    QCOMPARE(shownDefaults, defaults);

    // Sorting from scratch keeps the order: a re-sort, a layout change and
    // a reset of the source.
    proxy.invalidate();
    QCOMPARE(shownIds(), rows);
    // Sorts the source by its text, for example to 7, 6, 5, 4. This reaches the proxy as a layout
    // change and must not show in its order.
    source.sort(0, Qt::DescendingOrder);
    QCOMPARE(shownIds(), rows);
    // clear() deletes the source's items, so copies are taken first. They carry the same action
    // pointers, and appendRow() hands them over to the model.
    QList<QStandardItem *> items;
    for (int row = 0; row < source.rowCount(); ++row)
        items.append(source.item(row)->clone());
    source.clear();
    for (QStandardItem *item : qAsConst(items))
        source.appendRow(item);
    QCOMPARE(shownIds(), rows);
    QCOMPARE(proxy.roleNames().value(DialpadButtonsProxyModel::IsDefaultActionRole),
             QByteArray("isDefaultAction"));
    // The list of expected ids has no first element when nothing is shown.
    if (proxy.rowCount())
        QCOMPARE(proxy.index(0, 0).data().toString(), QString::number(rows.first()));
}

// The hub shows only when value 459 offers it and the stored setting is not false. An absent
// setting counts as shown, but cannot bring back a hub that is not offered.
void TestMainWindowProxies::leftPaneHub_data()
{
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QVariant>("shown"); // stored setting, invalid: absent
    QTest::addColumn<bool>("visible");

    QTest::newRow("not offered, shown") << false << QVariant(true) << false;
    QTest::newRow("not offered, absent") << false << QVariant() << false;
    QTest::newRow("offered, absent") << true << QVariant() << true;
    QTest::newRow("offered, shown") << true << QVariant(true) << true;
    QTest::newRow("offered, hidden") << true << QVariant(false) << false;
}

void TestMainWindowProxies::leftPaneHub()
{
    QFETCH(bool, offered);
    QFETCH(QVariant, shown);
    QFETCH(bool, visible);

    {
        // The setting is global and outlives a data row, so each row writes its own value,
        // including the invalid one that stands for absent. This happens before the proxy is
        // built.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(scope.write(scope.makeKey(78), shown));
    }
    CoreConfiguration configuration({{459, offered}});
    QStandardItemModel source;
    // Pairs of type and position. The source order is hub, contacts, dial pad, while the positions
    // ask for dial pad, hub, contacts, so an unsorted proxy would fail.
    const QList<QPair<int, int>> buttons{{LeftPaneButtonsModel::Hub, 2},
                                         {LeftPaneButtonsModel::Contacts, 3},
                                         {LeftPaneButtonsModel::Dialpad, 1}};
    for (const auto &button : buttons) {
        auto *item = new QStandardItem;
        item->setData(button.first, LeftPaneButtonsModel::ButtonTypeRole);
        item->setData(button.second, LeftPaneButtonsModel::PositionRole);
        source.appendRow(item);
    }
    LeftPaneButtonsProxyModel proxy(&configuration);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&source);
    proxy.setSortRole(LeftPaneButtonsModel::PositionRole);
    proxy.sort(0);

    QList<int> types;
    for (int row = 0; row < proxy.rowCount(); ++row)
        types.append(proxy.index(row, 0).data(LeftPaneButtonsModel::ButtonTypeRole).toInt());
    const QList<int> expected = visible
        ? QList<int>{LeftPaneButtonsModel::Dialpad, LeftPaneButtonsModel::Hub, LeftPaneButtonsModel::Contacts}
        : QList<int>{LeftPaneButtonsModel::Dialpad, LeftPaneButtonsModel::Contacts};
    QCOMPARE(types, expected);

    // Without a configuration the hub counts as not offered, so two of the three source rows are
    // left, whatever the setting says.
    LeftPaneButtonsProxyModel noConfiguration(nullptr);
    noConfiguration.setSourceModel(&source);
    QCOMPARE(noConfiguration.rowCount(), 2);
}

// The list does not own its objects. A destroyed object leaves its row behind with a null pointer,
// and removeDeadEntries() takes such rows away.
void TestMainWindowProxies::guardedList()
{
    GuardedObjectListModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(list.roleNames().value(GuardedObjectListModel::ObjectRole), QByteArray("modelItem"));

    // Taken before the first append, so that it is a lower bound for every added time.
    const QDateTime before = QDateTime::currentDateTime();
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    auto third = std::make_unique<QObject>();
    list.append(first.get());
    // A null object is ignored and gets no row. Four calls give three rows, with the second object
    // at row 1 and the third at row 2.
    list.append(nullptr);
    list.append(second.get());
    list.append(third.get());
    QCOMPARE(list.rowCount(), 3);
    QVERIFY(list.index(1, 0).data(GuardedObjectListModel::AddedTimeRole).toDateTime() >= before);
    QCOMPARE(list.index(2, 0).data(GuardedObjectListModel::ObjectRole).value<QObject *>(), third.get());
    QVERIFY(!list.index(0, 0).data(Qt::DisplayRole).isValid());

    // Nothing dead: nothing removed.
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    list.removeDeadEntries();
    QCOMPARE(removed.count(), 0);

    // Only the pointer is gone; the row count stays at 3 until the list is told to clean up.
    second.reset();
    QVERIFY(!list.index(1, 0).data(GuardedObjectListModel::ObjectRole).value<QObject *>());
    QCOMPARE(list.rowCount(), 3);
    first.reset();
    third.reset();
    list.removeDeadEntries();
    QCOMPARE(list.rowCount(), 0);
    QCOMPARE(removed.count(), 3);
    // Rows go from the last up, one notification each.
    QCOMPARE(removed.at(0).at(1).toInt(), 2);
    QCOMPARE(removed.at(2).at(1).toInt(), 0);
}

void TestMainWindowProxies::notificationOrder()
{
    GuardedObjectListModel list;
    CommunicationSession early(1, CommunicationSession::Idle);
    CommunicationSession late(2, CommunicationSession::Idle);
    const QDateTime now = QDateTime::currentDateTime();
    // Both times are set from the same moment, two minutes apart, so the order of the chats does
    // not depend on how fast the test runs.
    early.setChatTime(now.addSecs(-60));
    late.setChatTime(now.addSecs(60));

    CommsNotification lateChat(setupOf(CommsNotification::ChatNotification, &late));
    CommsNotification share(setupOf(CommsNotification::ShareNotification));
    CommsNotification earlyChat(setupOf(CommsNotification::ChatNotification, &early));
    CommsNotification call(setupOf(CommsNotification::CallNotification));
    CommsNotification guest(setupOf(CommsNotification::GuestNotification));
    // Source rows are late chat 0, share 1, early chat 2, call 3 and guest 4. Guest comes before
    // share because 4 is the later row. By rows alone the early chat would precede the late one,
    // so the expected order shows that the time decides between chats.
    for (CommsNotification *window : {&lateChat, &share, &earlyChat, &call, &guest})
        list.append(window);

    NotificationWindowSortProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&list);
    proxy.sort(0, Qt::AscendingOrder);

    QList<QObject *> order;
    for (int row = 0; row < proxy.rowCount(); ++row)
        order.append(proxy.index(row, 0).data(GuardedObjectListModel::ObjectRole).value<QObject *>());
    // The call first; other kinds later rows first; the chats last, the
    // later chat first.
    QCOMPARE(order, (QList<QObject *>{&call, &guest, &share, &lateChat, &earlyChat}));
}

void TestMainWindowProxies::notificationOrderWithGoneWindows()
{
    // Many windows of all kinds, a third of them gone: sorting must stay a
    // strict weak ordering (the sanitizers and std::sort catch violations),
    // with every gone window after every present one.
    GuardedObjectListModel list;
    // The vector owns the windows and the list only watches them, so a window can be destroyed
    // here while its row stays.
    std::vector<std::unique_ptr<CommsNotification>> windows;
    auto *random = QRandomGenerator::global();
    for (int i = 0; i < 120; ++i) {
        // bounded(6) gives types from 0 to 5. The mix differs from run to run, so the checks below
        // must hold for any mix, even one without a call.
        windows.push_back(std::make_unique<CommsNotification>(setupOf(random->bounded(6))));
        list.append(windows.back().get());
    }
    // Drops the windows 0, 3, 6 and so on up to 117, 40 in all, before the proxy sorts for the
    // first time.
    for (std::size_t i = 0; i < windows.size(); i += 3)
        windows[i].reset();

    NotificationWindowSortProxy proxy;
    proxy.setSourceModel(&list);
    proxy.sort(0, Qt::AscendingOrder);

    // Gone windows are sorted to the end, not filtered out, so all 120 rows remain.
    QCOMPARE(proxy.rowCount(), 120);
    bool goneSeen = false;
    int calls = 0;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        // For a gone window the role gives a null pointer, and qobject_cast passes null through.
        auto *window = qobject_cast<CommsNotification *>(
            proxy.index(row, 0).data(GuardedObjectListModel::ObjectRole).value<QObject *>());
        if (!window) {
            goneSeen = true;
            continue;
        }
        QVERIFY2(!goneSeen, "a present window after a gone one");
        // The n-th call, counted from 0, must sit in row n, so the calls fill the top rows without
        // a gap.
        if (window->type() == CommsNotification::CallNotification)
            QCOMPARE(row, calls++);
    }
    // Makes sure that the loop really met gone windows; otherwise the order check above would have
    // tested nothing.
    QVERIFY(goneSeen);
}

QTEST_MAIN(TestMainWindowProxies)
#include "tst_mainwindowproxies.moc"
