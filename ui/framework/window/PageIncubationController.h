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

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void incubateSlice();

    QTimer m_turn;
};
