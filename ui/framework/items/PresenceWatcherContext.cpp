/*
 * Turns the rows or objects a page names into one report of visible contacts to the core.
 * updateVisibleRows resolves rows through modelRowObject and passes the result to
 * updateVisibleContacts, which drops duplicates and reports. Nothing is remembered between calls.
 */
#include "ui/framework/items/PresenceWatcherContext.h"

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactReference.h"
#include "ui/framework/items/ModelRowObject.h"

#include <QSet>

#include <memory>
#include <vector>

PresenceWatcherContext::PresenceWatcherContext(QQuickItem *parent)
    : QQuickItem(parent)
{
}

PresenceWatcherContext::~PresenceWatcherContext() = default;

void PresenceWatcherContext::updateVisibleContacts(const QList<QObject *> &contacts)
{
    std::vector<std::unique_ptr<ContactReference>> visible;
    QSet<const Contact *> held;
    held.reserve(contacts.size());
    for (QObject *object : contacts) {
        auto *contact = qobject_cast<Contact *>(object);
        if (!contact || held.contains(contact))
            continue;
        held.insert(contact);
        visible.push_back(std::make_unique<ContactReference>(contact));
    }
    // Reported even when nothing was collected, so an empty list still reaches the core as an
    // empty set.
    ContactReference::reportVisible(visible);
    // The references go here, which tells the core the call is over.
}

void PresenceWatcherContext::updateVisibleRows(QObject *model, const QVariantList &rows)
{
    // An object that is no item model becomes null here; modelRowObject then yields null for each
    // row.
    const auto *list = qobject_cast<const QAbstractItemModel *>(model);
    QList<QObject *> contacts;
    contacts.reserve(rows.size());
    for (const QVariant &row : rows) {
        if (QObject *contact = modelRowObject(list, row.toInt(), QByteArrayLiteral("contact")))
            contacts.append(contact);
    }
    updateVisibleContacts(contacts);
}
