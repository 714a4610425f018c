/*
 * Holds one boolean and emits valueChanged only when setValue really alters it.
 */
#include "commscore/settings/CoreLiveSwitch.h"

CoreLiveSwitch::CoreLiveSwitch(QObject *parent)
    : QObject(parent)
{
}

CoreLiveSwitch::~CoreLiveSwitch() = default;

void CoreLiveSwitch::setValue(bool on)
{
    if (on == m_value)
        return;
    m_value = on;
    emit valueChanged(on);
}
