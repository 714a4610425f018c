/*
 * Keeps two kinds of selection side by side: objects held one by one in m_tracked, with m_index
 * giving their places, and ranges of rows in m_rowSets, whose objects are read when a query needs
 * them. Adding and removing change one of the two and announce it when something changed. Queries
 * look at the held entries first, then at the rows, skipping objects that m_index knows. A
 * destroyed object reaches trackableGoing, which empties its entry at once and leaves the entry
 * itself to a later compact.
 */
#include "commscore/selection/CoreSelectionTracker.h"

#include "commscore/selection/CoreTrackable.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/Log.h"

#include <QItemSelectionModel>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

// The model is not compared, since both ranges belong to the one model of a row set.
bool covers(const QItemSelectionRange &held, const QItemSelectionRange &range)
{
    return held.parent() == range.parent() && held.top() <= range.top() && held.bottom() >= range.bottom()
           && held.left() <= range.left() && held.right() >= range.right();
}

} // namespace

// The cast is made here because Watcher is a private base: create could not convert the pointer by
// itself.
CoreSelectionTrackerBase::CoreSelectionTrackerBase(CoreConfiguration *configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
    , m_link(QSharedPointer<CoreTrackable::Link>::create(static_cast<CoreTrackable::Watcher *>(this)))
{
}

CoreSelectionTrackerBase::~CoreSelectionTrackerBase()
{
    // Tracked objects may still share the link, so it is cut while the mutex and the lists it
    // leads to exist.
    m_link->cut();
}

CoreConfiguration *CoreSelectionTrackerBase::configuration() const
{
    return m_configuration.data();
}

void CoreSelectionTrackerBase::announceChange()
{
    // Counted before the signal, so that a slot comparing changeCount sees that its earlier
    // reading is out of date.
    ++m_changeCount;
    emit changed();
}

int CoreSelectionTrackerBase::indexOf(const QObject *object) const
{
    return m_index.value(object, -1);
}

bool CoreSelectionTrackerBase::contains(const QObject *object) const
{
    if (!object)
        return false;
    const int index = indexOf(object);
    if (index >= 0 && m_tracked.at(index).isHeld())
        return true;
    // Reading stops at the row that carries the object; an object in no row costs a read of them
    // all.
    bool found = false;
    readRows([object, &found](QObject *read) {
        found = read == object;
        return !found;
    });
    return found;
}

bool CoreSelectionTrackerBase::hasSeveral() const
{
    // Entries that nothing holds are compacted at once; only gone ones wait.
    const int held = m_tracked.size() - m_gone;
    if (held > 1)
        return true;
    // Row objects that m_index knows are skipped, so with one held entry the first object read
    // from a row settles it. With none held, rows carrying A, A, B are read up to B, since a
    // repeat of A does not count as a second object.
    const QObject *seen = held == 1 ? first() : nullptr;
    bool several = false;
    readRows([&seen, &several](QObject *read) {
        if (!seen)
            seen = read;
        else
            several = read != seen;
        return !several;
    });
    return several;
}

void CoreSelectionTrackerBase::setRowReader(const RowReader &reader)
{
    m_rowReader = reader;
    // Rows read through another reader may answer other objects.
    ++m_changeCount;
}

CoreSelectionTrackerBase::RowSet *CoreSelectionTrackerBase::rowSetOf(const QAbstractItemModel *model, int role)
{
    for (RowSet &set : m_rowSets) {
        if (set.model == model && set.role == role)
            return &set;
    }
    return nullptr;
}

void CoreSelectionTrackerBase::addRows(const QItemSelection &rows, int role)
{
    bool any = false;
    for (const QItemSelectionRange &range : rows) {
        if (!range.isValid())
            continue;
        RowSet *set = rowSetOf(range.model(), role);
        if (!set) {
            m_rowSets.append(RowSet{range.model(), role, QItemSelection()});
            // Taken after the append, which may move the sets in memory; the next range looks its
            // set up anew.
            set = &m_rowSets.last();
        }
        const auto holds = [&range](const QItemSelectionRange &held) { return covers(held, range); };
        // With rows 2 to 8 held, adding 3 to 5 changes nothing and is not announced. The range
        // must lie within a single held range to be skipped.
        if (std::any_of(set->rows.cbegin(), set->rows.cend(), holds))
            continue;
        QItemSelection added;
        added.append(range);
        // merge cuts the overlap out of the held ranges first: 2 to 5 with 4 to 8 added becomes 2
        // to 3 and 4 to 8, so no row is held twice.
        set->rows.merge(added, QItemSelectionModel::Select);
        any = true;
    }
    if (any)
        announceChange();
}

void CoreSelectionTrackerBase::removeRows(const QItemSelection &rows, int role)
{
    bool any = false;
    for (const QItemSelectionRange &range : rows) {
        RowSet *set = range.isValid() ? rowSetOf(range.model(), role) : nullptr;
        if (!set)
            continue;
        const auto meets = [&range](const QItemSelectionRange &held) { return held.intersects(range); };
        if (!std::any_of(set->rows.cbegin(), set->rows.cend(), meets))
            continue;
        QItemSelection removed;
        removed.append(range);
        // Taking 4 to 5 out of 2 to 8 leaves the ranges 2 to 3 and 6 to 8.
        set->rows.merge(removed, QItemSelectionModel::Deselect);
        any = true;
    }
    // Sets left without rows go, because reset and objects take an empty m_rowSets to mean that no
    // row is selected.
    m_rowSets.erase(std::remove_if(m_rowSets.begin(), m_rowSets.end(),
                                   [](const RowSet &set) { return set.rows.isEmpty(); }),
                    m_rowSets.end());
    if (any)
        announceChange();
}

void CoreSelectionTrackerBase::readRows(const std::function<bool(QObject *)> &visit) const
{
    if (!m_rowReader)
        return;
    // The reader stops within one set when visit answers false; this flag carries the stop on to
    // the sets after it.
    bool going = true;
    for (const RowSet &set : m_rowSets) {
        m_rowReader(set.rows, set.role, [&](QObject *object) {
            // An object listed one by one is listed there.
            if (!object || (!m_index.isEmpty() && m_index.contains(object)))
                return true;
            going = visit(object);
            return going;
        });
        if (!going)
            return;
    }
}

// Answers true when the object was not held before, so a second flag on a held object is recorded
// without an announcement. A null object is refused silently, one of another kind with a log line.
bool CoreSelectionTrackerBase::addTracked(QObject *object, int flag, bool plain)
{
    int index = object ? indexOf(object) : -1;
    if (index < 0) {
        auto *trackable = qobject_cast<CoreTrackable *>(object);
        if (!trackable) {
            if (object)
                LOG_CAT(3, "core") << "The selection tracker takes only trackable objects";
            return false;
        }
        trackable->watchWith(m_link);
        Tracked tracked;
        tracked.object = object;
        m_tracked.append(tracked);
        index = m_tracked.size() - 1;
        m_index.insert(object, index);
    }
    Tracked &tracked = m_tracked[index];
    const bool wasHeld = tracked.isHeld();
    if (plain)
        tracked.plain = true;
    else if (!tracked.flags.contains(flag))
        tracked.flags.append(flag);
    return !wasHeld;
}

// The plain hold and each flag count separately: an object added by addList and by addOne with
// flag 1 stays held after removeOne with flag 1, and false is answered.
bool CoreSelectionTrackerBase::removeTracked(QObject *object, int flag, bool plain)
{
    const int index = object ? indexOf(object) : -1;
    if (index < 0)
        return false;
    Tracked &tracked = m_tracked[index];
    if (!tracked.isHeld())
        return false;
    if (plain)
        tracked.plain = false;
    else
        tracked.flags.removeAll(flag);
    return !tracked.isHeld();
}

bool CoreSelectionTrackerBase::compact()
{
    const int before = m_tracked.size();
    m_tracked.erase(std::remove_if(m_tracked.begin(), m_tracked.end(),
                                   [](const Tracked &tracked) { return !tracked.isHeld(); }),
                    m_tracked.end());
    m_gone = 0;
    // When nothing was dropped no entry moved, so the index still fits and is not made again.
    if (m_tracked.size() == before)
        return false;
    // Dropping an entry shifts those behind it, so their places are all worked out anew.
    m_index.clear();
    for (int index = 0; index < m_tracked.size(); ++index)
        m_index.insert(m_tracked.at(index).object, index);
    return true;
}

void CoreSelectionTrackerBase::addOne(QObject *object, int flag)
{
    if (addTracked(object, flag, false))
        announceChange();
}

void CoreSelectionTrackerBase::addList(const QList<QObject *> &objects)
{
    bool any = false;
    m_tracked.reserve(m_tracked.size() + objects.size());
    m_index.reserve(m_index.size() + objects.size());
    // addTracked stands before any, since the other order would skip the remaining objects after
    // the first one added.
    for (QObject *object : objects)
        any = addTracked(object, 0, true) || any;
    if (any)
        announceChange();
}

void CoreSelectionTrackerBase::removeOne(QObject *object, int flag)
{
    if (removeTracked(object, flag, false)) {
        compact();
        announceChange();
    }
}

void CoreSelectionTrackerBase::removeList(const QList<QObject *> &objects)
{
    bool any = false;
    for (QObject *object : objects)
        any = removeTracked(object, 0, true) || any;
    // One pass for the whole list, however many objects left.
    if (any) {
        compact();
        announceChange();
    }
}

// Objects dropped here may still report their end later; dropGone then finds no index and changes
// nothing.
void CoreSelectionTrackerBase::reset()
{
    if (m_tracked.isEmpty() && m_rowSets.isEmpty())
        return;
    m_tracked.clear();
    m_index.clear();
    m_gone = 0;
    m_rowSets.clear();
    announceChange();
}

QList<QObject *> CoreSelectionTrackerBase::objects() const
{
    // Room for every selected row too, so that a long selection's list is
    // not grown again and again while its rows are read.
    int rows = 0;
    for (const RowSet &set : m_rowSets) {
        for (const QItemSelectionRange &range : set.rows)
            rows += range.height();
    }
    QList<QObject *> alive;
    alive.reserve(m_tracked.size() - m_gone + rows);
    for (const Tracked &tracked : m_tracked) {
        if (tracked.isHeld())
            alive.append(tracked.object);
    }
    if (m_rowSets.isEmpty())
        return alive;
    readRows([&alive](QObject *object) {
        alive.append(object);
        return true;
    });
    // Held entries are unique and skipped among the rows, so repeats can come only from rows that
    // carry the same object.
    keepFirstOfEach(alive);
    return alive;
}

QObject *CoreSelectionTrackerBase::first() const
{
    for (const Tracked &tracked : m_tracked) {
        if (tracked.isHeld())
            return tracked.object;
    }
    QObject *found = nullptr;
    readRows([&found](QObject *object) {
        found = object;
        return false;
    });
    return found;
}

void CoreSelectionTrackerBase::trackableGoing(const QObject *object)
{
    if (QThread::currentThread() != thread()) {
        // Not this thread's to touch now: the entry goes on this thread.
        {
            QMutexLocker locker(&m_goneElsewhereMutex);
            // The address serves as a key from here on and is not dereferenced, as the object may
            // be destroyed before the queued call runs.
            m_goneElsewhere.append(object);
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                QVector<const QObject *> gone;
                {
                    QMutexLocker locker(&m_goneElsewhereMutex);
                    // Takes the whole list at once: if three objects go before this thread's turn,
                    // the first queued call drops all three with at most one announcement, and the
                    // other two find nothing. The lock is released before changed is emitted, so
                    // slots do not run under it.
                    gone.swap(m_goneElsewhere);
                }
                bool any = false;
                for (const QObject *object : qAsConst(gone))
                    any = dropGone(object) || any;
                if (any)
                    announceChange();
            },
            Qt::QueuedConnection);
        return;
    }
    if (dropGone(object))
        announceChange();
}

bool CoreSelectionTrackerBase::dropGone(const QObject *object)
{
    const int index = indexOf(object);
    if (index < 0)
        return false;
    // The entry stays until enough have gone, so that many objects going
    // one by one cost no pass over the rest each.
    m_index.remove(object);
    Tracked &tracked = m_tracked[index];
    // Remembered before the entry is emptied, and as a copy, because compact may move or drop the
    // entry that tracked refers to.
    const bool wasHeld = tracked.isHeld();
    tracked.object = nullptr;
    tracked.plain = false;
    tracked.flags.clear();
    // With 10 entries the sixth one gone starts the pass (6 > 5), which also sets m_gone back to
    // 0.
    if (++m_gone > m_tracked.size() / 2)
        compact();
    return wasHeld;
}

CoreSelectionTracker::CoreSelectionTracker(CoreConfiguration *configuration, const QString &ownText,
                                           QObject *parent)
    : CoreSelectionTrackerBase(configuration, parent)
    , m_ownText(ownText)
{
}

CoreSelectionTracker::~CoreSelectionTracker() = default;

CoreSecondSelectionTracker::CoreSecondSelectionTracker(CoreConfiguration *configuration, QObject *parent)
    : CoreSelectionTrackerBase(configuration, parent)
{
}

CoreSecondSelectionTracker::~CoreSecondSelectionTracker() = default;

// Rows mostly carry distinct objects: one pass over an open-addressed table
// of twice their number finds whether any repeats, with a probe or two per
// object and nothing allocated per object (a sorted copy would cost
// n log n comparisons, a QSet a node each).
void CoreSelectionTrackerBase::keepFirstOfEach(QList<QObject *> &objects)
{
    const int count = objects.size();
    if (count < 2)
        return;
    // For 5 objects bits becomes 4, giving 16 slots and a mask of 15. The table is at most half
    // full, so the probing below always meets an empty slot and ends.
    int bits = 1;
    while ((1 << bits) < count * 2)
        ++bits;
    const quint64 mask = (quint64(1) << bits) - 1;
    std::vector<const QObject *> table(size_t(mask) + 1, nullptr);
    // A null object takes no slot: the empty slots are null.
    bool nullSeen = false;
    QList<QObject *> distinct;
    bool repeats = false;
    for (int i = 0; i < count; ++i) {
        QObject *object = objects.at(i);
        bool seen = false;
        if (!object) {
            seen = nullSeen;
            nullSeen = true;
        } else {
            // Multiplicative hashing: the high bits of the product mix in
            // every bit of the address, whose low bits are the same for all.
            quint64 slot = (quint64(quintptr(object)) * Q_UINT64_C(0x9E3779B97F4A7C15)) >> (64 - bits);
            // A taken slot sends the search to the next one, the mask leading from the last slot
            // back to 0.
            while (table[slot] && table[slot] != object)
                slot = (slot + 1) & mask;
            seen = table[slot] == object;
            table[slot] = object;
        }
        // The list is copied only from the first repeat on: for A, B, A, C the second A makes
        // distinct A, B, and C is then appended. Without repeats the caller's list stays
        // untouched.
        if (seen && !repeats) {
            repeats = true;
            distinct = objects.mid(0, i);
        } else if (!seen && repeats) {
            distinct.append(object);
        }
    }
    if (repeats)
        objects.swap(distinct);
}
