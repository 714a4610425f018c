/*
 * Builds a settings section with sample rows of many kinds and keeps their values in a store file
 * of its own. fillSection makes the rows through addItem, which files each row, and its stored
 * value if it has one, under the row's text id; labels, values and choices are looked up by that
 * id too, so an id can serve one row only. Edits come in through valueEdited and
 * currentIndexEdited and go to the stored value, whose valueChanged then refreshes the row through
 * showStored. The switch, the check boxes and the radio group are bound to their stored values
 * directly.
 */
#include "ui/windows/SettingsItemGallery.h"

#include "commscore/settings/CoreSettingValue.h"
#include "commscore/settings/StoredSettingKey.h"
#include "commscore/settings/UserSettingKey.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSectionType.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

using namespace SettingsItemTextId;

// Where the gallery keeps each value, as ids of the store's user scope.
enum StoreId {
    // Counting starts at 1 because addItem takes 0 as no stored value. The numbers are the keys of
    // saved values, so a new entry belongs at the end, as ColumnCheckBoxStore with 9; inserting
    // one earlier would hand saved values to other rows.
    SwitchStore = 1,
    CheckBoxStore,
    DropDownStore,
    TextStore,
    NumberStore,
    RingsStore,
    RadioStore,
    ToneStore,
    ColumnCheckBoxStore,
};

// The error shown under a field whose text the field does not take.
constexpr int InvalidEntryError = IncomingCallUrlInvalid;
// The drop-down stores an index, not a count: index 0 means 2 rings and index 7 means 9.
constexpr int FirstRingCount = 2;
constexpr int LastRingCount = 9;
constexpr int ShownLevel = 19660;

QStringList toneNames()
{
    return {QStringLiteral("Classic"), QStringLiteral("Chime"), QStringLiteral("Pulse")};
}

} // namespace

SettingsItemGallery::SettingsItemGallery(QObject *parent)
    : SettingsPageContent(parent)
    , m_storeOwner(new QObject(this))
    , m_section(new SettingsSection(SettingsSectionType::AdvancedReserved, this))
{
    // A file of the gallery's own in the user scope (see CoreSettingsStore).
    m_storeOwner->setObjectName(QStringLiteral("settings-item-gallery"));
    // Comes last, because fillSection compares its section with m_section and makes stored values
    // that need the named owner.
    m_section->fill(this, SettingsContext());
}

SettingsItemGallery::~SettingsItemGallery() = default;

SettingsItem *SettingsItemGallery::item(int textId) const
{
    return m_items.value(textId).data();
}

CoreSettingValue *SettingsItemGallery::storedValue(int textId) const
{
    return m_stored.value(textId, nullptr);
}

SettingsItem *SettingsItemGallery::addItem(int type, int textId, QObject *parent, int storeId,
                                           const QVariant &defaultValue)
{
    auto *item = new SettingsItem(type, this, textId, parent);
    m_items.insert(textId, item);
    // Radio buttons, the link and the level pass 0 and get no stored value; storedValue then
    // returns null for them, and the edit methods refuse them.
    if (storeId > 0) {
        auto *stored = new CoreSettingValue(UserSettingKey(storeId), defaultValue, m_storeOwner, item);
        m_stored.insert(textId, stored);
    }
    return item;
}

void SettingsItemGallery::fillSection(SettingsSection *section, const SettingsContext &, QObject *parent)
{
    if (section != m_section) {
        LOG(4) << "The settings item gallery fills only its own section, not kind" << section->type();
        return;
    }
    using namespace SettingsItemType;

    SettingsItem *switchItem = addItem(SwitchWithColumn, VoiceMailSwitch, parent, SwitchStore, false);
    bindOn(switchItem, storedValue(VoiceMailSwitch));
    // This check box belongs to the switch and is added to it, not to the section, yet it has a
    // stored value of its own.
    SettingsItem *columnCheck = addItem(Checkbox, VoiceMailCheck1, switchItem, ColumnCheckBoxStore, true);
    bindOn(columnCheck, storedValue(VoiceMailCheck1));
    switchItem->addChild(columnCheck);
    section->addItem(switchItem);

    SettingsItem *checkBox = addItem(Checkbox, SaveLogin, parent, CheckBoxStore, true);
    bindOn(checkBox, storedValue(SaveLogin));
    section->addItem(checkBox);

    // The default 1 is an index into the list from values(), so Standard is chosen at first.
    SettingsItem *dropDown = addItem(DropDown, VideoQuality, parent, DropDownStore, 1);
    section->addItem(dropDown);

    SettingsItem *text = addItem(InputField, AgentStateMessage, parent, TextStore, QString());
    // Letters, digits, blanks and a little punctuation, up to 40 characters.
    text->setValidatorRegExp(QRegularExpression(QStringLiteral("^[\\p{L}\\p{N} .,'-]{0,40}$")));
    section->addItem(text);

    SettingsItem *number = addItem(PhoneNumberInputField, CallControlNumber, parent, NumberStore, QString());
    // A phone number: an optional leading plus, then up to 20 digits and blanks.
    number->setValidatorRegExp(QRegularExpression(QStringLiteral("^\\+?[0-9 ]{0,20}$")));
    section->addItem(number);

    // The default index 2 shows as 4 rings, since the choices start at 2.
    SettingsItem *rings = addItem(NumberOfRingsDropDown, VoiceMailRings, parent, RingsStore, 2);
    section->addItem(rings);

    // The group holds one stored value, the index of the chosen button; the buttons themselves
    // store nothing.
    SettingsItem *group = addItem(RadioButtonGroup, VoiceMailChoice, parent, RadioStore, 0);
    for (int textId : {VoiceMailChoiceA, VoiceMailChoiceB, VoiceMailSwitch1})
        group->addChild(addItem(RadioButton, textId, group, 0, QVariant()));
    // Called after all buttons are added, because it copies the list of children and would miss
    // later ones.
    bindRadioGroup(group);
    section->addItem(group);

    // Unlike the other drop-downs, this one stores the tone's name, so that a file outside the
    // built-in list can be kept as well.
    SettingsItem *tone = addItem(DropDown, RingTone, parent, ToneStore, toneNames().constFirst());
    // Choosing a file takes two steps: the click asks for a file dialog, and the chosen file comes
    // back later through fileSelected.
    CHECKED_CONNECT(tone, &SettingsItem::clicked, this, [this, tone] { chooseToneFile(tone); });
    CHECKED_CONNECT(tone, &SettingsItem::fileSelected, this,
                    [this, tone](const QUrl &url) { takeToneFile(tone, url); });
    section->addItem(tone);

    SettingsItem *link = addItem(Link, LinkHub, parent, 0, QVariant());
    CHECKED_CONNECT(link, &SettingsItem::clicked, this, [this] { emit linkClicksChanged(++m_linkClicks); });
    section->addItem(link);

    SettingsItem *level = addItem(LevelIndicator, AudioLevel, parent, 0, QVariant());
    level->setLevel(ShownLevel);
    section->addItem(level);

    // Values and choices follow the store, whoever writes it.
    for (SettingsItem *valueItem : {dropDown, text, number, rings, tone}) {
        // Shown once now, because valueChanged reports later changes only.
        showStored(valueItem);
        CoreSettingValue *stored = storedValue(valueItem->textId());
        const QPointer<SettingsItem> guarded(valueItem);
        CHECKED_CONNECT(stored, &CoreSettingValue::valueChanged, valueItem, [this, guarded] {
            if (guarded)
                showStored(guarded);
        });
    }
}

void SettingsItemGallery::showStored(SettingsItem *item)
{
    CoreSettingValue *stored = storedValue(item->textId());
    if (!stored)
        return;
    switch (item->type()) {
    case SettingsItemType::DropDown:
    case SettingsItemType::NumberOfRingsDropDown:
        if (item->textId() == RingTone) {
            // The shown value is read from the store; the row only hears of it.
            emit item->valueChanged(value(item, false));
            // The choices are announced along with the value, because a chosen file's name joins
            // the list and an earlier one leaves it.
            emit item->valuesChanged(values(item, false));
        } else {
            showCoreCurrentIndex(item, stored->value().toInt());
            emit item->valueChanged(value(item, false));
        }
        break;
    default:
        showCoreValue(item, stored->value().toString());
        break;
    }
}

void SettingsItemGallery::bindRadioGroup(SettingsItem *group)
{
    CoreSettingValue *stored = storedValue(group->textId());
    const QList<SettingsItem *> buttons = group->childItems();
    // Sets every button from the stored index: with 1 stored, the second is on and the others off.
    // An index outside the group leaves them all off. The list and the pointer are captured by
    // value, since the lambda outlives this call.
    const auto showChoice = [buttons, stored] {
        const int chosen = stored->value().toInt();
        for (int index = 0; index < buttons.size(); ++index)
            showCoreOn(buttons.at(index), index == chosen);
    };
    showChoice();
    CHECKED_CONNECT(stored, &CoreSettingValue::valueChanged, group, showChoice);
    for (int index = 0; index < buttons.size(); ++index) {
        SettingsItem *button = buttons.at(index);
        // A click on the third button stores 2; the stored value's change then runs showChoice,
        // which turns the other buttons off.
        CHECKED_CONNECT(button, &SettingsItem::onChanged, group, [button, stored, index, showChoice](bool on) {
            // showChoice changes the buttons too, and without this test its changes would be
            // written back as if the user had made them.
            if (button->isShowingCoreValue())
                return;
            // A radio button is chosen, never unchosen, by the user.
            if (on)
                stored->setValue(index);
            else
                showChoice();
        });
    }
}

void SettingsItemGallery::chooseToneFile(SettingsItem *item)
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::MusicLocation);
    // With no music folder known to the system, value(0) gives an empty start folder instead of
    // reading past the list.
    emit item->openFileDialog(tr("Choose a ring tone"), folders.value(0),
                              {tr("Sound files (*.wav *.mp3)")});
}

void SettingsItemGallery::takeToneFile(SettingsItem *item, const QUrl &url)
{
    // Only a file on this machine can be a ring tone.
    if (!url.isLocalFile()) {
        // The log gets the length of the scheme, not the address itself.
        LOG(3) << "A ring tone that is no local file was refused; scheme length" << url.scheme().size();
        return;
    }
    // The folder is dropped: /music/bell.wav is passed on as bell.wav.
    item->setValue(QFileInfo(url.toLocalFile()).fileName());
}

// The wording is the gallery's own and need not match the name of the id: VoiceMailSwitch1 labels
// a radio button here.
QString SettingsItemGallery::description(SettingsItem *item, bool retranslate)
{
    switch (item->textId()) {
    case VoiceMailSwitch:
        return tr("Send unanswered calls to voicemail");
    case VoiceMailCheck1:
        return tr("Tell me about new voice messages");
    case SaveLogin:
        return tr("Remember my sign-in");
    case VideoQuality:
        return tr("Video quality");
    case AgentStateMessage:
        return tr("Away message");
    case CallControlNumber:
        return tr("Number to call back");
    case VoiceMailRings:
        return tr("Number of rings");
    case VoiceMailChoice:
        return tr("When I am busy");
    case VoiceMailChoiceA:
        return tr("Send the call to voicemail");
    case VoiceMailChoiceB:
        return tr("Forward the call to my number");
    case VoiceMailSwitch1:
        return tr("Let it ring");
    case RingTone:
        return tr("Ring tone");
    case LinkHub:
        return tr("Open the call services hub");
    case AudioLevel:
        return tr("Microphone level");
    default:
        checkItemConnection(retranslate, QStringLiteral("Gallery description:"), item->textId());
        return QString();
    }
}

QString SettingsItemGallery::errorText(SettingsItem *item, bool)
{
    return item->errorTextId() == InvalidEntryError ? tr("This entry is not valid.") : QString();
}

QString SettingsItemGallery::value(SettingsItem *item, bool)
{
    CoreSettingValue *stored = storedValue(item->textId());
    if (!stored)
        return QString();
    switch (item->type()) {
    case SettingsItemType::DropDown:
    case SettingsItemType::NumberOfRingsDropDown:
        if (item->textId() == RingTone)
            return stored->value().toString();
        // An index outside the choices gives an empty text: a stored 7 among the three video
        // qualities shows nothing.
        return values(item, false).value(stored->value().toInt());
    case SettingsItemType::InputField:
    case SettingsItemType::PhoneNumberInputField:
        return stored->value().toString();
    default:
        return QString();
    }
}

bool SettingsItemGallery::valueEdited(SettingsItem *item, const QString &text)
{
    CoreSettingValue *stored = storedValue(item->textId());
    if (!stored)
        return false;
    if (item->type() == SettingsItemType::InputField || item->type() == SettingsItemType::PhoneNumberInputField) {
        // The field's own validator keeps typing in bounds; a value set
        // another way is checked here again before it is stored.
        if (!item->validatorRegExp().match(text).hasMatch()) {
            // The refused text is not stored, so the earlier value stays in the store, and the
            // error remains until an entry matches.
            item->setErrorTextId(InvalidEntryError);
            return false;
        }
        if (item->errorTextId() != NoError)
            item->setErrorTextId(NoError);
    }
    // An empty tone is refused, so the last one stays. The two text fields can be emptied, because
    // their patterns also match an empty text.
    if (item->textId() == RingTone && text.isEmpty())
        return false;
    // The row is not refreshed here; that follows from the stored value's valueChanged.
    return stored->setValue(text);
}

bool SettingsItemGallery::currentIndexEdited(SettingsItem *item, int index)
{
    CoreSettingValue *stored = storedValue(item->textId());
    // The bound is the row's current list: for the rings, 0 to 7 are taken and 8 is refused. A row
    // without choices has an empty list, so every index is refused.
    if (!stored || index < 0 || index >= values(item, false).size())
        return false;
    return stored->setValue(index);
}

QStringList SettingsItemGallery::values(SettingsItem *item, bool)
{
    switch (item->textId()) {
    case VideoQuality:
        return {tr("Low"), tr("Standard"), tr("High")};
    case VoiceMailRings: {
        QStringList counts;
        for (int count = FirstRingCount; count <= LastRingCount; ++count)
            counts.append(QString::number(count));
        return counts;
    }
    case RingTone: {
        QStringList tones = toneNames();
        // For the ring tone, value() reads the store without asking for values(), so the two do
        // not call each other endlessly.
        const QString chosen = value(item, false);
        // A stored bell.wav is added as a fourth choice after the built-in three, while a stored
        // Chime adds nothing. The list is rebuilt on each call, so just the latest file appears.
        if (!chosen.isEmpty() && !tones.contains(chosen))
            tones.append(chosen);
        return tones;
    }
    default:
        return QStringList();
    }
}
