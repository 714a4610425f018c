#pragma once

// The signed-in account's context: values by integer key that the provider
// keeps for the account (its "context" in the provider file). Keys without a
// value answer an invalid QVariant.

#include "commscore/contacts/Contact.h"
#include "commscore/model/CoreHashIndex.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVector>

class AccountContext : public QObject, public ContactOwner
{
    Q_OBJECT

public:
    AccountContext(const QString &userName, const QHash<int, QVariant> &values,
                   QObject *parent = nullptr);
    ~AccountContext() override;

    // The user name of the account this context belongs to.
    QString userName() const { return m_userName; }

    Q_INVOKABLE QVariant value(int key) const;
    // Makes a core object of a kind for the caller, who owns it: -1 a core
    // view (CoreView); null for any other kind.
    QObject *createObject(int kind) const;
    // The signed-in user's own contact; owned by the context, never null.
    Contact *ownContact() const { return m_ownContact; }
    // Changes one value; valueChanged follows when it differs. An invalid
    // value removes the key.
    void setValue(int key, const QVariant &value);

    // The contact of the account's directory with this identifier, or with
    // this address (compared in the normalised form of
    // CommsCore::formatAddress); null when there is none.
    Contact *findContact(const QString &key) const;
    // The contact of the account's directory with this identifier, or
    // null: one look-up, for a key that is known to be an identifier (a
    // timeline entry's contact), where findContact would also try it as an
    // address.
    Contact *findContactById(const QString &id) const;
    // The same for an identifier read in place.
    Contact *findContactById(const CoreTextView &id) const;
    // The directory's contact whose value of the key (a ContactProperties
    // field) is the text, the first one added when several are; null for
    // an empty text or when none is.
    Contact *findContactByField(int key, const QString &text) const;
    // Control API: adds a contact to the account's directory; owned by the
    // context. email and workPhone: the contact's ContactProperties::Email
    // and ::WorkPhone from the start, when not empty; presenceState: its
    // presence from the start (a PresenceState::State), so that no change
    // is reported for a contact nobody has heard of yet.
    Contact *addContact(const QString &id, const QString &address, const QString &displayName,
                        const QString &email = QString(), const QString &workPhone = QString(),
                        int presenceState = 0);
    // The same with the identifier, the address, the e-mail address and
    // the work phone in one block (by Contact::TextBlockIndex), which the
    // contact keeps as it is and the directory's indexes share.
    Contact *addContact(const CoreTextBlock &texts, const QString &displayName, int presenceState);
    // The same with the hashes (CoreTextView::hash) of the identifier and
    // the address known already, and with addressNormal true when the
    // address is known to be in its normal form
    // (CommsCore::isPlainNormalAddress), so that it is filed as it is.
    Contact *addContact(const CoreTextBlock &texts, const QString &displayName, int presenceState, uint idHash,
                        uint addressHash, bool addressNormal = false);
    // Room in the directory's indexes for count more contacts, so that
    // filling a large directory files each once instead of growing the
    // tables step by step.
    void reserveContacts(int count);
    // While held, contacts that join are announced only when the hold ends,
    // all in one contactsAdded (and a contactAdded each), so that filling a
    // large directory costs each list one insertion. Holds nest.
    void holdAnnouncements();
    void releaseAnnouncements();
    // The contact store: the directory's contact with this core key (keys
    // are given from 1 up as contacts are added), or null.
    Contact *contactByKey(int key) const;
    // The contact store: the directory's first contact (in the order added)
    // with a phone number that normalises to `normalisedNumber`, or null.
    Contact *findContactByNumber(const QString &normalisedNumber) const;
    // The contact store: every contact of the directory (not the user's
    // own), in no particular order.
    QVector<Contact *> contacts() const;

    // Translates the context's own texts again (after a language change);
    // retranslateCount tells how often that was asked.
    void retranslate();
    int retranslateCount() const { return m_retranslateCount; }

signals:
    void valueChanged(int key);
    void contactAdded(Contact *contact);
    // The contacts one addContact, or one hold, added; in the order added.
    void contactsAdded(const QVector<Contact *> &contacts);
    // One of the directory's contacts changed its values or its state: one
    // report for every contact, so that a list needs one connection.
    void contactChanged(Contact *contact);
    // The same for a change of the contact's values only (its key
    // included, not its presence): for what follows who a contact is and
    // how to reach it, and need not hear of every presence change.
    void contactValueChanged(Contact *contact);
    // One of the directory's contacts is being deleted.
    void contactDeleted(const Contact *contact);

private:
    void ownedContactChanged(Contact *contact, int valueKey) override;
    void ownedContactDeleted(Contact *contact) override;

    // The keys findContact answers for a contact of the directory; one
    // record per contact. The keys are the texts of a block: the
    // contact's own block while its address is in the normalised form
    // already (nearly always), else a block of the identifier and the
    // normalised address.
    struct ContactKeys
    {
        enum { IdKey = Contact::IdentifierIndex, AddressKey = Contact::AddressIndex };
        Contact *contact = nullptr;
        CoreTextBlock keys;
        quint64 order = 0;
        CoreTextView id() const { return keys.view(IdKey); }
        CoreTextView address() const { return keys.view(AddressKey); }
        bool operator==(const ContactKeys &other) const { return contact == other.contact; }
    };
    // The record of a contact of the directory, or null.
    const ContactKeys *keysOf(const Contact *contact) const;

    // Files the contact's keys again (a new contact after all others).
    void indexContact(Contact *contact);
    // Files a contact that has no record yet; texts: its identifier and its
    // address as the contact holds it, by ContactKeys' key.
    void fileContact(Contact *contact, const CoreTextBlock &texts, quint64 order);
    // The same with the hashes of the texts' identifier and address.
    void fileContact(Contact *contact, const CoreTextBlock &texts, quint64 order, uint idHash, uint addressHash,
                     bool addressNormal = false);
    void unindexContact(const Contact *contact);
    // Takes a record and its keys out of the indexes.
    void dropKeys(const ContactKeys &keys);

    QString m_userName;
    QHash<int, QVariant> m_values;
    Contact *m_ownContact;
    int m_retranslateCount = 0;
    int m_nextContactKey = 1;
    // The first contact, in the order contacts were added, whose key of
    // that kind (ContactKeys::IdKey or ::AddressKey) is this one.
    Contact *firstContact(const CoreHashIndex<Contact *> &index, int kind, const CoreTextView &key) const;

    // The directory's contacts by the hash of their identifier and of their
    // normalised address (the keys themselves are in m_contactKeys): one
    // entry per contact and key; the contact added first answers.
    CoreHashIndex<Contact *> m_contactsById;
    CoreHashIndex<Contact *> m_contactsByAddress;
    // The contacts' keys, filed by the hash of the contact's pointer.
    CoreHashIndex<ContactKeys> m_contactKeys;
    quint64 m_nextContactOrder = 0;
    int m_holds = 0;
    // Contacts of the directory deleted so far, and that count when the
    // outer hold began: while no contact went, every held contact lives.
    quint64 m_deletedContacts = 0;
    quint64 m_deletedAtHold = 0;
    // The contacts added while held, each with its order (a deleted one is
    // known by its keys being gone). Plain pointers: a guard would cost each
    // contact of a large directory a shared count for as long as it lives.
    QVector<QPair<Contact *, quint64>> m_heldContacts;
    // The directory's contacts by core key, made again when it misses.
    mutable QHash<int, QPointer<Contact>> m_contactsByKey;
};
