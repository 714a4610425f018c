#include "commscore/search/CoreSearchParts.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

int CoreSearchParts::partCount(int rowCount, int rowsPerPart, int maxParts)
{
    if (rowCount <= 0)
        return 1;
    return std::max(1, std::min(maxParts, rowCount / std::max(1, rowsPerPart)));
}

int CoreSearchParts::machineParts()
{
    // Half the processors: the GUI thread and the other searches keep theirs.
    return std::max(1, std::min(4, QThread::idealThreadCount() / 2));
}

int CoreSearchParts::run(QThreadPool *helpers, int rowCount, int rowsPerPart, int maxParts,
                         const std::function<void(int part, int begin, int end)> &match)
{
    const int parts = helpers ? partCount(rowCount, rowsPerPart, maxParts) : 1;
    const auto beginOf = [rowCount, parts](int part) { return int(qint64(rowCount) * part / parts); };
    QSemaphore done;
    for (int part = 1; part < parts; ++part) {
        helpers->start([&match, &done, &beginOf, part] {
            match(part, beginOf(part), beginOf(part + 1));
            done.release();
        });
    }
    match(0, 0, beginOf(1));
    // The parts read the caller's state: it stays until the last is done.
    done.acquire(parts - 1);
    return parts;
}
