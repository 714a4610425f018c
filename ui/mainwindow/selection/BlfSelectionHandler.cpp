/*
 * Decides which rows of the list can be selected and turns the selected contacts into a text of
 * keys through contactKeysText.
 */
#include "ui/mainwindow/selection/BlfSelectionHandler.h"

#include "commscore/contacts/Contact.h"

#include <QModelIndex>

BlfSelectionHandler::BlfSelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selectionModel,
                                         QObject *parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{
}

BlfSelectionHandler::~BlfSelectionHandler() = default;

bool BlfSelectionHandler::isSelectableRow(const QModelIndex &index) const
{
    // A row without an item type gives an invalid variant and is not selectable.
    const QVariant type = index.data(ItemTypeRole);
    return type.canConvert<int>() && type.toInt() == LineItemType;
}

QString BlfSelectionHandler::selectionAsString() const
{
    QList<const Contact *> contacts;
    const QList<QObject *> objects = selectedObjects();
    // An object that is no Contact enters the list as null.
    for (QObject *object : objects)
        contacts.append(qobject_cast<Contact *>(object));
    return contactKeysText(contacts);
}
