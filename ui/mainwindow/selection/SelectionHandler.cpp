/*
 * Reads the selected rows as communication sessions and turns them into contacts, either as a list
 * of distinct objects or as a text of keys; it can also select the first row anew for an active
 * call. A session without a contact is skipped in the object list but handed to contactKeysText as
 * null.
 */
#include "ui/mainwindow/selection/SelectionHandler.h"

#include "commscore/contacts/Contact.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"

#include <QAbstractItemModel>
#include <QSet>

SelectionHandler::SelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selectionModel,
                                   QObject *parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{
}

SelectionHandler::~SelectionHandler() = default;

bool SelectionHandler::isSelectableRow(const QModelIndex &index) const
{
    // A row without an item type reads as 0, which is not the session type.
    return index.data(ItemTypeRole).toInt() == SessionItemType;
}

QList<QObject *> SelectionHandler::selectionAsContacts() const
{
    QList<QObject *> contacts;
    const QList<QObject *> sessions = selectedObjects();
    // The set only tells whether a contact was seen already, while the list keeps the order:
    // sessions with contacts A, B, A give A, B.
    QSet<const Contact *> listed;
    for (QObject *object : sessions) {
        auto *session = qobject_cast<CommunicationSession *>(object);
        Contact *contact = session ? session->contact() : nullptr;
        if (contact && !listed.contains(contact)) {
            listed.insert(contact);
            contacts.append(contact);
        }
    }
    return contacts;
}

QString SelectionHandler::selectionAsString() const
{
    QList<const Contact *> contacts;
    const QList<QObject *> sessions = selection();
    for (QObject *object : sessions) {
        auto *session = qobject_cast<CommunicationSession *>(object);
        contacts.append(session ? session->contact() : nullptr);
    }
    return contactKeysText(contacts);
}

void SelectionHandler::reselectFirstActiveCall()
{
    LOG_SCOPE();
    if (!model())
        return;
    // Only row 0 is looked at, so an active call further down selects nothing. An empty model
    // gives an invalid index.
    const QModelIndex first = model()->index(0, 0);
    if (!first.isValid())
        return;
    auto *session = qobject_cast<CommunicationSession *>(first.data(SessionRole).value<QObject *>());
    const Call *call = session ? session->call() : nullptr;
    if (!call || call->state() != Call::Active)
        return;
    LOG(2) << "Selecting the first session again for its active call";
    // Toggling first makes the selection model announce row 0 even when it
    // was the selected row already.
    selectIndex(first, true);
    selectIndex(first, false);
}
