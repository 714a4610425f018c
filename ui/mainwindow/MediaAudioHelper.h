#pragma once

// The core's audio device in front of the pages: whether the call audio
// goes to the headset (QML usingHeadset, setIsUsingHeadset) and the
// device's mode and switch. The mode is kept across runs in global stored
// setting 45: put back on the device at start, stored again when the helper
// goes. Without a device (none, or deleted by the core) everything reads 0
// or false and the setters do nothing.
//
// Made by the UI controller (when audio calls are configured and the core
// has a device), published by every window as mediaAudioHelper.

#include "commscore/media/CoreAudioDevice.h"

#include <QObject>
#include <QPointer>

class MediaAudioHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int deviceMode READ deviceMode NOTIFY deviceModeChanged)
    Q_PROPERTY(bool deviceSwitch READ deviceSwitch NOTIFY deviceSwitchChanged)
    Q_PROPERTY(bool usingHeadset READ usingHeadset NOTIFY usingHeadsetChanged)

public:
    // The global stored setting that keeps the device's mode.
    static constexpr int DeviceModeSetting = 45;

    explicit MediaAudioHelper(CoreAudioDevice *device, QObject *parent = nullptr);
    ~MediaAudioHelper() override;

    int deviceMode() const;
    bool deviceSwitch() const;
    bool usingHeadset() const;
    // Whether the call audio goes to a headset now; false without a device.
    Q_INVOKABLE bool isHeadsetConnected() const { return usingHeadset(); }

signals:
    void deviceModeChanged(int mode);
    void deviceSwitchChanged(bool on);
    void usingHeadsetChanged(bool headset);

public slots:
    void setDeviceMode(int mode);
    void setDeviceSwitch(bool on);
    // Emits usingHeadsetChanged with the value given, also when the device
    // was already there.
    void setIsUsingHeadset(bool headset);
    void onDeviceSwitchChanged();
    void onDeviceModeChanged();
    // A headset plugged in or removed: the pages and menus follow.
    void onDeviceHeadsetChanged(bool headset);

private:
    QPointer<CoreAudioDevice> m_device;
};
