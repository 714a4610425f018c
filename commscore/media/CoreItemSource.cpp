/*
 * Keeps an ordered list of selectable items and one current item, in an object that lives as a
 * named child of the account. Adding and removing items keep the current item in step, and signals
 * go out after the state has changed. The list holds QPointers, so an item deleted elsewhere turns
 * null and items() leaves it out.
 */
#include "commscore/media/CoreItemSource.h"

#include "commscore/media/CoreSourceItem.h"
#include "platform/Log.h"

namespace {
const char sourceObjectName[] = "coreItemSource";
}

CoreItemSource::CoreItemSource(QObject *parent)
    : QObject(parent)
{
    setObjectName(QLatin1String(sourceObjectName));
}

CoreItemSource::~CoreItemSource() = default;

CoreItemSource *CoreItemSource::forAccount(QObject *account)
{
    if (!account)
        return nullptr;
    // Finds the source by the name its constructor sets, so repeated calls for one account share a
    // single source.
    if (auto *existing = account->findChild<CoreItemSource *>(QLatin1String(sourceObjectName),
                                                              Qt::FindDirectChildrenOnly))
        return existing;
    return new CoreItemSource(account);
}

QList<CoreSourceItem *> CoreItemSource::items() const
{
    QList<CoreSourceItem *> list;
    for (const QPointer<CoreSourceItem> &item : m_items) {
        if (item)
            list.append(item.data());
    }
    return list;
}

bool CoreItemSource::selectItem(CoreSourceItem *item)
{
    if (!item) {
        for (CoreSourceItem *candidate : items()) {
            if (!candidate->isExcluded()) {
                item = candidate;
                break;
            }
        }
    }
    // An item from another source fails the membership test. Choosing the item that is already
    // current succeeds without a signal.
    if (!item || !items().contains(item) || m_selectionRefused)
        return false;
    if (m_current != item) {
        m_current = item;
        emit currentItemChanged();
    }
    return true;
}

void CoreItemSource::addItem(CoreSourceItem *item)
{
    if (!item)
        return;
    item->setParent(this);
    m_items.append(item);
    if (!m_current)
        m_current = item;
    emit itemAdded(item);
    emit devicesChanged();
}

void CoreItemSource::removeItem(CoreSourceItem *item)
{
    // A null item is tested apart from the index, since it could match an entry whose item was
    // already deleted.
    const int index = m_items.indexOf(item);
    if (!item || index < 0)
        return;
    m_items.removeAt(index);
    if (m_current == item) {
        // The entry has left m_items by now, so removing the current A from A, B, C makes B
        // current.
        const QList<CoreSourceItem *> rest = items();
        m_current = rest.isEmpty() ? nullptr : rest.first();
    }
    emit itemRemoved(item);
    // Deletion waits for the event loop, so the pointer stays valid for the caller and the
    // itemRemoved receivers during this call.
    item->deleteLater();
    emit devicesChanged();
}

CoreSourceItem *CoreItemSource::itemForIdentity(const QByteArray &identity) const
{
    for (CoreSourceItem *item : items()) {
        if (item->identity() == identity)
            return item;
    }
    return nullptr;
}

void CoreItemSource::setDefaultLevel(int level)
{
    if (level == m_defaultLevel)
        return;
    m_defaultLevel = level;
    emit changed();
}

void CoreItemSource::onStartupStateChanged(bool ready)
{
    LOG_CAT(1, "core") << "Item source start-up state" << ready;
    m_startupReady = ready;
}
