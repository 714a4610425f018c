#pragma once

// Values the own contact carries besides those of every contact
// (Contact::value): the platform the user meets on and the link of the
// user's personal room there.

namespace OwnContactValues {

enum Key { MeetingPlatform = 62, PersonalRoomLink = 63 };

// The meeting platform of a user who meets on Confera.
enum Platform { ConferaPlatform = 2 };

} // namespace OwnContactValues
