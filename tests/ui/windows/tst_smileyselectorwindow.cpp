// The smiley selector with its real page: where it opens beside the pointer
// (kept inside the pointer's screen), a pick reaches the chat input once
// and closes the selector, and Escape, the loss of focus and a press
// outside the grid close it without a pick. Any QML warning fails.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/chat/CoreSmileyListModel.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/windows/SmileySelectorWindow.h"

#include <QCursor>
#include <QFocusEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestSmileySelectorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void placement_data();
    void placement();
    void opensBesideThePointer();
    void aPickEmitsOnceAndHides();
    void closesWithoutAPick_data();
    void closesWithoutAPick();

private:
    SmileySelectorWindow *shownSelector(const QPoint &pointer);

    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<SmileySelectorWindow> m_window;
};

void TestSmileySelectorWindow::initTestCase()
{
    QVERIFY(setUpPageEngine(&m_owner));
    registerQmlTypes();
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestSmileySelectorWindow::cleanup()
{
    m_window.reset();
    const QString warnings = m_warnings->text();
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

SmileySelectorWindow *TestSmileySelectorWindow::shownSelector(const QPoint &pointer)
{
    m_window = std::make_unique<SmileySelectorWindow>();
    if (!m_window->loadPage())
        return nullptr;
    QCursor::setPos(pointer);
    m_window->showAtSize();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_window.get();
}

void TestSmileySelectorWindow::placement_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("topLeft");

    // A 264 x 176 selector: centred on the pointer and above it where it
    // fits, otherwise 16 pixels inside the screen's side edges, and with
    // its top 16 pixels above the pointer when there is no room above.
    const QRect first(0, 0, 1280, 800);
    const QRect second(1280, 0, 1280, 800);
    QTest::newRow("centred above") << first << QPoint(640, 400) << QPoint(508, 208);
    QTest::newRow("10 px from the right edge") << first << QPoint(1270, 400) << QPoint(1000, 208);
    QTest::newRow("near the left edge") << first << QPoint(50, 400) << QPoint(16, 208);
    QTest::newRow("near the top") << first << QPoint(640, 100) << QPoint(508, 84);
    QTest::newRow("just room above") << first << QPoint(640, 208) << QPoint(508, 16);
    QTest::newRow("second screen, right edge") << second << QPoint(2550, 400) << QPoint(2280, 208);
    QTest::newRow("second screen, first column") << second << QPoint(1280, 400) << QPoint(1296, 208);
}

void TestSmileySelectorWindow::placement()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, topLeft);
    QCOMPARE(pointer + SmileySelectorWindow::placementOffset(pointer, screen, QSize(264, 176)), topLeft);
}

void TestSmileySelectorWindow::opensBesideThePointer()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect area = screen->geometry();
    const QPoint pointer(area.right() - 10, area.center().y());
    SmileySelectorWindow *selector = shownSelector(pointer);
    QVERIFY(selector);
    // The window takes its page's size, and its right edge stays 16 pixels
    // inside the screen.
    QCOMPARE(selector->size(), selector->rootObject()->size().toSize());
    QVERIFY(selector->width() > 0);
    QCOMPARE(selector->geometry().right() + 1, area.left() + area.width() - 16);
    QVERIFY(selector->geometry().bottom() < pointer.y());
    if (!Screenshots::folder().isEmpty())
        QVERIFY(Screenshots::save(Screenshots::grabItem(selector->rootObject()), QStringLiteral("smileyselector.png")));
}

void TestSmileySelectorWindow::aPickEmitsOnceAndHides()
{
    SmileySelectorWindow *selector = shownSelector(QPoint(300, 400));
    QVERIFY(selector);
    QSignalSpy picked(selector, &SmileySelectorWindow::smileySelected);
    QSignalSpy hidden(selector, &SmileySelectorWindow::windowHidden);
    QQuickItem *cell = QuickItems::findItem(selector->contentItem(), QStringLiteral("smiley3"));
    QVERIFY(cell);
    const QPoint centre = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
    QTest::mouseClick(selector, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_COMPARE(picked.count(), 1);
    auto *smileys = qobject_cast<CoreSmileyListModel *>(selector->smileysObject());
    QVERIFY(smileys);
    QCOMPARE(picked.at(0).at(0).toString(), smileys->index(3).data(CoreSmileyListModel::TextRole).toString());
    QVERIFY(!selector->isVisible());
    QCOMPARE(hidden.count(), 1);
    QTest::qWait(50);
    QCOMPARE(picked.count(), 1);

    // Shown again, the grid starts without a current smiley and a key pick
    // works the same way.
    selector->showAtSize();
    QVERIFY(QTest::qWaitForWindowExposed(selector));
    QQuickItem *grid = QuickItems::findItem(selector->contentItem(), QStringLiteral("smileyGrid"));
    QVERIFY(grid);
    QTRY_VERIFY(grid->hasActiveFocus());
    QCOMPARE(grid->property("currentIndex").toInt(), -1);
    QTest::keyClick(selector, Qt::Key_Right);
    QTest::keyClick(selector, Qt::Key_Return);
    QTRY_COMPARE(picked.count(), 2);
    QVERIFY(!selector->isVisible());
}

void TestSmileySelectorWindow::closesWithoutAPick_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << QStringLiteral("escape");
    QTest::newRow("focus lost") << QStringLiteral("focus");
    QTest::newRow("press outside the grid") << QStringLiteral("outside");
}

void TestSmileySelectorWindow::closesWithoutAPick()
{
    QFETCH(QString, how);
    SmileySelectorWindow *selector = shownSelector(QPoint(300, 400));
    QVERIFY(selector);
    QSignalSpy picked(selector, &SmileySelectorWindow::smileySelected);
    QSignalSpy hidden(selector, &SmileySelectorWindow::windowHidden);
    QQuickItem *grid = QuickItems::findItem(selector->contentItem(), QStringLiteral("smileyGrid"));
    QVERIFY(grid);
    QTRY_VERIFY(grid->hasActiveFocus());
    if (how == QLatin1String("escape")) {
        QTest::keyClick(selector, Qt::Key_Escape);
    } else if (how == QLatin1String("focus")) {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(selector, &out);
    } else {
        QTest::mouseClick(selector, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    QTRY_VERIFY(!selector->isVisible());
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(picked.count(), 0);
}

QTEST_MAIN(TestSmileySelectorWindow)
#include "tst_smileyselectorwindow.moc"
