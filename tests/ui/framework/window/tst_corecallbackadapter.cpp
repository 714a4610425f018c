// The core menu item whose refresh operations callbacks can take over.

#include "commscore/CorePropertyWatcher.h"
#include "ui/framework/window/CoreCallbackAdapter.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A core object with an object property and a boolean one.
class Meeting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *organiser READ organiser NOTIFY organiserChanged)
    Q_PROPERTY(bool live READ live NOTIFY liveChanged)

public:
    QObject *organiser() const { return m_organiser; }
    void setOrganiser(QObject *organiser)
    {
        m_organiser = organiser;
        emit organiserChanged();
    }
    bool live() const { return m_live; }
    void setLive(bool live)
    {
        m_live = live;
        emit liveChanged();
    }

signals:
    void organiserChanged();
    void liveChanged();

private:
    QObject *m_organiser = nullptr;
    bool m_live = false;
};

} // namespace

class TestCoreCallbackAdapter : public QObject
{
    Q_OBJECT

private slots:
    void callbacksTakeOverTheirOperation_data();
    void callbacksTakeOverTheirOperation();
    void constructedAsTheCoreItem();
    void objectItemHandsOnItsPropertysObject();
    void conditionDecidesTheState();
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

// An item of the object kind stands for the object its context object holds
// in the item's property, and says so when another takes its place.
void TestCoreCallbackAdapter::objectItemHandsOnItsPropertysObject()
{
    Meeting meeting;
    QObject first;
    QObject second;
    meeting.setOrganiser(&first);
    QObject owner;
    QPointer<CoreCallbackAdapter> adapter =
        new CoreCallbackAdapter(&meeting, QStringLiteral("organiser"), CoreMenuItem::ObjectKind, &owner);
    QCOMPARE(adapter->parent(), &owner);
    QCOMPARE(adapter->actionsSource(), &first);

    QSignalSpy sources(adapter.data(), &CoreMenuItem::actionsSourceChanged);
    meeting.setOrganiser(&second);
    QCOMPARE(adapter->actionsSource(), &second);
    // The same object again is no change.
    meeting.setOrganiser(&second);
    meeting.setOrganiser(nullptr);
    QCOMPARE(sources.count(), 2);
    QCOMPARE(sources.at(0).at(0).value<QObject *>(), &second);
    QCOMPARE(sources.at(1).at(0).value<QObject *>(), nullptr);

    // Another kind of item stands for no object.
    CoreCallbackAdapter plain(&meeting, QStringLiteral("organiser"), 2);
    meeting.setOrganiser(&first);
    QCOMPARE(plain.actionsSource(), nullptr);
}

// Without a condition the item is on; with one it follows the condition's
// value, and it is off once the condition goes.
void TestCoreCallbackAdapter::conditionDecidesTheState()
{
    Meeting meeting;
    CoreCallbackAdapter adapter(&meeting, QStringLiteral("organiser"), CoreMenuItem::ObjectKind);
    QVERIFY(adapter.state());
    QSignalSpy states(&adapter, &CoreMenuItem::stateChanged);

    auto condition = std::make_unique<CorePropertyWatcher>(&meeting, "live", QMetaType::Bool, nullptr);
    adapter.setCondition(condition.get());
    QVERIFY(!adapter.state());
    meeting.setLive(true);
    QVERIFY(adapter.state());
    meeting.setLive(true);
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(1).at(0).toBool(), true);

    condition.reset();
    QVERIFY(!adapter.state());
    // Taking the condition away turns the item on again.
    adapter.setCondition(nullptr);
    QVERIFY(adapter.state());
    QCOMPARE(states.count(), 4);
}

QTEST_MAIN(TestCoreCallbackAdapter)
#include "tst_corecallbackadapter.moc"
