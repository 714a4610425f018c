// How long the running client takes for the largest command lines a second
// start can hand over. Run by scripts/bench.

#include "ProcessEntry.h"
#include "SingleInstance.h"
#include "SingleInstanceMessageHandler.h"

#include <QtTest>

class bench_HandOver : public QObject
{
    Q_OBJECT

private slots:
    void handleMessage_data();
    void handleMessage();
};

void bench_HandOver::handleMessage_data()
{
    QTest::addColumn<QString>("message");

    QStringList separators{QStringLiteral("/opt/lumeris/lumeris")};
    separators << QVector<QString>(200000, QStringLiteral("--")).toList();
    QTest::newRow("200,000 separators") << ::handOverMessage(separators);

    // Each option adds a blank and its three characters.
    QStringList options{QStringLiteral("/opt/lumeris/lumeris")};
    options << QVector<QString>((SingleInstance::MaximumMessageSize - 48) / 4, QStringLiteral("--a")).toList();
    options << QStringLiteral("--callto:1");
    QTest::newRow("1 MiB of options, a call link at the end") << ::handOverMessage(options);

    QStringList link{QStringLiteral("/opt/lumeris/lumeris"),
                     QStringLiteral("--lumr://meet.lumeris.test/m/42?code=")
                         + QString(SingleInstance::MaximumMessageSize - 100, QLatin1Char('-'))};
    QTest::newRow("1 MiB link") << ::handOverMessage(link);
}

void bench_HandOver::handleMessage()
{
    QFETCH(QString, message);
    SingleInstanceMessageHandler handler;
    QBENCHMARK {
        handler.handleMessage(message);
    }
}

QTEST_GUILESS_MAIN(bench_HandOver)
#include "bench_handover.moc"
