/*
 * Passes each request for objects on to the tracker through a QPointer, so a deleted tracker
 * yields an empty list.
 */
#include "commscore/selection/CoreSelection.h"

#include "commscore/selection/CoreSelectionTracker.h"

CoreSelection::CoreSelection(CoreSelectionTrackerBase *tracker, QObject *parent)
    : CoreActionTarget(7, parent)
    , m_tracker(tracker)
{
}

CoreSelection::~CoreSelection() = default;

QList<QObject *> CoreSelection::objects() const
{
    return m_tracker ? m_tracker->objects() : QList<QObject *>();
}
