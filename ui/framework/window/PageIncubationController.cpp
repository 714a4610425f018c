#include "ui/framework/window/PageIncubationController.h"

#include "platform/CheckedConnect.h"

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

void PageIncubationController::incubateSlice()
{
    incubateFor(SliceMs);
    if (incubatingObjectCount() > 0)
        m_turn.start();
}
