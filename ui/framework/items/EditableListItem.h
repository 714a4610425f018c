#pragma once

// One field row of the contact card: which field it is (a FieldData::
// FieldType), the group it belongs to, its translated name and whether the
// user may edit it. The value itself lives on the contact.

#include <QString>

class EditableListItem
{
public:
    EditableListItem() = default;
    EditableListItem(int type, bool editable);

    QString text() const { return m_text; }
    bool editable() const { return m_editable; }
    int type() const { return m_type; }
    int group() const { return m_group; }

    // Sets the name from the type in the current language; a type outside
    // the known fields keeps its text.
    void updateText();
    // Sets the group from the type; a type outside the known fields keeps
    // its group.
    void updateGroup();

    // The group and the contact property of a field type; a type outside
    // the known fields is in the name group and names no property.
    static int groupOf(int type);
    static int contactPropertyOf(int type);
    // The client-configuration ids that show a field and make it editable;
    // -1 where none does.
    static int shownById(int type);
    static int editableById(int type);

private:
    QString m_text;
    bool m_editable = false;
    int m_type = -1;
    int m_group = 0;
};
