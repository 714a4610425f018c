#pragma once

// The core service object of the signed-in account: items and accounts by
// integer id (item 0 is the user's own item), the user's list of items, and
// the operations on them that the client asks for. The account owns it and
// hands out references to it (CoreAccount::coreServiceRef).

#include "commscore/account/CoreServiceAccountRef.h"
#include "commscore/CoreItemRef.h"
#include "commscore/model/CoreHashIndex.h"
#include "commscore/services/CoreItemRowTable.h"
#include "commscore/services/CoreItemRows.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

class CoreContactService;
class CoreContactsModel;
class CoreDialData;
class CorePresenceSource;
class QAbstractItemModel;

class CoreService : public QObject
{
    Q_OBJECT

public:
    explicit CoreService(QObject *parent = nullptr);
    ~CoreService() override;

    // Empty references for unknown ids.
    CoreItemRef item(int id) const;
    // The item whose address is key; empty when none.
    CoreItemRef itemByKey(const QString &key) const;
    // The item whose field attribute holds value; empty when none.
    CoreItemRef itemByAttribute(int attribute, const QVariant &value) const;
    // For a reader that needs no object (the avatar provider): the address
    // and presence source of the item kept as a row (see addItemRow) that
    // itemByKey, or else itemByAttribute with ContactIdField, finds for the
    // key, without making its object. False when those find an item with
    // an object, or none.
    bool findItemRow(const QString &key, QString *address, CorePresenceSource **presences) const;
    CoreServiceAccountRef account(int id) const;
    // The contact whose address is the id (ignoring case); empty when none.
    CoreItemRef contact(const QString &id) const;

    void addToList(int itemId);
    void removeFromList(int itemId);
    // The ids of the items on the user's list of a kind, in id order; kind 0
    // is the user's own list (what addToList and removeFromList change). No
    // other kind has items.
    QList<int> listedItemIds(int kind) const;
    // Opens the item (a session or a view of it) in the given mode.
    void open(CoreItem *item, int mode, int flags, int origin);
    // The object that open made for the item in that mode, or empty.
    CoreItemRef openedObject(CoreItem *item, int mode) const;
    void applyItemOperation(const CoreItemRef &item);
    void applyAccountOperation(int accountId);

    // The user's contacts (owned by the service, never null).
    virtual CoreContactsModel *contactList() const { return m_contactList; }
    // The event sources of a kind: EventSourceKind has a model (made on first
    // use, owned by the service); other kinds have none (null).
    static constexpr int EventSourceKind = 0x8000;
    // The core's pending events of the signed-in account have a model of
    // their own kind as well (made on first use, owned by the service).
    static constexpr int CoreEventsKind = 17;
    virtual QAbstractItemModel *eventSourceModel(int kind);
    // The list of a kind: MonitoredLinesKind is the contact model of the
    // busy-lamp field's lines while the account has them; null otherwise.
    static constexpr int MonitoredLinesKind = 0x4000;
    // AssistantsKind is the contact model of the assistants of the executive
    // whose calls the user takes (an executive call goes to them); null
    // while the account names none. (The event sources above share the
    // number under their own accessor.)
    static constexpr int AssistantsKind = 0x8000;
    QAbstractItemModel *itemModel(int kind) const;
    // The core's side: the list of a kind (not owned; null removes it).
    void setItemModel(int kind, QAbstractItemModel *model);
    // A new dial-data object of a kind; the caller owns it.
    CoreDialData *createDialData(int kind) const;
    // Deletes a contact of the user's (a Contact): it leaves the contact
    // list and goes away on a later event-loop turn, and the account's
    // contacts change source tells. An empty reference does nothing.
    void deleteContact(const CoreHandle &contact);
    // The contact side of the service (owned, made on first use): stored
    // and temporary contacts, their editability and the duplicate test.
    // Null while the service belongs to no account.
    CoreContactService *contacts() const;
    // Control API: how many contacts were deleted.
    int deletedContactCount() const { return m_deletedContactCount; }

    // Control API: items and accounts (owned by the service), and what the
    // client asked for, in order.
    CoreItem *addItem(int id, const QString &displayName, const QString &address);
    CoreServiceAccount *addAccount(int id, const QString &title);
    // An item of the user's list kept as a plain row until someone asks for
    // it (item, itemByKey, itemByAttribute, contact): its object is made
    // then, listed, with the contact id in ContactIdField and its presence
    // made on demand from presences (when given), and kept like one added
    // with addItem. A large account's list costs a row per contact, not an
    // object.
    void addItemRow(int id, const QString &displayName, const QString &address, const QString &contactId,
                    CorePresenceSource *presences);
    // The same with the contact id and the address in a block (by
    // CoreItemRows' indexes: a contact's block), which the row shares.
    void addItemRow(int id, const QString &displayName, const CoreTextBlock &texts, CorePresenceSource *presences);
    // The same with the hashes (CoreTextView::hash) of the contact id and
    // the address known already, and with addressFolded true when the
    // address is known to fold to itself (as one in the core's normal form
    // does), so that it is not looked at again.
    void addItemRow(int id, const QString &displayName, const CoreTextBlock &texts, CorePresenceSource *presences,
                    uint contactIdHash, uint addressHash, bool addressFolded = false);
    // Room for count more rows and their look-up entries.
    void reserveItemRows(int count);
    // Adds the table's rows as addItemRow would, the rows made with
    // presence having presences as their source, in one step: the table's
    // rows and look-up entries become the service's. Only while the service
    // keeps no rows and none of the table's ids has an item; false (and the
    // table left as it was) otherwise.
    bool addItemRows(CoreItemRowTable &&table, CorePresenceSource *presences);
    void removeItem(int id);
    // The object open() makes for the item (owned by the service).
    CoreItem *setOpenedObject(int itemId, int id, const QString &displayName, const QString &address);
    QList<int> listAdds() const { return m_listAdds; }
    QList<int> listRemovals() const { return m_listRemovals; }
    QList<int> openedItems() const { return m_openedItems; }
    QList<int> itemOperations() const { return m_itemOperations; }
    QList<int> accountOperations() const { return m_accountOperations; }

signals:
    // An item was asked to join (true) or leave (false) a contact group;
    // the account applies it to the item's contact.
    void itemGroupRequested(int itemId, int groupId, bool join);

private:
    // The live item with the lowest id among the key's ids in the index:
    // its id, or -1 when none.
    // The index files each item under the hash of its address (folded: of
    // its case-folded address); only items whose address is the key count.
    int lowestLiveId(const CoreHashIndex<int> &index, const QString &key, bool folded = false) const;
    CoreItemRef firstLiveItem(const CoreHashIndex<int> &index, const QString &key) const;
    // The item a look-up by contact id answers (items with an object before
    // rows, the lowest id first in each): its id, or -1 when none.
    int idByContactId(const QVariant &value) const;
    void indexItem(int id, const QString &address, bool add);
    // The same for a row's address, read in place.
    void indexItem(int id, const CoreTextView &address, bool add);
    void indexItem(int id, const CoreTextView &address, bool add, uint addressHash, bool foldedAlready = false);
    // Keeps an item with an object in the index by contact id as its
    // ContactIdField changes.
    void followContactId(CoreItem *item);
    static void updateIndex(CoreHashIndex<int> &index, const QString &key, int id, bool add);
    static void updateIndex(CoreHashIndex<int> &index, uint hash, int id, bool add);
    // Makes the entries of the index its own, with those it holds already.
    static void takeIndex(CoreHashIndex<int> &index, CoreHashIndex<int> &&entries);
    bool hasItem(int id) const;
    // The item's object, made from its row when it has none yet; null for
    // an unknown id.
    CoreItem *itemObject(int id) const;

    CoreContactsModel *m_contactList;
    QAbstractItemModel *m_eventSources = nullptr;
    // The core's pending events.
    QAbstractItemModel *m_coreEvents = nullptr;

    QHash<int, QPointer<QAbstractItemModel>> m_itemModels;
    // Items with an object (made, or taken from their row), and items
    // still kept as rows.
    mutable QHash<int, QPointer<CoreItem>> m_items;
    mutable CoreItemRows m_rows;
    // Item ids by the hash of their contact id (as text), rows and objects
    // alike: a row's contact id, or an object's ContactIdField while it
    // holds one. The look-ups compare the items' own keys.
    CoreHashIndex<int> m_itemIdsByContactId;
    // Item ids by the hash of their address, as given and case-folded (an
    // item's address never changes); the folded index holds only the
    // addresses that folding changes.
    CoreHashIndex<int> m_itemIdsByAddress;
    CoreHashIndex<int> m_itemIdsByFoldedAddress;
    QHash<int, QPointer<CoreServiceAccount>> m_accounts;
    QHash<int, QPointer<CoreItem>> m_opened;
    QList<int> m_listAdds;
    QList<int> m_listRemovals;
    QList<int> m_openedItems;
    QList<int> m_itemOperations;
    QList<int> m_accountOperations;
    int m_deletedContactCount = 0;
    mutable CoreContactService *m_contacts = nullptr;
};
