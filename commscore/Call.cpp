/*
 * Stores a call's state, then signals it; repeats are ignored.
 */
#include "Call.h"

Call::Call(QObject *parent)
    : QObject(parent)
{
}

Call::~Call() = default;

void Call::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}
