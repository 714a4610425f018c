#pragma once

// The roles that the client's lists and the core's lists share: the kind of a
// row's item and the objects that selection handlers and search pages read
// from a row. Each list's own roles come from its own model.
namespace CoreListRoles {
enum : int {
    ItemTypeRole = 323, // the kind of the row's item; 0 when it carries no selectable object
    ModelItemRole = 332, // the row's object
    ContactRole = 333, // the row's contact
    SessionRole = 347, // the row's communication session
    EntryRole = 350, // the row's timeline entry (or conversation)
};
} // namespace CoreListRoles
