#include "ui/sessions/manager/SessionMenuBarQueue.h"

#include "platform/CheckedConnect.h"
#include "ui/framework/window/EventTurnShare.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

SessionMenuBarQueue::SessionMenuBarQueue(QObject *parent)
    : QObject(parent)
{
    // A zero timer fires once per turn, however many wait.
    m_timer.setInterval(0);
    CHECKED_CONNECT(&m_timer, &QTimer::timeout, this, &SessionMenuBarQueue::buildNext);
}

void SessionMenuBarQueue::add(CommsSessionUiData *session)
{
    if (!session)
        return;
    m_pending.append(session);
    if (!m_timer.isActive()) {
        // The sessions of this turn add their rows to the main window, which
        // draws them in the next turn: the first menus wait a turn more so
        // as not to add to that frame.
        m_waitOneTurn = true;
        m_timer.start();
    }
}

void SessionMenuBarQueue::buildNext()
{
    if (m_waitOneTurn) {
        m_waitOneTurn = false;
        return;
    }
    // Sessions that went or built their menus meanwhile take no turn.
    while (!m_pending.isEmpty() && (!m_pending.constFirst() || m_pending.constFirst()->hasMenuBar()))
        m_pending.removeFirst();
    if (m_pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    // A turn that a slice of a page or a new session's window has builds
    // no menus.
    EventTurnShare *share = EventTurnShare::instance();
    if (share && !share->take(EventTurnShare::SessionMenuBar))
        return;
    m_pending.takeFirst()->menuBarHandler();
    if (m_pending.isEmpty())
        m_timer.stop();
}
