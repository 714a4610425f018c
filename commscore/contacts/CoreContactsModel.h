#pragma once

// The user's contacts as the core service lists them: one row per contact,
// in the order the provider reported them. The lists of the main window sort
// it through a CoreSortProxy. Filter flag 16 hides contacts whose presence
// is offline; the rows then come and go as their presence changes.
//
// The model does not own the contacts (the account's context does); a
// contact that is deleted leaves the list.

#include "commscore/model/CoreHashIndex.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/model/CoreRowObjects.h"
#include "commscore/model/CoreRowValues.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QVector>

class AccountContext;
class Contact;

class CoreContactsModel : public QAbstractListModel, public CoreRowObjects, public CoreRowValues
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    // Roles 323, 332 and 333 are the ones every list of the main window
    // answers (item type, model item, contact).
    enum Role {
        ItemTypeRole = CoreListRoles::ItemTypeRole,
        ModelItemRole = CoreListRoles::ModelItemRole,
        ContactRole = CoreListRoles::ContactRole,
        ContactIdRole = 334,
        DisplayNameRole = 335,
        AddressRole = 336,
        PresenceStateRole = 337,
        SortNameRole = 338,
        // The contact's phone numbers (work, mobile, personal, extension,
        // pager), as a text list.
        PhoneNumbersRole = 339
    };
    // The item type of a contact row.
    static constexpr int ContactItemType = 1;
    // The filter flag that hides offline contacts.
    static constexpr int HideOfflineFlag = 16;

    explicit CoreContactsModel(QObject *parent = nullptr);
    ~CoreContactsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The contact of a shown row under the model item and contact roles.
    bool rowObject(int row, int role, QObject **object, int *itemType) const override;
    // A shown row's display name and presence state, as data() gives them.
    bool rowText(int row, int role, QString *text) const override;
    bool rowNumber(int row, int role, int *number) const override;
    bool rowTexts(int first, int count, int role, QString *texts) const override;
    bool rowNumbers(int first, int count, int role, int *numbers) const override;
    // Its rows' objects are contacts.
    bool rowObjectsTrackable(int role) const override;

    int filterFlags() const { return m_filterFlags; }
    void setFilterFlags(int flags);

    // The contact of a shown row, or null.
    Contact *contactAt(int row) const;
    // All contacts, shown or not.
    int contactCount() const { return m_order.size(); }

    // The core's side: a contact joins or leaves the list. Adding one that
    // is listed already, or null, does nothing.
    void addContact(Contact *contact);
    // Adds many at once, in their order: the shown ones in one insertion.
    void addContacts(const QVector<Contact *> &contacts);
    void removeContact(Contact *contact);
    // Lets go of every contact in one removal, as an account does before its
    // contacts are deleted: one by one, each would move the rest of the list.
    void clear();

signals:
    void countChanged();

private:
    // A listed contact (null once it left the list) and its order number:
    // each contact gets one when it joins, rising with every join; the
    // lists are sorted by it, so a row is found by binary search and a
    // removal renumbers nothing. The numbers start again from 0 when the
    // gaps go (renumber), so a number is below the full list's length and
    // 32 bits hold it: the index of a large directory files half as much. A plain pointer, no guard: the list hears
    // of every listed contact's deletion and drops it then (contactOf tells
    // the one row going of a contact already past its destructor), and a
    // guard would cost each contact of a large directory a shared count for
    // as long as it lives.
    struct Entry
    {
        const Contact *key = nullptr;
        quint32 order = 0;
    };
    // The entry's contact; null for a gap, and for the row going of a
    // contact whose QObject is being destroyed.
    Contact *contactOf(const Entry &entry) const
    {
        return entry.key == m_leaving && m_leavingDestroyed ? nullptr : const_cast<Contact *>(entry.key);
    }

    bool isShown(const Contact *contact) const;
    // Lists a contact that is not listed yet; answers its entry.
    Entry list(Contact *contact);
    // Brings the shown rows in line with the filter, a run of rows at a time.
    void applyFilter();
    // A listed contact's presence or values changed.
    void onContactChanged(Contact *contact);
    // Drops a listed contact (removed, or being deleted); destroyed: its
    // QObject is being destroyed, past the contact's own destructor.
    void unlist(const Contact *key, bool destroyed = false);
    // A context whose contacts are listed goes, and its contacts with it.
    void dropContext(const AccountContext *context);
    // The row of the contact with this order number, or -1 when it is not
    // shown; the place its row would take when *insertAt is given.
    int shownRow(quint32 order, int *insertAt = nullptr) const;
    // The order number of a listed contact; false when it is not listed.
    bool findOrder(const Contact *contact, quint32 *order) const;
    // Numbers the listed contacts from 0 in their order, once the gaps went.
    void renumber();
    bool isListed(const Contact *contact) const;

    // Every listed contact in order, with the places of contacts that left
    // kept as gaps (null key) until they are as many as the listed ones.
    QVector<Entry> m_all;
    int m_gaps = 0;
    // The order number of each listed contact, filed by the hash of the
    // contact's pointer; the entry of that number in m_all tells the
    // contacts of one hash apart.
    CoreHashIndex<quint32> m_order;
    quint32 m_nextOrder = 0;
    // The contexts whose contacts report through them (one connection per
    // context, none per contact).
    QVector<AccountContext *> m_contexts;
    // The one of them a contact was last found to report through; null
    // once it goes.
    AccountContext *m_lastContext = nullptr;
    // The shown rows: always an ordered subset of m_all.
    QVector<Entry> m_shown;
    // The contact whose row is being removed, which may be mid-deletion,
    // and whether it is past its own destructor.
    const Contact *m_leaving = nullptr;
    bool m_leavingDestroyed = false;
    int m_filterFlags = 0;
};
