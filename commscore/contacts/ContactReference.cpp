/*
 * Counts a reference on its contact, if it has one, from construction to destruction, and keeps
 * the last set of visible contacts in the process-wide state.
 */
#include "commscore/contacts/ContactReference.h"

#include "commscore/contacts/Contact.h"
#include "commscore/CoreProcessState.h"
#include "platform/Log.h"

ContactReference::ContactReference(Contact *contact)
    : m_contact(contact)
{
    if (m_contact)
        m_contact->addVisibleReference();
}

ContactReference::~ContactReference()
{
    if (m_contact)
        m_contact->releaseVisibleReference();
}

void ContactReference::reportVisible(const std::vector<std::unique_ptr<ContactReference>> &references)
{
    QList<QPointer<Contact>> &visible = CoreProcessState::instance()->visibleContacts;
    visible.clear();
    visible.reserve(static_cast<int>(references.size()));
    for (const auto &reference : references) {
        // Empty references and those whose contact is gone are left out, so the list can be
        // shorter than references: three references with one contact gone give two.
        if (reference && reference->contact())
            visible.append(reference->contact());
    }
    LOG_CAT(1, "core") << "Visible contacts handed over:" << visible.size();
}

QList<QPointer<Contact>> ContactReference::lastVisible()
{
    return CoreProcessState::instance()->visibleContacts;
}

void ContactReference::clearLastVisible()
{
    CoreProcessState::instance()->visibleContacts.clear();
}
