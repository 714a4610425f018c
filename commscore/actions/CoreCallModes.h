#pragma once

// Which of the three ways of calling the core offers the signed-in account:
// calls from the computer (core action 4), from the desk phone (5) and
// through a callback (6), each switched on by the account's client
// configuration (124, 412 and 131). The call-mode menu offers only these,
// and the user's choice among them is kept as user key 32.

class CoreAccount;

namespace CoreCallModes {

// The user key that holds the chosen call mode.
constexpr int StoredChoiceKey = 32;

// Whether the core action is one of the three ways of calling.
bool isCallMode(int actionId);

// Whether the account offers the call action; false without an account and
// for any other action.
bool offers(const CoreAccount *account, int actionId);

} // namespace CoreCallModes
