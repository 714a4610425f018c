#pragma once

#include <QObject>
#include <QQmlIncubationController>
#include <QTimer>

// Makes the objects that are incubated asynchronously on the shared engine
// (window pages, asynchronous loaders) a slice at a time, one slice per turn
// of the event loop, so that input, timers and frames run between the slices.
// A window's own controller would serve the engine only while that window
// lives; this one lives as long as the engine.
class PageIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    // How long one slice may take: a third of a 60 Hz frame.
    static constexpr int SliceMs = 5;

    explicit PageIncubationController(QObject *parent = nullptr);

    // The engine's controller when it is one of these, else null.
    static PageIncubationController *of(QQmlEngine *engine);

    // A window was just shown (a page made in the last slice, say): its
    // first frame is drawn once the window system's events of this turn are
    // handled, which comes after the timers. A slice due in this turn waits
    // for the next one, so that the frame and the slice do not add up in one
    // turn; the frame of a page that costs a third of a frame to make and a
    // frame to draw then fits its turn.
    void holdSliceForFrame();

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void incubateSlice();

    QTimer m_turn;
    bool m_holdForFrame = false;
};
