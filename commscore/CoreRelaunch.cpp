/*
 * Compares two dotted versions number by number from the left, after turning both into lists of
 * non-negative integers. A part that does not parse, or an empty list, makes the answer false.
 */
#include "commscore/CoreRelaunch.h"

#include <QVector>

namespace {

bool toNumbers(const QStringList &parts, QVector<int> *numbers)
{
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0)
            return false;
        numbers->append(value);
    }
    return !numbers->isEmpty();
}

} // namespace

namespace CommsCore {

bool checkRelaunchVersion(const QString &storedVersion, const QStringList &runningParts)
{
    QVector<int> stored;
    QVector<int> running;
    if (!toNumbers(storedVersion.split(QLatin1Char('.')), &stored) || !toNumbers(runningParts, &running))
        return false;
    // A missing part counts as zero: 1.2 against 1.2.0 is equal and gives false, while 1.10
    // against 1.9 gives true because 10 is greater than 9.
    const int count = qMax(stored.size(), running.size());
    for (int i = 0; i < count; ++i) {
        const int a = i < stored.size() ? stored.at(i) : 0;
        const int b = i < running.size() ? running.at(i) : 0;
        if (a != b)
            return a > b;
    }
    return false;
}

} // namespace CommsCore
