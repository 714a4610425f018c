/*
 * Checks a window's life together with that of its QML context: the window is the context's
 * object, its page finds it by name, and the context goes after the window is deleted. The tests
 * share the one engine that initTestCase() sets up through the holder, and each builds its own
 * windows on it. The closing tests wait on the event loop, since a window can be deleted later
 * than the call that closes it.
 */
#include "QmlEngineHolder.h"
#include "QmlWindow.h"
#include "QmlWindowContext.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A window that refuses to close, as the main window does.
class KeptWindow : public QmlWindow
{
public:
    using QmlWindow::QmlWindow;

protected:
    bool canClose() override { return false; }
};

QVariant evaluate(QQmlContext *context, const QString &expression)
{
    // No scope object is given, so a name resolves only through the context and its parents.
    QQmlExpression qmlExpression(context, nullptr, expression);
    const QVariant value = qmlExpression.evaluate();
    if (qmlExpression.hasError())
        qWarning() << qmlExpression.error().toString();
    return value;
}

} // namespace

class TestQmlWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowHasItsOwnContext();
    void pageSeesTheWindow_data();
    void pageSeesTheWindow();
    void closingDeletesTheWindow();
    void refusedCloseKeepsTheWindow();
    void destroyedWindowReleasesItsContext();

private:
    QmlEngineHolder *m_holder = nullptr;
};

void TestQmlWindow::initTestCase()
{
    m_holder = new QmlEngineHolder(this);
    QVERIFY(sharedQmlEngine());
}

void TestQmlWindow::cleanupTestCase()
{
    // Deleting the holder by hand also takes it out of this object's children, so it is not
    // deleted twice.
    delete m_holder;
    m_holder = nullptr;
}

void TestQmlWindow::windowHasItsOwnContext()
{
    QmlWindow first;
    QmlWindow second(false, false, false, nullptr);

    QCOMPARE(first.engine(), sharedQmlEngine());
    QQmlContext *context = first.windowContext();
    QVERIFY(qobject_cast<QmlWindowContext *>(context));
    QCOMPARE(context->parentContext(), sharedQmlEngine()->rootContext());
    QCOMPARE(context->contextObject(), &first);
    QVERIFY(second.windowContext() != context);
    QCOMPARE(second.windowContext()->contextObject(), &second);
    QCOMPARE(first.helpTopic(), QString());
}

void TestQmlWindow::pageSeesTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("rootWindow") << QStringLiteral("rootWindow");
    QTest::newRow("rootView") << QStringLiteral("rootView");
}

void TestQmlWindow::pageSeesTheWindow()
{
    QFETCH(QString, name);
    QmlWindow window;
    const QVariant value = evaluate(window.windowContext(), name);
    QCOMPARE(value.value<QObject *>(), &window);
    // The engine's root context does not see any window.
    QQmlExpression outside(sharedQmlEngine()->rootContext(), nullptr, name);
    outside.evaluate();
    QVERIFY(outside.hasError());
}

void TestQmlWindow::closingDeletesTheWindow()
{
    auto *window = new QmlWindow;
    // The spy keeps its count after the window is gone; the window pointer must not be used once
    // close() has succeeded.
    QSignalSpy destroyed(window, &QObject::destroyed);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QVERIFY(window->close());
    QTRY_COMPARE_WITH_TIMEOUT(destroyed.count(), 1, 5000);
}

void TestQmlWindow::refusedCloseKeepsTheWindow()
{
    KeptWindow window;
    QSignalSpy destroyed(&window, &QObject::destroyed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!window.close());
    QTest::qWait(0);
    // Plain event processing may leave a deferred delete waiting, so it is delivered here by
    // force; otherwise a wrongly scheduled deletion could go unseen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.count(), 0);
    QVERIFY(window.isVisible());
}

void TestQmlWindow::destroyedWindowReleasesItsContext()
{
    auto *window = new QmlWindow;
    QPointer<QQmlContext> context = window->windowContext();
    delete window;
    // The context may outlive the delete by some turns of the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(context.isNull(), 5000);
}

QTEST_MAIN(TestQmlWindow)
#include "tst_qmlwindow.moc"
