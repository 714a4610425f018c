/*
 * Filters the window's events and keeps two rectangles: the last one seen in the normal state and
 * the last one that settled. A move or resize in that state restarts one timer, which promotes the
 * first to the second; a change out of the state stops it.
 */
#include "ui/framework/window/NormalGeometryKeeper.h"

#include <QEvent>
#include <QWindow>

NormalGeometryKeeper::NormalGeometryKeeper(QWindow *window)
    : QObject(window)
    , m_window(window)
{
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(settleMs);
    connect(&m_settleTimer, &QTimer::timeout, this, [this] {
        if (inNormalState())
            m_settled = m_pending;
    });
    if (window) {
        window->installEventFilter(this);
        // A window already shown counts at once, as no event may follow to start the timer.
        if (window->isVisible() && inNormalState())
            m_settled = window->geometry();
    }
}

QRect NormalGeometryKeeper::normalGeometry(const QRect &fallback) const
{
    if (!m_window)
        return fallback;
    if (inNormalState())
        return m_window->geometry();
    return m_settled.isValid() ? m_settled : fallback;
}

void NormalGeometryKeeper::settle(const QRect &geometry)
{
    // Otherwise a pending rectangle would replace this one when the timer fires.
    m_settleTimer.stop();
    m_settled = geometry;
}

bool NormalGeometryKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            noteGeometry();
            break;
        case QEvent::WindowStateChange:
            if (inNormalState())
                noteGeometry();
            else
                m_settleTimer.stop();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool NormalGeometryKeeper::inNormalState() const
{
    return m_window
        && !(m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

void NormalGeometryKeeper::noteGeometry()
{
    if (!inNormalState())
        return;
    m_pending = m_window->geometry();
    // Starting a running timer begins the wait again: moves at 0 and 150 ms settle at 350 ms.
    m_settleTimer.start();
}
