#pragma once

// The hand-over point between a voice-mail video in a page and the
// full-screen video window: the page calls enterFullScreen, the window
// answers with exitFullScreen, and both read the voice-mail entry from the
// item. It draws nothing.

#include <QPointer>
#include <QQuickItem>

class FullScreenVideo : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *entry READ entry WRITE setEntry NOTIFY entryChanged)

public:
    explicit FullScreenVideo(QQuickItem *parent = nullptr);
    ~FullScreenVideo() override;

    // The voice-mail entry shown; null when none is set or it has gone.
    QObject *entry() const { return m_entry; }
    void setEntry(QObject *entry);

signals:
    void enterFullScreen(bool continuePlayback);
    void exitFullScreen(bool continuePlayback, bool mediaAtEnd);
    void entryChanged(QObject *entry);

private:
    QPointer<QObject> m_entry;
};
