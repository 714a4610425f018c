#pragma once

// The two orders of the contact list that the account's user key 2 holds,
// as the core stores them.

namespace ContactListOrder {

constexpr int StoredOrderKey = 2;
constexpr const char ByName[] = "name";
constexpr const char ByAvailability[] = "availability";

} // namespace ContactListOrder
