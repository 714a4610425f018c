#include "commscore/session/CoreTrackable.h"

#include <QAtomicInt>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QVector>

namespace {

struct Watchers
{
    // Recursive: a watcher may destroy trackables, or watchers, while it
    // hears of one.
    QRecursiveMutex mutex;
    QVector<CoreTrackable::Watcher *> list;
    // Lets the common case (no watcher) pass without the lock.
    QAtomicInt count;
};

Watchers &watchers()
{
    // Never destroyed: trackables may outlive the other statics.
    static Watchers *const instance = new Watchers;
    return *instance;
}

} // namespace

CoreTrackable::Watcher::~Watcher() = default;

CoreTrackable::CoreTrackable(QObject *parent)
    : QObject(parent)
{
}

CoreTrackable::~CoreTrackable()
{
    Watchers &all = watchers();
    if (all.count.loadAcquire() == 0)
        return;
    QMutexLocker locker(&all.mutex);
    // A watcher that went while an earlier one was told is not told.
    const QVector<Watcher *> told = all.list;
    for (Watcher *watcher : told) {
        if (all.list.contains(watcher))
            watcher->trackableGoing(this);
    }
}

void CoreTrackable::addWatcher(Watcher *watcher)
{
    Watchers &all = watchers();
    QMutexLocker locker(&all.mutex);
    if (!watcher || all.list.contains(watcher))
        return;
    all.list.append(watcher);
    all.count.storeRelease(all.list.size());
}

void CoreTrackable::removeWatcher(Watcher *watcher)
{
    Watchers &all = watchers();
    QMutexLocker locker(&all.mutex);
    all.list.removeAll(watcher);
    all.count.storeRelease(all.list.size());
}
