#include "commscore/timeline/TimelineEntryVoiceMail.h"

TimelineEntryVoiceMail::TimelineEntryVoiceMail(QObject *parent)
    : TimelineEntryVoiceMail(CoreTimelineRecord(), parent)
{
}

TimelineEntryVoiceMail::TimelineEntryVoiceMail(const CoreTimelineRecord &record, QObject *parent)
    : TimelineEntry(VoiceMail, record, parent)
    , m_mediaLocation(record.mediaLocation)
{
}

TimelineEntryVoiceMail::~TimelineEntryVoiceMail() = default;

void TimelineEntryVoiceMail::setMediaPosition(qint64 position)
{
    position = qMax<qint64>(0, position);
    if (position == m_mediaPosition)
        return;
    m_mediaPosition = position;
    emit mediaPositionChanged(position);
}

void TimelineEntryVoiceMail::setMediaLocation(const QString &location)
{
    if (location == m_mediaLocation)
        return;
    m_mediaLocation = location;
    emit mediaLocationChanged();
}

void TimelineEntryVoiceMail::markHeard()
{
    setUnread(false);
}

void TimelineEntryVoiceMail::setMediaState(int state)
{
    if (state == m_mediaState)
        return;
    m_mediaState = state;
    emit mediaStateChanged();
}

void TimelineEntryVoiceMail::openDocument(bool external)
{
    markHeard();
    emit documentRequested(external);
}

void TimelineEntryVoiceMail::stopPlayback()
{
    if (m_mediaState == MediaPlaying)
        setMediaState(MediaReady);
}

void TimelineEntryVoiceMail::play()
{
    // Nothing to play before the media is here.
    if (m_mediaState == MediaFetching)
        return;
    markHeard();
    setMediaState(MediaPlaying);
}

void TimelineEntryVoiceMail::markUnheard()
{
    setUnread(true);
}

void TimelineEntryVoiceMail::callBack(bool video)
{
    emit callBackRequested(video);
}
