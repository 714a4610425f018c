#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/LogSystem.h"
#include "platform/MemoryLogAppender.h"

#include <QByteArray>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <QVector>

#include <memory>
#include <thread>
#include <vector>

class LogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recordCarriesItsSource();
    void partsAreJoinedWithOneBlank();
    void addressesLoseTheirSecrets_data();
    void addressesLoseTheirSecrets();
    void minimumLevelDecidesActivity_data();
    void minimumLevelDecidesActivity();
    void scopeWritesEntryAndExit();
    void appendersCaptureIndependently();
    void recordsFromManyThreadsArriveWhole();
    void refusedConnectionIsLogged();

private:
    void scopedWork();
};

void LogTest::init()
{
    LogSystem::setMinimumLevel(2);
}

void LogTest::recordCarriesItsSource()
{
    MemoryLogAppender appender;
    const int line = __LINE__ + 1;
    LOG_CAT(3, "core") << "Start failed with" << 42;

    const QList<LogEntry> entries = appender.entries();
    QCOMPARE(entries.size(), 1);
    const LogEntry &entry = entries.first();
    QCOMPARE(entry.level, 3);
    QCOMPARE(entry.category, QStringLiteral("core"));
    QCOMPARE(entry.file, QStringLiteral(__FILE__));
    QCOMPARE(entry.line, line);
    QCOMPARE(entry.function, QString::fromUtf8(Q_FUNC_INFO));
    QCOMPARE(entry.message, QStringLiteral("Start failed with 42"));

    LOG(2) << "default category";
    QCOMPARE(appender.entries().size(), 2);
    QCOMPARE(appender.entries().last().category, QStringLiteral(LUMERIS_LOG_CATEGORY_DEFAULT));
}

void LogTest::partsAreJoinedWithOneBlank()
{
    MemoryLogAppender appender;
    const char *nothing = nullptr;
    LOG(2) << QStringLiteral("text") << "chars" << QByteArray("bytes")
           << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QVariant(7) << 'c' << true
           << -3 << 4u << -5L << 6UL << -7LL << 8ULL << 2.5 << nothing;
    QCOMPARE(appender.entries().size(), 1);
    QCOMPARE(appender.entries().first().message,
             QStringLiteral("text chars bytes (a, b) 7 c true -3 4 -5 6 -7 8 2.5 (null)"));

    LOG(2) << QString() << "after an empty part";
    QCOMPARE(appender.entries().last().message, QStringLiteral("after an empty part"));
}

void LogTest::addressesLoseTheirSecrets_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QUrl(QStringLiteral("https://example.com/path?a=1"))
                           << QStringLiteral("https://example.com/path?a=1");
    QTest::newRow("password") << QUrl(QStringLiteral("https://user:hunter2@example.com/x"))
                              << QStringLiteral("https://user@example.com/x");
    QTest::newRow("token query") << QUrl(QStringLiteral("https://example.com/x?id=5&access_token=abc&b=2"))
                                 << QStringLiteral("https://example.com/x?id=5&access_token=***&b=2");
    QTest::newRow("password query") << QUrl(QStringLiteral("sip:bob@example.com?Password=abc"))
                                    << QStringLiteral("sip:bob@example.com?Password=***");
}

void LogTest::addressesLoseTheirSecrets()
{
    QFETCH(QUrl, url);
    QFETCH(QString, expected);

    MemoryLogAppender appender;
    LOG(2) << url;
    LOG(2) << QVariant(url);
    QCOMPARE(appender.entries().size(), 2);
    QCOMPARE(appender.entries().at(0).message, expected);
    QCOMPARE(appender.entries().at(1).message, expected);
}

void LogTest::minimumLevelDecidesActivity_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("active");

    QTest::newRow("trace below info") << 2 << 0 << false;
    QTest::newRow("debug below info") << 2 << 1 << false;
    QTest::newRow("info at info") << 2 << 2 << true;
    QTest::newRow("fatal above info") << 2 << 5 << true;
    QTest::newRow("trace at trace") << 0 << 0 << true;
    QTest::newRow("error below fatal") << 5 << 4 << false;
    QTest::newRow("out of range clamps to fatal") << 2 << 9 << true;
}

void LogTest::minimumLevelDecidesActivity()
{
    QFETCH(int, minimum);
    QFETCH(int, level);
    QFETCH(bool, active);

    LogSystem::setMinimumLevel(minimum);
    QCOMPARE(LogRecord(level, "test", __FILE__, __LINE__, Q_FUNC_INFO).isActive(), active);

    // With a memory appender alive every level is made and captured.
    MemoryLogAppender appender;
    {
        LogRecord record(level, "test", __FILE__, __LINE__, Q_FUNC_INFO);
        QVERIFY(record.isActive());
        record << "captured";
    }
    QCOMPARE(appender.entries().size(), 1);
    QCOMPARE(appender.entries().first().level, qBound(0, level, 5));
}

void LogTest::scopedWork()
{
    LOG_SCOPE();
    LOG(2) << "inside";
}

void LogTest::scopeWritesEntryAndExit()
{
    MemoryLogAppender appender;
    scopedWork();

    const QList<LogEntry> entries = appender.entries();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).level, 0);
    QCOMPARE(entries.at(1).message, QStringLiteral("inside"));
    QCOMPARE(entries.at(2).level, 0);
    QVERIFY(entries.at(0).function.contains(QLatin1String("scopedWork")));
    QCOMPARE(entries.at(2).function, entries.at(0).function);
    QCOMPARE(entries.at(2).line, entries.at(0).line);
    QVERIFY(entries.at(0).message != entries.at(2).message);
}

void LogTest::appendersCaptureIndependently()
{
    auto outer = std::make_unique<MemoryLogAppender>();
    LOG(1) << "first";
    {
        MemoryLogAppender inner;
        LOG(1) << "second";
        QCOMPARE(inner.entries().size(), 1);
        QVERIFY(inner.contains(QStringLiteral("sec")));
        QVERIFY(!inner.contains(QStringLiteral("first")));
        inner.clear();
        QVERIFY(inner.entries().isEmpty());
    }
    QCOMPARE(outer->entries().size(), 2);
    // The last appender gone, levels below the minimum are inactive again.
    outer.reset();
    QVERIFY(!LOG(1).isActive());
}

void LogTest::recordsFromManyThreadsArriveWhole()
{
    MemoryLogAppender appender;
    constexpr int threadCount = 8;
    constexpr int perThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                LOG_CAT(1, "worker") << "thread" << t << "record" << i;
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    const QList<LogEntry> entries = appender.entries();
    QCOMPARE(entries.size(), threadCount * perThread);
    QVector<int> next(threadCount, 0);
    for (const LogEntry &entry : entries) {
        const QStringList parts = entry.message.split(QLatin1Char(' '));
        QCOMPARE(parts.size(), 4);
        const int t = parts.at(1).toInt();
        // Each thread's records keep their order.
        QCOMPARE(parts.at(3).toInt(), next[t]++);
    }
}

void LogTest::refusedConnectionIsLogged()
{
    MemoryLogAppender appender;
    QObject sender;
    QObject receiver;

    QVERIFY(CHECKED_CONNECT(&sender, &QObject::objectNameChanged, &receiver, &QObject::deleteLater,
                            Qt::UniqueConnection));
    QVERIFY(appender.entries().isEmpty());

    const int line = __LINE__ + 1;
    const bool made = CHECKED_CONNECT(&sender, &QObject::objectNameChanged, &receiver, &QObject::deleteLater, Qt::UniqueConnection);
    QVERIFY(!made);
    const QList<LogEntry> entries = appender.entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().level, 4);
    QCOMPARE(entries.first().line, line);
    QCOMPARE(entries.first().file, QStringLiteral(__FILE__));
    QVERIFY(entries.first().function.contains(QLatin1String("refusedConnectionIsLogged")));
}

QTEST_GUILESS_MAIN(LogTest)
#include "tst_Log.moc"
