// How long the running client takes for the largest command lines a second
// start can hand over, against one conversion of the same text to UTF-8:
// the handling must stay linear in the size of the message.
// Run by scripts/bench. Usage: lumeris_bench_handover [runs (default 7)]

#include "app/messages/SingleInstanceMessageHandler.h"
#include "app/start/ProcessEntry.h"
#include "bench/probe/BenchReport.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>

namespace {

double medianUs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e3);
    }
    return BenchReport::median(times);
}

QList<std::pair<QString, QString>> largestMessages()
{
    QList<std::pair<QString, QString>> cases;

    QStringList separators{QStringLiteral("/opt/lumeris/lumeris")};
    separators << QVector<QString>(200000, QStringLiteral("--")).toList();
    cases.append({QStringLiteral("hand-over of 200,000 separators"), ::handOverMessage(separators)});

    // Each option adds a blank and its three characters.
    QStringList options{QStringLiteral("/opt/lumeris/lumeris")};
    options << QVector<QString>((SingleInstance::MaximumMessageSize - 48) / 4, QStringLiteral("--a")).toList();
    options << QStringLiteral("--callto:1");
    cases.append({QStringLiteral("hand-over of 1 MiB of options"), ::handOverMessage(options)});

    QStringList link{QStringLiteral("/opt/lumeris/lumeris"),
                     QStringLiteral("--lumr://meet.lumeris.test/m/42?code=")
                         + QString(SingleInstance::MaximumMessageSize - 100, QLatin1Char('-'))};
    cases.append({QStringLiteral("hand-over of a 1 MiB link"), ::handOverMessage(link)});
    return cases;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = qMax(1, argc > 1 ? QByteArray(argv[1]).toInt() : 7);

    for (const auto &[figure, message] : largestMessages()) {
        SingleInstanceMessageHandler handler;
        const double handling = medianUs(runs, [&] { handler.handleMessage(message); });
        qsizetype bytes = 0;
        const double conversion = medianUs(runs, [&] { bytes += message.toUtf8().size(); });
        BenchReport::line(figure, handling, QStringLiteral("µs"), QStringLiteral("UTF-8 conversion"),
                          conversion, QStringLiteral("median of %1 runs").arg(runs));
        Q_UNUSED(bytes)
    }
    return 0;
}
