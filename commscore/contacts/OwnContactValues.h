#pragma once

// Values the own contact carries besides those of every contact
// (Contact::value): the platform the user meets on, the link of the
// user's personal room there and the location the user shares.

namespace OwnContactValues {

enum Key { MeetingPlatform = 62, PersonalRoomLink = 63, LocationText = 64 };

// The meeting platform of a user who meets on Confera.
enum Platform { ConferaPlatform = 2 };

} // namespace OwnContactValues
