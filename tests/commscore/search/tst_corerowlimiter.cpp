// The row limiter: the first rows of its source up to the limit, all of
// them while expanded, kept in line with rows that come, go or change.

#include "commscore/search/CoreRowLimiter.h"
#include "tests/support/ModelMirror.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

namespace {

QStringList rowTexts(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    return texts;
}

} // namespace

class TestCoreRowLimiter : public QObject
{
    Q_OBJECT

private slots:
    void showsTheFirstRowsOfItsSource_data();
    void showsTheFirstRowsOfItsSource();
    void changesBeyondTheLimitAreNotReported();
    void rowsThatComeAndGoAreToldAsSuch_data();
    void rowsThatComeAndGoAreToldAsSuch();
    void aResetOfTheSourceChangesTheShownRows_data();
    void aResetOfTheSourceChangesTheShownRows();
    void expandingShowsTheRowsPastTheLimit();
};

void TestCoreRowLimiter::showsTheFirstRowsOfItsSource_data()
{
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QStringList>("shown");

    const QStringList five{"a", "b", "c", "d", "e"};
    QTest::newRow("empty") << QStringList() << 3 << false << QStringList();
    QTest::newRow("fewer than the limit") << QStringList{"a", "b"} << 3 << false << QStringList{"a", "b"};
    QTest::newRow("more than the limit") << five << 3 << false << QStringList{"a", "b", "c"};
    QTest::newRow("expanded") << five << 3 << true << five;
    QTest::newRow("limit 0") << five << 0 << false << QStringList();
    QTest::newRow("negative limit") << five << -2 << false << QStringList();
}

void TestCoreRowLimiter::showsTheFirstRowsOfItsSource()
{
    QFETCH(QStringList, source);
    QFETCH(int, limit);
    QFETCH(bool, expanded);
    QFETCH(QStringList, shown);

    QStringListModel model(source);
    CoreRowLimiter limiter(&model, limit);
    QAbstractItemModelTester tester(&limiter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    limiter.setExpanded(expanded);
    QCOMPARE(rowTexts(&limiter), shown);
    QCOMPARE(limiter.sourceRowCount(), source.size());

    // A row that comes first pushes the last shown one out; a row that goes
    // lets the next one in.
    model.insertRows(0, 1);
    model.setData(model.index(0), QStringLiteral("first"));
    QCOMPARE(rowTexts(&limiter).value(0), limiter.rowCount() > 0 ? QStringLiteral("first") : QString());
    QCOMPARE(limiter.rowCount(), expanded ? source.size() + 1 : qMin(qMax(0, limit), source.size() + 1));
    model.removeRows(0, 1);
    QCOMPARE(rowTexts(&limiter), shown);

    model.setStringList({QStringLiteral("x")});
    QCOMPARE(rowTexts(&limiter), limit > 0 || expanded ? QStringList{"x"} : QStringList());
    limiter.setExpanded(true);
    limiter.reset();
    QVERIFY(!limiter.isExpanded());
}

void TestCoreRowLimiter::changesBeyondTheLimitAreNotReported()
{
    QStringListModel model({"a", "b", "c", "d"});
    CoreRowLimiter limiter(&model, 2);
    QAbstractItemModelTester tester(&limiter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&limiter, &QAbstractItemModel::dataChanged);
    model.setData(model.index(3), QStringLiteral("D"));
    QCOMPARE(changed.count(), 0);
    model.setData(model.index(1), QStringLiteral("B"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(limiter.index(1, 0).data().toString(), QStringLiteral("B"));
    QCOMPARE(limiter.roleNames(), model.roleNames());
}

// The source's insertions and removals reach the views as insertions and
// removals, never as a reset: the rows that stay keep their indexes (a view
// keeps their delegates and its current row), and the shown rows are the
// first ones of the source after each change.
void TestCoreRowLimiter::rowsThatComeAndGoAreToldAsSuch_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("expanded");
    // Rows inserted (count > 0) or removed (count < 0) at row.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("shown");

    // The source is always a, b, c, d, e.
    QTest::newRow("insert first, pushing out the last") << 3 << false << 0 << 2 << QStringList{"n0", "n1", "a"};
    QTest::newRow("insert in the middle") << 3 << false << 1 << 1 << QStringList{"a", "n0", "b"};
    QTest::newRow("insert more than the limit") << 3 << false << 1 << 4 << QStringList{"a", "n0", "n1"};
    QTest::newRow("insert at the limit") << 3 << false << 3 << 2 << QStringList{"a", "b", "c"};
    QTest::newRow("insert past the limit") << 3 << false << 5 << 1 << QStringList{"a", "b", "c"};
    QTest::newRow("insert under a high limit") << 9 << false << 5 << 2
                                               << QStringList{"a", "b", "c", "d", "e", "n0", "n1"};
    QTest::newRow("insert up to a limit") << 6 << false << 2 << 3 << QStringList{"a", "b", "n0", "n1", "n2", "c"};
    QTest::newRow("insert while expanded") << 3 << true << 2 << 2
                                           << QStringList{"a", "b", "n0", "n1", "c", "d", "e"};
    QTest::newRow("remove first, pulling in the next") << 3 << false << 0 << -1 << QStringList{"b", "c", "d"};
    QTest::newRow("remove across the limit") << 3 << false << 1 << -3 << QStringList{"a", "e"};
    QTest::newRow("remove all") << 3 << false << 0 << -5 << QStringList();
    QTest::newRow("remove past the limit") << 3 << false << 3 << -2 << QStringList{"a", "b", "c"};
    QTest::newRow("remove under a high limit") << 9 << false << 1 << -2 << QStringList{"a", "d", "e"};
    QTest::newRow("remove while expanded") << 3 << true << 1 << -2 << QStringList{"a", "d", "e"};
    QTest::newRow("limit 0") << 0 << false << 0 << 2 << QStringList();
}

void TestCoreRowLimiter::rowsThatComeAndGoAreToldAsSuch()
{
    QFETCH(int, limit);
    QFETCH(bool, expanded);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(QStringList, shown);

    QStringListModel model({"a", "b", "c", "d", "e"});
    CoreRowLimiter limiter(&model, limit);
    limiter.setExpanded(expanded);
    QAbstractItemModelTester tester(&limiter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&limiter, &QAbstractItemModel::modelReset);
    QSignalSpy sourceCounts(&limiter, &CoreRowLimiter::sourceRowCountChanged);
    // The first row: it keeps its index where it is still shown.
    const QPersistentModelIndex first = limiter.index(0, 0);

    if (count > 0) {
        QVERIFY(model.insertRows(row, count));
        for (int i = 0; i < count; ++i)
            model.setData(model.index(row + i), QStringLiteral("n%1").arg(i));
    } else {
        QVERIFY(model.removeRows(row, -count));
    }
    QCOMPARE(rowTexts(&limiter), shown);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(sourceCounts.count(), 1);
    QCOMPARE(limiter.sourceRowCount(), 5 + count);
    QCOMPARE(first.row(), shown.indexOf(QStringLiteral("a")));
    if (first.isValid())
        QCOMPARE(first.data().toString(), QStringLiteral("a"));
}

// A source filtered for another text resets: the rows that stay shown
// change in place and rows come or go at the end, so that a view keeps its
// delegates; a view that follows the changes shows what the source holds.
void TestCoreRowLimiter::aResetOfTheSourceChangesTheShownRows_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QStringList>("shown");

    const QStringList five{"a", "b", "c", "d", "e"};
    const QStringList others{"v", "w", "x", "y", "z"};
    QTest::newRow("as many rows") << five << others << false << QStringList{"v", "w", "x"};
    QTest::newRow("fewer rows") << five << QStringList{"v", "w"} << false << QStringList{"v", "w"};
    QTest::newRow("more rows") << QStringList{"a"} << others << false << QStringList{"v", "w", "x"};
    QTest::newRow("none before") << QStringList() << others << false << QStringList{"v", "w", "x"};
    QTest::newRow("none after") << five << QStringList() << false << QStringList();
    QTest::newRow("the same rows") << five << five << false << QStringList{"a", "b", "c"};
    QTest::newRow("expanded, fewer rows") << five << QStringList{"v", "w", "x", "y"} << true
                                          << QStringList{"v", "w", "x", "y"};
    QTest::newRow("expanded, more rows") << QStringList{"a", "b"} << others << true << others;
}

void TestCoreRowLimiter::aResetOfTheSourceChangesTheShownRows()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, expanded);
    QFETCH(QStringList, shown);

    QStringListModel model(before);
    CoreRowLimiter limiter(&model, 3);
    limiter.setExpanded(expanded);
    QAbstractItemModelTester tester(&limiter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const ModelMirror view(&limiter);
    QSignalSpy resets(&limiter, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy sourceCounts(&limiter, &CoreRowLimiter::sourceRowCountChanged);
    const QPersistentModelIndex held = limiter.index(0, 0);

    model.setStringList(after);
    QCOMPARE(rowTexts(&limiter), shown);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(view.rows(), ModelMirror::read(&limiter));
    QCOMPARE(sourceCounts.count(), 1);
    QCOMPARE(limiter.sourceRowCount(), after.size());
    // No row is the one it was.
    QVERIFY(!held.isValid());
}

// "More" and "Less" add and take the rows past the limit; the first ones
// stay.
void TestCoreRowLimiter::expandingShowsTheRowsPastTheLimit()
{
    QStringListModel model({"a", "b", "c", "d", "e"});
    CoreRowLimiter limiter(&model, 2);
    QAbstractItemModelTester tester(&limiter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const ModelMirror view(&limiter);
    QSignalSpy resets(&limiter, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy expansion(&limiter, &CoreRowLimiter::expandedChanged);
    const QPersistentModelIndex first = limiter.index(0, 0);

    limiter.setExpanded(true);
    QCOMPARE(rowTexts(&limiter), model.stringList());
    QCOMPARE(view.rows(), ModelMirror::read(&limiter));
    limiter.setExpanded(true);
    QCOMPARE(expansion.count(), 1);
    limiter.reset();
    QCOMPARE(rowTexts(&limiter), (QStringList{"a", "b"}));
    QCOMPARE(view.rows(), ModelMirror::read(&limiter));
    QCOMPARE(expansion.count(), 2);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(first.row(), 0);
}

QTEST_MAIN(TestCoreRowLimiter)
#include "tst_corerowlimiter.moc"
