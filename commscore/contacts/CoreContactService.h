#pragma once

// The contact side of the core service: the contact that stands for a
// conversation, new contacts that are not stored yet (temporary contacts,
// owned by the service until they are stored or released), storing,
// changing and deleting the user's contacts, and the tests a contact card
// asks before it stores one. The stored contacts live in the account's
// directory (AccountContext); what is stored here shows in the contact list
// at once.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class AccountContext;
class Contact;
class CoreService;

class CoreContactService : public QObject
{
    Q_OBJECT

public:
    CoreContactService(AccountContext *directory, CoreService *service, QObject *parent = nullptr);
    ~CoreContactService() override;

    // The stored contact that stands for a conversation (a Contact, or an
    // object with a "contact" property holding one): the conversation
    // itself when it is stored, else the stored contact of its identifier
    // or address; null for none or a null conversation.
    Contact *contactForConversation(QObject *conversation) const;
    // A new temporary contact (id -1), or the stored contact of an
    // identity, made as a temporary one holding that identity when none is
    // stored. Owned by the service.
    static constexpr int NewContactId = -1;
    Contact *newContact(int id = NewContactId);
    Contact *contactByIdentity(const QString &identity);
    // Whether the contact is one of the user's stored contacts; false for
    // temporary contacts and null.
    bool isStored(const Contact *contact) const;
    bool isTemporary(const Contact *contact) const;
    // The stored contact that a temporary one became (addContact), or null.
    Contact *storedContactFor(const Contact *temporary) const;
    // Releases a temporary contact (nothing for a stored one).
    void release(Contact *temporary);

    // Whether the user may change the contact list, and a contact of it.
    // The own contact and contacts the provider marks read-only are never
    // editable.
    bool isListEditable() const { return m_listEditable; }
    bool isEditable(const Contact *contact) const;

    // The stored contact, other than `contact`, with the same address, or
    // one of whose numbers or e-mail address it shares; null when none.
    Contact *existingContactLike(const Contact *contact) const;

    // Stores a temporary contact with its values as a new contact of the
    // list; the stored contact, or null when the list may not change, the
    // contact is no temporary one, or its values duplicate a stored
    // contact (existingContactLike).
    Contact *addContact(Contact *temporary);
    // Writes values (ContactProperties keys in decimal) on a stored,
    // editable contact; an invalid value removes the key. False, with
    // nothing written, otherwise.
    bool updateContact(Contact *contact, const QVariantMap &values);
    // Deletes a stored, editable contact; contactRemoved comes first. False
    // otherwise.
    bool deleteContact(Contact *contact);

    // Control API: the provider takes the contact list, or one contact, out
    // of the user's hands; it removes a contact (contactRemoved comes even
    // for a read-only one).
    void setListEditable(bool editable);
    void setContactReadOnly(Contact *contact, bool readOnly);
    void removeContact(Contact *contact);
    // How many contacts were stored and updated through the service.
    int addedCount() const { return m_addedCount; }
    int updateCount() const { return m_updateCount; }

signals:
    // A stored contact is about to go (it is still alive).
    void contactRemoved(Contact *contact);
    void contactStored(Contact *contact);
    void editabilityChanged();

private:
    // The phone numbers and e-mail of a contact, normalised.
    static QStringList keysOf(const Contact *contact);

    QPointer<AccountContext> m_directory;
    QPointer<CoreService> m_service;
    QList<QPointer<Contact>> m_temporary;
    QHash<const Contact *, QPointer<Contact>> m_storedFor;
    QList<QPointer<Contact>> m_readOnly;
    bool m_listEditable = true;
    int m_addedCount = 0;
    int m_updateCount = 0;
};
