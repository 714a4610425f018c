#pragma once

// The core library's contact properties: which value of a contact a field,
// a phone number or a directory attribute stands for. Phone-number lists
// carry these kinds (ContactProperties.WorkPhone and so on) and show a label
// per kind.

#include <QObject>

namespace ContactProperties {
Q_NAMESPACE

enum Property {
    NoProperty = 0,
    DisplayName = 1,
    FirstName = 2,
    LastName = 3,
    Jid = 9,
    WorkPhone = 20,
    MobilePhone = 21,
    PersonalPhone = 22,
    Extension = 23,
    Pager = 24,
    // The number a call is transferred to when it is dropped on the contact.
    TransferNumber = 25,
    // The contact's user id on the provider's messaging service.
    UserId = 31,
    Email = 34,
    // The state of the user's own meeting room (on the own contact): 1
    // while the room can be used.
    RoomState = 70
};
Q_ENUM_NS(Property)

} // namespace ContactProperties
