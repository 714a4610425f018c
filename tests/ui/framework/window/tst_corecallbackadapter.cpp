// The core menu item whose refresh operations callbacks can take over.

#include "ui/framework/window/CoreCallbackAdapter.h"

#include <QSignalSpy>
#include <QTest>

class TestCoreCallbackAdapter : public QObject
{
    Q_OBJECT

private slots:
    void callbacksTakeOverTheirOperation_data();
    void callbacksTakeOverTheirOperation();
    void constructedAsTheCoreItem();
};

void TestCoreCallbackAdapter::callbacksTakeOverTheirOperation_data()
{
    QTest::addColumn<bool>("modelCallback");
    QTest::addColumn<bool>("itemCallback");
    // Without callbacks the adapter is the core item.
    QTest::newRow("none") << false << false;
    QTest::newRow("model only") << true << false;
    QTest::newRow("item only") << false << true;
    QTest::newRow("both") << true << true;
}

void TestCoreCallbackAdapter::callbacksTakeOverTheirOperation()
{
    QFETCH(bool, modelCallback);
    QFETCH(bool, itemCallback);

    CoreCallbackAdapter adapter(nullptr, QStringLiteral("menu"), 2);
    int modelRuns = 0;
    int itemRuns = 0;
    if (modelCallback)
        adapter.assignModelCallback([&modelRuns] { ++modelRuns; });
    if (itemCallback)
        adapter.assignItemCallback([&itemRuns] { ++itemRuns; });
    QSignalSpy modelRefreshed(&adapter, &CoreMenuItem::modelRefreshed);
    QSignalSpy itemRefreshed(&adapter, &CoreMenuItem::itemRefreshed);

    // Called through the core's own type, as the core calls them.
    CoreMenuItem &item = adapter;
    item.modelRefresh();
    item.itemRefresh();
    item.itemRefresh();

    QCOMPARE(modelRuns, modelCallback ? 1 : 0);
    QCOMPARE(adapter.modelRefreshCount(), modelCallback ? 0 : 1);
    QCOMPARE(modelRefreshed.count(), modelCallback ? 0 : 1);
    QCOMPARE(itemRuns, itemCallback ? 2 : 0);
    QCOMPARE(adapter.itemRefreshCount(), itemCallback ? 0 : 2);
    QCOMPARE(itemRefreshed.count(), itemCallback ? 0 : 2);
}

void TestCoreCallbackAdapter::constructedAsTheCoreItem()
{
    QObject context;
    auto *menu = new CoreCallbackAdapter(&context, QStringLiteral("menu"), 2);
    // The item belongs to its parent item and goes with it.
    QPointer<CoreCallbackAdapter> item = new CoreCallbackAdapter(&context, QStringLiteral("entry"), 39, menu);
    QCOMPARE(item->parentItem(), menu);
    QCOMPARE(item->contextObject(), &context);
    QCOMPARE(item->kind(), 39);
    QCOMPARE(item->name(), QStringLiteral("entry"));
    QVERIFY(!menu->parentItem());
    delete menu;
    QVERIFY(item.isNull());
}

QTEST_MAIN(TestCoreCallbackAdapter)
#include "tst_corecallbackadapter.moc"
