// The outside press area of pop-ups: a press outside the watched item is
// reported once and still reaches the control below, a press inside is
// not reported, the right button counts and the middle one does not, a
// disabled area sees nothing, and the window losing activation is reported.

#include "ui/framework/items/OutsideItemPressArea.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The control under the pop-up: counts the presses that reach it.
class PressCounter : public QQuickItem
{
public:
    explicit PressCounter(QQuickItem *parent)
        : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace

Q_DECLARE_METATYPE(Qt::MouseButton)

class TestOutsideItemPressArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pressesInsideAndOutside_data();
    void pressesInsideAndOutside();
    void disabledAreaSeesNothing();
    void settingTheSameItemAnnouncesOnce();
    void deactivationIsReported();

private:
    std::unique_ptr<QQuickWindow> m_window;
    PressCounter *m_below = nullptr;
    QQuickItem *m_popup = nullptr;
    OutsideItemPressArea *m_area = nullptr;
};

void TestOutsideItemPressArea::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(200, 200);
    m_below = new PressCounter(m_window->contentItem());
    m_below->setSize(QSizeF(200, 200));
    m_popup = new QQuickItem(m_window->contentItem());
    m_popup->setPosition(QPointF(20, 20));
    m_popup->setSize(QSizeF(50, 50));
    m_area = new OutsideItemPressArea(m_window->contentItem());
    m_area->setSize(QSizeF(200, 200));
    m_area->setItem(m_popup);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestOutsideItemPressArea::cleanup()
{
    m_window.reset();
}

void TestOutsideItemPressArea::pressesInsideAndOutside_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("reported");

    QTest::newRow("left outside") << Qt::LeftButton << QPoint(150, 150) << true;
    QTest::newRow("left inside") << Qt::LeftButton << QPoint(40, 40) << false;
    QTest::newRow("right outside") << Qt::RightButton << QPoint(150, 30) << true;
    QTest::newRow("middle outside") << Qt::MiddleButton << QPoint(150, 150) << false;
}

void TestOutsideItemPressArea::pressesInsideAndOutside()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, position);
    QFETCH(bool, reported);

    QSignalSpy outside(m_area, &OutsideItemPressArea::pressOutsideItem);
    QTest::mouseClick(m_window.get(), button, Qt::NoModifier, position);
    QCOMPARE(outside.count(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(outside.first().at(0).toPointF(), QPointF(position));
    // The press always goes on to the control below.
    QCOMPARE(m_below->presses, 1);
}

void TestOutsideItemPressArea::disabledAreaSeesNothing()
{
    QSignalSpy outside(m_area, &OutsideItemPressArea::pressOutsideItem);
    m_area->setEnabled(false);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QCOMPARE(outside.count(), 0);
    QCOMPARE(m_below->presses, 1);

    // A watched item that has gone reports nothing either.
    m_area->setEnabled(true);
    delete m_popup;
    QVERIFY(!m_area->item());
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QCOMPARE(outside.count(), 0);
    QCOMPARE(m_below->presses, 2);
}

void TestOutsideItemPressArea::settingTheSameItemAnnouncesOnce()
{
    QSignalSpy changed(m_area, &OutsideItemPressArea::itemChanged);
    m_area->setItem(m_below);
    m_area->setItem(m_below);
    QCOMPARE(changed.count(), 1);
}

void TestOutsideItemPressArea::deactivationIsReported()
{
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Moving the area out of its window and back connects only once.
    m_area->setParentItem(nullptr);
    m_area->setParentItem(m_window->contentItem());

    QSignalSpy deactivated(m_area, &OutsideItemPressArea::windowDeactivated);
    QWindow other;
    other.resize(50, 50);
    other.show();
    other.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_COMPARE(deactivated.count(), 1);

    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(deactivated.count(), 1);
}

QTEST_MAIN(TestOutsideItemPressArea)
#include "tst_outsideitempressarea.moc"
