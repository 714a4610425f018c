/*
 * Keeps a list of objects in the order they were added, each held by a plain mark, by flags or by
 * both, and emits changed when a call alters which objects are held. The add and remove calls
 * alter these marks, while an index maps each object to its list position and must match the list
 * after every compaction. An object that goes away has its entry emptied first and erased later,
 * so readers skip entries that are not held.
 */
#include "commscore/session/CoreSelectionTracker.h"

#include "commscore/session/CoreTrackable.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/Log.h"

#include <QMutexLocker>
#include <QThread>

#include <algorithm>

CoreSelectionTrackerBase::CoreSelectionTrackerBase(CoreConfiguration *configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
    , m_link(QSharedPointer<CoreTrackable::Link>::create(static_cast<CoreTrackable::Watcher *>(this)))
{
}

CoreSelectionTrackerBase::~CoreSelectionTrackerBase()
{
    // The watched objects were given this shared link to the tracker, so it is cut before the
    // members go.
    m_link->cut();
}

CoreConfiguration *CoreSelectionTrackerBase::configuration() const
{
    return m_configuration.data();
}

int CoreSelectionTrackerBase::indexOf(const QObject *object) const
{
    return m_index.value(object, -1);
}

bool CoreSelectionTrackerBase::contains(const QObject *object) const
{
    const int index = object ? indexOf(object) : -1;
    return index >= 0 && m_tracked.at(index).isHeld();
}

// Returns true only if the object was not held before: a second flag on a held object is stored
// but gives false, so no changed follows. Null and objects that are not trackable also give false.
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

// Clears one mark and returns true when it was the last. The entry itself stays in the list, so
// the caller has to run compact afterwards.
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
    if (m_tracked.size() == before)
        return false;
    // Erasing shifts the later entries, so every stored position is worked out again.
    m_index.clear();
    for (int index = 0; index < m_tracked.size(); ++index)
        m_index.insert(m_tracked.at(index).object, index);
    return true;
}

void CoreSelectionTrackerBase::addOne(QObject *object, int flag)
{
    if (addTracked(object, flag, false))
        emit changed();
}

void CoreSelectionTrackerBase::addList(const QList<QObject *> &objects)
{
    bool any = false;
    m_tracked.reserve(m_tracked.size() + objects.size());
    m_index.reserve(m_index.size() + objects.size());
    // The call stands before the "or": the other way round, the first success would stop the
    // remaining objects from being added.
    for (QObject *object : objects)
        any = addTracked(object, 0, true) || any;
    if (any)
        emit changed();
}

void CoreSelectionTrackerBase::removeOne(QObject *object, int flag)
{
    if (removeTracked(object, flag, false)) {
        compact();
        emit changed();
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
        emit changed();
    }
}

void CoreSelectionTrackerBase::reset()
{
    if (m_tracked.isEmpty())
        return;
    m_tracked.clear();
    m_index.clear();
    m_gone = 0;
    emit changed();
}

QList<QObject *> CoreSelectionTrackerBase::objects() const
{
    QList<QObject *> alive;
    // Entries emptied by dropGone are still in the list but hold no object, so they are not
    // counted.
    alive.reserve(m_tracked.size() - m_gone);
    for (const Tracked &tracked : m_tracked) {
        if (tracked.isHeld())
            alive.append(tracked.object);
    }
    return alive;
}

QObject *CoreSelectionTrackerBase::first() const
{
    for (const Tracked &tracked : m_tracked) {
        if (tracked.isHeld())
            return tracked.object;
    }
    return nullptr;
}

void CoreSelectionTrackerBase::trackableGoing(const QObject *object)
{
    // The list and index belong to the tracker's thread and have no lock; only m_goneElsewhere is
    // shared, under its mutex.
    if (QThread::currentThread() != thread()) {
        // Not this thread's to touch now: the entry goes on this thread.
        {
            QMutexLocker locker(&m_goneElsewhereMutex);
            m_goneElsewhere.append(object);
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Swapping the batch out keeps the lock short and lets changed be emitted without
                // it. One run may take objects queued by several calls; the later runs then find
                // nothing and emit nothing.
                QVector<const QObject *> gone;
                {
                    QMutexLocker locker(&m_goneElsewhereMutex);
                    gone.swap(m_goneElsewhere);
                }
                bool any = false;
                // The pointers serve only as keys into the index here, since the objects may
                // already be destroyed.
                for (const QObject *object : qAsConst(gone))
                    any = dropGone(object) || any;
                if (any)
                    emit changed();
            },
            Qt::QueuedConnection);
        return;
    }
    if (dropGone(object))
        emit changed();
}

bool CoreSelectionTrackerBase::dropGone(const QObject *object)
{
    const int index = indexOf(object);
    if (index < 0)
        return false;
    // The entry stays until enough have gone, so that many objects going
    // one by one cost no pass over the rest each.
    m_index.remove(object);
    // Read wasHeld before the entry is emptied; compact may move or erase what this reference
    // points to.
    Tracked &tracked = m_tracked[index];
    const bool wasHeld = tracked.isHeld();
    tracked.object = nullptr;
    tracked.plain = false;
    tracked.flags.clear();
    // With 5 entries the limit is 2, so the third one gone triggers the compaction; a single entry
    // is erased at once.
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
