// The centred flow: rows that fit the width, each centred; invisible and
// empty children take no place and keep their position; a child wider than
// the flow sits at x = 0 on a row of its own; a new spacing lays out again.

#include "ui/framework/items/CenteredFlow.h"

#include <QSignalSpy>
#include <QTest>

using Sizes = QList<QSizeF>;
using Points = QList<QPointF>;

class TestCenteredFlow : public QObject
{
    Q_OBJECT

private slots:
    void placesRows_data();
    void placesRows();
    void excludedChildrenKeepTheirPlace();
    void spacingChangeLaysOutOnce();
    void followsChildrenAndWidth();
};

namespace {

QList<QQuickItem *> addChildren(CenteredFlow &flow, const Sizes &sizes)
{
    QList<QQuickItem *> children;
    for (const QSizeF &size : sizes) {
        auto *child = new QQuickItem;
        child->setSize(size);
        // Owned by the flow, as the items a page declares are: a visual
        // parent alone does not delete its children.
        child->setParent(&flow);
        child->setParentItem(&flow);
        children.append(child);
    }
    return children;
}

} // namespace

void TestCenteredFlow::placesRows_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<Points>("positions");
    QTest::addColumn<qreal>("contentHeight");

    const QSizeF tile(80, 30);
    QTest::newRow("one row") << 300.0 << 10 << Sizes{tile, tile, tile}
                             << Points{{20, 0}, {110, 0}, {200, 0}} << 30.0;
    QTest::newRow("third wraps") << 200.0 << 10 << Sizes{tile, tile, tile}
                                 << Points{{15, 0}, {105, 0}, {60, 40}} << 70.0;
    QTest::newRow("tallest child sets the row height")
        << 200.0 << 10 << Sizes{{80, 30}, {80, 45.5}, tile} << Points{{15, 0}, {105, 0}, {60, 56}} << 86.0;
    QTest::newRow("oversize child alone at 0")
        << 100.0 << 10 << Sizes{{150, 20}, {40, 20}} << Points{{0, 0}, {30, 30}} << 50.0;
    QTest::newRow("oversize child after another")
        << 100.0 << 0 << Sizes{{40, 20}, {150, 20}} << Points{{30, 0}, {0, 20}} << 40.0;
}

void TestCenteredFlow::placesRows()
{
    QFETCH(qreal, width);
    QFETCH(int, spacing);
    QFETCH(Sizes, sizes);
    QFETCH(Points, positions);
    QFETCH(qreal, contentHeight);

    CenteredFlow flow;
    flow.setWidth(width);
    flow.setSpacing(spacing);
    const QList<QQuickItem *> children = addChildren(flow, sizes);
    for (int i = 0; i < children.size(); ++i)
        QCOMPARE(children.at(i)->position(), positions.at(i));
    QCOMPARE(flow.implicitHeight(), contentHeight);
    QCOMPARE(flow.implicitWidth(), width);
}

void TestCenteredFlow::excludedChildrenKeepTheirPlace()
{
    CenteredFlow flow;
    flow.setWidth(300);
    flow.setSpacing(10);
    const QList<QQuickItem *> children = addChildren(flow, {{80, 30}, {80, 30}, {80, 30}, {80, 30}});
    children.at(1)->setVisible(false);
    children.at(2)->setWidth(0);
    children.at(3)->setHeight(0);
    for (int i = 1; i < 4; ++i)
        children.at(i)->setPosition(QPointF(7, 9));

    // Laid out again, only the first child takes part: alone and centred.
    flow.setSpacing(12);
    QCOMPARE(children.at(0)->position(), QPointF(110, 0));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(children.at(i)->position(), QPointF(7, 9));

    // Visible again, the child takes its place back.
    children.at(1)->setVisible(true);
    QCOMPARE(children.at(0)->position(), QPointF(64, 0));
    QCOMPARE(children.at(1)->position(), QPointF(156, 0));
}

void TestCenteredFlow::spacingChangeLaysOutOnce()
{
    CenteredFlow flow;
    flow.setWidth(300);
    const QList<QQuickItem *> children = addChildren(flow, {{80, 30}, {80, 30}});
    QSignalSpy spacingChanged(&flow, &CenteredFlowBase::spacingChanged);
    QSignalSpy moved(children.at(1), &QQuickItem::xChanged);

    flow.setSpacing(20);
    QCOMPARE(spacingChanged.count(), 1);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(children.at(0)->x(), 60.0);
    QCOMPARE(children.at(1)->x(), 160.0);
    flow.setSpacing(20);
    QCOMPARE(spacingChanged.count(), 1);
}

void TestCenteredFlow::followsChildrenAndWidth()
{
    CenteredFlow flow;
    flow.setWidth(300);
    flow.setSpacing(10);
    QList<QQuickItem *> children = addChildren(flow, {{80, 30}, {80, 30}, {80, 30}});

    // Narrower: the third child wraps.
    flow.setWidth(200);
    QCOMPARE(children.at(2)->position(), QPointF(60, 40));

    // A child that leaves takes no place any more, and is no longer watched.
    QQuickItem *gone = children.takeAt(0);
    gone->setParentItem(nullptr);
    QCOMPARE(children.at(0)->position(), QPointF(15, 0));
    QCOMPARE(children.at(1)->position(), QPointF(105, 0));
    QSignalSpy moved(children.at(0), &QQuickItem::xChanged);
    gone->setWidth(10);
    QCOMPARE(moved.count(), 0);
    delete gone;

    // A child deleted while in the flow leaves it as well.
    delete children.takeAt(0);
    QCOMPARE(children.at(0)->position(), QPointF(60, 0));
    QCOMPARE(flow.implicitHeight(), 30.0);
}

QTEST_MAIN(TestCenteredFlow)
#include "tst_centeredflow.moc"
