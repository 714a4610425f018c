#pragma once

// The core actions a command binding offers on the objects a user picked (a
// contact, or the objects of a selection): which actions, whether each may
// run now and the places it can go to (a contact's numbers). One contact
// gets its whole set; several share the calls and the chat, which then act
// on all of them at once. Computed in one pass over the subjects, so that a
// selection of thousands costs no more than reading it.

#include "commscore/actions/CoreMenuTarget.h"

#include <QList>

class Contact;
class CoreAccount;
class QObject;

class CoreSubjectActions
{
public:
    struct Offer
    {
        int id = 0;
        bool available = false;
        QList<CoreMenuTarget> targets;
    };

    // The offers in ascending action id; the ways of calling only as the
    // account offers them (all of them without an account).
    static QList<Offer> offersFor(const QList<QObject *> &subjects, const CoreAccount *account);

    // The subject as a contact, or null. By the object's type alone: a
    // meta-object look-up would fetch the private data of each of a long
    // selection's objects; a contact itself is told by one comparison of
    // its type, without a walk through the type's bases.
    static Contact *contactOf(QObject *subject);
};
