/*
 * Bundles a core object's audio and video device interfaces in one child object that is found
 * again by its name. Construction makes the audio side, takes the object's shared item source,
 * gives it a camera if it is empty, and ties the headset state to the account's audio device.
 * After that the object only tracks the busy flag and lets either interface be deleted.
 */
#include "commscore/media/CoreMediaDevices.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/media/CoreAudioDevices.h"
#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreSourceItem.h"
#include "platform/CheckedConnect.h"

namespace {
const char devicesObjectName[] = "coreMediaDevices";

// The video quality codes a built-in camera offers.
const QList<int> builtInQualities{12, 20, 30};
} // namespace

CoreMediaDevices::CoreMediaDevices(QObject *coreObject)
    : QObject(coreObject)
    , m_audio(new CoreAudioDevices(this))
    , m_video(CoreItemSource::forAccount(coreObject))
{
    setObjectName(QLatin1String(devicesObjectName));
    // forAccount may return a source that already has items; the camera goes only into an empty
    // one, where it also becomes current.
    if (m_video->items().isEmpty()) {
        auto *camera = new CoreSourceItem(QByteArrayLiteral("camera-built-in"), QStringLiteral("Integrated Camera"));
        camera->setSupportedLevels(builtInQualities);
        m_video->addItem(camera);
    }
    auto *account = qobject_cast<CoreAccount *>(coreObject);
    if (CoreAudioDevice *device = account ? account->audioDevice() : nullptr) {
        // The present state is copied first, because the signal connected below tells only of
        // later changes.
        m_audio->setHeadsetPresent(device->isHeadset());
        CHECKED_CONNECT(device, &CoreAudioDevice::headsetChanged, m_audio.data(),
                        &CoreAudioDevices::setHeadsetPresent);
    }
}

CoreMediaDevices::~CoreMediaDevices() = default;

CoreMediaDevices *CoreMediaDevices::forObject(QObject *coreObject)
{
    if (!coreObject)
        return nullptr;
    if (auto *existing = coreObject->findChild<CoreMediaDevices *>(QLatin1String(devicesObjectName),
                                                                   Qt::FindDirectChildrenOnly))
        return existing;
    return new CoreMediaDevices(coreObject);
}

void CoreMediaDevices::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

void CoreMediaDevices::removeAudio()
{
    // Deleting the object clears the QPointer, so audio() answers null from here on; a second call
    // deletes null, which does nothing.
    delete m_audio.data();
}

void CoreMediaDevices::removeVideo()
{
    delete m_video.data();
}
