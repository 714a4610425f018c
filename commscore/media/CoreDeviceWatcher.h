#pragma once

// Watches the media devices of the signed-in account's calls for the pages:
// whether a device to take a call with is found (the account's audio
// device). The UI controller's core base owns one per account.

#include <QObject>
#include <QPointer>

class CoreAccount;
class CoreAudioDevice;

class CoreDeviceWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool deviceFound READ deviceFound NOTIFY deviceFoundChanged)

public:
    explicit CoreDeviceWatcher(CoreAccount *account, QObject *parent = nullptr);
    ~CoreDeviceWatcher() override;

    bool deviceFound() const { return !m_device.isNull(); }

signals:
    // The device went (the core removed it).
    void deviceFoundChanged(bool found);

private:
    QPointer<CoreAudioDevice> m_device;
};
