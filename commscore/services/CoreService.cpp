/*
 * Keeps the account's items in two stores, objects and plain rows, and finds them through hash
 * indexes that cover both. A look-up picks an id from an index by comparing the items' own texts,
 * then turns a row into an object if the caller needs one; the id then moves from the row store to
 * the object store while its index entries stay. Adding and removing must therefore file and
 * unfile the same keys, or later look-ups miss items. List changes, openings and operations are
 * mainly recorded as ids, in the order they were asked for.
 */
#include "commscore/services/CoreService.h"
#include "commscore/contacts/CoreContactService.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/CoreEventSourceModel.h"
#include "commscore/model/CoreTextBlockInPlace.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/session/calls/CoreDialData.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

// A character of a QString or a QLatin1String.
ushort unitOf(QChar c)
{
    return c.unicode();
}

ushort unitOf(char c)
{
    // Going through uchar keeps a Latin-1 character such as 0xE9 at 233, where a signed char would
    // turn negative.
    return uchar(c);
}

// Whether the characters fold to themselves. Most addresses are ASCII
// without capitals: they do, told without the look-up of each character.
template <typename Characters>
bool foldsToItself(const Characters &characters)
{
    // One pass without a branch per character: nearly every text does.
    uint changes = 0;
    for (const auto c : characters) {
        const uint unit = unitOf(c);
        // The subtraction is unsigned, so one comparison covers A to Z: 'A' gives 0 and 'Z' 25,
        // while '[' gives 26 and '@' wraps to a huge number. Characters from 0x80 up count as
        // changing without a closer look, so a false answer means only that folding must be tried.
        changes |= uint(unit >= 0x80) | uint(unit - 'A' < 26u);
    }
    return changes == 0;
}

// The text case-folded.
QString caseFolded(const QString &text)
{
    return foldsToItself(text) ? text : text.toCaseFolded();
}

} // namespace

CoreService::CoreService(QObject *parent)
    : QObject(parent)
    , m_contactList(new CoreContactsModel(this))
{
}

CoreService::~CoreService() = default;

CoreItemRef CoreService::item(int id) const
{
    return CoreItemRef(itemObject(id));
}

bool CoreService::hasItem(int id) const
{
    // The stored pointer turns null when its object is destroyed elsewhere, so a leftover entry
    // does not count as an item.
    return m_items.value(id) || m_rows.contains(id);
}

CoreItem *CoreService::itemObject(int id) const
{
    if (CoreItem *made = m_items.value(id))
        return made;
    CoreItemRows::Row taken;
    if (!m_rows.take(id, &taken))
        return nullptr;
    // The object is the service's like any other item; asking is all that
    // changes, so a const look-up may make it. Its contact id stays in the
    // index under the same key.
    auto *self = const_cast<CoreService *>(this);
    // From here on the row is gone from m_rows, so the object must reach m_items below or the id
    // would be lost.
    auto *made = new CoreItem(id, taken.displayName, taken.address(), self);
    // Set before followContactId connects, so this first change does not file the id a second time
    // in the contact id index.
    made->setField(CoreItem::ContactIdField, taken.contactId());
    made->setListed(true);
    if (taken.presences)
        made->setPresenceSourceOnDemand(taken.presences);
    m_items.insert(id, made);
    self->followContactId(made);
    return made;
}

// The search does not stop at a match but keeps the smallest id seen, so the order of the index
// entries does not matter. If ids 9, 4 and 7 match in that order, foundId becomes 9, then 4, and 7
// is passed over before its address is read.
int CoreService::lowestLiveId(const CoreHashIndex<int> &index, const QString &key, bool folded) const
{
    int foundId = -1;
    index.find(qHash(key), [&](int id) {
        if (foundId >= 0 && id > foundId)
            return false;
        bool same = false;
        if (const CoreItem *made = m_items.value(id)) {
            const QString address = made->address();
            same = (folded ? caseFolded(address) : address) == key;
        } else {
            // A row's address is compared in place; only the few the
            // folded index holds are made into a text to fold.
            CoreTextView rowAddress;
            if (!m_rows.address(id, &rowAddress))
                return false;
            same = folded ? caseFolded(rowAddress.toString()) == key : rowAddress == key;
        }
        if (same)
            foundId = id;
        return false;
    });
    return foundId;
}

CoreItemRef CoreService::firstLiveItem(const CoreHashIndex<int> &index, const QString &key) const
{
    const int id = lowestLiveId(index, key);
    return CoreItemRef(id < 0 ? nullptr : itemObject(id));
}

// Objects and rows are tracked apart and an object wins even with a higher id: if object 12 and
// row 3 both match, the answer is 12. No row is turned into an object here.
int CoreService::idByContactId(const QVariant &value) const
{
    if (!value.isValid())
        return -1;
    const QString key = value.toString();
    int objectId = -1;
    int rowId = -1;
    m_itemIdsByContactId.find(qHash(key), [&](int id) {
        // The index files the value's text by its hash; the field itself
        // must match.
        if (const CoreItem *made = m_items.value(id)) {
            const QVariant field = made->field(CoreItem::ContactIdField);
            // Both the value and its text have to agree, since the index knows only the hash of
            // the text and other ids may share it.
            if (field.isValid() && field == value && field.toString() == key && (objectId < 0 || id < objectId))
                objectId = id;
            return false;
        }
        CoreTextView rowContactId;
        if (m_rows.contactId(id, &rowContactId) && rowContactId == key && (rowId < 0 || id < rowId)
            && QVariant(rowContactId.toString()) == value)
            rowId = id;
        return false;
    });
    return objectId >= 0 ? objectId : rowId;
}

void CoreService::updateIndex(CoreHashIndex<int> &index, const QString &key, int id, bool add)
{
    // Rows are filed under CoreTextView::hash but looked up with qHash of a QString, so the two
    // must give the same number for the same text.
    updateIndex(index, qHash(key), id, add);
}

void CoreService::updateIndex(CoreHashIndex<int> &index, uint hash, int id, bool add)
{
    // One entry per item and key.
    if (add)
        index.insert(hash, id);
    else
        index.remove(hash, id);
}

void CoreService::indexItem(int id, const QString &address, bool add)
{
    // An address such as Bob@x is filed here as it stands and once more under bob@x in the folded
    // index; bob@x itself is filed only here. Removal takes the same path, so it needs the address
    // the item was added with.
    updateIndex(m_itemIdsByAddress, address, id, add);
    // Most addresses are folded already: they are found under their own
    // text in the index above, and only the others take an entry here.
    const QString folded = caseFolded(address);
    if (folded != address)
        updateIndex(m_itemIdsByFoldedAddress, folded, id, add);
}

void CoreService::indexItem(int id, const CoreTextView &address, bool add)
{
    indexItem(id, address, add, address.hash());
}

void CoreService::indexItem(int id, const CoreTextView &address, bool add, uint addressHash, bool foldedAlready)
{
    updateIndex(m_itemIdsByAddress, addressHash, id, add);
    // As indexItem with a text: only what folding changes is filed again.
    if (foldedAlready || address.visit([](auto characters) { return foldsToItself(characters); }))
        return;
    // Reached also by texts with characters from 0x80 up that may still fold to themselves, hence
    // the comparison below before an entry is made.
    const QString text = address.toString();
    const QString folded = caseFolded(text);
    if (folded != text)
        updateIndex(m_itemIdsByFoldedAddress, folded, id, add);
}

void CoreService::followContactId(CoreItem *item)
{
    const int id = item->id();
    // The object is compared by pointer, so one that has been replaced or taken out of m_items can
    // no longer alter the entries of its former id.
    connect(item, &CoreItem::contactIdChanged, this, [this, item, id](const QVariant &previous) {
        // Only while the object is the service's item of that id.
        if (m_items.value(id) != item)
            return;
        // The old entry can be found only through the previous value, as the field already holds
        // the new one. An invalid value has no entry, so it is skipped on either side.
        if (previous.isValid())
            updateIndex(m_itemIdsByContactId, previous.toString(), id, false);
        const QVariant current = item->field(CoreItem::ContactIdField);
        if (current.isValid())
            updateIndex(m_itemIdsByContactId, current.toString(), id, true);
    });
}

CoreItemRef CoreService::itemByKey(const QString &key) const
{
    if (key.isEmpty())
        return CoreItemRef();
    return firstLiveItem(m_itemIdsByAddress, key);
}

// Apart from the contact id, the fields are searched object by object in the hash's own order, so
// when several items hold the value, which of them is returned is not fixed.
CoreItemRef CoreService::itemByAttribute(int attribute, const QVariant &value) const
{
    if (attribute == CoreItem::ContactIdField) {
        const int id = idByContactId(value);
        return CoreItemRef(id < 0 ? nullptr : itemObject(id));
    }
    // Other fields have no index: only items with an object hold them.
    for (const QPointer<CoreItem> &candidate : qAsConst(m_items)) {
        if (!candidate)
            continue;
        const QVariant field = candidate->field(attribute);
        if (field.isValid() && field == value)
            return CoreItemRef(candidate);
    }
    return CoreItemRef();
}

bool CoreService::findItemRow(const QString &key, QString *address, CorePresenceSource **presences) const
{
    if (key.isEmpty())
        return false;
    // The outputs are written only when the id is still a row; for an item with an object, or for
    // -1, they keep what the caller put there.
    const auto answer = [this, address, presences](int id) {
        CoreTextView rowAddress;
        if (!m_rows.address(id, &rowAddress))
            return false;
        *address = rowAddress.toString();
        *presences = m_rows.presences(id);
        return true;
    };
    const int byAddress = lowestLiveId(m_itemIdsByAddress, key);
    // The contact id is tried only when no address matches. An address that belongs to an item
    // with an object ends the search with false, even if a row has the key as its contact id.
    return answer(byAddress >= 0 ? byAddress : idByContactId(QVariant(key)));
}

CoreItemRef CoreService::contact(const QString &id) const
{
    if (id.isEmpty())
        return CoreItemRef();
    // Items whose address folds to itself are indexed by the address alone.
    const QString folded = caseFolded(id);
    const int byFolded = lowestLiveId(m_itemIdsByFoldedAddress, folded, true);
    const int byAddress = lowestLiveId(m_itemIdsByAddress, folded);
    // Both indexes may match, and the lower id wins. With item 5 at Bob@x and item 8 at bob@x,
    // looking up BOB@X gives 5 from the folded index and 8 from the plain one, so 5 is returned.
    const int found = byFolded < 0 ? byAddress : byAddress < 0 ? byFolded : qMin(byFolded, byAddress);
    return CoreItemRef(found < 0 ? nullptr : itemObject(found));
}

CoreServiceAccountRef CoreService::account(int id) const
{
    return CoreServiceAccountRef(m_accounts.value(id));
}

void CoreService::addToList(int itemId)
{
    // The request is recorded even when the id is unknown; only the flag needs an item.
    m_listAdds.append(itemId);
    if (CoreItem *listed = itemObject(itemId))
        listed->setListed(true);
}

void CoreService::removeFromList(int itemId)
{
    m_listRemovals.append(itemId);
    // A row has to become an object here, because listedItemIds counts rows as listed and the
    // cleared flag can be held only by an object.
    if (CoreItem *listed = itemObject(itemId))
        listed->setListed(false);
}

QList<int> CoreService::listedItemIds(int kind) const
{
    QList<int> ids;
    if (kind != 0)
        return ids;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.value() && it.value()->isListed())
            ids.append(it.key());
    }
    // Items kept as rows are listed.
    const QVector<int> rowIds = m_rows.ids();
    ids.reserve(ids.size() + rowIds.size());
    for (const int id : rowIds)
        ids.append(id);
    // The hash gives its keys in no fixed order, so the sort is what makes the result run by id.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void CoreService::open(CoreItem *item, int mode, int flags, int origin)
{
    Q_UNUSED(mode)
    Q_UNUSED(flags)
    Q_UNUSED(origin)
    if (item)
        m_openedItems.append(item->id());
}

// The object is the one setOpenedObject filed under the item's id; the mode plays no part in the
// choice.
CoreItemRef CoreService::openedObject(CoreItem *item, int mode) const
{
    Q_UNUSED(mode)
    return CoreItemRef(item ? m_opened.value(item->id()) : nullptr);
}

void CoreService::applyItemOperation(const CoreItemRef &item)
{
    if (CoreItem *target = item.item())
        m_itemOperations.append(target->id());
}

void CoreService::applyAccountOperation(int accountId)
{
    m_accountOperations.append(accountId);
}

CoreItem *CoreService::addItem(int id, const QString &displayName, const QString &address)
{
    // An earlier item of this id is deleted, so plain pointers to it end here. The new one has no
    // contact id entry yet; followContactId files it when the field is set.
    removeItem(id);
    auto *added = new CoreItem(id, displayName, address, this);
    m_items.insert(id, added);
    indexItem(id, address, true);
    followContactId(added);
    return added;
}

void CoreService::addItemRow(int id, const QString &displayName, const QString &address, const QString &contactId,
                             CorePresenceSource *presences)
{
    removeItem(id);
    // The order in the block has to follow ContactIdText and AddressText, by which the next
    // overload reads it.
    addItemRow(id, displayName, CoreTextBlock{contactId, address}, presences);
}

void CoreService::addItemRow(int id, const QString &displayName, const CoreTextBlock &texts,
                             CorePresenceSource *presences)
{
    addItemRow(id, displayName, texts, presences, texts.view(CoreItemRows::ContactIdText).hash(),
               texts.view(CoreItemRows::AddressText).hash());
}

void CoreService::addItemRow(int id, const QString &displayName, const CoreTextBlock &texts,
                             CorePresenceSource *presences, uint contactIdHash, uint addressHash, bool addressFolded)
{
    // A new id (each of a large account's rows) has nothing to replace.
    if (m_items.contains(id) || m_rows.contains(id))
        removeItem(id);
    m_rows.insert(id, CoreItemRows::Row{displayName, texts, presences});
    // The hashes given must be those of the texts in the block: removeItem computes them anew, and
    // an entry filed under another hash would stay behind. An empty contact id is filed too, and
    // removed the same way.
    updateIndex(m_itemIdsByContactId, contactIdHash, id, true);
    indexItem(id, CoreTextBlockInPlace::view(texts, CoreItemRows::AddressText), true, addressHash, addressFolded);
}

void CoreService::reserveItemRows(int count)
{
    // The folded index holds only the few addresses folding changes.
    CoreItemRowTable::reserve(m_rows, m_itemIdsByContactId, m_itemIdsByAddress, count);
}

bool CoreService::addItemRows(CoreItemRowTable &&table, CorePresenceSource *presences)
{
    // The checks all come before the first move, so a false answer finds the table untouched.
    if (table.isEmpty())
        return true;
    if (m_rows.size() > 0)
        return false;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (table.contains(it.key()))
            return false;
    }
    m_rows = std::move(table.m_rows);
    m_rows.setFirstSource(presences);
    takeIndex(m_itemIdsByContactId, std::move(table.m_idsByContactId));
    takeIndex(m_itemIdsByAddress, std::move(table.m_idsByAddress));
    // Only the few addresses that folding may change are looked at here.
    for (const int id : qAsConst(table.m_unfoldedIds)) {
        // The addresses are read from m_rows, since the table's own rows were moved there above.
        CoreTextView address;
        if (m_rows.address(id, &address) && !address.visit([](auto characters) { return foldsToItself(characters); })) {
            const QString text = address.toString();
            const QString folded = caseFolded(text);
            if (folded != text)
                updateIndex(m_itemIdsByFoldedAddress, folded, id, true);
        }
    }
    // The table's members have been moved from, so a new one is assigned to leave the caller an
    // empty table that can be filled again.
    table = CoreItemRowTable();
    return true;
}

void CoreService::takeIndex(CoreHashIndex<int> &index, CoreHashIndex<int> &&entries)
{
    // The larger table takes the other's entries.
    if (index.size() < entries.size())
        std::swap(index, entries);
    // After the swap only the smaller side is inserted: with 3 entries here and 10000 coming in, 3
    // are inserted and not 10000.
    index.reserve(index.size() + entries.size());
    entries.forEachEntry([&index](uint hash, int id) { index.insert(hash, id); });
    entries.clear();
}

CoreServiceAccount *CoreService::addAccount(int id, const QString &title)
{
    // An earlier account of this id is deleted first; for a new id the pointer is null and the
    // delete does nothing.
    delete m_accounts.value(id).data();
    auto *added = new CoreServiceAccount(id, title, this);
    m_accounts.insert(id, added);
    return added;
}

void CoreService::removeItem(int id)
{
    // Taken out of m_items first but deleted last: the address and contact id are still needed to
    // find its index entries, and a look-up made while the object is being destroyed no longer
    // meets it.
    CoreItem *removed = m_items.take(id).data();
    if (removed) {
        indexItem(id, removed->address(), false);
        const QVariant contactId = removed->field(CoreItem::ContactIdField);
        if (contactId.isValid())
            updateIndex(m_itemIdsByContactId, contactId.toString(), id, false);
    }
    CoreItemRows::Row row;
    if (m_rows.take(id, &row)) {
        indexItem(id, row.texts.view(CoreItemRows::AddressText), false);
        updateIndex(m_itemIdsByContactId, row.texts.view(CoreItemRows::ContactIdText).hash(), id, false);
    }
    delete removed;
}

CoreItem *CoreService::setOpenedObject(int itemId, int id, const QString &displayName,
                                       const QString &address)
{
    // Opened objects are filed by the item they were opened for and carry an id of their own. They
    // enter neither m_items nor the indexes, so item look-ups do not find them. An earlier one for
    // the same item is deleted.
    delete m_opened.value(itemId).data();
    auto *opened = new CoreItem(id, displayName, address, this);
    m_opened.insert(itemId, opened);
    return opened;
}

QAbstractItemModel *CoreService::eventSourceModel(int kind)
{
    if (kind == CoreEventsKind) {
        if (!m_coreEvents)
            m_coreEvents = new CoreEventSourceModel(kind, this);
        return m_coreEvents;
    }
    if (kind != EventSourceKind)
        return nullptr;
    if (!m_eventSources)
        m_eventSources = new CoreEventSourceModel(kind, this);
    return m_eventSources;
}

CoreDialData *CoreService::createDialData(int kind) const
{
    return new CoreDialData(kind);
}

CoreContactService *CoreService::contacts() const
{
    if (!m_contacts) {
        auto *account = qobject_cast<CoreAccount *>(parent());
        // Nothing is kept when the account or its context handle is not there yet, so a later call
        // tries again.
        if (!account || !account->contextHandle())
            return nullptr;
        m_contacts = new CoreContactService(account->contextHandle(), const_cast<CoreService *>(this),
                                           const_cast<CoreService *>(this));
    }
    return m_contacts;
}

void CoreService::deleteContact(const CoreHandle &contact)
{
    auto *deleted = contact.as<Contact>();
    if (!deleted) {
        LOG_CAT(3, "core") << "No contact to delete";
        return;
    }
    // The contact leaves the list at once but is destroyed only on a later event-loop turn, so it
    // still exists while the change source announces the deletion below.
    m_contactList->removeContact(deleted);
    ++m_deletedContactCount;
    LOG_CAT(2, "core") << "Contact deleted";
    deleted->deleteLater();
    if (auto *account = qobject_cast<CoreAccount *>(parent()))
        account->contactsChangeSource()->announce(CoreContactsChangeSource::ContactDeleted);
}

QAbstractItemModel *CoreService::itemModel(int kind) const
{
    // The models are held by guarded pointers, so one destroyed by its owner reads as null here
    // even if it was not taken out with setItemModel.
    return m_itemModels.value(kind).data();
}

void CoreService::setItemModel(int kind, QAbstractItemModel *model)
{
    if (model)
        m_itemModels.insert(kind, model);
    else
        m_itemModels.remove(kind);
}
