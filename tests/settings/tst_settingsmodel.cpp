/*
 * Checks that a SettingsModel built without a first argument has no rows, keeps its parent and
 * already names its roles.
 */
#include "SettingsModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

class TestSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutPages();
};

void TestSettingsModel::startsWithoutPages()
{
    QObject owner;
    auto *model = new SettingsModel(nullptr, &owner);
    // In QtTest mode the tester reports a broken model rule as a failure of this test. It goes
    // away before owner deletes the model.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model->parent(), &owner);
    QCOMPARE(model->rowCount(), 0);

    // The page selector binds these names.
    const QHash<int, QByteArray> roles = model->roleNames();
    QCOMPARE(roles.value(0), QByteArrayLiteral("title"));
    QCOMPARE(roles.value(1), QByteArrayLiteral("iconBase"));
    QCOMPARE(roles.value(2), QByteArrayLiteral("type"));
    QVERIFY(roles.contains(3));
}

QTEST_MAIN(TestSettingsModel)
#include "tst_settingsmodel.moc"
