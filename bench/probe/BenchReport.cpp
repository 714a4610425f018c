/*
 * Prints one benchmark figure beside its baseline as a padded line on standard output, and reduces
 * a list of samples to the median. The benchmarks take the median of each side first, then pass
 * both to the line.
 */
#include "bench/probe/BenchReport.h"

#include <algorithm>
#include <cstdio>

void BenchReport::line(const QString &figure, double value, const QString &unit,
                       const QString &baseline, double baselineValue, const QString &how)
{
    // A baseline of 0, which the median gives for an empty list, prints "-" instead of dividing;
    // 150 against 100 prints 1.50.
    const QString ratio = baselineValue > 0 ? QString::number(value / baselineValue, 'f', 2)
                                            : QStringLiteral("-");
    const QString text = QStringLiteral("%1 %2 %3 | %4 %5 %6 | ratio %7 (%8)")
                             .arg(figure.leftJustified(34))
                             .arg(value, 9, 'f', 1)
                             .arg(unit.leftJustified(3))
                             .arg(baseline.leftJustified(22))
                             .arg(baselineValue, 9, 'f', 1)
                             .arg(unit.leftJustified(3))
                             .arg(ratio)
                             .arg(how);
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

double BenchReport::median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    // Sorts the by-value copy, so the caller's list keeps its order. For 9, 1, 4, 2 the middle
    // index is 2 and the result (2 + 4) / 2 = 3.
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    if (values.size() % 2)
        return values.at(middle);
    return (values.at(middle - 1) + values.at(middle)) / 2;
}
