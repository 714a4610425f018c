/*
 * Holds one visible reference on a contact for as long as the object lives.
 */
#include "ContactReference.h"

#include "Contact.h"

ContactReference::ContactReference(Contact *contact)
    : m_contact(contact)
{
    if (m_contact)
        m_contact->addVisibleReference();
}

ContactReference::~ContactReference()
{
    // Null once the contact is deleted; nothing is left to release then.
    if (m_contact)
        m_contact->releaseVisibleReference();
}
