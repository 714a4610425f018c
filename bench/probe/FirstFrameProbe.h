#pragma once

// Reports the first frame of every Qt Quick window of the process, with the
// time it was drawn on the system's monotonic clock, which every process of
// the machine shares: a benchmark that notes the clock before it starts a
// program learns from the program's report how long the program took to
// draw. The client also uses it to hold back start work that no window
// needs before its first frame.
//
// The client program and the benchmarks' bare window end at their first
// frame when the environment variable LUMERIS_EXIT_AT_FIRST_FRAME is set:
// they print "first-frame <nanoseconds> <window class>" on standard output,
// stay idle for the number of milliseconds the variable gives (0 when it is
// not a number), print "memory-kb <kilobytes>" (ProcessMemory::treeKb of the
// process) and end.

#include <QObject>
#include <QPointer>

class QQuickWindow;

class FirstFrameProbe : public QObject
{
    Q_OBJECT

public:
    explicit FirstFrameProbe(QObject *parent = nullptr);

    // Nanoseconds on the monotonic clock.
    static qint64 monotonicNs();

    // Installs the exit at the first frame when LUMERIS_EXIT_AT_FIRST_FRAME
    // is set; call once the application object exists. True when installed.
    static bool exitAtFirstFrameWhenAsked();

signals:
    // Once per window, right after its first frame was drawn.
    void firstFrame(QQuickWindow *window, qint64 monotonicNs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);

    QList<QPointer<QQuickWindow>> m_watched;
};
