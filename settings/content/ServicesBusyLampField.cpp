// The busy-lamp-field section of the Services page: the options of the
// busy-lamp-field window on account settings (switches, the alert's two
// modes and its option), and the alert tone row with its drop-down of tones
// (a file of the user's own through the file dialog) and a play button. The
// section shows once the account's list of monitored lines is ready.

#include "settings/content/ServicesSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/media/CoreAlertPlayer.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"

#include <QUrl>

namespace {

// Switching one of two radio buttons on switches the other off, as the
// user's own change; what the store shows is left alone.
bool makeExclusive(SettingsItem *first, SettingsItem *second)
{
    // Each lambda holds both items through QPointer, because its connection has only the other
    // item as context and either may be destroyed first. Turning one button on calls setOn(false)
    // on its partner; the partner's own change then arrives with on false, fails the test and ends
    // there instead of bouncing back.
    const QPointer<SettingsItem> guardedFirst(first);
    const QPointer<SettingsItem> guardedSecond(second);
    bool ok = CHECKED_CONNECT(first, &SettingsItem::onChanged, second, [guardedFirst, guardedSecond](bool on) {
        if (on && guardedFirst && guardedSecond && !guardedFirst->isShowingCoreValue())
            guardedSecond->setOn(false);
    });
    // The connect stands before "&& ok" so that it is made even when the first one failed; the
    // other way round, && would skip it. The same order is kept wherever results are gathered in
    // this section.
    ok = CHECKED_CONNECT(second, &SettingsItem::onChanged, first,
                         [guardedFirst, guardedSecond](bool on) {
                             if (on && guardedFirst && guardedSecond && !guardedSecond->isShowingCoreValue())
                                 guardedFirst->setOn(false);
                         })
         && ok;
    return ok;
}

} // namespace

// Makes an item whose on state is tied to one stored setting through a ConfigValueEntry. The
// caller works out the starting value, so a default or a value taken from an earlier key can be
// passed in without this method knowing the difference. The caller must still add the item to its
// column or group.
SettingsItem *ServicesSettingsContent::makeStoredSwitch(int type, int textId, QObject *parent, int setting, bool on)
{
    auto *item = new SettingsItem(type, this, textId, parent);
    // The watcher goes with its item.
    checkItemConnection(bindOn(item, new ConfigValueEntry(setting, on, m_account.data(), item)),
                        QStringLiteral("Binding a busy-lamp-field option:"), textId);
    return item;
}

// Prepares an empty, hidden column and the connections around it. The contents come from
// fillBusyLampFieldColumn, either at once or when the list of lines reports that it is ready.
void ServicesSettingsContent::fillBusyLampField(SettingsSection *section)
{
    CoreAccount *account = m_account.data();
    if (!account) {
        LOG(4) << "The busy-lamp-field section has no account";
        return;
    }
    // One connection to each core object, however often the section is filled.
    disconnect(account->alertPlayer(), &CoreAlertPlayer::blockedChanged, this,
               &ServicesSettingsContent::alertTonePlayBlocked);
    // alertTonePlayBlocked is a signal used as a relay: the player's state is passed on through
    // it, and the play button, which is built later, listens to the relay. The connection to the
    // player therefore need not be remade when a button is.
    const bool ok = CHECKED_CONNECT(account->alertPlayer(), &CoreAlertPlayer::blockedChanged, this,
                                    &ServicesSettingsContent::alertTonePlayBlocked);
    checkItemConnection(ok, QStringLiteral("Following the alert player:"), SettingsItemTextId::BusyLampFieldTonePlay);

    CoreBusyLampSource *lines = account->busyLampSource();
    if (!lines)
        return;
    auto *column = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::NoText, section);
    m_blfColumn = column;
    // The section stays hidden until the list of lines is ready.
    checkItemConnection(
        static_cast<bool>(CHECKED_CONNECT(column, &SettingsItem::enabledChanged, section, &SettingsSection::setVisible)),
        QStringLiteral("Hiding the busy-lamp-field section:"), SettingsItemTextId::NoText);
    // This has to follow the connection above. The section learns of the column's state through
    // enabledChanged, so a column disabled earlier would leave the section visible.
    column->setEnabled(false);
    section->addItem(column);
    disconnect(lines, &CoreBusyLampSource::readyChanged, this, &ServicesSettingsContent::fillBusyLampFieldColumn);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(lines, &CoreBusyLampSource::readyChanged, this,
                                                          &ServicesSettingsContent::fillBusyLampFieldColumn)),
                        QStringLiteral("Following the list of monitored lines:"), SettingsItemTextId::NoText);
    // readyChanged reports later changes only, so a list that was ready before the connection was
    // made needs this direct call. It comes last, when m_blfColumn is set and the column is in its
    // section.
    if (lines->isReady())
        fillBusyLampFieldColumn(true);
}

// Builds the options and the tone row the first time the lines are ready. Values kept under
// earlier keys are taken over on the way, so the order of the reads, the corrections and the
// removal of those keys matters.
void ServicesSettingsContent::fillBusyLampFieldColumn(bool ready)
{
    using namespace SettingsItemTextId;
    SettingsItem *column = m_blfColumn.data();
    if (!column) {
        LOG(4) << "The busy-lamp-field column is gone; ready" << ready;
        return;
    }
    // Once shown, the section stays.
    column->setEnabled(column->isEnabled() || ready);
    // The child count makes the building happen once per column. With ready going true, false,
    // true, the first call builds, the second returns with the column still enabled, and the third
    // finds children and returns without adding duplicates.
    if (!ready || column->childCount() > 0)
        return;
    CoreAccount *account = m_account.data();
    CoreSettingsScope store =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, account ? account->userSettings() : nullptr);
    // stored() gives the default when nothing is kept, so it can't tell a kept value from a
    // missing one. holds() answers that, and the handling of the earlier keys below depends on it.
    auto stored = [&store](int id, bool byDefault) { return store.read(UserSettingKey(id), byDefault).toBool(); };
    auto holds = [&store](int id) { return store.contains(UserSettingKey(id)); };

    column->addChild(makeStoredSwitch(SettingsItemType::SwitchWithColumn, BusyLampFieldWindow, column,
                                      BlfWindowSetting, stored(BlfWindowSetting, true)));

    // The alert is kept in a variable because its state may still be corrected below, off when
    // neither mode is on, or on again by the earlier option. It joins the column only after that.
    SettingsItem *alert = makeStoredSwitch(SettingsItemType::SwitchWithColumn, BusyLampFieldAlert, column,
                                           BlfAlertSetting, stored(BlfAlertSetting, true));
    auto *group = new SettingsItem(SettingsItemType::RadioButtonGroup, this, NoText, alert);
    // The first mode was kept under an earlier key once.
    const bool modeA = !holds(BlfModeASetting) && holds(BlfEarlierModeASetting)
                           ? stored(BlfEarlierModeASetting, false)
                           : stored(BlfModeASetting, false);
    // A value under the current key wins: with false there and true under the earlier key, modeA
    // is false. The earlier key counts only when the current one is not held, and with neither
    // held modeA is false.
    SettingsItem *first = makeStoredSwitch(SettingsItemType::RadioButton, BusyLampFieldAlertModeA, group,
                                           BlfModeASetting, modeA);
    SettingsItem *second = makeStoredSwitch(SettingsItemType::RadioButton, BusyLampFieldAlertModeB, group,
                                            BlfModeBSetting, stored(BlfModeBSetting, true));
    // The pairing must be in place before the earlier option is looked at, since
    // second->setOn(true) there relies on it to take the first mode off.
    checkItemConnection(makeExclusive(first, second), QStringLiteral("Pairing the alert modes:"),
                        BusyLampFieldAlertModeA);
    group->addChild(first);
    group->addChild(second);
    // An alert in neither mode is no alert.
    if (!first->isOn() && !second->isOn())
        alert->setOn(false);

    // The option was kept, inverted, under an earlier key once.
    bool option = stored(BlfOptionSetting, true);
    // An earlier value of true gives option false and also brings back the alert in its second
    // mode, even if the test above has just switched the alert off. An earlier value of false
    // skips this block and leaves option at its default of true, which is the inverse as well.
    if (!holds(BlfOptionSetting) && holds(BlfEarlierOptionSetting) && stored(BlfEarlierOptionSetting, true)) {
        alert->setOn(true);
        second->setOn(true);
        option = false;
    }
    SettingsItem *optionBox =
        makeStoredSwitch(SettingsItemType::Checkbox, BusyLampFieldAlertOption, group, BlfOptionSetting, option);
    // The option box is added to the alert after the group, not to the group, so it is no third
    // choice beside the two modes.
    alert->addChild(group);
    alert->addChild(optionBox);
    // The earlier keys may go only now that both have been read. Removed sooner, they would fail
    // the holds() tests above, and the defaults would take the place of the user's values.
    for (const int earlier : {BlfEarlierOptionSetting, BlfEarlierModeASetting}) {
        if (holds(earlier))
            store.remove(UserSettingKey(earlier));
    }
    column->addChild(alert);
    column->addChild(makeStoredSwitch(SettingsItemType::SwitchWithColumn, BusyLampFieldOption31, column,
                                      BlfOption31Setting, stored(BlfOption31Setting, true)));

    // The entries are read first because rebuildAlertTones hands m_alertToneEntries on to
    // readEntryFileB.
    readEntryFileA(m_alertToneEntries);
    rebuildAlertTones();

    auto *row = new SettingsItem(SettingsItemType::SideBySideItems, this, BusyLampFieldToneRow, column);
    column->addChild(row);
    auto *tone = new SettingsItem(SettingsItemType::DropDown, this, BusyLampFieldTone, row);
    tone->setWidthRatio(AlertToneWidthRatio);
    bool ok = CHECKED_CONNECT(this, &ServicesSettingsContent::alertTonesChanged, tone, &SettingsItem::valuesChanged);
    ok = CHECKED_CONNECT(this, &ServicesSettingsContent::alertToneChanged, tone, &SettingsItem::valueChanged) && ok;
    ok = CHECKED_CONNECT(this, &ServicesSettingsContent::alertToneFileRequested, tone, &SettingsItem::openFileDialog)
         && ok;
    ok = CHECKED_CONNECT(tone, &SettingsItem::fileSelected, this, &ServicesSettingsContent::onAlertToneFileSelected)
         && ok;
    // The row's browse button asks for a file as the browse entry does.
    ok = CHECKED_CONNECT(tone, &SettingsItem::clicked, this,
                         [this] { onAlertToneEdited(m_alertTones.value(0).first); })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the alert tone:"), BusyLampFieldTone);
    row->addChild(tone);

    auto *play = new SettingsItem(SettingsItemType::Button, this, BusyLampFieldTonePlay, row);
    play->setWidthRatio(PlayButtonWidthRatio);
    // The relay carries only later changes, so the button's starting state is asked from the
    // player directly.
    if (account)
        play->setDisabled(account->alertPlayer()->isBlocked());
    ok = CHECKED_CONNECT(play, &SettingsItem::clicked, this, &ServicesSettingsContent::playAlertTone);
    ok = CHECKED_CONNECT(this, &ServicesSettingsContent::alertTonePlayBlocked, play, &SettingsItem::setDisabled) && ok;
    checkItemConnection(ok, QStringLiteral("Binding the play button:"), BusyLampFieldTonePlay);
    row->addChild(play);
}

void ServicesSettingsContent::rebuildAlertTones()
{
    CoreAccount *account = m_account.data();
    if (!m_blfColumn || !account)
        return;
    readEntryFileB(m_alertTones, m_alertTone, m_alertToneEntries, AlertTonePathSetting, AlertToneChosenSetting,
                   account->userSettings());
    // The names go out before the choice, so that the drop-down already has the new list when it
    // is told which entry is current.
    emit alertTonesChanged(namesOfPairs(m_alertTones));
    emit alertToneChanged(m_alertTone);
}

// Takes the name shown in the drop-down, not a path. The first entry of m_alertTones is the browse
// entry; picking it leaves m_alertTone as it was, so closing the dialog without a file changes
// nothing.
void ServicesSettingsContent::onAlertToneEdited(const QString &text)
{
    if (!m_alertTones.isEmpty() && text == m_alertTones.constFirst().first) {
        // The browse entry: the drop-down opens the file dialog; nothing is
        // stored until a file is chosen.
        emit alertToneFileRequested(tr("Choose an alert tone"), QString(),
                                    {tr("Sound files (*.wav *.mp3 *.ogg)")});
        return;
    }
    CoreAccount *account = m_account.data();
    if (!account) {
        LOG(4) << "An alert tone was chosen without an account";
        return;
    }
    m_alertTone = text;
    const QString path = valueForName(text, m_alertTones);
    const bool real = path != ToneList::noToneMarker();
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
    // Choosing no tone stores false here and leaves the path setting untouched. After a tone at
    // /a.wav and then no tone, the store holds false together with /a.wav.
    store.write(UserSettingKey(AlertToneChosenSetting), real);
    if (real)
        store.write(UserSettingKey(AlertTonePathSetting), path);
    emit alertToneChanged(m_alertTone);
}

// An empty URL is not a local file either, so it ends at the first test and the current tone
// stays.
void ServicesSettingsContent::onAlertToneFileSelected(const QUrl &url)
{
    CoreAccount *account = m_account.data();
    if (!url.isLocalFile() || !account) {
        LOG(3) << "An alert tone that is no local file is ignored";
        return;
    }
    m_alertTone = url.toLocalFile();
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
    // The path is stored before the rebuild, which passes this same key and the user settings to
    // readEntryFileB.
    store.write(UserSettingKey(AlertTonePathSetting), m_alertTone);
    rebuildAlertTones();
}

void ServicesSettingsContent::playAlertTone()
{
    // m_alertTone is a name from the list, so it is turned into its path first. An empty path and
    // the marker for no tone both mean there is nothing to play.
    const QString path = valueForName(m_alertTone, m_alertTones);
    CoreAccount *account = m_account.data();
    if (path.isEmpty() || path == ToneList::noToneMarker() || !account)
        return;
    if (!account->alertPlayer()->play(path))
        LOG(3) << "The alert tone could not be played";
}
