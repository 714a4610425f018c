/*
 * Constructs and destroys the notifier; the signal is raised inline by announceChange.
 */
#include "commscore/timeline/CoreTimelineChangeSource.h"

CoreTimelineChangeSource::CoreTimelineChangeSource(QObject *parent)
    : QObject(parent)
{
}

CoreTimelineChangeSource::~CoreTimelineChangeSource() = default;
