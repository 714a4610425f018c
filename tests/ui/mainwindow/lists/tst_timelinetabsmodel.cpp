// The history tabs built from the provider's configuration: which tabs, in
// which order, their roles, tooltips and the refresh after a style change.

#include "commscore/settings/CoreConfiguration.h"
#include "commscore/timeline/TimelineEntry.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/mainwindow/lists/TimelineTabsModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// Qt Test runs the private slots in the order of their declaration and calls
// tabsFollowConfiguration() once for each row its _data slot adds.
class TestTimelineTabsModel : public QObject
{
    Q_OBJECT

private slots:
    void tabsFollowConfiguration_data();
    void tabsFollowConfiguration();
    void withoutConfigurationThereAreNoTabs();
    void rolesAndLookups();
    void styleChangeRefreshesTheIcons();
};

void TestTimelineTabsModel::tabsFollowConfiguration_data()
{
    QTest::addColumn<int>("callsPosition");
    QTest::addColumn<bool>("voiceMail");
    QTest::addColumn<int>("voiceMailPosition");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<int>>("positions");

    const int call = TimelineEntry::Call;
    const int vm = TimelineEntry::VoiceMail;
    // A position of 0 comes out as a number the model picks. With both at 0 the calls get 1 and
    // voice mail 2, while in the next row the calls hold 3 and voice mail gets 1 and moves to the
    // front.
    QTest::newRow("defaults") << 0 << true << 0 << QList<int>{call, vm} << QList<int>{1, 2};
    QTest::newRow("calls later") << 3 << true << 0 << QList<int>{vm, call} << QList<int>{1, 3};
    QTest::newRow("equal positions keep calls first")
        << 2 << true << 2 << QList<int>{call, vm} << QList<int>{2, 2};
    // With voice mail off its tab is gone, whatever position is configured for it, here 5.
    QTest::newRow("voice mail off") << 0 << false << 5 << QList<int>{call} << QList<int>{1};
    QTest::newRow("explicit order") << 4 << true << 7 << QList<int>{call, vm} << QList<int>{4, 7};
}

void TestTimelineTabsModel::tabsFollowConfiguration()
{
    QFETCH(int, callsPosition);
    QFETCH(bool, voiceMail);
    QFETCH(int, voiceMailPosition);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, positions);

    // As the fetched columns show, key 261 carries the calls' position, 153 turns voice mail on
    // and 262 carries its position. The model gets a pointer to this object, so it is declared
    // first and outlives the model.
    CoreConfiguration configuration({{261, callsPosition}, {153, voiceMail}, {262, voiceMailPosition}});
    TimelineTabsModel model(&configuration);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // A failed QCOMPARE leaves the function, so the loop below runs only when the model has as
    // many rows as expected.
    QCOMPARE(model.rowCount(), kinds.size());
    for (int row = 0; row < kinds.size(); ++row) {
        const QModelIndex index = model.index(row, 0);
        QCOMPARE(index.data(TimelineTabsModel::FilterTypeRole).toInt(), kinds.at(row));
        QCOMPARE(index.data(TimelineTabsModel::PositionRole).toInt(), positions.at(row));
        QCOMPARE(model.filterAt(row), kinds.at(row));
    }
}

void TestTimelineTabsModel::withoutConfigurationThereAreNoTabs()
{
    // Without a configuration the model stays empty, yet its lookups have to give a plain answer
    // for row 0 and for -1.
    TimelineTabsModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.filterAt(0), 0);
    QCOMPARE(model.filterAt(-1), 0);
    QVERIFY(!model.getToolTip(0).isEmpty()); // an empty list answers kind 0, the calls tab
    QVERIFY(model.nameOfKind(TimelineEntry::Call).isEmpty());
    // A kind without a tab has an empty name. An empty string must not count as a known name, or a
    // missing kind would seem to be found.
    QVERIFY(!model.containsName(QString()));
}

void TestTimelineTabsModel::rolesAndLookups()
{
    CoreConfiguration configuration({{261, 3}, {153, true}, {262, 0}});
    TimelineTabsModel model(&configuration);

    // Voice mail comes first here; a row outside the list answers like row 0.
    QCOMPARE(model.filterAt(5), int(TimelineEntry::VoiceMail));
    QCOMPARE(model.filterAt(-1), int(TimelineEntry::VoiceMail));
    QCOMPARE(model.getToolTip(5), model.getToolTip(0));
    QVERIFY(!model.getToolTip(0).isEmpty());
    QVERIFY(!model.getToolTip(1).isEmpty());
    QVERIFY(model.getToolTip(0) != model.getToolTip(1));
    // The tooltip is fetched through getToolTip() and is not served by the standard role, so a
    // view that asks for Qt::ToolTipRole gets nothing.
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());

    const QString prefix = ThemedIconLoader::instance()->pathPrefix();
    // data() without an argument reads the display role, which in this model holds the path of the
    // tab's icon.
    const QString vmIcon = model.index(0, 0).data().toString();
    const QString callIcon = model.index(1, 0).data().toString();
    QVERIFY(vmIcon.startsWith(prefix) && callIcon.startsWith(prefix));
    QVERIFY(vmIcon != callIcon);

    const QString callName = model.nameOfKind(TimelineEntry::Call);
    const QString vmName = model.nameOfKind(TimelineEntry::VoiceMail);
    // Only the lengths of the two names are fixed here, at 5 and 9 characters; a renamed tab of
    // another length fails the test.
    QCOMPARE(callName.size(), 5);
    QCOMPARE(vmName.size(), 9);
    QVERIFY(model.containsName(callName) && model.containsName(vmName));
    QVERIFY(model.nameOfKind(TimelineEntry::Chat).isEmpty());
    QVERIFY(!model.containsName(QStringLiteral("chats")));

    QCOMPARE(model.roleNames().value(TimelineTabsModel::FilterTypeRole), QByteArray("filterType"));
    // The position can be read by its role number, as tabsFollowConfiguration() does, but it has
    // no name for pages to use.
    QVERIFY(!model.roleNames().contains(TimelineTabsModel::PositionRole));

    QCOMPARE(model.currentFilter(), 0);
    model.setCurrentFilter(2);
    QCOMPARE(model.currentFilter(), 2);
}

void TestTimelineTabsModel::styleChangeRefreshesTheIcons()
{
    // The style is made before the model and is not passed to it; the signal emitted below has to
    // reach the model all the same.
    UiStyle style(false, nullptr);
    CoreConfiguration configuration({{153, true}});
    TimelineTabsModel model(&configuration);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    emit style.colorsChanged();
    // No event loop runs between the signal and this check, so the model has to answer at once,
    // and with a single layoutChanged. That signal makes views read the icons again while the two
    // tabs stay.
    QCOMPARE(layout.count(), 1);
    QCOMPARE(model.rowCount(), 2);
}

QTEST_MAIN(TestTimelineTabsModel)
#include "tst_timelinetabsmodel.moc"
