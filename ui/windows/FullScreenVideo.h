#pragma once

// The hand-over point between a voice-mail video in a page and the
// full-screen video window: the page sets the entry and calls
// enterFullScreen; the window (which the item makes and owns, hidden until
// then) answers with exitFullScreen. It draws nothing.

#include <QPointer>
#include <QQuickItem>

class VoicemailVideoWindow;

class FullScreenVideo : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *entry READ entry WRITE setEntry NOTIFY entryChanged)

public:
    explicit FullScreenVideo(QQuickItem *parent = nullptr);
    ~FullScreenVideo() override;

    // The voice-mail entry shown; null when none is set or it has gone.
    QObject *entry() const;
    // Anything but a voice-mail entry counts as none.
    void setEntry(QObject *entry);

    // The full-screen window; null only if it could not be made.
    VoicemailVideoWindow *videoWindow() const;

signals:
    void enterFullScreen(bool continuePlayback);
    void exitFullScreen(bool continuePlayback, bool mediaAtEnd);
    void entryChanged(QObject *entry);

private:
    QPointer<VoicemailVideoWindow> m_window;
};
