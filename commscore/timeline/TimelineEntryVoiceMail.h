#pragma once

// A history entry that holds one voice mail; the voice-mail views and the
// full-screen video window read it. The views that play it keep the playing
// position on the entry, so that another view can go on from there.

#include "commscore/timeline/TimelineEntry.h"

class TimelineEntryVoiceMail : public TimelineEntry
{
    Q_OBJECT
    Q_PROPERTY(int subtype READ subtype CONSTANT)
    Q_PROPERTY(QString mediaLocation READ mediaLocation NOTIFY mediaLocationChanged)
    Q_PROPERTY(qint64 mediaPosition READ mediaPosition NOTIFY mediaPositionChanged)

public:
    explicit TimelineEntryVoiceMail(QObject *parent = nullptr);
    explicit TimelineEntryVoiceMail(const CoreTimelineRecord &record, QObject *parent = nullptr);
    ~TimelineEntryVoiceMail() override;

    // 0 a plain (audio) message, 1 a video message, 2 a fax.
    int subtype() const { return record().subtype; }

    // Where the message's media is, as an address in text; empty for none.
    QString mediaLocation() const { return m_mediaLocation; }
    // The playing position in milliseconds; 0 at first. Negative positions
    // count as 0.
    qint64 mediaPosition() const { return m_mediaPosition; }
    Q_INVOKABLE void setMediaPosition(qint64 position);
    // The user played the message: it is no longer new.
    Q_INVOKABLE void markHeard();

    // Control API: the provider moves the media.
    void setMediaLocation(const QString &location);

signals:
    void mediaLocationChanged();
    void mediaPositionChanged(qint64 position);

private:
    QString m_mediaLocation;
    qint64 m_mediaPosition = 0;
};
