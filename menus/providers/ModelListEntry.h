#pragma once

#include <QPointer>

class Contact;
class MenuBarItem;

// One row of a contact list model as a menu list shows it: the row's
// contact and the entry made for it. A row the list cannot show (no
// contact) keeps its place with no entry, so that later rows stay at their
// positions.
struct ModelListEntry
{
    QPointer<Contact> contact;
    QPointer<MenuBarItem> item;
};
