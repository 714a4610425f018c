/*
 * Checks how a relay closes, hides and deletes the top-level widgets registered with it.
 * Registration connects a widget to the relay's signals; dismissWindows() then emits hideWindows
 * and destroyWindows, while closeAllWindows() leaves the widgets alive. Null and child widgets are
 * refused with log entries, which the tests count through a MemoryLogAppender created before the
 * registration. Widgets that the relay is to delete are made on the heap and watched through
 * QPointer.
 */
#include "platform/MemoryLogAppender.h"
#include "ui/framework/window/WindowDismissalRelay.h"

#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QTest>

class TestWindowDismissalRelay : public QObject
{
    Q_OBJECT

private slots:
    void dismissHidesThenDeletes();
    void closeAllClosesWithoutDeleting();
    void deletedWidgetsAreSkipped();
    void refusedRegistrations_data();
    void refusedRegistrations();
    void registrationThroughTheFreeFunction();
};

void TestWindowDismissalRelay::dismissHidesThenDeletes()
{
    WindowDismissalRelay relay;
    // The relay deletes these widgets, so they must come from the heap; the guarded pointers show
    // when that has happened.
    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;
    first->show();
    second->show();
    relay.registerForDismissal(first);
    relay.registerForDismissal(second);

    QSignalSpy hide(&relay, &WindowDismissalRelay::hideWindows);
    QSignalSpy destroy(&relay, &WindowDismissalRelay::destroyWindows);
    relay.dismissWindows();
    QCOMPARE(hide.count(), 1);
    QCOMPARE(destroy.count(), 1);
    // Hidden at once, deleted on the next turn of the event loop.
    QVERIFY(first && !first->isVisible());
    // The pointer is tested first, since a deletion within the call would have cleared it.
    QVERIFY(second && !second->isVisible());
    QTRY_VERIFY(first.isNull() && second.isNull());
}

void TestWindowDismissalRelay::closeAllClosesWithoutDeleting()
{
    WindowDismissalRelay relay;
    QWidget widget;
    widget.show();
    relay.registerForDismissal(&widget);

    relay.closeAllWindows();
    QVERIFY(!widget.isVisible());
    // Runs any deletion that closing might have queued. One for this stack object would strike
    // here, inside the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Still alive: the stack object is destroyed by the test at the end.
}

void TestWindowDismissalRelay::deletedWidgetsAreSkipped()
{
    WindowDismissalRelay relay;
    QPointer<QWidget> gone = new QWidget;
    QPointer<QWidget> kept = new QWidget;
    relay.registerForDismissal(gone);
    relay.registerForDismissal(kept);
    // Deleting a QObject drops its connections, so the signals below reach the other widget alone.
    delete gone;

    relay.closeAllWindows();
    // A widget that has already been closed must still be deleted by the dismissal.
    relay.dismissWindows();
    QTRY_VERIFY(kept.isNull());
}

void TestWindowDismissalRelay::refusedRegistrations_data()
{
    QTest::addColumn<bool>("nullWidget");
    QTest::addColumn<int>("expectedFailures");
    // A null widget is logged once per refused connection, three in all, while a child widget
    // gives a single entry.
    QTest::newRow("null widget") << true << 3;
    QTest::newRow("child widget") << false << 1;
}

void TestWindowDismissalRelay::refusedRegistrations()
{
    QFETCH(bool, nullWidget);
    QFETCH(int, expectedFailures);

    WindowDismissalRelay relay;
    QWidget parent;
    auto *child = new QWidget(&parent);
    QPointer<QWidget> guardedChild = child;

    MemoryLogAppender log;
    // Qt itself warns once for each of the three refused connections.
    for (int i = 0; i < expectedFailures && nullWidget; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid nullptr parameter"));
    relay.registerForDismissal(nullWidget ? nullptr : child);

    int failures = 0;
    for (const LogEntry &entry : log.entries())
        failures += entry.level == 4 ? 1 : 0;
    QCOMPARE(failures, expectedFailures);

    // Showing the parent shows the child too, so a wrongly accepted registration would be seen as
    // a hidden or deleted child.
    parent.show();
    relay.dismissWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guardedChild.isNull()); // a widget inside a window is never dismissed on its own
    QVERIFY(child->isVisible());
}

void TestWindowDismissalRelay::registrationThroughTheFreeFunction()
{
    QPointer<QWidget> widget = new QWidget;
    widget->show();

    MemoryLogAppender log;
    // Without a relay the call logs one entry and registers nothing, so the widget is free to be
    // registered below.
    registerForDismissal(nullptr, widget);
    QCOMPARE(log.entries().size(), 1);
    QCOMPARE(log.entries().first().level, 4);

    WindowDismissalRelay relay;
    registerForDismissal(&relay, widget);
    relay.closeAllWindows();
    QVERIFY(widget && !widget->isVisible());
    relay.dismissWindows();
    QTRY_VERIFY(widget.isNull());
}

QTEST_MAIN(TestWindowDismissalRelay)
#include "tst_windowdismissalrelay.moc"
