#pragma once

// One line per figure, the same for every benchmark of the project:
//   <figure>  <value> <unit>  | <baseline> <value> <unit>  | ratio <value/baseline>  (<how>)

#include <QList>
#include <QString>

class BenchReport
{
public:
    static void line(const QString &figure, double value, const QString &unit,
                     const QString &baseline, double baselineValue, const QString &how);

    // The median of the values (the mean of the two middle ones for an even
    // count); 0 for none.
    static double median(QList<double> values);
};
