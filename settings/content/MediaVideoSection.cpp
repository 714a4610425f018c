// The video section of the Audio and Video page: the camera, and its video
// quality (or, in the meeting-guest mode, a switch instead), over the
// cameras of the context's media devices.

#include "settings/content/MediaSettingsContent.h"

#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreMediaDevices.h"
#include "commscore/media/CoreSourceItem.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/UserSettingKey.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"
#include "ui/framework/text/SharedTextFunctions.h"

// Builds the camera and quality drop-downs and keeps them in step with the core's video source.
// Data runs from the core into m_cameras and m_videoQualities, then out through list and name
// signals to the items; picks run back through the settings store. refreshCameras reloads the
// cameras and calls refreshVideoQuality, which settles the camera and quality code from stored
// values and the core. Both work without the items, so filling the section loads the data first
// and connects afterwards.
void MediaSettingsContent::fillVideoSection(SettingsSection *section, const SettingsContext &context,
                                            QObject *parent)
{
    using namespace SettingsItemTextId;
    refreshCameras();

    auto *camera = new SettingsItem(SettingsItemType::DropDown, this, Camera, parent);
    const QPointer<SettingsItem> guardedCamera(camera);
    bool ok = connectUserValue(camera, &MediaSettingsContent::refreshVideoQuality);
    // The connect call stands left of && so that it still runs when an earlier one failed; ok only
    // collects the result.
    ok = CHECKED_CONNECT(this, &MediaSettingsContent::camerasChanged, camera, &SettingsItem::valuesChanged) && ok;
    ok = CHECKED_CONNECT(this, &MediaSettingsContent::cameraChanged, camera,
                         [this, guardedCamera](const QString &name) { showAnnouncedName(guardedCamera, name); })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the camera:"), Camera);
    section->addItem(camera);
    // The signals of refreshCameras went out before this item was connected, so its first name is
    // set directly.
    showAnnouncedName(camera, storedDeviceName(Camera));

    if (context.kind() == SettingsContext::AlternateMode) {
        addStoredSwitch(section, VideoSectionSwitch, VideoSwitchSetting, parent);
        return;
    }
    auto *quality = new SettingsItem(SettingsItemType::DropDown, this, VideoQuality, parent);
    const QPointer<SettingsItem> guardedQuality(quality);
    // Names the page itself shows also raise valueChanged; without the isShowingCoreValue test
    // they would be stored as if the user had picked them.
    ok = CHECKED_CONNECT(quality, &SettingsItem::valueChanged, this, [this, guardedQuality](const QString &name) {
        if (guardedQuality && !guardedQuality->isShowingCoreValue())
            onVideoQualityChosen(name);
    });
    ok = CHECKED_CONNECT(this, &MediaSettingsContent::videoQualitiesChanged, quality, &SettingsItem::valuesChanged)
         && ok;
    ok = CHECKED_CONNECT(this, &MediaSettingsContent::videoQualityChanged, quality,
                         [this, guardedQuality](const QString &name) { showAnnouncedName(guardedQuality, name); })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the video quality:"), VideoQuality);
    section->addItem(quality);
    showAnnouncedName(quality, value(quality, false));
}

void MediaSettingsContent::refreshCameras()
{
    // Without a video interface the previous camera list stays and is announced again.
    if (CoreItemSource *video = videoInterface("list")) {
        m_cameras.clear();
        const QList<CoreSourceItem *> items = video->items();
        for (CoreSourceItem *item : items) {
            // Excluded items are skipped, so a position in m_cameras can differ from the position
            // in the core's list.
            if (!item->isExcluded())
                m_cameras.append({item->name(), item->identity()});
        }
    }
    // Runs before the stored camera name is read below, because it may write the camera setting.
    refreshVideoQuality();
    QStringList names;
    for (const MediaDevice &camera : qAsConst(m_cameras))
        names << camera.name;
    emit camerasChanged(names);
    emit cameraChanged(storedDeviceName(SettingsItemTextId::Camera));
}

QByteArray MediaSettingsContent::cameraIdForName(const QString &name) const
{
    for (const MediaDevice &camera : m_cameras) {
        if (camera.name == name)
            return camera.id;
    }
    return QByteArray();
}

int MediaSettingsContent::videoQualityCode(const QString &name) const
{
    // QMap iterates by ascending key: if codes 2 and 5 carried the same text, 2 would be returned.
    for (auto it = m_videoQualities.constBegin(); it != m_videoQualities.constEnd(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}

void MediaSettingsContent::refreshVideoQuality()
{
    CoreItemSource *video = videoInterface("refresh the video quality");
    if (!video)
        return;
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_storeOwner.data());
    const int defaultCode = video->defaultLevel();
    int code = store.read(UserSettingKey(VideoQualitySetting), defaultCode).toInt();
    // Zero counts as no choice; it is also what onVideoQualityChosen stores for a name that
    // matches no code.
    if (code == 0)
        code = defaultCode;
    const QByteArray id = storedId(CameraSetting);
    LOG(2) << "Stored camera id of" << id.size() << "bytes";

    CoreSourceItem *camera = nullptr;
    if (!id.isEmpty()) {
        camera = video->itemForIdentity(id);
    } else {
        camera = video->currentItem();
        // With no camera stored and none current, selecting null lets the core settle on one,
        // which is then asked for again.
        if (!camera && video->selectItem(nullptr))
            camera = video->currentItem();
    }
    bool fallback = false;
    if (!camera) {
        // A stored camera that is gone: the current one shows its
        // qualities, and nothing is stored for it.
        camera = video->currentItem();
        fallback = true;
    }
    if (!camera)
        return;
    // A level the camera already has overrides the stored code, and -1 means it has none. With 3
    // stored, an own level of 5 makes code 5, while -1 leaves 3.
    const int ownCode = camera->currentLevel();
    if (ownCode != -1)
        code = ownCode;
    camera->setLevel(code);
    // In the fallback case the selection is skipped too, so the missing camera's id stays stored
    // and can match again once it returns.
    if (!fallback && video->selectItem(camera)) {
        storeId(store, CameraSetting, camera->identity());
        store.write(UserSettingKey(VideoQualitySetting), code);
    }
    m_videoQualities.clear();
    const QList<int> codes = camera->supportedLevels();
    for (const int supported : codes) {
        m_videoQualities.insert(supported, trByKindCode(unsigned(supported)));
        LOG(1) << "Video quality" << supported;
    }
    emit videoQualitiesChanged(m_videoQualities.values());
    // A code the camera does not support has no map entry, so an empty name is announced.
    emit videoQualityChanged(m_videoQualities.value(code));
}

void MediaSettingsContent::onVideoQualityChosen(const QString &name)
{
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_storeOwner.data());
    // The name is looked up among the texts now in m_videoQualities, so it must be in the language
    // they were last built in.
    store.write(UserSettingKey(VideoQualitySetting), videoQualityCode(name));
    if (CoreItemSource *video = videoInterface("apply the video quality"))
        video->applyLevels();
}

void MediaSettingsContent::retranslateVideoQualities()
{
    // Only the texts change; the codes, and with them the order of the list, stay the same.
    for (auto it = m_videoQualities.begin(); it != m_videoQualities.end(); ++it)
        it.value() = trByKindCode(unsigned(it.key()));
    emit videoQualitiesChanged(m_videoQualities.values());
}
