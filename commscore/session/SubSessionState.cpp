/*
 * Holds the value and emits valueChanged after storing it, so receivers read the new one.
 */
#include "commscore/session/SubSessionState.h"

SubSessionState::SubSessionState(QObject *parent)
    : QObject(parent)
{
}

SubSessionState::~SubSessionState() = default;

bool SubSessionState::setValue(int value)
{
    if (value == m_value)
        return false;
    m_value = value;
    emit valueChanged(value);
    return true;
}
