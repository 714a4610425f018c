/*
 * Checks that a main window controller built from null pointers takes its title from the
 * application name, is the context object of its own QML context on the shared engine, and is gone
 * once destroyWindow() returns.
 */
#include "MainWindowController.h"
#include "QmlEngineHolder.h"

#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

class TestMainWindowController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isAWindowOfItsOwn();
    void destroyWindowDeletesAtOnce();

private:
    QmlEngineHolder *m_holder = nullptr;
};

void TestMainWindowController::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    m_holder = new QmlEngineHolder(this);
}

void TestMainWindowController::isAWindowOfItsOwn()
{
    MainWindowController controller(nullptr, nullptr, nullptr, nullptr, nullptr, false);
    QCOMPARE(controller.title(), QStringLiteral("Lumeris"));
    QCOMPARE(controller.windowContext()->contextObject(), &controller);
    QCOMPARE(controller.engine(), sharedQmlEngine());
}

void TestMainWindowController::destroyWindowDeletesAtOnce()
{
    QPointer<MainWindowController> controller =
        new MainWindowController(nullptr, nullptr, nullptr, nullptr, nullptr, false);
    QSignalSpy destroyed(controller.data(), &QObject::destroyed);
    controller->destroyWindow();
    // Compared without a turn of the event loop, so a deleteLater() would fail here. The
    // controller lives on the heap because it deletes itself.
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(controller.isNull());
}

QTEST_MAIN(TestMainWindowController)
#include "tst_mainwindowcontroller.moc"
