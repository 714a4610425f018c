#include "commscore/session/CoreSelectionTracker.h"

#include "commscore/settings/CoreConfiguration.h"
#include "commscore/session/CoreTrackable.h"
#include "platform/Log.h"

#include <algorithm>

CoreSelectionTrackerBase::CoreSelectionTrackerBase(CoreConfiguration *configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
{
}

CoreSelectionTrackerBase::~CoreSelectionTrackerBase() = default;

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

bool CoreSelectionTrackerBase::addTracked(QObject *object, int flag, bool plain)
{
    if (!qobject_cast<CoreTrackable *>(object)) {
        if (object)
            LOG_CAT(3, "core") << "The selection tracker takes only trackable objects";
        return false;
    }
    int index = indexOf(object);
    if (index < 0) {
        Tracked tracked;
        tracked.object = object;
        tracked.key = object;
        m_tracked.append(tracked);
        index = m_tracked.size() - 1;
        m_index.insert(object, index);
        connect(object, &QObject::destroyed, this, &CoreSelectionTrackerBase::onObjectDestroyed,
                Qt::UniqueConnection);
    }
    Tracked &tracked = m_tracked[index];
    const bool wasHeld = tracked.isHeld();
    if (plain)
        tracked.plain = true;
    else if (!tracked.flags.contains(flag))
        tracked.flags.append(flag);
    return !wasHeld;
}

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
    if (tracked.isHeld())
        return false;
    disconnect(object, &QObject::destroyed, this, &CoreSelectionTrackerBase::onObjectDestroyed);
    return true;
}

bool CoreSelectionTrackerBase::compact()
{
    const int before = m_tracked.size();
    m_tracked.erase(std::remove_if(m_tracked.begin(), m_tracked.end(),
                                   [](const Tracked &tracked) { return !tracked.isHeld(); }),
                    m_tracked.end());
    if (m_tracked.size() == before)
        return false;
    m_index.clear();
    for (int index = 0; index < m_tracked.size(); ++index)
        m_index.insert(m_tracked.at(index).key, index);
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
    for (const Tracked &tracked : qAsConst(m_tracked)) {
        if (tracked.object)
            disconnect(tracked.object.data(), &QObject::destroyed, this,
                       &CoreSelectionTrackerBase::onObjectDestroyed);
    }
    m_tracked.clear();
    m_index.clear();
    emit changed();
}

QList<QObject *> CoreSelectionTrackerBase::objects() const
{
    QList<QObject *> alive;
    for (const Tracked &tracked : m_tracked) {
        if (tracked.isHeld())
            alive.append(tracked.object.data());
    }
    return alive;
}

void CoreSelectionTrackerBase::onObjectDestroyed(QObject *object)
{
    // The guarded pointer already reads null here: drop every dead entry.
    Q_UNUSED(object)
    if (compact())
        emit changed();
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
