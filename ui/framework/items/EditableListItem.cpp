/*
 * Looks up what is fixed about each contact-card field in one static table: its source label, its
 * group, the two configuration ids and the contact property. The constructor and the static
 * lookups all go through fieldRow, which turns a type number into a table row or null, so an
 * unknown type gets a fallback and not a read outside the table. An item copies its label and
 * group out of the table, which is why its label has to be refreshed by updateText when the
 * language changes.
 */
#include "ui/framework/items/EditableListItem.h"

#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/FieldData.h"

#include <QCoreApplication>

namespace {

struct FieldRow
{
    // Source text only: QT_TRANSLATE_NOOP marks it for extraction without translating. Its context
    // must stay the one updateText passes to translate, or no translation is found.
    const char *name;
    int group;
    // Configuration ids, -1 for none: the User ID row has 60 here and -1 in editableBy, so it can
    // be shown but has no id that makes it editable.
    int shownBy;
    int editableBy;
    // 0 in every row outside PhoneNumbersGroup.
    int contactProperty;
};

using namespace FieldData;

// Indexed by FieldData::FieldType.
const FieldRow fieldRows[] = {
    {QT_TRANSLATE_NOOP("EditableListItem", "Display name"), NameGroup, 35, 64, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "First name"), NameGroup, 36, 65, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Last name"), NameGroup, 37, 66, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Work phone"), PhoneNumbersGroup, 39, 68, ContactProperties::WorkPhone},
    {QT_TRANSLATE_NOOP("EditableListItem", "Extension"), PhoneNumbersGroup, 41, 70, ContactProperties::Extension},
    {QT_TRANSLATE_NOOP("EditableListItem", "Mobile phone"), PhoneNumbersGroup, 38, 67, ContactProperties::MobilePhone},
    {QT_TRANSLATE_NOOP("EditableListItem", "Personal phone"), PhoneNumbersGroup, 40, 69,
     ContactProperties::PersonalPhone},
    {QT_TRANSLATE_NOOP("EditableListItem", "Street"), AddressGroup, 42, 71, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "City"), AddressGroup, 43, 72, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Postal code"), AddressGroup, 44, 73, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Country"), AddressGroup, 45, 74, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Chat address"), MessagingGroup, 47, 76, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Email"), MessagingGroup, 46, 75, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Conference phone"), ConferenceGroup, 48, 77, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Conference ID"), ConferenceGroup, 49, 78, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Conference PIN"), ConferenceGroup, 50, 79, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Web address"), OtherGroup, 51, 80, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Title"), OrganizationGroup, 52, 82, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Department"), OrganizationGroup, 53, 83, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "First name (phonetic)"), NameGroup, 54, 84, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Last name (phonetic)"), NameGroup, 55, 85, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Region"), AddressGroup, 56, 86, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Location"), OrganizationGroup, 57, 87, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Yahoo ID"), MessagingGroup, 58, 88, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Pager"), PhoneNumbersGroup, 59, 89, ContactProperties::Pager},
    {QT_TRANSLATE_NOOP("EditableListItem", "User ID"), OtherGroup, 60, -1, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Group ID"), OrganizationGroup, 61, 91, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Meeting email"), OtherGroup, -1, -1, 0},
    {QT_TRANSLATE_NOOP("EditableListItem", "Meeting user ID"), OtherGroup, -1, -1, 0},
};

constexpr int FieldRowCount = int(sizeof(fieldRows) / sizeof(fieldRows[0]));
// Catches a missing or extra row, not two swapped ones: a row in the wrong place still compiles
// and gives its field another field's label and ids. The 29 rows match only while ConferaGuid is
// 28.
static_assert(FieldRowCount == FieldData::ConferaGuid + 1, "one row per field type");

// The null result also covers -1, the type of a default-constructed item.
const FieldRow *fieldRow(int type)
{
    return type >= 0 && type < FieldRowCount ? &fieldRows[type] : nullptr;
}

} // namespace

EditableListItem::EditableListItem(int type, bool editable)
    : m_editable(editable)
    , m_type(type)
{
    // For an unknown type neither call changes anything, so the text stays empty and the group 0,
    // while the type is kept as given.
    updateText();
    updateGroup();
}

void EditableListItem::updateText()
{
    if (const FieldRow *row = fieldRow(m_type))
        m_text = QCoreApplication::translate("EditableListItem", row->name);
}

void EditableListItem::updateGroup()
{
    if (const FieldRow *row = fieldRow(m_type))
        m_group = row->group;
}

int EditableListItem::groupOf(int type)
{
    const FieldRow *row = fieldRow(type);
    return row ? row->group : FieldData::NameGroup;
}

int EditableListItem::contactPropertyOf(int type)
{
    const FieldRow *row = fieldRow(type);
    return row ? row->contactProperty : 0;
}

// The -1 for an unknown type looks the same as the -1 stored in a row, as for the meeting email.
int EditableListItem::shownById(int type)
{
    const FieldRow *row = fieldRow(type);
    return row ? row->shownBy : -1;
}

int EditableListItem::editableById(int type)
{
    const FieldRow *row = fieldRow(type);
    return row ? row->editableBy : -1;
}
