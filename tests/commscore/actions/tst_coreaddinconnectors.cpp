// The add-ins that report themselves to the core: one row each, with the
// user's choice; a second report of the same add-in changes its row.

#include "commscore/actions/CoreAddinConnectors.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TestCoreAddinConnectors : public QObject
{
    Q_OBJECT

private slots:
    void reportsListEachAddinOnce();
    void onlyTheChoiceCanBeWritten_data();
    void onlyTheChoiceCanBeWritten();
};

// The model tester checks the model's rows and signals at each change and fails the test at once
// when they disagree, so it has to exist before the first report.
void TestCoreAddinConnectors::reportsListEachAddinOnce()
{
    CoreAddinConnectors connectors;
    QAbstractItemModelTester tester(&connectors, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A name of blanks alone is refused and adds no row, which is why the count below is 2 after
    // three reports.
    QVERIFY(!connectors.report(QStringLiteral("  "), QStringLiteral("nameless")));
    QVERIFY(connectors.report(QStringLiteral("Calendar"), QStringLiteral("Meetings")));
    // An empty description is accepted, unlike an empty name, and an add-in starts out switched on
    // without anyone having chosen so.
    QVERIFY(connectors.report(QStringLiteral("Mail"), QString()));
    QCOMPARE(connectors.rowCount(), 2);
    QVERIFY(connectors.isEnabled(QStringLiteral("Mail")));

    QSignalSpy changed(&connectors, &QAbstractItemModel::dataChanged);
    // The name is the key: a new description for Calendar goes into the row it already has, so the
    // count stays 2 and one dataChanged is sent.
    QVERIFY(connectors.report(QStringLiteral("Calendar"), QStringLiteral("Meetings and rooms")));
    QCOMPARE(connectors.rowCount(), 2);
    QCOMPARE(changed.count(), 1);
    const QModelIndex first = connectors.index(0);
    QCOMPARE(first.data(CoreAddinConnectors::NameRole).toString(), QStringLiteral("Calendar"));
    QCOMPARE(first.data(CoreAddinConnectors::DescriptionRole).toString(), QStringLiteral("Meetings and rooms"));
    // The same report again changes nothing.
    QVERIFY(connectors.report(QStringLiteral("Calendar"), QStringLiteral("Meetings and rooms")));
    QCOMPARE(changed.count(), 1);

    QVERIFY(connectors.remove(QStringLiteral("Calendar")));
    // The second removal finds no such row and says so by returning false.
    QVERIFY(!connectors.remove(QStringLiteral("Calendar")));
    QCOMPARE(connectors.rowCount(), 1);
    connectors.clear();
    QCOMPARE(connectors.rowCount(), 0);
    // A name that is not listed reads as switched off, so the true seen for Mail earlier does not
    // outlive its row.
    QVERIFY(!connectors.isEnabled(QStringLiteral("Mail")));
    QCOMPARE(connectors.roleNames().value(CoreAddinConnectors::EnabledRole), QByteArray("enabled"));
}

// The accepted column is what setData() returns and the enabled column is the state afterwards;
// each case starts from a freshly reported add-in that is on.
void TestCoreAddinConnectors::onlyTheChoiceCanBeWritten_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("switched off") << int(CoreAddinConnectors::EnabledRole) << QVariant(false) << true << false;
    // Writing the value the row already has still counts as accepted.
    QTest::newRow("kept on") << int(CoreAddinConnectors::EnabledRole) << QVariant(true) << true << true;
    QTest::newRow("name") << int(CoreAddinConnectors::NameRole) << QVariant(QStringLiteral("Other")) << false << true;
    QTest::newRow("description") << int(CoreAddinConnectors::DescriptionRole) << QVariant(QStringLiteral("x"))
                                 << false << true;
}

void TestCoreAddinConnectors::onlyTheChoiceCanBeWritten()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(bool, enabled);

    CoreAddinConnectors connectors;
    QAbstractItemModelTester tester(&connectors, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(connectors.report(QStringLiteral("Calendar"), QStringLiteral("Meetings")));
    QCOMPARE(connectors.setData(connectors.index(0), value, role), accepted);
    QCOMPARE(connectors.isEnabled(QStringLiteral("Calendar")), enabled);
    QCOMPARE(connectors.index(0).data(CoreAddinConnectors::NameRole).toString(), QStringLiteral("Calendar"));
    // Without a valid row even the writable role is refused.
    QVERIFY(!connectors.setData(QModelIndex(), false, CoreAddinConnectors::EnabledRole));
}

QTEST_GUILESS_MAIN(TestCoreAddinConnectors)
#include "tst_coreaddinconnectors.moc"
