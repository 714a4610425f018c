#include "platform/MemoryLogAppender.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/QuickWindowBase.h"
#include "ui/framework/window/SharedQmlEngine.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <memory>

class TestQmlEngineHolder : public QObject
{
    Q_OBJECT

private slots:
    void noEngineBeforeTheFirstHolder();
    void engineLivesWithItsHolder();
    void deleteSharedQmlEngineClearsTheEngine();
    void secondHolderReplacesTheEngine();
    void everyWindowsEngineIsGuarded_data();
    void everyWindowsEngineIsGuarded();
    void loaderGoesOnWithoutTheEventLoop();
};

void TestQmlEngineHolder::noEngineBeforeTheFirstHolder()
{
    QVERIFY(!sharedQmlEngine());
}

void TestQmlEngineHolder::engineLivesWithItsHolder()
{
    auto holder = std::make_unique<QmlEngineHolder>();
    QQmlEngine *engine = sharedQmlEngine();
    QVERIFY(engine);
    QVERIFY(qobject_cast<SharedQmlEngine *>(engine));
    QCOMPARE(engine->parent(), holder.get());
    QVERIFY(engine->importPathList().contains(QStringLiteral("qrc:/modules")));

    holder.reset();
    QVERIFY(!sharedQmlEngine());
}

void TestQmlEngineHolder::deleteSharedQmlEngineClearsTheEngine()
{
    QmlEngineHolder holder;
    QPointer<QQmlEngine> engine = sharedQmlEngine();
    QVERIFY(engine);

    deleteSharedQmlEngine();
    QVERIFY(engine.isNull());
    QVERIFY(!sharedQmlEngine());
    QVERIFY(holder.children().isEmpty());

    // Nothing left to delete: a second call is harmless.
    deleteSharedQmlEngine();
    QVERIFY(!sharedQmlEngine());
}

void TestQmlEngineHolder::secondHolderReplacesTheEngine()
{
    MemoryLogAppender log;
    auto first = std::make_unique<QmlEngineHolder>();
    QPointer<QQmlEngine> firstEngine = sharedQmlEngine();
    QVERIFY(log.entries().isEmpty() || std::none_of(log.entries().cbegin(), log.entries().cend(),
                                                    [](const LogEntry &e) { return e.level >= 4; }));

    auto second = std::make_unique<QmlEngineHolder>();
    QQmlEngine *secondEngine = sharedQmlEngine();
    QVERIFY(secondEngine);
    QVERIFY(secondEngine != firstEngine.data());
    QVERIFY(!firstEngine.isNull()); // the first engine stays with its holder
    const auto records = log.entries();
    QVERIFY(std::any_of(records.cbegin(), records.cend(), [](const LogEntry &e) { return e.level == 4; }));

    // The end of the replaced engine must not take the current one with it.
    first.reset();
    QCOMPARE(sharedQmlEngine(), secondEngine);

    second.reset();
    QVERIFY(!sharedQmlEngine());
}

void TestQmlEngineHolder::everyWindowsEngineIsGuarded_data()
{
    QTest::addColumn<bool>("shared");
    QTest::newRow("the shared engine") << true;
    QTest::newRow("an engine of the window's own") << false;
}

void TestQmlEngineHolder::everyWindowsEngineIsGuarded()
{
    QFETCH(bool, shared);
    MemoryLogAppender log;
    std::unique_ptr<QmlEngineHolder> holder(shared ? new QmlEngineHolder : nullptr);
    QuickWindowBase window;
    QQmlEngine *engine = window.engine();
    QVERIFY(engine);
    QCOMPARE(engine == sharedQmlEngine(), shared);
    QVERIFY(engine->urlInterceptor());
    // Inline data asks nothing of anyone: only a guarded engine refuses it.
    std::unique_ptr<QNetworkReply> reply(
        engine->networkAccessManager()->get(QNetworkRequest(QUrl(QStringLiteral("data:text/plain,x")))));
    QTRY_VERIFY(reply->isFinished());
    QVERIFY(reply->error() != QNetworkReply::NoError);
}

// A page asked for ahead is read on the engine's loader thread, which waits
// for the GUI thread to set up each module plugin the page imports. Handing
// it its requests lets the page get ready while the GUI thread runs no event
// loop, as during the start.
void TestQmlEngineHolder::loaderGoesOnWithoutTheEventLoop()
{
    QTemporaryDir folder;
    QFile page(folder.filePath(QStringLiteral("Page.qml")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    QVERIFY(page.write("import QtQuick 2.15\nimport QtQuick.Layouts 1.15\n"
                       "ColumnLayout { Item {} }\n") > 0);
    page.close();

    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(page.fileName()), QQmlComponent::Asynchronous);
    const QDeadlineTimer deadline(10000);
    while (component.isLoading() && !deadline.hasExpired()) {
        passRequestsOfQmlLoaders();
        QThread::yieldCurrentThread();
    }
    QCOMPARE(component.status(), QQmlComponent::Ready);
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(object);
}

QTEST_MAIN(TestQmlEngineHolder)
#include "tst_qmlengineholder.moc"
