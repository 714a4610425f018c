#include "commscore/services/CoreService.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/CoreEventSourceModel.h"
#include "commscore/session/CoreDialData.h"
#include "platform/Log.h"

#include <algorithm>

CoreService::CoreService(QObject *parent)
    : QObject(parent)
    , m_contactList(new CoreContactsModel(this))
{
}

CoreService::~CoreService() = default;

CoreItemRef CoreService::item(int id) const
{
    return CoreItemRef(m_items.value(id));
}

namespace {

// The first live item the test accepts; an empty reference when none does.
template<typename Accept>
CoreItemRef firstServiceItem(const QHash<int, QPointer<CoreItem>> &items, Accept accept)
{
    for (const QPointer<CoreItem> &candidate : items) {
        if (candidate && accept(*candidate))
            return CoreItemRef(candidate);
    }
    return CoreItemRef();
}

} // namespace

CoreItemRef CoreService::firstLiveItem(const QMultiHash<QString, int> &index, const QString &key) const
{
    CoreItem *found = nullptr;
    for (auto it = index.constFind(key); it != index.cend() && it.key() == key; ++it) {
        CoreItem *candidate = m_items.value(it.value()).data();
        if (candidate && (!found || candidate->id() < found->id()))
            found = candidate;
    }
    return CoreItemRef(found);
}

void CoreService::indexItem(const CoreItem *item, bool add)
{
    if (!item)
        return;
    // One entry per item and key, without a list per key: a large
    // directory has one item per address.
    const auto update = [item, add](QMultiHash<QString, int> &index, const QString &key) {
        if (add) {
            index.insert(key, item->id());
            return;
        }
        const auto found = index.find(key, item->id());
        if (found != index.end())
            index.erase(found);
    };
    update(m_itemIdsByAddress, item->address());
    update(m_itemIdsByFoldedAddress, item->address().toCaseFolded());
}

CoreItemRef CoreService::itemByKey(const QString &key) const
{
    if (key.isEmpty())
        return CoreItemRef();
    return firstLiveItem(m_itemIdsByAddress, key);
}

CoreItemRef CoreService::itemByAttribute(int attribute, const QVariant &value) const
{
    return firstServiceItem(m_items, [attribute, &value](const CoreItem &item) {
        const QVariant field = item.field(attribute);
        return field.isValid() && field == value;
    });
}

CoreItemRef CoreService::contact(const QString &id) const
{
    if (id.isEmpty())
        return CoreItemRef();
    return firstLiveItem(m_itemIdsByFoldedAddress, id.toCaseFolded());
}

CoreServiceAccountRef CoreService::account(int id) const
{
    return CoreServiceAccountRef(m_accounts.value(id));
}

void CoreService::addToList(int itemId)
{
    m_listAdds.append(itemId);
    if (CoreItem *listed = m_items.value(itemId))
        listed->setListed(true);
}

void CoreService::removeFromList(int itemId)
{
    m_listRemovals.append(itemId);
    if (CoreItem *listed = m_items.value(itemId))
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
    removeItem(id);
    auto *added = new CoreItem(id, displayName, address, this);
    m_items.insert(id, added);
    indexItem(added, true);
    return added;
}

CoreServiceAccount *CoreService::addAccount(int id, const QString &title)
{
    delete m_accounts.value(id).data();
    auto *added = new CoreServiceAccount(id, title, this);
    m_accounts.insert(id, added);
    return added;
}

void CoreService::removeItem(int id)
{
    CoreItem *removed = m_items.take(id).data();
    indexItem(removed, false);
    delete removed;
}

CoreItem *CoreService::setOpenedObject(int itemId, int id, const QString &displayName,
                                       const QString &address)
{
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

void CoreService::deleteContact(const CoreHandle &contact)
{
    auto *deleted = contact.as<Contact>();
    if (!deleted) {
        LOG_CAT(3, "core") << "No contact to delete";
        return;
    }
    m_contactList->removeContact(deleted);
    ++m_deletedContactCount;
    LOG_CAT(2, "core") << "Contact deleted";
    deleted->deleteLater();
    if (auto *account = qobject_cast<CoreAccount *>(parent()))
        account->contactsChangeSource()->announce(CoreContactsChangeSource::ContactDeleted);
}

QAbstractItemModel *CoreService::itemModel(int kind) const
{
    return m_itemModels.value(kind).data();
}

void CoreService::setItemModel(int kind, QAbstractItemModel *model)
{
    if (model)
        m_itemModels.insert(kind, model);
    else
        m_itemModels.remove(kind);
}
