#pragma once

// A hold on a contact that tells the core the contact is on screen: the core
// watches the presence of a contact while at least one reference to it
// lives, and stops when the last one goes. A reference to a contact that
// goes away first simply holds nothing.

#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

class Contact;

class ContactReference
{
public:
    explicit ContactReference(Contact *contact);
    ~ContactReference();

    ContactReference(const ContactReference &) = delete;
    ContactReference &operator=(const ContactReference &) = delete;

    Contact *contact() const { return m_contact; }

    // Hands the contacts on screen to the core as one set (one reference per
    // contact): the core watches their presence and keeps the set as the
    // visible one, which replaces the set handed over before.
    static void reportVisible(const std::vector<std::unique_ptr<ContactReference>> &references);
    // For tests and the demo: the last visible set, in its order (gone
    // contacts read null), and forgetting it.
    static QList<QPointer<Contact>> lastVisible();
    static void clearLastVisible();

private:
    QPointer<Contact> m_contact;
};
