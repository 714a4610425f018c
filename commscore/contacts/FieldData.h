#pragma once

// The fields a contact card can show and the groups they belong to. The
// contact card's field list and the search results' field maps name fields
// by these values (FieldData.WorkPhoneField, FieldData.PhoneNumbersGroup).

#include <QObject>

namespace FieldData {
Q_NAMESPACE

enum FieldType {
    DisplayNameField = 0,
    FirstNameField = 1,
    LastNameField = 2,
    WorkPhoneField = 3,
    ExtensionField = 4,
    MobilePhoneField = 5,
    PersonalPhoneField = 6,
    StreetField = 7,
    CityField = 8,
    PostalCodeField = 9,
    CountryField = 10,
    JidField = 11,
    EmailField = 12,
    ConferencePhoneField = 13,
    ConferenceIdField = 14,
    ConferencePinField = 15,
    WebUrlField = 16,
    TitleField = 17,
    DepartmentField = 18,
    HiraganaFirstNameField = 19,
    HiraganaLastNameField = 20,
    RegionField = 21,
    LocationField = 22,
    YahooIdField = 23,
    PagerField = 24,
    CorewaveUserIdField = 25,
    GroupIdField = 26,
    ConferaEmail = 27,
    ConferaGuid = 28
};
Q_ENUM_NS(FieldType)

enum FieldGroup {
    NameGroup = 0,
    OrganizationGroup = 1,
    PhoneNumbersGroup = 2,
    AddressGroup = 3,
    MessagingGroup = 4,
    ConferenceGroup = 5,
    OtherGroup = 6
};
Q_ENUM_NS(FieldGroup)

} // namespace FieldData
