/*
 * Passes the pages' choices on to the audio device and turns the device's signals into the
 * property notifications the pages follow. The device is held through a QPointer that becomes null
 * when the device is deleted, so each access checks it first. The constructor puts the stored mode
 * back before it connects to the device, and the destructor stores the mode the device has by
 * then.
 */
#include "ui/mainwindow/MediaAudioHelper.h"

#include "commscore/media/CoreAudioDevice.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QSignalBlocker>

MediaAudioHelper::MediaAudioHelper(CoreAudioDevice *device, QObject *parent)
    : QObject(parent)
    , m_device(device)
{
    {
        // The mode of the last run goes back on the device.
        const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        // With nothing stored, the fallback is the device's current mode, so the device is set to
        // what it already has.
        setDeviceMode(scope.read(scope.makeKey(DeviceModeSetting), deviceMode()).toInt());
    }
    if (device) {
        CHECKED_CONNECT(device, &CoreAudioDevice::switchStateChanged, this,
                        &MediaAudioHelper::onDeviceSwitchChanged);
        CHECKED_CONNECT(device, &CoreAudioDevice::modeChanged, this,
                        &MediaAudioHelper::onDeviceModeChanged);
        CHECKED_CONNECT(device, &CoreAudioDevice::headsetChanged, this,
                        &MediaAudioHelper::onDeviceHeadsetChanged);
    } else {
        LOG(4) << "Audio helper without a device: its changes are not followed";
    }
}

MediaAudioHelper::~MediaAudioHelper()
{
    // Without a device there is no mode to keep; the one stored stays.
    if (!m_device) {
        LOG(2) << "No audio device: the stored device mode is kept";
        return;
    }
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.write(scope.makeKey(DeviceModeSetting), m_device->mode()))
        LOG(3) << "The audio device mode could not be stored";
}

int MediaAudioHelper::deviceMode() const
{
    return m_device ? m_device->mode() : 0;
}

bool MediaAudioHelper::deviceSwitch() const
{
    return m_device && m_device->switchState(0);
}

bool MediaAudioHelper::usingHeadset() const
{
    return m_device && m_device->isHeadset();
}

void MediaAudioHelper::setDeviceMode(int mode)
{
    if (m_device)
        m_device->setMode(mode);
}

void MediaAudioHelper::setDeviceSwitch(bool on)
{
    // Nothing is emitted here: deviceSwitchChanged follows only when the device reports the change
    // through onDeviceSwitchChanged.
    if (m_device)
        m_device->setSwitchState(on);
}

void MediaAudioHelper::setIsUsingHeadset(bool headset)
{
    if (!m_device)
        return;
    // The device reports a change itself; the helper announces the choice
    // once, also when it was already so.
    QSignalBlocker blocker(this);
    // If the device reports the change during this call, onDeviceHeadsetChanged emits into the
    // blocked helper and that signal is dropped. Unblocking must come before the emit below, or
    // that one would be lost as well.
    m_device->setHeadset(headset);
    blocker.unblock();
    emit usingHeadsetChanged(headset);
}

void MediaAudioHelper::onDeviceSwitchChanged()
{
    emit deviceSwitchChanged(deviceSwitch());
}

void MediaAudioHelper::onDeviceModeChanged()
{
    emit deviceModeChanged(deviceMode());
}

void MediaAudioHelper::onDeviceHeadsetChanged(bool headset)
{
    emit usingHeadsetChanged(headset);
}
