/*
 * Reports an object's end to its watchers: the destructor calls tell() on the links gathered by
 * watchWith(), and a link calls its watcher under the mutex that cut() also takes, so no new call
 * starts once cut() has returned.
 */
#include "commscore/selection/CoreTrackable.h"

#include <QMutexLocker>

CoreTrackable::Watcher::~Watcher() = default;

CoreTrackable::Link::Link(Watcher *watcher)
    : m_watcher(watcher)
{
}

void CoreTrackable::Link::cut()
{
    QMutexLocker locker(&m_mutex);
    m_watcher = nullptr;
}

void CoreTrackable::Link::tell(const QObject *object)
{
    QMutexLocker locker(&m_mutex);
    if (m_watcher)
        m_watcher->trackableGoing(object);
}

CoreTrackable::CoreTrackable(QObject *parent)
    : QObject(parent)
{
}

CoreTrackable::~CoreTrackable()
{
    // A copy, so that each link lives while it is told.
    const QVector<QSharedPointer<Link>> links = m_links;
    for (const QSharedPointer<Link> &link : links)
        link->tell(this);
}

void CoreTrackable::watchWith(const QSharedPointer<Link> &link)
{
    // A link held twice would tell its watcher twice of the same object; a null link is ignored.
    if (link && !m_links.contains(link))
        m_links.append(link);
}
