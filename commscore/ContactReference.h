#pragma once

// A hold on a contact that tells the core the contact is on screen: the core
// watches the presence of a contact while at least one reference to it
// lives, and stops when the last one goes. A reference to a contact that
// goes away first simply holds nothing.

#include <QPointer>

class Contact;

class ContactReference
{
public:
    explicit ContactReference(Contact *contact);
    ~ContactReference();

    ContactReference(const ContactReference &) = delete;
    ContactReference &operator=(const ContactReference &) = delete;

    Contact *contact() const { return m_contact; }

private:
    QPointer<Contact> m_contact;
};
