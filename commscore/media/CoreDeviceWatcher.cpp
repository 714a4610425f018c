/*
 * Takes the account's audio device once, at construction, and reports its destruction as no device
 * being found; a null account means none is found from the start.
 */
#include "commscore/media/CoreDeviceWatcher.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/media/CoreAudioDevice.h"

CoreDeviceWatcher::CoreDeviceWatcher(CoreAccount *account, QObject *parent)
    : QObject(parent)
    , m_device(account ? account->audioDevice() : nullptr)
{
    if (m_device)
        connect(m_device.data(), &QObject::destroyed, this, [this] { emit deviceFoundChanged(false); });
}

CoreDeviceWatcher::~CoreDeviceWatcher() = default;
