/*
 * Checks what SettingsModel offers before it has any pages, and which kind of context
 * SettingsContext::forAlternateMode gives for each combination in a data table. Qt Test runs
 * alternateModeContext once for each row that alternateModeContext_data adds, and QFETCH picks up
 * that row's columns by name.
 */
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

class TestSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutPages();
    void alternateModeContext_data();
    void alternateModeContext();
};

void TestSettingsModel::startsWithoutPages()
{
    QObject owner;
    // The model belongs to owner, so it must be on the heap. The tester is declared last and is
    // therefore destroyed first, while the model still exists.
    auto *model = new SettingsModel(nullptr, &owner);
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

void TestSettingsModel::alternateModeContext_data()
{
    QTest::addColumn<bool>("withService");
    QTest::addColumn<bool>("withStore");
    QTest::addColumn<int>("kind");

    QTest::newRow("both") << true << true << int(SettingsContext::AlternateMode);
    // One missing object is enough to fall back to Local; the present one does not count by
    // itself.
    QTest::newRow("no service") << false << true << int(SettingsContext::Local);
    QTest::newRow("no store") << true << false << int(SettingsContext::Local);
}

void TestSettingsModel::alternateModeContext()
{
    QFETCH(bool, withService);
    QFETCH(bool, withStore);
    QFETCH(int, kind);
    QObject service;
    QObject store;

    // The context is compared by address, so service and store can be plain QObjects.
    const SettingsContext context = SettingsContext::forAlternateMode(
        withService ? &service : nullptr, withStore ? &store : nullptr);
    QCOMPARE(context.kind(), kind);
    // A half context keeps neither object, so no page works on half a mode.
    QCOMPARE(context.object(), withService && withStore ? &service : nullptr);
    QCOMPARE(context.configurationObject(), withService && withStore ? &store : nullptr);
}

QTEST_MAIN(TestSettingsModel)
#include "tst_settingsmodel.moc"
