/*
 * Holds one reference object for each contact in a list for the length of a single call. Entries
 * that are null or no Contact are skipped.
 */
#include "PresenceWatcherContext.h"

#include "Contact.h"
#include "ContactReference.h"

#include <algorithm>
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
    for (QObject *object : contacts) {
        auto *contact = qobject_cast<Contact *>(object);
        if (!contact)
            continue;
        // A contact listed twice gets one reference: the list A, A, B makes two.
        const bool held = std::any_of(visible.cbegin(), visible.cend(),
                                      [contact](const auto &reference) { return reference->contact() == contact; });
        if (!held)
            visible.push_back(std::make_unique<ContactReference>(contact));
    }
    // The references go here, which tells the core the call is over.
}
