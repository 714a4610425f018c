#pragma once

// A video renderer of the core library: it holds the latest frame of one
// video stream (a call's remote video or the own preview) and tells its
// item when a new one is ready. The client makes renderers through
// createVideoRenderer and hands them to the session's media
// (CommunicationSession::attachVideoRenderer).
//
// Frames may be delivered from any thread: the frame is kept under a lock
// and frameReady is emitted on the delivering thread, so receivers connect
// it queued. The stand-in's frames come either from a timer that draws a
// moving test pattern or from the control side (deliverFrame).

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QTimer>

class CoreVideoRenderer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool firstFrameRendered READ isFirstFrameRendered NOTIFY firstFrameRenderedChanged)
    Q_PROPERTY(bool previewing READ isPreviewing WRITE setPreviewing NOTIFY previewingChanged)

public:
    // `useConferaRenderer` picks the second of the core's two renderer kinds;
    // the stand-in draws both alike and only records the kind.
    explicit CoreVideoRenderer(bool useConferaRenderer, QObject *parent = nullptr);
    ~CoreVideoRenderer() override;

    bool usesConferaRenderer() const { return m_useConferaRenderer; }

    // Width over height of the video; 16:9 until the stream says otherwise.
    virtual float aspectRatio() const;
    // The latest frame; null before the first one. Safe on any thread.
    virtual QImage currentFrame() const;

    // Whether a frame has arrived; GUI thread.
    bool isFirstFrameRendered() const { return m_firstFrameRendered; }
    bool isPreviewing() const { return m_previewing; }
    void setPreviewing(bool on);

    // Control side: a new frame (any thread). A null image is kept as the
    // current frame too: the item then keeps what it showed.
    void deliverFrame(const QImage &frame);
    // Control side: the stream's aspect ratio (any thread); values that are
    // not positive are refused.
    void setAspectRatio(float ratio);

    // The moving test pattern, one frame every intervalMs (GUI thread);
    // stopTestPattern ends it. Both are what a session does when it starts
    // or stops sending video to the renderer.
    void startTestPattern(int intervalMs);
    void stopTestPattern();
    bool isTestPatternRunning() const { return m_patternTimer.isActive(); }
    // One frame of the pattern at a step (also for the demo's still shots).
    static QImage testPatternFrame(int step, const QSize &size);

signals:
    void aspectRatioChanged(float ratio);
    void frameReady();
    void firstFrameRenderedChanged();
    void previewingChanged();

private:
    void noteFirstFrame();

    const bool m_useConferaRenderer;
    mutable QMutex m_mutex;
    QImage m_frame;
    float m_aspectRatio = 16.0f / 9.0f;
    bool m_firstFrameRendered = false;
    bool m_previewing = false;
    QTimer m_patternTimer;
    int m_patternStep = 0;
};

// The core's video renderer factory: a new renderer of the kind the flag
// selects, which the caller owns. `item` is the client item it draws for;
// the stand-in needs nothing of it.
CoreVideoRenderer *createVideoRenderer(bool useConferaRenderer, QObject *item);
