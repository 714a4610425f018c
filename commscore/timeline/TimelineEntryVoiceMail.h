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
    Q_PROPERTY(int mediaState READ mediaState NOTIFY mediaStateChanged)

public:
    explicit TimelineEntryVoiceMail(QObject *parent = nullptr);
    explicit TimelineEntryVoiceMail(const CoreTimelineRecord &record, QObject *parent = nullptr);
    ~TimelineEntryVoiceMail() override;

    enum Subtype { AudioMessage = 0, VideoMessage = 1, FaxMessage = 2 };
    // Where the message's media stands.
    enum MediaState { MediaReady = 0, MediaFetching = 7, MediaPlaying = 10 };

    // 0 a plain (audio) message, 1 a video message, 2 a fax.
    virtual int subtype() const { return record().subtype; }
    int mediaState() const { return m_mediaState; }

    // The six operations the menus offer on a voice mail, in the core's
    // order: open a fax's document, stop playing, play, mark unheard, call
    // the sender back, mark heard. Opening or playing a message marks it
    // heard.
    // openDocument writes the document once to a file of the user's own
    // (mode 0600, in the private temporary folder) and shows it in the
    // desktop's viewer; a message without a document is refused with a log
    // record. checked: the menu entry's checked state that menus hand over;
    // it changes nothing, the client has no viewer of its own.
    Q_INVOKABLE void openDocument(bool checked);
    Q_INVOKABLE void stopPlayback();
    Q_INVOKABLE void play();
    Q_INVOKABLE void markUnheard();
    // Places an outgoing call to the sender, as the call actions do (the
    // call page opens with it); video: as a video call. A message without a
    // sender to call is refused with a log record.
    Q_INVOKABLE void callBack(bool video);

    // Whether the sender can be called back: the message names a number or
    // an address, and not a withheld one.
    bool canCallBack() const;
    // Whether the message is a fax with a document to open.
    bool hasDocument() const;
    // The file the document went to; empty until it was first opened.
    QString documentPath() const { return m_documentPath; }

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
    void setMediaState(int state);

signals:
    void mediaLocationChanged();
    void mediaPositionChanged(qint64 position);
    void mediaStateChanged();

private:
    QString writeDocument();
    QByteArray renderDocument() const;

    QString m_mediaLocation;
    qint64 m_mediaPosition = 0;
    int m_mediaState = MediaReady;
    QString m_documentPath;
};
