/*
 * Lists pending presence requests as rows, each backed by a Contact that the model creates and
 * owns. An answer travels from the contact's signal to onRequestAnswered, which announces the
 * address and then drops the row now, later or not at all, depending on the process-wide setting.
 * Rows leave the list before their contacts are deleted, and the deletion itself waits for the
 * event loop.
 */
#include "commscore/presence/CorePresenceRequestModel.h"

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/CoreProcessState.h"
#include "platform/Log.h"

#include <QTimer>

CorePresenceRequestModel::CorePresenceRequestModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

CorePresenceRequestModel::~CorePresenceRequestModel() = default;

int CorePresenceRequestModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which is a row, has no children.
    return parent.isValid() ? 0 : m_contacts.size();
}

QVariant CorePresenceRequestModel::data(const QModelIndex &index, int role) const
{
    Contact *contact = index.isValid() ? contactAt(index.row()) : nullptr;
    if (!contact)
        return QVariant();
    switch (role) {
    case ContactRole:
        return QVariant::fromValue<QObject *>(contact);
    case Qt::DisplayRole:
    case DisplayNameRole:
        return contact->displayName();
    case AddressRole:
        return contact->address();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CorePresenceRequestModel::roleNames() const
{
    return {{ContactRole, QByteArrayLiteral("contact")},
            {DisplayNameRole, QByteArrayLiteral("displayName")},
            {AddressRole, QByteArrayLiteral("address")}};
}

Contact *CorePresenceRequestModel::addRequest(const QString &id, const QString &address,
                                              const QString &displayName)
{
    auto *contact = new Contact(this);
    // The values are filled in before the row is inserted, so a view that reads the row at once
    // finds them.
    contact->setValue(Contact::IdentifierValue, id);
    contact->setValue(Contact::AddressValue, address);
    contact->setValue(ContactProperties::DisplayName, displayName);
    connect(contact, &Contact::requestAnswered, this, &CorePresenceRequestModel::onRequestAnswered);
    const int row = m_contacts.size();
    beginInsertRows(QModelIndex(), row, row);
    m_contacts.append(contact);
    endInsertRows();
    LOG_CAT(1, "core") << "Presence request added; pending:" << m_contacts.size();
    return contact;
}

Contact *CorePresenceRequestModel::contactAt(int row) const
{
    return row >= 0 && row < m_contacts.size() ? m_contacts.at(row) : nullptr;
}

void CorePresenceRequestModel::clear()
{
    if (m_contacts.isEmpty())
        return;
    beginResetModel();
    // The copy keeps the contacts reachable after the list is emptied. They are released only
    // after the reset has ended, when the model no longer hands them out.
    const QList<Contact *> contacts = m_contacts;
    m_contacts.clear();
    endResetModel();
    for (Contact *contact : contacts)
        contact->deleteLater();
}

void CorePresenceRequestModel::onRequestAnswered()
{
    // sender() is set only while a signal is being delivered, so this slot does nothing when
    // called directly.
    auto *contact = qobject_cast<Contact *>(sender());
    if (!contact)
        return;
    // Goes out before any drop, so listeners still find the row in the list.
    emit requestAnswered(contact->address());
    switch (CoreProcessState::instance()->presenceRequestDropping) {
    case DropAtOnce:
        drop(contact);
        break;
    case DropLater: {
        // The contact may be gone before the timer fires, for example after clear(); the guard is
        // then null and nothing is dropped.
        QPointer<Contact> guard(contact);
        QTimer::singleShot(0, this, [this, guard] {
            if (guard)
                drop(guard);
        });
        break;
    }
    default:
        LOG_CAT(1, "core") << "Answered presence request kept in the list";
        break;
    }
}

void CorePresenceRequestModel::drop(Contact *contact)
{
    const int row = m_contacts.indexOf(contact);
    // A contact already taken out, by clear() or by an earlier answer, is ignored, which prevents
    // a second removal.
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_contacts.removeAt(row);
    endRemoveRows();
    // With DropAtOnce this runs inside the contact's own signal, so deleting it directly would
    // destroy the sender while it is still emitting.
    contact->deleteLater();
}
