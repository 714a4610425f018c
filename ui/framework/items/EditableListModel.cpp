/*
 * Builds the contact card's field items from configuration flags and serves them to views by role.
 * The constructor walks the field types in numeric order, so the rows first follow that order,
 * with the user ID and the meeting email after them. Later changes go from setModes to
 * insertIfMissing and removeRowsOfType, which announce each row change to the views. The model
 * owns its items as raw pointers, so whatever takes one out of the list must delete it.
 */
#include "ui/framework/items/EditableListModel.h"

#include "commscore/CommsCore.h"
#include "commscore/contacts/FieldData.h"
#include "commscore/settings/CoreConfiguration.h"
#include "ui/framework/items/EditableListItem.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Client-configuration ids read here besides the per-field ones.
constexpr int DisplayNameModeId = 193;
// Same number as shownBy in the User ID row of the field table; the constructor reads this
// constant, so a change must be made in both.
constexpr int UserIdShownId = 60;
// The core's application mode in which the meeting email is shown.
constexpr int MeetingEmailApplicationMode = 2;

} // namespace

EditableListModel::EditableListModel(const CoreConfiguration *configuration, QObject *parent)
    : QAbstractListModel(parent)
{
    // A null configuration answers false for every id, so then only the application-mode check
    // below can add a row.
    const auto flag = [configuration](int id) { return configuration && configuration->boolValue(id); };
    m_displayNameModeEnabled = flag(DisplayNameModeId);

    for (int type = FieldData::DisplayNameField; type <= FieldData::GroupIdField; ++type) {
        // Left for after the loop because its table row has no editable id (-1); it is added there
        // as read-only.
        if (type == FieldData::CorewaveUserIdField)
            continue;
        // For the display name this reads id 35 to show the row and id 64 to make it editable.
        if (flag(EditableListItem::shownById(type)))
            m_items.append(new EditableListItem(type, flag(EditableListItem::editableById(type))));
    }
    if (flag(UserIdShownId))
        m_items.append(new EditableListItem(FieldData::CorewaveUserIdField, false));
    if (CommsCore::applicationMode() == MeetingEmailApplicationMode)
        m_items.append(new EditableListItem(FieldData::ConferaEmail, true));

    // A model is no window: Qt tells only the application of a new language.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

EditableListModel::~EditableListModel()
{
    qDeleteAll(m_items);
}

int EditableListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    if (parent.isValid())
        return 0;
    return m_items.size();
}

QVariant EditableListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_items.size())
        return QVariant();
    const EditableListItem *item = m_items.at(row);
    switch (role) {
    case FieldEditableRole:
        return item->editable();
    case FieldGroupRole:
        return item->group();
    case ContactPropertyRole:
        return EditableListItem::contactPropertyOf(item->type());
    case FieldTypeRole:
        return item->type();
    case FieldNameRole:
        return item->text();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> EditableListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ContactPropertyRole, "contactProperty");
    names.insert(FieldTypeRole, "fieldType");
    names.insert(FieldGroupRole, "fieldGroup");
    names.insert(FieldNameRole, "fieldName");
    // FieldEditableRole is Qt::EditRole, so this replaces the name the base class gives that role.
    names.insert(FieldEditableRole, "fieldEditable");
    return names;
}

void EditableListModel::setModes(bool hideDisplayName, bool showConferaEmail)
{
    // Acts only on a change from the remembered state, which starts as not hidden: a first call
    // with false leaves the constructor's rows alone.
    if (m_displayNameModeEnabled && hideDisplayName != m_displayNameHidden) {
        m_displayNameHidden = hideDisplayName;
        if (hideDisplayName)
            removeRowsOfType(FieldData::DisplayNameField);
        else
            insertIfMissing(FieldData::DisplayNameField, true);
    }
    if (showConferaEmail)
        insertIfMissing(FieldData::ConferaEmail, false);
    else
        removeRowsOfType(FieldData::ConferaEmail);
}

void EditableListModel::insertIfMissing(int type, bool editable)
{
    for (const EditableListItem *item : qAsConst(m_items)) {
        if (item->type() == type)
            return;
    }
    // The announced position 0 must match the prepend. When one setModes call inserts both rows,
    // the meeting email goes in last and ends up above the display name.
    beginInsertRows(QModelIndex(), 0, 0);
    m_items.prepend(new EditableListItem(type, editable));
    endInsertRows();
}

void EditableListModel::removeRowsOfType(int type)
{
    for (int row = 0; row < m_items.size();) {
        if (m_items.at(row)->type() != type) {
            ++row;
            continue;
        }
        // The row number is not advanced after a removal, since the next item has moved into the
        // same place.
        beginRemoveRows(QModelIndex(), row, row);
        EditableListItem *item = m_items.takeAt(row);
        endRemoveRows();
        delete item;
    }
}

bool EditableListModel::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees events of other objects too, hence the check of
    // watched. An empty list is skipped because it has no first and last index to report.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange && !m_items.isEmpty()) {
        for (EditableListItem *item : qAsConst(m_items))
            item->updateText();
        emit dataChanged(index(0), index(m_items.size() - 1), {FieldNameRole});
    }
    // The event is passed on, not consumed, so other receivers still learn of the new language.
    return QAbstractListModel::eventFilter(watched, event);
}
