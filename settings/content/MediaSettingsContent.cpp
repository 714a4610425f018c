// The Audio and Video page: its binding to the media devices of the
// context's core object, the item texts, the audio devices with their
// stored choices, the level meter and the command button. The ring tone
// row is in MediaRingTone.cpp, the cameras in MediaVideoSection.cpp.

#include "settings/content/MediaSettingsContent.h"

#include "commscore/media/CoreAudioDevices.h"
#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreMediaDevices.h"
#include "commscore/media/CoreSourceItem.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/model/ActionRegistry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/MediaSettingsHooks.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "ui/framework/window/SharedHelpers.h"

// Shared with the ring tone row (MediaRingTone.cpp).
MediaSettingsHooks &mediaSettingsHooks();

#include <QAction>
#include <QEvent>
#include <QTimer>

// Keeps the page's items in step with two sources, the core's device lists and the ids in the
// user's settings store. fillSection binds to the context and fills a section by its kind;
// refreshAudioDevices reads the lists again and announces first the names, then the indices, which
// the drop-downs follow. A pick of an audio device is stored as an id before the item's value
// changes, and that value change makes the core reload and apply its devices. m_storingPick
// separates picks from indices that are merely shown. The level meter runs on a timer while the
// page is active.
MediaSettingsHooks &mediaSettingsHooks()
{
    // A static inside the function is made at the first call, so the hooks exist however early
    // they are asked for, and every caller gets the same object.
    static MediaSettingsHooks hooks;
    return hooks;
}

namespace {

// The names keep the order of the list, so an index into the names is also an index into the
// devices. currentIndexEdited and pickDevice depend on this.
QStringList deviceNamesOf(const QList<MediaDevice> &list)
{
    QStringList names;
    names.reserve(list.size());
    for (const MediaDevice &device : list)
        names << device.name;
    return names;
}

// A context without a configuration counts as switched off, which leaves the section asking for it
// empty.
bool mediaConfigurationOn(const SettingsContext &context, int id)
{
    const CoreConfiguration *configuration = context.configuration();
    return configuration && configuration->boolValue(id);
}

} // namespace

MediaSettingsContent::MediaSettingsContent(QObject *parent)
    : SettingsPageContent(parent)
{
    // Qt sends QEvent::LanguageChange to widgets and windows, not to a plain object like this one;
    // the registration is what brings it to event() below.
    LanguageChangeNotifier::addObject(this);
}

MediaSettingsContent::~MediaSettingsContent()
{
    // The core's metering was started by this page and must end with it. The timer is a child
    // object and still exists here, since children are deleted later, in the QObject destructor.
    stopLevelMeter();
}

// The hooks are shared by all pages of this kind, so they need to be set before a page is filled:
// fillCommandSection asks for the action registry while filling and not again later.
void MediaSettingsContent::setHooks(const MediaSettingsHooks &newHooks)
{
    mediaSettingsHooks() = newHooks;
}

void MediaSettingsContent::bindToContext(const SettingsContext &context)
{
    // Store owner and sign-in state are taken over before the early return below, so they follow
    // the context even when the media devices stay the same.
    m_storeOwner = context.userSettings();
    m_signedIn = context.kind() == SettingsContext::Account;
    CoreMediaDevices *devices = CoreMediaDevices::forObject(context.service());
    // Each call of fillSection comes through here. Without the comparison, filling three sections
    // would connect the same devices three times, and one change of the devices would refresh the
    // lists three times.
    if (!devices || devices == m_mediaDevices)
        return;
    m_mediaDevices = devices;
    // One signal is connected to another, so the busy state passes through the page to the play
    // button without a slot between them.
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(devices, &CoreMediaDevices::busyChanged, this,
                                                          &MediaSettingsContent::ringTonePlayBlocked)),
                        QStringLiteral("Following the core's sound state:"), SettingsItemTextId::RingTonePlay);
    // Audio and video are looked up separately: either can be lacking while the other is still
    // followed.
    if (CoreAudioDevices *audio = devices->audio())
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(audio, &CoreAudioDevices::devicesChanged, this,
                                                              &MediaSettingsContent::refreshAudioDevices)),
                            QStringLiteral("Following the audio devices:"), SettingsItemTextId::AudioOutputDevices);
    if (CoreItemSource *video = devices->video())
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(video, &CoreItemSource::devicesChanged, this,
                                                              &MediaSettingsContent::refreshCameras)),
                            QStringLiteral("Following the cameras:"), SettingsItemTextId::Camera);
}

// The operation text serves the log line alone. The result may be null, and callers have to test
// it before use.
CoreAudioDevices *MediaSettingsContent::audioInterface(const char *operation) const
{
    CoreAudioDevices *audio = m_mediaDevices ? m_mediaDevices->audio() : nullptr;
    if (!audio)
        LOG(4) << "No audio devices to" << operation;
    return audio;
}

CoreItemSource *MediaSettingsContent::videoInterface(const char *operation) const
{
    CoreItemSource *video = m_mediaDevices ? m_mediaDevices->video() : nullptr;
    if (!video)
        LOG(4) << "No cameras to" << operation;
    return video;
}

void MediaSettingsContent::setActive(bool active)
{
    SettingsPageContent::setActive(active);
    if (active) {
        // A chosen sound file may have gone while the page was away.
        if (m_ringToneItem)
            rebuildRingTones();
        // Does nothing while the audio section has not been filled, as there is no timer yet;
        // fillAudioSection then starts the meter itself.
        startLevelMeter();
    } else {
        stopLevelMeter();
    }
}

void MediaSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent)
{
    // The fill functions read the store owner and the media devices from members, so the binding
    // has to come before them.
    bindToContext(context);
    switch (section->type()) {
    case SettingsSectionType::AudioDevices:
        fillAudioSection(section, context, parent);
        break;
    case SettingsSectionType::VideoDevices:
        fillVideoSection(section, context, parent);
        break;
    case SettingsSectionType::MediaCommand:
        fillCommandSection(section, context, parent);
        break;
    default:
        LOG(4) << "The Audio and Video page has no section of kind" << section->type();
        break;
    }
}

bool MediaSettingsContent::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The first entries of the device lists are translated texts.
        refreshAudioDevices();
        // Returns by itself when the page has no ring tone row, so no test is needed here.
        rebuildRingTones();
        retranslateVideoQualities();
    }
    // The event is passed on to the base class after the lists are refreshed; handling it here
    // does not consume it.
    return SettingsPageContent::event(event);
}

// ---- item texts --------------------------------------------------------------------

QString MediaSettingsContent::description(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    // The fixed end of the two headings.
    const QString headingSuffix = QStringLiteral(":");
    switch (item->textId()) {
    case Headset:
        return tr("Headset") + headingSuffix;
    case Speakers:
        return tr("Speakers") + headingSuffix;
    case HeadsetOutputDevice:
    case SpeakersOutputDevice:
        return tr("Output device");
    case HeadsetInputDevice:
    case SpeakersInputDevice:
        return tr("Input device");
    case AudioLevel:
        return tr("Microphone level");
    case AudioSectionSwitch:
        return tr("Use these audio devices");
    case RingDevice:
        return tr("Ring on");
    case RingToneRow:
        return tr("Ring tone");
    case RingTone:
        // The row around the drop-down carries the text. The case is still needed, because an item
        // without one is reported as missing its description.
        return QString();
    case RingTonePlay:
        // The sign is a right-pointing triangle, the usual symbol for playing, and needs no
        // translation.
        return QString(QChar(0x25BA));
    case Camera:
        return tr("Camera");
    case VideoSectionSwitch:
        return tr("Use this camera");
    case VideoQuality:
        return tr("Video quality");
    case MediaCommandButton:
        return tr("Test with a call to voice mail");
    default:
        // A text id without a case is reported when the text is first asked for, not again at each
        // change of language.
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No description on the Audio and Video page:"),
                                item->textId());
        return QString();
    }
}

QString MediaSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->errorTextId()) {
    case NoError:
        return QString();
    case RingToneFileMissing:
        return tr("The chosen sound file is gone; the default tone rings instead.");
    case RingToneFileRefused:
        // Formats and size are written out by hand here: a change to ringToneFileSuffixes or
        // MaximumRingToneFileSize needs this sentence, and its translations, changed too.
        return tr("Only a sound file (WAV, MP3 or OGG) of at most 5 MB can be a ring tone.");
    case RingToneNotPlayable:
        return tr("The sound file cannot be read, so nothing plays.");
    case ChosenDeviceAbsent:
        return tr("The chosen device is not present; the default is used until it is back.");
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No error text on the Audio and Video page:"),
                                item->errorTextId());
        return QString();
    }
}

// Headset and speakers share one list per direction. Only their stored choices differ, and those
// come from value().
QStringList MediaSettingsContent::values(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case HeadsetOutputDevice:
    case SpeakersOutputDevice:
        return deviceNamesOf(m_outputDevices);
    case HeadsetInputDevice:
    case SpeakersInputDevice:
        return deviceNamesOf(m_inputDevices);
    case RingDevice:
        return deviceNamesOf(m_ringDevices);
    case RingTone:
        return namesOfPairs(m_ringTones);
    case Camera:
        return deviceNamesOf(m_cameras);
    case VideoQuality:
        return m_videoQualities.values();
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No choices on the Audio and Video page:"), item->textId());
        return QStringList();
    }
}

QString MediaSettingsContent::value(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case HeadsetOutputDevice:
    case HeadsetInputDevice:
    case SpeakersOutputDevice:
    case SpeakersInputDevice:
    case RingDevice:
    case Camera:
        // The name is worked out from the stored id at each call, so it follows both a new choice
        // and a refreshed list.
        return storedDeviceName(item->textId());
    case RingTone:
        return m_ringTone;
    case VideoQuality: {
        // The quality belongs to the current camera and is not kept by the page. The devices are
        // asked directly, not through videoInterface, so a page without a camera does not log an
        // error just for being shown.
        CoreItemSource *video = m_mediaDevices ? m_mediaDevices->video() : nullptr;
        CoreSourceItem *camera = video ? video->currentItem() : nullptr;
        return camera ? m_videoQualities.value(camera->currentLevel()) : QString();
    }
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No value on the Audio and Video page:"), item->textId());
        return QString();
    }
}

bool MediaSettingsContent::valueEdited(SettingsItem *item, const QString &text)
{
    using namespace SettingsItemTextId;
    // The log gets the length and not the text, which can be a device name or the name of a sound
    // file.
    LOG(1) << "Audio and Video page:" << settingsTextIdName(item->textId()) << "edited, text of length"
           << text.size();
    switch (item->textId()) {
    case HeadsetOutputDevice:
    case HeadsetInputDevice:
    case SpeakersOutputDevice:
    case SpeakersInputDevice:
    case RingDevice:
        // The choice came as an index already.
        return true;
    case RingTone:
        pickRingTone(text);
        return true;
    case Camera: {
        CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_storeOwner.data());
        // The drop-down hands over a name, but the id is what is stored.
        storeId(store, CameraSetting, cameraIdForName(text));
        return true;
    }
    case VideoQuality: {
        CoreItemSource *video = videoInterface("set a video quality");
        // Without a current camera the chosen quality has nowhere to go and is dropped; the edit
        // still counts as handled.
        if (CoreSourceItem *camera = video ? video->currentItem() : nullptr)
            camera->setLevel(videoQualityCode(text));
        return true;
    }
    default:
        checkItemConnection(false, QStringLiteral("No edit on the Audio and Video page:"), item->textId());
        return false;
    }
}

bool MediaSettingsContent::currentIndexEdited(SettingsItem *item, int index)
{
    using namespace SettingsItemTextId;
    LOG(1) << "Audio and Video page:" << settingsTextIdName(item->textId()) << "picked at" << index;
    switch (item->textId()) {
    case HeadsetOutputDevice:
    case HeadsetInputDevice:
    case SpeakersOutputDevice:
    case SpeakersInputDevice:
    case RingDevice: {
        // The id has to be in the store before setValue below: the value change leads to
        // applyAudioDevices, which makes the core reload its device settings.
        pickDevice(item->textId(), index);
        // A fresh pick comes from the present list, so a note that the earlier choice is absent no
        // longer holds.
        if (item->errorTextId() != NoError)
            item->setErrorTextId(NoError);
        // The drop-down hands its pick as an index only: its value follows,
        // and the value change applies the devices.
        const QList<MediaDevice> *list = deviceList(item->textId());
        // pickDevice refuses an index outside the list but does not report that back, so the range
        // is tested here again before the name is read.
        if (index >= 0 && index < list->size())
            item->setValue(list->at(index).name);
        return true;
    }
    case Camera:
    case VideoQuality: {
        // These choose by name: the pick becomes the item's value.
        const QStringList names = values(item, false);
        if (index >= 0 && index < names.size())
            item->setValue(names.at(index));
        return true;
    }
    // Nothing to do for the index: the ring tone is chosen by its text, which valueEdited passes
    // to pickRingTone.
    case RingTone:
        return true;
    default:
        checkItemConnection(false, QStringLiteral("No pick on the Audio and Video page:"), item->textId());
        return false;
    }
}

// ---- audio devices -----------------------------------------------------------------

bool MediaSettingsContent::connectUserValue(SettingsItem *item, void (MediaSettingsContent::*slot)())
{
    const QPointer<SettingsItem> guarded(item);
    // Runs the slot for changes made by the user and not for values the page shows by itself.
    // Without that test, each refresh of the lists would make the core reload and apply its
    // devices.
    return CHECKED_CONNECT(item, &SettingsItem::valueChanged, this, [this, guarded, slot] {
        if (guarded && !guarded->isShowingCoreValue())
            (this->*slot)();
    });
}

void MediaSettingsContent::showAnnouncedName(SettingsItem *item, const QString &name)
{
    if (!item)
        return;
    showCoreValue(item, name);
    // A name that is not among the item's values gives -1, so no entry is selected while the name
    // itself is still shown.
    showCoreCurrentIndex(item, values(item, false).indexOf(name));
}

// Two drop-downs may share a list signal, but each needs an index signal of its own, since headset
// and speakers keep separate choices. The device list must be filled before the call, because the
// stored device is looked up in it at the end.
SettingsItem *MediaSettingsContent::addDeviceDropDown(SettingsSection *section, int textId, QObject *parent,
                                                      void (MediaSettingsContent::*listSignal)(const QStringList &),
                                                      void (MediaSettingsContent::*indexSignal)(int))
{
    auto *item = new SettingsItem(SettingsItemType::DropDown, this, textId, parent);
    // The connection helper returns whether it succeeded; the results are gathered in one flag and
    // checked once after the last connection.
    bool ok = connectUserValue(item, &MediaSettingsContent::applyAudioDevices);
    ok = CHECKED_CONNECT(this, listSignal, item, &SettingsItem::valuesChanged) && ok;
    const QPointer<SettingsItem> guarded(item);
    ok = CHECKED_CONNECT(this, indexSignal, item,
                         [this, guarded](int index) {
                             if (!guarded)
                                 return;
                             // A re-matched input of the user's pick is the
                             // user's; what the page announces by itself
                             // is only shown.
                             if (m_storingPick)
                                 guarded->setCurrentIndex(index);
                             else
                                 showDeviceIndex(guarded, index);
                         })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding a device choice:"), textId);
    section->addItem(item);
    // The drop-down shows the stored device from the start.
    showDeviceIndex(item, storedDeviceIndex(textId));
    return item;
}

// Shows an index as the page's own announcement and sets or clears the note about an absent
// device. The item must be one of the device drop-downs, because deviceList has no list for other
// ids.
void MediaSettingsContent::showDeviceIndex(SettingsItem *item, int index)
{
    showCoreCurrentIndex(item, index);
    const QList<MediaDevice> *list = deviceList(item->textId());
    if (index >= 0 && index < list->size())
        showCoreValue(item, list->at(index).name);
    // A chosen device that is away stays chosen: the drop-down says so
    // while it shows the default instead.
    const QByteArray id = storedId(deviceSetting(item->textId()));
    // An empty id means that nothing was chosen, which cannot be absent. With a stored id that
    // matches neither entry of a list of two, present stays false: the default is shown at index 0
    // together with the note.
    bool present = id.isEmpty();
    for (const MediaDevice &device : *list)
        present = present || device.id == id;
    const int note = present ? SettingsItemTextId::NoError : SettingsItemTextId::ChosenDeviceAbsent;
    // The text is set on a change only, so a refresh that alters nothing does not announce the
    // error text again.
    if (item->errorTextId() != note)
        item->setErrorTextId(note);
}

SettingsItem *MediaSettingsContent::addStoredSwitch(SettingsSection *section, int textId, int setting,
                                                    QObject *parent)
{
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_storeOwner.data());
    // A setting that was never written reads as false, so the switch starts switched off.
    const bool on = store.read(UserSettingKey(setting), false).toBool();
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, parent);
    // The entry keeps the store owner as it is, also when there is none.
    auto *entry = new ConfigValueEntry(setting, on, m_storeOwner.data(), parent);
    bindOn(item, entry);
    section->addItem(item);
    return item;
}

void MediaSettingsContent::fillAudioSection(SettingsSection *section, const SettingsContext &context,
                                            QObject *parent)
{
    using namespace SettingsItemTextId;
    // With the configuration off, no item and no timer are made, and the meter functions then
    // return early for lack of a timer.
    if (!mediaConfigurationOn(context, AudioDevicesConfiguration))
        return;
    // Comes before the drop-downs are made, since addDeviceDropDown looks up the stored index in
    // these lists; with empty lists it would find -1.
    refreshAudioDevices();

    section->addItem(new SettingsItem(SettingsItemType::Label, this, Headset, parent));
    addDeviceDropDown(section, HeadsetOutputDevice, parent, &MediaSettingsContent::outputDevicesChanged,
                      &MediaSettingsContent::headsetOutputIndexChanged);
    addDeviceDropDown(section, HeadsetInputDevice, parent, &MediaSettingsContent::inputDevicesChanged,
                      &MediaSettingsContent::headsetInputIndexChanged);
    section->addItem(new SettingsItem(SettingsItemType::Label, this, Speakers, parent));
    addDeviceDropDown(section, SpeakersOutputDevice, parent, &MediaSettingsContent::outputDevicesChanged,
                      &MediaSettingsContent::speakersOutputIndexChanged);
    addDeviceDropDown(section, SpeakersInputDevice, parent, &MediaSettingsContent::inputDevicesChanged,
                      &MediaSettingsContent::speakersInputIndexChanged);

    auto *level = new SettingsItem(SettingsItemType::LevelIndicator, this, AudioLevel, parent);
    bool ok = CHECKED_CONNECT(this, &MediaSettingsContent::audioLevelChanged, level, &SettingsItem::setLevel);
    // The meter has nobody to show its level to once the item has gone.
    // (The level item is half gone then: it hears of no level any more.)
    ok = CHECKED_CONNECT(static_cast<QObject *>(level), &QObject::destroyed, this, [this] { haltLevelMeter(); }) && ok;
    checkItemConnection(ok, QStringLiteral("Binding the level meter:"), AudioLevel);
    section->addItem(level);

    // A refill replaces the timer; it starts when the page is shown.
    stopLevelMeter();
    // The stop above has to come before this: haltLevelMeter takes the running timer as the sign
    // that the core is still metering. Before the first fill the pointer is null, which delete
    // accepts.
    delete m_levelTimer;
    m_levelTimer = new QTimer(this);
    m_levelTimer->setInterval(LevelIntervalMs);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(m_levelTimer, &QTimer::timeout, this,
                                                          &MediaSettingsContent::readAudioLevel)),
                        QStringLiteral("Binding the level timer:"), AudioLevel);

    // The kind of context decides the rest: the alternate mode gets a stored switch, an account
    // gets the ring device and the ring tone.
    if (context.kind() == SettingsContext::AlternateMode)
        addStoredSwitch(section, AudioSectionSwitch, AudioSwitchSetting, parent);
    if (context.kind() == SettingsContext::Account) {
        addDeviceDropDown(section, RingDevice, parent, &MediaSettingsContent::ringDevicesChanged,
                          &MediaSettingsContent::ringDeviceIndexChanged);
        fillRingToneRow(section, parent);
    }
    // A page that is already active gets no further setActive call for this fill, so the meter is
    // started here; otherwise the page starts it when it is activated.
    if (isActive())
        startLevelMeter();
}

void MediaSettingsContent::refreshAudioDevices()
{
    using namespace SettingsItemTextId;
    // The names are announced before the indices, because an index has meaning only in the list it
    // was computed for. A list that could not be read keeps its old entries, and nothing is
    // announced for it.
    if (refreshDeviceList(AudioOutputDevices, m_outputDevices)) {
        emit outputDevicesChanged(deviceNamesOf(m_outputDevices));
        const int headset = storedDeviceIndex(HeadsetOutputDevice);
        const int speakers = storedDeviceIndex(SpeakersOutputDevice);
        LOG(1) << "Output device indices: headset" << headset << "speakers" << speakers;
        emit headsetOutputIndexChanged(headset);
        emit speakersOutputIndexChanged(speakers);
    }
    if (refreshDeviceList(AudioInputDevices, m_inputDevices)) {
        emit inputDevicesChanged(deviceNamesOf(m_inputDevices));
        const int headset = storedDeviceIndex(HeadsetInputDevice);
        const int speakers = storedDeviceIndex(SpeakersInputDevice);
        LOG(1) << "Input device indices: headset" << headset << "speakers" << speakers;
        emit headsetInputIndexChanged(headset);
        emit speakersInputIndexChanged(speakers);
    }
    // Ring devices have a list of their own although they are playback devices too, because the
    // first entry bears a different name.
    if (refreshDeviceList(RingDevice, m_ringDevices)) {
        emit ringDevicesChanged(deviceNamesOf(m_ringDevices));
        const int ring = storedDeviceIndex(RingDevice);
        LOG(1) << "Ring device index" << ring;
        emit ringDeviceIndexChanged(ring);
    }
}

bool MediaSettingsContent::refreshDeviceList(int textId, QList<MediaDevice> &list)
{
    LOG(1) << "Refreshing" << settingsTextIdName(textId);
    CoreAudioDevices *audio = audioInterface("list");
    if (!audio)
        return false;
    QList<CoreMediaDeviceInfo> devices;
    // Everything but the input list asks for playback devices, the ring devices included.
    const auto direction =
        textId == SettingsItemTextId::AudioInputDevices ? CoreAudioDevices::Capture : CoreAudioDevices::Playback;
    // The old list is cleared only after the core has answered, so a failed reading leaves the
    // drop-downs with usable entries.
    if (!audio->devices(direction, devices))
        return false;
    list.clear();
    list.reserve(devices.size() + 1);
    const QString defaultName =
        textId == SettingsItemTextId::RingDevice ? tr("Same as the call audio") : tr("System default");
    // The default entry goes to the front and shifts the core's devices by one: three devices give
    // four entries, and the core's second device is found at index 2.
    list.append({defaultName, CoreAudioDevices::defaultDeviceId()});
    for (const CoreMediaDeviceInfo &device : qAsConst(devices))
        list.append({device.name, device.id});
    // A device's name may carry its owner's: the log counts them only.
    LOG(1) << settingsTextIdName(textId) << "lists" << list.size() << "entries";
    return true;
}

// The pointer leads to the member itself, not to a copy, so a later refresh changes what it shows.
// Ids without a list give null.
const QList<MediaDevice> *MediaSettingsContent::deviceList(int textId) const
{
    using namespace SettingsItemTextId;
    switch (textId) {
    case HeadsetOutputDevice:
    case SpeakersOutputDevice:
        return &m_outputDevices;
    case HeadsetInputDevice:
    case SpeakersInputDevice:
        return &m_inputDevices;
    case RingDevice:
        return &m_ringDevices;
    case Camera:
        return &m_cameras;
    default:
        return nullptr;
    }
}

// Covers the same text ids as deviceList. A new device drop-down needs a case in both, or its list
// and its stored choice do not come together.
int MediaSettingsContent::deviceSetting(int textId)
{
    using namespace SettingsItemTextId;
    switch (textId) {
    case HeadsetOutputDevice:
        return HeadsetOutputSetting;
    case HeadsetInputDevice:
        return HeadsetInputSetting;
    case SpeakersOutputDevice:
        return SpeakersOutputSetting;
    case SpeakersInputDevice:
        return SpeakersInputSetting;
    case RingDevice:
        return RingDeviceSetting;
    case Camera:
        return CameraSetting;
    default:
        return -1;
    }
}

QByteArray MediaSettingsContent::storedId(int setting) const
{
    // Ids are kept as hexadecimal text: the store holds no byte arrays.
    const CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_storeOwner.data());
    // A setting that was never written gives an empty text and so an empty id, which the callers
    // read as "nothing chosen".
    return QByteArray::fromHex(store.read(UserSettingKey(setting), QString()).toString().toLatin1());
}

void MediaSettingsContent::storeId(CoreSettingsScope &store, int setting, const QByteArray &id)
{
    // The two bytes 0x01 and 0xAB become the text "01ab", and storedId turns it back. The caller
    // passes its open store, so several ids can be written through one scope.
    store.write(UserSettingKey(setting), QString::fromLatin1(id.toHex()));
}

// Looks for the stored id first and falls back when nothing is chosen or the device is away. The
// stored id itself is left as it is, so the device is shown again once it is back in the list.
QString MediaSettingsContent::storedDeviceName(int textId) const
{
    const QList<MediaDevice> *list = deviceList(textId);
    if (!list) {
        LOG(4) << "No stored device for" << settingsTextIdName(textId);
        return QString();
    }
    if (list->isEmpty())
        return QString();
    const QByteArray id = storedId(deviceSetting(textId));
    if (!id.isEmpty()) {
        for (const MediaDevice &device : *list) {
            if (device.id == id)
                return device.name;
        }
    }
    // For cameras the first one in the list stands in; the other kinds look for the entry with the
    // default id.
    if (textId == SettingsItemTextId::Camera)
        return list->constFirst().name;
    for (const MediaDevice &device : *list) {
        if (device.id == CoreAudioDevices::defaultDeviceId())
            return device.name;
    }
    return QString();
}

// Makes the same choice as storedDeviceName, but as an index. The two must agree, or a drop-down
// would show one device and select another.
int MediaSettingsContent::storedDeviceIndex(int textId) const
{
    const QList<MediaDevice> *list = deviceList(textId);
    if (!list || textId == SettingsItemTextId::Camera) {
        LOG(4) << "No stored device index for" << settingsTextIdName(textId);
        return -1;
    }
    if (list->isEmpty())
        return -1;
    const QByteArray id = storedId(deviceSetting(textId));
    // Remembers the first default entry while the loop still looks for the stored id. In a list of
    // default, A and B, a stored B gives 2, and the id of a device that is away gives 0.
    int fallback = -1;
    for (int i = 0; i < list->size(); ++i) {
        if (!id.isEmpty() && list->at(i).id == id)
            return i;
        if (fallback < 0 && list->at(i).id == CoreAudioDevices::defaultDeviceId())
            fallback = i;
    }
    return fallback;
}

// Finds the entry whose name is closest to the chosen one, or -1 when none is close enough.
int MediaSettingsContent::bestMatchingDevice(const MediaDevice &chosen, const QList<MediaDevice> &list)
{
    const bool chosenIsDefault = chosen.id == CoreAudioDevices::defaultDeviceId();
    // A candidate must need fewer edits than the chosen name has characters: a name of 11
    // characters accepts distances from 0 to 10. An empty name accepts nothing, not even distance
    // 0.
    int threshold = chosen.name.size();
    int result = -1;
    for (int i = 0; i < list.size(); ++i) {
        const int distance = editDistance(chosen.name, list.at(i).name);
        // An equal distance does not replace the result, so of two equally close entries the
        // earlier one stays.
        if (distance >= threshold)
            continue;
        // The default entry pairs with the default entry alone, however close another name is. The
        // threshold is lowered after this test, so a refused entry does not keep a later one out.
        if ((list.at(i).id == CoreAudioDevices::defaultDeviceId()) != chosenIsDefault)
            continue;
        result = i;
        threshold = distance;
    }
    return result;
}

// Stores the picked device and, for an output, lets the input that fits it follow. The text id
// must be one that deviceList knows.
void MediaSettingsContent::pickDevice(int textId, int index)
{
    using namespace SettingsItemTextId;
    const QList<MediaDevice> &list = *deviceList(textId);
    if (index < 0 || index >= list.size()) {
        LOG(3) << "Device pick" << index << "outside the" << list.size() << "entries of"
               << settingsTextIdName(textId);
        return;
    }
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_storeOwner.data());
    const MediaDevice &device = list.at(index);
    storeId(store, deviceSetting(textId), device.id);
    // Inputs and the ring device end here: an output brings its input along, but an input does not
    // change the output.
    if (textId != HeadsetOutputDevice && textId != SpeakersOutputDevice)
        return;
    const bool headsetInUse = store.read(UserSettingKey(HeadsetInUseSetting), false).toBool();
    // The output in use is rewritten only when the pick belongs to the side in use. With
    // headsetInUse false, a speakers pick compares false with false and is written; a headset pick
    // compares false with true and is not.
    if (headsetInUse == (textId == HeadsetOutputDevice))
        storeId(store, OutputInUseSetting, device.id);
    // The input closest in name goes with the output, as the user's pick.
    const int match = bestMatchingDevice(device, m_inputDevices);
    // Without a close enough input the user's earlier input choice stays.
    if (match < 0)
        return;
    const bool wasStoring = m_storingPick;
    // The flag is up just for the emit. The drop-down's handler runs within that call and reads it
    // to treat the index as a pick instead of merely showing it.
    m_storingPick = true;
    if (textId == HeadsetOutputDevice)
        emit headsetInputIndexChanged(match);
    else
        emit speakersInputIndexChanged(match);
    // The former value is put back instead of false, so that a pick handled inside another one
    // does not end the outer one's state.
    m_storingPick = wasStoring;
}

void MediaSettingsContent::applyAudioDevices()
{
    CoreAudioDevices *audio = audioInterface("apply");
    if (!audio)
        return;
    // The reload has to come first: it takes in the choices just stored, which the next call then
    // puts to use.
    audio->reloadDeviceSettings();
    audio->applyDeviceSettings();
}

// ---- level meter -------------------------------------------------------------------

void MediaSettingsContent::startLevelMeter()
{
    // The running timer stands for "the core is metering". Testing it keeps each start paired with
    // one stop, even when the page is activated twice.
    if (!m_levelTimer || m_levelTimer->isActive())
        return;
    CoreAudioDevices *audio = audioInterface("meter");
    // Without audio devices the timer is not started either, so a later stop finds nothing to end.
    if (!audio)
        return;
    audio->startLevelMetering(LevelChannel);
    m_levelTimer->start();
}

void MediaSettingsContent::stopLevelMeter()
{
    // The final 0 empties the display, which would otherwise keep the last level it was given. It
    // is sent only when the meter had been running.
    if (haltLevelMeter())
        emit audioLevelChanged(0);
}

// Stops without announcing a level and returns whether the meter had been running. The handler for
// the destroyed level item uses it directly, as that item must not be called any more.
bool MediaSettingsContent::haltLevelMeter()
{
    if (!m_levelTimer || !m_levelTimer->isActive())
        return false;
    m_levelTimer->stop();
    // The devices are asked directly and without a log line: having none left is no error when
    // stopping, and the timer has already been stopped by then.
    CoreAudioDevices *audio = m_mediaDevices ? m_mediaDevices->audio() : nullptr;
    if (audio)
        audio->stopLevelMetering(LevelChannel);
    return true;
}

void MediaSettingsContent::readAudioLevel()
{
    CoreAudioDevices *audio = audioInterface("read the level");
    if (!audio)
        return;
    // Runs at each tick of the level timer and passes the core's level on unchanged.
    emit audioLevelChanged(audio->level(LevelChannel));
}

// ---- command -----------------------------------------------------------------------

void MediaSettingsContent::fillCommandSection(SettingsSection *section, const SettingsContext &context,
                                              QObject *parent)
{
    using namespace SettingsItemTextId;
    if (!mediaConfigurationOn(context, MediaCommandConfiguration))
        return;
    const MediaSettingsHooks &hooks = mediaSettingsHooks();
    ActionRegistry *registry = hooks.actionRegistry ? hooks.actionRegistry() : nullptr;
    // Without a registry there is no button at all, whereas a registry that lacks the action still
    // gives a button, one that triggers nothing.
    if (!registry)
        return;
    QAction *action = registry->action(MediaCommandAction);
    m_commandButton = new SettingsItem(SettingsItemType::Button, this, MediaCommandButton, parent);
    if (!action) {
        LOG(4) << "The media command has no action";
    } else {
        checkItemConnection(
            static_cast<bool>(CHECKED_CONNECT(m_commandButton.data(), &SettingsItem::clicked, action, &QAction::trigger)),
            QStringLiteral("Binding the media command:"), MediaCommandButton);
        // QAction::changed carries no details, so the slot reads the enabled state from the action
        // that sent it.
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(action, &QAction::changed, this,
                                                              &MediaSettingsContent::onCommandActionChanged)),
                            QStringLiteral("Following the media command:"), MediaCommandButton);
    }
    if (m_commandButton)
        section->addItem(m_commandButton);
}

void MediaSettingsContent::onCommandActionChanged()
{
    // sender() is null when the slot is called directly and not by a signal; the button is then
    // left alone.
    auto *action = qobject_cast<QAction *>(sender());
    // The button can be gone while the action lives on in the registry, so both are tested.
    if (action && m_commandButton)
        m_commandButton->setEnabled(action->isEnabled());
}
