/*
 * Keeps a call device's settings; each setter stores first and then signals, and an equal value
 * ends early, so setters connected to each other cannot loop.
 */
#include "commscore/media/CoreAudioDevice.h"

CoreAudioDevice::CoreAudioDevice(QObject *parent)
    : QObject(parent)
{
}

CoreAudioDevice::~CoreAudioDevice() = default;

void CoreAudioDevice::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

bool CoreAudioDevice::switchState(int channel) const
{
    // Channels other than 0 read false even while the switch is on.
    return channel == 0 && m_switch;
}

void CoreAudioDevice::setSwitchState(bool on)
{
    if (on == m_switch)
        return;
    m_switch = on;
    emit switchStateChanged();
}

void CoreAudioDevice::setHeadset(bool headset)
{
    if (headset == m_headset)
        return;
    m_headset = headset;
    emit headsetChanged(headset);
}
