#pragma once

// The full-screen window of a video voice mail. It stays hidden until a
// history page's player asks for it (FullScreenVideo), then shows the
// voice mail's media full screen from the position the player left it at;
// when the viewer leaves, the page writes the position back to the entry
// and the window tells the player whether to go on playing.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>
#include <QUrl>

class TimelineEntryVoiceMail;

class VoicemailVideoWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QUrl mediaSource READ mediaSource NOTIFY mediaSourceChanged)
    Q_PROPERTY(qint64 mediaPosition READ mediaPosition NOTIFY mediaPositionChanged)

public:
    VoicemailVideoWindow();
    ~VoicemailVideoWindow() override;

    // Null at first and once the entry has gone; never owned.
    TimelineEntryVoiceMail *entry() const;
    // Follows the entry's media at once, shown or not.
    void setEntry(TimelineEntryVoiceMail *entry);

    // Empty and 0 without a live entry.
    QUrl mediaSource() const;
    qint64 mediaPosition() const;

    QSize minimumSize() const override;

    // How long after going full screen the page is asked to play.
    static constexpr int PlayDelayMs = 50;

public slots:
    void enterFullScreen(bool continuePlayback);
    void exitFullScreenAndHide(bool continuePlayback, bool mediaAtEnd);
    void setMediaPosition(qint64 position);
    void refreshMediaSource();

signals:
    void exitFullScreen(bool continuePlayback, bool mediaAtEnd);
    void playMedia();
    void mediaSourceChanged(const QUrl &source);
    void mediaPositionChanged(qint64 position);

protected:
    bool canClose() override;

private:
    QPointer<TimelineEntryVoiceMail> m_entry;
};
