/*
 * Reports when each Qt Quick window swaps its first frame and, when the environment asks for it,
 * prints that time and the process tree's memory, then quits the application. An event filter on
 * the application object catches windows as they are shown, and each one gets a connection that
 * fires once. The printed lines have the name-then-values form that the benchmark runner parses.
 */
#include "bench/probe/FirstFrameProbe.h"

#include "bench/probe/ProcessMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <time.h>

FirstFrameProbe::FirstFrameProbe(QObject *parent)
    : QObject(parent)
{
    // Windows shown already are watched too; later ones announce themselves
    // with their show event.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quickWindow = qobject_cast<QQuickWindow *>(window))
            watch(quickWindow);
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

qint64 FirstFrameProbe::monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool FirstFrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *window = qobject_cast<QQuickWindow *>(watched))
            watch(window);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameProbe::watch(QQuickWindow *window)
{
    // A window hidden and shown again sends another Show event; without this check it would be
    // connected twice and report a second "first" frame.
    if (m_watched.contains(window))
        return;
    m_watched.append(window);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, window, connection] {
            // Frames keep being swapped for as long as the window draws, so the connection removes
            // itself at the first one. The shared handle lets the lambda reach a connection that
            // exists only after connect returns. Being direct, it takes the time on the thread
            // that swapped the frame, with no wait for the event loop.
            disconnect(*connection);
            emit firstFrame(window, monotonicNs());
        },
        Qt::DirectConnection);
}

bool FirstFrameProbe::exitAtFirstFrameWhenAsked()
{
    if (!qEnvironmentVariableIsSet("LUMERIS_EXIT_AT_FIRST_FRAME") || !QCoreApplication::instance())
        return false;
    // Being set is what counts: "0" still turns the probe on, with no idle time before the memory
    // reading. Negative or non-numeric values also become 0.
    const int idleMs = qMax(0, qEnvironmentVariableIntValue("LUMERIS_EXIT_AT_FIRST_FRAME"));
    auto *probe = new FirstFrameProbe(QCoreApplication::instance());
    connect(probe, &FirstFrameProbe::firstFrame, probe, [probe, idleMs](QQuickWindow *window, qint64 ns) {
        // Only the first window counts.
        disconnect(probe, &FirstFrameProbe::firstFrame, nullptr, nullptr);
        std::printf("first-frame %lld %s\n", static_cast<long long>(ns), window->metaObject()->className());
        std::fflush(stdout);
        // The exit happens in the timer's callback, so the memory line is out before the event
        // loop ends with code 0.
        QTimer::singleShot(idleMs, probe, [] {
            std::printf("memory-kb %lld\n", static_cast<long long>(ProcessMemory::treeKb()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    return true;
}
