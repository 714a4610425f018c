#pragma once

// What a settings item is; the settings pages pick the delegate of an item
// by it. NoType stands for an item without a type.

#include <QObject>

namespace SettingsItemType {
Q_NAMESPACE

enum ItemType {
    NoType = 0,
    Checkbox = 1,
    RadioButtonGroup = 2,
    RadioButton = 3,
    DropDown = 4,
    Button = 5,
    Label = 6,
    Link = 7,
    InputField = 8,
    PasswordInputField = 9,
    PhoneNumberInputField = 10,
    Switch = 11,
    LevelIndicator = 12,
    SideBySideItems = 13,
    Column = 14,
    SwitchWithColumn = 15,
    DropDownWithColumn = 16,
    RadioButtonWithPhoneNumberEdit = 17,
    RadioButtonWithCheckBox = 18,
    RadioButtonWithEditOnSeparateLine = 19,
    RadioButtonWithPhoneNumberEditOnSeparateLine = 20,
    CorewaveAnywhereLocation = 21,
    Credentials = 22,
    ButtonSecondary = 23,
    CallForwarding = 24,
    ProxySelection = 25,
    SimultaneousRingDetail = 26,
    NumberOfRingsDropDown = 27,
    SelectableLabel = 28
};
Q_ENUM_NS(ItemType)

} // namespace SettingsItemType
