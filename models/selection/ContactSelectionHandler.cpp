/*
 * Narrows the base class's distinct selected objects to contacts other than the user's own, and
 * builds the drag text from that narrowed list.
 */
#include "models/selection/ContactSelectionHandler.h"

#include "commscore/contacts/Contact.h"

#include <QModelIndex>

ContactSelectionHandler::ContactSelectionHandler(QAbstractItemModel *model,
                                                 QItemSelectionModel *selectionModel,
                                                 const CoreServiceRef &service, QObject *parent)
    : SelectionHandlerBase(model, selectionModel, parent)
    , m_service(service)
{
}

ContactSelectionHandler::~ContactSelectionHandler() = default;

// Decides where selectFirstAccepted stops; select() does not ask it. A row without a type reads as
// 0 and is refused.
bool ContactSelectionHandler::isSelectableRow(const QModelIndex &index) const
{
    const int itemType = index.data(ItemTypeRole).toInt();
    return itemType == ContactItemType || itemType == DirectoryItemType;
}

QList<QObject *> ContactSelectionHandler::selectedContacts() const
{
    QList<QObject *> contacts;
    const QList<QObject *> objects = selectedObjects();
    contacts.reserve(objects.size());
    // The objects are distinct already.
    for (QObject *object : objects) {
        auto *contact = qobject_cast<Contact *>(object);
        // The own contact has kind 0; actions on contacts never include it.
        if (contact && contact->contactKind() != 0)
            contacts.append(contact);
    }
    return contacts;
}

QString ContactSelectionHandler::selectionAsString() const
{
    QList<const Contact *> contacts;
    const QList<QObject *> objects = selectedContacts();
    // The unchecked cast relies on selectedContacts returning nothing but objects that passed its
    // qobject_cast to Contact.
    for (QObject *object : objects)
        contacts.append(static_cast<Contact *>(object));
    // Keys 12 and 7 give "12,7"; no contacts give an empty string.
    return contactKeysText(contacts);
}
