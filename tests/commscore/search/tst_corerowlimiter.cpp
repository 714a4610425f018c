// The row limiter: the first rows of its source up to the limit, all of
// them while expanded, kept in line with rows that come, go or change.

#include "commscore/search/CoreRowLimiter.h"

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

QTEST_MAIN(TestCoreRowLimiter)
#include "tst_corerowlimiter.moc"
