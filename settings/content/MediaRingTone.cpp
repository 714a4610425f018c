// The ring tone row of the Audio and Video page: the drop-down of ring
// tones (the shipped tones, a sound file of the user's own through the file
// dialog, or none) and the button that tries the chosen tone out.

#include "settings/content/MediaSettingsContent.h"

#include "commscore/media/CoreMediaDevices.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/UserSettingKey.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/MediaSettingsHooks.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"

#include <QFileInfo>

namespace {

// A path into the client's own resources, always there.
bool isBuiltInSound(const QString &path)
{
    return path.startsWith(QLatin1String(":/")) || path.startsWith(QLatin1String("qrc:/"));
}

} // namespace

// Defined with the page's other ways to the layers above (MediaSettingsContent.cpp).
MediaSettingsHooks &mediaSettingsHooks();

const QStringList &MediaSettingsContent::ringToneFileSuffixes()
{
    static const QStringList suffixes{QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg")};
    return suffixes;
}

bool MediaSettingsContent::isAcceptableToneFile(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && info.isFile() && info.isReadable() && info.size() <= MaximumRingToneFileSize
           && ringToneFileSuffixes().contains(info.suffix().toLower());
}

void MediaSettingsContent::fillRingToneRow(SettingsSection *section, QObject *parent)
{
    using namespace SettingsItemTextId;
    if (m_toneEntries.isEmpty())
        readEntryFileA(m_toneEntries);
    auto *row = new SettingsItem(SettingsItemType::SideBySideItems, this, RingToneRow, parent);
    section->addItem(row);

    auto *tone = new SettingsItem(SettingsItemType::DropDown, this, RingTone, row);
    tone->setWidthRatio(RingToneWidthRatio);
    m_ringToneItem = tone;
    bool ok = CHECKED_CONNECT(this, &MediaSettingsContent::ringTonesChanged, tone, &SettingsItem::valuesChanged);
    ok = CHECKED_CONNECT(this, &MediaSettingsContent::ringToneChanged, tone, &SettingsItem::valueChanged) && ok;
    ok = CHECKED_CONNECT(this, &MediaSettingsContent::ringToneFileRequested, tone, &SettingsItem::openFileDialog)
         && ok;
    ok = CHECKED_CONNECT(tone, &SettingsItem::fileSelected, this, &MediaSettingsContent::onRingToneFileSelected)
         && ok;
    // The row's Browse… button asks for a file as the browse entry does.
    ok = CHECKED_CONNECT(tone, &SettingsItem::clicked, this, [this] { pickRingTone(m_ringTones.value(0).first); })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the ring tone:"), RingTone);
    row->addChild(tone);
    rebuildRingTones();

    auto *play = new SettingsItem(SettingsItemType::Button, this, RingTonePlay, row);
    play->setWidthRatio(PlayButtonWidthRatio);
    if (m_mediaDevices)
        play->setDisabled(m_mediaDevices->isBusy());
    ok = CHECKED_CONNECT(play, &SettingsItem::clicked, this, &MediaSettingsContent::playRingTone);
    ok = CHECKED_CONNECT(this, &MediaSettingsContent::ringTonePlayBlocked, play, &SettingsItem::setDisabled) && ok;
    checkItemConnection(ok, QStringLiteral("Binding the ring tone's play button:"), RingTonePlay);
    row->addChild(play);
}

void MediaSettingsContent::rebuildRingTones()
{
    if (!m_ringToneItem)
        return;
    readEntryFileB(m_ringTones, m_ringTone, m_toneEntries, RingTonePathSetting, RingToneChosenSetting,
                   m_storeOwner.data());
    // A chosen file of the user's own that is gone: the default tone
    // rings instead, and the row says so. The store keeps the path.
    const QString chosenPath = valueForName(m_ringTone, m_ringTones);
    const bool gone = !chosenPath.isEmpty() && chosenPath != ToneList::noToneMarker() && !isBuiltInSound(chosenPath)
                      && !QFileInfo::exists(chosenPath);
    if (gone) {
        for (int i = 0; i < m_ringTones.size(); ++i) {
            if (m_ringTones.at(i).second == chosenPath) {
                m_ringTones.removeAt(i);
                break;
            }
        }
        // The row of the last default tone, as the list shows it.
        m_ringTone.clear();
        for (const ToneEntry &entry : qAsConst(m_toneEntries)) {
            for (const auto &row : qAsConst(m_ringTones)) {
                if (entry.isDefault && row.second == entry.path)
                    m_ringTone = row.first;
            }
        }
    }
    setRingToneNote(gone ? SettingsItemTextId::RingToneFileMissing : SettingsItemTextId::NoError);
    emit ringTonesChanged(namesOfPairs(m_ringTones));
    emit ringToneChanged(m_ringTone);
}

void MediaSettingsContent::setRingToneNote(int errorTextId)
{
    if (m_ringToneItem && m_ringToneItem->errorTextId() != errorTextId)
        m_ringToneItem->setErrorTextId(errorTextId);
}

void MediaSettingsContent::pickRingTone(const QString &text)
{
    if (!m_ringTones.isEmpty() && text == m_ringTones.constFirst().first) {
        // The browse entry: the drop-down opens the file dialog; nothing is
        // stored until a file is chosen.
        emit ringToneFileRequested(tr("Choose a ring tone"), QString(), {tr("Sound files (*.wav *.mp3 *.ogg)")});
        return;
    }
    m_ringTone = text;
    const QString path = valueForName(text, m_ringTones);
    const bool real = path != ToneList::noToneMarker();
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_storeOwner.data());
    store.write(UserSettingKey(RingToneChosenSetting), real);
    if (real)
        store.write(UserSettingKey(RingTonePathSetting), path);
    setRingToneNote(SettingsItemTextId::NoError);
    emit ringToneChanged(m_ringTone);
}

void MediaSettingsContent::onRingToneFileSelected(const QUrl &url)
{
    if (!url.isLocalFile()) {
        LOG(3) << "A ring tone that is no local file is ignored";
        return;
    }
    const QString path = url.toLocalFile();
    if (!isAcceptableToneFile(path)) {
        LOG(3) << "A ring tone file was refused: no readable sound file of at most" << MaximumRingToneFileSize
               << "bytes";
        setRingToneNote(SettingsItemTextId::RingToneFileRefused);
        emit ringToneChanged(m_ringTone);
        return;
    }
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_storeOwner.data());
    store.write(UserSettingKey(RingTonePathSetting), path);
    rebuildRingTones();
}

void MediaSettingsContent::playRingTone()
{
    const QString path = valueForName(m_ringTone, m_ringTones);
    if (path.isEmpty() || path == ToneList::noToneMarker())
        return;
    if (!isBuiltInSound(path) && !isAcceptableToneFile(path)) {
        LOG(3) << "The ring tone cannot be read; nothing plays";
        setRingToneNote(SettingsItemTextId::RingToneNotPlayable);
        return;
    }
    const MediaSettingsHooks &hooks = mediaSettingsHooks();
    if (!hooks.playTone || !hooks.playTone(path, this))
        LOG(3) << "The ring tone did not play";
}
