#include "ui/framework/window/PageIncubationController.h"

#include "platform/CheckedConnect.h"
#include "ui/framework/window/EventTurnShare.h"

#include <QQmlEngine>

PageIncubationController::PageIncubationController(QObject *parent)
    : QObject(parent)
{
    // A zero timer: the next slice waits for the events that came meanwhile.
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    CHECKED_CONNECT(&m_turn, &QTimer::timeout, this, &PageIncubationController::incubateSlice);
}

void PageIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_turn.isActive())
        m_turn.start();
}

PageIncubationController *PageIncubationController::of(QQmlEngine *engine)
{
    return engine ? dynamic_cast<PageIncubationController *>(engine->incubationController()) : nullptr;
}

void PageIncubationController::holdSliceForFrame()
{
    // Only a slice already due is held: one that is not yet asked for
    // comes in a later turn anyway.
    if (m_turn.isActive())
        m_holdForFrame = true;
}

void PageIncubationController::incubateSlice()
{
    if (m_holdForFrame) {
        // Held once: the slice after it goes whatever windows show.
        m_holdForFrame = false;
        m_turn.start();
        return;
    }
    // A turn that another piece of deferred work has gets no slice too.
    EventTurnShare *share = EventTurnShare::instance();
    if (share && !share->take(EventTurnShare::PageSlice)) {
        m_turn.start();
        return;
    }
    incubateFor(SliceMs);
    if (incubatingObjectCount() > 0)
        m_turn.start();
}
